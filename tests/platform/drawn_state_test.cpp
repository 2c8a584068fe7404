// What the screen shows of a control's state, checked on the pixels of the drawn widgets:
// disabled controls and menus look disabled, a group box draws its frame and caption, a scroll
// box shows bars only for what does not fit, a long value shows its start, and every menu of a
// long menu bar is in reach. Runs offscreen and in a real X server alike.
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "support/ToolkitTestHelpers.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

QImage Grab(QWidget *W) { return W->grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage Grab(TControl *C) { return Grab(C->Widget()); }

// The darkest grey level inside R (255: nothing darker than white).
int Darkest(const QImage &Image, QRect R = QRect())
{
    if (R.isNull())
        R = Image.rect();
    R = R.intersected(Image.rect());
    int darkest = 255;
    for (int y = R.top(); y <= R.bottom(); ++y)
        for (int x = R.left(); x <= R.right(); ++x)
            darkest = std::min(darkest, qGray(Image.pixel(x, y)));
    return darkest;
}

// How many pixels inside R differ from the colour at R's top-left corner.
int MarkedPixels(const QImage &Image, QRect R)
{
    R = R.intersected(Image.rect());
    const QRgb ground = Image.pixel(R.topLeft());
    int n = 0;
    for (int y = R.top(); y <= R.bottom(); ++y)
        for (int x = R.left(); x <= R.right(); ++x)
            n += Image.pixel(x, y) != ground;
    return n;
}

// The shown row of the menu bar that holds a top-level menu.
QMenuBar *RowOf(TForm *Form, TMenuItem *Item)
{
    for (QMenuBar *bar : Form->Widget()->findChildren<QMenuBar *>())
        if (bar->isVisible() && bar->actions().contains(Item->Action()))
            return bar;
    return nullptr;
}

class DrawnState : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("drawn");
        Form->Font()->SetName("MS Sans Serif");
        Form->SetBounds(0, 0, 640, 400);
    }
    void ShowForm()
    {
        Form->Show();
        ASSERT_TRUE(PumpUntil([&] { return Form->Showing(); }));
        PumpUntil([] { return false; }, 100);  // let pending layout and paint events run
    }
    std::unique_ptr<TForm> Form;
};

// A control of each kind with a caption or value, made in the form at the given place.
struct KindCase {
    const char *Kind;
    std::function<TControl *(TForm *, int Top)> Make;
};

const KindCase Kinds[] = {
    {"label", [](TForm *F, int Top) -> TControl * {
         auto *c = new TLabel(F);
         c->SetParent(F);
         c->SetBounds(10, Top, 120, 16);
         c->SetCaption("Set Checked");
         return c;
     }},
    {"button", [](TForm *F, int Top) -> TControl * {
         auto *c = new TButton(F);
         c->SetParent(F);
         c->SetBounds(10, Top, 96, 25);
         c->SetCaption("Delete");
         return c;
     }},
    {"check box", [](TForm *F, int Top) -> TControl * {
         auto *c = new TCheckBox(F);
         c->SetParent(F);
         c->SetBounds(10, Top, 120, 17);
         c->SetCaption("Monday");
         return c;
     }},
    {"edit", [](TForm *F, int Top) -> TControl * {
         auto *c = new TEdit(F);
         c->SetParent(F);
         c->SetBounds(10, Top, 120, 21);
         c->SetText("10.90.90.90");
         return c;
     }},
    {"combo box", [](TForm *F, int Top) -> TControl * {
         auto *c = new TComboBox(F);
         c->SetParent(F);
         c->SetStyle(csDropDownList);
         c->SetBounds(10, Top, 120, 21);
         c->Items()->Add("enabled");
         c->SetItemIndex(0);
         return c;
     }},
};

