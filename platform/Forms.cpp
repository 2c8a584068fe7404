/*
 * Implements scroll boxes and forms on Qt widgets. A scroll box wraps a QScrollArea around an
 * inner widget whose size and scroll bars follow its visible children. A form is a top-level
 * FormWidget that forwards close requests, activation and menu-bar relayouts to the TForm. The
 * form's stored bounds include an assumed window frame, which ApplyBounds takes off and
 * WindowGeometryChanged adds back. Modal running, closing and release work together: ShowModal
 * spins Application->HandleMessage until FModalResult is set, Close only sets that result for a
 * modal form, and Release defers deletion through a posted CM_RELEASE that WndProc handles.
 */
#include "platform/Forms.h"
#include "platform/Application.h"
#include "platform/ControlsPrivate.h"
#include "platform/QtBridge.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <stdexcept>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Scroll box

TScrollBox::TScrollBox(TComponent *AOwner) : TWinControl(AOwner)
{
    // The scroll area is the control's widget. Children go on FInner, which the area does not
    // resize, so FInner's size alone sets the scroll range.
    auto *area = new QScrollArea;
    FInner = new QWidget;
    FInner->setAutoFillBackground(true);
    area->setWidget(FInner);
    area->setWidgetResizable(false);
    area->setAutoFillBackground(true);
    FWidth = 185;
    FHeight = 41;
    SetWidget(area);
}

TScrollBox::~TScrollBox()
{
    MarkTreeDestroying();
    DestroyChildControls();
}

QWidget *TScrollBox::ClientWidget() const { return FInner; }

static int FrameOf(const QWidget *W)
{
    // Relies on the widget being the QScrollArea made in the constructor.
    auto *area = static_cast<const QScrollArea *>(W);
    return area->frameWidth();
}

// The client area leaves out the frame on both sides and is never negative: a 185-wide box with a
// 1-pixel frame gives 183.
int TScrollBox::ClientWidth() const { return std::max(0, FWidth - 2 * FrameOf(Widget())); }
int TScrollBox::ClientHeight() const { return std::max(0, FHeight - 2 * FrameOf(Widget())); }
TRect TScrollBox::AlignRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

void TScrollBox::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    static_cast<QScrollArea *>(Widget())->setFrameShape(Value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    // The frame changes the client size, so children are realigned and the scroll range is
    // recomputed.
    AlignControls(nullptr);
    ChildrenChanged();
}

void TScrollBox::ApplyBounds()
{
    TWinControl::ApplyBounds();
    // A new size changes which scroll bars are needed.
    ChildrenChanged();
}

void TScrollBox::ColorChanged()
{
    TWinControl::ColorChanged();
    // The inner widget paints its own background, so the colour is copied to its palette too.
    if (FInner) {
        QPalette p = FInner->palette();
        p.setColor(QPalette::Window, ToQColor(FColor));
        FInner->setPalette(p);
    }
}

void TScrollBox::SetAutoScroll(bool Value)
{
    FAutoScroll = Value;
    ChildrenChanged();
}

void TScrollBox::ChildrenChanged()
{
    // The range reaches the farthest right and bottom edges of the visible children, measured from
    // the inner widget's origin.
    int w = 0, h = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl *c = Controls(i);
        if (!c->Visible())
            continue;
        w = std::max(w, c->Left() + c->Width());
        h = std::max(h, c->Top() + c->Height());
    }
    FRangeW = w;
    FRangeH = h;
    auto *area = static_cast<QScrollArea *>(Widget());
    if (!FInner || !area)
        return;
    // A bar only for a direction the children exceed, counting the room the other bar takes;
    // without automatic scrolling no bar at all.
    const int cw = ClientWidth(), ch = ClientHeight();
    const int vbar = area->verticalScrollBar()->sizeHint().width();
    const int hbar = area->horizontalScrollBar()->sizeHint().height();
    // Example: a client of 200x100 with 15-pixel bars and children reaching 190x120. The height
    // needs a vertical bar; that bar leaves 185 across, so a horizontal bar is needed too.
    bool needH = FAutoScroll && w > cw, needV = FAutoScroll && h > ch;
    if (FAutoScroll && needH && !needV)
        needV = h > ch - hbar;
    if (FAutoScroll && needV && !needH)
        needH = w > cw - vbar;
    area->setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The inner widget is at least as large as the room beside the bars, so its background fills
    // the visible area. In the example it becomes 190x120.
    FInner->resize(std::max(w, cw - (needV ? vbar : 0)), std::max(h, ch - (needH ? hbar : 0)));
}

