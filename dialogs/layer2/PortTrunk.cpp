/*
 * Shows the device's trunk table in a list view and edits one row through a binder. The binder
 * ties the row's items to edits, combos, a static text and two port grids, one for members and one
 * for active ports. Refresh reads the table and returns to adding mode, and pressing a row locks
 * its index and fills the master unit and port. Add, Set and Delete each validate, set the hidden
 * state combo (createAndGo then enable, the chosen status, or destroy), write the row and read the
 * table again. The visible status combo and the hidden state combo share positions 0 and 1, so
 * their indices are copied between them.
 */
#include "dialogs/layer2/PortTrunk.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortFormSupport.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {

// Items of the trunk table.
constexpr int ItemIndex = 0;
// FormCreate binds each of these item positions in the binder's variable list to its control.
constexpr int ItemName = 1;
constexpr int ItemMasterPort = 2;
constexpr int ItemMemberPorts = 3;
constexpr int ItemFloodingPort = 4;
constexpr int ItemTrunkType = 5;
constexpr int ItemTrunkState = 6;
constexpr int ItemActivePorts = 7;

// Positions in the state combo (the option list: enable, disable, createAndGo, createAndWait, destroy).
constexpr int StateEnable = 0;
// Enable at 0 and disable at 1 match the two entries of the visible status combo, which lets
// SetBtnClick copy an index straight across.
constexpr int StateCreateAndGo = 2;
constexpr int StateDestroy = 4;

// Each unit holds 64 global port slots, so the member count for unit 2 scans globals 65 to 128.
constexpr int SlotsPerUnit = 64;
// More than this many checked members on one unit is refused.
constexpr int MaxMembers = 8;

}  // namespace

TPortTrunkForm::TPortTrunkForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    MemberBytes = new VtBinaryString;
    ActiveBytes = new VtBinaryString;
    ScaleDedicatedForm(this);
    // Handlers are assigned before DoCreate, so FormCreate runs from it with the layout already
    // built.
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TPortTrunkForm::~TPortTrunkForm()
{
    FormKit::StopBinder(Binder.get());
    Binder.reset();
    delete MemberBytes;
    delete ActiveBytes;
}

