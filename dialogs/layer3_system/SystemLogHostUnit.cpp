#include "dialogs/layer3_system/SystemLogHostUnit.h"

#include <exception>
#include <string>
#include <vector>

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/LogHostEditUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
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
    StaticText1->SetCaption("0");
    try {
        LogHostEditForm = new TLogHostEditForm(this);
        TLogHostEditForm *dlg = LogHostEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#63"), MVT_UMV, 1);
        Binder->BindListView(ListView1, 1);
        Binder->BindComboBox(0, dlg->cbxIndex);
        Binder->BindEdits(1, "%s{l16}", dlg->IPAddrEdit);
        Binder->BindComboBox(2, dlg->FacComboBox);
        Binder->BindComboBox(3, dlg->SevComboBox);
        Binder->BindEdits(4, "%i{l5}", dlg->PortEdit);
        Binder->BindComboBox(5, dlg->StateComboBox);
        Binder->BindComboBox(itemRowStatus, dlg->RowComboBox);
        Binder->SetMessageTarget(Memo1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::FormActivate(TObject *) { SetCaption("System Log Host: " + L3::DeviceAddress()); }

void TSystemLogHostForm::FormCloseQuery(TObject *, bool &)
{
    // The binder holds the dialog's controls: it goes before the dialog.
    FormKit::DetachAndFreeBinder(Binder);
    delete LogHostEditForm;
    LogHostEditForm = nullptr;
}

void TSystemLogHostForm::FormClose(TObject *, TCloseAction &) { FormKit::DetachAndFreeBinder(Binder); }

void TSystemLogHostForm::GetButtonClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    const bool selected = ListView1->Selected() != nullptr;
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
}

void TSystemLogHostForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TSystemLogHostForm::ShowDialog(int Mode)
{
    if (!LogHostEditForm)
        return;
    LogHostEditForm->Mode = Mode;
    try {
        LogHostEditForm->ShowModal();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
}

void TSystemLogHostForm::EditButtonClick(TObject *)
{
    if (ListView1->Selected())
        ShowDialog(TLogHostEditForm::lmEdit);
}

void TSystemLogHostForm::ListView1DblClick(TObject *Sender) { EditButtonClick(Sender); }

void TSystemLogHostForm::AddButtonClick(TObject *)
{
    ShowDialog(TLogHostEditForm::lmAdd);
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::DeleteButtonClick(TObject *)
{
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else if (!Binder || Binder->Busy) {
        ShowMessage("Get data not complete");
        return;
    } else {
        std::vector<int32_t> saved;
        SaveAccessFlags(Binder, saved);
        try {
            // Only the row status goes out, for the index the selection put into cbxIndex.
            for (int i = 1; i < itemRowStatus; ++i)
                Binder->Request->VarList.Item(i)->Access |= VtAccess::invalid;
            if (LogHostEditForm)
                LogHostEditForm->RowComboBox->SetItemIndex(5);  // destroy
            Binder->Set(0, 1);
            RestoreAccessFlags(Binder, saved);
            Binder->Get();
        } catch (const std::exception &e) {
            RestoreAccessFlags(Binder, saved);
            FormKit::AddMemoLine(Memo1, e.what());
        }
    }
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    if (ListView1->Items()->Count() == 0)
        StaticText1->SetCaption("0");
}
