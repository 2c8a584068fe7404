// The start-up sequence and the live front panels against the simulated switch: what the
// device reports must be what the panels show, and what the port dialogs write must reach it.
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/GUIGenerator.h"
#include "front_panels/PanelNX711FormUnit.h"
#include "front_panels/PanelNX812GFormUnit.h"
#include "main_window/WaitingFormUnit.h"
#include "main_window/support/WindowSystemClose.h"
#include "mib_catalogue/LedColourMap.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Controls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPRequest2Leds.h"
#include "support/GuiTestSupport.h"
#include "support/PanelTestSupport.h"
#include "support/TestTimeouts.h"

namespace {

using fp_test::HexBytes;
using fp_test::PanelWindowTest;

constexpr int32_t Green = LedRgb(0, 255, 0);
constexpr int32_t Black = LedRgb(0, 0, 0);
constexpr int32_t Orange = LedRgb(255, 128, 64);
constexpr int32_t Red = LedRgb(255, 0, 0);

// An LED string: power, console, redundant power, then state and colour of each port.
std::string LedString(const std::vector<int> &system, const std::vector<std::pair<int, int>> &ports)
{
    std::string s;
    for (int b : system)
        s += static_cast<char>(b);
    for (const auto &p : ports) {
        s += static_cast<char>(p.first);
        s += static_cast<char>(p.second);
    }
    return s;
}

std::string LinkOid(int port, int medium)
{
    return std::string(fp_test::LinkStatusColumn) + "." + std::to_string(port) + "." + std::to_string(medium);
}

// The window as the user sees it: every top-level menu has its place inside the menu bar (no
// overflow button), the client area lies below the bar, and the panel area shows a scroll bar
// only for a direction its panels exceed.
void ExpectDrawnAsTheUserSees(TMainForm *w, bool Vertical)
{
    w->Show();
    Application->ProcessMessages();
    const int bar = w->MenuBarHeight();
    const QRect barArea(0, 0, w->ClientWidth(), bar);
    int shownMenus = 0;
    for (QMenuBar *row : w->Widget()->findChildren<QMenuBar *>()) {
        if (!row->isVisible())
            continue;
        for (QAction *a : row->actions()) {
            if (!a->isVisible())
                continue;
            ++shownMenus;
            const QRect r = row->actionGeometry(a).translated(row->mapTo(w->Widget(), QPoint(0, 0)));
            EXPECT_FALSE(r.isEmpty()) << a->text().toStdString();
            EXPECT_TRUE(barArea.contains(r)) << a->text().toStdString();
        }
    }
    EXPECT_EQ(shownMenus, 10);
    for (QToolButton *b : w->Widget()->findChildren<QToolButton *>()) {
        if (qobject_cast<QMenuBar *>(b->parentWidget())) {
            EXPECT_FALSE(b->isVisible()) << "an overflow button hides menus";
        }
    }
    EXPECT_EQ(w->ClientWidget()->y(), bar);
    auto *area = static_cast<QAbstractScrollArea *>(w->ScrollBox1->Widget());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), Vertical);
}

