/*
 * Runs the add and edit dialog of the RADIUS server list. Its controls are bound to the list
 * form's binder, so Set writes the dialog's fields through that binder. Add checks the index and
 * address, creates the row in one SET and fills it in a second; edit writes only the fields that
 * changed. Each mode saves the access flags, marks left-out items invalid and restores the flags
 * after each SET, then ends with a read that refreshes the list. FormActivate prepares the
 * controls for the mode the list form set before showing the dialog.
 */
#include "dialogs/security/RadiusServerEditUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/security/RadiusServerUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TRadiusServerEditForm *RadiusServerEditForm = nullptr;

namespace {

// Positions in the status combo, which is bound to the row-status item.
constexpr int ActivePosition = 0;
constexpr int NotInServicePosition = 1;
constexpr int CreateAndGoPosition = 3;

// What an empty field stands for, and what a new row holds unless told otherwise.
constexpr const char *DefaultIp = "0.0.0.0";
constexpr const char *DefaultKey = "0";
constexpr const char *DefaultAuthPort = "1812";
constexpr const char *DefaultAcctPort = "1813";

// An empty field compares as its default, so a blank key matches a row whose key is 0.
std::string OrDefault(const std::string &Text, const char *Default) { return Text.empty() ? Default : Text; }

bool StartsWithNumberIn(const std::string &Text, int From, int To)
{
    for (int n = From; n <= To; ++n) {
        const std::string digits = std::to_string(n);
        if (Text.compare(0, digits.size(), digits) == 0)
            return true;
    }
    return false;
}

}  // namespace

// ListForm is kept so that the checks and SETs can reach the list form's binder and list view.
TRadiusServerEditForm::TRadiusServerEditForm(TRadiusServerForm *AOwner) : TForm(AOwner), ListForm(AOwner)
{
    Name = "RadiusServerEditForm";
    SetCaption("RADIUS Server Edit");
    SetBounds(0, 0, 360, 290);
    SetPosition(poOwnerFormCenter);
    SetBorderStyle(bsDialog);
    FormKit::Label(this, "Index", 16, 20);
    IndexComboBox = FormKit::DropDownList(this, "IndexComboBox", 170, 16, 160);
    FormKit::Label(this, "IP Address", 16, 52);
    IpEdit = FormKit::Edit(this, "IpEdit", 170, 48, 160);
    FormKit::Label(this, "Key", 16, 84);
    KeyEdit = FormKit::Edit(this, "KeyEdit", 170, 80, 160);
    FormKit::Label(this, "Port Index", 16, 116);
    PortIndexEdit = FormKit::Edit(this, "PortIndexEdit", 170, 112, 160);
    FormKit::Label(this, "Accounting Port Index", 16, 148);
    AccountPortEdit = FormKit::Edit(this, "AccountPortEdit", 170, 144, 160);
    FormKit::Label(this, "Status", 16, 180);
    StatusComboBox = FormKit::DropDownList(this, "StatusComboBox", 170, 176, 160);
    SetButton = FormKit::Button(this, "SetButton", "Set", 170, 216);
    CloseButton = FormKit::Button(this, "CloseButton", "Close", 255, 216);
    ScaleDedicatedForm(this);

    SetButton->OnClick = [this](TObject *S) { SetButtonClick(S); };
    CloseButton->OnClick = [this](TObject *S) { CloseButtonClick(S); };
    OnActivate = [this](TObject *S) { FormActivate(S); };
}

TRadiusServerEditForm::~TRadiusServerEditForm()
{
    // The global is cleared only while it still points at this dialog, so a different dialog held
    // there is left alone.
    if (RadiusServerEditForm == this)
        RadiusServerEditForm = nullptr;
}

