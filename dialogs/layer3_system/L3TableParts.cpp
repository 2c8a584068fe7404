/*
 * Implements the table-form helpers on the binder: binding, refresh, row writes with the access
 * flags saved and restored around them, row-status deletes, row counts and showing the shared
 * dialog. Every write pairs SaveAccessFlags with RestoreAccessFlags, so a column left out of one
 * write is back for the next read and write.
 */
#include "dialogs/layer3_system/L3TableParts.h"

#include <exception>

#include "dialogs/common/TextValidators.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

namespace L3 {

void BindTable(VtSNMPRequest2Edits *Binder, const std::string &Table, int IndexCount, TListView *List,
               std::initializer_list<TItemBinding> Items)
{
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), MVT_UMV, IndexCount);
    Binder->BindListView(List, 1);
    // Item numbers follow the order of Items, counting from 0, whether the control is an edit or a
    // combo box.
    int item = 0;
    for (const TItemBinding &b : Items) {
        if (b.Combo)
            Binder->BindComboBox(item, b.Combo);
        else
            Binder->BindEdits(item, b.Format, b.Edit);
        ++item;
    }
}

bool RefreshRows(VtSNMPRequest2Edits *Binder, TMemo *Memo)
{
    if (!Binder || Binder->Busy)
        return false;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo, e.what(), false);
    }
    // True means a read was attempted, even one that failed to start.
    return true;
}

void WriteRowThenRead(VtSNMPRequest2Edits *Binder, std::vector<int32_t> &Saved, const std::function<void()> &Prepare,
                      TMemo *FailureMemo)
{
    SaveAccessFlags(Binder, Saved);
    // Tells the failure text whether the write itself failed or the read after it.
    bool written = false;
    try {
        if (Prepare)
            Prepare();
        Binder->Set(0, 1);
        written = true;
        // The flags come back before the read, so the read covers the items Prepare left out.
        RestoreAccessFlags(Binder, Saved);
        Binder->Get();
    } catch (const std::exception &e) {
        RestoreAccessFlags(Binder, Saved);
        if (FailureMemo)
            FormKit::ShowBinderFailureText(Binder, FailureMemo, e.what(), !written);
    }
}

void WriteRowLeavingOutEmpty(VtSNMPRequest2Edits *Binder, std::vector<int32_t> &Saved, TEdit *Optional, int Item,
                             TMemo *FailureMemo)
{
    WriteRowThenRead(
        Binder, Saved,
        [&] {
            // Checked when the write runs, inside Prepare, after the flags are saved.
            if (Optional->Text().empty())
                Binder->Request->VarList.Item(Item)->Access = VtAccess::invalid;
        },
        FailureMemo);
}

TDeleteOutcome DeleteSelectedRow(TListView *List, VtSNMPRequest2Edits *Binder, const std::function<void()> &Prepare,
                                 TMemo *FailureMemo)
{
    if (!List->Selected()) {
        ShowMessage("Choose the item first.");
        return TDeleteOutcome::NoSelection;
    }
    if (!Binder || Binder->Busy) {
        ShowMessage("Get data not complete");
        return TDeleteOutcome::Busy;
    }
    // A local flag store is enough, since the flags are restored before WriteRowThenRead returns.
    std::vector<int32_t> saved;
    WriteRowThenRead(Binder, saved, Prepare, FailureMemo);
    // Written is returned whether or not the write succeeded.
    return TDeleteOutcome::Written;
}

void ShowRowCount(TListView *List, TStaticText *Count) { Count->SetCaption(std::to_string(List->Items()->Count())); }

void ZeroCountWhenEmpty(TListView *List, TStaticText *Count)
{
    if (List->Items()->Count() == 0)
        Count->SetCaption("0");
}

void ShowModalNoting(TForm *Dialog, TMemo *Memo)
{
    try {
        Dialog->ShowModal();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo, e.what());
    }
}

namespace {

void ClearSelection(TListView *List, std::initializer_list<TControl *> RowButtons)
{
    List->SetSelected(nullptr);
    for (TControl *button : RowButtons)
        button->SetEnabled(false);
}

}  // namespace

void ShowSharedDialog(TForm *Dialog, TListView *List, std::initializer_list<TControl *> RowButtons,
                      TMemo *FailureMemo)
{
    try {
        // With a memo, ShowModalNoting catches std::exception itself, so only other exceptions
        // reach the handler below.
        if (FailureMemo)
            ShowModalNoting(Dialog, FailureMemo);
        else
            Dialog->ShowModal();
    } catch (...) {
        ClearSelection(List, RowButtons);
        throw;
    }
    ClearSelection(List, RowButtons);
}

}  // namespace L3
