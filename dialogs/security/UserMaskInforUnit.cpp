/*
 * Edits the packet-content mask profiles over SNMP. One binder reads the profile table into
 * ListView1 and writes the entry ID, the port grid hosted on StackingPortPanel, five offset-group
 * masks and the row status. FormCreate builds the port grid before the binder so that the grid can
 * be bound. Add and Edit check their inputs, leave empty groups out inside a flags guard, write,
 * restore the flags and read again; Delete writes only the ID and the row status. Every action
 * ends with no selection and empty fields. IsValidOffsetText is shared with the rule form.
 */
#include "dialogs/security/UserMaskInforUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/security/AclFormConventions.h"
#include "dialogs/common/FormKit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <cctype>
#include <exception>

TUserMaskInfoForm *UserMaskInfoForm = nullptr;

namespace {
// Items of the packet-content profile table.
constexpr int ItemPorts = 1;
constexpr int ItemFirstGroup = 2;
constexpr int ItemLastGroup = 6;
// Item 1 is the port list and items 2 to 6 are the offset groups, so a delete can leave out items
// 1 to 6 as one range.
constexpr int ItemRowStatus = 7;

const char *const GroupBounds[] = {"[0 to 15]", "[16 to 31]", "[32 to 47]", "[48 to 63]", "[64 to 79]"};
// A group of 32 zeros does not count toward the two-group limit.
const char *const AllZeros = "00000000000000000000000000000000";
}  // namespace

