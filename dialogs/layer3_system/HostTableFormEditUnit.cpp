/*
 * An add/edit dialog for one row of the host table; its controls are bound to HostTableForm's
 * binder. The table form sets EditMode before showing the dialog, and FormActivate then reshapes
 * the controls for that mode. Set saves the binder's access flags and checks the input for the
 * mode. It then marks Metric or AreaID invalid when their box is unticked, writes the row through
 * the binder and closes.
 */
#include "dialogs/layer3_system/HostTableFormEditUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/HostTableFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

THostTableEditForm *HostTableEditForm = nullptr;

namespace {

// Items of the table form's binder.
constexpr int itemMetric = 2;
// These indices match the order in which HostTableForm binds the controls: address 0, type 1,
// metric 2, area 3.
constexpr int itemAreaId = 3;

using L3::Refuse;

}  // namespace

THostTableEditForm::THostTableEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "HostTableEditForm";
    SetCaption("Host Table Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(330);
    SetClientHeight(215);

    CheckBox1 = FormKit::CheckBox(this, "CheckBox1", "IP Address", 16, 18, 120);
    CheckBox2 = FormKit::CheckBox(this, "CheckBox2", "Type Of Service", 16, 46, 120);
    CheckBox3 = FormKit::CheckBox(this, "CheckBox3", "Metric", 16, 74, 120);
    CheckBox4 = FormKit::CheckBox(this, "CheckBox4", "AreaID", 16, 102, 120);
    CheckBox5 = FormKit::CheckBox(this, "CheckBox5", "Status", 16, 130, 120);
    IpEdit = FormKit::Edit(this, "IpEdit", 150, 16, 160);
    TypeEdit = FormKit::Edit(this, "TypeEdit", 150, 44, 160);
    MetricEdit = FormKit::Edit(this, "MetricEdit", 150, 72, 160);
    AreaIdEdit = FormKit::Edit(this, "AreaIdEdit", 150, 100, 160);
    StatusComboBox = FormKit::DropDownList(this, "StatusComboBox", 150, 128, 160);
    SetButton = FormKit::Button(this, "SetButton", "Set Checked", 8, 172, 75);
    CheckAllButton = FormKit::Button(this, "CheckAllButton", "CheckAll", 88, 172, 75);
    ClearButton = FormKit::Button(this, "ClearButton", "Clear Checked", 168, 172, 75);
    CloseButton = FormKit::Button(this, "CloseButton", "Close", 248, 172, 75);

    // Address, type of service and status always go with an add.
    for (TCheckBox *box : {CheckBox1, CheckBox2, CheckBox5}) {
        box->SetChecked(true);
        box->SetEnabled(false);
    }
    // Type of service starts at "0" and can never be edited.
    TypeEdit->SetText("0");
    TypeEdit->SetEnabled(false);
    StatusComboBox->SetEnabled(false);

    SetButton->OnClick = [this](TObject *Sender) { SetButtonClick(Sender); };
    CheckAllButton->OnClick = [this](TObject *Sender) { CheckAllButtonClick(Sender); };
    ClearButton->OnClick = [this](TObject *Sender) { ClearButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

THostTableEditForm::~THostTableEditForm()
{
    if (HostTableEditForm == this)
        HostTableEditForm = nullptr;
}

void THostTableEditForm::FormActivate(TObject *)
{
    // Each activation unticks Metric and AreaID, so they are sent only when ticked again.
    CheckBox3->SetChecked(false);
    CheckBox4->SetChecked(false);
    TypeEdit->SetEnabled(false);
    StatusComboBox->SetEnabled(false);
    // In edit mode the address cannot be changed, and the fixed boxes are hidden.
    if (EditMode == emEdit) {
        CheckBox1->SetVisible(false);
        CheckBox2->SetVisible(false);
        CheckBox5->SetVisible(false);
        IpEdit->SetEnabled(false);
        return;
    }
    IpEdit->SetEnabled(true);
    CheckBox1->SetVisible(true);
    CheckBox2->SetVisible(true);
    CheckBox5->SetVisible(true);
    StatusComboBox->SetItemIndex(1);  // createAndGo
    // An add starts with empty address, metric and area fields.
    IpEdit->SetText("");
    MetricEdit->SetText("");
    AreaIdEdit->SetText("");
    // The type of service is kept: a new entry takes the one last shown.
}

void THostTableEditForm::CheckAllButtonClick(TObject *)
{
    CheckBox3->SetChecked(true);
    CheckBox4->SetChecked(true);
}

void THostTableEditForm::ClearButtonClick(TObject *)
{
    CheckBox3->SetChecked(false);
    CheckBox4->SetChecked(false);
}

void THostTableEditForm::CloseButtonClick(TObject *) { Close(); }

bool THostTableEditForm::IsValidIpText(const std::string &Text)
{
    // The two messages are passed through, so the wording depends on which rule fails.
    return IsValidIpTextWith(Text, "Please input a valid IP", "Please input a valid ip");
}

bool THostTableEditForm::CheckHostAddress(const std::string &Text)
{
    if (Text == "255.255.255.255" || Text == "0.0.0.0") {
        ShowMessage("you can't input this ip address");
        return false;
    }
    if (Text.compare(0, 3, "127") == 0) {
        ShowMessage("you can't input ip address like 127.*.*.*");
        return false;
    }
    const size_t dot = Text.find('.');
    long long first = 0;
    if (dot == std::string::npos || !L3::ParseDecimal(Text.substr(0, dot), first) || (first >= 223 && first <= 247)) {
        ShowMessage("Please input a valid ip");
        return false;
    }
    return true;
}

bool THostTableEditForm::CheckAreaId(const std::string &EmptyMessage)
{
    // An unticked AreaID is neither checked nor sent.
    if (!CheckBox4->Checked())
        return true;
    if (AreaIdEdit->Text().empty())
        return Refuse(EmptyMessage, AreaIdEdit);
    // IsValidIpText shows its own message, so the only thing left here is focus.
    if (!IsValidIpText(AreaIdEdit->Text())) {
        FormKit::FocusIfEnabled(AreaIdEdit);
        return false;
    }
    return true;
}

bool THostTableEditForm::CheckEditInput()
{
    // Edit mode explains a busy binder with a message; add mode at its busy check returns
    // silently.
    if (HostTableForm && HostTableForm->Binder && HostTableForm->Binder->Busy) {
        ShowMessage("Get data not completed, please wait");
        return false;
    }
    if (CheckBox3->Checked() && MetricEdit->Text().empty())
        return Refuse("you have choosed the Metric, it can't be empty", MetricEdit);
    return CheckAreaId("you have choosed the AreaID,it can't be empty");
}

bool THostTableEditForm::CheckAddInput()
{
    if (HostTableForm && HostTableForm->Binder && HostTableForm->Binder->Busy)
        return false;
    const std::string address = IpEdit->Text();
    if (address.empty())
        return Refuse("IP Address can't be empty", IpEdit);
    // The rule check runs first; because of short-circuit evaluation, at most one message appears.
    if (!CheckHostAddress(address) || !IsValidIpText(address)) {
        FormKit::FocusIfEnabled(IpEdit);
        return false;
    }
    if (CheckBox3->Checked() && MetricEdit->Text().empty())
        return Refuse("you have choosed the Metric,it can't be empty", MetricEdit);
    return CheckAreaId("you have choosed the AreaID,it can't be empty");
}

void THostTableEditForm::SetButtonClick(TObject *)
{
    THostTableForm *table = HostTableForm;
    VtSNMPRequest2Edits *binder = table ? table->Binder : nullptr;
    // With no table or binder there is nothing to write to, so the dialog just closes.
    if (!binder) {
        Close();
        return;
    }
    // The flags are saved before validation, so a refused input still leaves SavedAccessFlags
    // updated.
    SaveAccessFlags(binder, SavedAccessFlags);
    if (!(EditMode == emEdit ? CheckEditInput() : CheckAddInput()))
        return;
    const auto prepare = [&] {
        // Only the ticked fields go with the status.
        if (!CheckBox3->Checked())
            binder->Request->VarList.Item(itemMetric)->Access = VtAccess::invalid;
        if (!CheckBox4->Checked())
            binder->Request->VarList.Item(itemAreaId)->Access = VtAccess::invalid;
    };
    // prepare is handed to WriteRowThenRead together with the saved flags and the table's memo.
    L3::WriteRowThenRead(binder, SavedAccessFlags, prepare, table->Memo1);
    // Reached once WriteRowThenRead returns.
    Close();
}
