/*
 * Edits the packet-content access-control rules over SNMP through one binder, SNMPRequest, which
 * reads the rule table into ListView1 and writes the fields bound to it. BuildLayout creates the
 * controls and fills Columns, which pairs each rule item with its include box and its control;
 * FormCreate binds the items and reads. Selecting a row locks the two IDs and enables Edit and
 * Delete. Add and Edit mark unchecked or excluded columns invalid inside a flags guard, write,
 * restore the flags and read again, while Delete and a checked Destroy write only the keys and the
 * row status. Every step ends with the form cleared back to no selection.
 */
#include "dialogs/security/UserDefinedRuleUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/security/UserMaskInforUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <initializer_list>

TUserDefinedInformationRuleForm *UserDefinedInformationRuleForm = nullptr;

namespace {
// Items of the packet-content rule table.
constexpr int ItemFirstGroup = 2;
constexpr int ItemLastGroup = 6;
// Items 7 to 11 are the priority and DSCP action; a checked deny rule leaves this whole range out.
constexpr int ItemEnablePriority = 7;
constexpr int ItemReplaceDscp = 11;
constexpr int ItemPermit = 12;
constexpr int ItemRowStatus = 13;

// Index of the deny entry in PermitComboBox's list.
constexpr int PermitDeny = 0;
// Bounds used in error messages, indexed like the first five entries of Columns.
const char *const GroupBounds[] = {"[0 to 15]", "[16 to 31]", "[32 to 47]", "[48 to 63]", "[64 to 79]"};
// A 32-digit zero mask counts as an unused offset group.
const char *const AllZeros = "00000000000000000000000000000000";
}  // namespace

TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleAclForm(this, true);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // OnCreate is set first so that DoCreate runs FormCreate, which makes the binder every handler
    // needs.
    DoCreate();
}

TUserDefinedInformationRuleForm::~TUserDefinedInformationRuleForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TUserDefinedInformationRuleForm::BuildLayout()
{
    Name = "UserDefinedInformationRuleForm";
    SetCaption("User Defined Information Rule");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(760);
    SetClientHeight(460);

    ListView1 = NewAclListView(this, 8, 8, 744, 160);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 176, 744, 214);
    TAclFieldGrid grid(this, Panel1, 2, 370, 150, 190);
    ProfileIDEdit = grid.Edit("ProfileIDEdit", "Profile ID");
    AccessIDEdit = grid.Edit("AccessIDEdit", "Access ID");
    OffsetGroupFirstEdit =
        grid.Edit("OffsetGroupFirstEdit", "Packet(s) Offset [0 to 15]", &cbxGroupFirst, "cbxGroupFirst");
    OffsetGroupSecondEdit =
        grid.Edit("OffsetGroupSecondEdit", "Packet(s) Offset [16 to 31]", &cbxGroupSecond, "cbxGroupSecond");
    OffsetGroupThirdEdit =
        grid.Edit("OffsetGroupThirdEdit", "Packet(s) Offset [32 to 47]", &cbxGroupThird, "cbxGroupThird");
    OffsetGroupForthEdit =
        grid.Edit("OffsetGroupForthEdit", "Packet(s) Offset [48 to 63]", &cbxGroupForth, "cbxGroupForth");
    OffsetGroupFifthEdit =
        grid.Edit("OffsetGroupFifthEdit", "Packet(s) Offset [64 to 79]", &cbxGroupFifth, "cbxGroupFifth");
    EnablePriComboBox = grid.Combo("EnablePriComboBox", "Enable Priority", &cbxEnablePriority, "cbxEnablePriority");
    PriorityEdit = grid.Edit("PriorityEdit", "Priority", &cbxPriority, "cbxPriority");
    ReplPriyComboBox = grid.Combo("ReplPriyComboBox", "Replace Priority", &cbxReplace, "cbxReplace");
    EnableReplComboBox =
        grid.Combo("EnableReplComboBox", "Enable Replace DSCP", &cbxEnableReplace, "cbxEnableReplace");
    ReplDSCPEdit = grid.Edit("ReplDSCPEdit", "Replace DSCP", &cbxReplaceDscp, "cbxReplaceDscp");
    PermitComboBox = grid.Combo("PermitComboBox", "Permit", &cbxPermit, "cbxPermit");
    RowComboBox = grid.Combo("RowComboBox", "Row Status", &cbxRow, "cbxRow");

    PlaceAclRuleButtons(this, 398, CheckButton, "CheckButton", &TUserDefinedInformationRuleForm::CheckButtonClick,
                        UncheckButton, "UncheckButton", &TUserDefinedInformationRuleForm::UncheckButtonClick);
    PermitComboBox->OnChange = [this](TObject *s) { PermitComboBoxChange(s); };

    // Each entry gives the item number, the include box and the control. The order is relied on:
    // entries 0 to 4 are the offset groups, which FormCreate binds as ItemFirstGroup plus the
    // index; 5 to 9 are the priority and DSCP items; 10 is Permit and 11 is Row Status.
    Columns = {
        {2, cbxGroupFirst, OffsetGroupFirstEdit},   {3, cbxGroupSecond, OffsetGroupSecondEdit},
        {4, cbxGroupThird, OffsetGroupThirdEdit},   {5, cbxGroupForth, OffsetGroupForthEdit},
        {6, cbxGroupFifth, OffsetGroupFifthEdit},   {7, cbxEnablePriority, EnablePriComboBox},
        {8, cbxPriority, PriorityEdit},             {9, cbxReplace, ReplPriyComboBox},
        {10, cbxEnableReplace, EnableReplComboBox}, {11, cbxReplaceDscp, ReplDSCPEdit},
        {12, cbxPermit, PermitComboBox},            {13, cbxRow, RowComboBox},
    };
}

