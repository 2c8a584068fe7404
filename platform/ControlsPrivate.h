// Internal to platform/: how controls meet the widgets behind them.
#pragma once
#include "platform/Application.h"
#include "platform/Controls.h"

#include <QEvent>
#include <QObject>
#include <QPoint>

class QWidget;

// The event posted for PostMessage; it is handled as part of the user's act that posted it.
class VtMessageEvent : public QEvent {
public:
    static QEvent::Type TypeId();
    explicit VtMessageEvent(const TMessage &M) : QEvent(TypeId()), Message(M), Act(CurrentUserAct()) {}
    TMessage Message;
    uint64_t Act;
};

// Turns widget events into the control's events, behind the exception barrier.
class ControlEventProxy : public QObject {
public:
    explicit ControlEventProxy(TControl *C) : Control(C) {}
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    bool event(QEvent *Event) override;
    TControl *Control;
    bool MouseClicks = true;  // OnClick from a mouse release (panels, labels, shapes)
};

struct ControlAccess {
    static ControlEventProxy *Proxy(const TControl *C);
    // Mouse events of another object (a scroll area's viewport) count as the control's.
    static void Watch(TControl *C, QObject *O);
    static void SetMouseClicks(TControl *C, bool On);
    static void FromWidget(TControl *C, int L, int T, int W, int H) { C->UpdateBoundsFromWidget(L, T, W, H); }
    static bool Applying(const TControl *C);
    // A mouse position Watched reported (a viewport, the control's widget) in the control's own
    // coordinates; a form's count from its client area, below its menu bar. Every mouse path
    // maps through here.
    static QPoint ClientPoint(const TControl *C, const QObject *Watched, const QPoint &P);
};

// Applies a control's font to its widget at the screen's dots per inch.
void ApplyFont(QWidget *W, const TFont &F);
// Qt colour of a toolkit colour.
#include <QColor>
#include <QPalette>
QColor ToQColor(TColor C);
// Sets a colour for the enabled states only; a disabled control keeps the style's greyed look.
void SetEnabledColor(QPalette &P, QPalette::ColorRole Role, const QColor &C);
