/*
 * Lists the device's Ethernet mask profiles and adds or deletes one through a single binder,
 * SNMPRequest, which FormCreate binds item by item to the edits and combos and whose reads fill
 * ListView1. Each action runs inside RunAclStep with Afterward. Adding goes through AddBtnClick,
 * then CheckMaskProfile, and SendMaskProfile writes the row after marking out the items it must
 * not send. Deleting marks every item but the row status out and sets that to Destroy. The binder
 * is freed on close and again in the destructor.
 */
#include "dialogs/security/EthernetMaskInformationFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/security/AclFormConventions.h"
#include "dialogs/common/FormKit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {
// Items of the Ethernet profile table.
constexpr int ItemUseVlan = 1;
constexpr int ItemMaskState = 2;
constexpr int ItemSourceMask = 3;
constexpr int ItemDestinationMask = 4;
constexpr int Item8021p = 5;
constexpr int ItemEthernetType = 6;
// Item 0 is the profile ID, bound in FormCreate. The row status is the last item, so the delete
// range ItemUseVlan to ItemEthernetType (1 to 6) leaves it alone.
constexpr int ItemRowStatus = 7;

// Passed to CheckAclHexEdit as the message for a mask edit that fails its check.
const char *const MacMaskMessage = "Invalid MAC Address";
}  // namespace

// The layout is built and scaled first, and OnCreate is set before DoCreate, so FormCreate runs
// with every control already in place to be bound.
TEthernetMaskInformationForm::TEthernetMaskInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TEthernetMaskInformationForm::~TEthernetMaskInformationForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TEthernetMaskInformationForm::BuildLayout()
{
    Name = "EthernetMaskInformationForm";
    SetCaption("Ethernet Mask Information");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(640);
    SetClientHeight(440);

    ListView1 = NewAclListView(this, 8, 8, 624, 180);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 196, 624, 140);
    TAclFieldGrid grid(this, Panel1, 2, 308, 170, 110);
    IDEdit = grid.Edit("IDEdit", "Ethernet Mask ID");
    UseVLanComBo = grid.Combo("UseVLanComBo", "Use VLAN");
    MacMaskStateComBo = grid.Combo("MacMaskStateComBo", "MAC Address Mask State");
    MacAddMaskSourceEdit = grid.Edit("MacAddMaskSourceEdit", "MAC Address Mask Source");
    MacMaskDstEdit = grid.Edit("MacMaskDstEdit", "MAC Address Mask Destination");
    Use8021pComBo = grid.Combo("Use8021pComBo", "Use 8021p");
    UseEthTypeCombo = grid.Combo("UseEthTypeCombo", "Use Ethernet Type");
    RowStatusComBo = grid.Combo("RowStatusComBo", "Row Status");

    BT_Get = NewAclButton(this, this, "BT_Get", "Refresh", 8, 348, [this](TObject *s) { BT_GetClick(s); });
    AddBtn = NewAclButton(this, this, "AddBtn", "Add", 101, 348, [this](TObject *s) { AddBtnClick(s); });
    BT_Delete = NewAclButton(this, this, "BT_Delete", "Delete", 194, 348, [this](TObject *s) { BT_DeleteClick(s); });
    StatusBar1 = NewAclStatusBar(this);
    ListView1->OnClick = [this](TObject *s) { ListView1Click(s); };
}

void TEthernetMaskInformationForm::FormCreate(TObject *)
{
    RunAclStep(Afterward(), [this] {
        SNMPRequest = NewAclBinder(this, "MibAcl#1", 1, ListView1, StatusBar1);
        SNMPRequest->BindEdits(0, "%i{n1x14l2}", IDEdit);
        SNMPRequest->BindComboBox(ItemUseVlan, UseVLanComBo);
        SNMPRequest->BindComboBox(ItemMaskState, MacMaskStateComBo);
        SNMPRequest->BindEdits(ItemSourceMask, "%s", MacAddMaskSourceEdit);
        SNMPRequest->BindEdits(ItemDestinationMask, "%s", MacMaskDstEdit);
        SNMPRequest->BindComboBox(Item8021p, Use8021pComBo);
        SNMPRequest->BindComboBox(ItemEthernetType, UseEthTypeCombo);
        SNMPRequest->BindComboBox(ItemRowStatus, RowStatusComBo);
        // Defaults are set before the first read: these combos start at their first entry and the
        // row status at Active. Add refuses Active, so the user must pick createAndGo before
        // adding.
        UseVLanComBo->SetItemIndex(0);
        MacMaskStateComBo->SetItemIndex(0);
        Use8021pComBo->SetItemIndex(0);
        UseEthTypeCombo->SetItemIndex(0);
        RowStatusComBo->SetItemIndex(AclRowStatus::Active);
        SNMPRequest->Get();
    });
}

void TEthernetMaskInformationForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

TAclAfterward TEthernetMaskInformationForm::Afterward()
{
    return {StatusBar1, ListView1, [this] {
                NoSelectionState();
                ClearMaskFields();
            }};
}

// Both states hand ShowAclRowChosen the same AddBtn, IDEdit and BT_Delete and differ only in the
// flag.
void TEthernetMaskInformationForm::NoSelectionState() { ShowAclRowChosen({AddBtn, {IDEdit}, {BT_Delete}}, false); }

