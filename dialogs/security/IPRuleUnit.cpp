/*
 * Edits the IPv4 rule table through an SNMP binder whose items 0 and 1 are the rule ID and access
 * ID. BuildLayout creates the list, a field grid with one check box per column, and the port
 * panel, and records each checkable column with its item number and any validator in Columns.
 * FormCreate binds every item to its control, resets the controls and reads the table once. Add
 * and Edit validate the keys and the checked columns, then write a row after three exclusion
 * passes, while Delete, or an Edit with Destroy checked, writes only the row status. After each
 * step, the callback from Afterward resets the selection and fields.
 */
#include "dialogs/security/IPRuleUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/TextValidators.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TIPRuleForm *IPRuleForm = nullptr;

namespace {
// Items of the IPv4 rule table.
constexpr int ItemSourceIp = 2;
// The binder's items 0 and 1 are the two key edits bound at the start of FormCreate, so the
// table's own items begin at 2.
constexpr int ItemDestinationIp = 3;
constexpr int ItemDscp = 4;
constexpr int ItemProtocol = 5;
constexpr int ItemIcmp = 6;
constexpr int ItemIgmp = 7;
constexpr int ItemSourcePort = 8;
constexpr int ItemDestinationPort = 9;
constexpr int ItemFlagBits = 10;
constexpr int ItemProtocolId = 11;
constexpr int ItemUserMask = 12;
constexpr int ItemEnablePriority = 13;
constexpr int ItemPriority = 14;
constexpr int ItemReplacePriority = 15;
constexpr int ItemEnableReplaceDscp = 16;
constexpr int ItemReplaceDscp = 17;
constexpr int ItemPermit = 18;
// ItemPort has no entry in Columns and no check box, so no exclusion pass in WriteCheckedColumns
// can leave it out.
constexpr int ItemPort = 19;
constexpr int ItemRxRate = 20;
constexpr int ItemTimeRange = 21;
constexpr int ItemRowStatus = 22;

// Protocol combo positions.
constexpr int ProtocolNone = 0;
// ExcludeRuleProtocolColumns compares these with ProtocolComboBox's ItemIndex, so they must follow
// the order of that combo's list.
constexpr int ProtocolIcmp = 1;
constexpr int ProtocolIgmp = 2;
constexpr int ProtocolTcp = 3;
constexpr int ProtocolUdp = 4;
constexpr int ProtocolId = 5;

// The same bound is written out in the Rx Rate bind format and in its error message, so change all
// three together.
constexpr int32_t MaxRxRate = 156249;
}  // namespace

TIPRuleForm::TIPRuleForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    // Scaling runs after BuildLayout so that it reaches every control BuildLayout has made.
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // The handlers are assigned before DoCreate, so a DoCreate that fires OnCreate reaches
    // FormCreate with every control in place.
    DoCreate();
}

