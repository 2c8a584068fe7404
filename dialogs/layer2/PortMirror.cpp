/*
 * Edits port mirroring as one scalar group written by MirrorBinder. The group holds a target port
 * given as unit and port, ingress and egress source ports shown as two port grids, and an on/off
 * state. ET_TargetPort carries the target's global port number between the binder and the unit and
 * port edits. A second binder, TrunkBinder, reads the trunk table into a hidden list, a master
 * edit and a member grid, so the target can be checked against enabled trunks. Set first needs a
 * checked source port, then checks the unit, port, trunk membership and overlap with the sources
 * before writing. Close unbinds the source grids before deleting them.
 */
#include "dialogs/layer2/PortMirror.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortFormSupport.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {

// Items of the mirror scalars.
constexpr int ItemTargetPort = 0;
constexpr int ItemIngress = 1;
constexpr int ItemEgress = 2;
constexpr int ItemState = 3;
// Items of the trunk table used here.
constexpr int ItemMasterPort = 2;
constexpr int ItemMemberPorts = 3;
constexpr int ItemTrunkState = 6;

// Geometry of the trunk member grid: each unit page holds 64 ports in rows of 12, and stack mode
// has 12 pages. Unit n starts at global port (n-1)*64+1, so unit 3 starts at 129.
constexpr int SlotsPerUnit = 64;
constexpr int StackUnits = 12;
constexpr int PortsPerRow = 12;

// TargetRefusal is shown by CheckMirrorTarget, and PortRefusal by CheckMirrorPort.
const char *const TargetRefusal = "Set valid target port";
const char *const PortRefusal = "set valid master port";

}  // namespace

TPortMirrorForm::TPortMirrorForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleDedicatedForm(this);
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TPortMirrorForm::~TPortMirrorForm()
{
    // Each binder is stopped before it is freed, the same order that FormClose uses.
    FormKit::StopBinder(MirrorBinder.get());
    MirrorBinder.reset();
    FormKit::StopBinder(TrunkBinder.get());
    TrunkBinder.reset();
}

void TPortMirrorForm::BuildLayout()
{
    using FormKit::Place;
    using FormKit::PlaceButton;
    using FormKit::PlaceLabel;
    Name = "PortMirrorForm";
    SetCaption("Port Mirror");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(540);

    GroupBox2 = Place<TGroupBox>(this, this, "GroupBox2", 8, 8, 544, 40);
    Label1 = PlaceLabel(this, GroupBox2, "Target Port ", 8, 12);
    Label2 = PlaceLabel(this, GroupBox2, "Unit : ", 96, 12);
    UnitEdit = Place<TEdit>(this, GroupBox2, "UnitEdit", 132, 8, 36, 21);
    UnitEdit->SetText("0");
    UnitEdit->OnKeyPress = [this](TObject *Sender, char &Key) { UnitEditKeyPress(Sender, Key); };
    Label3 = PlaceLabel(this, GroupBox2, "Port : ", 184, 12);
    PortEdit = Place<TEdit>(this, GroupBox2, "PortEdit", 220, 8, 36, 21);
    PortEdit->OnKeyPress = [this](TObject *Sender, char &Key) { PortEditKeyPress(Sender, Key); };
    // The hidden target edit is the one the binder fills. Its change handler splits the global
    // number into the visible unit and port edits.
    ET_TargetPort = Place<TEdit>(this, GroupBox2, "ET_TargetPort", 264, 8, 40, 21);
    ET_TargetPort->SetVisible(false);
    ET_TargetPort->SetEnabled(false);
    ET_TargetPort->OnChange = [this](TObject *Sender) { ET_TargetPortChange(Sender); };
    CK_Status = Place<TCheckBox>(this, GroupBox2, "CK_Status", 400, 10, 130, 17);
    CK_Status->SetCaption("Mirroring Status");

    GroupBox1 = Place<TGroupBox>(this, this, "GroupBox1", 8, 56, 544, 420);
    GroupBox1->SetCaption("Source Port");
    IngressPortGB = Place<TGroupBox>(this, GroupBox1, "IngressPortGB", 8, 20, 528, 194);
    IngressPortGB->SetCaption("Ingress Port");
    EgressPortGB = Place<TGroupBox>(this, GroupBox1, "EgressPortGB", 8, 218, 528, 194);
    EgressPortGB->SetCaption("Egress Port");

    BT_Refresh = PlaceButton(this, this, "BT_Refresh", "Refresh", 160, 486);
    BT_Set = PlaceButton(this, this, "BT_Set", "Set Member", 300, 486, 90);
    BT_Refresh->OnClick = [this](TObject *Sender) { BT_RefreshClick(Sender); };
    BT_Set->OnClick = [this](TObject *Sender) { BT_SetClick(Sender); };
    btnRemove = PlaceButton(this, this, "btnRemove", "Clear Member", 400, 486, 90);
    btnRemove->SetVisible(false);
    btnSetstatus = PlaceButton(this, this, "btnSetstatus", "Set", 40, 486);
    btnSetstatus->SetVisible(false);

    // This hidden list, master edit and panel exist only so TrunkBinder can load trunk rows and
    // their member ports.
    LV_PortTrunk = FormKit::PlaceListView(this, this, "LV_PortTrunk", 0, 0, 200, 100);
    LV_PortTrunk->SetVisible(false);
    ED_MasterPort = Place<TEdit>(this, this, "ED_MasterPort", 0, 0, 40, 21);
    ED_MasterPort->SetVisible(false);
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 0, 0, 200, 100);
    StackingPortPanel->SetVisible(false);

    StatusBar1 = FormKit::PlaceStatusBar(this);
    StatusBar1->Panels()->Items(0)->SetWidth(560);
}

