// Forms (top-level or embedded) and scroll boxes.
#pragma once
#include "platform/Controls.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter, poDesktopCenter };

using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(TObject *Sender, bool &CanClose)>;

// Messages the toolkit posts to its own forms.
constexpr unsigned CM_RELEASE = 0xB000 + 33;
constexpr unsigned CM_ACTIVATE = 0xB000 + 34;

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent *AOwner);
    ~TScrollBox() override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    TRect AlignRect() const override;
    QWidget *ClientWidget() const override;
    // The scroll range: the right and bottom edge of the farthest visible child.
    int RangeWidth() const { return FRangeW; }
    int RangeHeight() const { return FRangeH; }
    enum TBorderStyle { bsNone, bsSingle };
    void SetBorderStyle(TBorderStyle Value);
    // On: a scroll bar shows only for a direction the children exceed. Off: no scroll bars.
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);

protected:
    void ChildrenChanged() override;
    void ApplyBounds() override;
    void ColorChanged() override;

private:
    QWidget *FInner = nullptr;
    int FRangeW = 0, FRangeH = 0;
    TBorderStyle FBorderStyle = bsSingle;
    bool FAutoScroll = true;
};

class TForm : public TWinControl {
public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    void SetCaption(const std::string &Value) override;
    void SetParent(TWinControl *AParent) override;

    int ClientWidth() const override { return FWidth - FrameWidth(); }
    int ClientHeight() const override { return std::max(0, FHeight - FrameHeight() - MenuBarHeight()); }
    void SetClientWidth(int V) override { SetWidth(V + FrameWidth()); }
    void SetClientHeight(int V) override { SetHeight(V + FrameHeight() + MenuBarHeight()); }

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    unsigned BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(unsigned Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }

    void SetVisible(bool Value) override;
    int ShowModal();
    // Shown modal, the other windows are disabled rather than blocked: their input stops as
    // before, but a close from the window system still reaches them (for a blocked window the
    // toolkit drops it unseen). For a dialog that runs work its owner's close must stop.
    bool ModalLetsOthersClose = false;
    bool Modal() const { return FModal; }
    void Close();
    // Frees the form once the current event has returned; calling it again changes nothing.
    void Release();
    bool ReleasePending() const { return FReleasePending; }

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }

    TWinControl *ActiveControl() const;
    void SetActiveControl(TWinControl *Control);

    // Runs OnCreate; a form built in code calls it at the end of its constructor.
    void DoCreate();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    bool CloseQuery();
    void WndProc(TMessage &Message) override;

    // Window frame around the client area by border style (none for bsNone).
    int FrameWidth() const;
    int FrameHeight() const;
    // Height of the main menu bar above the client area, one row or more at the window's
    // width; 0 without a main menu.
    int MenuBarHeight() const;
    static constexpr int MenuBarMetric = 24;
    // Puts a menu bar widget above the client area (replacing an earlier one) and keeps the
    // client height: the window grows by the bar. Platform code only.
    void SetMenuBar(QWidget *Bar);
    // The menu bar's number of rows changed (menus shown, hidden or the window resized).
    void MenuBarRowsChanged();
    // Children go below the menu bar when the form has one.
    QWidget *ClientWidget() const override;

    void WindowGeometryChanged();  // the window system moved or resized the window
    void WindowActivated();         // the window became active

protected:
    void ApplyBounds() override;
    void ApplyVisible() override;
    void ColorChanged() override;

private:
    void ApplyWindowFlags();
    void ApplyPosition();
    void LayOutMenuBar();
    void CloseModal();
    TFormBorderStyle FBorderStyle = bsSizeable;
    unsigned FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition FPosition = poDesigned;
    bool FModal = false;
    int FModalResult = mrNone;
    bool FReleasePending = false;
    bool FActivatedThisShowing = false;
    TWinControl *FActiveControl = nullptr;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A form's modal loop: it runs from once the form is shown and focused until the form closes.
// Loops are numbered upwards as they start.
struct TModalLoop {
    TForm *Form = nullptr;
    uint64_t Number = 0;
};
// The modal loops running now, the innermost last (nested shows stack up).
std::vector<TModalLoop> ModalLoops();
