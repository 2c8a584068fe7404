// Controls: geometry, alignment, visibility, focus and posted messages.
#pragma once
#include "platform/Components.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TWinControl;
class TPopupMenu;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent = std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject *Sender, char &Key)>;
// Key is a virtual-key code (VK_F1 = 112 ...); setting it to 0 swallows the key.
using TKeyEvent = std::function<void(TObject *Sender, uint16_t &Key, TShiftState Shift)>;

// A window message posted to a control: handled after the current event has returned.
struct TMessage {
    unsigned Msg = 0;
    intptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

constexpr unsigned WM_NEXTDLGCTL = 0x0028;  // move the focus to the next control of the form
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;

void PostMessage(TWinControl *Target, unsigned Msg, intptr_t WParam = 0, intptr_t LParam = 0);

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
struct TPoint {
    int X = 0, Y = 0;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent *AOwner);
    ~TControl() override;

    TWinControl *Parent() const { return FParent; }
    virtual void SetParent(TWinControl *AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int V) { SetBounds(V, FTop, FWidth, FHeight); }
    void SetTop(int V) { SetBounds(FLeft, V, FWidth, FHeight); }
    void SetWidth(int V) { SetBounds(FLeft, FTop, V, FHeight); }
    void SetHeight(int V) { SetBounds(FLeft, FTop, FWidth, V); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }

    // Inner size; the same as the outer one except for forms with a frame.
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    virtual void SetClientWidth(int V) { SetWidth(V); }
    virtual void SetClientHeight(int V) { SetHeight(V); }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);

    // The control's own flags: a hidden or disabled parent does not change them.
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;  // visible itself and every parent up to a shown form
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    virtual std::string Caption() const { return FCaption; }
    virtual void SetCaption(const std::string &Value);
    std::string Text() const { return GetText(); }
    void SetText(const std::string &Value) { SetTextValue(Value); }

    TColor Color() const { return FColor; }
    virtual void SetColor(TColor Value);
    TFont *Font() { return &FFont; }
    const TFont *Font() const { return &FFont; }

    std::string Hint() const { return FHint; }
    void SetHint(const std::string &Value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);

    TPopupMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu *Menu);

    TForm *ParentForm() const;  // the form this control sits in (itself for a form)
    TPoint ClientToScreen(TPoint P) const;

    void BringToFront();
    void Repaint();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    // Runs OnClick as a user click would.
    virtual void Click();

    bool EventsBlocked() const override;

    // The widget behind the control; platform code only.
    QWidget *Widget() const { return FWidget; }

protected:
    void SetWidget(QWidget *W);  // takes ownership
    virtual std::string GetText() const { return Caption(); }
    virtual void SetTextValue(const std::string &Value) { SetCaption(Value); }
    virtual void ApplyBounds();
    void PlaceWidget(int X, int Y, int W, int H);  // moves the widget without echoing it back
    virtual void ApplyVisible();
    virtual void FontChanged();
    virtual void ColorChanged();
    void RequestAlign();  // the parent re-aligns its children at once
    void MarkTreeDestroying();
    // Sets the stored bounds without touching the widget (the window system moved it).
    void UpdateBoundsFromWidget(int ALeft, int ATop, int AWidth, int AHeight);

    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clBtnFace;
    TFont FFont;

private:
    friend class TWinControl;
    friend struct ControlAccess;
    QWidget *FWidget = nullptr;
    TWinControl *FParent = nullptr;
    TAlign FAlign = alNone;
    std::string FCaption;
    std::string FHint;
    bool FShowHint = false;
    TPopupMenu *FPopupMenu = nullptr;
    struct Impl;
    std::unique_ptr<Impl> d;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent *AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl *Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;

    // Pixels kept free inside the edge before aligned children are placed.
    virtual TRect AlignRect() const;
    void Realign();
    void DisableAlign() { ++FAlignLock; }
    void EnableAlign();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    // A key as the user presses it, through the window system's event path (tests).
    void UserKeyDown(uint16_t VirtualKey, TShiftState Shift);

    // Posted messages land here; WM_NEXTDLGCTL moves the focus on; others go to OnMessage.
    virtual void WndProc(TMessage &Message);
    std::function<void(TMessage &Message)> OnMessage;

    // The widget children are put into (a scroll area's inner widget, for example).
    virtual QWidget *ClientWidget() const { return Widget(); }

protected:
    void AlignControls(TControl *Trigger);
    void DestroyChildControls();
    virtual void ChildrenChanged() {}

private:
    friend class TControl;
    friend struct ControlAccess;
    std::vector<TControl *> FControls;
    bool FTabStop = false;
    int FAlignLock = 0;
    bool FAligning = false;
};

// A control drawn by its own widget, with bevels (panels, status bars).
enum TBevelCut { bvNone, bvLowered, bvRaised };