TEST_F(DrawnState, DisabledControlsAreDrawnLighterThanEnabledOnes)
{
    std::vector<std::pair<TControl *, TControl *>> pairs;
    int top = 8;
    for (const KindCase &k : Kinds) {
        TControl *on = k.Make(Form.get(), top);
        TControl *off = k.Make(Form.get(), top + 30);
        off->SetEnabled(false);
        pairs.push_back({on, off});
        top += 64;
    }
    ShowForm();
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(Kinds[i].Kind);
        // The text of an enabled control is near black; a disabled one's is clearly lighter.
        const QImage on = Grab(pairs[i].first), off = Grab(pairs[i].second);
        const QRect text = on.rect().adjusted(3, 3, -3, -3);
        EXPECT_LT(Darkest(on, text), 80);
        EXPECT_GT(Darkest(off, text), Darkest(on, text) + 50);
    }
}

TEST_F(DrawnState, AFontColourStaysForEnabledControlsOnly)
{
    auto *on = Kinds[0].Make(Form.get(), 8);
    auto *off = Kinds[0].Make(Form.get(), 40);
    for (TControl *c : {on, off})
        c->Font()->SetColor(clRed);
    off->SetEnabled(false);
    ShowForm();
    auto reddest = [](const QImage &img) {
        int best = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                best = std::max(best, c.red() - std::max(c.green(), c.blue()));
            }
        return best;
    };
    EXPECT_GT(reddest(Grab(on)), 150);
    EXPECT_LT(reddest(Grab(off)), 40);
}

TEST_F(DrawnState, ADisabledTopLevelMenuIsDrawnLighter)
{
    auto *menu = new TMainMenu(Form.get());
    for (const char *caption : {"VLAN", "SNMP V3", "Help"}) {
        auto *item = new TMenuItem(menu);
        item->SetCaption(caption);
        menu->Items()->Add(item);
    }
    menu->Items()->Items(1)->SetEnabled(false);
    menu->AttachTo(Form.get());
    ShowForm();
    QMenuBar *bar = RowOf(Form.get(), menu->Items()->Items(1));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar, RowOf(Form.get(), menu->Items()->Items(0)));
    const QImage img = Grab(bar);
    const QRect enabled = bar->actionGeometry(menu->Items()->Items(0)->Action());
    const QRect disabled = bar->actionGeometry(menu->Items()->Items(1)->Action());
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_LT(Darkest(img, enabled), 80);
    EXPECT_GT(Darkest(img, disabled), Darkest(img, enabled) + 50);
}

TEST_F(DrawnState, AGroupBoxDrawsItsFrameAndItsCaptionInTheFrame)
{
    auto *titled = new TGroupBox(Form.get());
    titled->SetParent(Form.get());
    titled->SetBounds(10, 10, 300, 90);
    titled->SetCaption("Weekdays");
    auto *plain = new TGroupBox(Form.get());
    plain->SetParent(Form.get());
    plain->SetBounds(10, 120, 300, 90);
    auto *inside = new TCheckBox(Form.get());
    inside->SetParent(titled);
    inside->SetBounds(12, 24, 95, 17);
    inside->SetCaption("Monday");
    ShowForm();

    const QImage withCaption = Grab(titled), without = Grab(plain);
    // The caption's line: text in the titled box, none in the one without a caption.
    const QRect captionLine(8, 0, 100, titled->AlignRect().Top - 2);
    ASSERT_GT(captionLine.height(), 4);
    EXPECT_LT(Darkest(withCaption, captionLine), 100);
    EXPECT_EQ(MarkedPixels(without, QRect(20, 0, 260, 4)), 0) << "no caption, no text";
    // A frame on every side: a line darker than the face at the left and bottom edges.
    const int face = qGray(without.pixel(150, 45));
    EXPECT_LT(Darkest(without, QRect(0, 20, 3, 50)), face - 20);
    EXPECT_LT(Darkest(without, QRect(20, 86, 260, 4)), face - 20);
    // The children sit in the box, coordinates from its corner, below the caption.
    EXPECT_EQ(inside->Widget()->parentWidget(), titled->Widget());
    EXPECT_GE(inside->Top(), titled->AlignRect().Top);
    // Aligned children fill the frame's inside only.
    auto *filler = new TPanel(Form.get());
    filler->SetParent(titled);
    filler->SetAlign(alClient);
    const TRect r = titled->AlignRect();
    EXPECT_EQ(filler->Top(), r.Top);
    EXPECT_GT(r.Top, 8);
    EXPECT_EQ(filler->Left(), r.Left);
    EXPECT_EQ(filler->Left() + filler->Width(), r.Right);
    EXPECT_LT(r.Right, titled->Width());
    EXPECT_LT(filler->Top() + filler->Height(), titled->Height());
}