// Stops the binder and frees it, waiting at most AclCloseWaitMs.
TIPRuleForm::~TIPRuleForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TIPRuleForm::BuildLayout()
{
    Name = "IPRuleForm";
    SetCaption("IP Rule");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(900);
    SetClientHeight(698);

    ListView1 = NewAclListView(this, 8, 8, 884, 160);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 176, 580, 318);
    // Labels as wide as "Destination IP address" needs.
    TAclFieldGrid grid(this, Panel1, 2, 286, 130, 126);
    IPRuleEdit = grid.Edit("IPRuleEdit", "IP Rule ID");
    AccessIDEdit = grid.Edit("AccessIDEdit", "IP Rule Access ID");
    SourceIPEdit = grid.Edit("SourceIPEdit", "Source IP Address", &cbxSourceIP, "cbxSourceIP");
    DestIPEdit = grid.Edit("DestIPEdit", "Destination IP address", &cbxDestIP, "cbxDestIP");
    DSCPEdit = grid.Edit("DSCPEdit", "DSCP", &cbxDscp, "cbxDscp");
    ProtocolComboBox = grid.Combo("ProtocolComboBox", "Rule Protocol", &cbxProtocol, "cbxProtocol");
    RuleIcmpComboBox = grid.Combo("RuleIcmpComboBox", "Rule ICMP", &cbxRuleIcmp, "cbxRuleIcmp");
    RuleIgmpComboBox = grid.Combo("RuleIgmpComboBox", "Rule IGMP", &cbxRuleIgmp, "cbxRuleIgmp");
    SourcePortEdit = grid.Edit("SourcePortEdit", "Source Port", &cbxSourcePort, "cbxSourcePort");
    DestPortEdit = grid.Edit("DestPortEdit", "Destination Port", &cbxDestPort, "cbxDestPort");
    FlagEdit = grid.Edit("FlagEdit", "Flag Bits", &cbxFBs, "cbxFBs");
    ProtocolIDEdit = grid.Edit("ProtocolIDEdit", "Protocol ID", &cbxProtocolID, "cbxProtocolID");
    UserMaskEdit = grid.Edit("UserMaskEdit", "User Mask", &cbxUserMask, "cbxUserMask");
    PriorityComboBox = grid.Combo("PriorityComboBox", "Enable Priority", &cbxEnablePriority, "cbxEnablePriority");
    PriorityEdit = grid.Edit("PriorityEdit", "Priority", &cbxPriority, "cbxPriority");
    ReplaceComboBox = grid.Combo("ReplaceComboBox", "Replace Priority", &cbxReplacePriority, "cbxReplacePriority");
    EnableReplComboBox =
        grid.Combo("EnableReplComboBox", "Enable Replace DSCP", &cbxEnableReplaceDscp, "cbxEnableReplaceDscp");
    DSCPValueEdit = grid.Edit("DSCPValueEdit", "Replace DSCP", &cbxValue, "cbxValue");
    PermitComboBox = grid.Combo("PermitComboBox", "Permit", &cbxPermit, "cbxPermit");
    RxRateEdit = grid.Edit("RxRateEdit", "Rx Rate", &cbxRxRate, "cbxRxRate");
    edtTimeRange = grid.Edit("edtTimeRange", "Time Range", &cbxTimeRange, "cbxTimeRange");
    RowComboBox = grid.Combo("RowComboBox", "Row Status", &cbxRow, "cbxRow");

    // Below the fields, as wide as the list: a row of 12 ports shows without scrolling.
    StackingPortPanel = NewAclPanel(this, this, "StackingPortPanel", 8, 502, 884, 130);

    // The Check and Uncheck buttons are bound to handlers that set every column check box in
    // Columns at once.
    PlaceAclRuleButtons(this, 640, CheckButton, "CheckButton", &TIPRuleForm::CheckButtonClick, UncheckButton,
                        "UncheckButton", &TIPRuleForm::UncheckButtonClick);
    PriorityComboBox->OnChange = [this](TObject *s) { PriorityComboBoxChange(s); };
    PermitComboBox->OnChange = [this](TObject *s) { PermitComboBoxChange(s); };

    // Builds one check per edit. The check passes when the text is a valid IP. Otherwise it moves
    // focus to the edit, but only if the edit can take focus, since a hidden or disabled edit
    // cannot, and then it fails.
    auto ipCheck = [](TEdit *Edit) {
        return [Edit] {
            if (IsValidIpText(Edit->Text()))
                return true;
            if (Edit->CanFocus())
                Edit->SetFocus();
            return false;
        };
    };
    // Each entry ties an item number to its check box, its control and an optional validator. Only
    // the two IP addresses, the user mask (8 hex digits) and the Rx rate (0 to MaxRxRate) carry
    // validators. The keys and ItemPort are not listed, so the check and exclude helpers never
    // touch them.
    Columns = {
        {ItemSourceIp, cbxSourceIP, SourceIPEdit, ipCheck(SourceIPEdit)},
        {ItemDestinationIp, cbxDestIP, DestIPEdit, ipCheck(DestIPEdit)},
        {ItemDscp, cbxDscp, DSCPEdit},
        {ItemProtocol, cbxProtocol, ProtocolComboBox},
        {ItemIcmp, cbxRuleIcmp, RuleIcmpComboBox},
        {ItemIgmp, cbxRuleIgmp, RuleIgmpComboBox},
        {ItemSourcePort, cbxSourcePort, SourcePortEdit},
        {ItemDestinationPort, cbxDestPort, DestPortEdit},
        {ItemFlagBits, cbxFBs, FlagEdit},
        {ItemProtocolId, cbxProtocolID, ProtocolIDEdit},
        {ItemUserMask, cbxUserMask, UserMaskEdit, AclHexCheck(UserMaskEdit, 8, "Invalid User Mask")},
        {ItemEnablePriority, cbxEnablePriority, PriorityComboBox},
        {ItemPriority, cbxPriority, PriorityEdit},
        {ItemReplacePriority, cbxReplacePriority, ReplaceComboBox},
        {ItemEnableReplaceDscp, cbxEnableReplaceDscp, EnableReplComboBox},
        {ItemReplaceDscp, cbxValue, DSCPValueEdit},
        {ItemPermit, cbxPermit, PermitComboBox},
        {ItemRxRate, cbxRxRate, RxRateEdit,
         AclNumberCheck(RxRateEdit, 0, MaxRxRate, "Rx Rate should between 0-156249")},
        {ItemTimeRange, cbxTimeRange, edtTimeRange},
        {ItemRowStatus, cbxRow, RowComboBox},
    };
}