TEST_F(PanelWindowTest, StandaloneSwitchShowsOnePanelWithTheDevicesLeds)
{
    StartSwitch("standalone");
    TMainForm *w = OpenAndActivate();
    ASSERT_EQ(w->PanelForms->size(), 1u);
    auto *panel = dynamic_cast<TPanelNX812GForm *>(Panel(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->UnitNumber, 1);
    EXPECT_EQ(panel->Top(), 0);
    EXPECT_EQ(w->UnitCount, 0);
    EXPECT_EQ(w->ClientWidth(), 803);
    EXPECT_EQ(w->ClientHeight(), 90 + w->StatusBar->Height() + 3);
    EXPECT_EQ(w->PortButtons->size(), 16u);
    EXPECT_FALSE(w->MenuItem("Unitinformation1")->Visible());
    EXPECT_EQ(panel->LedPoller->Request->VarList.Instance, "0");

    ASSERT_TRUE(WaitForLeds(panel));
    panel->LedPoller->PollTimer->SetEnabled(false);
    panel->LedPoller->BlinkTimer->SetEnabled(false);
    for (int i = 0; i < 10; ++i)
        panel->LedPoller->BlinkTick();
    // Profile: power and console green, ports 1, 2 and 5 green, the others dark.
    struct Expect {
        int Key;
        int32_t Colour;
    } before[] = {{0, Green}, {1, Green}, {2, LedRgb(255, 255, 255)}, {3, Green}, {5, Green},
                  {7, Black}, {11, Green}, {19, Black}};
    for (const Expect &e : before)
        EXPECT_EQ(LedColour(panel, e.Key), e.Colour) << "key " << e.Key;

    // A changed string shows at the next poll.
    Sim->setValue(fp_test::StandaloneLedOid, "octet",
                  HexBytes(LedString({5, 3, 3}, {{0, 5}, {0, 0}, {0, 1}, {0, 3}, {1, 3}, {0, 0}, {0, 0}, {0, 0}})));
    panel->LedPoller->PollTimer->Fire();
    ASSERT_TRUE(WaitForLeds(panel));
    struct Expect after[] = {{0, Red}, {2, Green}, {3, Red}, {5, Black}, {7, Orange}, {9, Green},
                             // state byte 1: no port there
                             {11, Black},
                             // the string ends after port 8: the combo ports are absent
                             {19, Black}, {25, Black}};
    for (const Expect &e : after)
        EXPECT_EQ(LedColour(panel, e.Key), e.Colour) << "key " << e.Key;
    // Each poll's result line names the list.
    EXPECT_NE(w->StatusBar->Panels()->Items(0)->Text().find("Request: Led Status."), std::string::npos)
        << w->StatusBar->Panels()->Items(0)->Text();
    ExpectDrawnAsTheUserSees(w, false);
    SavePicture("standalone");
}

// After each read a blinking LED alternates for seven ticks, then stays lit.
TEST_F(PanelWindowTest, BlinkingLedAlternatesForSevenTicksAfterARead)
{
    StartSwitch("standalone");
    OpenAndActivate();
    TFrontPanelForm *panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForLeds(panel));
    VtSNMPRequest2Leds *leds = panel->LedPoller;
    leds->PollTimer->SetEnabled(false);
    leds->BlinkTimer->SetEnabled(false);
    for (int i = 0; i < 10; ++i)
        leds->BlinkTimer->Fire();
    ASSERT_EQ(LedColour(panel, 5), Green);  // port 2: state 0x80, green

    leds->RefreshLeds();
    ASSERT_TRUE(WaitForLeds(panel));
    std::vector<int32_t> port2{LedColour(panel, 5)}, port1{LedColour(panel, 3)};
    for (int i = 0; i < 9; ++i) {
        leds->BlinkTimer->Fire();
        port2.push_back(LedColour(panel, 5));
        port1.push_back(LedColour(panel, 3));
    }
    const std::vector<int32_t> blinking{Black, Green, Black, Green, Black, Green, Black, Green, Green, Green};
    EXPECT_EQ(port2, blinking);
    EXPECT_EQ(port1, std::vector<int32_t>(10, Green));
}