void TEthernetMaskInformationForm::RowSelectedState() { ShowAclRowChosen({AddBtn, {IDEdit}, {BT_Delete}}, true); }

// Only the three edits are emptied; the combos keep whatever they show.
void TEthernetMaskInformationForm::ClearMaskFields()
{
    IDEdit->SetText("");
    MacMaskDstEdit->SetText("");
    MacAddMaskSourceEdit->SetText("");
}

void TEthernetMaskInformationForm::BT_GetClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    RunAclStep(Afterward(), [this] { SNMPRequest->Get(); });
}

void TEthernetMaskInformationForm::ListView1Click(TObject *)
{
    if (ListView1->Selected()) {
        RowSelectedState();
    } else {
        NoSelectionState();
        ClearMaskFields();
    }
}

void TEthernetMaskInformationForm::AddBtnClick(TObject *)
{
    // Only a missing binder stops Add here; a busy one is refused later, in CheckMaskProfile.
    if (!SNMPRequest)
        return;
    // The duplicate test comes before the fields are checked, so an ID already in ListView1 is
    // refused even when the rest is valid.
    if (HasAclRow(ListView1, IDEdit->Text())) {
        RefuseAclAction("There is already a record with the same Ethernet Mask ID. Please modified it.", IDEdit);
        return;
    }
    // The row status goes out as chosen, so it must be createAndGo.
    if (RowStatusComBo->ItemIndex() != AclRowStatus::CreateAndGo) {
        RefuseAclAction("Row Status must be createAndGo.", RowStatusComBo);
        return;
    }
    if (!CheckMaskProfile())
        return;
    SendMaskProfile();
}

bool TEthernetMaskInformationForm::CheckMaskProfile()
{
    if (IDEdit->Text().empty())
        return RefuseAclAction("Mask ID must be set", IDEdit);
    if (SNMPRequest->Busy)
        return RefuseAclAction("Get data not complet");
    // Only the masks the chosen state names are checked, and a state outside the three listed,
    // such as other, returns true with no check. Example: with dst-mac-addr a bad source mask
    // passes here, and SendMaskProfile leaves the source out.
    const std::string state = MacMaskStateComBo->Text();
    // An empty mask passes: it is left out of the SET.
    auto maskOk = [](TEdit *Edit) { return Edit->Text().empty() || CheckAclHexEdit(Edit, 12, MacMaskMessage); };
    auto destinationOk = [&] { return maskOk(MacMaskDstEdit); };
    auto sourceOk = [&] { return maskOk(MacAddMaskSourceEdit); };
    if (state == "dst-mac-addr")
        return destinationOk();
    if (state == "src-mac-addr")
        return sourceOk();
    // The && stops at a bad destination, so the source is not checked and only one refusal is
    // raised.
    if (state == "dst-src-mac-addr")
        return destinationOk() && sourceOk();
    return true;
}

void TEthernetMaskInformationForm::SendMaskProfile()
{
    // On a failure the flags are back (the guard); the list is not read again. The device's
    // refusal is shown, so that a profile that was not added is not taken for one that was.
    RunAclStep(Afterward(), [this] {
        // Items marked in this lambda are left out of the SET. Neither ItemRowStatus nor the ID is
        // marked here, so the row status chosen for AddBtnClick goes out.
        WriteAclRow(SNMPRequest, [this] {
            if (UseVLanComBo->ItemIndex() < 0)
                MarkAclInvalid(SNMPRequest, {ItemUseVlan});
            if (Use8021pComBo->ItemIndex() < 0)
                MarkAclInvalid(SNMPRequest, {Item8021p});
            const std::string state = MacMaskStateComBo->Text();
            // An unselected mask state drops the state and both masks. Otherwise the state decides
            // which mask goes, matching CheckMaskProfile, and dst-src-mac-addr drops neither.
            if (MacMaskStateComBo->ItemIndex() < 0)
                MarkAclInvalid(SNMPRequest, {ItemMaskState, ItemSourceMask, ItemDestinationMask});
            else if (state == "other")
                MarkAclInvalid(SNMPRequest, {ItemSourceMask, ItemDestinationMask});
            else if (state == "dst-mac-addr")
                MarkAclInvalid(SNMPRequest, {ItemSourceMask});
            else if (state == "src-mac-addr")
                MarkAclInvalid(SNMPRequest, {ItemDestinationMask});
            // An empty edit is dropped whatever the state says. Example: dst-src-mac-addr with an
            // empty source sends only the destination mask.
            if (MacMaskDstEdit->Text().empty())
                MarkAclInvalid(SNMPRequest, {ItemDestinationMask});
            if (MacAddMaskSourceEdit->Text().empty())
                MarkAclInvalid(SNMPRequest, {ItemSourceMask});
            if (UseEthTypeCombo->ItemIndex() < 0)
                MarkAclInvalid(SNMPRequest, {ItemEthernetType});
        });
    });
}

void TEthernetMaskInformationForm::BT_DeleteClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    RunAclStep(Afterward(), [this] {
        WriteAclRow(SNMPRequest, [this] {
            // Items 1 to 6 are left out and the row status is set to Destroy, so of items 1 to 7
            // only the row status goes out.
            MarkAclInvalidRange(SNMPRequest, ItemUseVlan, ItemEthernetType);
            RowStatusComBo->SetItemIndex(AclRowStatus::Destroy);
        });
    });
}
