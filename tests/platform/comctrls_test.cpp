/*
 * Tests the toolkit's list view, status bar, page control and progress bar wrappers, all built on
 * Qt widgets. ListViewTest shows a three-row, two-column list and logs state changes, selection
 * and clicks in the order they fire, so tests can compare whole sequences. ListPressTest adds rows
 * and sends real Qt mouse events to the viewport. FilledListTest counts viewport paints and text
 * changes to check that rows are drawn in batches and that a large clear resets the view once. The
 * remaining tests compare status bar drawings pixel by pixel, check which page switches raise
 * change events, and check that progress positions are clamped.
 */
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "support/ToolkitTestHelpers.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is owned by the form and placed on it. Every test then works on this same list
        // and its log.
        list = new TListView(&form);
        list->SetParent(&form);
        list->SetBounds(0, 0, 300, 200);
        list->SetRowSelect(true);
        list->SetGridLines(true);
        list->SetHideSelection(false);
        list->SetReadOnly(true);
        for (const char *c : {"Index", "Name"}) {
            TListColumn *col = list->Columns()->Add();
            col->SetCaption(c);
            col->SetWidth(ColumnHeaderWidth);
        }
        for (int i = 0; i < 3; ++i) {
            TListItem *it = list->Items()->Add();
            it->SetCaption(std::to_string(i + 1));
            it->SubItems()->Add("port" + std::to_string(i + 1));
        }
        // Only state changes are logged, so caption and sub-item texts do not fill the log.
        list->OnChange = [this](TObject *, TListItem *it, TItemChange ch) {
            if (ch == ctState)
                log.push_back("change " + it->Caption());
        };
        list->OnSelectItem = [this](TObject *, TListItem *it, bool sel) {
            log.push_back(std::string(sel ? "select " : "unselect ") + it->Caption());
        };
        list->OnClick = [this](TObject *) {
            log.push_back("click " + (list->Selected() ? list->Selected()->Caption() : std::string("none")));
        };
        form.Show();
    }
    TForm form{nullptr};
    TListView *list = nullptr;
    std::vector<std::string> log;
};

TEST_F(ListViewTest, ClickOrderOnRowsAndBesideThem)
{
    const TPoint p1 = list->ItemPosition(list->Items()->Items(0));
    const TPoint p2 = list->ItemPosition(list->Items()->Items(1));
    ASSERT_EQ(list->GetItemAt(p1.X, p1.Y), list->Items()->Items(0));
    // A click on another row first unselects the old row (change, unselect), then selects the new
    // one (change, select) and finally reports the click. A click below the rows only unselects
    // and reports "click none".
    list->UserClick(p1.X, p1.Y);
    list->UserClick(p2.X, p2.Y);
    list->UserClick(p2.X, 190);  // below the last row
    EXPECT_EQ(log, (std::vector<std::string>{"change 1", "select 1", "click 1", "change 1", "unselect 1", "change 2",
                                             "select 2", "click 2", "change 2", "unselect 2", "click none"}));
    EXPECT_EQ(list->Selected(), nullptr);
}

TEST_F(ListViewTest, SavedSelectItemHandlerCanBeChained)
{
    // Calling the saved handler from the new one keeps the fixture's log running alongside the new
    // handler. Selecting from code also raises OnSelectItem.
    auto saved = list->OnSelectItem;
    std::vector<std::string> mine;
    list->OnSelectItem = [&](TObject *s, TListItem *it, bool sel) {
        if (saved)
            saved(s, it, sel);
        mine.push_back(it->Caption());
    };
    list->Items()->Items(2)->SetSelected(true);
    EXPECT_EQ(log.back(), "select 3");
    EXPECT_EQ(mine, std::vector<std::string>{"3"});
    EXPECT_TRUE(list->Items()->Items(2)->Selected());
}

TEST_F(ListViewTest, ColumnsHiddenAtZeroAndSizedToHeader)
{
    TListColumn *hidden = list->Columns()->Add();
    hidden->SetCaption("Status");
    // A zero width stays zero rather than being resized. ColumnText(1) reads the first sub-item.
    hidden->SetWidth(0);
    EXPECT_EQ(hidden->Width(), 0);
    EXPECT_GT(list->Columns()->Items(1)->Width(), list->Columns()->Items(0)->Width() - 20);
    EXPECT_GT(list->Columns()->Items(0)->Width(), 0);
    EXPECT_EQ(list->Items()->Items(1)->ColumnText(1), "port2");
}

