/*
 * Edits the IPv6 rule table through an SNMP binder. The constructor builds the fields and the
 * Columns list, which pairs each optional table item with its check box, its control and an
 * optional validator. DoCreate then runs FormCreate, which binds every item to its control and
 * reads the table. A row click locks the key fields and enables Edit and Delete. Add, Edit and
 * Delete each need an idle binder, and write through WriteAclRow inside TryAclStep, with Afterward
 * supplying the reset; each write finishes by calling GetButtonClick, so the list is read again
 * after every change.
 */
#include "dialogs/security/IPv6RuleInfoFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/TextValidators.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

// Global form pointer, null here; nothing in this file assigns it.
TIpv6RuleForm *Ipv6RuleForm = nullptr;

namespace {
// Items of the IPv6 rule table.
constexpr int ItemClass = 2;
constexpr int ItemFlowLabel = 3;
constexpr int ItemSourceAddress = 4;
constexpr int ItemDestinationAddress = 5;
constexpr int ItemEnablePriority = 6;
constexpr int ItemPriority = 7;
constexpr int ItemReplacePriority = 8;
constexpr int ItemPermit = 9;
// ItemPort has no entry in Columns and no check box; BindAclPortGrid binds it to the port grid
// instead of an edit.
constexpr int ItemPort = 10;
constexpr int ItemRxRate = 11;
constexpr int ItemTimeRange = 12;
constexpr int ItemRowStatus = 13;

// Upper bound for the Rx Rate validator in Columns; the binder format in FormCreate repeats it as
// n0x156249, so a change has to be made in both places.
constexpr int32_t MaxRxRate = 156249;
// Standalone, the grid still has eleven unit pages; only unit 1 carries ports.
constexpr int StandalonePages = 11;
}  // namespace

TIpv6RuleForm::TIpv6RuleForm(TComponent *AOwner) : TForm(AOwner)
{
    // The layout comes first, so the controls are already on the form when ScaleAclForm is applied
    // to it.
    BuildLayout();
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // DoCreate fires OnCreate, so FormCreate runs here at the end of construction, after the
    // layout and Columns exist.
    DoCreate();
}

