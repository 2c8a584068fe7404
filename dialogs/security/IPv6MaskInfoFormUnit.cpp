/*
 * Edits the IPv6 mask profile table through an SNMP binder keyed by the mask ID in item 0. A
 * profile masks either class and flow label (RadioButton1) or addresses (RadioButton2). The radio
 * handlers enable one group and reset the other, and ListView1Click picks the group from a chosen
 * row's column text. Add checks the ID, the chosen group's fields, duplicates and a createAndGo
 * status, then writes the row with unused items left out and passes GetButtonClick to the write.
 * Delete writes Destroy with every profile item marked invalid, and then reads the table again.
 */
#include "dialogs/security/IPv6MaskInfoFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/security/AclFormConventions.h"
#include "dialogs/common/FormKit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>
#include <initializer_list>

TIPv6MaskInfoForm *IPv6MaskInfoForm = nullptr;

namespace {
// Items of the IPv6 profile table.
constexpr int ItemClass = 1;
constexpr int ItemFlowLabel = 2;
constexpr int ItemMaskState = 3;
constexpr int ItemSourceMask = 4;
constexpr int ItemDestinationMask = 5;
constexpr int ItemRowStatus = 6;

// Positions in the address mask state list; the fourth is offered only by a list that has it.
constexpr int StateOther = 0;
// StateOther leaves both masks out in ExcludeUnusedMaskColumns, while StateBoth falls to its
// default case and keeps both.
constexpr int StateDestination = 1;
constexpr int StateSource = 2;
constexpr int StateBoth = 3;

// Shared by the hex checks of both address masks.
const char *const AddressMessage = "Invalid Ipv6 Address value";
}  // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TIPv6MaskInfoForm::~TIPv6MaskInfoForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TIPv6MaskInfoForm::BuildLayout()
{
    Name = "IPv6MaskInfoForm";
    SetCaption("IPV6 Mask Information");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(640);
    SetClientHeight(440);

    ListView1 = NewAclListView(this, 8, 8, 624, 170);

    Panel1 = NewAclPanel(this, this, "Panel1", 8, 184, 624, 40);
    NewAclLabel(this, Panel1, "IPv6 Mask ID", 8, 9);
    edtMaskID = NewAclEdit(this, Panel1, "edtMaskID", 120, 9, 80);
    NewAclLabel(this, Panel1, "RowStatus", 320, 9);
    cbxStatus = NewAclCombo(this, Panel1, "cbxStatus", 420, 9, 140);

    Panel2 = NewAclPanel(this, this, "Panel2", 8, 230, 624, 124);
    RadioButton1 = new TRadioButton(this);
    RadioButton1->Name = "RadioButton1";
    RadioButton1->SetParent(Panel2);
    RadioButton1->SetCaption("Mask Class and Flow label");
    RadioButton1->SetBounds(8, 8, 220, 17);
    NewAclLabel(this, Panel2, "Mask Class", 28, 34);
    cbxMaskClass = NewAclCombo(this, Panel2, "cbxMaskClass", 140, 34, 100);
    NewAclLabel(this, Panel2, "Mask Flow label", 28, 62);
    cbxMaskFlowlabel = NewAclCombo(this, Panel2, "cbxMaskFlowlabel", 140, 62, 100);

    RadioButton2 = new TRadioButton(this);
    RadioButton2->Name = "RadioButton2";
    RadioButton2->SetParent(Panel2);
    RadioButton2->SetCaption("Mask IPv6 Address");
    RadioButton2->SetBounds(260, 8, 220, 17);
    NewAclLabel(this, Panel2, "Address Mask State", 280, 34);
    cbxMaskState = NewAclCombo(this, Panel2, "cbxMaskState", 400, 34, 140);
    NewAclLabel(this, Panel2, "Source Mask", 280, 62);
    edtSrcMask = NewAclEdit(this, Panel2, "edtSrcMask", 400, 62, 215);
    NewAclLabel(this, Panel2, "Destination Mask", 280, 90);
    edtDstMask = NewAclEdit(this, Panel2, "edtDstMask", 400, 90, 215);

    GetButton = NewAclButton(this, this, "GetButton", "Refresh", 8, 364, [this](TObject *s) { GetButtonClick(s); });
    AddButton = NewAclButton(this, this, "AddButton", "Add", 101, 364, [this](TObject *s) { AddButtonClick(s); });
    DeleteButton =
        NewAclButton(this, this, "DeleteButton", "Delete", 194, 364, [this](TObject *s) { DeleteButtonClick(s); });
    // EditButton is created hidden and without a click handler.
    EditButton = NewAclButton(this, this, "EditButton", "Edit", 287, 364, nullptr);
    EditButton->SetVisible(false);
    StatusBar1 = NewAclStatusBar(this);

    ListView1->OnClick = [this](TObject *s) { ListView1Click(s); };
    RadioButton1->OnClick = [this](TObject *s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject *s) { RadioButton2Click(s); };
}

