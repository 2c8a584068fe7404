#include "dialogs/layer2/PortCapabilities8021dFormUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "main_window/Unit1.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TPortCapabilities8021dForm *PortCapabilities8021dForm = nullptr;

TPortCapabilities8021dForm::TPortCapabilities8021dForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "PortCapabilities8021dForm";
    SetCaption("Port Capability Form");
    SetClientWidth(520);
    SetClientHeight(400);
    SetPosition(poMainFormCenter);
    LV_dot1dPortCapabilitiesEntry = PlaceListView(this, this, "LV_dot1dPortCapabilitiesEntry", 8, 8, 408, 280);
    LV_dot1dPortCapabilitiesEntry->SetGridLines(true);
    PlaceLabel(this, this, "Samples", 430, 12);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 430, 30, 80, 20);
    ST_Count->SetAutoSize(false);
    ST_Count->SetAlignment(taCenter);
    ST_Count->SetBorderStyle(sbsSunken);
    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 432, 64);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 296, 504, 96);

    LV_dot1dPortCapabilitiesEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1dPortCapabilitiesEntryChanging(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TPortCapabilities8021dForm::~TPortCapabilities8021dForm()
{
    // The close handler only stops the binder; it is freed with the dialog.
    FormKit::StopAndFreeBinder(CapabilitiesRequest);
    if (PortCapabilities8021dForm == this)
        PortCapabilities8021dForm = nullptr;
}

void TPortCapabilities8021dForm::FormCreate(TObject *)
{
    try {
        CapabilitiesRequest = new VtSNMPRequest2Edits(this);
        CapabilitiesRequest->Request->VarList = VtSNMPVarList(MibQBridge_6, MVT_FMV, 1);
        CapabilitiesRequest->BindListView(LV_dot1dPortCapabilitiesEntry, 1);
        CapabilitiesRequest->SetMessageTarget(Memo1);
        CapabilitiesRequest->OnGetDone.Set(RequestIdleCallback, Form1);
        if (Form1)
            Form1->GetIdleFlag = 0;
        CapabilitiesRequest->Get();
        ST_Count->SetCaption(std::to_string(LV_dot1dPortCapabilitiesEntry->Items()->Count()));
    } catch (const std::exception &e) {
        if (Form1)
            Form1->GetIdleFlag = 1;
        if (CapabilitiesRequest)
            CapabilitiesRequest->ShowResult(e.what());
    }
}

void TPortCapabilities8021dForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopBinder(CapabilitiesRequest);
    Action = caFree;
}

void TPortCapabilities8021dForm::RefreshBtnClick(TObject *)
{
    if (!CapabilitiesRequest || !Form1 || !Form1->GetIdleFlag)
        return;  // a read is still running
    try {
        Form1->GetIdleFlag = 0;
        CapabilitiesRequest->Get();
        ST_Count->SetCaption(std::to_string(LV_dot1dPortCapabilitiesEntry->Items()->Count()));
    } catch (const std::exception &e) {
        Form1->GetIdleFlag = 1;
        CapabilitiesRequest->ShowResult(e.what());
    }
}

void TPortCapabilities8021dForm::LV_dot1dPortCapabilitiesEntryChanging(TObject *, TListItem *, TItemChange)
{
    ST_Count->SetCaption(std::to_string(LV_dot1dPortCapabilitiesEntry->Items()->Count()));
}
