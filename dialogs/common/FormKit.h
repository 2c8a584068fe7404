#pragma once
// What the dedicated dialogs do alike when they build a form in code: placing their controls,
// writing a result to status panel 0 or a memo, warning boxes, moving the focus, and stopping a
// binder before it is freed. High-DPI scaling is ScaleDedicatedForm in FormScaling.h.

#include <cstdint>
#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Controls;
struct VtSNMPError;

namespace FormKit {

// ---- Controls owned by the form that holds their parent ---------------------------------------

TLabel *Label(TWinControl *Parent, const std::string &Caption, int Left, int Top);
TEdit *Edit(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);
TComboBox *DropDownList(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);
TCheckBox *CheckBox(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                    int Width);
TButton *Button(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                int Width = 75);
// A bitmap button without a glyph, placed as Button places a button.
TBitBtn *BitButton(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width = 75);
TPanel *Panel(TWinControl *Parent, const std::string &Name, TAlign Align, int Size);
// Read-only, whole-row selection, grid lines; KeepSelectionShown keeps the selected row marked
// while the list has no focus.
TListView *ListView(TWinControl *Parent, const std::string &Name, TAlign Align, bool KeepSelectionShown = false);
// A read-only memo for status lines.
TMemo *Memo(TWinControl *Parent, const std::string &Name, TAlign Align, int Height);
// A status bar along the bottom with the given number of panels (0: simple text only).
TStatusBar *StatusBar(TWinControl *Parent, const std::string &Name, int Panels);
TStaticText *StaticText(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left,
                        int Top);
// A centred, sunken static text (the row counts beside the buttons).
TStaticText *CountText(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);

// ---- Controls owned by a given form, placed at given bounds ------------------------------------

template <class T>
T *Place(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width, int Height)
{
    T *c = new T(Form);
    c->Name = Name;
    c->SetParent(Parent);
    c->SetBounds(Left, Top, Width, Height);
    return c;
}

TLabel *PlaceLabel(TForm *Form, TWinControl *Parent, const std::string &Caption, int Left, int Top);
TButton *PlaceButton(TForm *Form, TWinControl *Parent, const std::string &Name, const std::string &Caption,
                     int Left, int Top, int Width = 75, int Height = 25);
// "StatusBar1" along the bottom with one panel of width 50.
TStatusBar *PlaceStatusBar(TForm *Form);
// A read-only memo.
TMemo *PlaceMemo(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width, int Height);
// A list view in report style with whole-row selection that stays marked without the focus.
TListView *PlaceListView(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width,
                         int Height);

// ---- Messages ----------------------------------------------------------------------------------

// The form's words in the three places below give way by the binders' rule, as their own lines
// do. Failed: the binder whose read or write they tell of, where it writes no line itself; its
// next success in a later act of the user lets them go too.
// The text of panel 0 (nothing when the bar has no panel).
void SetPanelText(TStatusBar *Bar, const std::string &Text, const VtSNMPRequest2Controls *Failed = nullptr);
// The text of panel 0; a bar without panels keeps it as its simple text.
void ShowInPanel0(TStatusBar *Bar, const std::string &Text, const VtSNMPRequest2Controls *Failed = nullptr);
// A new line of the memo.
void AddMemoLine(TMemo *Memo, const std::string &Text, const VtSNMPRequest2Controls *Failed = nullptr);
// A caught failure of the binder's read, or of its write (Write true), in the words it was raised
// with: where the binder's lines go (the memo, or the bar's panel 0 or simple text) and kept as
// that binder's failure, so that its next result takes its place by the binders' rule (a poll's
// next Ok replaces the poll's failure). While the binder writes elsewhere, or there is none yet,
// it is the form's own failure there, which the binder's next success in a later act also ends.
void ShowBinderFailureText(VtSNMPRequest2Controls *Binder, TMemo *Memo, const std::string &Text, bool Write);
void ShowBinderFailureText(VtSNMPRequest2Controls *Binder, TStatusBar *Bar, const std::string &Text, bool Write);
// A caught failure of a read, or of a write (Write true) that may have failed before the
// binder sent it: the Get or Set status line with the text on the binder's target, or, without
// one (or before the binder is made), the text alone as a line of the memo.
void ShowBinderFailure(VtSNMPRequest2Controls *Binder, TMemo *Memo, const std::string &Text, bool Write);
// A warning box with one OK button.
void ShowWarning(TWinControl *Owner, const std::string &Text);
// Whether a failed request was refused by the device itself (an error-status in its reply), as
// against a reply that never came, after which the device may still be carrying the write out.
bool RefusedByDevice(const VtSNMPError &Result);

// Focuses the control when it can take the focus (enabled and shown).
void FocusIfEnabled(TWinControl *Control);

// ---- Binder on close ---------------------------------------------------------------------------

// How long a close lets a busy binder finish its step.
enum class BinderWait {
    // The request's time-out times its tries, plus a second: a stopped walk sends no further
    // step, so its last one ends within that; a later reply is dropped by the binder's destructor.
    RequestTime,
    // As long as it takes.
    UntilIdle,
};

// Lets window messages run while the binder is busy.
void WaitWhileBusy(VtSNMPRequest2Controls *Binder);
// Clears the request's Alive and lets window messages run while the binder is busy, within
// the wait. Null does nothing.
void StopBinder(VtSNMPRequest2Controls *Binder, BinderWait Wait = BinderWait::RequestTime);
// The same, waiting at most LimitMs milliseconds.
void StopBinderWithin(VtSNMPRequest2Controls *Binder, uint32_t LimitMs);

// Stops the binder, frees it and then clears the pointer. Null does nothing.
template <class B> void StopAndFreeBinder(B *&Binder, BinderWait Wait = BinderWait::RequestTime)
{
    if (!Binder)
        return;
    StopBinder(Binder, Wait);
    delete Binder;
    Binder = nullptr;
}
template <class B> void StopAndFreeBinderWithin(B *&Binder, uint32_t LimitMs)
{
    if (!Binder)
        return;
    StopBinderWithin(Binder, LimitMs);
    delete Binder;
    Binder = nullptr;
}
// Clears the pointer first, so that a handler running while the binder finishes sees it gone,
// then stops it (until idle) and frees it. Null does nothing.
template <class B> void DetachAndFreeBinder(B *&Binder)
{
    B *binder = Binder;
    Binder = nullptr;
    if (!binder)
        return;
    StopBinder(binder, BinderWait::UntilIdle);
    delete binder;
}

}  // namespace FormKit