// ---------------------------------------------------------------------------------------------
// Form

namespace {

// The top-level widget of a form: the close box asks the form, it does not close the window itself.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm *F) : Form(F) {}
    TForm *Form;
    // With a main menu: the bar across the top and the client area below it.
    QPointer<QWidget> Bar;
    QWidget *Client = nullptr;
    // Bar height at the last layout; -1 beforehand, so the first comparison never matches.
    int LaidOutBar = -1;

    void LayOut()
    {
        // Without a menu bar there is no client area: children sit on this widget directly and
        // nothing is laid out.
        if (!Client)
            return;
        const int bar = Form->MenuBarHeight();
        LaidOutBar = bar;
        if (Bar)
            Bar->setGeometry(0, 0, width(), bar);
        Client->setGeometry(0, bar, width(), std::max(0, height() - bar));
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        LayOut();
    }
    void closeEvent(QCloseEvent *e) override
    {
        // The window stays open unless the form's Close hides it.
        e->ignore();
        if (!Form->EventsBlocked())
            RunGuarded([this] { Form->Close(); });
    }
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate && !Form->EventsBlocked())
            Form->WindowActivated();
        else if (e->type() == QEvent::WindowDeactivate && !Form->EventsBlocked())
            FireEvent(Form, Form->OnDeactivate, Form);
        else if (e->type() == QEvent::LayoutRequest && Bar && !Form->Destroying() &&
                 Form->MenuBarHeight() != LaidOutBar)
            Form->MenuBarRowsChanged();
        return QWidget::event(e);
    }
};

} // namespace

struct TForm::Impl {};

// Forms start hidden at 320x240, with window flags set from the default border style and icons.
TForm::TForm(TComponent *AOwner) : TWinControl(AOwner), d(new Impl)
{
    FVisible = false;
    FWidth = 320;
    FHeight = 240;
    auto *w = new FormWidget(this);
    w->setAutoFillBackground(true);
    SetWidget(w);
    ApplyWindowFlags();
}

TForm::~TForm()
{
    MarkTreeDestroying();
    if (Widget())
        Widget()->hide();
    FireEvent(nullptr, OnDestroy, this);
    if (Application)
        Application->FormDestroyed(this);
    DestroyChildControls();
}

void TForm::DoCreate() { FireEvent(this, OnCreate, this); }

// Outer bounds count an assumed frame of 8 pixels across and 27 down, title bar included, unless
// the form has no border.
int TForm::FrameWidth() const { return FBorderStyle == bsNone ? 0 : 8; }
int TForm::FrameHeight() const { return FBorderStyle == bsNone ? 0 : 27; }

int TForm::MenuBarHeight() const
{
    auto *w = static_cast<const FormWidget *>(Widget());
    if (!w || !w->Client)
        return 0;
    // A bar that wraps its menus is as high as its rows at the window's width.
    if (w->Bar && w->Bar->hasHeightForWidth())
        return std::max(MenuBarMetric, w->Bar->heightForWidth(FWidth - FrameWidth()));
    return MenuBarMetric;
}

void TForm::MenuBarRowsChanged()
{
    // The window keeps its size; the client area below the bar grows or shrinks.
    LayOutMenuBar();
    // The client area changed height, so its children are realigned.
    AlignControls(nullptr);
}

QWidget *TForm::ClientWidget() const
{
    auto *w = static_cast<const FormWidget *>(Widget());
    // Until the first menu bar, children go onto the form widget itself.
    return w && w->Client ? w->Client : Widget();
}