void TIPRuleForm::FormCreate(TObject *)
{
    try {
        // The port grid must exist before the binder, because BindAclPortGrid ties ItemPort to it
        // further down.
        StackingPortForm = BuildAclPortGrid(this, StackingPortPanel, StatusBar1);
        SNMPRequest = NewAclBinder(this, "MibAcl#4", 2, ListView1, StatusBar1);
        SNMPRequest->BindEdits(0, "%i{n1x14}", IPRuleEdit);
        SNMPRequest->BindEdits(1, "%i{n1x128}", AccessIDEdit);
        SNMPRequest->BindEdits(ItemSourceIp, "%s{l16}", SourceIPEdit);
        SNMPRequest->BindEdits(ItemDestinationIp, "%s{l16}", DestIPEdit);
        SNMPRequest->BindEdits(ItemDscp, "%i{n0x63l2}", DSCPEdit);
        SNMPRequest->BindComboBox(ItemProtocol, ProtocolComboBox);
        SNMPRequest->BindComboBox(ItemIcmp, RuleIcmpComboBox);
        SNMPRequest->BindComboBox(ItemIgmp, RuleIgmpComboBox);
        SNMPRequest->BindEdits(ItemSourcePort, "%i{n0x65535l5}", SourcePortEdit);
        SNMPRequest->BindEdits(ItemDestinationPort, "%i{n0x65535l5}", DestPortEdit);
        SNMPRequest->BindEdits(ItemFlagBits, "%i{n0x63l2}", FlagEdit);
        SNMPRequest->BindEdits(ItemProtocolId, "%i{n0x255l3}", ProtocolIDEdit);
        SNMPRequest->BindEdits(ItemUserMask, "%s", UserMaskEdit);
        SNMPRequest->BindComboBox(ItemEnablePriority, PriorityComboBox);
        SNMPRequest->BindEdits(ItemPriority, "%i{n0x7l1}", PriorityEdit);
        SNMPRequest->BindComboBox(ItemReplacePriority, ReplaceComboBox);
        SNMPRequest->BindComboBox(ItemEnableReplaceDscp, EnableReplComboBox);
        SNMPRequest->BindEdits(ItemReplaceDscp, "%i{n0x63l2}", DSCPValueEdit);
        SNMPRequest->BindComboBox(ItemPermit, PermitComboBox);
        BindAclPortGrid(SNMPRequest, ItemPort, StackingPortForm);
        SNMPRequest->BindEdits(ItemRxRate, "%i{n0x156249}", RxRateEdit);
        SNMPRequest->BindEdits(ItemTimeRange, "%s", edtTimeRange);
        SNMPRequest->BindComboBox(ItemRowStatus, RowComboBox);

        // Every edit starts empty and each option combo starts at its second item before the first
        // read.
        for (TEdit *edit : {IPRuleEdit, AccessIDEdit, SourceIPEdit, DestIPEdit, DSCPEdit, SourcePortEdit,
                            DestPortEdit, FlagEdit, ProtocolIDEdit, UserMaskEdit, PriorityEdit, DSCPValueEdit,
                            RxRateEdit, edtTimeRange})
            edit->SetText("");
        for (TComboBox *combo : {RuleIcmpComboBox, RuleIgmpComboBox, PriorityComboBox, ReplaceComboBox,
                                 EnableReplComboBox, PermitComboBox})
            combo->SetItemIndex(1);
        // Applies the initial priority choice to the priority edit, its check box and the
        // replace-priority controls.
        PriorityComboBoxChange(PriorityComboBox);
        // Add is accepted only with the row status it checks for, so the form starts on
        // createAndGo.
        RowComboBox->SetItemIndex(AclRowStatus::CreateAndGo);
        NoSelectionState();
        SNMPRequest->Get();
        StaticText1->SetCaption(AclRowCountText(ListView1));
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
        StaticText1->SetCaption(AclRowCountText(ListView1));
    }
}

