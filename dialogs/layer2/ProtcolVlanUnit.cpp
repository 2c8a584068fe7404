/*
 * Edits the device's protocol-based VLAN table through one binder. The binder maps variable 0 to
 * the VLAN ID edit, variables 1 to 5 to the name, protocol type, advertisement, user protocol and
 * encapsulation controls, and variable 6 to the row status, and it fills the list view with the
 * table's rows. Rows are only added or destroyed. Add and Delete mark the variables that must not
 * be written as invalid, write the row, restore the saved access flags and read the table again.
 * After any read or write, successful or not, the buttons return to the new-row state: Add and the
 * VLAN ID edit enabled, Edit and Delete disabled.
 */
#include "dialogs/layer2/ProtcolVlanUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibProtocolVlan.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TProtocolVlanForm *ProtocolVlanForm = nullptr;

namespace {
// Item numbers in the binder's variable list; 0 is the VLAN ID and 6 the row status, and neither
// Add nor Delete ever marks those two invalid.
constexpr int ItemName = 1, ItemProtocolType = 2, ItemAdvertisement = 3, ItemUserProtocol = 4, ItemEncap = 5;
// Item indices in the Row Status combo box: Add requires the user to have picked index 3, and
// Delete selects index 5 itself before writing.
constexpr int RowStatusCreateAndGo = 3, RowStatusDestroy = 5;
// Compared with the protocol type combo's text; only on an exact match are the user protocol and
// encapsulation controls enabled and given back their access for a write.
const char *const UserDefinedProtocol = "protocol-userDefined";
}  // namespace

TProtocolVlanForm::TProtocolVlanForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "ProtocolVlanForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // Called last, so that OnCreate, and with it FormCreate, runs with the layout built and scaled
    // and every handler attached.
    DoCreate();
}

TProtocolVlanForm::~TProtocolVlanForm()
{
    // Freed without a close: the binder still stops first.
    FormKit::StopAndFreeBinder(ProtocolVlanRequest);
}

void TProtocolVlanForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Protocol VLAN");
    SetClientWidth(560);
    SetClientHeight(400);
    SetPosition(poMainFormCenter);

    ButtonPanel = Place<TPanel>(this, this, "ButtonPanel", 460, 0, 100, 381);
    ButtonPanel->SetAlign(alRight);
    ButtonPanel->SetCaption("");
    Get = PlaceButton(this, ButtonPanel, "Get", "Refresh", 12, 16);
    Add = PlaceButton(this, ButtonPanel, "Add", "Add", 12, 52);
    Edit = PlaceButton(this, ButtonPanel, "Edit", "Edit", 12, 88);
    Edit->SetVisible(false);
    Delete = PlaceButton(this, ButtonPanel, "Delete", "Delete", 12, 124);

    ListView1 = PlaceListView(this, this, "ListView1", 0, 0, 460, 190);
    StatusBar1 = PlaceStatusBar(this);

    // The left column starts clear of its longest caption, "User Defined Protocol"; the fields
    // with a second column beside them keep their right edge.
    PlaceLabel(this, this, "VLAN ID", 12, 204);
    Index = Place<TEdit>(this, this, "Index", 138, 200, 92, 21);
    PlaceLabel(this, this, "Name", 240, 204);
    Name = Place<TEdit>(this, this, "Name", 330, 200, 120, 21);
    PlaceLabel(this, this, "Protocol Type", 12, 238);
    ProtocolType = Place<TComboBox>(this, this, "ProtocolType", 138, 234, 160, 21);
    PlaceLabel(this, this, "Advertisement", 12, 272);
    Advertisement = Place<TComboBox>(this, this, "Advertisement", 138, 268, 92, 21);
    PlaceLabel(this, this, "User Defined Protocol", 12, 306);
    UserProtocol = Place<TEdit>(this, this, "UserProtocol", 138, 302, 92, 21);
    PlaceLabel(this, this, "Encap Type", 240, 306);
    Encap = Place<TComboBox>(this, this, "Encap", 330, 302, 120, 21);
    PlaceLabel(this, this, "Row Status", 12, 340);
    RowStatus = Place<TComboBox>(this, this, "RowStatus", 138, 336, 120, 21);

    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    ProtocolType->OnChange = [this](TObject *Sender) { ProtocolTypeChange(Sender); };
    Get->OnClick = [this](TObject *Sender) { GetClick(Sender); };
    Add->OnClick = [this](TObject *Sender) { AddClick(Sender); };
    Edit->OnClick = [this](TObject *Sender) { EditClick(Sender); };
    Delete->OnClick = [this](TObject *Sender) { DeleteClick(Sender); };
}

