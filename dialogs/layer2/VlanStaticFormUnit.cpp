/*
 * Creates, edits and deletes rows of the 802.1Q static VLAN table (ID, name, egress, forbidden and
 * untagged ports, and row status) and reads the next free local VLAN index alongside. FormCreate
 * builds three port grids, then opens the table binder bound to the edits, grids and status combo,
 * and a scalar binder. Selecting a row enables Set and Delete and disables Add; clearing the
 * selection or finishing a Set or Delete returns the buttons to the Add-only state. Writes run
 * inside TExcludedColumns scopes that leave chosen columns out of each SET.
 */
#include "dialogs/layer2/VlanStaticFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TVlanStaticForm *VlanStaticForm = nullptr;

namespace {
// Positions in the static-table binder's variable list, used both for binding and for naming
// columns to leave out of a write.
constexpr int ItemVlanId = 0, ItemName = 1, ItemEgress = 2, ItemForbidden = 3, ItemUntagged = 4, ItemStatus = 5;
// Item indexes in the Status combo that Add and Delete select before writing.
constexpr int StatusCreateAndGo = 3, StatusDestroy = 5;
}  // namespace

TVlanStaticForm::TVlanStaticForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "VlanStaticForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TVlanStaticForm::~TVlanStaticForm() { FreeGridsAndBinders(); }

void TVlanStaticForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("VLAN Static");
    SetClientWidth(600);
    SetClientHeight(560);
    SetPosition(poMainFormCenter);

    LV_dot1qVlanStaticEntry = PlaceListView(this, this, "LV_dot1qVlanStaticEntry", 8, 8, 584, 150);

    PlaceLabel(this, this, "VLAN ID", 8, 172);
    ED_VLANID = Place<TEdit>(this, this, "ED_VLANID", 100, 168, 90, 21);
    PlaceLabel(this, this, "VLAN Name", 210, 172);
    ED_VLANName = Place<TEdit>(this, this, "ED_VLANName", 300, 168, 150, 21);
    PlaceLabel(this, this, "Status", 8, 204);
    Status = Place<TComboBox>(this, this, "Status", 100, 200, 120, 21);
    Status->SetStyle(csDropDownList);
    PlaceLabel(this, this, "Next Free Local VLAN Index", 240, 204);
    NextFreeLocalVlanIndex = Place<TStaticText>(this, this, "NextFreeLocalVlanIndex", 420, 204, 80, 17);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 232, 584, 220);
    TSheetEgressPort =
        AddPortGridSheet(this, PageControl1, "TSheetEgressPort", "Egress Ports", ScrollBox1, "ScrollBox1");
    TSheetFbdenEgrsP =
        AddPortGridSheet(this, PageControl1, "TSheetFbdenEgrsP", "Forbidden Egress Ports", ScrollBox2, "ScrollBox2");
    TabSheet3 = AddPortGridSheet(this, PageControl1, "TabSheet3", "Untagged Ports", ScrollBox3, "ScrollBox3");
    PageControl1->SetActivePage(TSheetEgressPort);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 460);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 460);
    AddBtn = PlaceButton(this, this, "AddBtn", "Add", 176, 460);
    DeleteBtn = PlaceButton(this, this, "DeleteBtn", "Delete", 260, 460);
    PlaceLabel(this, this, "Samples", 480, 465);
    ST_Count2 = Place<TStaticText>(this, this, "ST_Count2", 540, 465, 50, 17);

    Memo1 = PlaceMemo(this, this, "Memo1", 8, 492, 584, 60);

    LV_dot1qVlanStaticEntry->OnClick = [this](TObject *Sender) { LV_dot1qVlanStaticEntryClick(Sender); };
    LV_dot1qVlanStaticEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qVlanStaticEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    AddBtn->OnClick = [this](TObject *Sender) { AddBtnClick(Sender); };
    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
}

void TVlanStaticForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    // Panel order fixes grid order: egress, forbidden, untagged, matching the three columns given
    // to BindPortGrids.
    grids.Panels = {ScrollBox1, ScrollBox2, ScrollBox3};
    grids.MessageMemo = Memo1;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText();

    OpenListTable(
        this, VlanStaticRequest, MibQBridge_23, MVT_UMV, 1, LV_dot1qVlanStaticEntry, Memo1,
        [&] {
            VlanStaticRequest->BindEdits(ItemVlanId, "%s", ED_VLANID);
            VlanStaticRequest->BindEdits(ItemName, "%s", ED_VLANName);
            BindPortGrids(VlanStaticRequest, {ItemEgress, ItemForbidden, ItemUntagged}, PortGrids, bits);
            VlanStaticRequest->BindComboBox(ItemStatus, Status);
        },
        [this] { UpdateCount(); });
    OpenScalarText(this, NextFreeIndexRequest, MibQBridge_32, NextFreeLocalVlanIndex, Memo1);
    // Starts with Add enabled and Set and Delete off, since no row is selected yet.
    ResetButtons();
}