void TIPRuleForm::FormClose(TObject *, TCloseAction &) { CloseAclRuleForm(this); }

// These groups are the same controls ListView1Click switches by hand when a row is chosen: Add,
// the two key edits, and Edit and Delete.
void TIPRuleForm::NoSelectionState()
{
    ShowAclRowChosen({AddButton, {IPRuleEdit, AccessIDEdit}, {EditButton, DeleteButton}}, false);
}

TAclAfterward TIPRuleForm::Afterward()
{
    return {StatusBar1, ListView1, [this] {
                NoSelectionState();
                ClearRuleFields();
            }};
}

// Only edits and check boxes are reset; combo selections stay as they were.
void TIPRuleForm::ClearRuleFields()
{
    for (TEdit *edit : {IPRuleEdit, AccessIDEdit, SourceIPEdit, DestIPEdit, DSCPEdit, SourcePortEdit, DestPortEdit,
                        FlagEdit, ProtocolIDEdit, UserMaskEdit, PriorityEdit, DSCPValueEdit, RxRateEdit,
                        edtTimeRange})
        edit->SetText("");
    // The count caption is forced to "0" only for an empty list; otherwise ListView1Change keeps
    // it current.
    if (ListView1->Items()->Count() == 0)
        StaticText1->SetCaption("0");
    SetAclColumnChecks(Columns, false, {cbxPriority, cbxReplacePriority});
    ClearAclPortGrid(StackingPortForm);
}

void TIPRuleForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(AclRowCountText(ListView1));
}

void TIPRuleForm::PriorityComboBoxChange(TObject *)
{
    ::PriorityComboBoxChange({PriorityComboBox, cbxPriority, PriorityEdit, cbxReplacePriority, ReplaceComboBox},
                             false);
}

void TIPRuleForm::PermitComboBoxChange(TObject *) {}

void TIPRuleForm::GetButtonClick(TObject *)
{
    // A read that is still running would race with a new one, so the click is ignored until the
    // binder is idle.
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    RunAclStep(Afterward(), [this] { SNMPRequest->Get(); });
}

void TIPRuleForm::ListView1Click(TObject *)
{
    if (const TListItem *row = ListView1->Selected()) {
        // The row caption is the rule ID and column 1 the access ID; locking both edits keeps Edit
        // and Delete pointed at the chosen row.
        IPRuleEdit->SetText(row->Caption());
        AccessIDEdit->SetText(row->ColumnText(1));
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        IPRuleEdit->SetEnabled(false);
        AccessIDEdit->SetEnabled(false);
        AddButton->SetEnabled(false);
        // An Edit never leaves columns out by protocol.
        ProtocolComboBox->SetEnabled(false);
        cbxProtocol->SetChecked(false);
        cbxProtocol->SetEnabled(false);
        PriorityComboBoxChange(PriorityComboBox);
    } else {
        NoSelectionState();
        ProtocolComboBox->SetEnabled(true);
        cbxProtocol->SetChecked(false);
        cbxProtocol->SetEnabled(true);
        PriorityComboBoxChange(PriorityComboBox);
        // With nothing selected, the form returns to the Add state with the protocol column usable
        // again.
        ClearRuleFields();
    }
}

void TIPRuleForm::CheckButtonClick(TObject *) { SetAclColumnChecks(Columns, true, {cbxPriority, cbxReplacePriority}); }

void TIPRuleForm::UncheckButtonClick(TObject *)
{
    SetAclColumnChecks(Columns, false, {cbxPriority, cbxReplacePriority});
}

