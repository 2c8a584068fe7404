/*
 * Lists the per-port VLAN table and edits one port's VLAN ID, frame types, ingress filtering and
 * GVRP status through one SNMP binder bound to the list view and four controls. FormCreate creates
 * and binds the binder and does the first read. Refresh re-reads, and Set writes the controls back
 * for the selected row. Both buttons refuse to start while the binder is Busy, and a Samples label
 * tracks the row count.
 */
#include "dialogs/layer2/VLanPortInfomationUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TVLanPortInfomationForm *VLanPortInfomationForm = nullptr;

namespace {
// Column positions in the port table binder; these four go to the edit and the three combos.
constexpr int ItemPortVlanId = 1, ItemFrameTypes = 2, ItemIngressFiltering = 3, ItemGvrpStatus = 4;
const char *const NotComplete = "Refresh Not Complete";
}  // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "VLanPortInfomationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TVLanPortInfomationForm::~TVLanPortInfomationForm() { FormKit::StopAndFreeBinder(PortVlanRequest); }

void TVLanPortInfomationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("VLAN Port Information Form");
    SetClientWidth(600);
    SetClientHeight(440);
    SetPosition(poMainFormCenter);

    LV_dot1qPortVlanEntry = PlaceListView(this, this, "LV_dot1qPortVlanEntry", 8, 8, 584, 200);
    PlaceLabel(this, this, "Port VLAN ID", 8, 224);
    PortVLanID = Place<TEdit>(this, this, "PortVLanID", 150, 220, 100, 21);
    PlaceLabel(this, this, "Acceptable Frame Types", 300, 224);
    AcceptableFrameTypes = Place<TComboBox>(this, this, "AcceptableFrameTypes", 440, 220, 150, 21);
    PlaceLabel(this, this, "Ingress Filtering", 8, 256);
    IngressFiltering = Place<TComboBox>(this, this, "IngressFiltering", 150, 252, 100, 21);
    PlaceLabel(this, this, "GVRP Status", 300, 256);
    GvrpStatus = Place<TComboBox>(this, this, "GvrpStatus", 440, 252, 150, 21);
    for (TComboBox *combo : {AcceptableFrameTypes, IngressFiltering, GvrpStatus})
        combo->SetStyle(csDropDownList);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 290);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 290);
    PlaceLabel(this, this, "Samples", 480, 295);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 540, 295, 50, 17);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 324, 584, 108);

    LV_dot1qPortVlanEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qPortVlanEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
}

void TVLanPortInfomationForm::FormCreate(TObject *)
{
    try {
        PortVlanRequest = new VtSNMPRequest2Edits(this);
        PortVlanRequest->Request->VarList = VtSNMPVarList(MibQBridge_24, MVT_FMV, 1);
        PortVlanRequest->BindListView(LV_dot1qPortVlanEntry, 1);
        PortVlanRequest->BindEdits(ItemPortVlanId, "%i{}", PortVLanID);
        PortVlanRequest->BindComboBox(ItemFrameTypes, AcceptableFrameTypes);
        PortVlanRequest->BindComboBox(ItemIngressFiltering, IngressFiltering);
        PortVlanRequest->BindComboBox(ItemGvrpStatus, GvrpStatus);
        PortVlanRequest->SetMessageTarget(Memo1);
        PortVlanRequest->Get();
        // Emptied after the first read, so the VLAN ID box starts blank while no row is selected.
        PortVLanID->SetText("");
        UpdateCount();
    } catch (const std::exception &e) {
        if (PortVlanRequest)
            PortVlanRequest->ShowResult(e.what());
    }
}

void TVLanPortInfomationForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(PortVlanRequest); }

void TVLanPortInfomationForm::UpdateCount() { ST_Count->SetCaption(IntToStr(LV_dot1qPortVlanEntry->Items()->Count())); }

void TVLanPortInfomationForm::RefreshBtnClick(TObject *)
{
    if (!PortVlanRequest)
        return;
    // A read or write still running blocks a new one: the user gets a message box and no second
    // request is started.
    if (PortVlanRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    try {
        PortVlanRequest->Get();
        UpdateCount();
    } catch (const std::exception &e) {
        PortVlanRequest->ShowResult(e.what());
    }
}

void TVLanPortInfomationForm::SetBtnClick(TObject *)
{
    if (!PortVlanRequest)
        return;
    // Same guard as Refresh, so a write never starts on top of a running request.
    if (PortVlanRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    TListItem *selected = LV_dot1qPortVlanEntry->Selected();
    // Without a chosen port the row key is empty and the values would go to port 0.
    if (!selected) {
        FormKit::AddMemoLine(Memo1, "Choose the item first.");
        return;
    }
    try {
        // The caption is copied before the Set because the selected item may not survive it; with
        // port "3" selected, for example, the loop below finds the row captioned "3" again and
        // selects it.
        const std::string port = selected->Caption();
        // Pulls the controls' values into the binder so the SET writes what is on screen.
        PortVlanRequest->ControlsToValues(-1);
        PortVlanRequest->Set(1, 1);
        // The written port stays selected until the re-read replaces the rows.
        TListItems *rows = LV_dot1qPortVlanEntry->Items();
        for (int i = 0; i < rows->Count(); ++i) {
            if (rows->Items(i)->Caption() == port) {
                LV_dot1qPortVlanEntry->SetSelected(rows->Items(i));
                break;
            }
            PortVLanID->SetText("");
        }
    } catch (const std::exception &e) {
        PortVlanRequest->ShowResult(e.what());
    }
}

// Any item change redraws the Samples count from the list's row total.
void TVLanPortInfomationForm::LV_dot1qPortVlanEntryChange(TObject *, TListItem *, TItemChange) { UpdateCount(); }