void TIPv6MaskInfoForm::FormCreate(TObject *)
{
    try {
        // The key is the single item 0, bound to edtMaskID.
        SNMPRequest = NewAclBinder(this, "MibAcl#11", 1, ListView1, StatusBar1);
        SNMPRequest->BindEdits(0, "%i{n1x14l2}", edtMaskID);
        SNMPRequest->BindComboBox(ItemClass, cbxMaskClass);
        SNMPRequest->BindComboBox(ItemFlowLabel, cbxMaskFlowlabel);
        SNMPRequest->BindComboBox(ItemMaskState, cbxMaskState);
        SNMPRequest->BindEdits(ItemSourceMask, "%s{l32}", edtSrcMask);
        SNMPRequest->BindEdits(ItemDestinationMask, "%s{l32}", edtDstMask);
        SNMPRequest->BindComboBox(ItemRowStatus, cbxStatus);
        // Defaults are set before the read and the no-selection state after it. The catch path
        // does both again, so even a failed bind or read leaves a usable Add form.
        DefaultSelections();
        SNMPRequest->Get();
        NoSelectionState();
    } catch (const std::exception &e) {
        NoSelectionState();
        DefaultSelections();
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

void TIPv6MaskInfoForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TIPv6MaskInfoForm::DefaultSelections()
{
    // Index 1 for class and flow label is the same value RadioButton2Click resets them to;
    // createAndGo is the only status AddButtonClick accepts.
    cbxMaskClass->SetItemIndex(1);
    cbxMaskFlowlabel->SetItemIndex(1);
    cbxMaskState->SetItemIndex(StateOther);
    cbxStatus->SetItemIndex(AclRowStatus::CreateAndGo);
}

void TIPv6MaskInfoForm::NoSelectionState()
{
    ShowAclRowChosen({AddButton, {edtMaskID}, {DeleteButton, EditButton}}, false);
}

TAclAfterward TIPv6MaskInfoForm::Afterward()
{
    return {StatusBar1, ListView1, [this] {
                NoSelectionState();
                ClearMaskFields();
            }};
}

// Unchecking the radios does not run their handlers, which return unless their button is checked.
// So the enabled state of each group stays as it was, and the combos keep their selections.
void TIPv6MaskInfoForm::ClearMaskFields()
{
    edtMaskID->SetText("");
    edtSrcMask->SetText("");
    edtDstMask->SetText("");
    RadioButton1->SetChecked(false);
    RadioButton2->SetChecked(false);
}

void TIPv6MaskInfoForm::GetButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    RunAclStep(Afterward(), [this] { SNMPRequest->Get(); });
}

void TIPv6MaskInfoForm::RadioButton1Click(TObject *)
{
    // Runs only for a checked button, so an explicit call after SetChecked(true) and a user click
    // act the same.
    if (!RadioButton1->Checked())
        return;
    cbxMaskClass->SetEnabled(true);
    cbxMaskFlowlabel->SetEnabled(true);
    cbxMaskState->SetEnabled(false);
    edtSrcMask->SetEnabled(false);
    edtDstMask->SetEnabled(false);
    // Resetting the state to StateOther makes ExcludeUnusedMaskColumns drop both masks even though
    // only the radio check already removes them.
    cbxMaskState->SetItemIndex(StateOther);
}

void TIPv6MaskInfoForm::RadioButton2Click(TObject *)
{
    if (!RadioButton2->Checked())
        return;
    cbxMaskClass->SetEnabled(false);
    cbxMaskFlowlabel->SetEnabled(false);
    cbxMaskState->SetEnabled(true);
    edtSrcMask->SetEnabled(true);
    edtDstMask->SetEnabled(true);
    cbxMaskClass->SetItemIndex(1);
    cbxMaskFlowlabel->SetItemIndex(1);
}

void TIPv6MaskInfoForm::ListView1Click(TObject *)
{
    const TListItem *row = ListView1->Selected();
    if (!row) {
        NoSelectionState();
        ClearMaskFields();
        return;
    }
    const std::string state = row->ColumnText(ItemMaskState);
    // A class or flow label of "enable" wins over any address state; a row that matches neither
    // group leaves both radios clear and every profile control enabled.
    if (row->ColumnText(ItemClass) == "enable" || row->ColumnText(ItemFlowLabel) == "enable") {
        RadioButton1->SetChecked(true);
        // The handler is called directly so the enables follow the new check whether or not
        // SetChecked fires OnClick.
        RadioButton1Click(RadioButton1);
    } else if (state == "dst-ipv6-addr" || state == "src-ipv6-addr" || state == "dst-src-ipv6-addr") {
        RadioButton2->SetChecked(true);
        RadioButton2Click(RadioButton2);
    } else {
        RadioButton1->SetChecked(false);
        RadioButton2->SetChecked(false);
        for (TWinControl *c : std::initializer_list<TWinControl *>{cbxMaskClass, cbxMaskFlowlabel, cbxMaskState,
                                                                   edtSrcMask, edtDstMask})
            c->SetEnabled(true);
    }
    DeleteButton->SetEnabled(true);
    EditButton->SetEnabled(true);
    AddButton->SetEnabled(false);
    edtMaskID->SetEnabled(false);
}

bool TIPv6MaskInfoForm::CheckIpv6MaskFields()
{
    if (edtMaskID->Text().empty())
        return RefuseAclAction("IPv6 Mask ID must be set.", edtMaskID);
    // With neither radio checked, only the ID is required. ItemIndex below 0 means nothing is
    // chosen in that combo.
    if (RadioButton1->Checked()) {
        if (cbxMaskClass->ItemIndex() < 0)
            return RefuseAclAction("Please choose Class.", cbxMaskClass);
        if (cbxMaskFlowlabel->ItemIndex() < 0)
            return RefuseAclAction("Please choose Flow Label.", cbxMaskFlowlabel);
    }
    if (RadioButton2->Checked()) {
        if (cbxMaskState->ItemIndex() < 0)
            return RefuseAclAction("Please choose IPv6 Address Mask State.", cbxMaskState);
        auto maskOk = [](TEdit *Edit, const char *EmptyMessage) {
            if (Edit->Text().empty())
                return RefuseAclAction(EmptyMessage, Edit);
            // An empty mask gets its own message before the 32-digit hex check runs.
            return CheckAclHexEdit(Edit, 32, AddressMessage);
        };
        auto destinationOk = [&] {
            return maskOk(edtDstMask, "IPv6 Destination Address Mask should not be null.");
        };
        auto sourceOk = [&] { return maskOk(edtSrcMask, "IPv6 Source Address Mask should not be null."); };
        switch (cbxMaskState->ItemIndex()) {
        case StateDestination:
            return destinationOk();
        case StateSource:
            return sourceOk();
        case StateBoth:
            // The destination mask is checked first, and && stops there, so only one message shows
            // when both masks are bad.
            return destinationOk() && sourceOk();
        default:
            break;
        }
    }
    return true;
}

void TIPv6MaskInfoForm::ExcludeUnusedMaskColumns()
{
    if (!RadioButton1->Checked())
        MarkAclInvalid(SNMPRequest, {ItemClass, ItemFlowLabel});
    if (!RadioButton2->Checked())
        MarkAclInvalid(SNMPRequest, {ItemMaskState, ItemSourceMask, ItemDestinationMask});
    // This switch runs even with RadioButton2 unchecked; the masks it marks are then already out.
    // For example, with RadioButton2 and StateSource (2), items 1, 2 and 5 are left out, and the
    // ID, the state, the source mask and the row status are written.
    switch (cbxMaskState->ItemIndex()) {
    case StateOther:
        MarkAclInvalid(SNMPRequest, {ItemSourceMask, ItemDestinationMask});
        break;
    case StateDestination:
        MarkAclInvalid(SNMPRequest, {ItemSourceMask});
        break;
    case StateSource:
        MarkAclInvalid(SNMPRequest, {ItemDestinationMask});
        break;
    default:
        break;
    }
}

void TIPv6MaskInfoForm::AddButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    if (!CheckIpv6MaskFields())
        return;
    // The duplicate test uses the ID text alone, since the ID is the table's only key.
    if (HasAclRow(ListView1, edtMaskID->Text())) {
        RefuseAclAction("There is already a record with the same IPv6 Mask ID. Please modify it.", edtMaskID);
        return;
    }
    if (cbxStatus->ItemIndex() != AclRowStatus::CreateAndGo) {
        RefuseAclAction("Row Status must be createAndGo.", cbxStatus);
        return;
    }
    TryAclStep(Afterward(), [this] {
        WriteAclRow(SNMPRequest, [this] { ExcludeUnusedMaskColumns(); }, [this] { GetButtonClick(this); });
    });
}

void TIPv6MaskInfoForm::DeleteButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    // The message is kept outside the inner block, so the TAclSavedFlags object ends its scope
    // before the refresh runs.
    std::string failure;
    {
        TAclSavedFlags flags(SNMPRequest);
        try {
            MarkAclInvalidRange(SNMPRequest, ItemClass, ItemDestinationMask);
            cbxStatus->SetItemIndex(AclRowStatus::Destroy);
            SNMPRequest->Set(0, 1);
        } catch (const std::exception &e) {
            failure = e.what();
        }
    }
    // The table is read again whether the write succeeded or failed; the failure text is set
    // afterwards so that it is the last text put on the panel.
    GetButtonClick(this);
    if (!failure.empty())
        FormKit::SetPanelText(StatusBar1, failure);
}