// The link probe reads the fiber side of each combo port; the LED goes over the medium that
// had link and the other host is black. A refresh with a changed device moves it.
TEST_F(PanelWindowTest, ComboLedFollowsTheFiberLinkAndMovesOnRefresh)
{
    StartSwitch("standalone");
    for (int port = 9; port <= 12; ++port)
        Sim->setValue(LinkOid(port, 2), "integer", port == 10 ? "2" : "3");
    TMainForm *w = OpenAndActivate();
    TFrontPanelForm *panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(panel->ComboFiberLink, panel->ComboFiberLink + 4),
              (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(LedHostName(panel, 19), "Combo1Panel");
    EXPECT_EQ(LedHostName(panel, 21), "Port10Panel");
    EXPECT_EQ(LedHostName(panel, 23), "Combo3Panel");
    EXPECT_EQ(panel->LedHost("Combo2Panel")->Color(), clBlack);
    EXPECT_EQ(panel->LedHost("Port9Panel")->Color(), clBlack);
    EXPECT_EQ(panel->LedHost("Port10Panel")->ControlCount(), 1);

    Sim->setValue(LinkOid(10, 2), "integer", "3");
    Sim->setValue(LinkOid(9, 2), "integer", "2");
    int asked = 0;
    Answer = [&asked](const TMessageBoxRequest &r) {
        ++asked;
        EXPECT_EQ(r.Text, "Refresh panel may take a long time. Are you sure?");
        return IDOK;
    };
    w->MenuItem("RefreshPanel2")->Click();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(w->PanelForms->size(), 1u);
    EXPECT_EQ(w->PortButtons->size(), 16u);
    panel = Panel(0);
    EXPECT_EQ(LedHostName(panel, 19), "Port9Panel");
    EXPECT_EQ(LedHostName(panel, 21), "Combo2Panel");
    EXPECT_EQ(panel->LedHost("Combo1Panel")->Color(), clBlack);

    // Cancelled: nothing changes.
    Answer = [](const TMessageBoxRequest &) { return IDCANCEL; };
    w->MenuItem("RefreshPanel1")->Click();
    EXPECT_EQ(Panel(0), panel);
}

// Over SNMPv1 the absent fiber side of port 9 is an error reply (noSuchName): the probe
// ends there, so port 10's link-pass is never read and every combo LED is on copper.
TEST_F(PanelWindowTest, LinkProbeStopsAtTheFirstFailure)
{
    StartSwitch("standalone");
    Sim->setValue(LinkOid(10, 2), "integer", "2");
    OpenAndActivate("0");
    TFrontPanelForm *panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(panel->ComboFiberLink, panel->ComboFiberLink + 4),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(LedHostName(panel, 21), "Combo2Panel");
}

// Units 1 and 3 of different models: two panels one under the other, unit 3's ports from
// 129, and each unit's LEDs from its own row of the stack LED column.
TEST_F(PanelWindowTest, StackOfUnitsOneAndThreeOfDifferentModels)
{
    StartSwitch("stack2");
    const std::string entry = fp_test::UnitTableEntry;
    Sim->setValue(entry + ".9.3", "string", "NX-711");
    // Unit 3: power red, port 13 (key 27) green; unit 1 keeps the profile's string.
    std::vector<std::pair<int, int>> ports(24, {0, 0});
    ports[12] = {0, 3};
    Sim->setValue(std::string(fp_test::StackLedColumn) + ".3", "octet", HexBytes(LedString({5, 3, 0}, ports)));
    TMainForm *w = OpenAndActivate();
    ASSERT_EQ(w->PanelForms->size(), 2u);
    EXPECT_EQ(w->UnitCount, 2);
    ASSERT_NE(dynamic_cast<TPanelNX812GForm *>(Panel(0)), nullptr);
    auto *unit3 = dynamic_cast<TPanelNX711Form *>(Panel(1));
    ASSERT_NE(unit3, nullptr);
    EXPECT_EQ(unit3->UnitNumber, 3);
    EXPECT_EQ(unit3->Top(), 91);
    EXPECT_EQ(w->ClientHeight(), 91 + 89 + w->StatusBar->Height() + 1 + 3);
    EXPECT_EQ(unit3->SpeedButton(1)->Hint(), "129.1");
    EXPECT_EQ(unit3->SpeedButton(25)->Hint(), "149.2");
    ASSERT_EQ(w->PortButtons->size(), 16u + 28u);
    EXPECT_EQ((*w->PortButtons)[16], unit3->SpeedButton(1));
    EXPECT_TRUE(w->MenuItem("Unitinformation1")->Visible());
    EXPECT_EQ(unit3->LedPoller->Request->VarList.Instance, "3");

    ASSERT_TRUE(WaitForLeds(Panel(0)));
    ASSERT_TRUE(WaitForLeds(unit3));
    unit3->LedPoller->BlinkTimer->SetEnabled(false);
    for (int i = 0; i < 10; ++i)
        unit3->LedPoller->BlinkTick();
    EXPECT_EQ(LedColour(unit3, 0), Red);
    EXPECT_EQ(LedColour(unit3, 27), Green);
    EXPECT_EQ(LedHostName(unit3, 27), "LedPanel2");
    EXPECT_EQ(LedColour(unit3, 3), Black);
    EXPECT_EQ(LedColour(Panel(0), 3), Green);  // unit 1: port 1 green
}

// Five or more units: the scrolling layout. A unit of an unknown model counts but gets no
// panel, an empty slot neither.
TEST_F(PanelWindowTest, FiveUnitsSwitchToTheScrollingLayout)
{
    StartSwitch("stack2");
    const std::string entry = fp_test::UnitTableEntry;
    const std::string led = HexBytes(LedString({3, 3, 0}, std::vector<std::pair<int, int>>(48, {0, 3})));
    struct Unit {
        int Id;
        const char *Model;
    } units[] = {{2, "NX-730"}, {4, "NX-840"}, {5, "NX-9000"}, {6, "NOT_EXIST"}};
    for (const Unit &u : units) {
        const std::string id = std::to_string(u.Id);
        Sim->setValue(entry + ".1." + id, "integer", id);
        Sim->setValue(entry + ".2." + id, "octet", "00 11 22 0" + id + " 00 00");
        Sim->setValue(entry + ".3." + id, "integer", std::to_string((u.Id - 1) * 64 + 1));
        Sim->setValue(entry + ".4." + id, "integer", "52");
        Sim->setValue(entry + ".5." + id, "octet", led);
        Sim->setValue(entry + ".7." + id, "integer", "5");
        Sim->setValue(entry + ".8." + id, "string", "1.00.010");
        Sim->setValue(entry + ".9." + id, "string", u.Model);
    }
    TMainForm *w = OpenAndActivate();
    EXPECT_EQ(w->UnitCount, 5);
    ASSERT_EQ(w->PanelForms->size(), 4u);
    EXPECT_EQ(w->Top(), 20);
    EXPECT_EQ(w->Height(), 500);
    // The panel area fills the window between the menu bar (one row or more) and the status bar.
    EXPECT_EQ(w->ScrollBox1->Height(), 500 - w->FrameHeight() - w->MenuBarHeight() - w->StatusBar->Height());
    EXPECT_EQ(w->ScrollBox1->Height(), w->ClientHeight() - w->StatusBar->Height());
    EXPECT_EQ(w->ScrollBox1->Top(), 0);
    EXPECT_EQ(Panel(3)->Top(), 91 + 91 + 91);
    EXPECT_EQ(w->PortButtons->size(), 16u + 52u + 16u + 52u);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WaitForLeds(Panel(i)));
    // Four panels fit the panel area: no scroll bar at all.
    ExpectDrawnAsTheUserSees(w, false);
    SavePicture("stack5");
}

