/*
 * Binds toolkit controls to Qt widgets: each control owns a widget and an event proxy that filters
 * that widget's events, turning mouse, key, focus and geometry events into the control's events
 * through FireEvent, and handing posted messages to WndProc. Bounds live in the control's fields
 * and are pushed to the widget by PlaceWidget, whose applying flag keeps the resulting Qt events
 * from being read back as changes by the window system. A parent keeps a list of its child
 * controls, lays them out by alignment in AlignControls and frees them when it goes; destruction
 * first marks the whole tree, so no event reaches a half-freed control.
 */
#include "platform/Controls.h"
#include "platform/Application.h"
#include "platform/ControlsPrivate.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/QtBridge.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>

// The proxy receives the widget's filtered events and posted messages; applying is true only while
// PlaceWidget sets the widget's geometry.
struct TControl::Impl {
    std::unique_ptr<ControlEventProxy> proxy;
    bool applying = false;
};

QEvent::Type VtMessageEvent::TypeId()
{
    // Registered once, on first use, so every posted message and the check in
    // ControlEventProxy::event share one type id.
    static const QEvent::Type t = static_cast<QEvent::Type>(QEvent::registerEventType());
    return t;
}

QColor ToQColor(TColor C)
{
    // The colour is resolved to RGB first; its low byte is red, then green, then blue, so 0x0000FF
    // gives QColor(255, 0, 0).
    const TColor c = ColorToRGB(C);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetEnabledColor(QPalette &P, QPalette::ColorRole Role, const QColor &C)
{
    // Only the Active and Inactive groups are set; the Disabled group keeps the style's colour.
    P.setColor(QPalette::Active, Role, C);
    P.setColor(QPalette::Inactive, Role, C);
}

void ApplyFont(QWidget *W, const TFont &F)
{
    QFont f = W->font();
    // One font name is swapped for a family Qt can find; a height below 1 pixel is raised to 1.
    f.setFamily(F.Name() == "MS Sans Serif" ? QStringLiteral("DejaVu Sans") : vt_qt::Q(F.Name()));
    f.setPixelSize(std::max(1, F.PixelHeight()));
    f.setBold(F.Style() & fsBold);
    f.setItalic(F.Style() & fsItalic);
    f.setUnderline(F.Style() & fsUnderline);
    W->setFont(f);
    // The font colour is for enabled controls only: a disabled one keeps the style's greyed
    // text, so the user can see that pressing it does nothing.
    QPalette p = W->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        SetEnabledColor(p, r, ToQColor(F.Color()));
    W->setPalette(p);
}

ControlEventProxy *ControlAccess::Proxy(const TControl *C) { return C->d->proxy.get(); }
void ControlAccess::Watch(TControl *C, QObject *O) { O->installEventFilter(C->d->proxy.get()); }
void ControlAccess::SetMouseClicks(TControl *C, bool On) { C->d->proxy->MouseClicks = On; }
bool ControlAccess::Applying(const TControl *C) { return C->d->applying; }

// Maps a point reported by a child widget such as a viewport into the control's coordinates,
// relative to the form's client widget for a form. Example: a viewport at (2, 20) inside the
// control reports (5, 5), which becomes (7, 25); for a non-form the origin offset is (0, 0).
QPoint ControlAccess::ClientPoint(const TControl *C, const QObject *Watched, const QPoint &P)
{
    auto *form = dynamic_cast<const TForm *>(C);
    QWidget *origin = form ? form->ClientWidget() : C->Widget();
    auto *w = qobject_cast<const QWidget *>(Watched);
    if (!w || w == origin)
        return P;
    return w->mapTo(C->Widget(), P) - origin->mapTo(C->Widget(), QPoint(0, 0));
}

static TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Used for key events, where mouse buttons play no part.
static TShiftState ShiftStateOf(Qt::KeyboardModifiers m) { return ShiftOf(m, Qt::NoButton); }

// The virtual-key code of a Qt key; 0 for keys forms never ask about.
static uint16_t VirtualKeyOf(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<uint16_t>(112 + (key - Qt::Key_F1));
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<uint16_t>(key);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

static TMouseButton ButtonOf(Qt::MouseButton b)
{
    // Any button other than right or middle is reported as the left one.
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

bool ControlEventProxy::event(QEvent *Event)
{
    // Posted messages are consumed here even when the control's events are blocked, so they never
    // reach QObject's default handling.
    if (Event->type() == VtMessageEvent::TypeId()) {
        auto *w = dynamic_cast<TWinControl *>(Control);
        if (w && !w->EventsBlocked()) {
            // Copied because WndProc takes the message by reference and the event object belongs
            // to Qt.
            TMessage m = static_cast<VtMessageEvent *>(Event)->Message;
            RunGuarded([&] { w->WndProc(m); });
        }
        return true;
    }
    // Any other event gets QObject's default handling.
    return QObject::event(Event);
}

bool ControlEventProxy::eventFilter(QObject *Watched, QEvent *Event)
{
    TControl *c = Control;
    // Returning false lets Qt go on handling the event normally; only a popup menu or a handled
    // key stops it below.
    if (c->EventsBlocked())
        return false;
    // Positions are in the control's own coordinates, also when a viewport reported them.
    auto *form = dynamic_cast<TForm *>(c);
    // For a form the client area, not the window frame, is the origin of the reported positions.
    QWidget *origin = form ? form->ClientWidget() : c->Widget();
    auto local = [&](QMouseEvent *me) { return ControlAccess::ClientPoint(c, Watched, me->position().toPoint()); };
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(Event);
        const QPoint p = local(me);
        FireEvent(c, c->OnMouseDown, c, ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y());
        // The mouse-down handler runs first and may free or block the control, so the state is
        // checked again before the menu opens; the press is then consumed.
        if (me->button() == Qt::RightButton && c->PopupMenu() && !c->EventsBlocked()) {
            const TPoint sp = c->ClientToScreen({p.x(), p.y()});
            c->PopupMenu()->SetPopupComponent(c);
            c->PopupMenu()->Popup(sp.X, sp.Y);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(Event);
        const QPoint p = local(me);
        FireEvent(c, c->OnMouseUp, c, ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y());
        // A release outside the control's area is not a click, so dragging off a control and
        // letting go cancels it. Clicks come only from proxies whose MouseClicks flag is on.
        if (MouseClicks && me->button() == Qt::LeftButton && !c->EventsBlocked() && origin->rect().contains(p))
            c->Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        FireEvent(c, c->OnDblClick, c);
        break;
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(Event);
        const QPoint p = local(me);
        FireEvent(c, c->OnMouseMove, c, ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y());
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        auto *w = dynamic_cast<TWinControl *>(c);
        auto *fe = static_cast<QFocusEvent *>(Event);
        // Switching windows (a message box coming up) is neither entering nor leaving a control.
        if (!w || Watched != c->Widget() || fe->reason() == Qt::ActiveWindowFocusReason ||
            fe->reason() == Qt::PopupFocusReason)
            break;
        // Focus events of child widgets reached through the same proxy were filtered out above, so
        // each enter or leave fires once for the control.
        if (Event->type() == QEvent::FocusIn)
            FireEvent(c, w->OnEnter, c);
        else
            FireEvent(c, w->OnExit, c);
        break;
    }
    case QEvent::KeyPress: {
        auto *w = dynamic_cast<TWinControl *>(c);
        auto *ke = static_cast<QKeyEvent *>(Event);
        // Tab moves the focus before any key handler sees it, as the dialog keys do.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
            break;
        // Keys without a mapped virtual-key code never reach OnKeyDown.
        if (w && w->OnKeyDown) {
            uint16_t vk = VirtualKeyOf(ke->key());
            if (vk != 0) {
                FireEvent(c, w->OnKeyDown, c, vk, ShiftStateOf(ke->modifiers()));
                if (vk == 0)
                    return true;
            }
        }
        if (w && w->OnKeyPress && ke->text().size() == 1) {
            const QChar qc = ke->text().at(0);
            // Characters outside Latin-1 reach OnKeyPress as '?'.
            char key = qc.unicode() < 256 ? static_cast<char>(qc.unicode()) : '?';
            const char original = key;
            FireEvent(c, w->OnKeyPress, c, key);
            // A handler that sets the key to 0 swallows it, with a beep.
            if (key == 0) {
                MessageBeep(0);
                return true;
            }
            // A handler that changes the character gets the new one typed in its place: a
            // replacement event with key code 0, so it gets no OnKeyDown, and the original event
            // is dropped.
            if (key != original) {
                QKeyEvent replaced(QEvent::KeyPress, 0, ke->modifiers(), QString(QChar(static_cast<unsigned char>(key))));
                QCoreApplication::sendEvent(Watched, &replaced);
                return true;
            }
        }
        break;
    }
    case QEvent::Resize:
    case QEvent::Move:
        // Only a form's own top-level window, moved or resized by the window system rather than by
        // PlaceWidget, reports its new geometry to the form.
        if (Watched == c->Widget() && c->Widget()->isWindow() && !ControlAccess::Applying(c)) {
            auto *f = dynamic_cast<TForm *>(c);
            if (f)
                f->WindowGeometryChanged();
        }
        break;
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

TControl::TControl(TComponent *AOwner) : TComponent(AOwner), d(new Impl)
{
    // The proxy is made here and installed in SetWidget, so PostMessage can target a control
    // before it has a widget.
    d->proxy.reset(new ControlEventProxy(this));
    FFont.OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
    // Marks this control and all its children first, so no event reaches them while the rest of
    // the destructor runs.
    MarkTreeDestroying();
    if (FParent) {
        auto &v = FParent->FControls;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        TWinControl *p = FParent;
        FParent = nullptr;
        // A parent that is itself going away skips the relayout, since its children are being
        // freed anyway.
        if (!p->Destroying()) {
            p->AlignControls(nullptr);
            p->ChildrenChanged();
        }
    }
    if (FPopupMenu)
        FPopupMenu->ControlDestroyed(this);
    // Deletes the widget; its Qt child widgets go with it.
    delete FWidget;
    FWidget = nullptr;
}

void TControl::MarkTreeDestroying()
{
    MarkDestroying();
    if (auto *w = dynamic_cast<TWinControl *>(this))
        for (TControl *c : w->FControls)
            c->MarkTreeDestroying();
    // Signals are blocked so a widget being torn down emits nothing into code of a freed control.
    if (FWidget)
        FWidget->blockSignals(true);
}

bool TControl::EventsBlocked() const
{
    // Events are blocked when any owner or any parent up the chain is being destroyed; the two
    // chains can differ.
    if (TComponent::EventsBlocked())
        return true;
    for (const TControl *p = FParent; p; p = p->FParent)
        if (p->Destroying())
            return true;
    return false;
}

void TControl::SetWidget(QWidget *W)
{
    // Order matters: the filter and mouse tracking come first so that moves without a pressed
    // button reach OnMouseMove, the widget stays hidden until ApplyVisible shows it under a
    // parent, and font, colour and bounds are pushed from the fields already set.
    FWidget = W;
    W->installEventFilter(d->proxy.get());
    W->setMouseTracking(true);
    W->hide();
    ApplyFont(W, FFont);
    ColorChanged();
    ApplyBounds();
}

void TControl::SetParent(TWinControl *AParent)
{
    if (AParent == FParent)
        return;
    if (FParent) {
        auto &v = FParent->FControls;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        TWinControl *old = FParent;
        FParent = nullptr;
        old->AlignControls(nullptr);
        old->ChildrenChanged();
    }
    FParent = AParent;
    if (FWidget) {
        // Clearing the window-type bits makes the widget a plain child of the new parent's client
        // widget instead of a window.
        FWidget->setParent(AParent ? AParent->ClientWidget() : nullptr, FWidget->windowFlags() & ~Qt::WindowType_Mask);
        ApplyBounds();
    }
    if (AParent) {
        // The control joins the list before aligning, so AlignControls places it first among
        // controls with the same alignment.
        AParent->FControls.push_back(this);
        ApplyVisible();
        AParent->AlignControls(this);
        AParent->ChildrenChanged();
    } else {
        ApplyVisible();
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Negative sizes are clamped to 0; an unchanged rectangle returns at once, ending the chain of
    // alignment calls that SetBounds and AlignControls start in each other.
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    ApplyBounds();
    // Children are realigned only when the size changed; a pure move leaves their layout as it is.
    if (resized)
        if (auto *w = dynamic_cast<TWinControl *>(this))
            w->AlignControls(nullptr);
    // Reaches the parent's AlignControls, which returns at once while that parent is already
    // aligning.
    if (FAlign != alNone)
        RequestAlign();
    if (FParent)
        FParent->ChildrenChanged();
    // OnResize fires last, once the widget and the children have their new geometry.
    if (resized)
        FireEvent(this, OnResize, this);
}

// Takes geometry that the window system already gave the widget: nothing is pushed back to the
// widget, and the parent is not told.
void TControl::UpdateBoundsFromWidget(int ALeft, int ATop, int AWidth, int AHeight)
{
    const bool resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (resized) {
        if (auto *w = dynamic_cast<TWinControl *>(this))
            w->AlignControls(nullptr);
        FireEvent(this, OnResize, this);
    }
}

void TControl::ApplyBounds() { PlaceWidget(FLeft, FTop, FWidth, FHeight); }

void TControl::PlaceWidget(int X, int Y, int W, int H)
{
    if (!FWidget)
        return;
    // Set around setGeometry so the Resize and Move events Qt sends meanwhile are not taken for
    // the window system's own changes.
    d->applying = true;
    FWidget->setGeometry(X, Y, std::max(0, W), std::max(0, H));
    d->applying = false;
}

void TControl::ApplyVisible()
{
    if (!FWidget)
        return;
    // Without a parent a plain control would become a window of its own: keep it hidden.
    if (!FParent && !dynamic_cast<TForm *>(this)) {
        FWidget->hide();
        return;
    }
    FWidget->setVisible(FVisible);
}

void TControl::SetAlign(TAlign Value)
{
    if (Value == FAlign)
        return;
    FAlign = Value;
    RequestAlign();
}

void TControl::RequestAlign()
{
    if (FParent)
        FParent->AlignControls(this);
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    ApplyVisible();
    // The parent realigns with this control first, so a control shown again takes back its place
    // among its siblings.
    if (FParent) {
        FParent->AlignControls(this);
        FParent->ChildrenChanged();
    }
}

bool TControl::Showing() const
{
    // True only while Qt sees the widget shown, which also needs every ancestor widget shown;
    // Visible alone is the control's own flag.
    return FWidget && FWidget->isVisible();
}

void TControl::SetEnabled(bool Value)
{
    FEnabled = Value;
    if (FWidget)
        FWidget->setEnabled(Value);
}

void TControl::SetCaption(const std::string &Value)
{
    FCaption = Value;
}

void TControl::SetColor(TColor Value)
{
    FColor = Value;
    ColorChanged();
}

void TControl::ColorChanged()
{
    if (!FWidget)
        return;
    QPalette p = FWidget->palette();
    p.setColor(QPalette::Window, ToQColor(FColor));
    FWidget->setPalette(p);
}

void TControl::FontChanged()
{
    if (FWidget)
        ApplyFont(FWidget, FFont);
}

namespace {

// A hint whose lines pad their captions with tabs, one tab per missing character, to line up
// the values after them ("caption<tabs>  value") is shown as a table of two columns: at the
// window system's tab stops the padding would push a short caption's value far off to the
// right, out of the tip. Any other hint is shown as it is.
QString HintToolTip(const std::string &Hint)
{
    // Example: "ab\t\t  1\nabc\t  2" gives width 4, then rows "ab" | "1" and "abc" | "2"; a line
    // without two blanks at that width spans both columns.
    const QString text = vt_qt::Q(Hint);
    const qsizetype firstTab = text.indexOf(QLatin1Char('\t'));
    if (firstTab < 0)
        return text;
    // Every caption with its tabs is as wide as the longest caption: the first padded line gives
    // that width, and each line splits there, before the two blanks. Blanks before that point
    // belong to the caption (some catalogue captions end in blanks), blanks after it to the value.
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), firstTab) + 1;
    qsizetype width = firstTab;
    while (width < text.size() && text[width] == QLatin1Char('\t'))
        ++width;
    width -= lineStart;
    QStringList lines = text.split(QLatin1Char('\n'));
    // A trailing newline would otherwise add an empty row.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const auto cell = [](const QString &Attributes, const QString &Text) {
        return QStringLiteral("<td %1>%2</td>").arg(Attributes, Text.toHtmlEscaped());
    };
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QString &line : lines) {
        QString caption = line.left(width);
        qsizetype padding = caption.size();
        while (padding > 0 && caption[padding - 1] == QLatin1Char('\t'))
            --padding;
        caption.truncate(padding);
        html += QStringLiteral("<tr>");
        // A caption still holding a tab within the width does not fit the first line's layout, so
        // its line is shown whole.
        if (line.mid(width, 2) == QStringLiteral("  ") && !caption.contains(QLatin1Char('\t'))) {
            html += cell(QStringLiteral("style=\"white-space:pre\""), caption);
            html += cell(QStringLiteral("style=\"white-space:pre; padding-left:8px\""), line.mid(width + 2));
        } else {
            html += cell(QStringLiteral("colspan=\"2\" style=\"white-space:pre\""), line);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

void TControl::SetHint(const std::string &Value)
{
    FHint = Value;
    // With ShowHint off the tooltip is cleared but FHint is kept, so turning it back on restores
    // it through SetShowHint.
    if (FWidget)
        FWidget->setToolTip(FShowHint ? HintToolTip(FHint) : QString());
}

void TControl::SetShowHint(bool Value)
{
    FShowHint = Value;
    SetHint(FHint);
}

void TControl::SetPopupMenu(TPopupMenu *Menu)
{
    // The old menu is detached first, so it no longer refers to this control.
    if (FPopupMenu)
        FPopupMenu->ControlDestroyed(this);
    FPopupMenu = Menu;
    if (Menu)
        Menu->ControlAttached(this);
}

TForm *TControl::ParentForm() const
{
    const TControl *c = this;
    while (c) {
        // Forms placed inside other controls are passed over; the first parentless form up the
        // chain is returned.
        if (auto *f = dynamic_cast<const TForm *>(c))
            if (!f->Parent())
                return const_cast<TForm *>(f);
        // At the top of the chain the topmost control is returned only if it is a form, else null.
        if (!c->FParent)
            return dynamic_cast<TForm *>(const_cast<TControl *>(c));
        c = c->FParent;
    }
    return nullptr;
}

TPoint TControl::ClientToScreen(TPoint P) const
{
    if (!FWidget)
        return P;
    const QWidget *origin = FWidget;
    // For a form, points are relative to its client widget, matching the coordinates its mouse
    // events report.
    if (auto *f = dynamic_cast<const TForm *>(this))
        origin = f->ClientWidget();
    const QPoint g = origin->mapToGlobal(QPoint(P.X, P.Y));
    return {g.x(), g.y()};
}

void TControl::BringToFront()
{
    if (FWidget)
        FWidget->raise();
}

void TControl::Repaint()
{
    if (FWidget)
        FWidget->repaint();
}

void TControl::Click() { FireEvent(this, OnClick, this); }

// ---------------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent *AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    // Runs before ~TControl, so the children are freed here while this widget still exists.
    MarkTreeDestroying();
    DestroyChildControls();
}

void TWinControl::DestroyChildControls()
{
    // A parent frees the controls shown in it, whoever owns them; each leaves its owner's list.
    while (!FControls.empty()) {
        // Popped and unlinked before delete, so the child's destructor skips removing itself from
        // this list and realigning this parent.
        TControl *c = FControls.back();
        FControls.pop_back();
        c->FParent = nullptr;
        delete c;
    }
}

void TWinControl::SetTabStop(bool Value)
{
    FTabStop = Value;
    if (Widget())
        Widget()->setFocusPolicy(Value ? Qt::StrongFocus : (Widget()->focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus));
}

void TWinControl::SetFocus()
{
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    return Widget() && Widget()->hasFocus();
}

bool TWinControl::CanFocus() const
{
    // Every ancestor must be visible and enabled too, going by the controls' own flags rather than
    // Qt's.
    for (const TControl *c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

TRect TWinControl::AlignRect() const { return ClientRect(); }

void TWinControl::Realign() { AlignControls(nullptr); }

void TWinControl::EnableAlign()
{
    // Each call undoes one lock, and the last one realigns; a call with no lock held does nothing.
    if (FAlignLock > 0 && --FAlignLock == 0)
        AlignControls(nullptr);
}

namespace {

// Orders controls of one alignment by their current position: top-aligned ones by top edge,
// bottom-aligned ones by bottom edge from the lowest up, and the same for left and right.
bool InsertBefore(const TControl *C1, const TControl *C2, TAlign A)
{
    switch (A) {
    case alTop: return C1->Top() < C2->Top();
    case alBottom: return C1->Top() + C1->Height() > C2->Top() + C2->Height();
    case alLeft: return C1->Left() < C2->Left();
    case alRight: return C1->Left() + C1->Width() > C2->Left() + C2->Width();
    default: return false;
    }
}

} // namespace

void TWinControl::AlignControls(TControl *Trigger)
{
    // FAligning stops the re-entry that each child's SetBounds would start through RequestAlign.
    if (FAlignLock || FAligning || Destroying())
        return;
    FAligning = true;
    // Each control takes a strip from the edge of the remaining rectangle. Example: with 0,0 to
    // 200,100 and a top control of height 20, it gets 0,0,200,20, and an alClient control then
    // gets 0,20,200,80.
    TRect r = AlignRect();
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
        // The control that asked for the alignment goes first among equals, then the others by position.
        std::vector<TControl *> list;
        if (Trigger && Trigger->FParent == this && Trigger->Align() == a && Trigger->Visible())
            list.push_back(Trigger);
        for (TControl *c : FControls) {
            if (c == Trigger || c->Align() != a || !c->Visible())
                continue;
            size_t j = 0;
            // Insertion sort: each control goes before the first one it should precede, so the
            // list ends up in position order.
            while (j < list.size() && !InsertBefore(c, list[j], a))
                ++j;
            list.insert(list.begin() + static_cast<long>(j), c);
        }
        for (TControl *c : list) {
            const int w = c->Width(), h = c->Height();
            switch (a) {
            case alTop:
                c->SetBounds(r.Left, r.Top, r.Width(), h);
                // The strip is advanced by the height SetBounds kept, which may differ from the
                // one asked for after clamping.
                r.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - h, r.Width(), h);
                r.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, w, r.Height());
                r.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(r.Right - w, r.Top, w, r.Height());
                r.Right -= c->Width();
                break;
            default:
                c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                break;
            }
            // Once the controls use up the space, the remaining rectangle shrinks to zero size
            // instead of turning inside out, so later controls get sizes of 0.
            if (r.Bottom < r.Top)
                r.Bottom = r.Top;
            if (r.Right < r.Left)
                r.Right = r.Left;
        }
    }
    FAligning = false;
}

void TWinControl::WndProc(TMessage &Message)
{
    if (Message.Msg == WM_NEXTDLGCTL) {
        QWidget *window = Widget() ? Widget()->window() : nullptr;
        QWidget *from = QApplication::focusWidget();
        if (!window)
            return;
        // With the focus in no widget of this window, the search starts from the window itself.
        if (!from || from->window() != window)
            from = window;
        // The next widget in the tab chain that can take the focus.
        for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
            if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return;
    }
    if (OnMessage) {
        // Called through a copy, so a handler that replaces OnMessage does not free the function
        // it is running in.
        auto handler = OnMessage;
        handler(Message);
    }
}

void PostMessage(TWinControl *Target, unsigned Msg, intptr_t WParam, intptr_t LParam)
{
    // A null target is ignored.
    if (!Target)
        return;
    TMessage m;
    m.Msg = Msg;
    m.WParam = WParam;
    m.LParam = LParam;
    // Posted to the control's own object: when the control is freed first, the message goes with it.
    QCoreApplication::postEvent(ControlAccess::Proxy(Target), new VtMessageEvent(m));
}

void TWinControl::UserKeyDown(uint16_t VirtualKey, TShiftState Shift)
{
    int key = VirtualKey;
    // Reverses VirtualKeyOf for F1 to F24; letters and digits already share their codes with Qt.
    if (VirtualKey >= 112 && VirtualKey < 136)
        key = Qt::Key_F1 + (VirtualKey - 112);
    Qt::KeyboardModifiers m;
    if (Shift & ssShift) m |= Qt::ShiftModifier;
    if (Shift & ssAlt) m |= Qt::AltModifier;
    if (Shift & ssCtrl) m |= Qt::ControlModifier;
    QKeyEvent press(QEvent::KeyPress, key, m);
    // Sent straight to the widget, so it passes the proxy's filter and fires OnKeyDown and
    // OnKeyPress as a real key would.
    QCoreApplication::sendEvent(Widget(), &press);
}
