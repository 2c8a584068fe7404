/*
 * Adds or edits one row of the system log host table shown by SystemLogHostForm, through that
 * form's binder. Set first runs CheckAdd or CheckEdit, chosen by Mode. It then marks as invalid
 * the binder items of empty controls, and in edit mode also the row status and an all-zero
 * address, so the SET leaves them out. After the SET it restores the saved access flags and reads
 * the table again. Mode must be set before the form is activated, since FormActivate enables and
 * clears the fields by it. Duplicate addresses are found by scanning the table's list view as last
 * read.
 */
#include "dialogs/layer3_system/LogHostEditUnit.h"

#include <exception>
#include <string>

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/HostAddressCheck.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/SystemLogHostUnit.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

// The destructor clears this only while it still points at the form being destroyed, so it does
// not dangle after that form is freed.
TLogHostEditForm *LogHostEditForm = nullptr;

namespace {

// Host addresses a log server may take; an all-zero address is allowed here.
const THostIpCategory LogHostCategories[hicCount] = {
    {"Unix Style", false}, {"All Zero", true}, {"All Boardcast", false}, {"LAN Boardcast", true},
    {"Local Host", false}, {"Class A", true},  {"Class B", true},        {"Class C", true},
    {"Class D", false},    {"Class E", false}, {"Zero Above Non-zero", true},
};

// Index of the address item in the table binder's var list. ExcludeEmptyControls walks items
// itemAddress+0 to itemAddress+4, so items 1 to 5 are address, facility, severity, port and state,
// in that order.
constexpr int itemAddress = 1;
constexpr int itemRowStatus = 6;
// Column 1 of the table's list view holds the address; column 0 holds the index, as CheckEdit
// reads it.
constexpr int colAddress = 1;

}  // namespace