void TProtocolVlanForm::FormCreate(TObject *)
{
    try {
        // If the binder itself is never made, the catch leaves the buttons as on success with the
        // message in the status bar, and GetClick, AddClick and DeleteClick then return at once on
        // the null binder.
        ProtocolVlanRequest = new VtSNMPRequest2Edits(this);
        ProtocolVlanRequest->Request->VarList = VtSNMPVarList(MibProtocolVlan_1, MVT_UMV, 1);
        ProtocolVlanRequest->Mode = 0;
        ProtocolVlanRequest->BindListView(ListView1, 1);
        ProtocolVlanRequest->BindEdits(0, "%i{n1x4094l4}", Index);
        ProtocolVlanRequest->BindEdits(ItemName, "%s{l32}", Name);
        ProtocolVlanRequest->BindComboBox(ItemProtocolType, ProtocolType);
        ProtocolVlanRequest->BindComboBox(ItemAdvertisement, Advertisement);
        ProtocolVlanRequest->BindEdits(ItemUserProtocol, "%u{n0x65535l5}", UserProtocol);
        ProtocolVlanRequest->BindComboBox(ItemEncap, Encap);
        ProtocolVlanRequest->BindComboBox(6, RowStatus);
        ProtocolVlanRequest->SetMessageTarget(StatusBar1);
        // The access flags as bound are saved here; Add and Delete save them again before changing
        // any, and RestoreFlags copies them back.
        SaveAccessFlags(ProtocolVlanRequest, SavedAccess);
        ProtocolVlanRequest->Get();
        Get->SetEnabled(true);
        Edit->SetEnabled(false);
        Add->SetEnabled(true);
        Delete->SetEnabled(false);
        ClearEdits();
    } catch (const std::exception &e) {
        Get->SetEnabled(true);
        Edit->SetEnabled(false);
        Add->SetEnabled(true);
        Delete->SetEnabled(false);
        ClearEdits();
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TProtocolVlanForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopAndFreeBinder(ProtocolVlanRequest);
    Action = caFree;
}

void TProtocolVlanForm::ClearEdits()
{
    // The row goes with the fields it filled: a press on it fills them again.
    ListView1->SetSelected(nullptr);
    // Only the three edits are emptied; the combo boxes keep their last choice, so
    // ProtocolTypeChange after this still sees the old protocol type.
    Index->SetText("");
    Name->SetText("");
    UserProtocol->SetText("");
}

// Back to the new-row state with the edits cleared.
void TProtocolVlanForm::ResetControls()
{
    Edit->SetEnabled(false);
    Delete->SetEnabled(false);
    Index->SetEnabled(true);
    Add->SetEnabled(true);
    ClearEdits();
    ProtocolTypeChange(this);
}

void TProtocolVlanForm::RestoreFlags()
{
    // Skipped while nothing has been saved, as when the binder was never made.
    if (ProtocolVlanRequest && !SavedAccess.empty())
        RestoreAccessFlags(ProtocolVlanRequest, SavedAccess);
}

void TProtocolVlanForm::ShowFailure(const std::string &Message)
{
    Edit->SetEnabled(false);
    Delete->SetEnabled(false);
    Index->SetEnabled(true);
    Add->SetEnabled(true);
    // Unlike ResetControls, this first copies the saved flags back, because a Set that failed in
    // Add or Delete leaves some variables marked invalid, and the next read or write would still
    // find them so.
    RestoreFlags();
    ClearEdits();
    ProtocolTypeChange(this);
    FormKit::ShowInPanel0(StatusBar1, Message);
}

void TProtocolVlanForm::GetClick(TObject *)
{
    if (!ProtocolVlanRequest)
        return;  // the creation failed before the binder was made
    try {
        ProtocolVlanRequest->Get();
        // The controls are reset whether the read succeeds or throws, which also drops any
        // selected row.
        ResetControls();
    } catch (const std::exception &e) {
        ResetControls();
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TProtocolVlanForm::AddClick(TObject *)
{
    auto refuse = [](const char *Text, TWinControl *Focus) {
        ShowMessage(Text);
        if (Focus->Enabled())
            Focus->SetFocus();
    };
    // The checks run in this order and stop at the first failure, so with both the VLAN ID and the
    // name empty only the VLAN ID message appears.
    if (Index->Text().empty())
        return refuse("Index must be set.", Index);
    if (Name->Text().empty())
        return refuse("VLAN name must be set", Name);
    // A duplicate is an exact text match of the typed VLAN ID with a row's caption.
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        if (ListView1->Items()->Items(i)->Caption() == Index->Text())
            return refuse("There is already a record with the same Index. Please modified it.", Index);
    // Index 3 is required here; a delete never asks the user for a row status, as DeleteClick sets
    // index 5 itself.
    if (RowStatus->ItemIndex() != RowStatusCreateAndGo)
        return refuse("Row State must be createAndGo.", RowStatus);
    if (!ProtocolVlanRequest)
        return;

    try {
        VtSNMPVarList &list = ProtocolVlanRequest->Request->VarList;
        SaveAccessFlags(ProtocolVlanRequest, SavedAccess);
        // The user protocol and encapsulation start invalid and get their saved access back only
        // for a user-defined protocol with a value filled in. For example, protocol-userDefined
        // with the user protocol edit empty and an encapsulation chosen restores only the
        // encapsulation.
        list.Item(ItemUserProtocol)->Access = VtAccess::invalid;
        list.Item(ItemEncap)->Access = VtAccess::invalid;
        const std::string type = ProtocolType->Text();
        if (type.empty() || type == "0") {
            list.Item(ItemProtocolType)->Access = VtAccess::invalid;
        } else if (type == UserDefinedProtocol) {
            // Only a user-defined protocol carries its number and encapsulation, when given.
            if (!UserProtocol->Text().empty())
                list.Item(ItemUserProtocol)->Access = SavedAccess[ItemUserProtocol];
            const std::string encap = Encap->Text();
            if (!encap.empty() && encap != "0")
                list.Item(ItemEncap)->Access = SavedAccess[ItemEncap];
        }
        // An empty advertisement choice is left out in the same way as an empty protocol type.
        if (Advertisement->Text().empty())
            list.Item(ItemAdvertisement)->Access = VtAccess::invalid;
        // Write, then restore the flags, then read, so that the read runs with every variable's
        // saved access and refreshes the list with the new row.
        ProtocolVlanRequest->Set(0, 1);
        RestoreFlags();
        ProtocolVlanRequest->Get();
        ResetControls();
    } catch (const std::exception &e) {
        ShowFailure(e.what());
    }
}

void TProtocolVlanForm::DeleteClick(TObject *)
{
    if (!ProtocolVlanRequest)
        return;
    try {
        VtSNMPVarList &list = ProtocolVlanRequest->Request->VarList;
        SaveAccessFlags(ProtocolVlanRequest, SavedAccess);
        // Every variable from the name through the encapsulation is invalidated, leaving the VLAN
        // ID as the row key and the row status, which is set to index 5 next.
        for (int i = ItemName; i <= ItemEncap; ++i)
            list.Item(i)->Access = VtAccess::invalid;
        RowStatus->SetItemIndex(RowStatusDestroy);
        ProtocolVlanRequest->Set(0, 1);
        RestoreFlags();
        ProtocolVlanRequest->Get();
        ResetControls();
    } catch (const std::exception &e) {
        ShowFailure(e.what());
    }
}

// Bound to the hidden Edit button, which nothing shows.
void TProtocolVlanForm::EditClick(TObject *) {}

void TProtocolVlanForm::ListView1Click(TObject *)
{
    // Only the VLAN ID is copied from the row's caption; with a row selected, Index and Add are
    // disabled and Delete enabled, so a chosen row can be deleted but not added again.
    if (TListItem *row = ListView1->Selected()) {
        Index->SetText(row->Caption());
        Edit->SetEnabled(true);
        Delete->SetEnabled(true);
        Index->SetEnabled(false);
        Add->SetEnabled(false);
    } else {
        Edit->SetEnabled(false);
        Delete->SetEnabled(false);
        Index->SetEnabled(true);
        Add->SetEnabled(true);
    }
    // Runs in both branches so that the user protocol and encapsulation controls follow the
    // current protocol type text.
    ProtocolTypeChange(this);
}

void TProtocolVlanForm::ListView1Change(TObject *, TListItem *, TItemChange) {}

void TProtocolVlanForm::ProtocolTypeChange(TObject *)
{
    // Any other protocol type text, including an empty one, disables both controls.
    const bool userDefined = ProtocolType->Text() == UserDefinedProtocol;
    UserProtocol->SetEnabled(userDefined);
    Encap->SetEnabled(userDefined);
}