void TPortTrunkForm::BuildLayout()
{
    using FormKit::Place;
    using FormKit::PlaceButton;
    using FormKit::PlaceLabel;
    Name = "PortTrunkForm";
    SetCaption("Port Trunk");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(600);
    SetClientHeight(560);

    // Pressing a row calls LV_PortTrunkClick, which switches the buttons between adding and
    // editing.
    LV_PortTrunk = FormKit::PlaceListView(this, this, "LV_PortTrunk", 8, 8, 584, 150);
    LV_PortTrunk->OnClick = [this](TObject *Sender) { LV_PortTrunkClick(Sender); };

    Label1 = PlaceLabel(this, this, "Index", 8, 172);
    ED_Index = Place<TEdit>(this, this, "ED_Index", 60, 168, 50, 21);
    Label2 = PlaceLabel(this, this, "Name", 124, 172);
    ED_Name = Place<TEdit>(this, this, "ED_Name", 164, 168, 110, 21);
    Label3 = PlaceLabel(this, this, "Trunk Type", 288, 172);
    Combo_Type = Place<TComboBox>(this, this, "Combo_Type", 360, 168, 80, 21);
    Combo_Type->SetStyle(csDropDownList);
    Label4 = PlaceLabel(this, this, "Status", 456, 172);
    ComboBox1 = Place<TComboBox>(this, this, "ComboBox1", 500, 168, 90, 21);
    ComboBox1->SetStyle(csDropDownList);
    // ComboBox1 is the visible status and starts at "enable". Combo_State is bound to the row's
    // state, stays hidden and is set only when writing.
    ComboBox1->Items()->Add("enable");
    ComboBox1->Items()->Add("disable");
    ComboBox1->SetItemIndex(0);
    Combo_State = Place<TComboBox>(this, this, "Combo_State", 500, 200, 90, 21);
    Combo_State->SetStyle(csDropDownList);
    Combo_State->SetVisible(false);
    Combo_State->OnChange = [this](TObject *Sender) { Combo_StateChange(Sender); };

    Label5 = PlaceLabel(this, this, "Master Port", 8, 204);
    Label6 = PlaceLabel(this, this, "Unit : ", 84, 204);
    UnitEdit = Place<TEdit>(this, this, "UnitEdit", 120, 200, 36, 21);
    UnitEdit->SetText("1");
    UnitEdit->OnKeyPress = [this](TObject *Sender, char &Key) { UnitEditKeyPress(Sender, Key); };
    Label7 = PlaceLabel(this, this, "Port : ", 168, 204);
    PortEdit = Place<TEdit>(this, this, "PortEdit", 204, 200, 36, 21);
    // The port edit uses the unit edit's digits-only key handler.
    PortEdit->OnKeyPress = [this](TObject *Sender, char &Key) { UnitEditKeyPress(Sender, Key); };
    ED_MasterPort = Place<TEdit>(this, this, "ED_MasterPort", 250, 200, 40, 21);
    ED_MasterPort->SetVisible(false);
    Label8 = PlaceLabel(this, this, "Flooding Port", 300, 204);
    ST_FloodingPort = Place<TStaticText>(this, this, "ST_FloodingPort", 380, 204, 60, 17);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 232, 584, 260);
    tbsMember = new TTabSheet(this);
    tbsMember->Name = "tbsMember";
    tbsMember->SetPageControl(PageControl1);
    tbsMember->SetCaption("Member Ports");
    tbsActive = new TTabSheet(this);
    tbsActive->Name = "tbsActive";
    tbsActive->SetPageControl(PageControl1);
    tbsActive->SetCaption("Active Ports");
    StackingPortPanel = Place<TPanel>(this, tbsMember, "StackingPortPanel", 0, 0, 576, 232);
    StackingPortPanel->SetAlign(alClient);
    StackingPortPanel->SetBevelOuter(bvNone);
    StackingPortPanel2 = Place<TPanel>(this, tbsActive, "StackingPortPanel2", 0, 0, 576, 232);
    StackingPortPanel2->SetAlign(alClient);
    StackingPortPanel2->SetBevelOuter(bvNone);
    // The active ports are the device's to say: that grid only shows.
    StackingPortPanel2->SetEnabled(false);

    BT_Get = PlaceButton(this, this, "BT_Get", "Refresh", 60, 502);
    BT_Set = PlaceButton(this, this, "BT_Set", "Add", 160, 502);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 260, 502);
    BT_Delete = PlaceButton(this, this, "BT_Delete", "Delete", 360, 502);
    BT_Close = PlaceButton(this, this, "BT_Close", "Close", 460, 502);
    BT_Get->OnClick = [this](TObject *Sender) { BT_GetClick(Sender); };
    BT_Set->OnClick = [this](TObject *Sender) { BT_SetClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    BT_Delete->OnClick = [this](TObject *Sender) { BT_DeleteClick(Sender); };
    BT_Close->OnClick = [this](TObject *Sender) { BT_CloseClick(Sender); };

    StatusBar1 = FormKit::PlaceStatusBar(this);
    StatusBar1->Panels()->Items(0)->SetWidth(600);
}

void TPortTrunkForm::FormCreate(TObject *)
{
    TStackPortGridOptions grid;
    // Pickers come back in panel order: picker 0 is the member grid and picker 1 the active grid.
    // A picker that was not built stays null, and its item stays unbound.
    grid.Panels = {StackingPortPanel, StackingPortPanel2};
    grid.MessagePanel = StatusBar1->Panels()->Items(0);
    grid.UnitList = &UnitInformationTrunkList;
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(this, grid);
    MemberGrid = pickers.size() > 0 ? pickers[0] : nullptr;
    ActiveGrid = pickers.size() > 1 ? pickers[1] : nullptr;
    const std::string bits = PortBitNumberText();
    PageControl1->SetActivePage(tbsMember);

    Binder = std::make_unique<VtSNMPRequest2Edits>(this);
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#47"), MVT_UMV, 1);
    Binder->Mode = 0;
    Binder->Request->Timeout = 300;
    Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
    // The list is bound first, then each item by position, with the member and active items bound
    // only when their grid exists.
    Binder->BindListView(LV_PortTrunk, 1);
    Binder->BindEdits(ItemIndex, "%i{n1x32}", ED_Index);
    Binder->BindEdits(ItemName, "%s{l12}", ED_Name);
    Binder->BindEdits(ItemMasterPort, "%i", ED_MasterPort);
    if (MemberGrid)
        Binder->BindControlList(ItemMemberPorts, bits, PortControls(MemberGrid));
    Binder->BindStaticText(ItemFloodingPort, ST_FloodingPort);
    Binder->BindComboBox(ItemTrunkType, Combo_Type);
    Binder->BindComboBox(ItemTrunkState, Combo_State);
    if (ActiveGrid)
        Binder->BindControlList(ItemActivePorts, bits, PortControls(ActiveGrid));
    // The first read runs only once every control is bound.
    BT_GetClick(this);
}

