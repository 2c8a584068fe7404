/*
 * Shows, for each port, the ports it may forward to. The list view holds the table rows, the
 * hidden ST_Port gets the selected row's port number (item 0), and the port grid in Panel4 gets
 * its forwarding ports (item 1). Ready gates Refresh and Set: it is false while a read is under
 * way, and it is set by ReadDone when the read ends and by Stop, which also marks the request dead
 * until ReadyForStep makes it alive again. A row click turns the global port into the unit and
 * port shown in two read-only edits and enables Set, which is turned off again after each read or
 * write.
 */
#include "dialogs/layer2/TrafficForwardUnit1.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "dialogs/layer2/PortFormSupport.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {
constexpr int ItemTrafficPort = 0;
constexpr int ItemForwardPorts = 1;
const char *const NotReady = "Refresh not complete";
}  // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleDedicatedForm(this);
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TTrafficSegmentationForm::~TTrafficSegmentationForm()
{
    StopAndDropBinder(Binder);
}

void TTrafficSegmentationForm::BuildLayout()
{
    using FormKit::Place;
    using FormKit::PlaceButton;
    using FormKit::PlaceLabel;
    Name = "TrafficSegmentationForm";
    // The menu sets the form title before it creates the form.
    SetCaption(!DeviceContext.FormTitle.empty() ? DeviceContext.FormTitle : std::string("Traffic Segmentation Table"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(764);
    SetClientHeight(420);

    LV_TrafficForward = FormKit::PlaceListView(this, this, "LV_TrafficForward", 8, 8, 220, 340);
    LV_TrafficForward->OnClick = [this](TObject *Sender) { LV_TrafficForwardClick(Sender); };
    LV_TrafficForward->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_TrafficForwardChange(Sender, Item, Change);
    };
    ST_Port = Place<TStaticText>(this, this, "ST_Port", 240, 12, 40, 17);
    // Hidden because it only carries the bound port number that the list click converts.
    ST_Port->SetVisible(false);
    Label_Unit = PlaceLabel(this, this, "Unit : ", 240, 12);
    Label_Unit->Name = "Label_Unit";
    Label_Unit->SetVisible(false);
    Combo_Unit = Place<TEdit>(this, this, "Combo_Unit", 276, 8, 40, 21);
    Combo_Unit->SetReadOnly(true);
    // The unit label and edit stay hidden; only the port edit is shown.
    Combo_Unit->SetVisible(false);
    Label_Port = PlaceLabel(this, this, "Port : ", 330, 12);
    Combo_Port = Place<TEdit>(this, this, "Combo_Port", 366, 8, 40, 21);
    Combo_Port->SetReadOnly(true);
    Panel4 = Place<TPanel>(this, this, "Panel4", 240, 40, 516, 308);
    Panel4->SetBevelOuter(bvLowered);

    StaticText1 = Place<TStaticText>(this, this, "StaticText1", 8, 362, 60, 17);
    StaticText1->SetCaption("0");
    BT_Get = PlaceButton(this, this, "BT_Get", "Refresh", 240, 358);
    BT_Set = PlaceButton(this, this, "BT_Set", "Set", 340, 358);
    StopBtn = PlaceButton(this, this, "StopBtn", "Stop", 440, 358);
    BT_Get->OnClick = [this](TObject *Sender) { BT_GetClick(Sender); };
    BT_Set->OnClick = [this](TObject *Sender) { BT_SetClick(Sender); };
    StopBtn->OnClick = [this](TObject *Sender) { StopBtnClick(Sender); };

    StatusBar1 = FormKit::PlaceStatusBar(this);
    StatusBar1->Panels()->Items(0)->SetWidth(764);
}

void TTrafficSegmentationForm::ReadDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &)
{
    auto *form = static_cast<TTrafficSegmentationForm *>(Context);
    // Context is the form that FormCreate passes along with this callback.
    form->Ready = true;
    // A read that found no row changes no row either: the count is shown here too.
    form->ShowRowCount();
}