TEST_F(ListViewTest, ClearingRowsDropsTheSelectionFirst)
{
    // The selection is dropped once, before any row goes. OnDeletion then fires once for each of
    // the three rows.
    list->Items()->Items(0)->SetSelected(true);
    log.clear();
    int deletions = 0;
    list->OnDeletion = [&](TObject *, TListItem *) { ++deletions; };
    list->Items()->Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"change 1", "unselect 1"}));
    EXPECT_EQ(deletions, 3);
    EXPECT_EQ(list->Selected(), nullptr);
    EXPECT_EQ(list->Items()->Count(), 0);
}

// Presses as the window system delivers them: Qt mouse events on the list's viewport, at the
// place the row is drawn.
class ListPressTest : public ListViewTest {
protected:
    void SetUp() override
    {
        // After the fixture's three rows, 37 more are added, 40 in all. Presses on far rows rely
        // on RowCentre scrolling them into view.
        ListViewTest::SetUp();
        for (int i = 3; i < 40; ++i) {
            TListItem *it = list->Items()->Add();
            it->SetCaption(std::to_string(i + 1));
            it->SubItems()->Add("port" + std::to_string(i + 1));
        }
        view = static_cast<QAbstractItemView *>(list->Widget());
        // Waiting until the window is exposed ensures the mouse events below reach a mapped
        // viewport.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->window()));
        list->OnDblClick = [this](TObject *) {
            log.push_back("double " + (list->Selected() ? list->Selected()->Caption() : std::string("none")));
        };
        list->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int X, int Y) {
            // Records the row under each press, which the right-press test checks.
            downAt = list->GetItemAt(X, Y);
        };
    }
    // The row's place on the viewport, scrolled into view first (the view takes rows added
    // since it last drew when asked about one).
    QPoint RowCentre(int Row)
    {
        list->ItemPosition(list->Items()->Items(Row));
        const QModelIndex idx = view->model()->index(Row, 0);
        view->scrollTo(idx);
        // Pumping lets the scroll take effect before the row's rectangle is read.
        Application->ProcessMessages();
        return view->visualRect(idx).center();
    }
    void Press(int Row, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(view->viewport(), Button, Qt::NoModifier, RowCentre(Row));
    }
    std::string SelectedCaption() const { return list->Selected() ? list->Selected()->Caption() : "none"; }

    QAbstractItemView *view = nullptr;
    TListItem *downAt = nullptr;
};

TEST_F(ListPressTest, LeftPressSelectsTheRowUnderTheMouse)
{
    // Rows are pressed out of order, including the far ones. Each press must select its row and
    // end the log with a click on it.
    for (int row : {1, 0, 2, 39, 20}) {
        log.clear();
        Press(row);
        const std::string caption = std::to_string(row + 1);
        EXPECT_EQ(SelectedCaption(), caption) << "row " << row;
        ASSERT_FALSE(log.empty()) << "row " << row;
        EXPECT_EQ(log.back(), "click " + caption) << "row " << row;
    }
}

TEST_F(ListPressTest, PressBelowTheLastRowSelectsNothing)
{
    list->Items()->Clear();
    for (int i = 0; i < 3; ++i)
        list->Items()->Add()->SetCaption(std::to_string(i + 1));
    Press(2);
    ASSERT_EQ(SelectedCaption(), "3");
    const QRect last = view->visualRect(view->model()->index(2, 0));
    // Asserting that the point 6 pixels below the last row lies inside the viewport makes sure the
    // click lands on empty list space, not outside the list.
    ASSERT_LT(last.bottom() + 6, view->viewport()->height());
    log.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(last.center().x(), last.bottom() + 6));
    EXPECT_EQ(SelectedCaption(), "none");
    EXPECT_EQ(log, (std::vector<std::string>{"change 3", "unselect 3", "click none"}));
}

// The fields a form filled from the row may hold what the user has typed since: a press on the
// row still selected picks nothing again, it is a click.
TEST_F(ListPressTest, APressOnTheSelectedRowIsAClickOnly)
{
    // The first press selects row "2", and after the log is cleared a second press on it may log
    // nothing but the click.
    Press(1);
    log.clear();
    Press(1);
    EXPECT_EQ(SelectedCaption(), "2");
    EXPECT_EQ(log, (std::vector<std::string>{"click 2"}));
}

TEST_F(ListPressTest, DoubleClickActsOnTheRowUnderTheMouse)
{
    const QPoint at = RowCentre(1);
    // A single click selects the row first, so the double click's handler finds "2" selected.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "double 2");
}