TIpv6RuleForm::~TIpv6RuleForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TIpv6RuleForm::BuildLayout()
{
    Name = "Ipv6RuleForm";
    SetCaption("IPV6 Rule");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(960);
    SetClientHeight(598);

    ListView1 = NewAclListView(this, 8, 8, 944, 160);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 176, 664, 214);
    // Labels as wide as "Rule Destination IPv6 Address" needs.
    TAclFieldGrid grid(this, Panel1, 2, 328, 172, 130);
    // Rule ID and Access ID get no check box and no Columns entry, because together they are the
    // row key that CheckNewAclRuleRow compares against.
    edtRuleID = grid.Edit("edtRuleID", "IPv6 Rule ID");
    edtRuleAccessID = grid.Edit("edtRuleAccessID", "IPv6 Rule Access ID");
    edtRuleClass = grid.Edit("edtRuleClass", "IPv6 Rule Class (0-255)", &cbxRuleClass, "cbxRuleClass");
    edtRuleFlowlabel = grid.Edit("edtRuleFlowlabel", "IPv6 Rule Flowlabel", &cbxRuleFlowlabel, "cbxRuleFlowlabel");
    edtRuleSrcIpv6addr =
        grid.Edit("edtRuleSrcIpv6addr", "Rule Source IPv6 Address", &cbxRuleSrcIpv6addr, "cbxRuleSrcIpv6addr");
    edtRuleDstIpv6addr = grid.Edit("edtRuleDstIpv6addr", "Rule Destination IPv6 Address", &cbxRuleDstIpv6addr,
                                   "cbxRuleDstIpv6addr");
    PriorityComboBox = grid.Combo("PriorityComboBox", "Enable Priority", &cbxEnablePriority, "cbxEnablePriority");
    PriorityEdit = grid.Edit("PriorityEdit", "Priority", &cbxPriority, "cbxPriority");
    ReplaceComboBox = grid.Combo("ReplaceComboBox", "Replace Priority", &cbxReplacePriority, "cbxReplacePriority");
    PermitComboBox = grid.Combo("PermitComboBox", "Permit", &cbxPermit, "cbxPermit");
    RxRateEdit = grid.Edit("RxRateEdit", "Rx Rate", &cbxRxRate, "cbxRxRate");
    edtTimeRange = grid.Edit("edtTimeRange", "Time Range", &cbxTimeRange, "cbxTimeRange");
    RowComboBox = grid.Combo("RowComboBox", "Row Status", &cbxRow, "cbxRow");

    // Below the fields, as wide as the list: a row of 12 ports shows without scrolling.
    StackingPortPanel = NewAclPanel(this, this, "StackingPortPanel", 8, 398, 944, 130);

    PlaceAclRuleButtons(this, 536, CheckButton, "CheckButton", &TIpv6RuleForm::CheckButtonClick, UncheckButton,
                        "UncheckButton", &TIpv6RuleForm::UncheckButtonClick);
    // Reapplies the priority-dependent state whenever Enable Priority changes; FormCreate and
    // ListView1Click call the same handler after values are loaded.
    PriorityComboBox->OnChange = [this](TObject *s) { PriorityComboBoxChange(s); };

    const char *addressMessage = "Invalid Ipv6 Address value";
    // Class and Priority carry no validator here; their ranges exist only in the binder formats.
    // The 32 given to the address checks matches the l32 length in the binder formats.
    // CheckRuleColumns, ClearRuleFields, the Check and Uncheck buttons and WriteCheckedColumns all
    // work from this list.
    Columns = {
        {ItemClass, cbxRuleClass, edtRuleClass},
        {ItemFlowLabel, cbxRuleFlowlabel, edtRuleFlowlabel, AclHexCheck(edtRuleFlowlabel, 8, "Invalid data!")},
        {ItemSourceAddress, cbxRuleSrcIpv6addr, edtRuleSrcIpv6addr,
         AclHexCheck(edtRuleSrcIpv6addr, 32, addressMessage)},
        {ItemDestinationAddress, cbxRuleDstIpv6addr, edtRuleDstIpv6addr,
         AclHexCheck(edtRuleDstIpv6addr, 32, addressMessage)},
        {ItemEnablePriority, cbxEnablePriority, PriorityComboBox},
        {ItemPriority, cbxPriority, PriorityEdit},
        {ItemReplacePriority, cbxReplacePriority, ReplaceComboBox},
        {ItemPermit, cbxPermit, PermitComboBox},
        {ItemRxRate, cbxRxRate, RxRateEdit,
         AclNumberCheck(RxRateEdit, 0, MaxRxRate, "Rx Rate should between 0-156249")},
        {ItemTimeRange, cbxTimeRange, edtTimeRange},
        {ItemRowStatus, cbxRow, RowComboBox},
    };
}