void TPortTrunkForm::FormClose(TObject *, TCloseAction &)
{
    // The unit list used by the master-port check is emptied.
    UnitInformationTrunkList.Clear();
    // The binder lets go of the member boxes before they go.
    if (Binder)
        Binder->Unbind(ItemMemberPorts);
    delete MemberGrid;
    MemberGrid = nullptr;
    FormKit::StopBinder(Binder.get());
    Binder.reset();
}

void TPortTrunkForm::ClearTrunkPorts()
{
    // The unit edit and both state combos are left as they are.
    PortEdit->SetText("");
    ST_FloodingPort->SetCaption("");
    if (MemberGrid)
        MemberGrid->ClearAllPorts();
    if (ActiveGrid)
        ActiveGrid->ClearAllPorts();
}

void TPortTrunkForm::NoSelectionState()
{
    // Adding mode: the index is editable and cleared, only Add is enabled, and the ports are
    // cleared.
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
    ED_Index->SetEnabled(true);
    ED_Index->SetColor(clWhite);
    ED_Index->SetText("");
    ED_Name->SetText("");
    ClearTrunkPorts();
}

void TPortTrunkForm::RowSelectedState()
{
    // The index names the selected row, so it is locked while a row is selected, and only Set and
    // Delete apply.
    ED_Index->SetEnabled(false);
    ED_Index->SetColor(clBtnFace);
    SetBtn->SetEnabled(true);
    BT_Delete->SetEnabled(true);
    BT_Set->SetEnabled(false);
}

void TPortTrunkForm::CommonFailure(const std::string &Message)
{
    // The row goes with the ports it filled: a press on it fills them again.
    LV_PortTrunk->SetSelected(nullptr);
    ClearTrunkPorts();
    // The buttons go back to adding mode, but the index edit keeps its text and enabled state.
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
    FormKit::ShowInPanel0(StatusBar1, Message);
}

void TPortTrunkForm::BT_GetClick(TObject *)
{
    try {
        Binder->Get();
        // Only a successful read clears the edits and the selection state.
        NoSelectionState();
    } catch (const std::exception &e) {
        CommonFailure(e.what());
    }
}

void TPortTrunkForm::LV_PortTrunkClick(TObject *)
{
    // A press on empty space drops the selection and returns to adding mode.
    if (!LV_PortTrunk->Selected()) {
        NoSelectionState();
        return;
    }
    RowSelectedState();
    int32_t unit = 0, port = 0;
    // Uses the hidden master edit and the state item as the binder holds them after the press; a
    // negative master is shown as unit and port of 0.
    const int32_t master = TypedNumber(ED_MasterPort->Text());
    GlobalPortToUnitPort(master < 0 ? 0 : master, unit, port);
    UnitEdit->SetText(IntToStr(unit));
    PortEdit->SetText(IntToStr(port));
    const std::string state = Binder->Request->VarList.Item(ItemTrunkState)->Value;
    // Any state other than enable or disable leaves the visible status unchanged.
    if (state == "disable")
        ComboBox1->SetItemIndex(1);
    else if (state == "enable")
        ComboBox1->SetItemIndex(0);
}

void TPortTrunkForm::Combo_StateChange(TObject *)
{
    // Copies the bound state into the visible status, in the same way the row press does.
    if (Combo_State->Text() == "enable")
        ComboBox1->SetItemIndex(0);
    else if (Combo_State->Text() == "disable")
        ComboBox1->SetItemIndex(1);
}

void TPortTrunkForm::UnitEditKeyPress(TObject *, char &Key) { DigitsOnlyKeyPress(Key); }

