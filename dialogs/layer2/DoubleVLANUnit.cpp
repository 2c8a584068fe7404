/*
 * Lists the device's double VLAN table with ID, name, TPID, status and three port grids, editable
 * only while the global state allows it. FormCreate first reads the global state with a separate
 * binder. Its label decides which port sheets show, which port columns get bound and whether Add
 * is offered, and a failed read leaves the form disabled with no table binder. Set, Add and Delete
 * all send the whole row as the controls show it, Delete after choosing the destroy status.
 */
#include "dialogs/layer2/DoubleVLANUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "mib_catalogue/MibDoubleVlan.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TDoubleVLANForm *DoubleVLANForm = nullptr;

namespace {
// The status combo index that Delete selects before sending the row.
constexpr int StatusDestroy = 5;
// Used both as the label's caption and as the field label of the ID item.
const char *const VlanIdLabel = "VLAN ID";
}

TDoubleVLANForm::TDoubleVLANForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "DoubleVLANForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TDoubleVLANForm::~TDoubleVLANForm()
{
    FormKit::StopAndFreeBinder(TableRequest);
    FormKit::StopAndFreeBinder(StateRequest);
    if (DoubleVLANForm == this)
        DoubleVLANForm = nullptr;
}

void TDoubleVLANForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Double VLAN");
    SetClientWidth(640);
    SetClientHeight(560);
    SetPosition(poMainFormCenter);

    lvDoubleVLAN = PlaceListView(this, this, "lvDoubleVLAN", 8, 8, 532, 170);
    PlaceLabel(this, this, VlanIdLabel, 8, 190);
    edtID = Place<TEdit>(this, this, "edtID", 80, 186, 90, 21);
    PlaceLabel(this, this, "VLAN TPID", 190, 190);
    edtTPID = Place<TEdit>(this, this, "edtTPID", 262, 186, 90, 21);
    PlaceLabel(this, this, "VLAN Name", 8, 220);
    edtName = Place<TEdit>(this, this, "edtName", 80, 216, 160, 21);
    PlaceLabel(this, this, "Status", 260, 220);
    cbxStatus = Place<TComboBox>(this, this, "cbxStatus", 310, 216, 130, 21);
    Label2 = PlaceLabel(this, this, "The current Double VLAN State is ", 8, 250);
    Label2->Name = "Label2";
    lbState = PlaceLabel(this, this, "disabled", 200, 250);
    lbState->Name = "lbState";
    lbmsg = PlaceLabel(this, this, "", 250, 250);
    lbmsg->Name = "lbmsg";

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 272, 532, 180);
    // Each sheet's scroll box comes back through its reference argument and later holds one port
    // grid.
    tbsUplink = AddPortGridSheet(this, PageControl1, "tbsUplink", "Up link Ports", ScrollBox1, "ScrollBox1");
    tbsAccess = AddPortGridSheet(this, PageControl1, "tbsAccess", "Access Ports", ScrollBox2, "ScrollBox2");
    tbsUnknow = AddPortGridSheet(this, PageControl1, "tbsUnknow", "Unknow Ports", ScrollBox3, "ScrollBox3");

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 552, 8);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 552, 44);
    AddBtn = PlaceButton(this, this, "AddBtn", "Add", 552, 80);
    DeleteBtn = PlaceButton(this, this, "DeleteBtn", "Delete", 552, 116);
    CloseBtn = PlaceButton(this, this, "CloseBtn", "Close", 552, 152);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 460, 624, 92);

    lvDoubleVLAN->OnClick = [this](TObject *Sender) { lvDoubleVLANClick(Sender); };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    AddBtn->OnClick = [this](TObject *Sender) { AddBtnClick(Sender); };
    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
    CloseBtn->OnClick = [this](TObject *Sender) { CloseBtnClick(Sender); };
}

bool TDoubleVLANForm::ReadGlobalState()
{
    try {
        // The state binder is set to Mode 0, and its label is read right after Get, relying on the
        // value being in place when Get returns.
        StateRequest = new VtSNMPRequest2Edits(this);
        StateRequest->Request->VarList = VtSNMPVarList(MibDoubleVlan_1, SVT_SV, 0);
        StateRequest->BindLabel(0, lbState);
        StateRequest->SetMessageTarget(Memo1);
        StateRequest->Mode = 0;
        StateRequest->Get();
    } catch (const std::exception &e) {
        if (StateRequest)
            StateRequest->ShowResult(e.what());
        // Without the state nothing can be configured: every entry control, every port sheet and
        // Set, Add and Delete are turned off.
        ShowMessage("Can't get the global state.Can not config");
        lbState->SetCaption("");
        lbmsg->SetCaption("");
        for (TWinControl *c : std::initializer_list<TWinControl *>{lvDoubleVLAN, edtID, edtTPID, edtName, cbxStatus})
            c->SetEnabled(false);
        tbsUplink->SetTabVisible(false);
        tbsAccess->SetTabVisible(false);
        tbsUnknow->SetTabVisible(false);
        SetBtn->SetEnabled(false);
        AddBtn->SetEnabled(false);
        DeleteBtn->SetEnabled(false);
        return false;
    }
    const std::string state = lbState->Caption();
    // Any caption other than "enabled", including an empty one, gets the can't-config note.
    lbmsg->SetCaption(state == "enabled" ? ", you can config!" : ", you can't config!");
    tbsUplink->SetTabVisible(state == "enabled");
    tbsAccess->SetTabVisible(state == "enabled");
    // The unknown-port sheet shows only for "disabled"; a caption that is neither value hides all
    // three sheets and disables Add.
    tbsUnknow->SetTabVisible(state == "disabled");
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(state == "enabled");
    return true;
}