void TPortMirrorForm::BuildTrunkMemberGrid()
{
    TrunkMemberGrid = new TStackingPortUitForm(this);
    TrunkMemberGrid->SetParent(StackingPortPanel);
    TrunkMemberGrid->SetAlign(alClient);
    // Outside stack mode only Unit1 is built, covering global ports 1 to 64.
    const int pages = StackModeEnabled() ? StackUnits : 1;
    for (int n = 1; n <= pages; ++n)
        TrunkMemberGrid->AddUnitPage("Unit" + IntToStr(n), (n - 1) * SlotsPerUnit + 1, SlotsPerUnit, PortsPerRow);
}

void TPortMirrorForm::FormCreate(TObject *)
{
    TStackPortGridOptions grid;
    grid.Panels = {IngressPortGB, EgressPortGB};
    grid.MessagePanel = StatusBar1->Panels()->Items(0);
    grid.UnitList = &UnitInformationMirrorList;
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(this, grid);
    // If fewer grids come back, the missing one stays null, and its binding and checks are
    // skipped.
    IngressGrid = pickers.size() > 0 ? pickers[0] : nullptr;
    EgressGrid = pickers.size() > 1 ? pickers[1] : nullptr;
    const std::string bits = PortBitNumberText();

    // MirrorBinder is created outside the try block so the catch can report through it.
    MirrorBinder = std::make_unique<VtSNMPRequest2Edits>(this);
    try {
        MirrorBinder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#48"), SVT_SV, 0);
        MirrorBinder->Mode = 0;
        MirrorBinder->SetMessageTarget(StatusBar1->Panels()->Items(0));
        MirrorBinder->BindEdits(ItemTargetPort, "%i", ET_TargetPort);
        if (IngressGrid)
            MirrorBinder->BindControlList(ItemIngress, bits, PortControls(IngressGrid));
        if (EgressGrid)
            MirrorBinder->BindControlList(ItemEgress, bits, PortControls(EgressGrid));
        MirrorBinder->BindCheckBox(ItemState, CK_Status);
        MirrorBinder->Get();

        // The trunk side is built only after the mirror read succeeds; otherwise TrunkBinder stays
        // empty and CheckTargetNotTrunkMember passes every target.
        BuildTrunkMemberGrid();
        TrunkBinder = std::make_unique<VtSNMPRequest2Edits>(this);
        TrunkBinder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#47"), MVT_UMV, 1);
        TrunkBinder->Mode = 0;
        TrunkBinder->BindListView(LV_PortTrunk, 1);
        TrunkBinder->BindEdits(ItemMasterPort, "%i", ED_MasterPort);
        TrunkBinder->BindControlList(ItemMemberPorts, bits, PortControls(TrunkMemberGrid));
        TrunkBinder->Get();
    } catch (const std::exception &e) {
        MirrorBinder->ShowResult(e.what());
    }
}

void TPortMirrorForm::FormClose(TObject *, TCloseAction &)
{
    // The unit list is emptied first, so IsMirrorUnitPresent and CheckMirrorPort refuse every unit
    // once the form closes.
    UnitInformationMirrorList.Clear();
    // The binder lets go of the source boxes before they go.
    if (MirrorBinder) {
        MirrorBinder->Unbind(ItemIngress);
        MirrorBinder->Unbind(ItemEgress);
    }
    // The source grids are deleted only after their items are unbound from MirrorBinder.
    delete IngressGrid;
    IngressGrid = nullptr;
    delete EgressGrid;
    EgressGrid = nullptr;
    FormKit::StopBinder(MirrorBinder.get());
    MirrorBinder.reset();
    FormKit::StopBinder(TrunkBinder.get());
    TrunkBinder.reset();
}

void TPortMirrorForm::BT_RefreshClick(TObject *)
{
    try {
        MirrorBinder->Get();
        if (TrunkBinder)
            TrunkBinder->Get();
        // After a read the handler is called directly, so the unit and port edits show the target
        // just read.
        ET_TargetPortChange(this);
    } catch (const std::exception &e) {
        MirrorBinder->ShowResult(e.what());
    }
}

void TPortMirrorForm::ET_TargetPortChange(TObject *)
{
    int32_t unit = 0, port = 0;
    // Text that is not a number gives -1, which is clamped to 0 before it is split into unit and
    // port.
    const int32_t target = TypedNumber(ET_TargetPort->Text());
    GlobalPortToUnitPort(target < 0 ? 0 : target, unit, port);
    UnitEdit->SetText(IntToStr(unit));
    PortEdit->SetText(IntToStr(port));
}