void TIpv6RuleForm::FormCreate(TObject *)
{
    try {
        // The port grid is built before the binder exists, because BindAclPortGrid at ItemPort
        // needs StackingPortForm.
        StackingPortForm = BuildAclPortGrid(this, StackingPortPanel, StatusBar1, StandalonePages);
        SNMPRequest = NewAclBinder(this, "MibAcl#12", 2, ListView1, StatusBar1);
        // In these formats, n<lo>x<hi> pairs with the ranges shown elsewhere (n0x255 with the
        // label 0-255, n0x156249 with MaxRxRate), so the rule ID runs from 1 to 14 and the access
        // ID from 1 to 128.
        SNMPRequest->BindEdits(0, "%i{n1x14}", edtRuleID);
        SNMPRequest->BindEdits(1, "%i{n1x128}", edtRuleAccessID);
        SNMPRequest->BindEdits(ItemClass, "%i{n0x255}", edtRuleClass);
        SNMPRequest->BindEdits(ItemFlowLabel, "%s", edtRuleFlowlabel);
        SNMPRequest->BindEdits(ItemSourceAddress, "%s{l32}", edtRuleSrcIpv6addr);
        SNMPRequest->BindEdits(ItemDestinationAddress, "%s{l32}", edtRuleDstIpv6addr);
        SNMPRequest->BindComboBox(ItemEnablePriority, PriorityComboBox);
        SNMPRequest->BindEdits(ItemPriority, "%i{n0x7}", PriorityEdit);
        SNMPRequest->BindComboBox(ItemReplacePriority, ReplaceComboBox);
        SNMPRequest->BindComboBox(ItemPermit, PermitComboBox);
        BindAclPortGrid(SNMPRequest, ItemPort, StackingPortForm);
        SNMPRequest->BindEdits(ItemRxRate, "%i{n0x156249}", RxRateEdit);
        SNMPRequest->BindEdits(ItemTimeRange, "%s", edtTimeRange);
        SNMPRequest->BindComboBox(ItemRowStatus, RowComboBox);
        // Defaults are set before ClearRuleFields, which leaves combo boxes alone, so they
        // survive; CreateAndGo in Row Status prepares the form for an Add.
        PriorityComboBox->SetItemIndex(1);
        ReplaceComboBox->SetItemIndex(1);
        PermitComboBox->SetItemIndex(1);
        RowComboBox->SetItemIndex(AclRowStatus::CreateAndGo);
        ClearRuleFields();
        NoSelectionState();
        SNMPRequest->Get();
        // This runs after the read, so the priority controls reflect whatever the read left in the
        // priority combo.
        PriorityComboBoxChange(PriorityComboBox);
        StaticText1->SetCaption(AclRowCountText(ListView1));
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
        StaticText1->SetCaption(AclRowCountText(ListView1));
    }
}

void TIpv6RuleForm::FormClose(TObject *, TCloseAction &) { CloseAclRuleForm(this); }

// This is the no-row counterpart of the enabling that ListView1Click does by hand when a row is
// selected.
void TIpv6RuleForm::NoSelectionState()
{
    ShowAclRowChosen({AddButton, {edtRuleID, edtRuleAccessID}, {EditButton, DeleteButton}}, false);
}

// Bundles the status bar, the list and a reset (empty fields, no row chosen) for TryAclStep.
TAclAfterward TIpv6RuleForm::Afterward()
{
    return {StatusBar1, ListView1, [this] {
                ClearRuleFields();
                NoSelectionState();
            }};
}

// Only the edits, the port grid and the column check boxes are reset, the boxes through the same
// call UncheckButtonClick makes; combo selections are kept.
void TIpv6RuleForm::ClearRuleFields()
{
    for (TEdit *edit : {edtRuleID, edtRuleAccessID, edtRuleClass, edtRuleFlowlabel, edtRuleSrcIpv6addr,
                        edtRuleDstIpv6addr, PriorityEdit, RxRateEdit, edtTimeRange})
        edit->SetText("");
    ClearAclPortGrid(StackingPortForm);
    SetAclColumnChecks(Columns, false, {cbxPriority, cbxReplacePriority});
}

// Runs on each item change, so the counter follows the rows while a read adds them.
void TIpv6RuleForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(AclRowCountText(ListView1));
}

void TIpv6RuleForm::PriorityComboBoxChange(TObject *)
{
    ::PriorityComboBoxChange({PriorityComboBox, cbxPriority, PriorityEdit, cbxReplacePriority, ReplaceComboBox},
                             false);
}

void TIpv6RuleForm::GetButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    try {
        SNMPRequest->Get();
        // On a successful read, the fields are emptied along with the selection state; on failure,
        // only the selection state is reset.
        ClearRuleFields();
        NoSelectionState();
    } catch (const std::exception &e) {
        NoSelectionState();
        FormKit::SetPanelText(StatusBar1, e.what());
    }
    // The count also when the read left no row to report a change with.
    StaticText1->SetCaption(AclRowCountText(ListView1));
}