void TDoubleVLANForm::FormCreate(TObject *)
{
    // The editing rights are fixed by the state read now.
    if (!ReadGlobalState())
        return;
    TStackPortGridOptions options;
    options.Panels = {ScrollBox1, ScrollBox2, ScrollBox3};
    options.MessageMemo = Memo1;
    const std::vector<TStackingPortUitForm *> grids = BuildStackPortGrid(this, options);
    // A grid the builder did not return stays null.
    UplinkGrid = grids.size() > 0 ? grids[0] : nullptr;
    AccessGrid = grids.size() > 1 ? grids[1] : nullptr;
    UnknownGrid = grids.size() > 2 ? grids[2] : nullptr;
    const std::string bits = PortBitNumberText();
    try {
        TableRequest = new VtSNMPRequest2Edits(this);
        TableRequest->Request->VarList = VtSNMPVarList(MibDoubleVlan_2, MVT_UMV, 1);
        TableRequest->BindListView(lvDoubleVLAN, 1);
        TableRequest->BindEdits(0, "%i", edtID);
        TableRequest->Request->VarList.Item(0)->FieldLabel = VlanIdLabel;
        TableRequest->BindEdits(1, "%s", edtName);
        TableRequest->BindEdits(2, "%s{l4}", edtTPID);
        // The uplink and access port columns (items 3 and 4) are bound only when StateEnabled()
        // holds, and the unknown-port column (item 5) only for "disabled". The boxes of the other
        // sheets stay unbound.
        if (StateEnabled()) {
            TableRequest->BindControlList(3, bits, PortControls(UplinkGrid));
            TableRequest->BindControlList(4, bits, PortControls(AccessGrid));
        } else if (lbState->Caption() == "disabled") {
            TableRequest->BindControlList(5, bits, PortControls(UnknownGrid));
        }
        // Item 6 is the row status; the chosen entry is sent with every row.
        TableRequest->BindComboBox(6, cbxStatus);
        TableRequest->SetMessageTarget(Memo1);
        TableRequest->Get();
    } catch (const std::exception &e) {
        TableRequest->ShowResult(e.what());
    }
}

void TDoubleVLANForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopAndFreeBinder(TableRequest);
    delete StateRequest;  // synchronous: nothing outstanding
    StateRequest = nullptr;
    Action = caFree;
}

void TDoubleVLANForm::ClearEntry()
{
    // All three grids are cleared, whichever of them are bound.
    UncheckPortBoxes({UplinkGrid, AccessGrid, UnknownGrid}, PortBoxCount());
    edtID->SetText("");
    edtName->SetText("");
    edtTPID->SetText("");
    // Index -1 leaves no status chosen.
    cbxStatus->SetItemIndex(-1);
}

void TDoubleVLANForm::RefreshBtnClick(TObject *)
{
    if (!TableRequest)
        return;  // the state could not be read: there is no table to read
    try {
        TableRequest->Get();
    } catch (const std::exception &e) {
        TableRequest->ShowResult(e.what());
    }
    // After a refresh no row counts as chosen for editing: only Add is offered until a row is
    // clicked.
    if (StateEnabled()) {
        AddBtn->SetEnabled(true);
        SetBtn->SetEnabled(false);
        DeleteBtn->SetEnabled(false);
    }
}

void TDoubleVLANForm::lvDoubleVLANClick(TObject *)
{
    // While the state forbids editing, clicks change nothing.
    if (!StateEnabled())
        return;
    if (lvDoubleVLAN->Selected()) {
        SetBtn->SetEnabled(true);
        DeleteBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
        // The ID is locked while an existing row is shown and is opened again for a new entry.
        edtID->SetEnabled(false);
    } else {
        ClearEntry();
        SetBtn->SetEnabled(false);
        DeleteBtn->SetEnabled(false);
        AddBtn->SetEnabled(true);
        edtID->SetEnabled(true);
    }
}

// The whole row as the controls show it: a new row is made only when the user chose
// "createAndGo".
void TDoubleVLANForm::SendRow()
{
    if (!TableRequest)
        return;
    try {
        // The same Set serves Set, Add and Delete; what differs is the status chosen in the combo.
        TableRequest->Set(1, 1);
    } catch (const std::exception &e) {
        TableRequest->ShowResult(e.what());
    }
}

void TDoubleVLANForm::SetBtnClick(TObject *) { SendRow(); }

void TDoubleVLANForm::AddBtnClick(TObject *) { SendRow(); }

void TDoubleVLANForm::DeleteBtnClick(TObject *)
{
    // The destroy status replaces whatever the user chose, and then the full row is sent as for
    // Set.
    cbxStatus->SetItemIndex(StatusDestroy);
    SendRow();
}

void TDoubleVLANForm::CloseBtnClick(TObject *) { Close(); }
