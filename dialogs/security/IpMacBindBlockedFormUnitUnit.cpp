#include "dialogs/security/IpMacBindBlockedFormUnitUnit.h"

#include "dialogs/security/SecurityFormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

using namespace SecurityParts;

TIpMacBindBlockedForm *IpMacBindBlockedForm = nullptr;

namespace {

constexpr int DeletePosition = 1;

}  // namespace

TIpMacBindBlockedForm::TIpMacBindBlockedForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IpMacBindBlockedForm";
    SetBounds(0, 0, 600, 400);
    SetPosition(poMainFormCenter);
    Memo1 = NewMessageMemo(this, "Memo1", alBottom, 80);
    ButtonPanel = NewPanel(this, "ButtonPanel", alRight, 100);
    btnGet = NewButton(ButtonPanel, "btnGet", "Refresh", 12, 12);
    btnDelete = NewButton(ButtonPanel, "btnDelete", "Delete", 12, 44);
    btnClose = NewButton(ButtonPanel, "btnClose", "Close", 12, 76);
    ComboType = NewDropDownList(ButtonPanel, "ComboType", 12, 120, 80);
    ComboType->SetVisible(false);
    ListView1 = NewListView(this, "ListView1", alClient);
    ScaleForScreen(this);

    btnGet->OnClick = [this](TObject *S) { btnGetClick(S); };
    btnDelete->OnClick = [this](TObject *S) { btnDeleteClick(S); };
    btnClose->OnClick = [this](TObject *S) { btnCloseClick(S); };
    ListView1->OnClick = [this](TObject *S) { ListView1Click(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TIpMacBindBlockedForm::~TIpMacBindBlockedForm() { FreeBinderWhenIdle(Binder); }

void TIpMacBindBlockedForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibMgmtSecurity#23"), MVT_UMV, 2);
        Binder->BindListView(ListView1, 1);
        Binder->BindComboBox(4, ComboType);
        Binder->SetMessageTarget(Memo1);
        Binder->Mode = 0;
        Binder->Get();
        btnDelete->SetEnabled(false);
    } catch (const std::exception &e) {
        if (Binder)
            Binder->ShowResult(e.what());
    }
}

void TIpMacBindBlockedForm::FormClose(TObject *, TCloseAction &) { FreeBinderWhenIdle(Binder); }

void TIpMacBindBlockedForm::btnCloseClick(TObject *) { Close(); }

void TIpMacBindBlockedForm::btnGetClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}

void TIpMacBindBlockedForm::ListView1Click(TObject *) { btnDelete->SetEnabled(ListView1->Selected() != nullptr); }

void TIpMacBindBlockedForm::btnDeleteClick(TObject *)
{
    if (!Binder || Binder->Busy || !ListView1->Selected())
        return;
    ComboType->SetItemIndex(DeletePosition);
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}
