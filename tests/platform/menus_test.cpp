// Main menu bar geometry: the bar sits above the client area and is no part of it.
#include "platform/StdCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "support/ToolkitTestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TMainMenu *MenuWithOneItem(TForm *Form)
{
    auto *menu = new TMainMenu(Form);
    auto *file = new TMenuItem(menu);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    return menu;
}

// The bar across the form: one menu-bar row or more.
QWidget *BarOf(TForm &Form) { return Form.Widget()->findChild<QWidget *>(QStringLiteral("MenuBarRows")); }

// Where a control's (0,0) is inside the form's window, below the title bar.
QPoint InWindow(TControl *C, TForm &Form) { return C->Widget()->mapTo(Form.Widget(), QPoint(0, 0)); }

TEST(MainMenuBar, AttachingKeepsTheClientSizeAndGrowsTheWindowByTheBar)
{
    TForm form(nullptr);
    form.SetClientWidth(400);
    form.SetClientHeight(150);
    const int heightBefore = form.Height();
    EXPECT_EQ(form.MenuBarHeight(), 0);

    MenuWithOneItem(&form)->AttachTo(&form);
    const int bar = form.MenuBarHeight();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(form.ClientHeight(), 150);
    EXPECT_EQ(form.ClientWidth(), 400);
    EXPECT_EQ(form.Height(), heightBefore + bar);

    // Window height = frame + bar + client height, both ways round.
    struct Case {
        int ClientHeight;
    } cases[] = {{0}, {1}, {113}, {473}};
    for (const Case &c : cases) {
        form.SetClientHeight(c.ClientHeight);
        EXPECT_EQ(form.Height(), form.FrameHeight() + bar + c.ClientHeight) << c.ClientHeight;
        EXPECT_EQ(form.ClientHeight(), c.ClientHeight);
    }
    form.SetHeight(500);
    EXPECT_EQ(form.ClientHeight(), 500 - form.FrameHeight() - bar);
    EXPECT_EQ(form.ClientRect().Bottom, form.ClientHeight());
}

TEST(MainMenuBar, AlignedChildrenShareTheAreaBelowTheBar)
{
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    MenuWithOneItem(&form)->AttachTo(&form);
    auto *top = new TPanel(&form);
    top->SetParent(&form);
    top->SetHeight(30);
    top->SetAlign(alTop);
    auto *bottom = new TPanel(&form);
    bottom->SetParent(&form);
    bottom->SetHeight(19);
    bottom->SetAlign(alBottom);
    auto *client = new TPanel(&form);
    client->SetParent(&form);
    client->SetAlign(alClient);
    form.Show();

    const int bar = form.MenuBarHeight();
    EXPECT_EQ(top->Top(), 0);
    EXPECT_EQ(InWindow(top, form), QPoint(0, bar));
    EXPECT_EQ(bottom->Top(), 200 - 19);
    EXPECT_EQ(InWindow(bottom, form).y(), bar + 200 - 19);
    EXPECT_EQ(client->Top(), 30);
    EXPECT_EQ(client->Height(), 200 - 30 - 19);
    EXPECT_EQ(client->Width(), 300);

    // The five-unit layout of the main window: 500 high, the client less a 19-pixel status bar.
    form.SetHeight(500);
    EXPECT_EQ(bottom->Top() + bottom->Height(), form.ClientHeight());
    EXPECT_EQ(client->Height(), form.ClientHeight() - 30 - 19);
    EXPECT_EQ(InWindow(bottom, form).y() + bottom->Height(), form.Height() - form.FrameHeight());

    // The bar covers nothing of the client area.
    QWidget *qbar = BarOf(form);
    ASSERT_NE(qbar, nullptr);
    EXPECT_EQ(qbar->geometry(), QRect(0, 0, form.ClientWidth(), bar));
    for (QMenuBar *row : qbar->findChildren<QMenuBar *>()) {
        if (row->isVisible()) {
            EXPECT_LE(row->sizeHint().height(), TForm::MenuBarMetric) << "the captions would be cut off";
        }
    }
    form.Hide();
}

TEST(MainMenuBar, BarWidthFollowsTheWindow)
{
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(100);
    MenuWithOneItem(&form)->AttachTo(&form);
    form.Show();
    QWidget *qbar = BarOf(form);
    ASSERT_NE(qbar, nullptr);

    form.SetWidth(form.Width() + 123);
    EXPECT_EQ(qbar->width(), 423);

    // Resized by the window system: the stored size follows, the bar and the client too.
    form.Widget()->resize(250, 300);
    ASSERT_TRUE(PumpUntil([&] { return form.ClientWidth() == 250; }));
    EXPECT_EQ(qbar->width(), 250);
    EXPECT_EQ(form.ClientHeight(), 300 - form.MenuBarHeight());
    EXPECT_EQ(form.Height(), 300 + form.FrameHeight());
    form.Hide();
}