void TRadiusServerEditForm::FormActivate(TObject *)
{
    // In edit mode the index and status keep the values they hold and cannot be changed. In add
    // mode the status is fixed on createAndGo, the first index is chosen and the four edits are
    // emptied, so blank fields are left out of the SET.
    if (EditMode == EditModeEdit) {
        IndexComboBox->SetEnabled(false);
        StatusComboBox->SetEnabled(false);
        return;
    }
    StatusComboBox->SetItemIndex(CreateAndGoPosition);
    StatusComboBox->SetEnabled(false);
    IndexComboBox->SetEnabled(true);
    IndexComboBox->SetItemIndex(0);
    for (TEdit *edit : {IpEdit, KeyEdit, PortIndexEdit, AccountPortEdit})
        edit->SetText("");
}

void TRadiusServerEditForm::CloseButtonClick(TObject *) { Close(); }

bool TRadiusServerEditForm::IsValidServerIpText()
{
    return IsValidIpTextWith(IpEdit->Text(), "Please input a valid ip!", "Please input a valid ip!");
}

bool TRadiusServerEditForm::IsReservedServerIp()
{
    const std::string ip = IpEdit->Text();
    const char *message = nullptr;
    // Refuses the broadcast address and any address whose text starts with 127 or with a number
    // from 224 to 247; only the first rule that matches shows its message.
    if (ip == "255.255.255.255")
        message = "you can't input this ip address";
    else if (ip.compare(0, 3, "127") == 0)
        message = "you can't input ip address like 127.*.*.*";
    else if (StartsWithNumberIn(ip, 224, 239))
        message = "Ip address can not in class d";
    else if (StartsWithNumberIn(ip, 240, 247))
        message = "Ip address can not in class e";
    if (!message)
        return false;
    ShowMessage(message);
    return true;
}

bool TRadiusServerEditForm::IsDuplicateServer()
{
    TListView *list = ListForm->ListView1;
    if (list->Items()->Count() == 0)
        return false;
    const std::string fields[4] = {OrDefault(IpEdit->Text(), DefaultIp), OrDefault(KeyEdit->Text(), DefaultKey),
                                   OrDefault(PortIndexEdit->Text(), DefaultAuthPort),
                                   OrDefault(AccountPortEdit->Text(), DefaultAcctPort)};
    for (int r = 0; r < list->Items()->Count(); ++r) {
        TListItem *row = list->Items()->Items(r);
        bool same = true;
        // The key column shows a mask; the binder keeps the device's own text.
        for (int k = 0; k < 4 && same; ++k)
            same = ListForm->Binder->ColumnValue(row, k + 1) == fields[k];
        if (same) {
            ShowMessage("the variable is already exist");
            return true;
        }
    }
    return false;
}

// Add checks the address text before the reserved ranges, and edit checks them the other way
// round. Either way only the first failing check shows its message, because the && stops there.
bool TRadiusServerEditForm::CheckAddress(bool ReservedFirst)
{
    if (IpEdit->Text().empty())
        return true;  // an empty address is not checked and not sent
    const bool ok = ReservedFirst ? (!IsReservedServerIp() && IsValidServerIpText())
                                  : (IsValidServerIpText() && !IsReservedServerIp());
    if (!ok)
        FormKit::FocusIfEnabled(IpEdit);
    return ok;
}

void TRadiusServerEditForm::SetButtonClick(TObject *)
{
    VtSNMPRequest2Edits *binder = ListForm->Binder;
    // Without a binder there is nothing to write through, so the click does nothing.
    if (!binder)
        return;
    // The flags are saved before either mode runs, so the handler below can restore them when a
    // SET throws.
    SaveAccessFlags(binder, SavedFlags);
    try {
        if (EditMode == EditModeAdd)
            SetInAddMode();
        else if (EditMode == EditModeEdit)
            SetInEditMode();
    } catch (const std::exception &e) {
        RestoreAccessFlags(binder, SavedFlags);
        FormKit::ShowBinderFailureText(binder, ListForm->Memo1, e.what(), true);
    }
}