void TPortMirrorForm::UnitEditKeyPress(TObject *, char &Key) { DigitsOnlyKeyPress(Key); }
void TPortMirrorForm::PortEditKeyPress(TObject *, char &Key) { DigitsOnlyKeyPress(Key); }

bool TPortMirrorForm::NoPortChecked(const TStackingPortUitForm *Grid)
{
    if (!Grid)
        return true;
    // A null grid counts as having nothing checked; any single checked box returns false.
    for (const TCheckBox *box : Grid->PortCheckBoxes)
        if (box->Checked())
            return false;
    return true;
}

bool TPortMirrorForm::PortChecked(const TStackingPortUitForm *Grid, int GlobalPort)
{
    // Global ports count from 1, so port 65 is box 64. Zero, negative or too-large ports, and a
    // null grid, read as unchecked.
    if (!Grid || GlobalPort < 1 || GlobalPort > static_cast<int>(Grid->PortCheckBoxes.size()))
        return false;
    return Grid->PortCheckBoxes[static_cast<size_t>(GlobalPort - 1)]->Checked();
}

bool TPortMirrorForm::IsMirrorUnitPresent(int Unit) const
{
    // A unit counts as present only if it lies in 1..12 and appears in the mirror unit list.
    return Unit >= 1 && Unit <= StackUnits && UnitInformationMirrorList.Find(Unit) != nullptr;
}

bool TPortMirrorForm::CheckMirrorPort(int Unit, int Port)
{
    if (Port <= 0) {
        ShowMessage(PortRefusal);
        FormKit::FocusIfEnabled(PortEdit);
        return false;
    }
    if (UnitInformationMirrorList.Empty()) {
        ShowMessage(PortRefusal);
        return false;
    }
    const TUnitInformation *node = UnitInformationMirrorList.Find(Unit);
    // The port must exist on the unit. For a unit with 28 ports, port 30 fails and port 28 passes.
    return node && node->PortCount >= Port;
}

bool TPortMirrorForm::CheckTargetNotTrunkMember(int Unit, int Port)
{
    if (!TrunkBinder)
        return true;
    const int target = UnitPortToGlobalPort(Unit, Port);
    // A negative column means the state item is not in the list, so no row matches and the check
    // passes.
    const int stateColumn = TrunkBinder->ColumnOfItem(ItemTrunkState);
    bool passed = true;
    TListItems *rows = LV_PortTrunk->Items();
    // Every row is visited, so an enabled trunk holding the target shows its message once per
    // matching row, and the result is false if any matched.
    for (int r = 0; r < rows->Count(); ++r) {
        TListItem *row = rows->Items(r);
        // Selecting the row shows its members in the hidden grid.
        LV_PortTrunk->SetSelected(row);
        if (stateColumn >= 0 && TrunkBinder->ColumnValue(row, stateColumn) == "enable" &&
            PortChecked(TrunkMemberGrid, target)) {
            ShowMessage("Target port can not be Trunk port!");
            passed = false;
        }
    }
    return passed;
}

bool TPortMirrorForm::CheckMirrorTarget()
{
    const int unit = TypedNumber(UnitEdit->Text());
    // A unit text that is not a number becomes -1 and fails here.
    if (!IsMirrorUnitPresent(unit)) {
        ShowMessage(TargetRefusal);
        FormKit::FocusIfEnabled(UnitEdit);
        return false;
    }
    // A port text that is not a number fails here, reported as the action's failure.
    const int port = StrToInt(PortEdit->Text());
    if (!CheckMirrorPort(unit, port)) {
        ShowMessage(TargetRefusal);
        FormKit::FocusIfEnabled(PortEdit);
        return false;
    }
    if (!CheckTargetNotTrunkMember(unit, port))
        return false;
    // The global number is written into the bound target edit before the overlap check, and the
    // following Set writes this value.
    const int target = UnitPortToGlobalPort(unit, port);
    ET_TargetPort->SetText(IntToStr(target));
    // The target may not also be a checked ingress or egress source port.
    if (PortChecked(IngressGrid, target) || PortChecked(EgressGrid, target)) {
        ShowMessage("Target port can not be member port!");
        return false;
    }
    return true;
}

void TPortMirrorForm::BT_SetClick(TObject *)
{
    // At least one source port must be checked in either grid before any target check runs.
    if (NoPortChecked(IngressGrid) && NoPortChecked(EgressGrid)) {
        FormKit::ShowWarning(this, "Ingress Ports and Egress Ports can not be empty.");
        return;
    }
    // The target port is always taken on unit 1.
    UnitEdit->SetText("1");
    // Exceptions from StrToInt or from the write are reported through MirrorBinder.
    try {
        if (!CheckMirrorTarget())
            return;
        MirrorBinder->Set(1, 1);
    } catch (const std::exception &e) {
        MirrorBinder->ShowResult(e.what());
    }
}
