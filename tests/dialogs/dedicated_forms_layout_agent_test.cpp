// Every dedicated form, opened by its menu command over a started main window and judged once
// its first read has ended: each label and static text shows its whole text in its own font,
// lies within its parent, and no control drawn above it covers its text. One case per form, each
// with its own switch and main window, so that the forms are judged side by side.
#include "device_context/DeviceContext.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/GuiTestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using gui_test::PumpUntil;

std::string Box(const QRect &R)
{
    std::ostringstream s;
    s << "x " << R.left() << ".." << R.left() + R.width() << ", y " << R.top() << ".." << R.top() + R.height();
    return s.str();
}

void CollectComponents(TComponent *Root, std::vector<TComponent *> &Found)
{
    for (int i = 0; i < Root->ComponentCount(); ++i) {
        TComponent *c = Root->Components(i);
        Found.push_back(c);
        CollectComponents(c, Found);
    }
}

// The form's controls by their widgets, so that a widget met in the window tree is named.
std::map<const QWidget *, TControl *> ControlsByWidget(TForm *Form)
{
    std::vector<TComponent *> all;
    CollectComponents(Form, all);
    std::map<const QWidget *, TControl *> byWidget;
    for (TComponent *c : all)
        if (auto *control = dynamic_cast<TControl *>(c))
            if (control->Widget())
                byWidget[control->Widget()] = control;
    return byWidget;
}

std::string NameOf(const QWidget *W, const std::map<const QWidget *, TControl *> &Controls)
{
    const auto at = Controls.find(W);
    if (at == Controls.end())
        return W->metaObject()->className();
    const TControl *c = at->second;
    if (!c->Name.empty())
        return c->Name;
    return "'" + c->Caption() + "'";
}

