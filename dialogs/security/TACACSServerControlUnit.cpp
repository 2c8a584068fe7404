/*
 * A dialog that writes one server-group entry by SNMP. The constructor builds and scales the
 * controls, wires the handlers and then calls DoCreate, which runs FormCreate. FormCreate makes
 * the binder, binds items 0 to 3 to the name, the address and the two drop-down lists, binds the
 * rows to a hidden list view, and reads once. The Set button checks that all four fields are
 * filled before it starts one asynchronous write. Closing the form and destroying it both stop and
 * free the binder.
 */
#include "dialogs/security/TACACSServerControlUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TAAASrvCtrlForm *AAASrvCtrlForm = nullptr;

TAAASrvCtrlForm::TAAASrvCtrlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "AAASrvCtrlForm";
    SetBounds(0, 0, 420, 250);
    SetPosition(poMainFormCenter);
    stbResult = FormKit::StatusBar(this, "stbResult", 1);
    FormKit::Label(this, "Server Group Name", 16, 20);
    edtSrvGrpName = FormKit::Edit(this, "edtSrvGrpName", 210, 16, 170);
    FormKit::Label(this, "Server IP Address", 16, 52);
    edtSrvIP = FormKit::Edit(this, "edtSrvIP", 210, 48, 170);
    FormKit::Label(this, "Server Authentication Protocol", 16, 84);
    cbxAuthPtcl = FormKit::DropDownList(this, "cbxAuthPtcl", 210, 80, 170);
    FormKit::Label(this, "Operate", 16, 116);
    cbxOper = FormKit::DropDownList(this, "cbxOper", 210, 112, 170);
    lvOper = FormKit::ListView(this, "lvOper", alNone);
    lvOper->SetVisible(false);
    btnSet = FormKit::Button(this, "btnSet", "Set", 210, 160);
    btnClose = FormKit::Button(this, "btnClose", "Close", 305, 160);
    ScaleDedicatedForm(this);

    btnSet->OnClick = [this](TObject *S) { btnSetClick(S); };
    btnClose->OnClick = [this](TObject *S) { btnCloseClick(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    // OnCreate has to be assigned before this call, or FormCreate never runs, Binder stays null
    // and the Set button does nothing.
    DoCreate();
}

TAAASrvCtrlForm::~TAAASrvCtrlForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TAAASrvCtrlForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibMgmtSecurity#16"), MVT_UMV, 3);
        Binder->BindListView(lvOper, 1);
        Binder->BindEdits(0, "%s{l15}", edtSrvGrpName);
        Binder->BindEdits(1, "%s{l16}", edtSrvIP);
        Binder->BindComboBox(2, cbxAuthPtcl);
        Binder->BindComboBox(3, cbxOper);
        Binder->SetMessageTarget(stbResult);
        // The rows go into the hidden list only.
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbResult, e.what());
    }
    // This runs after a read and after a failure alike, so both lists start with no choice and
    // btnSetClick refuses until the user picks a protocol and an operation.
    cbxAuthPtcl->SetItemIndex(-1);
    cbxOper->SetItemIndex(-1);
}

void TAAASrvCtrlForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TAAASrvCtrlForm::btnCloseClick(TObject *) { Close(); }

void TAAASrvCtrlForm::btnSetClick(TObject *)
{
    // Binder is null when FormCreate threw before the binder existed; the button then does
    // nothing.
    if (!Binder)
        return;
    // Fields are checked in screen order, and only the first missing one is reported.
    if (edtSrvGrpName->Text().empty()) {
        ShowMessage("Please input Server Group Name.");
        return;
    }
    if (edtSrvIP->Text().empty()) {
        ShowMessage("Please input Server IP Address.");
        return;
    }
    if (cbxAuthPtcl->ItemIndex() < 0) {
        ShowMessage("Please choose Server Authentication Protocol.");
        return;
    }
    if (cbxOper->ItemIndex() < 0) {
        ShowMessage("Please choose Operate.");
        return;
    }
    try {
        // Asynchronous: the result line, or the failure, reaches the status bar later.
        Binder->Set(0, 1);
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbResult, e.what());
    }
}
