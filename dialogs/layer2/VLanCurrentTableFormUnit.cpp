/*
 * Shows the 802.1Q current VLAN table read only: the row list, the chosen row's VLAN index, and
 * its egress and untagged ports as check boxes on two tabs, plus the VLAN deletion count from a
 * separate scalar read. The constructor lays out the controls and then runs FormCreate, which
 * builds the port grids first and then opens the two SNMP binders that fill them. Every later
 * handler works through those binders. Close and destruction share one teardown that frees the
 * binders before the grids.
 */
#include "dialogs/layer2/VLanCurrentTableFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TVLanCurrentTableForm *VLanCurrentTableForm = nullptr;

namespace {
// Column positions passed to the binder's Bind calls: VlanIndex goes to StaticText1, Egress to the
// first port grid and Untagged to the second.
constexpr int ItemVlanIndex = 1, ItemEgress = 3, ItemUntagged = 4;
}  // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "VLanCurrentTableForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    // The handlers are set before DoCreate, and the binders FormCreate makes stay null until it
    // has run, which is why each click handler checks them first.
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

// Shares FreeGridsAndBinders with FormClose, so teardown is the same whichever path runs first.
TVLanCurrentTableForm::~TVLanCurrentTableForm() { FreeGridsAndBinders(); }

void TVLanCurrentTableForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("VLAN Current");
    SetClientWidth(600);
    SetClientHeight(520);
    SetPosition(poMainFormCenter);

    LV_dot1qVlanCurrentEntry = PlaceListView(this, this, "LV_dot1qVlanCurrentEntry", 8, 8, 584, 150);
    PlaceLabel(this, this, "VLAN Delete Numbers", 8, 172);
    VlanNumDeletes = Place<TStaticText>(this, this, "VlanNumDeletes", 140, 172, 80, 17);
    PlaceLabel(this, this, "VLAN Index", 250, 172);
    StaticText1 = Place<TStaticText>(this, this, "StaticText1", 330, 172, 80, 17);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 196, 584, 220);
    TabSheet1 = AddPortGridSheet(this, PageControl1, "TabSheet1", "Egress Port", ScrollBox1, "ScrollBox1");
    TabSheet2 = AddPortGridSheet(this, PageControl1, "TabSheet2", "Untagged Port", ScrollBox2, "ScrollBox2");
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 424);
    // SetBtnClick has an empty body, so showing this button would give a control with no effect.
    SetBtn->SetVisible(false);
    PlaceLabel(this, this, "Samples", 480, 429);
    ST_Count2 = Place<TStaticText>(this, this, "ST_Count2", 540, 429, 50, 17);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 56);

    LV_dot1qVlanCurrentEntry->OnClick = [this](TObject *Sender) { LV_dot1qVlanCurrentEntryClick(Sender); };
    LV_dot1qVlanCurrentEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qVlanCurrentEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
}

void TVLanCurrentTableForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    // Panel order fixes grid order: ScrollBox1 (Egress tab) becomes PortGrids[0] and ScrollBox2
    // (Untagged tab) PortGrids[1], matching the column list given to BindPortGrids below.
    grids.Panels = {ScrollBox1, ScrollBox2};
    grids.MessageMemo = Memo1;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText();

    OpenScalarText(this, VlanNumDeletesRequest, MibQBridge_30, VlanNumDeletes, Memo1);
    OpenListTable(
        this, VlanCurrentRequest, MibQBridge_22, MVT_UMV, 2, LV_dot1qVlanCurrentEntry, Memo1,
        [&] {
            VlanCurrentRequest->BindStaticText(ItemVlanIndex, StaticText1);
            BindPortGrids(VlanCurrentRequest, {ItemEgress, ItemUntagged}, PortGrids, bits);
        },
        [this] { UpdateCount(); });
}

void TVLanCurrentTableForm::FreeGridsAndBinders()
{
    // The binders stop before the check boxes they are bound to go away.
    FormKit::StopAndFreeBinder(VlanCurrentRequest);
    FormKit::StopAndFreeBinder(VlanNumDeletesRequest);
    FreePortGrids(PortGrids);
}

void TVLanCurrentTableForm::FormClose(TObject *, TCloseAction &) { FreeGridsAndBinders(); }

void TVLanCurrentTableForm::UpdateCount() { ShowRowCount(ST_Count2, LV_dot1qVlanCurrentEntry); }

void TVLanCurrentTableForm::ClearCurrentEntry()
{
    UncheckPortBoxes(PortGrids, PortBoxCount());
    StaticText1->SetCaption("");
}

void TVLanCurrentTableForm::RefreshBtnClick(TObject *)
{
    if (!VlanCurrentRequest || !VlanNumDeletesRequest)
        return;
    ReadShowingFailure(VlanNumDeletesRequest);
    // The callback given here redraws the count and empties the grids and index text, since rows
    // from a new read need not match the row that had filled them.
    ReadShowingFailure(VlanCurrentRequest, [this] {
        UpdateCount();
        ClearCurrentEntry();
    });
}

// The button stays hidden: the current table is the device's own view and is not written.
void TVLanCurrentTableForm::SetBtnClick(TObject *) {}

void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntryClick(TObject *)
{
    // A click on empty space leaves no selection, so the detail fields are emptied rather than
    // left showing the last row.
    if (!LV_dot1qVlanCurrentEntry->Selected())
        ClearCurrentEntry();
}

// Any item change redraws the Samples count from the list's row total.
void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntryChange(TObject *, TListItem *, TItemChange) { UpdateCount(); }