void TForm::SetMenuBar(QWidget *Bar)
{
    auto *w = static_cast<FormWidget *>(Widget());
    // A replaced bar is deleted, while the same bar passed again is kept. Passing null deletes the
    // old bar and keeps the client area.
    if (w->Bar && w->Bar != Bar)
        delete w->Bar.data();
    w->Bar = Bar;
    if (!w->Client) {
        // Children placed so far move into the client area with their coordinates.
        const QList<QWidget *> children = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        w->Client = new QWidget(w);
        for (QWidget *c : children) {
            if (c == Bar || c->isWindow())
                continue;
            const bool shown = !c->isHidden();
            // Qt hides a widget when its parent changes, so each child's earlier visibility is
            // restored after the move.
            c->setParent(w->Client);
            c->setVisible(shown);
        }
        w->Client->show();
        // The form grows by the bar height so the client area keeps its former size.
        SetBounds(FLeft, FTop, FWidth, FHeight + MenuBarHeight());
    }
    if (Bar) {
        Bar->setParent(w);
        Bar->show();
        // Raised so the bar stays above the client widget that shares its parent.
        Bar->raise();
    }
    LayOutMenuBar();
}

void TForm::LayOutMenuBar() { static_cast<FormWidget *>(Widget())->LayOut(); }

void TForm::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    Widget()->setWindowTitle(vt_qt::Q(Value));
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    FBorderStyle = Value;
    ApplyWindowFlags();
    ApplyBounds();
    AlignControls(nullptr);
}

void TForm::SetBorderIcons(unsigned Value)
{
    FBorderIcons = Value;
    ApplyWindowFlags();
}

// A single or dialog border is not sizeable: the user can neither drag it nor maximise it.
static bool FixedSizeBorder(TFormBorderStyle Style)
{
    return Style == bsSingle || Style == bsDialog || Style == bsToolWindow;
}

void TForm::ApplyWindowFlags()
{
    QWidget *w = Widget();
    // A form embedded in a parent keeps its child-widget flags.
    if (!w || Parent())
        return;
    Qt::WindowFlags f = Qt::Window;
    if (FBorderStyle == bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderIcons & biSystemMenu) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            // A dialog border gets only a close button; maximise is also withheld from the other
            // fixed-size borders.
            if (FBorderStyle != bsDialog) {
                if (FBorderIcons & biMinimize) f |= Qt::WindowMinimizeButtonHint;
                if ((FBorderIcons & biMaximize) && !FixedSizeBorder(FBorderStyle)) f |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    const bool shown = w->isVisible();
    // In Qt, setWindowFlags hides the widget, so a window that was shown is shown again.
    w->setWindowFlags(f);
    if (shown)
        w->show();
}

void TForm::SetParent(TWinControl *AParent)
{
    TWinControl::SetParent(AParent);
    // A form taken out of its parent becomes a window again and needs window flags.
    if (!AParent)
        ApplyWindowFlags();
}

void TForm::ApplyBounds()
{
    QWidget *w = Widget();
    if (!w)
        return;
    // With the default border the widget sits 4 pixels right of and 23 below FLeft/FTop, and is 8
    // narrower and 27 shorter: a 320x240 form at (100, 50) places a 312x213 widget at (104, 73).
    const int fl = FrameWidth() / 2, ft = FrameHeight() - FrameWidth() / 2;
    // The limits open first and close on the new size after it: no resize of the window
    // happens outside the placement, which would read back as a move by the user.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    PlaceWidget(FLeft + fl, FTop + ft, FWidth - FrameWidth(), FHeight - FrameHeight());
    if (!Parent() && FixedSizeBorder(FBorderStyle))
        w->setFixedSize(w->size());
    LayOutMenuBar();
}

void TForm::WindowGeometryChanged()
{
    const QRect g = Widget()->geometry();
    const int fl = FrameWidth() / 2, ft = FrameHeight() - FrameWidth() / 2;
    // Geometry that already matches, such as the echo of our own placement, is not written back.
    if (g.x() - fl == FLeft && g.y() - ft == FTop && g.width() + FrameWidth() == FWidth &&
        g.height() + FrameHeight() == FHeight)
        return;
    UpdateBoundsFromWidget(g.x() - fl, g.y() - ft, g.width() + FrameWidth(), g.height() + FrameHeight());
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
}

void TForm::ApplyPosition()
{
    if (Parent())
        return;
    // The screen is the default area to centre on.
    int cx = 0, cy = 0, cw = Screen->Width(), ch = Screen->Height();
    switch (FPosition) {
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm *over = nullptr;
        if (FPosition == poOwnerFormCenter)
            over = dynamic_cast<TForm *>(Owner());
        // If the owner is not a form, or the position is main-form centred, the main form is used.
        // A missing, embedded or self reference centres on the screen.
        if (!over && Application)
            over = Application->MainForm();
        if (over && over != this && !over->Parent()) {
            cx = over->Left();
            cy = over->Top();
            cw = over->Width();
            ch = over->Height();
        }
        break;
    }
    case poScreenCenter:
    case poDesktopCenter:
        break;
    default:
        // Other positions leave the bounds as they are.
        return;
    }
    // Centred over a tall window near the screen's edge, a dialog would put its title bar out of
    // reach: it is kept on the screen, its top-left corner first when it is larger than the screen.
    const int left = std::max(0, std::min(cx + (cw - FWidth) / 2, Screen->Width() - FWidth));
    // Example: on a 1920x1080 screen, a 400x300 form centred over a 600-high window at top 900
    // would get top 1050; it is pulled up to 780.
    const int top = std::max(0, std::min(cy + (ch - FHeight) / 2, Screen->Height() - FHeight));
    SetBounds(left, top, FWidth, FHeight);
}

