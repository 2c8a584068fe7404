/*
 * Builds and fills the controls of dialogs made in code, and stops SNMP binders before they are
 * freed. Two families make controls: the first finds each control's owner from the form that holds
 * its parent, and the Place helpers take the owning form explicitly. The message helpers write a
 * text to status panel 0 or a memo and then register it through
 * VtSNMPRequest2Controls::ShowFormFailure, so that the binders' rule decides when it gives way.
 * The stop helpers clear the request's Alive flag first, then run window messages while the binder
 * stays Busy, either with no limit or within a time limit.
 */
#include "dialogs/common/FormKit.h"

#include <algorithm>
#include <chrono>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Controls.h"

namespace FormKit {

namespace {

// Names the control and gives it its parent, then returns the same pointer so each factory can go
// on setting it up.
template <class T> T *Adopt(T *Control, TWinControl *Parent, const std::string &Name)
{
    Control->Name = Name;
    Control->SetParent(Parent);
    return Control;
}

// The form the parent sits in owns the control; a parent outside any form owns it itself.
TComponent *OwnerOf(TWinControl *Parent)
{
    // ParentForm is null when the parent sits in no form; the parent then owns the control itself.
    TForm *form = Parent->ParentForm();
    return form ? static_cast<TComponent *>(form) : static_cast<TComponent *>(Parent);
}

}  // namespace

// ---- Controls owned by the form that holds their parent ---------------------------------------

TLabel *Label(TWinControl *Parent, const std::string &Caption, int Left, int Top)
{
    // Labels get an empty name, so callers reach a label only through the returned pointer.
    auto *label = Adopt(new TLabel(OwnerOf(Parent)), Parent, std::string());
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

TEdit *Edit(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *edit = Adopt(new TEdit(OwnerOf(Parent)), Parent, Name);
    // The height is fixed at 21; only the left, top and width come from the caller.
    edit->SetBounds(Left, Top, Width, 21);
    edit->SetTabStop(true);
    return edit;
}

TComboBox *DropDownList(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *combo = Adopt(new TComboBox(OwnerOf(Parent)), Parent, Name);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(Left, Top, Width, 21);
    combo->SetTabStop(true);
    return combo;
}

TCheckBox *CheckBox(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                    int Width)
{
    auto *box = Adopt(new TCheckBox(OwnerOf(Parent)), Parent, Name);
    box->SetCaption(Caption);
    box->SetBounds(Left, Top, Width, 17);
    return box;
}

TButton *Button(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                int Width)
{
    auto *button = Adopt(new TButton(OwnerOf(Parent)), Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    button->SetTabStop(true);
    return button;
}

TBitBtn *BitButton(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width)
{
    auto *button = Adopt(new TBitBtn(OwnerOf(Parent)), Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    button->SetTabStop(true);
    return button;
}

TPanel *Panel(TWinControl *Parent, const std::string &Name, TAlign Align, int Size)
{
    auto *panel = Adopt(new TPanel(OwnerOf(Parent)), Parent, Name);
    // Size becomes the height for top and bottom alignment and the width for left and right; any
    // other alignment ignores Size. Size is set before Align.
    if (Align == alTop || Align == alBottom)
        panel->SetHeight(Size);
    else if (Align == alLeft || Align == alRight)
        panel->SetWidth(Size);
    panel->SetAlign(Align);
    return panel;
}

TListView *ListView(TWinControl *Parent, const std::string &Name, TAlign Align, bool KeepSelectionShown)
{
    auto *list = Adopt(new TListView(OwnerOf(Parent)), Parent, Name);
    list->SetAlign(Align);
    list->SetReadOnly(true);
    list->SetRowSelect(true);
    list->SetGridLines(true);
    if (KeepSelectionShown)
        list->SetHideSelection(false);
    return list;
}

TMemo *Memo(TWinControl *Parent, const std::string &Name, TAlign Align, int Height)
{
    auto *memo = Adopt(new TMemo(OwnerOf(Parent)), Parent, Name);
    // The height is set before the alignment; an alignment that stretches the memo vertically
    // overrides it.
    memo->SetHeight(Height);
    memo->SetAlign(Align);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    return memo;
}

TStatusBar *StatusBar(TWinControl *Parent, const std::string &Name, int Panels)
{
    auto *bar = Adopt(new TStatusBar(OwnerOf(Parent)), Parent, Name);
    bar->SetHeight(19);
    bar->SetAlign(alBottom);
    // Every panel is 1000 wide. A Panels value of 0 or less adds none, which leaves the bar with
    // simple text only.
    for (int k = 0; k < Panels; ++k)
        bar->Panels()->Add()->SetWidth(1000);
    return bar;
}

TStaticText *StaticText(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top)
{
    auto *text = Adopt(new TStaticText(OwnerOf(Parent)), Parent, Name);
    text->SetCaption(Caption);
    text->SetLeft(Left);
    text->SetTop(Top);
    return text;
}

TStaticText *CountText(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *text = Adopt(new TStaticText(OwnerOf(Parent)), Parent, Name);
    // AutoSize is off, so the width and the 21 height stay fixed whatever the centred text is.
    text->SetAutoSize(false);
    text->SetAlignment(taCenter);
    text->SetBorderStyle(sbsSunken);
    text->SetBounds(Left, Top, Width, 21);
    return text;
}

// ---- Controls owned by a given form, placed at given bounds ------------------------------------

TLabel *PlaceLabel(TForm *Form, TWinControl *Parent, const std::string &Caption, int Left, int Top)
{
    // Placed by left and top only, with no name, owned by Form rather than by the parent's form.
    auto *l = new TLabel(Form);
    l->SetParent(Parent);
    l->SetLeft(Left);
    l->SetTop(Top);
    l->SetCaption(Caption);
    return l;
}

TButton *PlaceButton(TForm *Form, TWinControl *Parent, const std::string &Name, const std::string &Caption,
                     int Left, int Top, int Width, int Height)
{
    auto *b = Place<TButton>(Form, Parent, Name, Left, Top, Width, Height);
    b->SetCaption(Caption);
    return b;
}

TStatusBar *PlaceStatusBar(TForm *Form)
{
    // The name is fixed as "StatusBar1" with one 50-wide panel, so a form can hold only one bar
    // made this way.
    auto *bar = new TStatusBar(Form);
    bar->Name = "StatusBar1";
    bar->SetParent(Form);
    bar->SetHeight(19);
    bar->SetAlign(alBottom);
    bar->Panels()->Add()->SetWidth(50);
    return bar;
}

TMemo *PlaceMemo(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width, int Height)
{
    auto *m = Place<TMemo>(Form, Parent, Name, Left, Top, Width, Height);
    m->SetReadOnly(true);
    m->SetScrollBars(ssVertical);
    return m;
}

TListView *PlaceListView(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width,
                         int Height)
{
    auto *lv = Place<TListView>(Form, Parent, Name, Left, Top, Width, Height);
    lv->SetReadOnly(true);
    lv->SetRowSelect(true);
    lv->SetHideSelection(false);
    return lv;
}

// ---- Messages ----------------------------------------------------------------------------------

void SetPanelText(TStatusBar *Bar, const std::string &Text, const VtSNMPRequest2Controls *Failed)
{
    // Unlike ShowInPanel0, a bar without panels shows nothing here, and ShowFormFailure is not
    // called for it either.
    if (!Bar || Bar->Panels()->Count() == 0)
        return;
    Bar->Panels()->Items(0)->SetText(Text);
    // A failure in the form's words gives way by the binders' rule, as their own lines do.
    VtSNMPRequest2Controls::ShowFormFailure(Bar, Text, Failed);
}

void ShowInPanel0(TStatusBar *Bar, const std::string &Text, const VtSNMPRequest2Controls *Failed)
{
    if (!Bar)
        return;
    // A bar with panels gets the text in panel 0; a bar without panels gets it as its simple text.
    if (Bar->Panels()->Count() > 0)
        Bar->Panels()->Items(0)->SetText(Text);
    else
        Bar->SetSimpleText(Text);
    VtSNMPRequest2Controls::ShowFormFailure(Bar, Text, Failed);
}

void AddMemoLine(TMemo *Memo, const std::string &Text, const VtSNMPRequest2Controls *Failed)
{
    if (!Memo)
        return;
    Memo->Lines()->Add(Text);
    VtSNMPRequest2Controls::ShowFormFailure(Memo, Text, Failed);
}

namespace {

void ShowAsBinderFailure(VtSNMPRequest2Controls *Binder, const std::string &Text, bool Write)
{
    // Operation is set to 1 for a write and 0 for a read before the line is shown, so the binder
    // reports the right kind of operation.
    Binder->Operation = Write ? 1 : 0;
    Binder->ShowFailureLine(Text);
}

}  // namespace

void ShowBinderFailureText(VtSNMPRequest2Controls *Binder, TMemo *Memo, const std::string &Text, bool Write)
{
    // Only when the binder writes its own lines to this same memo does the text become the
    // binder's failure. Otherwise it is added as the form's line, with Binder passed as Failed, so
    // the binder's next success still ends it.
    if (Binder && Binder->WritesTo(Memo))
        ShowAsBinderFailure(Binder, Text, Write);
    else
        AddMemoLine(Memo, Text, Binder);
}

void ShowBinderFailureText(VtSNMPRequest2Controls *Binder, TStatusBar *Bar, const std::string &Text, bool Write)
{
    if (Binder && Binder->WritesTo(Bar))
        ShowAsBinderFailure(Binder, Text, Write);
    else
        ShowInPanel0(Bar, Text, Binder);
}

void ShowBinderFailure(VtSNMPRequest2Controls *Binder, TMemo *Memo, const std::string &Text, bool Write)
{
    // This overload checks only that the binder has some MessageTarget, not that the target is
    // Memo, so the status line may go to a control other than Memo.
    if (Binder && Binder->MessageTarget) {
        Binder->Operation = Write ? 1 : 0;
        Binder->ShowResult(Text);
    } else {
        AddMemoLine(Memo, Text, Binder);
    }
}

bool RefusedByDevice(const VtSNMPError &Result)
{
    // The band of the reply's error-status values 1 to 18 (tooBig to inconsistentName).
    return Result.Code <= -101 && Result.Code >= -118;
}

void ShowWarning(TWinControl *Owner, const std::string &Text)
{
    // The caption is the application's title, or the executable's file name when there is no
    // Application object.
    MessageBox(Owner, Text, Application ? Application->Title : ExeFileName(), MB_OK | MB_ICONWARNING);
}

void FocusIfEnabled(TWinControl *Control)
{
    // A null control, a disabled control, or one that cannot take the focus is left alone.
    if (Control && Control->Enabled() && Control->CanFocus())
        Control->SetFocus();
}

// ---- Binder on close ---------------------------------------------------------------------------

void WaitWhileBusy(VtSNMPRequest2Controls *Binder)
{
    // This has no time limit: it returns only once Busy clears. Pumping messages lets the binder's
    // own handlers run and finish the step.
    while (Binder && Binder->Busy)
        Application->ProcessMessages();
}

void StopBinder(VtSNMPRequest2Controls *Binder, BinderWait Wait)
{
    if (!Binder)
        return;
    VtSNMPRequest &request = *Binder->Request;
    // Alive is cleared before any waiting, so that a walk sends no further step while the last one
    // ends.
    request.Alive = 0;
    if (Wait == BinderWait::UntilIdle) {
        WaitWhileBusy(Binder);
        return;
    }
    // With Timeout 300 and Retries 2, the limit is 300 × 10 × 3 + 1000 = 10000 ticks of
    // GetTickCount. Negative values count as 0, which leaves 1000.
    const uint32_t limit = static_cast<uint32_t>(std::max(request.Timeout, 0)) * 10u *
                               static_cast<uint32_t>(std::max(request.Retries, 0) + 1) +
                           1000u;
    const uint32_t start = GetTickCount();
    // The elapsed time comes from unsigned subtraction, so it stays correct when the tick count
    // wraps past its maximum.
    while (Binder->Busy && GetTickCount() - start < limit) {
        if (Application)
            Application->ProcessMessages();
        // The 1 ms sleep comes only while still busy after pumping, so the loop does not spin at
        // full speed.
        if (Binder->Busy)
            Sleep(1);
    }
}

void StopBinderWithin(VtSNMPRequest2Controls *Binder, uint32_t LimitMs)
{
    if (!Binder)
        return;
    // Same as StopBinder, but the limit is given in milliseconds and measured on the steady clock,
    // without sleeping between pumps.
    Binder->Request->Alive = 0;
    const auto start = std::chrono::steady_clock::now();
    while (Binder->Busy && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(LimitMs))
        Application->ProcessMessages();
}

}  // namespace FormKit