bool TPortTrunkForm::CheckTrunkMasterPort(int Unit, int Port)
{
    const char *const refusal = "set valid master port";
    // Checks run in this order: the port must be positive, the unit list must not be empty, the
    // unit must be listed, and the port must be within its count. Port faults move focus to the
    // port edit and unit faults to the unit edit. With unit 1 listed at 26 ports, port 27 is
    // refused with focus on the port.
    if (Port <= 0) {
        ShowMessage(refusal);
        FormKit::FocusIfEnabled(PortEdit);
        return false;
    }
    if (UnitInformationTrunkList.Empty()) {
        ShowMessage(refusal);
        FormKit::FocusIfEnabled(UnitEdit);
        return false;
    }
    if (const TUnitInformation *node = UnitInformationTrunkList.Find(Unit)) {
        if (Port <= node->PortCount)
            return true;
        ShowMessage(refusal);
        FormKit::FocusIfEnabled(PortEdit);
        return false;
    }
    ShowMessage(refusal);
    FormKit::FocusIfEnabled(UnitEdit);
    return false;
}

bool TPortTrunkForm::CheckTrunkMemberCount(int Unit)
{
    // Counts checked member boxes only within the unit's 64 slots, so unit 1 scans globals 1 to
    // 64; boxes past the grid's end are skipped.
    int checked = 0;
    if (MemberGrid) {
        const std::vector<TCheckBox *> &boxes = MemberGrid->PortCheckBoxes;
        for (int g = (Unit - 1) * SlotsPerUnit + 1; g <= Unit * SlotsPerUnit; ++g) {
            if (g < 1 || g > static_cast<int>(boxes.size()) || !boxes[static_cast<size_t>(g - 1)]->Checked())
                continue;
            // The ninth checked box found is unchecked and the check refused. With no grid the
            // count stays 0, so the two-member rule refuses it.
            if (++checked > MaxMembers) {
                boxes[static_cast<size_t>(g - 1)]->SetChecked(false);
                ShowMessage("The trunk member can't over eight!");
                return false;
            }
        }
    }
    if (checked < 2) {
        ShowMessage("You must choose at least two members!");
        return false;
    }
    return true;
}

bool TPortTrunkForm::MemberChecked(int GlobalPort) const
{
    // Returns false for a missing grid or a port outside the boxes; global port g maps to box g -
    // 1.
    if (!MemberGrid || GlobalPort < 1 || GlobalPort > static_cast<int>(MemberGrid->PortCheckBoxes.size()))
        return false;
    return MemberGrid->PortCheckBoxes[static_cast<size_t>(GlobalPort - 1)]->Checked();
}

bool TPortTrunkForm::IsListedIndex(const std::string &Index) const
{
    TListItems *rows = LV_PortTrunk->Items();
    // Captions are compared as text, so "01" and "1" count as different indexes.
    for (int r = 0; r < rows->Count(); ++r)
        if (rows->Items(r)->Caption() == Index)
            return true;
    return false;
}

bool TPortTrunkForm::IsListedMasterPort(int GlobalPort) const
{
    const int column = Binder->ColumnOfItem(ItemMasterPort);
    // When the master port has no column, no duplicate can be found and the add goes on.
    if (column < 0)
        return false;
    TListItems *rows = LV_PortTrunk->Items();
    for (int r = 0; r < rows->Count(); ++r)
        if (TypedNumber(Binder->ColumnValue(rows->Items(r), column)) == GlobalPort)
            return true;
    return false;
}

void TPortTrunkForm::BT_SetClick(TObject *)
{
    // An added trunk's master port is always on unit 1.
    UnitEdit->SetText("1");
    // Each check stops at the first refusal and moves focus to the edit concerned.
    if (ED_Index->Text().empty()) {
        ShowMessage("The index should not be empty.");
        FormKit::FocusIfEnabled(ED_Index);
        return;
    }
    if (IsListedIndex(ED_Index->Text())) {
        ShowMessage("The Index must be different!");
        FormKit::FocusIfEnabled(ED_Index);
        return;
    }
    if (UnitEdit->Text().empty()) {
        ShowMessage("The Unit should not be empty.");
        FormKit::FocusIfEnabled(UnitEdit);
        return;
    }
    if (PortEdit->Text().empty()) {
        ShowMessage("The Port should not be empty.");
        FormKit::FocusIfEnabled(PortEdit);
        return;
    }
    const int unit = TypedNumber(UnitEdit->Text());
    const int port = TypedNumber(PortEdit->Text());
    if (!CheckTrunkMasterPort(unit, port))
        return;
    if (Combo_Type->ItemIndex() < 0) {
        ShowMessage("Please choose trunk type.");
        FormKit::FocusIfEnabled(Combo_Type);
        return;
    }
    try {
        // From here on every failure, including one from the writes, goes to CommonFailure.
        const int master = UnitPortToGlobalPort(unit, port);
        if (IsListedMasterPort(master)) {
            ShowMessage("The master port must be different!");
            FormKit::FocusIfEnabled(UnitEdit);
            return;
        }
        if (!MemberChecked(master)) {
            ShowMessage("Master port must be checked.");
            FormKit::FocusIfEnabled(PortEdit);
            return;
        }
        // The hidden master and the createAndGo state are set before the member count, so a
        // refused count leaves them set but writes nothing.
        ED_MasterPort->SetText(IntToStr(master));
        Combo_State->SetItemIndex(StateCreateAndGo);
        if (!CheckTrunkMemberCount(unit))
            return;
        Binder->Set(0, 1);
        // The device creates the row first; enabling it is a second write.
        if (ComboBox1->Text() == "enable") {
            Combo_State->SetItemIndex(StateEnable);
            Binder->Set(0, 1);
        }
        // The read that follows refreshes the list and returns to adding mode.
        BT_GetClick(this);
    } catch (const std::exception &e) {
        CommonFailure(e.what());
    }
}

