/*
 * The Ethernet ACL rule form over catalogue table MibAcl#3, keyed by Mask ID and Access ID. The
 * constructor lays out the list, a two-column field grid with a check box before each rule field,
 * a port grid panel and the shared button row. FormCreate binds the table items to those controls
 * and reads the table. Choosing a row fills and locks the two keys. Add and Edit check the fields
 * and write only the checked columns, while Delete, or Edit with a checked destroy, writes just
 * the row status. A write that succeeds rereads the table, which ends with the form back to no row
 * chosen.
 */
#include "dialogs/security/EthernetInformationRuleUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/TextValidators.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TEthernetInformationRuleForm *EthernetInformationRuleForm = nullptr;

namespace {
// Items of the Ethernet rule table.
constexpr int ItemVlan = 2;
constexpr int ItemSourceMac = 3;
constexpr int ItemDestinationMac = 4;
constexpr int Item8021p = 5;
constexpr int ItemEthernetType = 6;
constexpr int ItemEnablePriority = 7;
constexpr int ItemPriority = 8;
constexpr int ItemReplacePriority = 9;
constexpr int ItemPermit = 10;
// Not in Columns: no check box covers the port list, so ExcludeUncheckedColumns never leaves it
// out of a column write.
constexpr int ItemPort = 11;
constexpr int ItemRxRate = 12;
constexpr int ItemTimeRange = 13;
// WriteRowStatusOnly leaves out ItemVlan to ItemTimeRange as one range. Every rule item, port list
// included, must lie inside it so that only the keys 0 and 1 and the row status remain.
constexpr int ItemRowStatus = 14;

// Upper bound of the Rx Rate check; the refusal message spells the same number, so both change
// together.
constexpr int32_t MaxRxRate = 156249;
const char *const MacMessage = "Invalid MAC Address";
}  // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    // After BuildLayout, so the sizes set there are the ones scaled; position is left as it is.
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

