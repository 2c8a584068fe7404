/*
 * Reads two values over two separate binders that both report into Memo1: CapabilitiesRequest
 * fills the capabilities text, and TrafficClassRequest fills the traffic-class combo. Each binder
 * is created and read in FormCreate and read again by Refresh. A failure of one does not stop the
 * other. Close only stops both binders, and the destructor stops and frees them and clears the
 * global pointer if it points to this form.
 */
#include "dialogs/layer2/PBridgeConfigFormUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TPBridgeConfigForm *PBridgeConfigForm = nullptr;

TPBridgeConfigForm::TPBridgeConfigForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "PBridgeConfigForm";
    SetCaption("802.1P Basic Configure");
    SetClientWidth(420);
    SetClientHeight(260);
    SetPosition(poMainFormCenter);
    PlaceLabel(this, this, "Device Capabilities", 16, 20);
    Edit_DeviceCapabilities = Place<TStaticText>(this, this, "Edit_DeviceCapabilities", 160, 18, 150, 20);
    Edit_DeviceCapabilities->SetAutoSize(false);
    Edit_DeviceCapabilities->SetBorderStyle(sbsSunken);
    PlaceLabel(this, this, "Traffic Classes State", 16, 54);
    TrafficClassesState = Place<TComboBox>(this, this, "TrafficClassesState", 160, 50, 150, 21);
    // The combo is disabled, so it only shows the value read and cannot be changed.
    TrafficClassesState->SetEnabled(false);
    // The GMRP label and combo are built but hidden, like the Set button below.
    auto *gmrpLabel = PlaceLabel(this, this, "GMRP Status", 16, 88);
    gmrpLabel->SetVisible(false);
    GmrpStatus = Place<TComboBox>(this, this, "GmrpStatus", 160, 84, 150, 21);
    GmrpStatus->SetVisible(false);
    BT_Get = PlaceButton(this, this, "BT_Get", "Refresh", 328, 16);
    BT_Set = PlaceButton(this, this, "BT_Set", "Set", 328, 50);
    BT_Set->SetVisible(false);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 124, 404, 128);

    BT_Get->OnClick = [this](TObject *Sender) { BT_GetClick(Sender); };
    BT_Set->OnClick = [this](TObject *Sender) { BT_SetClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TPBridgeConfigForm::~TPBridgeConfigForm()
{
    // The close handler only stops the binders; they are freed with the dialog.
    FormKit::StopAndFreeBinder(CapabilitiesRequest);
    FormKit::StopAndFreeBinder(TrafficClassRequest);
    // The global pointer is cleared only when it still refers to this form, so another instance is
    // left alone.
    if (PBridgeConfigForm == this)
        PBridgeConfigForm = nullptr;
}

void TPBridgeConfigForm::FormCreate(TObject *)
{
    // Each binder has its own try block, so a failure to create or read the first still lets the
    // second be read.
    try {
        CapabilitiesRequest = new VtSNMPRequest2Edits(this);
        CapabilitiesRequest->Request->VarList = VtSNMPVarList(MibQBridge_7, SVT_SV, 0);
        CapabilitiesRequest->BindStaticText(0, Edit_DeviceCapabilities);
        CapabilitiesRequest->SetMessageTarget(Memo1);
        CapabilitiesRequest->Get();
    } catch (const std::exception &e) {
        // If the new itself throws, the pointer is never assigned and stays null, so nothing is
        // shown for it.
        if (CapabilitiesRequest)
            CapabilitiesRequest->ShowResult(e.what());
    }
    try {
        TrafficClassRequest = new VtSNMPRequest2Edits(this);
        TrafficClassRequest->Request->VarList = VtSNMPVarList(MibQBridge_8, SVT_SV, 0);
        TrafficClassRequest->BindComboBox(0, TrafficClassesState);
        TrafficClassRequest->SetMessageTarget(Memo1);
        TrafficClassRequest->Get();
    } catch (const std::exception &e) {
        if (TrafficClassRequest)
            TrafficClassRequest->ShowResult(e.what());
    }
}

void TPBridgeConfigForm::FormClose(TObject *, TCloseAction &Action)
{
    // Stopping is enough here: caFree destroys the form, and the destructor then frees both
    // binders.
    FormKit::StopBinder(CapabilitiesRequest);
    FormKit::StopBinder(TrafficClassRequest);
    Action = caFree;
}

void TPBridgeConfigForm::BT_GetClick(TObject *)
{
    // As in FormCreate, a failed read of the capabilities does not keep the traffic-class read
    // from running.
    try {
        if (CapabilitiesRequest)
            CapabilitiesRequest->Get();
    } catch (const std::exception &e) {
        CapabilitiesRequest->ShowResult(e.what());
    }
    try {
        if (TrafficClassRequest)
            TrafficClassRequest->Get();
    } catch (const std::exception &e) {
        TrafficClassRequest->ShowResult(e.what());
    }
}

// Bound to the hidden Set button, which nothing shows.
void TPBridgeConfigForm::BT_SetClick(TObject *) {}
