/*
 * Shows the table read by an SNMP binder and releases a selected entry. The constructor builds and
 * wires the controls, then DoCreate runs FormCreate, which creates the binder, binds the list, a
 * hidden combo and a message memo, and reads. Refresh and Delete return quietly while the binder
 * is missing or busy. Delete works by selecting a value in the hidden combo bound to item 4 and
 * then calling Set. Both FormClose and the destructor stop and free the binder.
 */
#include "dialogs/security/IpMacBindBlockedFormUnitUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TIpMacBindBlockedForm *IpMacBindBlockedForm = nullptr;

namespace {

// The index selected in the hidden ComboType, which is bound to item 4, just before a Delete
// writes.
constexpr int DeletePosition = 1;

}  // namespace

TIpMacBindBlockedForm::TIpMacBindBlockedForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IpMacBindBlockedForm";
    SetBounds(0, 0, 600, 400);
    SetPosition(poMainFormCenter);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alRight, 100);
    btnGet = FormKit::Button(ButtonPanel, "btnGet", "Refresh", 12, 12);
    btnDelete = FormKit::Button(ButtonPanel, "btnDelete", "Delete", 12, 44);
    btnClose = FormKit::Button(ButtonPanel, "btnClose", "Close", 12, 76);
    ComboType = FormKit::DropDownList(ButtonPanel, "ComboType", 12, 120, 80);
    // ComboType stays hidden; it only carries the value Set writes for a Delete.
    ComboType->SetVisible(false);
    ListView1 = FormKit::ListView(this, "ListView1", alClient);
    ScaleDedicatedForm(this);

    btnGet->OnClick = [this](TObject *S) { btnGetClick(S); };
    btnDelete->OnClick = [this](TObject *S) { btnDeleteClick(S); };
    btnClose->OnClick = [this](TObject *S) { btnCloseClick(S); };
    ListView1->OnClick = [this](TObject *S) { ListView1Click(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TIpMacBindBlockedForm::~TIpMacBindBlockedForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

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
        // Delete stays disabled until a list click finds a selected row.
        btnDelete->SetEnabled(false);
    } catch (const std::exception &e) {
        // Binder is still null if its own construction threw, and then there is no binder to show
        // the message.
        if (Binder)
            Binder->ShowResult(e.what());
    }
}

void TIpMacBindBlockedForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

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
    // The combo is set before Set, so the bound item carries the delete value.
    ComboType->SetItemIndex(DeletePosition);
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}