TEST_F(ListPressTest, RightPressSelectsTheRowAndOpensThePopupThere)
{
    // OnPopup records the selection at the moment the popup opens. This shows that the right press
    // selects the row before the menu appears. The menu is hidden at the end so it does not stay
    // open.
    TPopupMenu popup(&form);
    auto *item = new TMenuItem(&popup);
    item->SetCaption("Edit");
    popup.Items()->Add(item);
    std::string selectedAtPopup;
    popup.OnPopup = [&](TObject *) { selectedAtPopup = SelectedCaption(); };
    list->SetPopupMenu(&popup);

    Press(2, Qt::RightButton);
    EXPECT_EQ(selectedAtPopup, "3");
    EXPECT_EQ(SelectedCaption(), "3");
    EXPECT_EQ(downAt, list->Items()->Items(2));
    EXPECT_EQ(popup.PopupComponent(), list);
    QMenu *shown = popup.Items()->SubMenu();
    EXPECT_TRUE(shown->isVisible());
    shown->hide();
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning false lets the paint event go on to the viewport after it has been counted.
        if (e->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// A shown five-column list, filled the way a table walk fills it: a row, its caption and four
// sub-items, then the pending messages.
class FilledListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = new TListView(&form);
        list->SetParent(&form);
        list->SetBounds(0, 0, 400, 300);
        list->SetRowSelect(true);
        for (const char *c : {"Index", "Name", "Counter", "Address", "MAC"})
            list->Columns()->Add()->SetCaption(c);
        form.Show();
        view = static_cast<QAbstractItemView *>(list->Widget());
        view->viewport()->installEventFilter(&paints);
        // Adding a bool adds 0 or 1, so only ctText changes are counted.
        list->OnChange = [this](TObject *, TListItem *, TItemChange ch) { changes += ch == ctText; };
        // The predicate is always false, so messages run until the limit of 50 runs out. This
        // settles the first drawing before any test counts paints.
        PumpUntil([] { return false; }, 50);
    }
    void TearDown() override { view->viewport()->removeEventFilter(&paints); }

    static std::vector<std::string> RowTexts(int i)
    {
        const std::string n = std::to_string(i);
        return {n, "entry-" + n, std::to_string(i * 7919), "10.0.0." + n, "00:11:22:33:44:" + n};
    }
    void AddRow(int i, bool RunMessages)
    {
        const std::vector<std::string> texts = RowTexts(i);
        TListItem *row = list->Items()->Add();
        row->SetCaption(texts[0]);
        for (size_t k = 1; k < texts.size(); ++k)
            row->SubItems()->Add(texts[k]);
        // With RunMessages set, pending messages run after each row, as they do between the rows
        // of a table walk.
        if (RunMessages)
            Application->ProcessMessages();
    }
    // The texts the view shows, cell by cell.
    std::vector<std::string> Shown(int Row) const
    {
        std::vector<std::string> out;
        // The texts are read from the view's model, one cell per column, not from the list items.
        for (int c = 0; c < view->model()->columnCount(); ++c)
            out.push_back(view->model()->index(Row, c).data().toString().toStdString());
        return out;
    }

    TForm form{nullptr};
    TListView *list = nullptr;
    QAbstractItemView *view = nullptr;
    PaintCounter paints;
    int changes = 0;
};

TEST_F(FilledListTest, RowsArrivingWhileMessagesRunAreDrawnInBatches)
{
    const int rows = 1000;
    // A run of 2000 ms may paint at most 2000 / 20 + 5 = 105 times: one paint per 20 ms plus five.
    const int before = paints.Paints;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 1; i <= rows; ++i)
        AddRow(i, true);
    const auto elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    const int during = paints.Paints - before;
    // Drawn a few times a second while the rows come, not once per row.
    EXPECT_LE(during, elapsedMs / 20 + 5) << during << " paints in " << elapsedMs << " ms";
    // Once the rows stop, the list is drawn with all of them.
    const int atEnd = paints.Paints;
    // A paint must still follow once the rows stop, so the last rows get drawn.
    EXPECT_TRUE(PumpUntil([&] { return paints.Paints > atEnd; }));
    // Every text was reported to the list's handler as the toolkit reports it: one change a text.
    EXPECT_EQ(changes, rows * 5);
    ASSERT_EQ(list->Items()->Count(), rows);
    ASSERT_EQ(view->model()->rowCount(), rows);
    // The checked rows are numbered from 1, while Shown takes the 0-based model row.
    for (int i : {1, 2, 500, 999, 1000})
        EXPECT_EQ(Shown(i - 1), RowTexts(i)) << "row " << i;
}