void TForm::ApplyVisible()
{
    QWidget *w = Widget();
    if (!w)
        return;
    w->setVisible(FVisible);
}

void TForm::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    if (Value) {
        // Placement happens before the widget is shown. The activation flag is reset so OnActivate
        // fires once in this showing.
        ApplyPosition();
        FActivatedThisShowing = false;
    }
    TWinControl::SetVisible(Value);
    if (Value) {
        FireEvent(this, OnShow, this);
        if (!Parent() && !EventsBlocked()) {
            // Raising and activating are skipped on the offscreen platform.
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
                Widget()->raise();
                Widget()->activateWindow();
            }
            // Without a window manager nobody may activate the window: activate it ourselves once the
            // current event is done, unless the window system did it first.
            PostMessage(this, CM_ACTIVATE);
        }
    } else {
        FireEvent(this, OnHide, this);
    }
}

void TForm::WindowActivated()
{
    // OnActivate fires once per showing, from whichever comes first: the window system's
    // activation or the posted CM_ACTIVATE.
    if (!FVisible || FActivatedThisShowing)
        return;
    FActivatedThisShowing = true;
    FireEvent(this, OnActivate, this);
}

TWinControl *TForm::ActiveControl() const
{
    return FActiveControl;
}

void TForm::SetActiveControl(TWinControl *Control)
{
    FActiveControl = Control;
    // Focus moves only while the form is visible; ShowModal focuses the stored control again once
    // the form is shown.
    if (Control && FVisible)
        Control->SetFocus();
}

namespace {

std::vector<TModalLoop> &RunningModalLoops()
{
    static std::vector<TModalLoop> loops;
    return loops;
}

}  // namespace

// Returns a copy of the stack of running modal loops, innermost last.
std::vector<TModalLoop> ModalLoops() { return RunningModalLoops(); }

