#include "dialogs/layer3_system/Ipv6StaticRouteUnit.h"

#include <exception>
#include <string>
#include <vector>

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/Ipv6StaticRouteEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpv6StaticRouteForm *Ipv6StaticRouteForm = nullptr;

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "Ipv6StaticRouteForm";
    SetCaption("Ipv6 Static Route");
    SetPosition(poMainFormCenter);
    SetClientWidth(640);
    SetClientHeight(400);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 10, 50);
    btnGet = FormKit::Button(ButtonPanel, "btnGet", "Refresh", 80, 8);
    btnAdd = FormKit::Button(ButtonPanel, "btnAdd", "Add", 165, 8);
    btnAddDefault = FormKit::Button(ButtonPanel, "btnAddDefault", "Add Default", 250, 8);
    btnDelete = FormKit::Button(ButtonPanel, "btnDelete", "Delete", 335, 8);
    btnClose = FormKit::Button(ButtonPanel, "btnClose", "Close", 420, 8);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnAddDefault->OnClick = [this](TObject *Sender) { btnAddDefaultClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TIpv6StaticRouteForm::~TIpv6StaticRouteForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (Ipv6StaticRouteForm == this)
        Ipv6StaticRouteForm = nullptr;
}

void TIpv6StaticRouteForm::FormCreate(TObject *)
{
    try {
        Ipv6StaticRouteEditForm = new TIpv6StaticRouteEditForm(this);
        TIpv6StaticRouteEditForm *dlg = Ipv6StaticRouteEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#31"), MVT_UMV, 3);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s{l32}", dlg->edtDst);
        Binder->BindEdits(1, "%s{l32}", dlg->edtMask);
        Binder->BindEdits(2, "%s{l32}", dlg->edtNextHop);
        Binder->BindEdits(3, "%i{n1x65535l5}", dlg->edtMetric);
        Binder->BindComboBox(4, dlg->cbxStatus);
        Binder->SetMessageTarget(Memo1);
        Binder->Mode = 0;
        Binder->Get();
        btnDelete->SetEnabled(false);
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
        btnDelete->SetEnabled(false);
    }
}

void TIpv6StaticRouteForm::FormClose(TObject *, TCloseAction &)
{
    // The binder holds the dialog's controls: it goes before the dialog.
    FormKit::DetachAndFreeBinder(Binder);
    delete Ipv6StaticRouteEditForm;
    Ipv6StaticRouteEditForm = nullptr;
}

void TIpv6StaticRouteForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpv6StaticRouteForm::btnGetClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
    btnDelete->SetEnabled(false);
}

void TIpv6StaticRouteForm::ShowDialog(int Mode, const std::string &Title)
{
    if (!Ipv6StaticRouteEditForm)
        return;
    Ipv6StaticRouteEditForm->EditMode = Mode;
    Ipv6StaticRouteEditForm->SetCaption(Title + L3::DeviceAddress());
    Ipv6StaticRouteEditForm->ShowModal();
}

void TIpv6StaticRouteForm::btnAddClick(TObject *)
{
    ShowDialog(TIpv6StaticRouteEditForm::emAdd, "IPV6 Static Route(Add): ");
}

void TIpv6StaticRouteForm::btnAddDefaultClick(TObject *)
{
    ShowDialog(TIpv6StaticRouteEditForm::emDefaultRoute, "IPV6 Static Route(Add default): ");
}

void TIpv6StaticRouteForm::btnDeleteClick(TObject *)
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
        Binder->Request->VarList.Item(3)->Access = VtAccess::invalid;  // Metric
        if (Ipv6StaticRouteEditForm)
            Ipv6StaticRouteEditForm->cbxStatus->SetItemIndex(0);  // invalid
        Binder->Set(0, 1);
        RestoreAccessFlags(Binder, saved);
        Binder->Get();
    } catch (const std::exception &e) {
        RestoreAccessFlags(Binder, saved);
        FormKit::AddMemoLine(Memo1, e.what());
    }
    btnDelete->SetEnabled(false);
    if (ListView1->Items()->Count() == 0)
        StaticText1->SetCaption("0");
}

void TIpv6StaticRouteForm::btnCloseClick(TObject *) { Close(); }