// Waits at most AclCloseWaitMs for a busy binder; FormClose does the same and also frees the port
// grid.
TEthernetInformationRuleForm::~TEthernetInformationRuleForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TEthernetInformationRuleForm::BuildLayout()
{
    Name = "EthernetInformationRuleForm";
    SetCaption("Ethernet Information Rule");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(900);
    SetClientHeight(598);

    ListView1 = NewAclListView(this, 8, 8, 884, 160);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 176, 624, 214);
    // Labels as wide as "Destination MAC Address Rule" needs.
    TAclFieldGrid grid(this, Panel1, 2, 308, 172, 106);
    // The two keys have no check box and are not in Columns, so no write of this form leaves them
    // out.
    MaskIDEdit = grid.Edit("MaskIDEdit", "Mask ID");
    AccessEdit = grid.Edit("AccessEdit", "Access ID");
    VlanRuleEdit = grid.Edit("VlanRuleEdit", "VLAN Rule", &cbxVlan, "cbxVlan");
    SourceMACEdit = grid.Edit("SourceMACEdit", "Source MAC Address Rule", &cbxSource, "cbxSource");
    DestMACEdit = grid.Edit("DestMACEdit", "Destination MAC Address Rule", &cbxDestination, "cbxDestination");
    IEEE8021pEdit = grid.Edit("IEEE8021pEdit", "8021P Rule", &cbxIEEE802dot1P, "cbxIEEE802dot1P");
    EthTypeEdit = grid.Edit("EthTypeEdit", "Ethernet Type Rule", &cbxEtherType, "cbxEtherType");
    EnablePriorityComboBox =
        grid.Combo("EnablePriorityComboBox", "Enable Priority Rule", &cbxEnablePriority, "cbxEnablePriority");
    PriorityEdit = grid.Edit("PriorityEdit", "Priority Rule", &cbxPriority, "cbxPriority");
    ReplacePriorityComboBox = grid.Combo("ReplacePriorityComboBox", "Replace Priority Rule", &cbxReplacePriority,
                                         "cbxReplacePriority");
    PermitComboBox = grid.Combo("PermitComboBox", "Permit", &cbxPermit, "cbxPermit");
    RxRateEdit = grid.Edit("RxRateEdit", "Rx Rate", &cbxRxRate, "cbxRxRate");
    edtTimeRange = grid.Edit("edtTimeRange", "Time Range", &cbxTimeRange, "cbxTimeRange");
    // Its box counts twice: an Add needs it checked, and Edit with destroy writes only the row
    // status when it is checked.
    RowComboBox = grid.Combo("RowComboBox", "Row Status Rule", &cbxRow, "cbxRow");

    // Below the fields, as wide as the list: a row of 12 ports shows without scrolling.
    StackingPortPanel = NewAclPanel(this, this, "StackingPortPanel", 8, 398, 884, 130);

    // Top 536 is just below the port panel (398 + 130 = 528). This call also makes StatusBar1,
    // which FormCreate needs, and hooks the list's click and change.
    PlaceAclRuleButtons(this, 536, AddCheckButton, "AddCheckButton", &TEthernetInformationRuleForm::AddCheckButtonClick,
                        CleanCheButton, "CleanCheButton", &TEthernetInformationRuleForm::CleanCheButtonClick);
    EnablePriorityComboBox->OnChange = [this](TObject *s) { EnablePriorityComboBoxChange(s); };
    PermitComboBox->OnChange = [this](TObject *s) { PermitComboBoxChange(s); };

    // CheckRuleColumns tests these in this order and stops at the first empty checked one; each
    // entry ties an item to the box deciding whether it is written.
    Columns = {
        {ItemVlan, cbxVlan, VlanRuleEdit},
        {ItemSourceMac, cbxSource, SourceMACEdit},
        {ItemDestinationMac, cbxDestination, DestMACEdit},
        {Item8021p, cbxIEEE802dot1P, IEEE8021pEdit},
        {ItemEthernetType, cbxEtherType, EthTypeEdit},
        {ItemEnablePriority, cbxEnablePriority, EnablePriorityComboBox},
        {ItemPriority, cbxPriority, PriorityEdit},
        {ItemReplacePriority, cbxReplacePriority, ReplacePriorityComboBox},
        {ItemPermit, cbxPermit, PermitComboBox},
        {ItemRxRate, cbxRxRate, RxRateEdit},
        {ItemTimeRange, cbxTimeRange, edtTimeRange},
        {ItemRowStatus, cbxRow, RowComboBox},
    };
}

void TEthernetInformationRuleForm::FormCreate(TObject *)
{
    try {
        // Grid before binder: BindAclPortGrid below binds ItemPort to its boxes.
        StackingPortForm = BuildAclPortGrid(this, StackingPortPanel, StatusBar1);
        SNMPRequest = NewAclBinder(this, "MibAcl#3", 2, ListView1, StatusBar1);
        SNMPRequest->BindEdits(0, "%i{n1x14}", MaskIDEdit);
        SNMPRequest->BindEdits(1, "%i{n1x128}", AccessEdit);
        SNMPRequest->BindEdits(ItemVlan, "%s{l32}", VlanRuleEdit);
        SNMPRequest->BindEdits(ItemSourceMac, "%s{l12}", SourceMACEdit);
        SNMPRequest->BindEdits(ItemDestinationMac, "%s{l12}", DestMACEdit);
        SNMPRequest->BindEdits(Item8021p, "%i{n0x7}", IEEE8021pEdit);
        SNMPRequest->BindEdits(ItemEthernetType, "%s{l4}", EthTypeEdit);
        SNMPRequest->BindComboBox(ItemEnablePriority, EnablePriorityComboBox);
        SNMPRequest->BindEdits(ItemPriority, "%i{n0x7}", PriorityEdit);
        SNMPRequest->BindComboBox(ItemReplacePriority, ReplacePriorityComboBox);
        SNMPRequest->BindComboBox(ItemPermit, PermitComboBox);
        BindAclPortGrid(SNMPRequest, ItemPort, StackingPortForm);
        SNMPRequest->BindEdits(ItemRxRate, "%i{n0x156249}", RxRateEdit);
        SNMPRequest->BindEdits(ItemTimeRange, "%s", edtTimeRange);
        SNMPRequest->BindComboBox(ItemRowStatus, RowComboBox);

        // Clears the edits, column boxes and ports before the defaults below; it leaves the combos
        // alone, so their choices are set afterwards.
        ClearRuleFields();
        EnablePriorityComboBox->SetItemIndex(1);
        ReplacePriorityComboBox->SetItemIndex(1);
        PermitComboBox->SetItemIndex(1);
        // Called directly so the priority controls follow the default Enable Priority choice just
        // set.
        EnablePriorityComboBoxChange(EnablePriorityComboBox);
        // createAndGo by default, the status CheckNewAclRuleRow requires of an Add.
        RowComboBox->SetItemIndex(AclRowStatus::CreateAndGo);
        NoSelectionState();
        SNMPRequest->Get();
        StaticText1->SetCaption(AclRowCountText(ListView1));
    } catch (const std::exception &e) {
        // Any failure above, in binding or the first read, skips the remaining steps; the bar
        // shows why and the counter shows the rows already listed.
        FormKit::SetPanelText(StatusBar1, e.what());
        StaticText1->SetCaption(AclRowCountText(ListView1));
    }
}