TEST(MainMenuBar, ChildrenPlacedBeforeTheMenuMoveBelowItUnchanged)
{
    TForm form(nullptr);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    auto *shown = new TPanel(&form);
    shown->SetParent(&form);
    shown->SetBounds(5, 0, 40, 20);
    auto *hidden = new TPanel(&form);
    hidden->SetParent(&form);
    hidden->SetBounds(50, 10, 40, 20);
    hidden->Hide();
    MenuWithOneItem(&form)->AttachTo(&form);
    form.Show();

    EXPECT_EQ(shown->Top(), 0);
    EXPECT_EQ(InWindow(shown, form), QPoint(5, form.MenuBarHeight()));
    EXPECT_TRUE(shown->Widget()->isVisible());
    EXPECT_EQ(InWindow(hidden, form), QPoint(50, form.MenuBarHeight() + 10));
    EXPECT_FALSE(hidden->Widget()->isVisible());
    hidden->Show();
    EXPECT_TRUE(hidden->Widget()->isVisible());
    form.Hide();
}

TEST(MainMenuBar, FormMousePositionsAndScreenPointsCountFromTheClientArea)
{
    TForm form(nullptr);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    MenuWithOneItem(&form)->AttachTo(&form);
    form.Show();
    int x = -1, y = -1;
    form.OnMouseDown = [&](TObject *, TMouseButton, TShiftState, int X, int Y) {
        x = X;
        y = Y;
    };
    const int bar = form.MenuBarHeight();
    const QPoint at(7, bar + 9);
    QMouseEvent press(QEvent::MouseButtonPress, at, form.Widget()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Widget(), &press);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);

    const TPoint s = form.ClientToScreen({0, 0});
    const QPoint expected = form.Widget()->mapToGlobal(QPoint(0, bar));
    EXPECT_EQ(s.X, expected.x());
    EXPECT_EQ(s.Y, expected.y());
    form.Hide();
}

TEST(MainMenuBar, FormsWithoutAMenuKeepTheirGeometry)
{
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetAlign(alClient);
    form.Show();
    EXPECT_EQ(form.MenuBarHeight(), 0);
    EXPECT_EQ(form.Height(), 200 + form.FrameHeight());
    EXPECT_EQ(panel->Widget()->parentWidget(), form.Widget());
    EXPECT_EQ(InWindow(panel, form), QPoint(0, 0));
    EXPECT_EQ(panel->Height(), 200);
    EXPECT_EQ(BarOf(form), nullptr);
    form.Hide();
}

TEST(MenuItem, ASeparatorIsALineWithoutText)
{
    TForm form(nullptr);
    auto *item = new TMenuItem(&form);
    item->SetCaption("-");
    EXPECT_TRUE(item->Action()->isSeparator());
    EXPECT_TRUE(item->Action()->text().isEmpty());  // a style that draws a separator's text would show "-"
    EXPECT_EQ(item->Caption(), "-");
    item->SetCaption("&Refresh");
    EXPECT_FALSE(item->Action()->isSeparator());
    EXPECT_EQ(item->Action()->text(), QStringLiteral("&Refresh"));
}

// A form too narrow for its eight menus, so the bar wraps onto a second row, with an edit that
// holds the focus before the keyboard goes to the menus.
class MenuKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetClientWidth(220);
        form.SetClientHeight(80);
        auto *menu = new TMainMenu(&form);
        for (const char *caption : {"&File", "&Edit", "&View", "&Tools", "&Window", "&Options", "&Extras", "&Help"}) {
            auto *top = new TMenuItem(menu);
            top->SetCaption(caption);
            auto *item = new TMenuItem(menu);
            item->SetCaption(std::string(caption + 1) + " item");
            top->Add(item);
            menu->Items()->Add(top);
            captions.push_back(caption);
        }
        menu->AttachTo(&form);
        edit = new TEdit(&form);
        edit->SetParent(&form);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
        edit->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == edit->Widget(); }));
        for (QMenuBar *row : BarOf(form)->findChildren<QMenuBar *>())
            if (row->isVisible() && !row->actions().isEmpty())
                rows.push_back(row);
    }
    void TearDown() override { form.Hide(); }

    // Where the keys go: the open menu, else the focused widget.
    static QWidget *KeyTarget()
    {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    }
    void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        QTest::keyClick(KeyTarget(), K, M);
        Application->ProcessMessages();
    }
    void Alt()
    {
        QTest::keyPress(KeyTarget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(KeyTarget(), Qt::Key_Alt, Qt::NoModifier);
        Application->ProcessMessages();
    }
    // The highlighted top-level menu and whether its list is open: "&Tools" or "&Tools open".
    std::string Highlighted() const
    {
        std::string found;
        for (QMenuBar *row : rows) {
            if (QAction *a = row->activeAction()) {
                found += a->text().toStdString();
                if (a->menu() && a->menu()->isVisible())
                    found += " open";
            }
        }
        return found;
    }

    TForm form{nullptr};
    TEdit *edit = nullptr;
    std::vector<QMenuBar *> rows;
    std::vector<std::string> captions;
};