void TPortTrunkForm::SetBtnClick(TObject *)
{
    // As with Add, the master is always taken on unit 1.
    UnitEdit->SetText("1");
    if (ED_Index->Text().empty()) {
        ShowMessage("Please select trunk group.");
        return;
    }
    if (UnitEdit->Text().empty()) {
        ShowMessage("The Unit Edit should not be empty");
        FormKit::FocusIfEnabled(UnitEdit);
        return;
    }
    if (PortEdit->Text().empty()) {
        ShowMessage("The Port Edit should not be empty");
        FormKit::FocusIfEnabled(PortEdit);
        return;
    }
    try {
        // Without a status chosen the row keeps the state it was read with.
        if (ComboBox1->ItemIndex() >= 0)
            Combo_State->SetItemIndex(ComboBox1->ItemIndex());
        // A status picked in ComboBox1 has already been copied into Combo_State above.
        const int unit = TypedNumber(UnitEdit->Text());
        const int port = TypedNumber(PortEdit->Text());
        if (!CheckTrunkMasterPort(unit, port))
            return;
        const int master = UnitPortToGlobalPort(unit, port);
        // Unlike Add, the master is written to the hidden edit before its box is checked, and
        // other rows are not searched for it.
        ED_MasterPort->SetText(IntToStr(master));
        if (!MemberChecked(master)) {
            ShowMessage("Master port must be checked.");
            FormKit::FocusIfEnabled(PortEdit);
            return;
        }
        if (!CheckTrunkMemberCount(unit))
            return;
        Binder->Set(0, 1);
        // Only enable or disable is copied back to the visible status.
        if (Combo_State->ItemIndex() == 0 || Combo_State->ItemIndex() == 1)
            ComboBox1->SetItemIndex(Combo_State->ItemIndex());
        // The index is unlocked and cleared before the refresh, which then calls NoSelectionState
        // as well.
        ED_Index->SetColor(clWhite);
        ED_Index->SetEnabled(true);
        ED_Index->SetText("");
        ED_Name->SetText("");
        BT_GetClick(this);
    } catch (const std::exception &e) {
        CommonFailure(e.what());
    }
}

void TPortTrunkForm::BT_DeleteClick(TObject *)
{
    if (ED_Index->Text().empty()) {
        ShowMessage("Please select trunk group.");
        FormKit::FocusIfEnabled(ED_Index);
        return;
    }
    try {
        {
            // Only the index and the state go out; the flags come back however the SET ends.
            TExcludedColumns left(Binder.get(), {ItemName, ItemMasterPort, ItemMemberPorts, ItemFloodingPort,
                                                 ItemTrunkType},
                                  VtAccess::invalid);
            // Destroy is set inside the scope, so the write sends only the index and the state.
            Combo_State->SetItemIndex(StateDestroy);
            Binder->Set(0, 1);
        }
        // The refresh runs after the scope has ended, so it reads every column again.
        BT_GetClick(this);
    } catch (const std::exception &e) {
        CommonFailure(e.what());
    }
}

// Close leads to FormClose, which unbinds the member item and frees the member grid and the
// binder.
void TPortTrunkForm::BT_CloseClick(TObject *) { Close(); }