bool TIPRuleForm::CheckRuleFields()
{
    // The keys are checked before any column, so an empty key is reported first, even when a
    // column is also invalid.
    if (IPRuleEdit->Text().empty())
        return RefuseAclAction("IP Rule ID must be set.", IPRuleEdit);
    if (AccessIDEdit->Text().empty())
        return RefuseAclAction("IP Rule Access ID must be set.", AccessIDEdit);
    return CheckRuleColumns(Columns, "Some checked field is empty");
}

void TIPRuleForm::ExcludeRuleProtocolColumns()
{
    // An unchecked protocol column leaves every protocol-dependent item to the other exclusion
    // passes.
    if (!cbxProtocol->Checked())
        return;
    switch (ProtocolComboBox->ItemIndex()) {
    case ProtocolNone:
        MarkAclInvalidRange(SNMPRequest, ItemIcmp, ItemUserMask);
        break;
    case ProtocolIcmp:
        MarkAclInvalidRange(SNMPRequest, ItemIgmp, ItemUserMask);
        break;
    case ProtocolIgmp:
        MarkAclInvalid(SNMPRequest, {ItemIcmp});
        MarkAclInvalidRange(SNMPRequest, ItemSourcePort, ItemUserMask);
        break;
    // For TCP (3), ICMP, IGMP, protocol ID and user mask are left out, so the source port,
    // destination port and flag bits stay in the write.
    case ProtocolTcp:
        MarkAclInvalid(SNMPRequest, {ItemIcmp, ItemIgmp, ItemProtocolId, ItemUserMask});
        break;
    case ProtocolUdp:
        MarkAclInvalid(SNMPRequest, {ItemIcmp, ItemIgmp, ItemFlagBits, ItemProtocolId, ItemUserMask});
        break;
    case ProtocolId:
        MarkAclInvalidRange(SNMPRequest, ItemIcmp, ItemFlagBits);
        break;
    default:
        break;
    }
}

void TIPRuleForm::WriteCheckedColumns()
{
    RunAclStep(Afterward(), [this] {
        WriteAclRow(SNMPRequest, [this] {
            // The three passes run in this order inside the write: unchecked columns first, then
            // the protocol's unused columns, then the priority items that the priority setting
            // turns off.
            ExcludeUncheckedColumns(SNMPRequest, Columns);
            ExcludeRuleProtocolColumns();
            ExcludeDisabledPriorityColumns(
                SNMPRequest, ListView1,
                {ItemEnablePriority, ItemPriority, ItemReplacePriority, cbxEnablePriority, PriorityComboBox});
        });
    });
}

void TIPRuleForm::WriteRowStatusOnly()
{
    RunAclStep(Afterward(), [this] {
        // The span from ItemSourceIp (2) to ItemTimeRange (21), ItemPort among them, lies between
        // the keys and ItemRowStatus (22).
        WriteAclRow(SNMPRequest, [this] { MarkAclInvalidRange(SNMPRequest, ItemSourceIp, ItemTimeRange); });
    });
}

void TIPRuleForm::AddButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || !CheckRuleFields())
        return;
    // CheckNewAclRuleRow is given the row-status combo and its check box as well as the
    // duplicate-key message; nothing is written unless it returns true.
    if (CheckNewAclRuleRow(ListView1, IPRuleEdit, AccessIDEdit,
                           "Has already a record with the same IP Rule ID and Access ID. Please change eithor of "
                           "them.",
                           RowComboBox, cbxRow))
        WriteCheckedColumns();
}

void TIPRuleForm::EditButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || !CheckRuleFields())
        return;
    // Destroy counts only with cbxRow checked; with cbxRow unchecked, Destroy goes through the
    // normal column write like any other edit.
    if (RowComboBox->ItemIndex() == AclRowStatus::Destroy && cbxRow->Checked())
        WriteRowStatusOnly();
    else
        WriteCheckedColumns();
}

// No key check is done here, so Delete relies on the key edits that ListView1Click filled from the
// chosen row.
void TIPRuleForm::DeleteButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    RowComboBox->SetItemIndex(AclRowStatus::Destroy);
    WriteRowStatusOnly();
}
