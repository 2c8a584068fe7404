// Draws a sample form with one control of each kind into a PNG, for a person to look at.
// Runs only with a display: QT_QPA_PLATFORM=xcb xvfb-run -a ./platform_tests --gtest_filter='SampleForm.*'
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "support/ToolkitTestHelpers.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Builds a 640 by 480 form with every control kind and saves a screenshot of it. Nothing on the
// form is checked; only showing the form and saving the PNG can fail the test.
TEST(SampleForm, SavesAPictureOfEveryControlKind)
{
    // Only the DISPLAY variable is checked. Without it, creating windows would fail, so the test
    // is skipped rather than failed.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TForm form(nullptr);
    form.SetCaption("Sample: 10.90.90.90");
    form.SetBounds(0, 0, 640, 480);
    form.SetPosition(poScreenCenter);

    auto *status = new TStatusBar(&form);
    status->SetParent(&form);
    status->Panels()->Add()->SetText("Get: (VtSNMP++) Ok!. Receive at 10:00:00 AM.");
    status->Panels()->Items(0)->SetWidth(400);
    status->Panels()->Add()->SetText("panel 1");

    auto *column = new TPanel(&form);
    column->SetParent(&form);
    // 116 is a 10-pixel margin, plus the 96-pixel-wide controls, plus another 10-pixel margin.
    column->SetWidth(116);
    column->SetAlign(alRight);
    auto *split = new TSplitter(&form);
    split->SetParent(&form);
    split->SetAlign(alRight);
    const char *captions[] = {"Refresh", "Edit", "Set Checked", "Close"};
    // Vertical cursor for the right column. The counter sits at 10 and is 17 high, and a 5-pixel
    // gap takes y to 32. Each button is 25 high plus a 5-pixel gap, so the four buttons move y by
    // 120 and the progress bar lands at 152.
    int y = 10;
    auto *counter = new TStaticText(&form);
    counter->SetParent(column);
    counter->SetAutoSize(false);
    counter->SetBorderStyle(sbsSunken);
    counter->SetAlignment(taCenter);
    counter->SetCaption("3");
    counter->SetBounds(10, y, 96, 17);
    y += 22;
    for (const char *c : captions) {
        auto *b = new TBitBtn(&form);
        b->SetParent(column);
        b->SetCaption(c);
        b->SetBounds(10, y, 96, 25);
        // Nothing selected or checked yet: these two do nothing and look it.
        b->SetEnabled(std::string(c) != "Edit" && std::string(c) != "Set Checked");
        y += 30;
    }
    auto *progress = new TProgressBar(&form);
    progress->SetParent(column);
    progress->SetBounds(10, y, 96, 16);
    progress->SetPosition(60);

    auto *pages = new TPageControl(&form);
    pages->SetParent(&form);
    // Client alignment lets the pages fill what the status bar and the right-hand column leave
    // free.
    pages->SetAlign(alClient);
    auto *p1 = new TTabSheet(pages);
    p1->SetCaption("Controls");
    // The sheets are created with the page control as owner, but only SetPageControl adds them to
    // its tabs.
    p1->SetPageControl(pages);
    auto *p2 = new TTabSheet(pages);
    p2->SetCaption("Ports");
    p2->SetPageControl(pages);

    auto *lab = new TLabel(&form);
    lab->SetParent(p1);
    lab->SetBounds(8, 12, 0, 0);
    lab->SetCaption("System Name");
    auto *edit = new TEdit(&form);
    edit->SetParent(p1);
    edit->SetBounds(100, 8, 121, 21);
    edit->SetText("switch-1");
    auto *ro = new TEdit(&form);
    ro->SetParent(p1);
    ro->SetBounds(230, 8, 121, 21);
    ro->SetText("read-only");
    ro->SetReadOnly(true);
    // The read-only edit is given the button-face colour so it looks different from the editable
    // one beside it.
    ro->SetColor(clBtnFace);
    auto *combo = new TComboBox(&form);
    combo->SetParent(p1);
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("enabled");
    combo->Items()->Add("disabled");
    // Index 0 makes the drop-down list show "enabled".
    combo->SetItemIndex(0);
    combo->SetBounds(100, 36, 121, 21);
    auto *check = new TCheckBox(&form);
    check->SetParent(p1);
    check->SetCaption("Include");
    check->SetChecked(true);
    check->SetBounds(8, 64, 97, 17);
    auto *radio = new TRadioButton(&form);
    radio->SetParent(p1);
    radio->SetCaption("Radio");
    radio->SetChecked(true);
    radio->SetBounds(110, 64, 80, 17);
    auto *group = new TRadioGroup(&form);
    group->SetParent(p1);
    group->SetCaption("State");
    group->Items()->Add("enabled");
    group->Items()->Add("disabled");
    // Index 1 selects "disabled".
    group->SetItemIndex(1);
    group->SetBounds(230, 36, 150, 70);
    auto *list = new TListView(&form);
    list->SetParent(p1);
    list->SetBounds(8, 112, 372, 110);
    list->SetRowSelect(true);
    list->SetGridLines(true);
    list->SetHideSelection(false);
    for (const char *c : {"Index", "Name", "State"}) {
        TListColumn *col = list->Columns()->Add();
        col->SetCaption(c);
        // Every column starts at ColumnHeaderWidth; afterwards only the "Name" column is widened
        // to 120.
        col->SetWidth(ColumnHeaderWidth);
    }
    list->Columns()->Items(1)->SetWidth(120);
    // Three rows, captioned 1 to 3, each with a name sub item and a state sub item. Only row 2 is
    // "disabled".
    for (int i = 1; i <= 3; ++i) {
        TListItem *it = list->Items()->Add();
        it->SetCaption(std::to_string(i));
        it->SubItems()->Add("vlan" + std::to_string(i));
        it->SubItems()->Add(i == 2 ? "disabled" : "enabled");
    }
    // Items(1) is the second row, the "disabled" one. SetHideSelection(false) above keeps its
    // highlight drawn even though the list does not have focus.
    list->Items()->Items(1)->SetSelected(true);
    auto *shapeHost = new TPanel(&form);
    shapeHost->SetParent(p1);
    shapeHost->SetBounds(390, 8, 80, 20);
    shapeHost->SetBevelOuter(bvLowered);
    TColor leds[] = {clLime, clYellow, clRed, clGray};
    for (int i = 0; i < 4; ++i) {
        auto *s = new TShape(&form);
        s->SetParent(shapeHost);
        // Left edges are 4 + i * 18, that is 4, 22, 40 and 58. Each shape is 12 wide, so the last
        // one ends at 70, inside the 80-wide host panel.
        s->SetBounds(4 + i * 18, 5, 12, 10);
        s->Brush()->SetColor(leds[i]);
        s->Pen()->SetColor(leds[i]);
    }
    auto *speed = new TSpeedButton(&form);
    speed->SetParent(p1);
    speed->SetCaption("9");
    speed->SetGroupIndex(1);
    speed->SetAllowAllUp(true);
    speed->SetBounds(390, 36, 30, 22);
    // Clicking a grouped button that allows all-up puts it in its down state, so the picture shows
    // a pressed speed button.
    speed->Click();
    auto *memo = new TMemo(&form);
    memo->SetParent(p1);
    memo->SetBounds(8, 230, 372, 50);
    memo->SetReadOnly(true);
    memo->Lines()->Add("Set: (VtSNMP++) Ok!. Receive at 10:00:01 AM.");
    auto *image = new TImage(&form);
    image->SetParent(p1);
    image->SetBounds(390, 70, 80, 40);
    // No picture is loaded, so the image shows only its empty area.
    image->SetStretch(true);
    auto *frame = new TGroupBox(&form);
    frame->SetParent(p1);
    frame->SetBounds(390, 112, 110, 70);
    frame->SetCaption("Weekdays");
    auto *monday = new TCheckBox(&form);
    monday->SetParent(frame);
    monday->SetCaption("Monday");
    monday->SetBounds(10, 22, 90, 17);
    auto *sunday = new TCheckBox(&form);
    sunday->SetParent(frame);
    sunday->SetCaption("Sunday");
    sunday->SetBounds(10, 44, 90, 17);
    sunday->SetEnabled(false);
    auto *longValue = new TEdit(&form);
    longValue->SetParent(p1);
    longValue->SetBounds(390, 190, 110, 21);
    // The text is far longer than the 110-pixel box, so the picture shows how the edit cuts it
    // off.
    longValue->SetText("NX-812G Gigabit Ethernet Switch, firmware 1.00.010");
    auto *scroll = new TScrollBox(&form);
    scroll->SetParent(p2);
    scroll->SetAlign(alClient);
    for (int i = 0; i < 24; ++i) {
        auto *c = new TCheckBox(&form);
        c->SetParent(scroll);
        c->SetCaption(std::to_string(i + 1));
        // Two rows of 12 boxes. x = (i % 12) * 40 + 20 and y = (i / 12) * 17 + 4, so for example i
        // = 13 gives x = 60, y = 21.
        c->SetBounds((i % 12) * 40 + 20, (i / 12) * 17 + 4, 32, 17);
    }
    auto *menu = new TPopupMenu(&form);
    auto *mi = new TMenuItem(&form);
    mi->SetCaption("Port Information");
    menu->Items()->Add(mi);
    // The popup is only attached to the speed button; it is never opened here, so the screenshot
    // does not include it.
    speed->SetPopupMenu(menu);

    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return form.Showing(); }));
    // The predicate never holds, so this only pumps events until the timeout. Its false result is
    // ignored on purpose.
    PumpUntil([] { return false; }, 300);  // let the window system draw
    const char *dir = std::getenv("VT_BINARY_DIR");
    // Pictures go to VT_BINARY_DIR when it is set, otherwise to the current folder.
    const std::string path = std::string(dir ? dir : ".") + "/sample_form.png";
    // Only the form's own widget is grabbed, not the whole screen.
    const QPixmap shot = form.Widget()->grab();
    ASSERT_TRUE(shot.save(QString::fromStdString(path), "PNG"));
    std::printf("sample form saved to %s\n", path.c_str());
}

