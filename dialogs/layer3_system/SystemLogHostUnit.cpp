/*
 * Shows the system log host table in a list view bound through one SNMP binder, with a log host
 * edit dialog whose controls the same binder fills. FormCreate builds the dialog before the
 * binder, because the table binding names the dialog's controls, and then reads the table. The
 * Edit and Delete buttons follow the list selection and are disabled again after each refresh and
 * delete. Add and Edit open the dialog in the matching mode. The binder is freed on close query,
 * on close and in the destructor.
 */
#include "dialogs/layer3_system/SystemLogHostUnit.h"

#include <exception>
#include <string>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "dialogs/layer3_system/LogHostEditUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TSystemLogHostForm *SystemLogHostForm = nullptr;

namespace {

constexpr int itemRowStatus = 6;

}  // namespace

TSystemLogHostForm::TSystemLogHostForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "SystemLogHostForm";
    SetCaption("System Log Host");
    SetPosition(poMainFormCenter);
    SetClientWidth(620);
    SetClientHeight(330);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 105);
    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    Memo1 = FormKit::Memo(Panel2, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(Panel2, "ListView1", alClient, true);
    GetButton = FormKit::Button(Panel1, "GetButton", "Refresh", 15, 12);
    EditButton = FormKit::Button(Panel1, "EditButton", "Edit", 15, 44);
    AddButton = FormKit::Button(Panel1, "AddButton", "Add", 15, 76);
    DeleteButton = FormKit::Button(Panel1, "DeleteButton", "Delete", 15, 108);
    StaticText1 = FormKit::CountText(Panel1, "StaticText1", 15, 148, 75);

    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    EditButton->OnClick = [this](TObject *Sender) { EditButtonClick(Sender); };
    AddButton->OnClick = [this](TObject *Sender) { AddButtonClick(Sender); };
    DeleteButton->OnClick = [this](TObject *Sender) { DeleteButtonClick(Sender); };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    ListView1->OnDblClick = [this](TObject *Sender) { ListView1DblClick(Sender); };
    // Set before the binder takes the event over, so that it still runs first.
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // Scaling runs before DoCreate, which fires OnCreate and so calls FormCreate once every
    // handler is in place.
    ScaleDedicatedForm(this);
    DoCreate();
}

TSystemLogHostForm::~TSystemLogHostForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (SystemLogHostForm == this)
        SystemLogHostForm = nullptr;
}

void TSystemLogHostForm::FormCreate(TObject *)
{
    // The count shows 0 until a change event of the list view updates it.
    StaticText1->SetCaption("0");
    try {
        LogHostEditForm = new TLogHostEditForm(this);
        TLogHostEditForm *dlg = LogHostEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        // The row status is item itemRowStatus, the last.
        L3::BindTable(Binder, "MibSwitch#63", 1, ListView1,
                      {dlg->cbxIndex,
                       {"%s{l16}", dlg->IPAddrEdit},
                       dlg->FacComboBox,
                       dlg->SevComboBox,
                       {"%i{l5}", dlg->PortEdit},
                       dlg->StateComboBox,
                       dlg->RowComboBox});
        // From here on, binder messages go to the memo; a failure in any step above is also shown
        // in the memo, through ShowBinderFailureText.
        Binder->SetMessageTarget(Memo1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
    // This is reached after a failure too, so Edit and Delete always start disabled until a row is
    // selected.
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::FormActivate(TObject *) { SetCaption("System Log Host: " + L3::DeviceAddress()); }

void TSystemLogHostForm::FormCloseQuery(TObject *, bool &) { L3::FreeBinderThenDialog(Binder, LogHostEditForm); }

void TSystemLogHostForm::FormClose(TObject *, TCloseAction &) { FormKit::DetachAndFreeBinder(Binder); }

void TSystemLogHostForm::GetButtonClick(TObject *)
{
    // When the refresh does not go ahead, the buttons keep their state.
    if (!L3::RefreshRows(Binder, Memo1))
        return;
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // The Selected argument is ignored; the list view's current selection decides both buttons.
    const bool selected = ListView1->Selected() != nullptr;
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
}

void TSystemLogHostForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    L3::ShowRowCount(ListView1, StaticText1);
}

void TSystemLogHostForm::ShowDialog(int Mode)
{
    if (!LogHostEditForm)
        return;
    // The mode is set before the dialog is shown. Add goes through ShowSharedDialog with the list
    // view and both buttons; Edit is shown as a modal dialog.
    LogHostEditForm->Mode = Mode;
    if (Mode == TLogHostEditForm::lmAdd)
        L3::ShowSharedDialog(LogHostEditForm, ListView1, {EditButton, DeleteButton}, Memo1);
    else
        L3::ShowModalNoting(LogHostEditForm, Memo1);
}

void TSystemLogHostForm::EditButtonClick(TObject *)
{
    // Without a selected row nothing opens; a double-click takes the same path.
    if (ListView1->Selected())
        ShowDialog(TLogHostEditForm::lmEdit);
}

void TSystemLogHostForm::ListView1DblClick(TObject *Sender) { EditButtonClick(Sender); }

void TSystemLogHostForm::AddButtonClick(TObject *)
{
    ShowDialog(TLogHostEditForm::lmAdd);
}

void TSystemLogHostForm::DeleteButtonClick(TObject *)
{
    // This runs inside DeleteSelectedRow. Items 1 to 5 get the invalid flag, which leaves item 0,
    // bound to cbxIndex, and item 6.
    const auto prepare = [this] {
        // Only the row status goes out, for the index the selection put into cbxIndex.
        for (int i = 1; i < itemRowStatus; ++i)
            Binder->Request->VarList.Item(i)->Access |= VtAccess::invalid;
        if (LogHostEditForm)
            LogHostEditForm->RowComboBox->SetItemIndex(5);  // destroy
    };
    // Without a selection the buttons are still reset; only a busy binder leaves them be.
    if (L3::DeleteSelectedRow(ListView1, Binder, prepare, Memo1) == L3::TDeleteOutcome::Busy)
        return;
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    // The count is set to 0 only when no rows remain.
    L3::ZeroCountWhenEmpty(ListView1, StaticText1);
}