void TUserDefinedInformationRuleForm::FormCreate(TObject *)
{
    try {
        SNMPRequest = NewAclBinder(this, "MibAcl#6", 2, ListView1, StatusBar1);
        SNMPRequest->BindEdits(0, "%i{n1x255}", ProfileIDEdit);
        SNMPRequest->BindEdits(1, "%i{n1x255}", AccessIDEdit);
        // The cast holds because the first five controls in Columns are edits.
        for (int i = 0; i < 5; ++i)
            SNMPRequest->BindEdits(ItemFirstGroup + i, "%s{l32}", static_cast<TEdit *>(Columns[i].Control));
        SNMPRequest->BindComboBox(7, EnablePriComboBox);
        SNMPRequest->BindEdits(8, "%i{n0x7l1}", PriorityEdit);
        SNMPRequest->BindComboBox(9, ReplPriyComboBox);
        SNMPRequest->BindComboBox(10, EnableReplComboBox);
        SNMPRequest->BindEdits(ItemReplaceDscp, "%i{n0x63l2}", ReplDSCPEdit);
        SNMPRequest->BindComboBox(ItemPermit, PermitComboBox);
        SNMPRequest->BindComboBox(ItemRowStatus, RowComboBox);
        for (TEdit *edit : {ProfileIDEdit, AccessIDEdit, OffsetGroupFirstEdit, OffsetGroupSecondEdit,
                            OffsetGroupThirdEdit, OffsetGroupForthEdit, OffsetGroupFifthEdit, PriorityEdit,
                            ReplDSCPEdit})
            edit->SetText("");
        // Starts at createAndGo so that a first Add passes its row-status check.
        RowComboBox->SetItemIndex(AclRowStatus::CreateAndGo);
        NoSelectionState();
        SNMPRequest->Get();
        StaticText1->SetCaption(AclRowCountText(ListView1));
    } catch (const std::exception &e) {
        // On failure the count is still refreshed, from whatever rows arrived.
        FormKit::SetPanelText(StatusBar1, e.what());
        StaticText1->SetCaption(AclRowCountText(ListView1));
    }
}

void TUserDefinedInformationRuleForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TUserDefinedInformationRuleForm::NoSelectionState()
{
    ProfileIDEdit->SetEnabled(true);
    AccessIDEdit->SetEnabled(true);
    AddButton->SetEnabled(true);
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TUserDefinedInformationRuleForm::ClearPayloadRuleFields()
{
    for (TEdit *edit : {ProfileIDEdit, AccessIDEdit, OffsetGroupFirstEdit, OffsetGroupSecondEdit,
                        OffsetGroupThirdEdit, OffsetGroupForthEdit, OffsetGroupFifthEdit, PriorityEdit, ReplDSCPEdit})
        edit->SetText("");
    // When rows are present, the count caption is left as it is.
    if (ListView1->Items()->Count() == 0)
        StaticText1->SetCaption("0");
    // Unchecks every include box, so the next write sends only the optional columns the user
    // checks again.
    SetAclColumnChecks(Columns, false);
}

void TUserDefinedInformationRuleForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(AclRowCountText(ListView1));
}