void TTrafficSegmentationForm::FormCreate(TObject *)
{
    // Built before the binder, so its check boxes exist when the forwarding ports are bound to
    // them; it may be null, and then that item stays unbound.
    PortGrid = BuildSinglePortGrid(this, Panel4, StatusBar1);
    const std::string bits = PortBitNumberText();
    try {
        // If building the binder fails, Binder stays null and Ready stays false: Refresh and Set
        // then show "Refresh not complete", and after a Stop they return without any message.
        Binder = std::make_unique<VtSNMPRequest2Edits>(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#59"), MVT_UMV, 1);
        Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
        Binder->OnGetDone.Set(&TTrafficSegmentationForm::ReadDone, this);
        Binder->BindListView(LV_TrafficForward, 1);
        Binder->BindStaticText(ItemTrafficPort, ST_Port);
        if (PortGrid)
            Binder->BindControlList(ItemForwardPorts, bits, PortControls(PortGrid));
        Binder->Get();
        // Set stays off until a row is chosen.
        BT_Set->SetEnabled(false);
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TTrafficSegmentationForm::ShowRowCount()
{
    StaticText1->SetCaption(IntToStr(LV_TrafficForward->Items()->Count()));
}

void TTrafficSegmentationForm::LV_TrafficForwardChange(TObject *, TListItem *, TItemChange) { ShowRowCount(); }

void TTrafficSegmentationForm::ClearSegmentPorts()
{
    // The row goes with the fields it filled: a press on it fills them again.
    LV_TrafficForward->SetSelected(nullptr);
    if (PortGrid)
        PortGrid->ClearAllPorts();
}

// Refresh and Set wait until the last read has ended or been stopped; a Stop left the request
// dead, so it is made alive again for the step.
bool TTrafficSegmentationForm::ReadyForStep()
{
    if (!Ready) {
        ShowMessage(NotReady);
        return false;
    }
    if (!Binder)
        return false;
    Binder->Request->Alive = 1;
    return true;
}

void TTrafficSegmentationForm::BT_GetClick(TObject *)
{
    if (!ReadyForStep())
        return;
    try {
        // Cleared before the read so clicks during it are refused; the catch sets it again because
        // no read is then under way.
        Ready = false;
        Binder->Get();
        ClearSegmentPorts();
        Combo_Unit->SetText("");
        Combo_Port->SetText("");
        BT_Set->SetEnabled(false);
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
        Ready = true;
    }
}

void TTrafficSegmentationForm::LV_TrafficForwardClick(TObject *)
{
    if (!LV_TrafficForward->Selected()) {
        Combo_Unit->SetText("");
        Combo_Port->SetText("");
        ClearSegmentPorts();
        BT_Set->SetEnabled(false);
        return;
    }
    int32_t unit = 0, port = 0;
    // A negative number is passed on as port 0.
    const int32_t global = TypedNumber(ST_Port->Caption());
    // GlobalPortToUnitPort fills unit and port by reference from the clamped global number.
    GlobalPortToUnitPort(global < 0 ? 0 : global, unit, port);
    Combo_Unit->SetText(IntToStr(unit));
    Combo_Port->SetText(IntToStr(port));
    BT_Set->SetEnabled(true);
}

void TTrafficSegmentationForm::BT_SetClick(TObject *)
{
    if (!ReadyForStep())
        return;
    try {
        // The library reads the table again once the device has answered.
        Binder->Set(1, 1);
        BT_Set->SetEnabled(false);
        ClearSegmentPorts();
        Combo_Unit->SetText("");
        Combo_Port->SetText("");
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
        // A failed write leaves the form as a successful one does: no selection, empty edits and
        // Set turned off.
        BT_Set->SetEnabled(false);
        ClearSegmentPorts();
        Combo_Unit->SetText("");
        Combo_Port->SetText("");
    }
}

void TTrafficSegmentationForm::StopBtnClick(TObject *)
{
    // Ends the wait at once: Ready lets the next Refresh or Set through, and ReadyForStep makes
    // the request alive again.
    Ready = true;
    if (Binder)
        Binder->Request->Alive = 0;
}

void TTrafficSegmentationForm::FormClose(TObject *, TCloseAction &)
{
    // The binder lets go of the port boxes before they go.
    ReleaseSingleGridAndBinder(Binder, ItemForwardPorts, PortGrid);
}
