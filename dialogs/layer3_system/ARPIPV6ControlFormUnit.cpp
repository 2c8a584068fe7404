#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"

#include <exception>
#include <string>
#include <vector>

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/ARPIPV6ControlFormEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TARPIPV6ControlForm *ARPIPV6ControlForm = nullptr;

namespace {

constexpr int itemMac = 2;

}  // namespace

TARPIPV6ControlForm::TARPIPV6ControlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ARPIPV6ControlForm";
    SetCaption("IPV6 ARP Control");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(380);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 10, 50);
    btnGet = FormKit::Button(ButtonPanel, "btnGet", "Refresh", 80, 8);
    btnAdd = FormKit::Button(ButtonPanel, "btnAdd", "Add", 165, 8);
    btnDelete = FormKit::Button(ButtonPanel, "btnDelete", "Delete", 250, 8);
    btnClose = FormKit::Button(ButtonPanel, "btnClose", "Close", 335, 8);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TARPIPV6ControlForm::~TARPIPV6ControlForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (ARPIPV6ControlForm == this)
        ARPIPV6ControlForm = nullptr;
}

void TARPIPV6ControlForm::FormCreate(TObject *)
{
    try {
        ARPIPv6ControlEditForm = new TARPIPv6ControlEditForm(this);
        TARPIPv6ControlEditForm *dlg = ARPIPv6ControlEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#32"), MVT_UMV, 2);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%i{n1x65535l5}", dlg->edtIndex);
        Binder->BindEdits(1, "%s{l32}", dlg->edtAddress);
        Binder->BindEdits(2, "%s{l12}", dlg->edtMac);
        Binder->BindComboBox(3, dlg->cbxType);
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

void TARPIPV6ControlForm::FormClose(TObject *, TCloseAction &)
{
    // The binder holds the dialog's controls: it goes before the dialog.
    FormKit::DetachAndFreeBinder(Binder);
    delete ARPIPv6ControlEditForm;
    ARPIPv6ControlEditForm = nullptr;
}

void TARPIPV6ControlForm::ListView1Click(TObject *) { btnDelete->SetEnabled(ListView1->Selected() != nullptr); }

void TARPIPV6ControlForm::btnGetClick(TObject *)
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

void TARPIPV6ControlForm::btnAddClick(TObject *)
{
    if (!ARPIPv6ControlEditForm)
        return;
    ARPIPv6ControlEditForm->SetCaption("ARP IPV6 Control(Add): " + L3::DeviceAddress());
    ARPIPv6ControlEditForm->ShowModal();
}

void TARPIPV6ControlForm::btnDeleteClick(TObject *)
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
        Binder->Request->VarList.Item(itemMac)->Access = VtAccess::invalid;
        if (ARPIPv6ControlEditForm)
            ARPIPv6ControlEditForm->cbxType->SetItemIndex(1);  // invalid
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

void TARPIPV6ControlForm::btnCloseClick(TObject *) { Close(); }
