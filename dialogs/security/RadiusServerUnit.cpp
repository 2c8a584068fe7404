/*
 * Shows the RADIUS server rows in a list view, with buttons to refresh, add, edit and delete.
 * FormCreate makes the add and edit dialog first, then the binder; the binder fills the list view
 * and binds its items to that dialog's controls, and the dialog writes through the same binder.
 * Delete is done here by setting the dialog's status combo to destroy and sending a SET. On close
 * and on destruction the binder is stopped and freed before the dialog, since it refers to the
 * dialog's controls.
 */
#include "dialogs/security/RadiusServerUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/security/RadiusServerEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TRadiusServerForm *RadiusServerForm = nullptr;

namespace {

// The status combo position that makes a SET delete the row.
constexpr int DestroyPosition = 5;

}  // namespace

TRadiusServerForm::TRadiusServerForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "RadiusServerForm";
    SetBounds(0, 0, 640, 400);
    SetPosition(poMainFormCenter);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alRight, 100);
    GetButton = FormKit::Button(ButtonPanel, "GetButton", "Refresh", 12, 12);
    AddButton = FormKit::Button(ButtonPanel, "AddButton", "Add", 12, 44);
    DeleteButton = FormKit::Button(ButtonPanel, "DeleteButton", "Delete", 12, 76);
    EditButton = FormKit::Button(ButtonPanel, "EditButton", "Edit", 12, 108);
    StaticText1 = FormKit::StaticText(ButtonPanel, "StaticText1", "0", 12, 148);
    ListView1 = FormKit::ListView(this, "ListView1", alClient);
    ScaleDedicatedForm(this);

    GetButton->OnClick = [this](TObject *S) { GetButtonClick(S); };
    AddButton->OnClick = [this](TObject *S) { AddButtonClick(S); };
    DeleteButton->OnClick = [this](TObject *S) { DeleteButtonClick(S); };
    EditButton->OnClick = [this](TObject *S) { EditButtonClick(S); };
    ListView1->OnDblClick = [this](TObject *S) { ListView1DblClick(S); };
    ListView1->OnSelectItem = [this](TObject *S, TListItem *I, bool Sel) { ListView1SelectItem(S, I, Sel); };
    ListView1->OnChange = [this](TObject *S, TListItem *I, TItemChange C) { ListView1Change(S, I, C); };
    OnCloseQuery = [this](TObject *S, bool &CanClose) { FormCloseQuery(S, CanClose); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    // DoCreate comes after the handlers so that FormCreate runs through OnCreate.
    DoCreate();
}

TRadiusServerForm::~TRadiusServerForm()
{
    FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle);
    // FreeEditDialog nulls EditDialog, so running it again here after FormCloseQuery deletes
    // nothing.
    FreeEditDialog();
}

void TRadiusServerForm::AddMessage(const std::string &Text) { FormKit::AddMemoLine(Memo1, Text); }

void TRadiusServerForm::FormCreate(TObject *)
{
    // The dialog must exist before the binder is set up, because items 0 to 5 bind to its index
    // combo, four edits and status combo.
    EditDialog = new TRadiusServerEditForm(this);
    RadiusServerEditForm = EditDialog;
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibDot1x#2"), MVT_UMV, 1);
        Binder->BindListView(ListView1, 1);
        Binder->BindComboBox(0, EditDialog->IndexComboBox);
        Binder->BindEdits(1, "%s{l16}", EditDialog->IpEdit);
        Binder->BindEdits(2, "%s{l32}", EditDialog->KeyEdit);
        Binder->BindEdits(3, "%i{n1x65535l5}", EditDialog->PortIndexEdit);
        Binder->BindEdits(4, "%i{n1x65535l5}", EditDialog->AccountPortEdit);
        Binder->BindComboBox(5, EditDialog->StatusComboBox);
        Binder->SetMessageTarget(Memo1);
        // A failure in setup or in the first read goes to the memo; the buttons and counter are
        // still set up below.
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    // ListView1Change keeps this count in step afterwards.
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// The binder goes first: it is bound to the dialog's controls.
void TRadiusServerForm::FormCloseQuery(TObject *, bool &CanClose)
{
    FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle);
    FreeEditDialog();
    CanClose = true;
}

void TRadiusServerForm::FreeEditDialog()
{
    // The global is cleared only while it still names this dialog, and EditDialog is nulled so
    // that later calls do nothing.
    if (RadiusServerEditForm == EditDialog)
        RadiusServerEditForm = nullptr;
    delete EditDialog;
    EditDialog = nullptr;
}

void TRadiusServerForm::ClearSelection()
{
    ListView1->SetSelected(nullptr);
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TRadiusServerForm::GetButtonClick(TObject *)
{
    // A refresh is ignored while the binder is busy with an earlier request; edit and delete stay
    // disabled until a row is selected again.
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TRadiusServerForm::AddButtonClick(TObject *)
{
    if (!EditDialog)
        return;
    try {
        // EditMode must be set before ShowModal, because the dialog's FormActivate reads it. The
        // selection is cleared after the dialog closes, whatever it did.
        EditDialog->EditMode = TRadiusServerEditForm::EditModeAdd;
        EditDialog->SetCaption(Caption() + " (Add)");
        EditDialog->ShowModal();
    } catch (const std::exception &e) {
        AddMessage(e.what());
    }
    ClearSelection();
}

void TRadiusServerForm::EditSelectedServer()
{
    // Shared by the Edit button and a double click, and only acts on a selected row.
    if (!EditDialog || !ListView1->Selected())
        return;
    try {
        EditDialog->EditMode = TRadiusServerEditForm::EditModeEdit;
        EditDialog->SetCaption(Caption());
        EditDialog->ShowModal();
    } catch (const std::exception &e) {
        AddMessage(e.what());
    }
    ClearSelection();
}

void TRadiusServerForm::EditButtonClick(TObject *) { EditSelectedServer(); }

void TRadiusServerForm::ListView1DblClick(TObject *) { EditSelectedServer(); }

void TRadiusServerForm::DeleteButtonClick(TObject *)
{
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
        return;
    }
    if (!Binder || Binder->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // The dialog's SavedFlags hold the access flags across this SET.
    std::vector<int32_t> &saved = EditDialog->SavedFlags;
    SaveAccessFlags(Binder, saved);
    try {
        // Items 1 to 4 are left out and the status combo, bound to item 5, is set to destroy, so
        // the SET carries only the index and the destroy status.
        for (int item = 1; item <= 4; ++item)
            Binder->Request->VarList.Item(item)->Access = VtAccess::invalid;
        EditDialog->StatusComboBox->SetItemIndex(DestroyPosition);
        Binder->Set(0, 1);
        RestoreAccessFlags(Binder, saved);
        Binder->Get();
    } catch (const std::exception &) {
        // A delete that cannot be started shows nothing; the binder reports what it sent.
        RestoreAccessFlags(Binder, saved);
    }
    ClearSelection();
    // With no rows left the counter is zeroed here; otherwise ListView1Change sets it.
    if (ListView1->Items()->Count() == 0)
        StaticText1->SetCaption("0");
}

void TRadiusServerForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // Edit and delete are enabled only while a row is selected, whatever item the event names.
    const bool selected = ListView1->Selected() != nullptr;
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
}

void TRadiusServerForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}
