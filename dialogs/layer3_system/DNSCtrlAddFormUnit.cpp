#include "dialogs/layer3_system/DNSCtrlAddFormUnit.h"

#include <exception>

#include "dialogs/layer3_system/DNSCtrlFormUnit.h"
#include "dialogs/layer3_system/L3FormParts.h"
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

    L3::Label(this, "Domain Name", 16, 19);
    edtName = L3::Edit(this, "edtName", 110, 16, 170);
    L3::Label(this, "IP Address", 16, 47);
    edtIP = L3::Edit(this, "edtIP", 110, 44, 170);
    L3::Label(this, "State", 16, 75);
    cbxState = L3::DropDownList(this, "cbxState", 110, 72, 170);
    btnAdd = L3::Button(this, "btnAdd", "Add", 60, 110);
    btnClose = L3::Button(this, "btnClose", "Close", 165, 110);

    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    L3::ScaleForScreen(this);
}

TDNSCtrlAddForm::~TDNSCtrlAddForm()
{
    if (DNSCtrlAddForm == this)
        DNSCtrlAddForm = nullptr;
}

void TDNSCtrlAddForm::FormActivate(TObject *)
{
    cbxState->SetEnabled(false);
    cbxState->SetItemIndex(1);  // valid
    edtName->SetText("");
    edtIP->SetText("");
}

void TDNSCtrlAddForm::btnCloseClick(TObject *) { Close(); }

void TDNSCtrlAddForm::btnAddClick(TObject *)
{
    TDNSCtrlForm *table = DNSCtrlForm;
    if (table && table->Binder) {
        try {
            table->Binder->Request->Alive = 1;
            table->Binder->Set(1, 1);
        } catch (const std::exception &e) {
            table->StatusBar1->SetSimpleText(e.what());
        }
    }
    Close();
}
