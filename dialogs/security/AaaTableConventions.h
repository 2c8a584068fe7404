#pragma once
// What the AAA table forms (the method lists and the authentication servers) do alike: the
// button row under the edits and its handlers, the enabled state of a chosen and of no chosen
// row, a refusal, and the write that leaves columns out of one SET and reads the table again.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/common/FormKit.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Controls;

// "Refresh", "Edit", "Add" and "Delete", 85 apart from Left, into the form's members of those names.
template <class F> void PlaceAaaTableButtons(F *Form, TWinControl *Parent, int Left, int Top)
{
    Form->GetButton = FormKit::Button(Parent, "GetButton", "Refresh", Left, Top);
    Form->EditButton = FormKit::Button(Parent, "EditButton", "Edit", Left + 85, Top);
    Form->AddButton = FormKit::Button(Parent, "AddButton", "Add", Left + 170, Top);
    Form->DeleteButton = FormKit::Button(Parent, "DeleteButton", "Delete", Left + 255, Top);
}

// The buttons, the list and the close call the form's handlers of the same names.
template <class F> void HookAaaTableHandlers(F *Form)
{
    Form->GetButton->OnClick = [Form](TObject *S) { Form->GetButtonClick(S); };
    Form->EditButton->OnClick = [Form](TObject *S) { Form->EditButtonClick(S); };
    Form->AddButton->OnClick = [Form](TObject *S) { Form->AddButtonClick(S); };
    Form->DeleteButton->OnClick = [Form](TObject *S) { Form->DeleteButtonClick(S); };
    Form->ListView1->OnClick = [Form](TObject *S) { Form->ListView1Click(S); };
    Form->ListView1->OnChange = [Form](TObject *S, TListItem *I, TItemChange C) { Form->ListView1Change(S, I, C); };
    Form->OnClose = [Form](TObject *S, TCloseAction &A) { Form->FormClose(S, A); };
}

// With a row chosen: Edit on, Delete as Deletable, the key controls and Add off. Without:
// Edit and Delete off, the key controls and Add on.
void ShowAaaRowChosen(TButton *Edit, TButton *Delete, TButton *Add, std::initializer_list<TWinControl *> Keys,
                      bool Chosen, bool Deletable = true);

// A message box, then the focus to the control when it is enabled; always false.
bool RefuseAaaAction(const std::string &Message, TWinControl *Focus = nullptr);

// The number of list rows as the counter's caption.
void ShowAaaRowCount(TStaticText *Counter, TListView *List);

// What a write or a read does afterwards: List lets go of its row, Reset puts the buttons back,
// Clear empties the edits (may be empty), Report shows a failure.
struct TAaaAfterward {
    TListView *List;
    std::function<void()> Reset;
    std::function<void()> Clear;
    std::function<void(const std::string &)> Report;
};

// Reads the table; Reset and Clear either way, a failure reported last.
void ReadAaaTable(VtSNMPRequest2Controls *Binder, const TAaaAfterward &After);

// Saves the access flags, lets LeaveOut mark the columns not to write, writes the row, puts the
// flags back and reads the table again. A failure puts the flags back too (after Reset, before
// Clear), so that no column stays out of later requests, and is reported.
void WriteAaaRow(VtSNMPRequest2Controls *Binder, std::vector<int32_t> &SavedFlags,
                 const std::function<void()> &LeaveOut, const TAaaAfterward &After);