// Alt or F10, then the arrow keys: every top-level menu of both rows in turn, round the ends
// both ways. Within a row the highlight moves as on any bar; going on to another row opens the
// menu reached there, and the arrows go on from menu to menu. Escape closes the menu, and a
// second one gives the focus back to the edit.
// A menu item chosen with the keyboard runs as the user's act, a new one for each choice,
// whether the menu was opened with F10 or with its access key.
TEST_F(MenuKeyboard, AnItemChosenByKeysRunsInANewAct)
{
    TMainMenu *menu = nullptr;
    for (int i = 0; i < form.ComponentCount() && !menu; ++i)
        menu = dynamic_cast<TMainMenu *>(form.Components(i));
    ASSERT_NE(menu, nullptr);
    TMenuItem *item = menu->Items()->Find("File")->Items(0);
    std::vector<uint64_t> acts;
    item->OnClick = [&](TObject *) { acts.push_back(CurrentUserAct()); };
    uint64_t last = CurrentUserAct();
    for (bool f10 : {true, false}) {
        SCOPED_TRACE(f10 ? "F10" : "Alt+F");
        acts.clear();
        if (f10)
            Key(Qt::Key_F10);
        else
            Key(Qt::Key_F, Qt::AltModifier);
        ASSERT_EQ(Highlighted(), "&File open");
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        ASSERT_TRUE(PumpUntil([&] { return !acts.empty(); }, 2000));
        EXPECT_NE(acts.back(), 0u);
        EXPECT_GT(acts.back(), last);
        last = acts.back();
        EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == edit->Widget(); }, 2000));
    }
}

TEST_F(MenuKeyboard, AltOrF10ThenArrowsReachEveryMenuOnEveryRow)
{
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(rows[0]->actions().size(), 4);
    struct Step {
        Qt::Key Key;
        const char *Shown;
    };
    const std::vector<Step> afterAlt = {
        {Qt::Key_Right, "&Edit"},        {Qt::Key_Right, "&View"},        {Qt::Key_Right, "&Tools"},
        {Qt::Key_Right, "&Window open"}, {Qt::Key_Right, "&Options open"}, {Qt::Key_Right, "&Extras open"},
        {Qt::Key_Right, "&Help open"},   {Qt::Key_Right, "&File open"},    {Qt::Key_Left, "&Help open"},
        {Qt::Key_Left, "&Extras open"},  {Qt::Key_Left, "&Options open"},  {Qt::Key_Left, "&Window open"},
        {Qt::Key_Left, "&Tools open"},   {Qt::Key_Left, "&View open"},     {Qt::Key_Escape, "&View"},
        {Qt::Key_Escape, ""},
    };
    const std::vector<Step> afterF10 = {
        {Qt::Key_Left, "&Help open"},  {Qt::Key_Left, "&Extras open"}, {Qt::Key_Right, "&Help open"},
        {Qt::Key_Right, "&File open"}, {Qt::Key_Escape, "&File"},      {Qt::Key_Escape, ""},
    };
    for (bool f10 : {false, true}) {
        if (f10)
            Key(Qt::Key_F10);
        else
            Alt();
        ASSERT_EQ(Highlighted(), f10 ? "&File open" : "&File") << (f10 ? "F10" : "Alt");
        int i = 0;
        for (const Step &step : f10 ? afterF10 : afterAlt) {
            Key(step.Key);
            EXPECT_EQ(Highlighted(), step.Shown) << (f10 ? "F10" : "Alt") << " step " << i++;
        }
        EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == edit->Widget(); }, 2000));
    }
}

} // namespace