void TVlanStaticForm::FreeGridsAndBinders()
{
    // The binders stop before the check boxes they are bound to go away.
    FormKit::StopAndFreeBinder(VlanStaticRequest);
    FormKit::StopAndFreeBinder(NextFreeIndexRequest);
    FreePortGrids(PortGrids);
}

void TVlanStaticForm::FormClose(TObject *, TCloseAction &) { FreeGridsAndBinders(); }

void TVlanStaticForm::ResetButtons()
{
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TVlanStaticForm::UpdateCount() { ShowRowCount(ST_Count2, LV_dot1qVlanStaticEntry); }

void TVlanStaticForm::ClearVlanEntry()
{
    // The row goes with the fields it filled: a press on it fills them again.
    LV_dot1qVlanStaticEntry->SetSelected(nullptr);
    UncheckPortBoxes(PortGrids, PortBoxCount());
    ED_VLANID->SetText("");
    ED_VLANName->SetText("");
    Status->SetText("");
}

void TVlanStaticForm::RefreshBtnClick(TObject *)
{
    if (!VlanStaticRequest || !NextFreeIndexRequest)
        return;
    ReadShowingFailure(NextFreeIndexRequest);
    ReadShowingFailure(VlanStaticRequest, [this] {
        UpdateCount();
        ClearVlanEntry();
    });
    UpdateCount();
    // A read drops the selection, so the buttons go back to the Add-only state.
    ResetButtons();
}

void TVlanStaticForm::AddBtnClick(TObject *)
{
    if (!VlanStaticRequest)
        return;
    try {
        // Selecting StatusCreateAndGo before the SET puts that status into the write along with
        // the typed ID, name and ports.
        Status->SetItemIndex(StatusCreateAndGo);
        {
            // A new VLAN is created without its forbidden ports.
            TExcludedColumns out(VlanStaticRequest, {ItemForbidden}, VtAccess::invalid);
            // The braces end the TExcludedColumns object right after this Set, before
            // ClearVlanEntry empties the fields.
            VlanStaticRequest->Set(1, 1);
        }
        ClearVlanEntry();
    } catch (const std::exception &e) {
        VlanStaticRequest->ShowResult(e.what());
    }
}

bool TVlanStaticForm::VlanIdGiven()
{
    // An empty VLAN ID is an empty row key: the write would go to VLAN 0.
    if (!ED_VLANID->Text().empty())
        return true;
    // In the words of the refusal Add gets for the same key, from the write's own check.
    VlanStaticRequest->Operation = 1;
    VlanStaticRequest->ShowResult("VLAN ID must be set");
    return false;
}

void TVlanStaticForm::SetBtnClick(TObject *)
{
    if (!VlanStaticRequest || !VlanIdGiven())
        return;
    try {
        {
            // Two SETs go to the same row; if this first one throws, the second is skipped,
            // ClearVlanEntry does not run and the typed fields stay for another try.
            TExcludedColumns out(VlanStaticRequest, {ItemForbidden}, VtAccess::invalid);
            VlanStaticRequest->Set(1, 1);
        }
        {
            // The forbidden ports go in a SET of their own, after the egress and untagged ones.
            TExcludedColumns out(VlanStaticRequest, {ItemEgress, ItemUntagged}, VtAccess::invalid);
            VlanStaticRequest->Set(1, 1);
        }
        ClearVlanEntry();
    } catch (const std::exception &e) {
        VlanStaticRequest->ShowResult(e.what());
    }
    // Runs after success and failure alike, so Set and Delete stay off until a row is chosen
    // again.
    ResetButtons();
}

void TVlanStaticForm::DeleteBtnClick(TObject *)
{
    if (!VlanStaticRequest || !VlanIdGiven())
        return;
    try {
        // Selecting StatusDestroy puts it in the write; with all three port columns left out, only
        // the non-port columns, the destroy status among them, are sent.
        Status->SetItemIndex(StatusDestroy);
        {
            TExcludedColumns out(VlanStaticRequest, {ItemEgress, ItemForbidden, ItemUntagged}, VtAccess::invalid);
            VlanStaticRequest->Set(1, 1);
        }
        ClearVlanEntry();
    } catch (const std::exception &e) {
        VlanStaticRequest->ShowResult(e.what());
    }
    ResetButtons();
}

void TVlanStaticForm::LV_dot1qVlanStaticEntryClick(TObject *)
{
    // A selected row is an existing VLAN, so Set and Delete apply to it and Add is off; a click
    // that leaves no selection empties the fields and restores Add.
    if (LV_dot1qVlanStaticEntry->Selected()) {
        SetBtn->SetEnabled(true);
        DeleteBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
    } else {
        ClearVlanEntry();
        ResetButtons();
    }
}

// Any item change redraws the Samples count from the list's row total.
void TVlanStaticForm::LV_dot1qVlanStaticEntryChange(TObject *, TListItem *, TItemChange) { UpdateCount(); }
