/*
 * Edits the 802.1Q static multicast table through one binder, MulticastRequest, which FormCreate
 * opens over the list view, the VID, MAC and status controls and the egress port grids. Selecting
 * a row locks the key controls and enables Set and Delete. Deselecting a row, or finishing any
 * action, returns to entry state, where only Add is enabled and the entry is cleared. Add writes a
 * new row only when the status reads permanent and the MAC text passes. Delete switches the status
 * to invalid and writes the whole row, while Set writes with the status column left out. Each
 * write first asks RefusedWhileReading and stops if it refuses.
 */
#include "dialogs/layer2/MulticastFilterInformationFormUnit.h"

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

TMulticastFilterInformationForm *MulticastFilterInformationForm = nullptr;

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "MulticastFilterInformationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // DoCreate comes after both handlers are set and the layout is built and scaled, so the create
    // handler opens the binder over controls that already exist.
    DoCreate();
}

// The grids and binder are freed here as well as in FormClose, so a form freed without a close
// still releases them.
TMulticastFilterInformationForm::~TMulticastFilterInformationForm() { FreeGridsAndBinder(); }

void TMulticastFilterInformationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Multicast Filter Information");
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    LV_dot1qStaticMulticastEntry = PlaceListView(this, this, "LV_dot1qStaticMulticastEntry", 8, 8, 584, 150);
    PlaceStaticFilterEntry(this, ED_MulticastVID, "ED_MulticastVID", ED_MACAddress, "ED_MACAddress", Status, "Status");

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 200, 584, 216);
    TabSheet1 = AddPortGridSheet(this, PageControl1, "TabSheet1", "Egress Ports", ScrollBox1, "ScrollBox1");
    TabSheet2 = new TTabSheet(this);
    TabSheet2->Name = "TabSheet2";
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("Forbidden Ports");
    // The forbidden-ports page is built with its tab hidden and no grid on it, so only the egress
    // grid can be reached.
    TabSheet2->SetTabVisible(false);
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 424);
    AddBtn = PlaceButton(this, this, "AddBtn", "Add", 176, 424);
    btnDelete = PlaceButton(this, this, "btnDelete", "Delete", 260, 424);
    PlaceStaticFilterCountAndMemo(this, ST_Count, Memo1);

    LV_dot1qStaticMulticastEntry->OnClick = [this](TObject *Sender) { LV_dot1qStaticMulticastEntryClick(Sender); };
    LV_dot1qStaticMulticastEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qStaticMulticastEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    AddBtn->OnClick = [this](TObject *Sender) { AddBtnClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
}

void TMulticastFilterInformationForm::FormCreate(TObject *)
{
    // The callback handed over refreshes the row count and disables Set and Delete, the two
    // actions that need a selected row.
    OpenStaticFilterTable(this, MulticastRequest, MibQBridge_33, LV_dot1qStaticMulticastEntry, ED_MulticastVID,
                          ED_MACAddress, Status, ScrollBox1, PortGrids, Memo1, [this] {
                              UpdateCount();
                              SetBtn->SetEnabled(false);
                              btnDelete->SetEnabled(false);
                          });
}

void TMulticastFilterInformationForm::FreeGridsAndBinder()
{
    FreeStaticFilterGridAndBinder(MulticastRequest, PortGrids);
}

void TMulticastFilterInformationForm::FormClose(TObject *, TCloseAction &Action)
{
    FreeGridsAndBinder();
    // With caFree the form is destroyed after closing, and its destructor calls FreeGridsAndBinder
    // a second time.
    Action = caFree;
}

void TMulticastFilterInformationForm::UpdateCount() { ShowRowCount(ST_Count, LV_dot1qStaticMulticastEntry); }

void TMulticastFilterInformationForm::ClearMulticastEntry()
{
    // Every port box of the grids is unchecked, so a new row starts with no egress ports.
    UncheckPortBoxes(PortGrids, PortBoxCount());
    ED_MulticastVID->SetText("");
    ED_MACAddress->SetText("");
    // The empty status text makes Add refuse until permanent is picked again.
    Status->SetText("");
}