// Six panels are higher than the panel area: it scrolls down, but not sideways, since the
// window grew by more than the vertical bar takes.
TEST_F(PanelWindowTest, SixUnitsScrollDownOnly)
{
    StartSwitch("stack2");
    const std::string entry = fp_test::UnitTableEntry;
    const std::string led = HexBytes(LedString({3, 3, 0}, std::vector<std::pair<int, int>>(48, {0, 3})));
    struct Unit {
        int Id;
        const char *Model;
    } units[] = {{2, "NX-730"}, {4, "NX-840"}, {5, "NX-711"}, {6, "NX-820"}};
    for (const Unit &u : units) {
        const std::string id = std::to_string(u.Id);
        Sim->setValue(entry + ".1." + id, "integer", id);
        Sim->setValue(entry + ".2." + id, "octet", "00 11 22 0" + id + " 00 00");
        Sim->setValue(entry + ".3." + id, "integer", std::to_string((u.Id - 1) * 64 + 1));
        Sim->setValue(entry + ".4." + id, "integer", "52");
        Sim->setValue(entry + ".5." + id, "octet", led);
        Sim->setValue(entry + ".7." + id, "integer", "5");
        Sim->setValue(entry + ".8." + id, "string", "1.00.010");
        Sim->setValue(entry + ".9." + id, "string", u.Model);
    }
    TMainForm *w = OpenAndActivate();
    EXPECT_EQ(w->UnitCount, 6);
    ASSERT_EQ(w->PanelForms->size(), 6u);
    EXPECT_GT(Panel(5)->Top() + Panel(5)->Height(), w->ScrollBox1->ClientHeight());
    ExpectDrawnAsTheUserSees(w, true);
    SavePicture("stack6");
}

// A unit whose LED poll failed leaves the stack: after Refresh Panel the remaining panels'
// polls write their lines to panel 0 again, in place of the failure of a panel that is gone.
TEST_F(PanelWindowTest, AFailedLedPollGivesWayOnceRefreshPanelRebuildsThePanels)
{
    StartSwitch("stack2");
    const std::string entry = fp_test::UnitTableEntry;
    const std::string led = HexBytes(LedString({3, 3, 0}, std::vector<std::pair<int, int>>(28, {0, 3})));
    Sim->setValue(entry + ".1.2", "integer", "2");
    Sim->setValue(entry + ".2.2", "octet", "00 11 22 02 00 00");
    Sim->setValue(entry + ".3.2", "integer", "65");
    Sim->setValue(entry + ".4.2", "integer", "28");
    Sim->setValue(entry + ".5.2", "octet", led);
    Sim->setValue(entry + ".7.2", "integer", "5");
    Sim->setValue(entry + ".8.2", "string", "1.00.010");
    Sim->setValue(entry + ".9.2", "string", "NX-711");
    TMainForm *w = OpenAndActivate("0");
    ASSERT_EQ(w->PanelForms->size(), 3u);
    TStatusPanel *panel0 = w->StatusBar->Panels()->Items(0);
    auto failed = [&] {
        const std::string text = panel0->Text();
        return text.find("Led Status") != std::string::npos && text.find("Ok!") == std::string::npos;
    };
    // Unit 2's LED row stops answering.
    // Unit 2's LED row is gone (over SNMPv1 a failed read); the other units answer as before.
    Sim->removeSubtree(std::string(fp_test::StackLedColumn) + ".2");
    ASSERT_TRUE(PumpUntil(failed, 60000)) << panel0->Text();
    // The other units' polls do not stand for unit 2's.
    for (int poll = 0; poll < 2; ++poll) {
        ASSERT_TRUE(PumpUntil([&] { return Panel(0)->LedPoller->Busy != 0; }, 20000));
        ASSERT_TRUE(WaitForLeds(Panel(0)));
    }
    EXPECT_TRUE(failed()) << panel0->Text();
    // Unit 2 leaves the stack; the user refreshes the panels.
    for (int column = 1; column <= 9; ++column)
        Sim->removeSubtree(entry + "." + std::to_string(column) + ".2");
    Answer = [](const TMessageBoxRequest &) { return IDOK; };
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->Widget()));
    gui_test::ClickMenuItem(w, w->MenuItem("RefreshPanel2"));
    ASSERT_TRUE(PumpUntil([&] { return w->PanelForms->size() == 2u && WaitingForm == nullptr; }, 60000));
    // Two LED polls of each remaining panel, then what the user reads.
    for (int poll = 0; poll < 2; ++poll)
        for (int i = 0; i < 2; ++i) {
            TFrontPanelForm *p = Panel(i);
            ASSERT_TRUE(PumpUntil([&] { return p->LedPoller->Busy != 0; }, 20000));
            ASSERT_TRUE(WaitForLeds(p));
        }
    EXPECT_FALSE(failed()) << panel0->Text();
    EXPECT_NE(panel0->Text().find("Get: (VtSNMP++) Ok! Request: Led Status."), std::string::npos) << panel0->Text();
}