TEST_F(FilledListTest, TextsChangedOrRowsRemovedLaterShowAtTheirPlace)
{
    for (int i = 1; i <= 5; ++i)
        AddRow(i, false);
    // Put(3) replaces the fourth sub-item, which is the MAC column. The row deleted is "2", and
    // the inserted row has only a caption. That leaves first, 1, x, 4, 5, and the third row still
    // shows 3 × 7919 = 23757.
    list->Items()->Items(2)->SetCaption("x");
    list->Items()->Items(2)->SubItems()->Put(3, "MAC-x");
    list->Items()->Delete(1);
    list->Items()->Insert(0)->SetCaption("first");
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"first", "", "", "", ""}));
    EXPECT_EQ(Shown(1), RowTexts(1));
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"x", "entry-3", "23757", "10.0.0.3", "MAC-x"}));
    EXPECT_EQ(Shown(4), RowTexts(5));
    EXPECT_EQ(view->model()->rowCount(), 5);
    // A column added later shows the texts at their new places.
    list->Columns()->Add()->SetCaption("Extra");
    // The new sub-item is the fifth of row "1", so it lines up with the sixth column, "Extra".
    list->Items()->Items(1)->SubItems()->Add("more");
    EXPECT_EQ(Shown(1).back(), "more");
    EXPECT_EQ(view->model()->headerData(5, Qt::Horizontal).toString().toStdString(), "Extra");
}

TEST_F(FilledListTest, RowJustAddedIsFoundAndSelectedAtOnce)
{
    for (int i = 1; i <= 3; ++i)
        AddRow(i, false);
    TListItem *last = list->Items()->Items(2);
    // Hit testing and selection work on rows added without running messages. The selected row maps
    // to model row 3.
    const TPoint p = list->ItemPosition(last);
    EXPECT_EQ(list->GetItemAt(p.X, p.Y), last);
    AddRow(4, false);
    list->Items()->Items(3)->SetSelected(true);
    const QModelIndexList picked = view->selectionModel()->selectedRows();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().row(), 3);
    EXPECT_EQ(Shown(3), RowTexts(4));
}