// Two SETs: one creates the row, the other fills it with what differs from the defaults. The
// binder is asynchronous: both and the read after them are sent without waiting.
void TRadiusServerEditForm::SetInAddMode()
{
    VtSNMPRequest2Edits *binder = ListForm->Binder;
    TListView *list = ListForm->ListView1;
    // Add refuses a missing index, an index already shown as a row caption, a failing address and
    // a duplicate server, all before any SET.
    if (IndexComboBox->ItemIndex() < 0) {
        ShowMessage("Index is needed!");
        FormKit::FocusIfEnabled(IndexComboBox);
        return;
    }
    for (int r = 0; r < list->Items()->Count(); ++r)
        if (list->Items()->Items(r)->Caption() == IndexComboBox->Text()) {
            ShowMessage("Index is already exist!");
            FormKit::FocusIfEnabled(IndexComboBox);
            return;
        }
    if (!CheckAddress(false) || IsDuplicateServer())
        return;

    VtSNMPVarList &items = binder->Request->VarList;
    SaveAccessFlags(binder, SavedFlags);
    // First SET: items 1 to 4 are left out, so it carries only the index (item 0) and the
    // createAndGo status (item 5) and makes an empty row.
    for (int item = 1; item <= 4; ++item)
        items.Item(item)->Access = VtAccess::invalid;
    // Every add creates its row, also a further one in the same showing of the dialog, where the
    // combo still shows the status the last add left.
    StatusComboBox->SetItemIndex(CreateAndGoPosition);
    binder->Set(0, 1);
    RestoreAccessFlags(binder, SavedFlags);

    // Second SET: the status now shows active, and each field that is empty or equal to its
    // default is left out. With ports 1812 and 1700, the auth port is not sent, but the accounting
    // port is, along with the address and key if they are set.
    StatusComboBox->SetItemIndex(ActivePosition);
    const std::string ip = IpEdit->Text(), key = KeyEdit->Text();
    const std::string auth = PortIndexEdit->Text(), acct = AccountPortEdit->Text();
    if (ip.empty() || ip == DefaultIp)
        items.Item(1)->Access = VtAccess::invalid;
    if (key.empty() || key == DefaultKey)
        items.Item(2)->Access = VtAccess::invalid;
    if (auth.empty() || auth == DefaultAuthPort)
        items.Item(3)->Access = VtAccess::invalid;
    if (acct.empty() || acct == DefaultAcctPort)
        items.Item(4)->Access = VtAccess::invalid;
    binder->Set(0, 1);
    RestoreAccessFlags(binder, SavedFlags);

    StatusComboBox->SetItemIndex(NotInServicePosition);
    binder->Get();
}

void TRadiusServerEditForm::SetInEditMode()
{
    VtSNMPRequest2Edits *binder = ListForm->Binder;
    TListView *list = ListForm->ListView1;
    // Edit checks the reserved ranges before the address text, then refuses a duplicate.
    if (!CheckAddress(true) || IsDuplicateServer())
        return;

    VtSNMPVarList &items = binder->Request->VarList;
    SaveAccessFlags(binder, SavedFlags);
    TEdit *edits[4] = {IpEdit, KeyEdit, PortIndexEdit, AccountPortEdit};
    // Fields the edited row already holds are not written again.
    for (int r = 0; r < list->Items()->Count(); ++r) {
        TListItem *row = list->Items()->Items(r);
        if (row->Caption() != IndexComboBox->Text())
            continue;
        // For the row whose caption matches the index, a port edit still reading 1812 while column
        // 3 holds 1812 leaves item 3 out.
        for (int k = 0; k < 4; ++k)
            if (edits[k]->Text() == binder->ColumnValue(row, k + 1))
                items.Item(k + 1)->Access = VtAccess::invalid;
    }
    // The address is also left out when empty or equal to the default, and the key and ports when
    // empty, so a blank edit never overwrites the device's value.
    if (IpEdit->Text().empty() || IpEdit->Text() == DefaultIp)
        items.Item(1)->Access = VtAccess::invalid;
    for (int k = 1; k < 4; ++k)
        if (edits[k]->Text().empty())
            items.Item(k + 1)->Access = VtAccess::invalid;
    binder->Set(0, 1);
    RestoreAccessFlags(binder, SavedFlags);
    binder->Get();
}
