#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "support/ToolkitTestHelpers.h"

#include <gtest/gtest.h>

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    list->UserClick(p1.X, p1.Y);
    list->UserClick(p2.X, p2.Y);
    list->UserClick(p2.X, 190);  // below the last row
    EXPECT_EQ(log, (std::vector<std::string>{"change 1", "select 1", "click 1", "change 1", "unselect 1", "change 2",
                                             "select 2", "click 2", "change 2", "unselect 2", "click none"}));
    EXPECT_EQ(list->Selected(), nullptr);
}

TEST_F(ListViewTest, SavedSelectItemHandlerCanBeChained)
{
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
    hidden->SetWidth(0);
    EXPECT_EQ(hidden->Width(), 0);
    EXPECT_GT(list->Columns()->Items(1)->Width(), list->Columns()->Items(0)->Width() - 20);
    EXPECT_GT(list->Columns()->Items(0)->Width(), 0);
    EXPECT_EQ(list->Items()->Items(1)->ColumnText(1), "port2");
}

TEST_F(ListViewTest, ClearingRowsDropsTheSelectionFirst)
{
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

TEST(StatusBar, SimpleTextShowsOnlyWithoutPanels)
{
    TForm form(nullptr);
    auto *bar = new TStatusBar(&form);
    bar->SetParent(&form);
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

TEST(PageControl, ChangeEventOnlyForTheUsersPick)
{
    TForm form(nullptr);
    auto *pc = new TPageControl(&form);
    pc->SetParent(&form);
    int changes = 0;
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
    bar.SetPosition(12);
    EXPECT_EQ(bar.Position(), 10);
    bar.StepBy(-20);
    EXPECT_EQ(bar.Position(), 0);
}

} // namespace