// Where a label lays its text out, as QLabel does: its contents less the margin, and less the
// indent a framed label takes on its aligned sides.
QRect TextArea(const QLabel *L)
{
    QRect r = L->contentsRect().adjusted(L->margin(), L->margin(), -L->margin(), -L->margin());
    int indent = L->indent();
    if (indent < 0 && L->frameWidth() > 0)
        indent = L->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - L->margin();
    if (indent > 0) {
        const Qt::Alignment a = L->alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

// The rectangle the text takes when drawn in the label's font, placed in Area by the label's
// alignment (it may stick out of Area: that part is cut off).
QRect TextRect(const QLabel *L, const QRect &Area)
{
    const QFontMetrics fm(L->font());
    const QString text = L->text();
    QSize size;
    if (L->wordWrap())
        size = fm.boundingRect(QRect(Area.left(), Area.top(), Area.width(), 100000),
                               static_cast<int>(L->alignment()) | Qt::TextWordWrap, text)
                   .size();
    else if (text.contains(QLatin1Char('\n')))
        size = fm.size(0, text);
    else
        size = QSize(fm.horizontalAdvance(text), fm.height());
    QRect r(QPoint(0, 0), size);
    const Qt::Alignment a = L->alignment();
    if (a & Qt::AlignRight)
        r.moveRight(Area.right());
    else if (a & Qt::AlignHCenter)
        r.moveLeft(Area.left() + (Area.width() - size.width()) / 2);
    else
        r.moveLeft(Area.left());
    if (a & Qt::AlignBottom)
        r.moveBottom(Area.bottom());
    else if (a & Qt::AlignVCenter)
        r.moveTop(Area.top() + (Area.height() - size.height()) / 2);
    else
        r.moveTop(Area.top());
    return r;
}

// What keeps each shown label or static text of the form from showing its whole text.
void JudgeLabels(TForm *Form, std::set<std::string> &Faults)
{
    const std::map<const QWidget *, TControl *> controls = ControlsByWidget(Form);
    for (const auto &[widget, control] : controls) {
        if (!dynamic_cast<TLabel *>(control) && !dynamic_cast<TStaticText *>(control))
            continue;
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (!label || !label->isVisible() || label->text().isEmpty())
            continue;
        const std::string who = Form->Name + " " + NameOf(label, controls) + " ('" + control->Caption() + "')";
        const QRect area = TextArea(label);
        const QRect text = TextRect(label, area);
        if (text.width() > area.width())
            Faults.insert(who + ": text " + std::to_string(text.width()) + " px wide in a box of " +
                          std::to_string(area.width()));
        if (text.height() > area.height())
            Faults.insert(who + ": text " + std::to_string(text.height()) + " px tall in a box of " +
                          std::to_string(area.height()));

        const QWidget *parent = label->parentWidget();
        if (!parent->rect().contains(label->geometry()))
            Faults.insert(who + ": at " + Box(label->geometry()) + " outside its parent " +
                          NameOf(parent, controls) + " of " + std::to_string(parent->width()) + " x " +
                          std::to_string(parent->height()));

        // The siblings after it in the parent's list are drawn over it.
        const QRect drawn = text.intersected(area).translated(label->pos());
        const QObjectList &siblings = parent->children();
        for (int i = static_cast<int>(siblings.indexOf(const_cast<QLabel *>(label))) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            if (!above || above->isWindow() || !above->isVisible() || !above->geometry().intersects(drawn))
                continue;
            Faults.insert(who + ": text at " + Box(drawn) + " under " + NameOf(above, controls) + " at " +
                          Box(above->geometry()));
        }
    }
}

// The first form the command's owner took after Before components: the one the command made.
TForm *FormMadeAfter(TComponent *Owner, int Before)
{
    for (int i = Before; i < Owner->ComponentCount(); ++i)
        if (auto *form = dynamic_cast<TForm *>(Owner->Components(i)))
            return form;
    return nullptr;
}

// No SNMP request has been out for a while: the form's first read (and whatever it starts on
// its results) has ended. The front panels' LED polls come every two seconds and are short.
bool WaitUntilQuiet(int LimitMs = 60000)
{
    auto quietSince = std::chrono::steady_clock::now();
    return PumpUntil(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            if (VtSNMPSession && VtSNMPSession->pending() != 0)
                quietSince = now;
            return now - quietSince > std::chrono::milliseconds(800);
        },
        LimitMs);
}

// Arrives once every message posted before it has been handled (posted events of one priority
// are delivered in the order they were posted).
class PostedMarker : public QObject {
public:
    PostedMarker() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool Arrived = false;

protected:
    bool event(QEvent *E) override
    {
        if (E->type() != QEvent::User)
            return QObject::event(E);
        Arrived = true;
        return true;
    }
};

// A timer of the form's own may start a read at any tick, which no state announces.
bool RunsATimer(TForm *Form)
{
    std::vector<TComponent *> all;
    CollectComponents(Form, all);
    return std::any_of(all.begin(), all.end(), [](TComponent *c) {
        auto *timer = dynamic_cast<TTimer *>(c);
        return timer && timer->Running();
    });
}

// The form's reads have ended. A form starts them while it is made or shown, from messages posted
// meanwhile (its activation) or on the act just done (a page chosen): once a marker posted now has
// arrived they have all been sent, and each stays pending in the session until its completion
// (which sends any next step or read) has returned. Idle on two passes: the second handles what
// the last completion posted. A timer of the form's own may start a read later: it waits for
// silence instead.
bool WaitForReads(TForm *Form, int LimitMs = 60000)
{
    if (RunsATimer(Form))
        return WaitUntilQuiet(LimitMs);
    PostedMarker marker;
    int idlePasses = 0;
    return PumpUntil(
        [&] {
            if (!marker.Arrived || (VtSNMPSession && VtSNMPSession->pending() != 0))
                idlePasses = 0;
            else
                ++idlePasses;
            return idlePasses >= 2;
        },
        LimitMs);
}

// The commands that open a dedicated form from a menu item, the first one for each form class,
// in menu order. The menu table is static data: the cases are named from it before any window
// exists.
std::vector<std::string> DedicatedFormItems()
{
    std::vector<std::string> items;
    std::set<std::string> opened;
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        const TMenuCommand &command = MenuCommands[i];
        if (DedicatedFormAvailable(command) && !command.Has(MenuOption::NoMenuItem) &&
            opened.insert(command.Opens).second)
            items.push_back(command.Item);
    }
    return items;
}

// The command's title as one word ("Port Trunk: " gives "PortTrunk").
std::string TitleWord(const TMenuCommand &Command)
{
    std::string word;
    for (const char *c = Command.Title; c && *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            word += *c;
    return word;
}

// A case is named after its command's title, and its item as well where two titles read alike.
std::string CaseName(const ::testing::TestParamInfo<std::string> &Info)
{
    const TMenuCommand &command = MenuCommand(Info.param);
    const std::string title = TitleWord(command);
    int alike = 0;
    for (const std::string &item : DedicatedFormItems())
        alike += TitleWord(MenuCommand(item)) == title;
    std::string name = title.empty() || alike > 1 ? title + "_" + Info.param : title;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// A label or static text of a fixed size.
template <class T> T *PlaceText(TForm *Form, const std::string &Name, const std::string &Caption, int Left, int Top,
                                 int Width, int Height)
{
    T *t = new T(Form);
    t->Name = Name;
    t->SetParent(Form);
    t->SetCaption(Caption);
    t->SetAutoSize(false);
    t->SetBounds(Left, Top, Width, Height);
    return t;
}

// The judge on a small form with one fault of each kind, beside texts shown whole.
TEST(DedicatedFormsLayoutJudge, NamesEachCutTextAndPassesTheWholeOnes)
{
    TForm form(nullptr);
    form.Name = "Sample";
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    // Placed before the label, so drawn below it: it covers nothing.
    auto *below = new TEdit(&form);
    below->SetParent(&form);
    below->SetBounds(20, 8, 100, 21);
    PlaceText<TLabel>(&form, "Whole", "Whole", 10, 10, 200, 15);
    new TLabel(&form);  // no caption, nothing to show
    PlaceText<TLabel>(&form, "Covered", "Covered caption", 10, 40, 200, 15);
    auto *covering = new TEdit(&form);
    covering->Name = "Covering";
    covering->SetParent(&form);
    covering->SetBounds(40, 38, 100, 21);
    PlaceText<TStaticText>(&form, "Narrow", "A text longer than its box", 10, 70, 40, 17);
    PlaceText<TLabel>(&form, "Short", "Words that wrap onto more lines than fit", 10, 100, 80, 15)->SetWordWrap(true);
    PlaceText<TLabel>(&form, "Outside", "Out", 280, 180, 40, 15);
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return form.Showing(); }));

    std::set<std::string> faults;
    JudgeLabels(&form, faults);
    const std::pair<const char *, const char *> expected[] = {
        {"Covered", "under Covering"},
        {"Narrow", "px wide in a box"},
        {"Short", "px tall in a box"},
        {"Outside", "outside its parent"},
    };
    std::string list;
    for (const std::string &f : faults)
        list += "\n  " + f;
    for (const auto &[name, fault] : expected) {
        const std::string who = std::string("Sample ") + name + " ";
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string &f) {
            return f.rfind(who, 0) == 0 && f.find(fault) != std::string::npos;
        })) << name << list;
    }
    EXPECT_EQ(faults.size(), std::size(expected)) << list;
    form.Hide();
}

