/*
 * A list form of the OSPF host table with Refresh, Add, Edit, Delete and Close. FormCreate builds
 * the edit dialog first, then a binder that ties the list view and the dialog's five controls to
 * catalogue rows, and then reads. Add and Edit set the dialog's mode and caption and show it
 * modally; afterwards the selection is cleared and Edit and Delete are disabled. Delete drops
 * Metric and AreaID from the write and picks status index 2 before writing the selected row. The
 * close query frees the binder and then the dialog.
 */
#include "dialogs/layer3_system/HostTableFormUnit.h"

#include <exception>

#include "dialogs/layer3_system/HostTableFormEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

THostTableForm *HostTableForm = nullptr;

namespace {

// Items of the host table.
constexpr int itemMetric = 2;
// These match the bind order in FormCreate, where the metric edit is third and the area edit
// fourth, counting from 0.
constexpr int itemAreaId = 3;

}  // namespace

THostTableForm::THostTableForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "HostTableForm";
    SetCaption("Host Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(380);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    Label1 = FormKit::Label(ButtonPanel, "Samples", 12, 14);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 60, 10, 40);
    GetButton = FormKit::Button(ButtonPanel, "GetButton", "Refresh", 110, 8);
    EditButton = FormKit::Button(ButtonPanel, "EditButton", "Edit", 195, 8);
    AddButton = FormKit::Button(ButtonPanel, "AddButton", "Add", 280, 8);
    DeleteButton = FormKit::Button(ButtonPanel, "DeleteButton", "Delete", 365, 8);
    CloseButton = FormKit::Button(ButtonPanel, "CloseButton", "Close", 450, 8);

    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    EditButton->OnClick = [this](TObject *Sender) { EditButtonClick(Sender); };
    AddButton->OnClick = [this](TObject *Sender) { AddButtonClick(Sender); };
    DeleteButton->OnClick = [this](TObject *Sender) { DeleteButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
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
    // Runs FormCreate after all controls and handlers exist.
    DoCreate();
}

THostTableForm::~THostTableForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (HostTableForm == this)
        HostTableForm = nullptr;
}

void THostTableForm::FormCreate(TObject *)
{
    StaticText1->SetCaption("0");
    try {
        // The dialog must exist before BindTable, which is given its controls.
        HostTableEditForm = new THostTableEditForm(this);
        THostTableEditForm *dlg = HostTableEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        // The five bound entries follow the dialog's field order; the status combo box is given
        // without a format.
        L3::BindTable(Binder, "MibL3#13", 2, ListView1,
                      {{"%s{l16}", dlg->IpEdit},
                       {"%u", dlg->TypeEdit},
                       {"%i{n1x65535l5}", dlg->MetricEdit},
                       {"%s{l16}", dlg->AreaIdEdit},
                       dlg->StatusComboBox});
        Binder->SetMessageTarget(Memo1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
    // Edit and Delete start disabled whether or not the first read succeeded.
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

// CanClose is left unchanged, so closing always goes ahead. The binder is freed before the dialog
// it refers to.
void THostTableForm::FormCloseQuery(TObject *, bool &) { L3::FreeBinderThenDialog(Binder, HostTableEditForm); }

void THostTableForm::NoSelection()
{
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void THostTableForm::ListView1Change(TObject *, TListItem *, TItemChange) { L3::ShowRowCount(ListView1, StaticText1); }

void THostTableForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // Both buttons follow the list view's current selection, so a deselect event disables them.
    const bool selected = ListView1->Selected() != nullptr;
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
}

void THostTableForm::GetButtonClick(TObject *)
{
    // After a refresh that reports true, nothing counts as selected.
    if (L3::RefreshRows(Binder, Memo1))
        NoSelection();
}

void THostTableForm::ShowDialog(int Mode, const std::string &Title)
{
    // If the dialog has already been freed, nothing is shown, but the selection is still cleared
    // below.
    if (HostTableEditForm) {
        HostTableEditForm->EditMode = Mode;
        HostTableEditForm->SetCaption(Title);
        L3::ShowModalNoting(HostTableEditForm, Memo1);
    }
    // Whatever the dialog did, the user must select a row again before editing or deleting.
    ListView1->SetSelected(nullptr);
    NoSelection();
}

// For example, the caption becomes "Host Table (Add)".
void THostTableForm::AddButtonClick(TObject *) { ShowDialog(THostTableEditForm::emAdd, Caption() + " (Add)"); }

void THostTableForm::OpenEditDialog()
{
    // A double-click on an empty part of the list does nothing.
    if (!ListView1->Selected())
        return;
    ShowDialog(THostTableEditForm::emEdit, Caption());
}

void THostTableForm::EditButtonClick(TObject *) { OpenEditDialog(); }

void THostTableForm::ListView1DblClick(TObject *) { OpenEditDialog(); }

void THostTableForm::DeleteButtonClick(TObject *)
{
    const auto prepare = [this] {
        // Only the address, type and status take part in a delete.
        Binder->Request->VarList.Item(itemMetric)->Access = VtAccess::invalid;
        Binder->Request->VarList.Item(itemAreaId)->Access = VtAccess::invalid;
        if (HostTableEditForm)
            HostTableEditForm->StatusComboBox->SetItemIndex(2);  // destroy
    };
    // A refused delete leaves the entry listed; the binder's own status line tells what the
    // device said.
    if (L3::DeleteSelectedRow(ListView1, Binder, prepare, nullptr) != L3::TDeleteOutcome::Written)
        return;
    // Runs only after a delete reported as written.
    ListView1->SetSelected(nullptr);
    NoSelection();
    // Sets the count to zero when the list has become empty.
    L3::ZeroCountWhenEmpty(ListView1, StaticText1);
}

// Closing goes through FormCloseQuery, which frees the binder and the dialog.
void THostTableForm::CloseButtonClick(TObject *) { Close(); }