// Empty text passes. Example: 0aF passes, 0g fails on the g, and 33 hex digits fail on length.
bool IsValidOffsetText(const std::string &Text)
{
    if (Text.size() > 32)
        return false;
    for (const char c : Text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

TUserMaskInfoForm::TUserMaskInfoForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TUserMaskInfoForm::~TUserMaskInfoForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TUserMaskInfoForm::BuildLayout()
{
    Name = "UserMaskInfoForm";
    SetCaption("User Mask Information");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(720);
    SetClientHeight(440);

    ListView1 = NewAclListView(this, 8, 8, 704, 160);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 176, 430, 198);
    TAclFieldGrid grid(this, Panel1, 1, 420, 150, 240);
    Edit1 = grid.Edit("Edit1", "Mask Entry ID");
    Edit5 = grid.Edit("Edit5", "Filtered Port(s) [0 to 15]");
    Edit3 = grid.Edit("Edit3", "Filtered Port(s) [16 to 31]");
    Edit4 = grid.Edit("Edit4", "Filtered Port(s) [32 to 47]");
    Edit6 = grid.Edit("Edit6", "Filtered Port(s) [48 to 63]");
    Edit7 = grid.Edit("Edit7", "Filtered Port(s) [64 to 79]");
    ComboBox1 = grid.Combo("ComboBox1", "Mask Row Status");
    StackingPortPanel = NewAclPanel(this, this, "StackingPortPanel", 446, 176, 266, 198);

    const int y = 382;
    GetButton = NewAclButton(this, this, "GetButton", "Refresh", 8, y, [this](TObject *s) { GetButtonClick(s); });
    OperButton = NewAclButton(this, this, "OperButton", "Edit", 101, y, [this](TObject *s) { OperButtonClick(s); });
    AddButton = NewAclButton(this, this, "AddButton", "Add", 194, y, [this](TObject *s) { AddButtonClick(s); });
    DeleteButton =
        NewAclButton(this, this, "DeleteButton", "Delete", 287, y, [this](TObject *s) { DeleteButtonClick(s); });
    StatusBar1 = NewAclStatusBar(this);
    ListView1->OnClick = [this](TObject *s) { ListView1Click(s); };
}

void TUserMaskInfoForm::FormCreate(TObject *)
{
    try {
        // The port grid must exist before BindAclPortGrid binds item 1 to it.
        StackingPortForm = BuildAclPortGrid(this, StackingPortPanel, StatusBar1);
        SNMPRequest = NewAclBinder(this, "MibAcl#5", 1, ListView1, StatusBar1);
        SNMPRequest->BindEdits(0, "%i{n1x255l3}", Edit1);
        BindAclPortGrid(SNMPRequest, ItemPorts, StackingPortForm);
        // This order maps items 2 to 6 to offsets 0-15 up to 64-79, as the labels in BuildLayout
        // do; the edit names do not follow it.
        TEdit *groups[] = {Edit5, Edit3, Edit4, Edit6, Edit7};
        for (int i = ItemFirstGroup; i <= ItemLastGroup; ++i)
            SNMPRequest->BindEdits(i, "%s{l32}", groups[i - ItemFirstGroup]);
        SNMPRequest->BindComboBox(ItemRowStatus, ComboBox1);
        for (TEdit *edit : {Edit1, Edit5, Edit3, Edit4, Edit6, Edit7})
            edit->SetText("");
        // Starts at createAndGo, which Add requires.
        ComboBox1->SetItemIndex(AclRowStatus::CreateAndGo);
        NoSelectionState();
        SNMPRequest->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

void TUserMaskInfoForm::FormClose(TObject *, TCloseAction &)
{
    FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs);
    // The grid is freed only after the binder that is bound to it has been stopped.
    delete StackingPortForm;
    StackingPortForm = nullptr;
}

void TUserMaskInfoForm::NoSelectionState()
{
    Edit1->SetEnabled(true);
    AddButton->SetEnabled(true);
    OperButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TUserMaskInfoForm::ClearPayloadMaskFields()
{
    // The row goes with the fields it filled: a press on it fills them again.
    ListView1->SetSelected(nullptr);
    for (TEdit *edit : {Edit1, Edit5, Edit3, Edit4, Edit6, Edit7})
        edit->SetText("");
    ClearAclPortGrid(StackingPortForm);
}

void TUserMaskInfoForm::GetButtonClick(TObject *)
{
    if (!SNMPRequest || SNMPRequest->Busy)
        return;  // a read is still adding rows
    try {
        SNMPRequest->Get();
        NoSelectionState();
        ClearPayloadMaskFields();
    } catch (const std::exception &e) {
        NoSelectionState();
        ClearPayloadMaskFields();
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

void TUserMaskInfoForm::ListView1Click(TObject *)
{
    // Unlike the rule form, this does not copy the row's values into the edits.
    if (ListView1->Selected()) {
        OperButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        Edit1->SetEnabled(false);
        AddButton->SetEnabled(false);
    } else {
        NoSelectionState();
    }
}

// There are no include boxes here, so every group that is neither empty nor all zeros counts.
// Example: ff, all zeros and 0f give 2, which Add allows.
int TUserMaskInfoForm::GroupsInUse() const
{
    int used = 0;
    for (const TEdit *edit : {Edit5, Edit3, Edit4, Edit6, Edit7})
        if (!edit->Text().empty() && edit->Text() != AllZeros)
            ++used;
    return used;
}

bool TUserMaskInfoForm::ExcludeEmptyGroups()
{
    TEdit *groups[] = {Edit5, Edit3, Edit4, Edit6, Edit7};
    for (int i = 0; i < 5; ++i) {
        // An empty group is left out of the write rather than sent empty.
        if (groups[i]->Text().empty()) {
            MarkAclInvalid(SNMPRequest, {ItemFirstGroup + i});
        } else if (!IsValidOffsetText(groups[i]->Text())) {
            return RefuseAclAction(
                std::string("Filtered Port(s) ") + GroupBounds[i] + " can not contain invalid character(s).",
                groups[i]);
        }
    }
    return true;
}

void TUserMaskInfoForm::Write(bool LeaveOutUncheckedPorts)
{
    try {
        // The guard saves the item flags, so the invalid marks last only for this write.
        TAclSavedFlags flags(SNMPRequest);
        if (!ExcludeEmptyGroups())
            return;  // the guard puts the flags back
        // Only Add passes true, so a new profile with no port checked leaves the port item out.
        if (LeaveOutUncheckedPorts && !AnyAclPortChecked(StackingPortForm))
            MarkAclInvalid(SNMPRequest, {ItemPorts});
        SNMPRequest->Set(0, 1);
        // The flags are restored before the read so that every column is fetched.
        flags.Restore();
        SNMPRequest->Get();
        NoSelectionState();
        ClearPayloadMaskFields();
    } catch (const std::exception &e) {
        NoSelectionState();
        ClearPayloadMaskFields();
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

void TUserMaskInfoForm::AddButtonClick(TObject *)
{
    if (!SNMPRequest || SNMPRequest->Busy)
        return;
    if (Edit1->Text().empty()) {
        RefuseAclAction("Payload Entry ID must be set.", Edit1);
        return;
    }
    if (HasAclRow(ListView1, Edit1->Text())) {
        RefuseAclAction("Payload Entry ID must be different.", Edit1);
        return;
    }
    // There is no row-status box here, so Add always needs createAndGo.
    if (ComboBox1->ItemIndex() != AclRowStatus::CreateAndGo) {
        RefuseAclAction("Row State must be createAndGo.", ComboBox1);
        return;
    }
    if (GroupsInUse() >= 3) {
        RefuseAclAction("Filtered Ports can not over two groups.", Edit5);
        return;
    }
    Write(true);
}

void TUserMaskInfoForm::OperButtonClick(TObject *)
{
    if (!SNMPRequest || SNMPRequest->Busy)
        return;
    if (Edit1->Text().empty()) {
        RefuseAclAction("Payload Entry ID must be set.");
        return;
    }
    // A Destroy skips the group limit.
    if (ComboBox1->ItemIndex() != AclRowStatus::Destroy && GroupsInUse() >= 3) {
        RefuseAclAction("Filtered Ports can not over two groups.", Edit5);
        return;
    }
    // An Edit always writes the port list, an empty grid as no ports.
    Write(false);
}

void TUserMaskInfoForm::DeleteButtonClick(TObject *)
{
    if (!SNMPRequest || SNMPRequest->Busy)
        return;
    std::string failure;
    {
        // The guard's scope ends before the read, so the flags are back in place when Get runs.
        TAclSavedFlags flags(SNMPRequest);
        try {
            // Items 1 to 6 are left out, so only the entry ID and the Destroy row status are
            // written.
            MarkAclInvalidRange(SNMPRequest, ItemPorts, ItemLastGroup);
            ComboBox1->SetItemIndex(AclRowStatus::Destroy);
            SNMPRequest->Set(0, 1);
        } catch (const std::exception &e) {
            failure = e.what();
        }
    }
    try {
        SNMPRequest->Get();
    } catch (const std::exception &e) {
        // The write's failure is kept in preference to the read's.
        if (failure.empty())
            failure = e.what();
    }
    NoSelectionState();
    ClearPayloadMaskFields();
    if (!failure.empty())
        FormKit::SetPanelText(StatusBar1, failure);
}