// A state the window could not read at start-up is what panel 0 shows once start-up has ended
// and the LED polls have run: the window's own failure words are not covered by any Ok line
// that no act of the user asked for.
TEST_F(PanelWindowTest, AStateReadFailureAtStartUpStaysOverTheLedPolls)
{
    const std::string rmonState = "1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0";
    const std::string dot1xState = "1.0.8802.1.1.1.1.1.1.0";
    struct Case {
        const char *Name;
        std::function<void()> Break;
        bool Silent;
    };
    const Case cases[] = {
        {"RMON state missing", [&] { Sim->removeSubtree(rmonState); }, false},
        {"802.1X state missing", [&] { Sim->removeSubtree(dot1xState); }, false},
        {"state reads unanswered", [&] { Sim->stallSubtree(rmonState); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        StartSwitch("standalone");
        c.Break();
        std::unique_ptr<vt_test::ProductTimeouts> silent;
        if (c.Silent)
            silent = std::make_unique<vt_test::ProductTimeouts>();
        TMainForm *w = OpenAndActivate("0");
        TStatusPanel *panel0 = w->StatusBar->Panels()->Items(0);
        const std::string failure = panel0->Text();
        EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
        EXPECT_FALSE(failure.empty());
        Sim->clearFaults();
        silent.reset();
        for (int poll = 0; poll < 2; ++poll) {
            ASSERT_TRUE(PumpUntil([&] { return Panel(0)->LedPoller->Busy != 0; }, 20000));
            ASSERT_TRUE(WaitForLeds(Panel(0)));
        }
        EXPECT_EQ(panel0->Text(), failure);
        delete Window;
        Window = nullptr;
        Sim.reset();
    }
}

// The dialog's binders are idle: its reads have ended.
bool ReadsEnded(TForm *Dialog)
{
    if (auto *config = dynamic_cast<TConfigForm *>(Dialog))
        for (VtSNMPRequest2Edits *binder : config->Binders)
            if (binder->Busy)
                return false;
    std::vector<TComponent *> todo{Dialog};
    while (!todo.empty()) {
        TComponent *c = todo.back();
        todo.pop_back();
        if (auto *binder = dynamic_cast<VtSNMPRequest2Controls *>(c); binder && binder->Busy)
            return false;
        for (int i = 0; i < c->ComponentCount(); ++i)
            todo.push_back(c->Components(i));
    }
    return true;
}

// Chooses the command with the mouse and closes the dialog it opens as a user does, once the
// dialog has read the device: with its Close button (clicked, or by Keys pressed with Space), or
// with the window's close box where it has none. Returns once the command has run.
void RunCommandAndCloseItsDialog(TMainForm *w, const char *Item, bool Keys = false)
{
    bool closed = false;
    gui_test::WhenModal script([&] {
        TForm *dialog = ModalLoops().back().Form;
        EXPECT_TRUE(gui_test::PumpUntil([dialog] { return ReadsEnded(dialog); })) << dialog->Caption();
        closed = true;
        QWidget *modal = dialog->Widget();
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->text() == "Close") {
                if (Keys) {
                    button->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(button, Qt::Key_Space);
                } else {
                    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                }
                return;
            }
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(modal->windowHandle());
    });
    gui_test::ClickMenuItem(w, w->MenuItem(Item));
    EXPECT_TRUE(closed);
}

// A state the window reads when the user has a dialog opened or closed, and whose read writes
// no line of its own: its failure stays over the LED polls until the user's next run of that
// same read; a success there lets the next poll line show, a failure again stays.
struct StateReader {
    const char *Name;
    const char *Oid;  // the state scalar, ".0" included
    const char *Value;
    const char *Item;  // the menu item the user chooses
    bool DialogReportsInABox;  // the dialog's own read of the object has no status line
};

const StateReader StateReaders[] = {
    {"RmonStateOnClosingRmonControl", "1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0", "3", "RMONSetting1", false},
    {"Dot1xStateAfter8021xConfiguration", "1.0.8802.1.1.1.1.1.1.0", "1",
     "Configuration2", false},
    {"SpanningTreeVersionBeforeStpControl", "1.3.6.1.4.1.32473.12.15.1.2.0", "0",
     "Information2", false},
    {"StackingStateOnClosingEquipmentBasicInformation", "1.3.6.1.4.1.32473.12.11.1.2.0", "2",
     "Test1", true},
};

void PrintTo(const StateReader &Reader, std::ostream *Out) { *Out << Reader.Name; }

class StateReadFailureTest : public PanelWindowTest, public ::testing::WithParamInterface<StateReader> {};

TEST_P(StateReadFailureTest, GivesWayOnceTheUsersNextReadOfItSucceeds)
{
    const StateReader &r = GetParam();
    const char *const PollOk = "Get: (VtSNMP++) Ok! Request: Led Status. Receive at ";
    for (const bool answersAgain : {true, false}) {
        SCOPED_TRACE(answersAgain ? "then answered" : "then failing again");
        StartSwitch("standalone");
        TMainForm *w = OpenAndActivate("0");
        w->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->Widget()));
        if (r.DialogReportsInABox)
            Answer = [](const TMessageBoxRequest &) { return IDOK; };
        TStatusPanel *panel0 = w->StatusBar->Panels()->Items(0);
        auto twoPolls = [&] {
            for (int poll = 0; poll < 2; ++poll) {
                ASSERT_TRUE(PumpUntil([&] { return Panel(0)->LedPoller->Busy != 0; }, 20000));
                ASSERT_TRUE(WaitForLeds(Panel(0)));
            }
        };

        // Over SNMPv1 a missing object is an error reply at once.
        Sim->removeSubtree(r.Oid);
        RunCommandAndCloseItsDialog(w, r.Item);
        const std::string failure = panel0->Text();
        EXPECT_FALSE(failure.empty());
        EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
        twoPolls();
        EXPECT_EQ(panel0->Text(), failure);

        if (answersAgain)
            Sim->setValue(r.Oid, "integer", r.Value);
        // The user's next act by keys this time, where the dialog takes them.
        RunCommandAndCloseItsDialog(w, r.Item, true);
        twoPolls();
        if (answersAgain)
            EXPECT_EQ(panel0->Text().rfind(PollOk, 0), 0u) << panel0->Text();
        else
            EXPECT_EQ(panel0->Text(), failure);

        delete Window;
        Window = nullptr;
        Sim.reset();
        Answer = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, StateReadFailureTest, ::testing::ValuesIn(StateReaders),
                         [](const ::testing::TestParamInfo<StateReader> &info) { return info.param.Name; });

