/*
 * A list form of DVMRP interfaces with their settings and error counters. FormCreate first builds
 * the edit dialog, then a binder that ties the list view and the dialog's eight controls to
 * catalogue rows, and then runs the first read. Edit and double-click open the dialog modally for
 * the selected row, and the dialog writes through this form's Binder. The close query frees the
 * binder and then the dialog; the destructor also frees the binder, so it does not outlive the
 * controls it holds.
 */
#include "dialogs/layer3_system/DvmrpInterfaceUnit.h"

#include <exception>
#include <string>

#include "dialogs/layer3_system/DvmrpInterfaceEdit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

// Read by the edit dialog to reach Binder. It is cleared only when it still points at this
// instance.
TDvmrpInterfaceForm *DvmrpInterfaceForm = nullptr;

TDvmrpInterfaceForm::TDvmrpInterfaceForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "DvmrpInterfaceForm";
    SetCaption("DVMRP Interface");
    SetPosition(poMainFormCenter);
    SetClientWidth(600);
    SetClientHeight(360);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 100);
    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    GetButton = FormKit::Button(Panel1, "GetButton", "Refresh", 12, 16);
    ButtonEdit = FormKit::Button(Panel1, "ButtonEdit", "Edit", 12, 52);
    StaticText1 = FormKit::CountText(Panel1, "StaticText1", 12, 92, 75);
    Memo1 = FormKit::Memo(Panel2, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(Panel2, "ListView1", alClient, true);
    // Stays disabled until ListView1SelectItem sees a selection.
    ButtonEdit->SetEnabled(false);

    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    ButtonEdit->OnClick = [this](TObject *Sender) { ButtonEditClick(Sender); };
    ListView1->OnDblClick = [this](TObject *Sender) { ListView1DblClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    ScaleDedicatedForm(this);
    // Runs FormCreate. It must come after every control and handler above exists, because
    // FormCreate binds those controls.
    DoCreate();
}

TDvmrpInterfaceForm::~TDvmrpInterfaceForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (DvmrpInterfaceForm == this)
        DvmrpInterfaceForm = nullptr;
}

void TDvmrpInterfaceForm::FormCreate(TObject *)
{
    try {
        // The dialog must exist before BindTable, which is given its controls. Its owner is this
        // form.
        DvrmpInterfaceEditForm = new TDvrmpInterfaceEditForm(this);
        TDvrmpInterfaceEditForm *dlg = DvrmpInterfaceEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        // The bound controls are listed in the same order as the dialog's fields. The state combo
        // box is given without a format string.
        L3::BindTable(Binder, "MibL3#26", 1, ListView1,
                      {{"%i", dlg->InterfaceIndexEdit},
                       {"%s{l16}", dlg->AddressEdit},
                       {"%i{n1x31l2}", dlg->MetricEdit},
                       {"%i{n1x65535l5}", dlg->ProbeEdit},
                       {"%i{n1x65535l5}", dlg->TimeoutEdit},
                       dlg->StateComboBox,
                       {"%i", dlg->BadPacketsEdit},
                       {"%i", dlg->BadRoutesEdit}});
        Binder->SetMessageTarget(Memo1);
        Binder->Get();
    } catch (const std::exception &e) {
        // Any failure while building or reading is shown as text in the memo; the dialog created
        // before the failure stays in place.
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
}

void TDvmrpInterfaceForm::FormCloseQuery(TObject *, bool &)
{
    // CanClose is left unchanged, so the close always goes ahead. The binder is freed before the
    // dialog whose controls it holds.
    L3::FreeBinderThenDialog(Binder, DvrmpInterfaceEditForm);
}

void TDvmrpInterfaceForm::GetButtonClick(TObject *)
{
    // When RefreshRows reports true, Edit stays disabled until a row is selected again.
    if (L3::RefreshRows(Binder, Memo1))
        ButtonEdit->SetEnabled(false);
}

void TDvmrpInterfaceForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // The state is read from the list view rather than from the event's argument, so deselect
    // events also leave the button correct.
    ButtonEdit->SetEnabled(ListView1->Selected() != nullptr);
}

void TDvmrpInterfaceForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    L3::ShowRowCount(ListView1, StaticText1);
}

void TDvmrpInterfaceForm::OpenEditDialog()
{
    // Does nothing when there is no binder, no selected row, or the dialog has already been freed
    // by the close query.
    if (!Binder || !ListView1->Selected() || !DvrmpInterfaceEditForm)
        return;
    try {
        // The caption is rebuilt on each opening with the current device address.
        DvrmpInterfaceEditForm->SetCaption("DVRMP Interface Edit: " + L3::DeviceAddress());
        DvrmpInterfaceEditForm->ShowModal();
    } catch (const std::exception &e) {
        // Errors raised while showing the dialog become a memo line instead of propagating.
        FormKit::AddMemoLine(Memo1, e.what());
    }
}

void TDvmrpInterfaceForm::ButtonEditClick(TObject *) { OpenEditDialog(); }

void TDvmrpInterfaceForm::ListView1DblClick(TObject *) { OpenEditDialog(); }