TEST_F(DrawnState, AScrollBoxShowsABarOnlyForADirectionItsChildrenExceed)
{
    struct Case {
        const char *What;
        int ChildWidth, ChildHeight;
        bool AutoScroll;
        bool Horizontal, Vertical;
    } cases[] = {
        {"fits", 300, 150, true, false, false},
        {"fits exactly", 396, 196, true, false, false},
        {"too high, narrow enough beside the bar", 370, 600, true, false, true},
        {"too wide, low enough above the bar", 900, 170, true, true, false},
        {"too high and, beside the bar, too wide", 390, 600, true, true, true},
        {"both", 900, 600, true, true, true},
        {"no automatic scrolling", 900, 600, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        auto *box = new TScrollBox(Form.get());
        box->SetParent(Form.get());
        box->SetBounds(0, 0, 400, 200);
        box->SetAutoScroll(c.AutoScroll);
        auto *child = new TPanel(Form.get());
        child->SetParent(box);
        child->SetBounds(0, 0, c.ChildWidth, c.ChildHeight);
        ShowForm();
        auto *area = static_cast<QAbstractScrollArea *>(box->Widget());
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.Horizontal);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.Vertical);
        // Nothing is drawn in the strips a bar would take when the bar is not there.
        const QImage img = Grab(box);
        const QRect right(box->Width() - 12, 4, 8, box->Height() - 24);
        const QRect bottom(4, box->Height() - 12, box->Width() - 24, 8);
        if (!c.Vertical && c.ChildWidth < box->Width() - 16) {
            EXPECT_EQ(MarkedPixels(img, right), 0);
        }
        if (!c.Horizontal && c.ChildHeight < box->Height() - 16) {
            EXPECT_EQ(MarkedPixels(img, bottom), 0);
        }
        Form.reset();
    }
}