void TUserDefinedInformationRuleForm::SetPriorityControlsEnabled(bool Enabled)
{
    // Both the value controls and their include boxes are switched.
    for (TWinControl *c : std::initializer_list<TWinControl *>{
             EnablePriComboBox, PriorityEdit, ReplPriyComboBox, EnableReplComboBox, ReplDSCPEdit, cbxEnablePriority,
             cbxPriority, cbxReplace, cbxEnableReplace, cbxReplaceDscp})
        c->SetEnabled(Enabled);
}

void TUserDefinedInformationRuleForm::PermitComboBoxChange(TObject *)
{
    // Compares the shown text exactly, whereas ListView1Click lowercases the row's text first.
    SetPriorityControlsEnabled(PermitComboBox->Text() != "deny");
}

void TUserDefinedInformationRuleForm::GetButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    // The failure is held so that the form is reset whether or not the read fails, and the message
    // is written after the reset.
    std::string failure;
    try {
        SNMPRequest->Get();
    } catch (const std::exception &e) {
        failure = e.what();
    }
    NoSelectionState();
    ClearPayloadRuleFields();
    PermitComboBoxChange(PermitComboBox);
    if (!failure.empty())
        FormKit::SetPanelText(StatusBar1, failure);
}

void TUserDefinedInformationRuleForm::ListView1Click(TObject *)
{
    const TListItem *row = ListView1->Selected();
    // With no row selected, the IDs unlock and the priority controls are enabled whatever Permit
    // shows.
    if (!row) {
        NoSelectionState();
        SetPriorityControlsEnabled(true);
        return;
    }
    // Only the two key columns are copied here; locking the ID edits keeps Edit and Delete on the
    // selected row.
    ProfileIDEdit->SetText(row->Caption());
    AccessIDEdit->SetText(row->ColumnText(1));
    EditButton->SetEnabled(true);
    DeleteButton->SetEnabled(true);
    ProfileIDEdit->SetEnabled(false);
    AccessIDEdit->SetEnabled(false);
    AddButton->SetEnabled(false);
    // The row's column at ItemPermit holds the permit text; lowercasing it lets any case of deny
    // disable the priority controls.
    std::string permit = row->ColumnText(ItemPermit);
    std::transform(permit.begin(), permit.end(), permit.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    SetPriorityControlsEnabled(permit != "deny");
}

void TUserDefinedInformationRuleForm::CheckButtonClick(TObject *) { SetAclColumnChecks(Columns, true); }

void TUserDefinedInformationRuleForm::UncheckButtonClick(TObject *) { SetAclColumnChecks(Columns, false); }

// Counts offset groups that are checked and hold text that is neither empty nor all zeros.
// Example: group 1 checked with ff, group 2 checked with all zeros and group 3 unchecked with 0f
// give 1.
int TUserDefinedInformationRuleForm::GroupsInUse() const
{
    int used = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string text = Columns[i].Control->Text();
        if (Columns[i].Box->Checked() && !text.empty() && text != AllZeros)
            ++used;
    }
    return used;
}

bool TUserDefinedInformationRuleForm::ExcludeUncheckedRuleColumns()
{
    // Unchecked offset groups are marked invalid so the write leaves them out. A checked group
    // whose text fails IsValidOffsetText stops the loop and returns the result of RefuseAclAction,
    // naming the group by its bounds.
    for (int i = 0; i < 5; ++i) {
        const TAclRuleColumn &group = Columns[i];
        if (!group.Box->Checked())
            MarkAclInvalid(SNMPRequest, {group.Item});
        else if (!IsValidOffsetText(group.Control->Text()))
            return RefuseAclAction(
                std::string("Packet(s) Offset ") + GroupBounds[i] + " can not contain invalid character(s).",
                group.Control);
    }
    // Entries 5 to 9, the priority and DSCP items, are left out when their boxes are unchecked.
    for (int i = 5; i < 10; ++i)
        if (!Columns[i].Box->Checked())
            MarkAclInvalid(SNMPRequest, {Columns[i].Item});
    // A checked deny leaves out items 7 to 11 whatever their boxes say; an unchecked Permit leaves
    // out only itself.
    if (!cbxPermit->Checked())
        MarkAclInvalid(SNMPRequest, {ItemPermit});
    else if (PermitComboBox->ItemIndex() == PermitDeny)
        MarkAclInvalidRange(SNMPRequest, ItemEnablePriority, ItemReplaceDscp);
    return true;
}

