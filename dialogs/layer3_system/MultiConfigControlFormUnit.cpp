/*
 * Lists the configuration slots read through a binder over the catalogue rows "MibSwitch#15". The
 * same binder binds the edit dialog's two combos as items 0 and 1. Edit is enabled only while a
 * row is selected, and a successful Refresh disables it again. Closing frees the binder and then
 * the dialog, and the destructor frees the binder first as well.
 */
#include "dialogs/layer3_system/MultiConfigControlFormUnit.h"

#include <exception>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "dialogs/layer3_system/MultiConfigControlEditFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TMultipleConfigControlForm *MultipleConfigControlForm = nullptr;

TMultipleConfigControlForm::TMultipleConfigControlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "MultipleConfigControlForm";
    SetCaption("Multiple Config Control");
    SetPosition(poMainFormCenter);
    SetClientWidth(480);
    SetClientHeight(280);

    Panel3 = FormKit::Panel(this, "Panel3", alRight, 100);
    btnEdit = FormKit::Button(Panel3, "btnEdit", "Edit", 12, 12);
    btnGet = FormKit::Button(Panel3, "btnGet", "Refresh", 12, 44);
    btnClose = FormKit::Button(Panel3, "btnClose", "Close", 12, 76);
    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    Memo1 = FormKit::Memo(Panel2, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(Panel2, "ListView1", alClient, true);

    btnEdit->OnClick = [this](TObject *Sender) { btnEditClick(Sender); };
    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    ListView1->OnDblClick = [this](TObject *Sender) { ListView1DblClick(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    ScaleDedicatedForm(this);
    // Runs FormCreate now that every control and handler is in place.
    DoCreate();
}

TMultipleConfigControlForm::~TMultipleConfigControlForm()
{
    // The binder holds the list view and the dialog's combos: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (MultipleConfigControlForm == this)
        MultipleConfigControlForm = nullptr;
}

// The edit dialog is made before the binder because the binder binds that dialog's combos. A
// failure anywhere is shown in the memo, and any steps left are skipped.
void TMultipleConfigControlForm::FormCreate(TObject *)
{
    try {
        MultiConfigControlEditForm = new TMultiConfigControlEditForm(this);
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#15"), MVT_UMV, 1);
        Binder->Request->Timeout = 300;
        Binder->BindListView(ListView1, 1);
        Binder->BindComboBox(0, MultiConfigControlEditForm->cbxCtrlID);
        Binder->BindComboBox(1, MultiConfigControlEditForm->cbxCfgAction);
        Binder->SetMessageTarget(Memo1);
        btnEdit->SetEnabled(false);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
}

// CanClose is left unchanged, so the close always goes ahead; the binder and dialog are freed at
// that point.
void TMultipleConfigControlForm::FormCloseQuery(TObject *, bool &)
{
    L3::FreeBinderThenDialog(Binder, MultiConfigControlEditForm);
}

// Edit is disabled only when RefreshRows reports success, because the selection does not survive a
// reload.
void TMultipleConfigControlForm::btnGetClick(TObject *)
{
    if (L3::RefreshRows(Binder, Memo1))
        btnEdit->SetEnabled(false);
}

// Edit follows the selection: clicking an empty area of the list disables it.
void TMultipleConfigControlForm::ListView1Click(TObject *) { btnEdit->SetEnabled(ListView1->Selected() != nullptr); }

void TMultipleConfigControlForm::ListView1DblClick(TObject *Sender)
{
    if (ListView1->Selected())
        btnEditClick(Sender);
}

// Does nothing when no edit dialog exists.
void TMultipleConfigControlForm::btnEditClick(TObject *)
{
    if (!MultiConfigControlEditForm)
        return;
    // The slot is the one chosen in the list.
    MultiConfigControlEditForm->cbxCtrlID->SetEnabled(false);
    L3::ShowModalNoting(MultiConfigControlEditForm, Memo1);
}

void TMultipleConfigControlForm::btnCloseClick(TObject *) { Close(); }