TEST_F(DrawnState, ALongValueShowsItsStartWithTheCursorBeforeIt)
{
    auto *shortOne = new TEdit(Form.get());
    shortOne->SetParent(Form.get());
    shortOne->SetBounds(10, 10, 80, 21);
    shortOne->SetText("Veltra");
    auto *longOne = new TEdit(Form.get());
    longOne->SetParent(Form.get());
    longOne->SetBounds(10, 40, 80, 21);
    longOne->SetText("Veltra NX-812G Management Module, release 1.00");
    ShowForm();
    longOne->SetText("Veltra NX-812G Management Module, release 1.00 (again, shown)");
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(static_cast<QLineEdit *>(longOne->Widget())->cursorPosition(), 0);
    // The start of both boxes shows the same first word.
    const QImage a = Grab(shortOne), b = Grab(longOne);
    const QRect start(5, 3, 30, 15);  // clear of the focus frame and the cursor
    ASSERT_GT(MarkedPixels(a, start), 10);
    int different = 0;
    for (int y = start.top(); y <= start.bottom(); ++y)
        for (int x = start.left(); x <= start.right(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(different, 0);
}

// A menu bar of the given width holding the given captions.
TMainMenu *MenuOf(TForm *Form, const std::vector<std::string> &Captions)
{
    auto *menu = new TMainMenu(Form);
    for (const std::string &c : Captions) {
        auto *item = new TMenuItem(menu);
        item->SetCaption(c);
        auto *sub = new TMenuItem(menu);
        sub->SetCaption("Item");
        item->Add(sub);
        menu->Items()->Add(item);
    }
    return menu;
}

// The rectangle of a top-level menu in the form's window; empty when no row shows it.
QRect MenuRect(TForm *Form, TMenuItem *Item)
{
    QMenuBar *bar = RowOf(Form, Item);
    if (!bar)
        return QRect();
    const QRect r = bar->actionGeometry(Item->Action());
    if (r.isEmpty() || !bar->rect().contains(r))
        return QRect();
    return r.translated(bar->mapTo(Form->Widget(), QPoint(0, 0)));
}

bool OverflowButtonShown(TForm *Form)
{
    for (QToolButton *b : Form->Widget()->findChildren<QToolButton *>())
        if (b->isVisible() && qobject_cast<QMenuBar *>(b->parentWidget()))
            return true;
    return false;
}

const std::vector<std::string> MainCaptions = {"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3",
                                               "Security Management", "Layer 2 Management",
                                               "Layer 3 Management", "Single IP", "Help"};

TEST_F(DrawnState, EveryTopLevelMenuHasItsPlaceInTheBarAtAnyWidth)
{
    TMainMenu *menu = MenuOf(Form.get(), MainCaptions);
    Form->SetClientWidth(803);
    Form->SetClientHeight(113);
    menu->AttachTo(Form.get());
    ShowForm();
    for (int width : {803, 1200, 500, 300}) {
        SCOPED_TRACE(width);
        Form->SetClientWidth(width);
        PumpUntil([] { return false; }, 50);
        const int bar = Form->MenuBarHeight();
        const QRect barArea(0, 0, width, bar);
        for (int i = 0; i < menu->Items()->Count(); ++i) {
            const QRect r = MenuRect(Form.get(), menu->Items()->Items(i));
            EXPECT_FALSE(r.isEmpty()) << MainCaptions[static_cast<size_t>(i)];
            EXPECT_TRUE(barArea.contains(r)) << MainCaptions[static_cast<size_t>(i)];
        }
        EXPECT_FALSE(OverflowButtonShown(Form.get()));
        // The client area starts below the last row.
        EXPECT_EQ(Form->ClientWidget()->geometry(), QRect(0, bar, width, Form->ClientHeight()));
        EXPECT_EQ(Form->ClientHeight(), Form->Height() - Form->FrameHeight() - bar);
    }
    // Wide enough for all: one row.
    Form->SetClientWidth(1600);
    EXPECT_EQ(Form->MenuBarHeight(), TForm::MenuBarMetric);
    Form->SetClientWidth(300);
    EXPECT_GT(Form->MenuBarHeight(), 2 * TForm::MenuBarMetric);
}

TEST_F(DrawnState, HidingAndShowingATopLevelMenuRedistributesTheRows)
{
    TMainMenu *menu = MenuOf(Form.get(), MainCaptions);
    Form->SetClientWidth(700);
    menu->AttachTo(Form.get());
    auto *status = new TPanel(Form.get());
    status->SetParent(Form.get());
    status->SetHeight(19);
    status->SetAlign(alBottom);
    ShowForm();
    const int rows = Form->MenuBarHeight() / TForm::MenuBarMetric;
    ASSERT_GE(rows, 2);
    const int windowHeight = Form->Height();
    for (int i = 1; i < menu->Items()->Count(); ++i)
        menu->Items()->Items(i)->SetVisible(false);
    EXPECT_EQ(Form->MenuBarHeight(), TForm::MenuBarMetric);
    ASSERT_TRUE(PumpUntil([&] { return Form->ClientWidget()->y() == TForm::MenuBarMetric; }));
    EXPECT_FALSE(MenuRect(Form.get(), menu->Items()->Items(0)).isEmpty());
    // The window keeps its size; the client area takes the room the rows left.
    EXPECT_EQ(Form->Height(), windowHeight);
    EXPECT_EQ(status->Top() + status->Height(), Form->ClientHeight());
    for (int i = 1; i < menu->Items()->Count(); ++i)
        menu->Items()->Items(i)->SetVisible(true);
    auto allInReach = [&] {
        for (int i = 0; i < menu->Items()->Count(); ++i)
            if (MenuRect(Form.get(), menu->Items()->Items(i)).isEmpty())
                return false;
        return true;
    };
    EXPECT_TRUE(PumpUntil(allInReach));
    EXPECT_EQ(Form->MenuBarHeight(), rows * TForm::MenuBarMetric);
    EXPECT_EQ(Form->ClientWidget()->y(), rows * TForm::MenuBarMetric);
    EXPECT_EQ(status->Top() + status->Height(), Form->ClientHeight());
}

} // namespace