TEST_F(PanelWindowTest, RmonAnd8021xDisabledOnTheDeviceDisableTheirCommands)
{
    StartSwitch("standalone");
    Sim->setValue("1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0", "integer", "2");
    Sim->setValue("1.0.8802.1.1.1.1.1.1.0", "integer", "2");
    TMainForm *w = OpenAndActivate();
    for (const char *item : {"Statistics1", "History1", "AlarmEvent1", "Auth1"})
        EXPECT_FALSE(w->MenuItem(item)->Enabled()) << item;
}

TEST_F(PanelWindowTest, DeadDeviceLeavesTheProgramUsable)
{
    StartSwitch("standalone");
    const vt_test::ProductTimeouts silent;  // nothing answers here
    Sim->stop();
    TMainForm *w = OpenAndActivate();
    // The stand-alone panel is built from the empty answers, and the status shows a failure.
    ASSERT_EQ(w->PanelForms->size(), 1u);
    EXPECT_FALSE(w->StatusBar->Panels()->Items(0)->Text().empty());
    EXPECT_EQ(WaitingForm, nullptr);
}

// The port buttons act as one group across panels; a right click opens the port dialogs
// for the button's instance, and Set Checked writes that instance on the device.
TEST_F(PanelWindowTest, PortConfigurationWritesAtTheButtonsInstance)
{
    StartSwitch("standalone");
    TMainForm *w = OpenAndActivate();
    TFrontPanelForm *panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    TSpeedButton *copper9 = panel->SpeedButton(13);
    TSpeedButton *port1 = panel->SpeedButton(1);
    EXPECT_EQ(copper9->PopupMenu(), w->PortInfoPopupMenu);

    port1->Click();
    EXPECT_TRUE(port1->Down());
    copper9->Click();
    EXPECT_TRUE(copper9->Down());
    EXPECT_FALSE(port1->Down());
    copper9->Click();
    EXPECT_FALSE(copper9->Down());
    port1->Click();

    std::string caption;
    bool wrote = false;
    gui_test::WhenModal script([&] {
        TForm *shown = ModalLoops().back().Form;
        auto *dialog = dynamic_cast<TConfigForm *>(shown);
        TSNMPEditorPanel *editor = nullptr;
        // Once the dialog has read the port.
        const bool ready = dialog && PumpUntil([&] {
            if (dialog->Binders.empty())
                return false;
            VtSNMPRequest2Edits *binder = dialog->Binders[0];
            if (binder->Busy || binder->Request->VarList.Item(1)->Value.empty())
                return false;
            for (int k = 0; k < dialog->ComponentCount() && !editor; ++k)
                editor = dynamic_cast<TSNMPEditorPanel *>(dialog->Components(k));
            return editor != nullptr;
        });
        if (!ready) {
            shown->Close();  // nothing written: the test fails below
            return;
        }
        caption = dialog->Caption();
        // Admin State: "disabled" chosen and checked, then Set Checked.
        const UISnmpVar &admin = editor->EditsPanel->Rows.at(1);
        auto *combo = dynamic_cast<TComboBox *>(admin.Editor);
        ASSERT_NE(combo, nullptr);
        combo->SetItemIndex(combo->Items()->IndexOf("disabled"));
        admin.CheckBox->SetChecked(true);
        editor->ApplyClick(nullptr);
        wrote = true;
        dialog->Close();
    });
    w->PortInfoPopupMenu->SetPopupComponent(copper9);
    w->MenuItem("PortConfiguration1")->Click();
    EXPECT_TRUE(wrote);
    EXPECT_EQ(caption, "Port Configuration : 127.0.0.1 / Port 9");
    EXPECT_TRUE(copper9->Down());
    EXPECT_FALSE(port1->Down());
    bool found = false;
    for (const auto &r : Sim->setRecord())
        if (r.oid == "1.3.6.1.4.1.32473.11.70.9.2.3.2.1.4.9.1") {
            found = true;
            EXPECT_EQ(r.value, "2");
        }
    EXPECT_TRUE(found);
}

