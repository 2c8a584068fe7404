/*
 * Reads the 802.1Q bridge scalars into four static texts and a GVRP combo through one SNMP binder,
 * and writes the combo back on Set. FormCreate creates the binder, binds each control to a
 * position in its variable list and reads once. Refresh re-reads and Set pushes the control values
 * out. Errors from any of these go to the memo through ShowResult, and the binder is freed both on
 * close and on destruction.
 */
#include "dialogs/layer2/VLanGeneralInfoUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TVLanGeneralInfoForm *VLanGeneralInfoForm = nullptr;

namespace {
// Position of GVRP status in the scalar list; positions 0 to 3 go to the four static texts in
// FormCreate.
constexpr int ItemGvrpStatus = 4;
}  // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "VLanGeneralInfoForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TVLanGeneralInfoForm::~TVLanGeneralInfoForm() { FormKit::StopAndFreeBinder(VlanGeneralRequest); }

void TVLanGeneralInfoForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("802.1Q Basic Configure");
    SetClientWidth(400);
    SetClientHeight(300);
    SetPosition(poMainFormCenter);

    const char *const labels[] = {"VLAN Version Number", "Max VLAN ID", "Max Supported VLANs", "Current Num Of VLANs",
                                  "GVRP Status"};
    // One label per value, 30 pixels apart from y=20 (20, 50, 80, 110, 140), lining up with the
    // controls placed below.
    for (int i = 0; i < 5; ++i)
        PlaceLabel(this, this, labels[i], 16, 20 + i * 30);
    VlanVersionNumber = Place<TStaticText>(this, this, "VlanVersionNumber", 180, 20, 120, 17);
    MaxVlanId = Place<TStaticText>(this, this, "MaxVlanId", 180, 50, 120, 17);
    MaxSupportedVlans = Place<TStaticText>(this, this, "MaxSupportedVlans", 180, 80, 120, 17);
    CurrentNumOfVlans = Place<TStaticText>(this, this, "CurrentNumOfVlans", 180, 110, 120, 17);
    GvrpStatus = Place<TComboBox>(this, this, "GvrpStatus", 180, 136, 120, 21);
    GvrpStatus->SetStyle(csDropDownList);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 120, 176);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 210, 176);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 212, 384, 80);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
}

void TVLanGeneralInfoForm::FormCreate(TObject *)
{
    try {
        // Assigned first so that a throw later in the block still finds the binder for ShowResult;
        // if the constructor itself throws, the pointer stays null and the error is not shown.
        VlanGeneralRequest = new VtSNMPRequest2Edits(this);
        VlanGeneralRequest->Request->VarList = VtSNMPVarList(MibQBridge_17, SVT_SV, 0);
        VlanGeneralRequest->BindStaticText(0, VlanVersionNumber);
        VlanGeneralRequest->BindStaticText(1, MaxVlanId);
        VlanGeneralRequest->BindStaticText(2, MaxSupportedVlans);
        VlanGeneralRequest->BindStaticText(3, CurrentNumOfVlans);
        VlanGeneralRequest->BindComboBox(ItemGvrpStatus, GvrpStatus);
        VlanGeneralRequest->SetMessageTarget(Memo1);
        // The message target is set before the first Get so that read's result can reach Memo1.
        VlanGeneralRequest->Get();
    } catch (const std::exception &e) {
        if (VlanGeneralRequest)
            VlanGeneralRequest->ShowResult(e.what());
    }
}

void TVLanGeneralInfoForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(VlanGeneralRequest); }

void TVLanGeneralInfoForm::RefreshBtnClick(TObject *)
{
    // Null when FormCreate failed before assigning the binder.
    if (!VlanGeneralRequest)
        return;
    try {
        VlanGeneralRequest->Get();
    } catch (const std::exception &e) {
        VlanGeneralRequest->ShowResult(e.what());
    }
}

void TVLanGeneralInfoForm::SetBtnClick(TObject *)
{
    if (!VlanGeneralRequest)
        return;
    try {
        // Copies the controls' contents into the binder's values before the SET, so the write
        // carries the GVRP choice on screen rather than the last value read.
        VlanGeneralRequest->ControlsToValues(-1);
        VlanGeneralRequest->Set(1, 1);
    } catch (const std::exception &e) {
        VlanGeneralRequest->ShowResult(e.what());
    }
}