void TIpv6RuleForm::ListView1Click(TObject *)
{
    // With a row selected, the key edits and Add are disabled so the key cannot change while the
    // row is being edited.
    if (ListView1->Selected()) {
        edtRuleID->SetEnabled(false);
        edtRuleAccessID->SetEnabled(false);
        AddButton->SetEnabled(false);
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        PriorityComboBoxChange(PriorityComboBox);
    } else {
        NoSelectionState();
        ClearRuleFields();
    }
}

void TIpv6RuleForm::CheckButtonClick(TObject *) { SetAclColumnChecks(Columns, true, {cbxPriority, cbxReplacePriority}); }

void TIpv6RuleForm::UncheckButtonClick(TObject *)
{
    SetAclColumnChecks(Columns, false, {cbxPriority, cbxReplacePriority});
}

// The checks run in order: both keys present, then at most one address, then no class or flow
// label together with an address, then the per-column checks. For example, Class and Source
// Address both checked passes the second check and is refused by the third. Each refusal returns
// whatever RefuseAclAction returns.
bool TIpv6RuleForm::CheckRuleFields()
{
    if (edtRuleID->Text().empty())
        return RefuseAclAction("Rule ID must be set.", edtRuleID);
    if (edtRuleAccessID->Text().empty())
        return RefuseAclAction("Rule Access ID must be set.", edtRuleAccessID);
    const bool address = cbxRuleSrcIpv6addr->Checked() || cbxRuleDstIpv6addr->Checked();
    if (cbxRuleSrcIpv6addr->Checked() && cbxRuleDstIpv6addr->Checked())
        return RefuseAclAction("Can not support Source IP and Destination IP both");
    if ((cbxRuleClass->Checked() || cbxRuleFlowlabel->Checked()) && address)
        return RefuseAclAction("Can not set mutex data together");
    return CheckRuleColumns(Columns, "Some checked field is empty");
}

// Before the write, unchecked columns are excluded, along with the priority columns when the row's
// priority is disabled. The final lambda rereads the table once the write is done.
void TIpv6RuleForm::WriteCheckedColumns()
{
    TryAclStep(Afterward(), [this] {
        WriteAclRow(
            SNMPRequest,
            [this] {
                ExcludeUncheckedColumns(SNMPRequest, Columns);
                ExcludeDisabledPriorityColumns(
                    SNMPRequest, ListView1,
                    {ItemEnablePriority, ItemPriority, ItemReplacePriority, cbxEnablePriority, PriorityComboBox});
            },
            [this] { GetButtonClick(this); });
    });
}

void TIpv6RuleForm::AddButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || !CheckRuleFields())
        return;
    // The write goes ahead only when CheckNewAclRuleRow accepts the ID and Access ID pair; its
    // message covers a pair that is already in the list.
    if (CheckNewAclRuleRow(ListView1, edtRuleID, edtRuleAccessID,
                           "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of "
                           "them.",
                           RowComboBox, cbxRow))
        WriteCheckedColumns();
}

void TIpv6RuleForm::EditButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || !CheckRuleFields())
        return;
    // Row Status picks the path. CreateAndGo goes through Add, which repeats the idle and field
    // checks and adds the duplicate-key test. Destroy goes through Delete. Any other value writes
    // the checked columns.
    if (RowComboBox->ItemIndex() == AclRowStatus::CreateAndGo)
        AddButtonClick(this);
    else if (RowComboBox->ItemIndex() == AclRowStatus::Destroy)
        DeleteButtonClick(this);
    else
        WriteCheckedColumns();
}

// Unlike Add and Edit, Delete calls no field check, so it runs with whatever is in the fields.
void TIpv6RuleForm::DeleteButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    TryAclStep(Afterward(), [this] {
        WriteAclRow(
            SNMPRequest,
            [this] {
                // Marks items ItemClass through ItemTimeRange (2 to 12, ports included) as
                // invalid, leaving the two key items and Row Status. Setting Destroy in the bound
                // Row Status combo supplies the value written.
                MarkAclInvalidRange(SNMPRequest, ItemClass, ItemTimeRange);
                RowComboBox->SetItemIndex(AclRowStatus::Destroy);
            },
            [this] { GetButtonClick(this); });
    });
}
