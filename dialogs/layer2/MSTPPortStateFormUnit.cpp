/*
 * Lists the MSTP port states of the switch and lets a selected port be edited in
 * TMSTPPortStateEditForm. Two binders share the form's lifetime. VersionRequest reads the
 * spanning-tree version into a hidden label, and PortRequest walks the port table into the list
 * view and into the edit dialog's controls. Opening the edit dialog stops the walk by clearing
 * Alive; Refresh sets Alive again, and the edit dialog restores SavedAccess after changing access
 * flags. Close and destruction both go through ReleaseAll.
 */
#include "dialogs/layer2/MSTPPortStateFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/MSTPPortStateEditFormUnit.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibSwitch.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TMSTPPortStateForm *MSTPPortStateForm = nullptr;

TMSTPPortStateForm::TMSTPPortStateForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "MSTPPortStateForm";
    SetCaption("MSTP Port State Information");
    SetClientWidth(640);
    SetClientHeight(420);
    SetPosition(poMainFormCenter);
    lvMSTPPortState = PlaceListView(this, this, "lvMSTPPortState", 8, 8, 624, 290);
    memMsg = PlaceMemo(this, this, "memMsg", 8, 306, 520, 106);
    lblSTPVersion = PlaceLabel(this, this, "", 540, 390);
    lblSTPVersion->Name = "lblSTPVersion";
    // The label is hidden; its caption only carries the version text that the edit dialog compares
    // with stp and rstp.
    lblSTPVersion->SetVisible(false);
    btnRefresh = PlaceButton(this, this, "btnRefresh", "Refresh", 548, 306);
    btnEdit = PlaceButton(this, this, "btnEdit", "Edit", 548, 340);
    // Enabled only while a list row is selected; see lvMSTPPortStateSelectItem.
    btnEdit->SetEnabled(false);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 548, 374);

    lvMSTPPortState->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        lvMSTPPortStateSelectItem(Sender, Item, Selected);
    };
    lvMSTPPortState->OnDblClick = [this](TObject *Sender) { lvMSTPPortStateDblClick(Sender); };
    btnRefresh->OnClick = [this](TObject *Sender) { btnRefreshClick(Sender); };
    btnEdit->OnClick = [this](TObject *Sender) { btnEditClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TMSTPPortStateForm::~TMSTPPortStateForm()
{
    ReleaseAll();
    if (MSTPPortStateForm == this)
        MSTPPortStateForm = nullptr;
}

void TMSTPPortStateForm::FormCreate(TObject *)
{
    // The binder whose read raised: the version read writes no line of its own.
    VtSNMPRequest2Controls *reading = nullptr;
    try {
        // The edit dialog must exist before PortRequest binds its controls below, and this form
        // owns it.
        MSTPPortStateEditForm = new TMSTPPortStateEditForm(this);
        TMSTPPortStateEditForm *e = MSTPPortStateEditForm;

        VersionRequest = new VtSNMPRequest2Edits(this);
        VersionRequest->Request->VarList = VtSNMPVarList(MibSwitch_5, SVT_SV, 0);
        VersionRequest->BindLabel(0, lblSTPVersion);
        VersionRequest->Mode = 0;

        PortRequest = new VtSNMPRequest2Edits(this);
        PortRequest->Request->VarList = VtSNMPVarList(MibSwitch_30, MVT_UMV, 1);
        PortRequest->BindListView(lvMSTPPortState, 1);
        PortRequest->BindEdits(0, "%u", e->edtPortIndex);
        PortRequest->BindEdits(1, "%u", e->edtOperHelloTime);
        PortRequest->BindEdits(2, "%u", e->edtAdminHelloTime);
        PortRequest->BindComboBox(3, e->cbxPortEnable);
        PortRequest->BindEdits(4, "%u", e->edtExtPathCost);
        PortRequest->BindComboBox(5, e->cbxMigration);
        PortRequest->BindComboBox(6, e->cbxAdminEdgePort);
        PortRequest->BindComboBox(7, e->cbxOperEdgePort);
        PortRequest->BindComboBox(8, e->cbxAdminP2P);
        PortRequest->BindComboBox(9, e->cbxOperP2P);
        PortRequest->BindComboBox(10, e->cbxSTPlbd);
        PortRequest->BindComboBox(11, e->cbxBPDUFlt);
        PortRequest->SetMessageTarget(memMsg);
        // This time-out also bounds StopAndFreeBinder's wait on close: 300*10 = 3000 ms per try,
        // plus 1000.
        PortRequest->Request->Timeout = 300;

        // Taken before any read, so that the edit dialog can put the access flags back after
        // marking an item invalid.
        SaveAccessFlags(PortRequest, SavedAccess);
        reading = VersionRequest;
        VersionRequest->Get();
        reading = PortRequest;
        // reading names the binder whose Get was running when an exception came; it stays null for
        // a failure while building or binding.
        PortRequest->Get();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(memMsg, e.what(), reading);
    }
}

void TMSTPPortStateForm::ReleaseAll()
{
    FormKit::StopAndFreeBinder(VersionRequest);
    FormKit::StopAndFreeBinder(PortRequest);
    // The binders are freed first, before the dialog whose controls they are bound to, and the
    // dialog is deleted only when this form owns it. Both pointers end up null, so the second
    // call, from the destructor after FormClose, does nothing.
    if (MSTPPortStateEditForm && MSTPPortStateEditForm->Owner() == this) {
        delete MSTPPortStateEditForm;
        MSTPPortStateEditForm = nullptr;
    }
}

void TMSTPPortStateForm::FormClose(TObject *, TCloseAction &Action)
{
    ReleaseAll();
    Action = caFree;
}

void TMSTPPortStateForm::btnRefreshClick(TObject *)
{
    VtSNMPRequest2Controls *reading = nullptr;
    try {
        // A binder that is still busy is not started again.
        if (VersionRequest && !VersionRequest->Busy) {
            reading = VersionRequest;
            VersionRequest->Get();
        }
        if (PortRequest) {
            PortRequest->Request->Alive = 1;  // a walk stopped for an edit may run again
            if (!PortRequest->Busy) {
                reading = PortRequest;
                PortRequest->Get();
            }
        }
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(memMsg, e.what(), reading);
    }
}

void TMSTPPortStateForm::btnEditClick(TObject *) { OpenEditDialog(); }

// A double-click on a row takes the same path as the Edit button.
void TMSTPPortStateForm::lvMSTPPortStateDblClick(TObject *) { OpenEditDialog(); }

void TMSTPPortStateForm::btnCloseClick(TObject *) { Close(); }

void TMSTPPortStateForm::lvMSTPPortStateSelectItem(TObject *, TListItem *, bool)
{
    // Called whether an item was selected or deselected, so the button follows whether any row is
    // selected now.
    btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
}

void TMSTPPortStateForm::OpenEditDialog()
{
    try {
        if (lvMSTPPortState->Selected() && MSTPPortStateEditForm && PortRequest) {
            // A walk still running stops, so the list stays as the user sees it.
            PortRequest->Request->Alive = 0;
            MSTPPortStateEditForm->SetCaption("Port State Information(Edit): " +
                                              DeviceContext.DeviceIP);
            // ShowModal returns when the edit dialog closes, after either its Set or its Close.
            MSTPPortStateEditForm->ShowModal();
        }
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(memMsg, e.what());
    }
    // Edit is disabled after each dialog, so a row has to be selected again before the next edit.
    btnEdit->SetEnabled(false);
    try {
        // This read also runs when no dialog was shown.
        if (VersionRequest && !VersionRequest->Busy)
            VersionRequest->Get();
    } catch (const std::exception &e) {
        // Only this read runs after a cancelled edit: its next success lets the failure go.
        FormKit::AddMemoLine(memMsg, e.what(), VersionRequest);
    }
}