// Same folder rule as in the test above: VT_BINARY_DIR, or the current folder.
std::string PictureFolder()
{
    const char *dir = std::getenv("VT_BINARY_DIR");
    return dir ? dir : ".";
}

// A popup menu with separators, and a list row's hint whose captions are padded with tabs.
TEST(SampleForm, SavesAPictureOfAMenuWithSeparatorsAndOfARowHint)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TForm form(nullptr);
    form.SetCaption("Menu and hint");
    form.SetBounds(100, 100, 400, 300);
    // The panel is the control whose hint is shown further down.
    auto *list = new TPanel(&form);
    list->SetParent(&form);
    list->SetBounds(10, 10, 380, 200);
    // The form must be on screen before the popup opens, since the popup's coordinates are screen
    // positions.
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return form.Showing(); }));

    auto *menu = new TPopupMenu(&form);
    // Each "-" caption becomes a separator, so this menu has four commands and two separators.
    for (const char *caption : {"Refresh", "-", "Port Information", "Port Statistics", "-", "Close"}) {
        auto *item = new TMenuItem(&form);
        item->SetCaption(caption);
        menu->Items()->Add(item);
    }
    menu->Popup(150, 150);
    // Popup shows the QMenu returned by SubMenu. The test waits for it to become visible before
    // grabbing it.
    QMenu *shown = menu->Items()->SubMenu();
    ASSERT_TRUE(PumpUntil([&] { return shown->isVisible(); }));
    PumpUntil([] { return false; }, 300);
    const std::string menuPath = PictureFolder() + "/menu_separators.png";
    ASSERT_TRUE(shown->grab().save(QString::fromStdString(menuPath), "PNG"));
    std::printf("saved %s\n", menuPath.c_str());
    // The menu is hidden so it cannot cover the hint that is shown next.
    shown->hide();

    // The hint as the generic list builds it for a row: one tab per missing character.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Md5 Key Index", "2"}, {"Md5 Key", "secret-2"}, {"Md5 Authentication Key Status", "active(1)"}};
    // The longest caption is "Md5 Authentication Key Status", which is 29 characters.
    size_t longest = 0;
    for (const auto &r : rows)
        longest = std::max(longest, r.first.size());
    std::string hint;
    for (const auto &r : rows)
        hint += r.first + std::string(longest - r.first.size(), '\t') + "  " + r.second + "\n";
    list->SetHint(hint);
    list->SetShowHint(true);
    // The hint is shown by hand at (20, 20) inside the panel, using the tooltip text that SetHint
    // gave the widget.
    QToolTip::showText(list->Widget()->mapToGlobal(QPoint(20, 20)), list->Widget()->toolTip(), list->Widget());
    // The tip goes by itself once the pointer is not over the control: drawn as soon as it shows.
    QPixmap tip;
    ASSERT_TRUE(PumpUntil([&] {
        // Qt draws tooltips in a top-level widget of class QTipLabel. The first visible one found
        // is grabbed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("QTipLabel"))
                tip = w->grab();
        return !tip.isNull();
    }));
    const std::string hintPath = PictureFolder() + "/row_hint.png";
    ASSERT_TRUE(tip.save(QString::fromStdString(hintPath), "PNG"));
    std::printf("saved %s\n", hintPath.c_str());
    // The tip and form are hidden so they do not stay on screen for later tests.
    QToolTip::hideText();
    form.Hide();
}

} // namespace
