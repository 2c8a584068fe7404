/*
 * Adds one DNS relay static entry. Each activation clears the name and address and locks the state
 * combo to valid. Add then checks the address and writes through the table form's binder, whose
 * bound controls include this dialog's. Messages go to the table form's status bar, and the dialog
 * closes after every Add, refused or not.
 */
#include "dialogs/layer3_system/DNSCtrlAddFormUnit.h"

#include <exception>

#include "dialogs/layer3_system/DNSCtrlFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/common/TextValidators.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TDNSCtrlAddForm *DNSCtrlAddForm = nullptr;

TDNSCtrlAddForm::TDNSCtrlAddForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "DNSCtrlAddForm";
    SetCaption("DNS Control Add");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(300);
    SetClientHeight(145);

    FormKit::Label(this, "Domain Name", 16, 19);
    edtName = FormKit::Edit(this, "edtName", 110, 16, 170);
    FormKit::Label(this, "IP Address", 16, 47);
    edtIP = FormKit::Edit(this, "edtIP", 110, 44, 170);
    FormKit::Label(this, "State", 16, 75);
    cbxState = FormKit::DropDownList(this, "cbxState", 110, 72, 170);
    btnAdd = FormKit::Button(this, "btnAdd", "Add", 60, 110);
    btnClose = FormKit::Button(this, "btnClose", "Close", 165, 110);

    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TDNSCtrlAddForm::~TDNSCtrlAddForm()
{
    if (DNSCtrlAddForm == this)
        DNSCtrlAddForm = nullptr;
}

void TDNSCtrlAddForm::FormActivate(TObject *)
{
    // The table's Delete sets this combo to invalid, so it is reset to valid on each activation.
    cbxState->SetEnabled(false);
    cbxState->SetItemIndex(1);  // valid
    edtName->SetText("");
    edtIP->SetText("");
}

void TDNSCtrlAddForm::btnCloseClick(TObject *) { Close(); }

void TDNSCtrlAddForm::btnAddClick(TObject *)
{
    TDNSCtrlForm *table = DNSCtrlForm;
    // The address is part of the row key: a text that is no address would make a row under a cut
    // key, which no later read could list.
    if (table && !IsDottedQuadText(edtIP->Text())) {
        FormKit::ShowInPanel0(table->StatusBar1, "Please input a valid ip");
    } else if (table && table->Binder) {
        try {
            // The table's Add sets Alive to 0 to stop a running walk, so it is set back to 1
            // before this write.
            table->Binder->Request->Alive = 1;
            table->Binder->Set(1, 1);
        } catch (const std::exception &e) {
            FormKit::ShowBinderFailureText(table->Binder, table->StatusBar1, e.what(), true);
        }
    }
    // Close also runs when the table form is gone or the address was refused, so a new try needs
    // the dialog opened again.
    Close();
}