TLogHostEditForm::TLogHostEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "LogHostEditForm";
    SetCaption("Log Host Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(330);
    SetClientHeight(280);

    const char *const captions[] = {"Server Index",      "Server Facility", "Server Severity",  "Server UDP Port",
                                    "Server IP Address", "Server State",    "Server Row Status"};
    // Control tops run 16, 46, ... 196, and each label sits 3 pixels below its row's control.
    for (int i = 0; i < 7; ++i)
        FormKit::Label(this, captions[i], 16, 19 + 30 * i);
    cbxIndex = FormKit::DropDownList(this, "cbxIndex", 140, 16, 170);
    FacComboBox = FormKit::DropDownList(this, "FacComboBox", 140, 46, 170);
    SevComboBox = FormKit::DropDownList(this, "SevComboBox", 140, 76, 170);
    PortEdit = FormKit::Edit(this, "PortEdit", 140, 106, 170);
    IPAddrEdit = FormKit::Edit(this, "IPAddrEdit", 140, 136, 170);
    StateComboBox = FormKit::DropDownList(this, "StateComboBox", 140, 166, 170);
    RowComboBox = FormKit::DropDownList(this, "RowComboBox", 140, 196, 170);
    SetButton = FormKit::Button(this, "SetButton", "Set", 80, 240);
    CloseButton = FormKit::Button(this, "CloseButton", "Close", 175, 240);

    SetButton->OnClick = [this](TObject *Sender) { SetButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TLogHostEditForm::~TLogHostEditForm()
{
    if (LogHostEditForm == this)
        LogHostEditForm = nullptr;
}

void TLogHostEditForm::FormActivate(TObject *)
{
    // In edit mode the index names the row being changed and the row status is never sent, so both
    // are locked; the other fields are not reset.
    if (Mode == lmEdit) {
        SetCaption("Log Host Edit: " + L3::DeviceAddress());
        cbxIndex->SetEnabled(false);
        RowComboBox->SetEnabled(false);
        return;
    }
    // Add mode resets every field on each activation. The index is set to -1 so that CheckAdd
    // makes the user pick one.
    SetCaption("Log Host Edit: " + L3::DeviceAddress() + " (Add)");
    cbxIndex->SetEnabled(true);
    RowComboBox->SetEnabled(true);
    cbxIndex->SetItemIndex(-1);
    FacComboBox->SetItemIndex(0);
    SevComboBox->SetItemIndex(0);
    StateComboBox->SetItemIndex(0);
    RowComboBox->SetItemIndex(0);
    PortEdit->SetText("");
    IPAddrEdit->SetText("");
}

void TLogHostEditForm::CloseButtonClick(TObject *) { Close(); }

bool TLogHostEditForm::IsValidSyslogPort()
{
    // A text that does not parse is kept at -1. For example, "514" and "8000" pass, while "600"
    // and "abc" fail.
    long long port = -1;
    if (!L3::ParseDecimal(PortEdit->Text(), port))
        port = -1;
    return port == 514 || (port >= 6000 && port <= 65535);
}

bool TLogHostEditForm::IsAcceptableHostIp() { return IsAcceptableHostIpText(IPAddrEdit->Text(), LogHostCategories); }


bool TLogHostEditForm::AddressListed(const std::string &Address)
{
    if (!SystemLogHostForm)
        return false;
    TListItems *rows = SystemLogHostForm->ListView1->Items();
    for (int i = 0; i < rows->Count(); ++i)
        if (L3::RowText(rows->Items(i), colAddress) == Address)
            return true;
    return false;
}

// The checks run in order, and only the first failure is reported. An empty port passes here, and
// its item is later left out of the SET by ExcludeEmptyControls.
bool TLogHostEditForm::CheckAdd()
{
    if (cbxIndex->ItemIndex() < 0)
        return L3::Refuse("Index is needed.", cbxIndex);
    if (!PortEdit->Text().empty() && !IsValidSyslogPort())
        return L3::Refuse("The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit);
    if (IPAddrEdit->Text().empty())
        return L3::Refuse("IP Address should be set.", IPAddrEdit);
    if (!IsAcceptableHostIp())
        return L3::Refuse("IP Address in not valid.", IPAddrEdit);
    if (AddressListed(IPAddrEdit->Text()))
        return L3::Refuse("IP Address must be different.", IPAddrEdit);
    // A new row must be created with row status option 3.
    if (RowComboBox->ItemIndex() != 3)  // createAndGo
        return L3::Refuse("State should be createAndGo.", RowComboBox);
    return true;
}

// The row being edited is found by matching the index combo's text against column 0. If no row
// matches, the edit is refused as if no index were chosen.
bool TLogHostEditForm::CheckEdit()
{
    if (!PortEdit->Text().empty() && !IsValidSyslogPort())
        return L3::Refuse("The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit);
    if (IPAddrEdit->Text().empty())
        return L3::Refuse("IP Address should be set.", IPAddrEdit);
    if (!IsAcceptableHostIp())
        return L3::Refuse("IP Address in not valid.", IPAddrEdit);
    TListItem *row = nullptr;
    if (SystemLogHostForm) {
        TListItems *rows = SystemLogHostForm->ListView1->Items();
        for (int i = 0; i < rows->Count() && !row; ++i)
            if (L3::RowText(rows->Items(i), 0) == cbxIndex->Text())
                row = rows->Items(i);
    }
    if (!row)
        return L3::Refuse("Index is needed.", cbxIndex);
    // A host keeps its own address without meeting itself in the list.
    if (IPAddrEdit->Text() != L3::RowText(row, colAddress) && AddressListed(IPAddrEdit->Text()))
        return L3::Refuse("IP Address must be different.", IPAddrEdit);
    return true;
}

void TLogHostEditForm::ExcludeEmptyControls()
{
    // Reached only from SetButtonClick, after SystemLogHostForm and its binder have been checked.
    VtSNMPVarList &list = SystemLogHostForm->Binder->Request->VarList;
    const TWinControl *const controls[] = {IPAddrEdit, FacComboBox, SevComboBox, PortEdit, StateComboBox};
    for (int i = 0; i < 5; ++i)
        if (controls[i]->Text().empty())
            list.Item(itemAddress + i)->Access |= VtAccess::invalid;
}

// The busy check applies only to adds. The flags are saved before any item is marked invalid, and
// they are restored after the SET, or in the catch, before the read. This way the following Get
// covers every column. The dialog closes after any attempt that passes the checks, whether it
// succeeds or fails.
void TLogHostEditForm::SetButtonClick(TObject *)
{
    if (!SystemLogHostForm || !SystemLogHostForm->Binder) {
        Close();
        return;
    }
    VtSNMPRequest2Edits *binder = SystemLogHostForm->Binder;
    if (Mode == lmAdd) {
        if (!CheckAdd())
            return;
        if (binder->Busy) {
            ShowMessage("Get data not complete");
            return;
        }
    } else if (!CheckEdit()) {
        return;
    }
    SaveAccessFlags(binder, SavedAccessFlags);
    try {
        ExcludeEmptyControls();
        if (Mode == lmEdit) {
            VtSNMPVarList &list = binder->Request->VarList;
            // An all-zero address is not written over the host's address.
            if (IPAddrEdit->Text() == "0.0.0.0")
                list.Item(itemAddress)->Access |= VtAccess::invalid;
            list.Item(itemRowStatus)->Access |= VtAccess::invalid;
        }
        binder->Set(0, 1);
        RestoreAccessFlags(binder, SavedAccessFlags);
        binder->Get();
    } catch (const std::exception &e) {
        RestoreAccessFlags(binder, SavedAccessFlags);
        FormKit::ShowBinderFailureText(binder, SystemLogHostForm->Memo1, e.what(), binder->Operation == 1);
    }
    Close();
}