bool TUserDefinedInformationRuleForm::EmptyIdRefused()
{
    // Returns true for a refusal, with Profile ID checked first, so callers stop on true.
    if (ProfileIDEdit->Text().empty())
        return !RefuseAclAction("Profile ID must be set.");
    if (AccessIDEdit->Text().empty())
        return !RefuseAclAction("Access ID must be set.");
    return false;
}

TAclAfterward TUserDefinedInformationRuleForm::Afterward()
{
    // Bundles the status bar, the list and the reset that every write ends with.
    return {StatusBar1, ListView1, [this] {
                NoSelectionState();
                ClearPayloadRuleFields();
                PermitComboBoxChange(PermitComboBox);
            }};
}

void TUserDefinedInformationRuleForm::WriteColumns(bool LeaveOutRowStatus)
{
    const TAclAfterward after = Afterward();
    TryAclStep(after, [&] {
        // The guard saves the binder's item flags so that the invalid marks last only for this
        // write.
        TAclSavedFlags flags(SNMPRequest);
        if (!ExcludeUncheckedRuleColumns())
            return;  // the guard puts the flags back
        if (LeaveOutRowStatus)
            MarkAclInvalid(SNMPRequest, {ItemRowStatus});
        SNMPRequest->Set(0, 1);
        // The flags are restored before the read so that it fetches every column again.
        flags.Restore();
        SNMPRequest->Get();
        after.Reset();
    });
}

void TUserDefinedInformationRuleForm::WriteRowStatusOnly()
{
    RunAclStep(Afterward(), [this] {
        // Items 2 to 12 are marked invalid, which leaves only the keys and the row status for
        // WriteAclRow.
        WriteAclRow(SNMPRequest, [this] { MarkAclInvalidRange(SNMPRequest, ItemFirstGroup, ItemPermit); });
    });
}

void TUserDefinedInformationRuleForm::AddButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || EmptyIdRefused())
        return;
    // Profile ID and Access ID together key a row, so a duplicate pair is refused before any
    // write.
    if (HasAclRow(ListView1, ProfileIDEdit->Text(), AccessIDEdit->Text())) {
        RefuseAclAction("There is already a record with the same Profile ID and Access ID. Please modified eithor "
                        "of them.",
                        ProfileIDEdit);
        return;
    }
    // The createAndGo rule is checked only when the Row Status box is checked.
    if (cbxRow->Checked() && RowComboBox->ItemIndex() != AclRowStatus::CreateAndGo) {
        RefuseAclAction("Row State must be createAndGo.", RowComboBox);
        return;
    }
    // Three or more groups in use are refused, so two is the limit.
    if (GroupsInUse() >= 3) {
        RefuseAclAction("Packet(s) Offset can not over two groups.", OffsetGroupFirstEdit);
        return;
    }
    // The row status goes with the new row whether its box is checked or not.
    WriteColumns(false);
}

void TUserDefinedInformationRuleForm::EditButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest) || EmptyIdRefused())
        return;
    // A checked Destroy goes straight to a row-status write, so the group limit does not apply to
    // it.
    if (RowComboBox->ItemIndex() == AclRowStatus::Destroy && cbxRow->Checked()) {
        WriteRowStatusOnly();
        return;
    }
    if (GroupsInUse() >= 3) {
        RefuseAclAction("Packet(s) Offset can not over two groups.", OffsetGroupFirstEdit);
        return;
    }
    // An unchecked Row Status box leaves the row status out of the edit.
    WriteColumns(!cbxRow->Checked());
}

void TUserDefinedInformationRuleForm::DeleteButtonClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    // The combo is set to Destroy before the row-status write. No ID check runs here; the ID edits
    // hold what ListView1Click copied from the selected row.
    RowComboBox->SetItemIndex(AclRowStatus::Destroy);
    WriteRowStatusOnly();
}
