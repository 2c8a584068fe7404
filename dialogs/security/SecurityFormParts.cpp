/*
 * Builds the security dialogs' controls in code. Each factory creates a control owned by the
 * parent's form, names and parents it, then sets a fixed size or an alignment. The other helpers
 * write status panel 0, focus a control, and free a binder once it is idle.
 */
#include "dialogs/security/SecurityFormParts.h"
#include "dialogs/common/FormScaling.h"

#include <cmath>

#include "main_window/MainUnit.h"
#include "platform/Application.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

namespace {

// The name is set before the parent, and the control is returned so that each factory can go on
// configuring it.
template <class T> T *Place(T *Control, TWinControl *Parent, const std::string &Name)
{
    Control->Name = Name;
    Control->SetParent(Parent);
    return Control;
}

// The form holding the parent owns the control and so frees it; a parent outside any form owns the
// control itself.
TComponent *OwnerOf(TWinControl *Parent)
{
    TForm *form = Parent->ParentForm();
    return form ? static_cast<TComponent *>(form) : static_cast<TComponent *>(Parent);
}

}  // namespace

namespace SecurityParts {

TLabel *NewLabel(TWinControl *Parent, const std::string &Caption, int Left, int Top)
{
    // Labels are given an empty name.
    auto *label = Place(new TLabel(OwnerOf(Parent)), Parent, std::string());
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

TEdit *NewEdit(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *edit = Place(new TEdit(OwnerOf(Parent)), Parent, Name);
    // Fixed heights: 21 for edits and drop-down lists, 17 for check boxes, 25 for buttons.
    edit->SetBounds(Left, Top, Width, 21);
    edit->SetTabStop(true);
    return edit;
}

TComboBox *NewDropDownList(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *combo = Place(new TComboBox(OwnerOf(Parent)), Parent, Name);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(Left, Top, Width, 21);
    combo->SetTabStop(true);
    return combo;
}

TCheckBox *NewCheckBox(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                       int Width)
{
    auto *box = Place(new TCheckBox(OwnerOf(Parent)), Parent, Name);
    box->SetCaption(Caption);
    box->SetBounds(Left, Top, Width, 17);
    return box;
}

TButton *NewButton(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width)
{
    auto *button = Place(new TButton(OwnerOf(Parent)), Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    return button;
}

TBitBtn *NewBitBtn(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width)
{
    auto *button = Place(new TBitBtn(OwnerOf(Parent)), Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    return button;
}

TPanel *NewPanel(TWinControl *Parent, const std::string &Name, TAlign Align, int Size)
{
    auto *panel = Place(new TPanel(OwnerOf(Parent)), Parent, Name);
    // Size is a height for top or bottom panels, a width for left or right ones, and unused for
    // any other alignment; it is applied before the alignment.
    if (Align == alTop || Align == alBottom)
        panel->SetHeight(Size);
    else if (Align == alLeft || Align == alRight)
        panel->SetWidth(Size);
    panel->SetAlign(Align);
    return panel;
}

TListView *NewListView(TWinControl *Parent, const std::string &Name, TAlign Align)
{
    auto *list = Place(new TListView(OwnerOf(Parent)), Parent, Name);
    list->SetAlign(Align);
    list->SetReadOnly(true);
    list->SetRowSelect(true);
    list->SetGridLines(true);
    return list;
}

TMemo *NewMessageMemo(TWinControl *Parent, const std::string &Name, TAlign Align, int Height)
{
    auto *memo = Place(new TMemo(OwnerOf(Parent)), Parent, Name);
    memo->SetHeight(Height);
    memo->SetAlign(Align);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    return memo;
}

TStatusBar *NewStatusBar(TWinControl *Parent, const std::string &Name, int Panels)
{
    auto *bar = Place(new TStatusBar(OwnerOf(Parent)), Parent, Name);
    bar->SetHeight(19);
    bar->SetAlign(alBottom);
    for (int k = 0; k < Panels; ++k)
        bar->Panels()->Add()->SetWidth(1000);
    return bar;
}

TStaticText *NewStaticText(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left,
                           int Top)
{
    auto *text = Place(new TStaticText(OwnerOf(Parent)), Parent, Name);
    text->SetCaption(Caption);
    text->SetLeft(Left);
    text->SetTop(Top);
    return text;
}

void ScaleForScreen(TForm *Form) { ScaleDedicatedForm(Form); }

void SetPanelText(TStatusBar *Bar, const std::string &Text)
{
    // A null bar or a bar with no panels is left alone.
    if (Bar && Bar->Panels()->Count() > 0)
        Bar->Panels()->Items(0)->SetText(Text);
}

void FreeBinderWhenIdle(VtSNMPRequest2Edits *&Binder)
{
    if (!Binder)
        return;
    // Alive is cleared before the wait; ProcessMessages lets other handlers and pending messages
    // run while the loop spins.
    Binder->Request->Alive = 0;
    while (Binder->Busy)
        Application->ProcessMessages();
    delete Binder;
    // Cleared so that any later call returns at once.
    Binder = nullptr;
}

void FocusIfEnabled(TWinControl *Control)
{
    if (Control && Control->Enabled() && Control->CanFocus())
        Control->SetFocus();
}

}  // namespace SecurityParts