int TForm::ShowModal()
{
    if (FVisible || FModal)
        throw std::runtime_error("Cannot make a visible window modal");
    FModal = true;
    FModalResult = mrNone;
    // Restore runs on every way out of ShowModal, exceptions included. It clears FModal and the
    // modality, and re-enables only those windows this call disabled that still exist.
    struct Restore {
        TForm *f;
        std::vector<QPointer<QWidget>> disabled;
        ~Restore()
        {
            f->FModal = false;
            if (f->Widget())
                f->Widget()->setWindowModality(Qt::NonModal);
            for (const QPointer<QWidget> &w : disabled)
                if (w)
                    w->setEnabled(true);
        }
    } restore{this, {}};
    // With ModalLetsOthersClose, the other visible, enabled top-level windows are disabled one by
    // one instead of using Qt's application modality.
    if (ModalLetsOthersClose) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Widget() && w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                restore.disabled.emplace_back(w);
            }
    } else {
        Widget()->setWindowModality(Qt::ApplicationModal);
    }
    Show();
    if (ModalLetsOthersClose) {
        // Kept above its owner by the window manager, as a modal dialog is.
        auto *owner = dynamic_cast<TForm *>(Owner());
        if (owner && owner->Widget() && owner->Widget()->windowHandle() && Widget()->windowHandle())
            Widget()->windowHandle()->setTransientParent(owner->Widget()->windowHandle());
    }
    if (FActiveControl)
        FActiveControl->SetFocus();
    // Each modal loop gets a new, rising id; Leave pops the entry however the loop ends.
    static uint64_t lastLoop = 0;
    RunningModalLoops().push_back({this, ++lastLoop});
    struct Leave {
        ~Leave() { RunningModalLoops().pop_back(); }
    } leave;
    // When the application terminates, the result becomes mrCancel and the loop ends without the
    // close handlers. Otherwise a result set while handling a message runs CloseModal, which may
    // reset it to mrNone and keep the loop going.
    while (FModalResult == mrNone) {
        Application->HandleMessage();
        if (Application->Terminated())
            FModalResult = mrCancel;
        else if (FModalResult != mrNone)
            CloseModal();
    }
    Hide();
    return FModalResult;
}

bool TForm::CloseQuery()
{
    bool can = true;
    if (OnCloseQuery && !EventsBlocked()) {
        // A copy is called, so the handler may reassign OnCloseQuery while it runs.
        auto handler = OnCloseQuery;
        handler(this, can);
    }
    return can;
}

void TForm::CloseModal()
{
    // Starts at caNone, so a refused CloseQuery keeps the modal form open.
    TCloseAction action = caNone;
    RunGuarded([&] {
        if (CloseQuery()) {
            action = caHide;
            if (OnClose && !EventsBlocked()) {
                auto handler = OnClose;
                handler(this, action);
            }
        }
    });
    // Any other action lets the loop end with the current result; caFree also posts a deferred
    // release.
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        Release();
}

void TForm::Close()
{
    if (FModal) {
        // The modal loop runs the close handlers once the current event has returned.
        if (FModalResult == mrNone)
            FModalResult = mrCancel;
        if (auto *disp = QCoreApplication::eventDispatcher())
            disp->wakeUp();
        return;
    }
    if (!CloseQuery())
        return;
    // A non-modal close hides the form by default; OnClose may set caNone to keep it open or
    // caFree to release it.
    TCloseAction action = caHide;
    if (OnClose) {
        auto handler = OnClose;
        handler(this, action);
    }
    if (action == caNone)
        return;
    Hide();
    if (action == caFree)
        Release();
    // Closing the main form terminates the application, even when it is only hidden.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::Release()
{
    // A second Release before the message arrives posts nothing more, so the form is deleted only
    // once.
    if (FReleasePending)
        return;
    FReleasePending = true;
    PostMessage(this, CM_RELEASE);
}

void TForm::WndProc(TMessage &Message)
{
    switch (Message.Msg) {
    case CM_RELEASE:
        delete this;  // posted to this form only: a form freed earlier took the message with it
        return;
    case CM_ACTIVATE:
        // An activation posted while the form was shown is dropped if the form was hidden again
        // meanwhile.
        if (FVisible)
            WindowActivated();
        return;
    default:
        TWinControl::WndProc(Message);
    }
}