// Puts the form back into entry state: the key controls are enabled, only Add acts, and the entry
// is cleared.
void TMulticastFilterInformationForm::EntryState()
{
    ED_MulticastVID->SetEnabled(true);
    ED_MACAddress->SetEnabled(true);
    Status->SetEnabled(true);
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ClearMulticastEntry();
}

void TMulticastFilterInformationForm::RefreshBtnClick(TObject *)
{
    if (!MulticastRequest)
        return;
    // A failed read is shown through the binder, and the entry state is restored whether or not
    // the read succeeded.
    try {
        MulticastRequest->Get();
    } catch (const std::exception &e) {
        MulticastRequest->ShowResult(e.what());
    }
    EntryState();
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick(TObject *)
{
    // A selected row locks VID, MAC and status, because Set and Delete act on the row those
    // controls show.
    if (LV_dot1qStaticMulticastEntry->Selected()) {
        ED_MulticastVID->SetEnabled(false);
        ED_MACAddress->SetEnabled(false);
        Status->SetEnabled(false);
        SetBtn->SetEnabled(true);
        btnDelete->SetEnabled(true);
        AddBtn->SetEnabled(false);
    } else {
        EntryState();
    }
}

void TMulticastFilterInformationForm::SetBtnClick(TObject *)
{
    if (!MulticastRequest)
        return;
    if (RefusedWhileReading(MulticastRequest))
        return;
    // Set is disabled before the write, and EntryState keeps it disabled afterwards until another
    // row is selected.
    SetBtn->SetEnabled(false);
    try {
        {
            // A change of ports leaves the row's status as it is.
            TExcludedColumns out(MulticastRequest, {FilterItemStatus}, VtAccess::invalid);
            // The braces end 'out' right after this write, before EntryState or the error path
            // runs.
            MulticastRequest->Set(1, 1);
        }
        EntryState();
    } catch (const std::exception &e) {
        EntryState();
        MulticastRequest->ShowResult(e.what());
    }
    ClearMulticastEntry();
}

void TMulticastFilterInformationForm::AddBtnClick(TObject *)
{
    if (!MulticastRequest)
        return;
    // Only the exact permanent status text passes; an empty or other status stops Add with a
    // message.
    if (Status->Text() != FilterStatusPermanent) {
        ShowMessage("Status should be set to permanent");
        return;
    }
    if (RefusedMacAddress(ED_MACAddress->Text()))
        return;
    if (RefusedWhileReading(MulticastRequest))
        return;
    WriteRow(true);
}

void TMulticastFilterInformationForm::btnDeleteClick(TObject *)
{
    if (!MulticastRequest)
        return;
    // The status is switched to invalid before the reading check, so a refused delete still leaves
    // the combo on invalid.
    Status->SetItemIndex(FilterStatusInvalid);
    if (RefusedWhileReading(MulticastRequest))
        return;
    // The row goes with its port list and the status "invalid".
    WriteRow(false);
}

// The whole row as the controls show it; the entry controls are reset either way.
void TMulticastFilterInformationForm::WriteRow(bool newRow)
{
    try {
        // A new row goes through SetNewFilterRow; otherwise the whole row is written with Set,
        // status column included.
        if (newRow)
            SetNewFilterRow(MulticastRequest);
        else
            MulticastRequest->Set(1, 1);
        EntryState();
    } catch (const std::exception &e) {
        // The entry is reset before the error is shown, so the message does not clear a
        // half-edited entry.
        EntryState();
        MulticastRequest->ShowResult(e.what());
    }
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryChange(TObject *, TListItem *, TItemChange)
{
    // The count is rewritten on every change the list reports, so it follows rows as they are
    // filled or removed.
    UpdateCount();
}
