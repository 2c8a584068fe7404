/*
 * Shows the BOOTP/DHCP relay pairs of interface name and server address through one binder. The
 * binder's first two variables go to the add dialog's two edits and the third to a hidden combo
 * that holds the row state. The list view is bound too, so a selected row fills those edits. Add
 * shows the dialog, which writes through this binder. Delete sets the hidden combo to invalid and
 * writes the selected pair's key. Closing the form frees the binder at once.
 */
#include "dialogs/layer3_system/BOOTCtrlTableFormUnit.h"

#include <exception>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "dialogs/layer3_system/NewBootpCtrlFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TBOOTCtrlTableForm *BOOTCtrlTableForm = nullptr;

TBOOTCtrlTableForm::TBOOTCtrlTableForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "BOOTCtrlTableForm";
    SetCaption("DHCP Ctrl Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(520);
    SetClientHeight(330);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 100);
    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    RefreshBtn = FormKit::BitButton(Panel1, "RefreshBtn", "Refresh", 12, 16);
    DeleteBtn = FormKit::BitButton(Panel1, "DeleteBtn", "Delete", 12, 52);
    AddBtn = FormKit::BitButton(Panel1, "AddBtn", "Add", 12, 88);
    CloseBtn = FormKit::BitButton(Panel1, "CloseBtn", "Close", 12, 124);
    ComboBox1 = FormKit::DropDownList(Panel1, "ComboBox1", 12, 160, 75);
    // The combo stays hidden, and only Delete changes its choice.
    ComboBox1->SetVisible(false);
    Memo1 = FormKit::Memo(Panel2, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(Panel2, "ListView1", alClient, true);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
    AddBtn->OnClick = [this](TObject *Sender) { AddBtnClick(Sender); };
    CloseBtn->OnClick = [this](TObject *Sender) { CloseBtnClick(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TBOOTCtrlTableForm::~TBOOTCtrlTableForm()
{
    // The binder holds the list view and the dialog's edits: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (BOOTCtrlTableForm == this)
        BOOTCtrlTableForm = nullptr;
}

void TBOOTCtrlTableForm::FormCreate(TObject *)
{
    try {
        // The dialog is made first because the binder binds its two edits below.
        NewBootpCtrlForm = new TNewBootpCtrlForm(this);
        Binder = new VtSNMPRequest2Edits(this);
        // Positions 0, 1 and 2 in the Bind calls below index this variable list.
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#5"), MVT_FMV, 2);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s", NewBootpCtrlForm->Edit1);
        Binder->BindEdits(1, "%s", NewBootpCtrlForm->Edit2);
        Binder->BindComboBox(2, ComboBox1);
        Binder->SetMessageTarget(Memo1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), false);
    }
}

void TBOOTCtrlTableForm::FormClose(TObject *, TCloseAction &)
{
    // No result may arrive once the form is gone: stop and free the binder now.
    FormKit::DetachAndFreeBinder(Binder);
}

void TBOOTCtrlTableForm::RefreshBtnClick(TObject *)
{
    // The binder stays null when FormCreate threw before creating it.
    if (!Binder)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), false);
    }
}

void TBOOTCtrlTableForm::DeleteBtnClick(TObject *)
{
    if (!Binder)
        return;
    // The key comes from the dialog's edits, which only a selected row fills with a listed pair.
    if (!ListView1->Selected()) {
        FormKit::AddMemoLine(Memo1, "Choose the item first.");
        return;
    }
    try {
        // Index 1 of the hidden combo is the invalid state. Writing it together with the selected
        // row's key removes that pair.
        ComboBox1->SetItemIndex(1);  // invalid
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), true);
    }
}

void TBOOTCtrlTableForm::AddBtnClick(TObject *)
{
    if (!NewBootpCtrlForm)
        return;
    try {
        // The caption names the device the new pair is written to.
        NewBootpCtrlForm->SetCaption("New DHCP Ctrl: " + L3::DeviceAddress());
        L3::ShowSharedDialog(NewBootpCtrlForm, ListView1, {});
    } catch (const std::exception &e) {
        // An error while showing the dialog is reported in the memo instead of leaving the click
        // handler.
        FormKit::AddMemoLine(Memo1, e.what());
    }
}

void TBOOTCtrlTableForm::CloseBtnClick(TObject *) { Close(); }