// A right click on a port button as the window system delivers it opens the port menu for that
// port, and a click on Port Configuration in it opens the dialog of the port clicked.
TEST_F(PanelWindowTest, RightClickOnAPortButtonOpensThePortMenuForThatPort)
{
    StartSwitch("standalone");
    TMainForm *w = OpenAndActivate();
    TFrontPanelForm *panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    TSpeedButton *copper9 = panel->SpeedButton(13);
    QWidget *button = copper9->Widget();
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(button->window()));
    QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, button->rect().center());
    QMenu *menu = w->PortInfoPopupMenu->Items()->SubMenu();
    ASSERT_TRUE(PumpUntil([&] { return menu->isVisible(); }, 5000));
    EXPECT_EQ(w->PortInfoPopupMenu->PopupComponent(), copper9);

    std::string caption;
    gui_test::WhenModal script([&] {
        TForm *dialog = ModalLoops().back().Form;
        caption = dialog->Caption();
        dialog->Close();
    });
    QAction *item = w->MenuItem("PortConfiguration1")->Action();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    EXPECT_EQ(caption, "Port Configuration : 127.0.0.1 / Port 9");
    EXPECT_TRUE(copper9->Down());
}

// A notice (a module started without its host, a start-up walk cut short) stands beside the
// LED poll lines of panel 0 while it is current and leaves it room for them: after the polls,
// each line is shown whole, and so is the notice. A Refresh Panel that has nothing to tell
// takes the notice away and panel 0 shows its lines whole again. Over SNMPv1 a missing LED
// string is an error reply at once: each poll then writes an error line, the longest a poll
// writes.
class NoticeTest : public PanelWindowTest {
protected:
    void ClickMenuItem(const char *Item) { gui_test::ClickMenuItem(Window, Window->MenuItem(Item)); }
    std::string Line() const { return Window->StatusBar->Panels()->Items(0)->Text(); }
    // Lets the LED polls write Count fresh lines to panel 0 (each names the time it came).
    bool WaitForPollLines(int Count)
    {
        std::set<std::string> seen{Line()};
        int fresh = 0;
        return PumpUntil([&] {
            const std::string line = Line();
            if (line.find("Request: Led Status.") != std::string::npos && seen.insert(line).second)
                ++fresh;
            return fresh >= Count;
        });
    }
    // Each text the status bar shows fits the place where the bar draws it, in the bar's font.
    void ExpectEachTextShownWhole() const
    {
        TStatusBar *bar = Window->StatusBar;
        const QFontMetrics font(bar->Widget()->font());
        const std::vector<std::string> texts = bar->ShownTexts();
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_GE(bar->TextRect(static_cast<int>(i)).Width(),
                      font.horizontalAdvance(QString::fromStdString(texts[i])))
                << "panel " << i << ": " << texts[i];
    }
};