TEST(DedicatedFormsLayoutCases, TheMenuOpensDedicatedForms) { EXPECT_FALSE(DedicatedFormItems().empty()); }

class DedicatedFormsLayout : public ::testing::TestWithParam<std::string>, protected gui_test::SwitchSession {
protected:
    void SetUp() override
    {
        Switch = std::make_unique<vt_test::SimSwitch>("standalone");
        // The device's configuration file where the program looks for it, written before the main
        // window is made: the binders it makes at once (the state texts read at start-up and the
        // spanning-tree version some commands read first) then reach the switch, not port 161.
        Cwd.WriteFile("127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(Switch->port()) +
                                           "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=3\n"
                                           "SecurityLevel=0\nSecurityName=\nAuthProtocol=0\nPrivProtocol=0\n"
                                           "AuthPassword=\nPrivPassword=\n");
        Main = gui_test::MakeMainWindow();
        PointSessionAtSwitch();
        // Started as the program starts: the units, stacking mode and panels as read.
        Main->FormActivate(Main.get());
        Main->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main->Widget()));
    }
    void TearDown() override { StopSession(); }

    gui_test::ScriptedBoxes Boxes;
};

TEST_P(DedicatedFormsLayout, EveryLabelShowsItsWholeTextClearOfOtherControls)
{
    ASSERT_FALSE(DeviceContext.Units.empty()) << "start-up read no unit";
    const TMenuCommand &command = MenuCommand(GetParam());
    TComponent *owner = command.Owner == TDialogOwner::MainWindow ? static_cast<TComponent *>(Main.get())
                                                                 : static_cast<TComponent *>(Application);
    // An item the user cannot reach (hidden, or under a hidden or disabled menu) is run as
    // its command would be: its form is judged all the same.
    TMenuItem *item = Main->MenuItem(command.Item);
    ASSERT_NE(item, nullptr) << command.Item;
    const int before = owner->ComponentCount();
    std::set<std::string> faults;
    bool judged = false;
    gui_test::WhenModal judge([&] {
        TForm *form = ModalLoops().back().Form;
        if (form != FormMadeAfter(owner, before)) {
            ADD_FAILURE() << "another window opened first: " << form->Caption();
            form->Close();
            return;
        }
        EXPECT_TRUE(WaitForReads(form)) << "the form's reads did not end";
        JudgeLabels(form, faults);
        // Each further page as a click on its tab shows it.
        std::vector<TComponent *> all;
        CollectComponents(form, all);
        for (TComponent *c : all) {
            auto *pages = dynamic_cast<TPageControl *>(c);
            if (!pages || !pages->Showing())
                continue;
            TTabSheet *first = pages->ActivePage();
            for (int p = 0; p < pages->PageCount(); ++p) {
                TTabSheet *page = pages->Pages(p);
                if (page == first || !page->TabVisible())
                    continue;
                pages->UserSelect(page);
                EXPECT_TRUE(WaitForReads(form)) << "the reads of page " << page->Caption() << " did not end";
                JudgeLabels(form, faults);
            }
        }
        judged = true;
        form->Close();
    });
    if (gui_test::UserCanReach(item))
        gui_test::ClickMenuItem(Main.get(), item);
    else
        item->Click();
    EXPECT_TRUE(judged) << "the form did not open";
    std::string list;
    for (const std::string &f : faults)
        list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels not shown whole:" << list;
}

INSTANTIATE_TEST_SUITE_P(EachForm, DedicatedFormsLayout, ::testing::ValuesIn(DedicatedFormItems()), CaseName);

}  // namespace
