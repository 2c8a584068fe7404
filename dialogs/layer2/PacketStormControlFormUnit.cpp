/*
 * Binds one scalar group through a single owned binder, Binder, which reports into the status
 * bar's only panel. The group's two items are a port check grid and a four-column trap radio
 * group. FormCreate builds the grid inside the recover group box, then binds and reads. Refresh
 * and Set read or write the group again, doing nothing while the binder is missing or busy. Close
 * hands the grid and binder to ReleaseSingleGridAndBinder, and the destructor stops and drops the
 * binder.
 */
#include "dialogs/layer2/PacketStormControlFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TPacketStormControlForm *PacketStormControlForm = nullptr;

namespace {
// These are the item indexes of the scalar group as bound in FormCreate: the port list first, then
// the trap setting.
constexpr int ItemStormRecover = 0;
constexpr int ItemStormTrap = 1;
}  // namespace

TPacketStormControlForm::TPacketStormControlForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleDedicatedForm(this);
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TPacketStormControlForm::~TPacketStormControlForm()
{
    StopAndDropBinder(Binder);
}

void TPacketStormControlForm::BuildLayout()
{
    using FormKit::Place;
    using FormKit::PlaceButton;
    Name = "PacketStormControlForm";
    SetCaption("Packet Storm Control");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(360);

    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 8, 544, 210);
    StackingPortPanel->SetBevelOuter(bvLowered);
    gbStackingPort = Place<TGroupBox>(this, StackingPortPanel, "gbStackingPort", 6, 4, 532, 200);
    gbStackingPort->SetCaption("Packet Storm Recover");

    rgPktStromTrapCtrl = Place<TRadioGroup>(this, this, "rgPktStromTrapCtrl", 8, 226, 544, 56);
    rgPktStromTrapCtrl->SetCaption("Packet Storm Trap Control");
    rgPktStromTrapCtrl->SetColumns(4);

    btnGet = PlaceButton(this, this, "btnGet", "Refresh", 140, 296);
    btnSet = PlaceButton(this, this, "btnSet", "Set", 240, 296);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 340, 296);
    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };

    StatusBar1 = FormKit::PlaceStatusBar(this);
    // The panel width equals the client width of 560, so the single panel spans the whole bar.
    StatusBar1->Panels()->Items(0)->SetWidth(560);
}

void TPacketStormControlForm::FormCreate(TObject *)
{
    // The grid may come back null; the port-list binding is then skipped, and only the trap
    // setting is bound.
    PortGrid = BuildSinglePortGrid(this, gbStackingPort, StatusBar1);
    const std::string bits = PortBitNumberText();
    try {
        // The binder is created inside the try block; if that throws, Binder stays empty and both
        // buttons return at once.
        Binder = std::make_unique<VtSNMPRequest2Edits>(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#20"), SVT_SV, 0);
        Binder->Mode = 0;
        Binder->Request->Timeout = 300;
        Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
        if (PortGrid)
            Binder->BindControlList(ItemStormRecover, bits, PortControls(PortGrid));
        Binder->BindRadioGroup(ItemStormTrap, rgPktStromTrapCtrl, 4);
        Binder->Get();
    } catch (const std::exception &e) {
        // Errors go straight to panel 0 because the binder may not exist when the failure happens.
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TPacketStormControlForm::btnGetClick(TObject *)
{
    // A missing or busy binder makes Refresh do nothing, so a second read never starts over one
    // still running.
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TPacketStormControlForm::btnSetClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

// Close leads to FormClose, which releases the grid and binder.
void TPacketStormControlForm::btnCloseClick(TObject *) { Close(); }

void TPacketStormControlForm::FormClose(TObject *, TCloseAction &)
{
    // The binder lets go of the port boxes before they go.
    ReleaseSingleGridAndBinder(Binder, ItemStormRecover, PortGrid);
}