void TEthernetInformationRuleForm::FormClose(TObject *, TCloseAction &) { CloseAclRuleForm(this); }

// Used at create, on a click that leaves no row chosen, and in each reset after a read or write.
void TEthernetInformationRuleForm::NoSelectionState()
{
    ShowAclRowChosen({AddButton, {MaskIDEdit, AccessEdit}, {EditButton, DeleteButton}}, false);
}

// The reset used after each read and write: keys unlocked, Edit and Delete off, edits, column
// boxes and ports cleared.
TAclAfterward TEthernetInformationRuleForm::Afterward()
{
    return {StatusBar1, ListView1, [this] {
                NoSelectionState();
                ClearRuleFields();
            }};
}

void TEthernetInformationRuleForm::ClearRuleFields()
{
    for (TEdit *edit : {MaskIDEdit, AccessEdit, VlanRuleEdit, SourceMACEdit, DestMACEdit, IEEE8021pEdit, EthTypeEdit,
                        PriorityEdit, RxRateEdit, edtTimeRange})
        edit->SetText("");
    // No OnlyWhileEnabled list, so disabled priority boxes are unchecked as well.
    SetAclColumnChecks(Columns, false);
    ClearAclPortGrid(StackingPortForm);
}

// Rows arrive one by one during a read, so the counter follows each change.
void TEthernetInformationRuleForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(AclRowCountText(ListView1));
}

// With DisableOnOther true, a text that is neither "enabled" nor "disabled" also disables the four
// priority controls.
void TEthernetInformationRuleForm::EnablePriorityComboBoxChange(TObject *)
{
    PriorityComboBoxChange(
        {EnablePriorityComboBox, cbxPriority, PriorityEdit, cbxReplacePriority, ReplacePriorityComboBox}, true);
}

void TEthernetInformationRuleForm::PermitComboBoxChange(TObject *) {}

void TEthernetInformationRuleForm::GetButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    // Reset follows the read whether it succeeds or fails, so a refresh that starts always ends
    // with no row chosen.
    RunAclStep(Afterward(), [this] { SNMPRequest->Get(); });
    // The count also when the read left no row to report a change with.
    StaticText1->SetCaption(AclRowCountText(ListView1));
}

void TEthernetInformationRuleForm::ListView1Click(TObject *)
{
    // Null when the click lands on no row; that case resets the form the same way a finished read
    // does.
    if (const TListItem *row = ListView1->Selected()) {
        MaskIDEdit->SetText(row->Caption());
        AccessEdit->SetText(row->ColumnText(1));
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        MaskIDEdit->SetEnabled(false);
        AccessEdit->SetEnabled(false);
        AddButton->SetEnabled(false);
        EnablePriorityComboBoxChange(EnablePriorityComboBox);
    } else {
        NoSelectionState();
        ClearRuleFields();
    }
}

// Both buttons change every column box, priority boxes included even while disabled.
void TEthernetInformationRuleForm::AddCheckButtonClick(TObject *) { SetAclColumnChecks(Columns, true); }