TEST_F(FilledListTest, ClearingManyRowsReportsEachOnceAndLetsTheViewGoAtOnce)
{
    const int rows = 3000;
    for (int i = 1; i <= rows; ++i)
        AddRow(i, false);
    // Item 999 is the row captioned "1000". The handlers are replaced after filling, so the log
    // holds only what Clear reports.
    list->Items()->Items(999)->SetSelected(true);
    std::vector<std::string> log;
    list->OnChange = [&](TObject *, TListItem *it, TItemChange ch) {
        if (ch == ctState)
            log.push_back("change " + it->Caption());
    };
    list->OnSelectItem = [&](TObject *, TListItem *it, bool sel) {
        log.push_back(std::string(sel ? "select " : "unselect ") + it->Caption());
    };
    list->OnDeletion = [&](TObject *, TListItem *it) { log.push_back("delete " + it->Caption()); };
    int removals = 0, resets = 0;
    QObject::connect(view->model(), &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    list->Items()->Clear();

    // The rows go from the last to the first; the selected one loses its selection first.
    std::vector<std::string> expected;
    for (int i = rows; i >= 1; --i) {
        // The selected row's change and unselect come just before its own delete, not at the start
        // of the clear.
        if (i == 1000) {
            expected.push_back("change 1000");
            expected.push_back("unselect 1000");
        }
        expected.push_back("delete " + std::to_string(i));
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(list->Items()->Count(), 0);
    EXPECT_EQ(list->Selected(), nullptr);
    EXPECT_EQ(view->model()->rowCount(), 0);
    // One step for the view, not one removal per row.
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(resets, 1);
    AddRow(7, true);
    EXPECT_TRUE(PumpUntil([&] { return view->model()->rowCount() == 1; }));
    EXPECT_EQ(Shown(0), RowTexts(7));
    list->Items()->Clear();
    // Clearing a list that is already empty leaves it at zero rows.
    list->Items()->Clear();  // an empty list stays as it is
    EXPECT_EQ(view->model()->rowCount(), 0);
}

TEST(StatusBar, SimpleTextShowsOnlyWithoutPanels)
{
    TForm form(nullptr);
    auto *bar = new TStatusBar(&form);
    bar->SetParent(&form);
    // The simple text shows only while the bar has no panels. It is kept after panels are added,
    // and panels show in index order even though panel 0's text was set last.
    bar->SetSimpleText("Get: (VtSNMP++) Ok!");
    EXPECT_EQ(bar->ShownTexts(), std::vector<std::string>{"Get: (VtSNMP++) Ok!"});
    TStatusPanel *p0 = bar->Panels()->Add();
    bar->Panels()->Add()->SetText("right");
    p0->SetText("left");
    EXPECT_EQ(bar->ShownTexts(), (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(bar->SimpleText(), "Get: (VtSNMP++) Ok!");
    EXPECT_EQ(bar->Panels()->Items(1)->Index(), 1);
    EXPECT_EQ(bar->Align(), alBottom);
}

// A panel given the width the bar asks for its text shows that text as a panel with the whole
// bar does, pixel for pixel, and nothing of it beyond the place the bar names for it.
TEST(StatusBar, APanelAsWideAsItsTextShowsItWhole)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 800, 60);
    auto *bar = new TStatusBar(&form);
    bar->SetParent(&form);
    const std::string line = "Get: (SNMPClass) SNMP request timed out! Request: Led Status. Receive at 10:00:00 AM.";
    bar->Panels()->Add()->SetText(line);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    QWidget *w = bar->Widget();
    const auto grab = [w] { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // The first image shows the line in a single panel. The second shows it after the panel is
    // sized by PanelWidthFor and a second panel is added. The text rectangle must match pixel for
    // pixel between the two images.
    const QImage alone = grab();

    bar->Panels()->Items(0)->SetWidth(bar->PanelWidthFor(line));
    bar->Panels()->Add()->SetText("notice");
    const QImage beside = grab();
    const TRect text = bar->TextRect(0);
    EXPECT_GE(text.Width(), QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(line)));
    EXPECT_EQ(beside.copy(text.Left, text.Top, text.Width(), text.Height()),
              alone.copy(text.Left, text.Top, text.Width(), text.Height()));
    // The whole bar's drawing has no ink of the line past that place.
    const QRgb background = alone.pixel(alone.width() - 10, text.Top + text.Height() / 2);
    for (int x = text.Right; x < text.Right + 40; ++x)
        for (int y = text.Top + 1; y < text.Bottom - 1; ++y)
            ASSERT_EQ(alone.pixel(x, y), background) << x << "," << y;
}

TEST(PageControl, ChangeEventOnlyForTheUsersPick)
{
    TForm form(nullptr);
    auto *pc = new TPageControl(&form);
    pc->SetParent(&form);
    int changes = 0;
    // A page switch made from code raises no OnChange, while UserSelect raises it once. An
    // OnChanging handler that sets allow to false keeps the current page and the count.
    pc->OnChange = [&](TObject *) { ++changes; };
    std::vector<TTabSheet *> pages;
    for (int i = 0; i < 3; ++i) {
        auto *s = new TTabSheet(pc);
        s->SetCaption("Page" + std::to_string(i));
        s->Tag = i;
        s->SetPageControl(pc);
        pages.push_back(s);
    }
    EXPECT_EQ(pc->ActivePage(), pages[0]);  // the first page with a tab
    pc->SetActivePage(pages[1]);
    EXPECT_EQ(changes, 0);
    pc->UserSelect(pages[2]);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pc->ActivePage()->Tag, 2);
    EXPECT_TRUE(pages[2]->Visible());
    EXPECT_FALSE(pages[1]->Visible());
    pc->OnChanging = [](TObject *, bool &allow) { allow = false; };
    pc->UserSelect(pages[0]);
    EXPECT_EQ(pc->ActivePage(), pages[2]);
    EXPECT_EQ(changes, 1);
}

TEST(PageControl, OneSheetShownWithoutAnyTab)
{
    TForm form(nullptr);
    auto *pc = new TPageControl(&form);
    pc->SetParent(&form);
    auto *s = new TTabSheet(pc);
    s->SetPageControl(pc);
    // With its tab hidden, the sheet is not the active page and stays hidden until shown from
    // code. It then sits at the display rectangle's top of 4, as there is no tab strip.
    s->SetTabVisible(false);
    EXPECT_EQ(pc->ActivePage(), nullptr);
    EXPECT_FALSE(s->Visible());
    s->SetVisible(true);  // the page shows although it has no tab
    EXPECT_TRUE(s->Visible());
    EXPECT_FALSE(s->TabVisible());
    EXPECT_EQ(pc->DisplayRect().Top, 4);
    EXPECT_EQ(s->Top(), 4);
}

TEST(ProgressBar, PositionStaysInRange)
{
    TForm form(nullptr);
    TProgressBar bar(&form);
    bar.SetMax(10);
    // The position is clamped to the range 0 to Max: 12 becomes 10, and 10 - 20 becomes 0.
    bar.SetPosition(12);
    EXPECT_EQ(bar.Position(), 10);
    bar.StepBy(-20);
    EXPECT_EQ(bar.Position(), 0);
}

} // namespace
