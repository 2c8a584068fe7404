#include "dialogs/layer3_system/IPStaticRouteUnit.h"

#include <exception>
#include <string>

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/IpStaticRouteEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpStaticRouteForm *IpStaticRouteForm = nullptr;

TIpStaticRouteForm::TIpStaticRouteForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IpStaticRouteForm";
    SetCaption("IP Static Route");
    SetPosition(poMainFormCenter);
    SetClientWidth(600);
    SetClientHeight(400);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 10, 50);
    btnDefaultRoute = FormKit::Button(ButtonPanel, "btnDefaultRoute", "Add Default Route", 72, 8, 120);
    DeleteButton = FormKit::Button(ButtonPanel, "DeleteButton", "Delete", 202, 8);
    GetButton = FormKit::Button(ButtonPanel, "GetButton", "Refresh", 287, 8);
    AddButton = FormKit::Button(ButtonPanel, "AddButton", "Add", 372, 8);
    CloseButton = FormKit::Button(ButtonPanel, "CloseButton", "Close", 457, 8);

    btnDefaultRoute->OnClick = [this](TObject *Sender) { btnDefaultRouteClick(Sender); };
    DeleteButton->OnClick = [this](TObject *Sender) { DeleteButtonClick(Sender); };
    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    AddButton->OnClick = [this](TObject *Sender) { AddButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TIpStaticRouteForm::~TIpStaticRouteForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (IpStaticRouteForm == this)
        IpStaticRouteForm = nullptr;
}

void TIpStaticRouteForm::FormCreate(TObject *)
{
    btnDefaultRoute->SetEnabled(false);
    try {
        IpStaticRouteEditForm = new TIpStaticRouteEditForm(this);
        TIpStaticRouteEditForm *dlg = IpStaticRouteEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#15"), MVT_UMV, 3);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s{l16}", dlg->DesEdit);
        Binder->BindEdits(1, "%s{l16}", dlg->MaskEdit);
        Binder->BindComboBox(2, dlg->BakeupComboBox);
        Binder->BindEdits(3, "%s{l16}", dlg->NextHopEdit);
        Binder->BindEdits(4, "%i{n1x65535l5}", dlg->MetricEdit);
        Binder->BindComboBox(5, dlg->StatusComboBox);
        Binder->SetMessageTarget(Memo1);
        Binder->OnGetDone.Set(&TIpStaticRouteForm::UpdateDefaultRouteButton, this);
        Binder->Get();
        DeleteButton->SetEnabled(false);
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
}

void TIpStaticRouteForm::FormCloseQuery(TObject *, bool &)
{
    // The binder holds the dialog's controls: it goes before the dialog.
    FormKit::DetachAndFreeBinder(Binder);
    delete IpStaticRouteEditForm;
    IpStaticRouteEditForm = nullptr;
}

void TIpStaticRouteForm::UpdateDefaultRouteButton(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    auto *form = static_cast<TIpStaticRouteForm *>(Context);
    if (Result.Code != 0) {
        form->btnDefaultRoute->SetEnabled(false);
        return;
    }
    bool listed = false;
    TListItems *items = form->ListView1->Items();
    for (int i = 0; i < items->Count() && !listed; ++i)
        listed = L3::RowText(items->Items(i), 0) == "0.0.0.0" && L3::RowText(items->Items(i), 1) == "0.0.0.0";
    form->btnDefaultRoute->SetEnabled(!listed);
}

void TIpStaticRouteForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TIpStaticRouteForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    DeleteButton->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpStaticRouteForm::GetButtonClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::ShowDialog(int Mode, const std::string &Suffix)
{
    if (!IpStaticRouteEditForm)
        return;
    IpStaticRouteEditForm->EditMode = Mode;
    IpStaticRouteEditForm->SetCaption(Caption() + Suffix);
    try {
        IpStaticRouteEditForm->ShowModal();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::AddButtonClick(TObject *) { ShowDialog(TIpStaticRouteEditForm::emAdd, " (Add)"); }

void TIpStaticRouteForm::btnDefaultRouteClick(TObject *)
{
    ShowDialog(TIpStaticRouteEditForm::emDefaultRoute, " (Add Default Route)");
}

void TIpStaticRouteForm::DeleteButtonClick(TObject *)
{
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
        return;
    }
    if (!Binder || Binder->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    std::vector<int32_t> saved;
    SaveAccessFlags(Binder, saved);
    try {
        Binder->Request->VarList.Item(3)->Access = VtAccess::invalid;  // Next Hop
        Binder->Request->VarList.Item(4)->Access = VtAccess::invalid;  // Metric
        if (IpStaticRouteEditForm)
            IpStaticRouteEditForm->StatusComboBox->SetItemIndex(1);  // invalid
        Binder->Set(0, 1);
        RestoreAccessFlags(Binder, saved);
        Binder->Get();
    } catch (const std::exception &) {
        // The route stays listed; the binder's own status line tells what the device said.
        RestoreAccessFlags(Binder, saved);
    }
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
    if (ListView1->Items()->Count() == 0)
        StaticText1->SetCaption("0");
}

void TIpStaticRouteForm::CloseButtonClick(TObject *) { Close(); }