struct NoticeCase {
    const char *Name;
    int UnitRows;                     // rows of the unit table (the walk stops after 12)
    const char *Item;                 // the menu item the user chooses for the notice (none: start-up)
    const char *Notice;
};

const NoticeCase NoticeCases[] = {
    {"module without its host", 1, "Information3", "No Path!"},
    {"unit walk cut", 13, nullptr, "Unit table walk cut after 12 rows"},
};

TEST_F(NoticeTest, ANoticeLeavesThePollLinesTheirWidth)
{
    const std::string entry = fp_test::UnitTableEntry;
    const std::string led = "03 03 00 00 03 80 03 00 00 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    const int columns[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};
    const char *const ErrorLine = "Get: (SNMP) Variable does not exist! Request: Led Status. Receive at ";
    for (const NoticeCase &c : NoticeCases) {
        SCOPED_TRACE(c.Name);
        StartSwitch("standalone");
        // Further units like the first, up to the rows asked for.
        for (int unit = 2; unit <= c.UnitRows; ++unit) {
            const std::string id = std::to_string(unit);
            for (int column : columns) {
                const std::string oid = entry + "." + std::to_string(column) + "." + id;
                if (column == 2 || column == 5)
                    Sim->setValue(oid, "octet", column == 2 ? "00 11 22 0" + std::to_string(unit % 10) + " 00 00" : led);
                else if (column >= 8 && column <= 12)
                    Sim->setValue(oid, "string", column == 9 ? "NX-812G" : "1.00.010");
                else
                    Sim->setValue(oid, "integer", column == 1 ? id : column == 3 ? std::to_string(unit * 64 - 63) : "12");
            }
        }
        TMainForm *w = OpenAndActivate("0");
        ASSERT_NE(Panel(0), nullptr);
        w->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->Widget()));
        Sim->removeSubtree(fp_test::StandaloneLedOid);
        if (c.Item)
            ClickMenuItem(c.Item);
        EXPECT_EQ(w->NoticeText(), c.Notice);
        ASSERT_TRUE(WaitForPollLines(2));
        EXPECT_EQ(Line().rfind(ErrorLine, 0), 0u) << Line();
        EXPECT_EQ(w->StatusBar->ShownTexts(), (std::vector<std::string>{Line(), c.Notice}));
        ExpectEachTextShownWhole();

        // The device has nothing more to tell: the notice goes with the refresh. (The LED
        // string comes back first: the poller the refresh replaces ends on a good read.)
        Sim->setValue(fp_test::StandaloneLedOid, "octet", led);
        ASSERT_TRUE(WaitForPollLines(1));
        for (int unit = 2; unit <= c.UnitRows; ++unit)
            for (int column : columns)
                Sim->removeSubtree(entry + "." + std::to_string(column) + "." + std::to_string(unit));
        Answer = [](const TMessageBoxRequest &) { return IDOK; };
        ClickMenuItem("RefreshPanel2");
        Answer = nullptr;
        Sim->removeSubtree(fp_test::StandaloneLedOid);
        ASSERT_TRUE(WaitForPollLines(2));
        EXPECT_EQ(w->NoticeText(), "");
        const std::vector<std::string> shown = w->StatusBar->ShownTexts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].rfind(ErrorLine, 0), 0u) << shown[0];
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], "") << "panel " << i;
        ExpectEachTextShownWhole();

        delete Window;
        Window = nullptr;
        Sim.reset();
    }
}

}  // namespace
