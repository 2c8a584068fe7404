#pragma once
// What the table forms whose add or edit dialog shares their binder do alike: binding the table
// to the list view and the dialog's controls, a refresh, writing one row and reading the table
// again with the access flags put back, the row-status delete, the row count, showing the
// dialog, and freeing binder and dialog on close.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/common/FormKit.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

namespace L3 {

// The control of one table item: an edit with its format, or a combo box.
struct TItemBinding {
    TItemBinding(const char *AFormat, TEdit *AEdit) : Format(AFormat), Edit(AEdit) {}
    TItemBinding(TComboBox *ACombo) : Combo(ACombo) {}

    const char *Format = nullptr;
    TEdit *Edit = nullptr;
    TComboBox *Combo = nullptr;
};

// Gives the binder the catalogue table (its first IndexCount items index the rows), binds the
// list view and then item k to Items[k], in item order.
void BindTable(VtSNMPRequest2Edits *Binder, const std::string &Table, int IndexCount, TListView *List,
               std::initializer_list<TItemBinding> Items);

// Reads the table again unless the binder is missing or busy (false then); a failure to start
// the read goes to the memo as the binder's.
bool RefreshRows(VtSNMPRequest2Edits *Binder, TMemo *Memo);

// Saves the access flags into Saved, runs Prepare (columns left out, the status chosen), writes
// the bound row and reads the table again; the flags are back whichever way it ends. A failure
// goes to FailureMemo as the binder's write's (its read's once the write is sent); with none,
// the binder's own status line tells what the device said.
void WriteRowThenRead(VtSNMPRequest2Edits *Binder, std::vector<int32_t> &Saved, const std::function<void()> &Prepare,
                      TMemo *FailureMemo);

// The same, with item Item left out while Optional is empty (an unset metric keeps the
// device's default).
void WriteRowLeavingOutEmpty(VtSNMPRequest2Edits *Binder, std::vector<int32_t> &Saved, TEdit *Optional, int Item,
                             TMemo *FailureMemo);

enum class TDeleteOutcome { NoSelection, Busy, Written };

// The row-status delete of the selected row: "Choose the item first." without a selection,
// "Get data not complete" without an idle binder; else Prepare and the write as WriteRowThenRead.
TDeleteOutcome DeleteSelectedRow(TListView *List, VtSNMPRequest2Edits *Binder, const std::function<void()> &Prepare,
                                 TMemo *FailureMemo);

// The number of rows into the count text.
void ShowRowCount(TListView *List, TStaticText *Count);
// "0" once the list is empty.
void ZeroCountWhenEmpty(TListView *List, TStaticText *Count);

// Shows the dialog modally; a failure goes to the memo in the form's words.
void ShowModalNoting(TForm *Dialog, TMemo *Memo);

// Shows a dialog whose controls the selection fills too (the binder writes its row from them).
// Once it closes, whichever way, no row stays selected and RowButtons (those that act on the
// selected row) are disabled: a Delete or Edit then takes its key only from a row chosen
// afterwards, never from what was typed in the dialog. A failure to show it goes to
// FailureMemo, or is passed on after the selection is cleared when there is none.
void ShowSharedDialog(TForm *Dialog, TListView *List, std::initializer_list<TControl *> RowButtons,
                      TMemo *FailureMemo = nullptr);

// The binder holds the dialog's controls: it goes first, then the dialog; both are cleared.
template <class B, class D> void FreeBinderThenDialog(B *&Binder, D *&Dialog)
{
    FormKit::DetachAndFreeBinder(Binder);
    delete Dialog;
    Dialog = nullptr;
}

}  // namespace L3
