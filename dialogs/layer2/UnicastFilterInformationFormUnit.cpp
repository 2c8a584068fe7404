/*
 * Lists the static unicast filtering table and lets a row be added or deleted, using the shared
 * static filter parts for layout, binding and checks. A list click copies the row's VID and MAC
 * address into the edits, locks them and swaps Add for Delete; with no selection the edits are
 * unlocked and the buttons swap back. Add checks the edits, the status, the address and the binder
 * before it writes a new row. Delete marks the selected row invalid with its ports column left
 * out. Refresh, Add and Delete all end by clearing the entry controls.
 */
#include "dialogs/layer2/UnicastFilterInformationFormUnit.h"

#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "dialogs/layer2/StaticFilterParts.h"
#include "mib_catalogue/MibQBridge.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TUnicastFilterInformationForm *UnicastFilterInformationForm = nullptr;

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "UnicastFilterInformationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

// Frees the grids and the binder when the form is destroyed, as FormClose does when the form is
// closed.
TUnicastFilterInformationForm::~TUnicastFilterInformationForm() { FreeGridsAndBinder(); }

void TUnicastFilterInformationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Unicast Filter Information");
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    LV_dot1qStaticUnicastEntry = PlaceListView(this, this, "LV_dot1qStaticUnicastEntry", 8, 8, 584, 150);
    PlaceStaticFilterEntry(this, ED_UnicastVID, "ED_UnicastVID", UnicastAddress, "UnicastAddress", UStatus, "UStatus");

    GroupBox1 = Place<TGroupBox>(this, this, "GroupBox1", 8, 196, 584, 220);
    GroupBox1->SetCaption("Allow To Go To Port");

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Add", 92, 424);
    DeleteBtn = PlaceButton(this, this, "DeleteBtn", "Delete", 176, 424);
    PlaceStaticFilterCountAndMemo(this, ST_Count, Memo1);

    LV_dot1qStaticUnicastEntry->OnClick = [this](TObject *Sender) { LV_dot1qStaticUnicastEntryClick(Sender); };
    LV_dot1qStaticUnicastEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qStaticUnicastEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
}

void TUnicastFilterInformationForm::FormCreate(TObject *)
{
    OpenStaticFilterTable(this, UnicastRequest, MibQBridge_35, LV_dot1qStaticUnicastEntry, ED_UnicastVID,
                          UnicastAddress, UStatus, GroupBox1, PortGrids, Memo1, [this] {
                              UpdateCount();
                              DeleteBtn->SetEnabled(false);
                          });
}

void TUnicastFilterInformationForm::FreeGridsAndBinder()
{
    FreeStaticFilterGridAndBinder(UnicastRequest, PortGrids);
}

void TUnicastFilterInformationForm::FormClose(TObject *, TCloseAction &Action)
{
    FreeGridsAndBinder();
    // caFree has the form destroyed after it closes, so the destructor runs as well.
    Action = caFree;
}

void TUnicastFilterInformationForm::UpdateCount() { ShowRowCount(ST_Count, LV_dot1qStaticUnicastEntry); }

void TUnicastFilterInformationForm::ClearUnicastEntry()
{
    UncheckPortBoxes(PortGrids, PortBoxCount());
    UnicastAddress->SetText("");
    ED_UnicastVID->SetText("");
    UStatus->SetText("");
}

void TUnicastFilterInformationForm::NoSelectionState()
{
    DeleteBtn->SetEnabled(false);
    SetBtn->SetEnabled(true);
    ED_UnicastVID->SetReadOnly(false);
    UnicastAddress->SetReadOnly(false);
}

void TUnicastFilterInformationForm::RefreshBtnClick(TObject *)
{
    if (!UnicastRequest)
        return;
    try {
        UnicastRequest->Get();
        // Counts the list as it stands right after the read has started;
        // LV_dot1qStaticUnicastEntryChange counts again as rows change.
        UpdateCount();
    } catch (const std::exception &e) {
        UnicastRequest->ShowResult(e.what());
    }
    // The read empties the list, and with it the selected row's receive port, which no control
    // holds: what the edits still showed could only be deleted on another port.
    ClearUnicastEntry();
    NoSelectionState();
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick(TObject *)
{
    if (TListItem *row = LV_dot1qStaticUnicastEntry->Selected()) {
        ED_UnicastVID->SetText(row->Caption());
        UnicastAddress->SetText(row->ColumnText(1));
        DeleteBtn->SetEnabled(true);
        // Add is off while a row is selected, because the locked key fields belong to an existing
        // row.
        SetBtn->SetEnabled(false);
        ED_UnicastVID->SetReadOnly(true);
        UnicastAddress->SetReadOnly(true);
    } else {
        ClearUnicastEntry();
        NoSelectionState();
    }
}

// Add. Without a selected row the receive port has no value and the row is named with port
// 0, "any receive port".
void TUnicastFilterInformationForm::SetBtnClick(TObject *)
{
    if (!UnicastRequest)
        return;
    // The checks run in this order, and each one stops the add: both key edits filled, a status of
    // "permanent", a valid address, and no read under way.
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        ShowMessage("Please input VID and MAC Address!");
        return;
    }
    // The text must equal FilterStatusPermanent exactly, so an empty status, for example, is
    // refused here.
    if (UStatus->Text() != FilterStatusPermanent) {
        ShowMessage("Status Should be permanent");
        return;
    }
    if (RefusedMacAddress(UnicastAddress->Text()))
        return;
    // Checked after the edits, so bad input shows its own message even while a read is under way.
    if (RefusedWhileReading(UnicastRequest))
        return;
    try {
        SetNewFilterRow(UnicastRequest);
    } catch (const std::exception &e) {
        // A failed write is reported in the memo, and the entry is cleared either way.
        FormKit::ShowBinderFailureText(UnicastRequest, Memo1, e.what(), true);
    }
    ClearUnicastEntry();
}

void TUnicastFilterInformationForm::DeleteBtnClick(TObject *)
{
    if (!UnicastRequest)
        return;
    const auto refuse = [this] { FormKit::ShowWarning(this, "Please select which entry you want to delete."); };
    // Both key edits must be filled, as they are after a list click.
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        refuse();
        return;
    }
    if (RefusedWhileReading(UnicastRequest))
        return;
    // The receive port, which no control shows, comes from the selected row alone.
    if (!LV_dot1qStaticUnicastEntry->Selected()) {
        refuse();
        return;
    }
    try {
        // The row goes with its status alone.
        TExcludedColumns out(UnicastRequest, {FilterItemPorts}, VtAccess::invalid);
        // Index FilterStatusInvalid (1) is chosen in the bound status combo, so the write marks
        // the row invalid.
        UStatus->SetItemIndex(FilterStatusInvalid);
        UnicastRequest->Set(1, 1);
    } catch (const std::exception &e) {
        UnicastRequest->ShowResult(e.what());
    }
    ClearUnicastEntry();
    NoSelectionState();
    // The table is read again once the device has answered the SET; a second read issued now
    // would only walk it twice.
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryChange(TObject *, TListItem *, TItemChange)
{
    // Runs on every list change, so the count follows the rows that reads add or remove.
    UpdateCount();
}