void TEthernetInformationRuleForm::CleanCheButtonClick(TObject *) { SetAclColumnChecks(Columns, false); }

// Keys first, then the emptiness of each checked column, then the format of the checked MAC,
// Ethernet type, Priority and Rx Rate texts. The first refusal shows its message, focuses its
// control and ends the check. Example: Source MAC checked with 11 hex digits passes the emptiness
// test but fails the 12-digit test.
bool TEthernetInformationRuleForm::CheckRuleFields()
{
    if (MaskIDEdit->Text().empty())
        return RefuseAclAction("Mask ID must be set.", MaskIDEdit);
    if (AccessEdit->Text().empty())
        return RefuseAclAction("Access ID must be set.", AccessEdit);
    if (!CheckRuleColumns(Columns, "Some check field is empty"))
        return false;
    // Only checked columns get format tests; an unchecked one is left out of the write whatever
    // its text holds.
    if (cbxSource->Checked() && !CheckAclHexEdit(SourceMACEdit, 12, MacMessage))
        return false;
    if (cbxDestination->Checked() && !CheckAclHexEdit(DestMACEdit, 12, MacMessage))
        return false;
    if (cbxEtherType->Checked() && !CheckAclHexEdit(EthTypeEdit, 4, "Invalid Ethernet Type"))
        return false;
    if (cbxPriority->Checked() && !CheckAclNumberEdit(PriorityEdit, 0, 7, "Priority value should between 0-7"))
        return false;
    if (cbxRxRate->Checked() && !CheckAclNumberEdit(RxRateEdit, 0, MaxRxRate, "Rx Rate should between 0-156249"))
        return false;
    return true;
}

// Unchecked columns leave the SET, and so do Priority and Replace Priority when Enable Priority is
// off; the keys and the port list always stay in. WriteAclRow restores every flag afterwards,
// success or failure. On success it rereads through GetButtonClick, whose step resets the form.
void TEthernetInformationRuleForm::WriteCheckedColumns()
{
    TryAclStep(Afterward(), [this] {
        WriteAclRow(
            SNMPRequest,
            [this] {
                ExcludeUncheckedColumns(SNMPRequest, Columns);
                ExcludeDisabledPriorityColumns(SNMPRequest, ListView1,
                                               {ItemEnablePriority, ItemPriority, ItemReplacePriority,
                                                cbxEnablePriority, EnablePriorityComboBox});
            },
            [this] { GetButtonClick(this); });
    });
}

// The SET carries the keys and the row status alone. It serves Delete and an Edit that chooses
// destroy with the row box checked.
void TEthernetInformationRuleForm::WriteRowStatusOnly()
{
    TryAclStep(Afterward(), [this] {
        WriteAclRow(
            SNMPRequest, [this] { MarkAclInvalidRange(SNMPRequest, ItemVlan, ItemTimeRange); },
            [this] { GetButtonClick(this); });
    });
}

void TEthernetInformationRuleForm::AddButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || !CheckRuleFields())
        return;
    // Example: Mask ID 3 and Access ID 5 while the list already holds a row captioned 3 with
    // sub-item 5: refused, and the focus goes to Mask ID.
    if (CheckNewAclRuleRow(ListView1, MaskIDEdit, AccessEdit,
                           "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
                           RowComboBox, cbxRow))
        WriteCheckedColumns();
}

void TEthernetInformationRuleForm::EditButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || !CheckRuleFields())
        return;
    // The field checks above still ran, so a destroy from Edit is refused while any checked column
    // is empty. An unchecked row box writes the checked columns as usual.
    if (RowComboBox->ItemIndex() == AclRowStatus::Destroy && cbxRow->Checked())
        WriteRowStatusOnly();
    else
        WriteCheckedColumns();
}

void TEthernetInformationRuleForm::DeleteButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    // Unlike Edit, Delete runs no field check and no cbxRow test; the combo is set to destroy
    // before the write that sends it.
    RowComboBox->SetItemIndex(AclRowStatus::Destroy);
    WriteRowStatusOnly();
}
