/*
 * Reads and writes one port-security delete request through a single SNMP binder, whose variable
 * list comes from a catalogue row. The binder is tied to edits for the VLAN name, the global port
 * and the MAC, and to a hidden combo for the action. Each read derives the visible unit/port pair
 * from the hidden global-port edit, and CheckDeletePort turns the pair back into that edit before
 * a write. A write happens only after CheckDeleteFields passes, which also picks "start" as the
 * action, so VLAN, port, MAC and action go out in one Set. After every read the unit information
 * list is built again, and the port check takes its port counts from it.
 */
#include "dialogs/layer2/PortSercurityDeleteFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortFormSupport.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TPrtSecDelCtrlForm *PrtSecDelCtrlForm = nullptr;

namespace {

// Positions of the row's items in the binder's variable list, matching the item numbers FormCreate
// binds its controls to.
constexpr int ItemVlanName = 0;
constexpr int ItemPort = 1;
constexpr int ItemMac = 2;
constexpr int ItemActivity = 3;
constexpr int ActivityStart = 1;  // position of "start" in the action's option list

// A global port packs unit and port as (unit - 1) * 64 + port, so unit 1 port 5 is 5 and unit 3
// port 10 is 138.
constexpr int SlotsPerUnit = 64;
constexpr int StackUnits = 12;
// Ports accepted on a unit the list does not know.
constexpr int UnknownUnitPorts = 50;

}  // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleDedicatedForm(this);
    // Both handlers are assigned before DoCreate, so FormCreate, which makes the binder, can run
    // from it.
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TPrtSecDelCtrlForm::~TPrtSecDelCtrlForm()
{
    FormKit::StopBinder(Binder.get());
    Binder.reset();
}

void TPrtSecDelCtrlForm::BuildLayout()
{
    using FormKit::Place;
    using FormKit::PlaceButton;
    using FormKit::PlaceLabel;
    Name = "PrtSecDelCtrlForm";
    SetCaption("Port Security Delete");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(320);
    SetClientHeight(170);

    Label1 = PlaceLabel(this, this, "VLAN", 16, 20);
    edtVlan = Place<TEdit>(this, this, "edtVlan", 80, 16, 220, 21);
    Label2 = PlaceLabel(this, this, "Port", 16, 52);
    PortEdit = Place<TEdit>(this, this, "PortEdit", 80, 48, 60, 21);
    Label3 = PlaceLabel(this, this, "MAC", 16, 84);
    edtMac = Place<TEdit>(this, this, "edtMac", 80, 80, 120, 21);

    GroupBox1 = Place<TGroupBox>(this, this, "GroupBox1", 150, 44, 150, 30);
    GroupBox1->SetVisible(false);
    Label4 = PlaceLabel(this, GroupBox1, "Unit", 4, 8);
    UnitEdit = Place<TEdit>(this, GroupBox1, "UnitEdit", 40, 4, 40, 21);
    UnitEdit->SetVisible(false);
    edtPort = Place<TEdit>(this, this, "edtPort", 210, 80, 40, 21);
    edtPort->SetVisible(false);
    cbxOper = Place<TComboBox>(this, this, "cbxOper", 210, 110, 90, 21);
    cbxOper->SetStyle(csDropDownList);
    cbxOper->SetVisible(false);

    btnRefresh = PlaceButton(this, this, "btnRefresh", "Refresh", 70, 116);
    btnSet = PlaceButton(this, this, "btnSet", "Set", 170, 116);
    btnRefresh->OnClick = [this](TObject *Sender) { btnRefreshClick(Sender); };
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };

    StatusBar1 = FormKit::PlaceStatusBar(this);
    StatusBar1->Panels()->Items(0)->SetWidth(320);
}

void TPrtSecDelCtrlForm::FormCreate(TObject *)
{
    Binder = std::make_unique<VtSNMPRequest2Edits>(this);
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#50"), SVT_SV, 0);
    Binder->Mode = 0;
    Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
    Binder->BindEdits(ItemVlanName, "%s{l32}", edtVlan);
    // A global port of a stack: 0 to 768, at most three digits.
    Binder->BindEdits(ItemPort, "%i{n0x" + IntToStr(StackUnits * SlotsPerUnit) + "l3}", edtPort);
    Binder->BindEdits(ItemMac, "%s{l12}", edtMac);
    Binder->BindComboBox(ItemActivity, cbxOper);
    ReadAndShow();
}

void TPrtSecDelCtrlForm::ReadAndShow()
{
    try {
        Binder->Get();
        int32_t global = 0;
        if (!TryStrToInt(edtPort->Text(), global) || global < 0)
            global = 0;
        // A global of 0, or text that is not a non-negative number, shows as unit 0 port 0.
        // Otherwise global 70 gives unit 69 / 64 + 1 = 2 and port 69 % 64 + 1 = 6.
        const int32_t unit = global == 0 ? 0 : (global - 1) / SlotsPerUnit + 1;
        const int32_t port = global == 0 ? 0 : (global - 1) % SlotsPerUnit + 1;
        UnitEdit->SetText(IntToStr(unit));
        PortEdit->SetText(IntToStr(port));
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
    // This sits outside the try, so the list is built even after a failed read and the port check
    // still has counts to use.
    BuildUnitInformationList(SecurityEreaseLockUnitInfoList, StatusBar1->Panels()->Items(0));
}

void TPrtSecDelCtrlForm::btnRefreshClick(TObject *)
{
    // The list is emptied first, as it was when FormCreate's first read built it.
    SecurityEreaseLockUnitInfoList.Clear();
    ReadAndShow();
}

int TPrtSecDelCtrlForm::UnitPortCount(int Unit) const
{
    // Returns -1 for a unit outside 1..64, an empty list or a unit the list lacks; CheckDeletePort
    // treats -1 as a unit of 50 ports.
    if (Unit < 1 || Unit > SlotsPerUnit || SecurityEreaseLockUnitInfoList.Empty())
        return -1;
    const TUnitInformation *node = SecurityEreaseLockUnitInfoList.Find(Unit);
    return node ? node->PortCount : -1;
}

bool TPrtSecDelCtrlForm::CheckDeletePort()
{
    const int unit = TypedNumber(UnitEdit->Text());
    if (unit <= 0) {
        FormKit::FocusIfEnabled(UnitEdit);
        return false;
    }
    // A unit beyond the 12 stack units is refused, and both edits are reset to 0 as well.
    if (unit > StackUnits) {
        UnitEdit->SetText("0");
        PortEdit->SetText("0");
        FormKit::FocusIfEnabled(UnitEdit);
        return false;
    }
    const int port = TypedNumber(PortEdit->Text());
    if (port <= 0) {
        FormKit::FocusIfEnabled(PortEdit);
        return false;
    }
    int count = UnitPortCount(unit);
    if (count == -1)
        count = UnknownUnitPorts;
    // On a unit the list lacks, port 50 passes and port 51 is refused, which resets both edits to
    // 0. On success the hidden global edit is written here, before the MAC is checked.
    if (count >= port) {
        edtPort->SetText(IntToStr((unit - 1) * SlotsPerUnit + port));
        return true;
    }
    UnitEdit->SetText("0");
    PortEdit->SetText("0");
    FormKit::FocusIfEnabled(PortEdit);
    return false;
}

bool TPrtSecDelCtrlForm::CheckDeleteFields()
{
    // The checks run in order and stop at the first refusal, each with its own message.
    if (edtVlan->Text().empty()) {
        ShowMessage("You should input VLAN name.");
        return false;
    }
    if (!CheckDeletePort()) {
        ShowMessage("You should input valid port.");
        return false;
    }
    if (!HasHexDigitsPrefix(edtMac->Text(), 12)) {
        ShowMessage("You should input valid MAC address.");
        return false;
    }
    // Reached only when all three checks pass, so every write carries the action "start".
    cbxOper->SetItemIndex(ActivityStart);
    return true;
}

void TPrtSecDelCtrlForm::btnSetClick(TObject *)
{
    // The port is always taken on unit 1.
    UnitEdit->SetText("1");
    if (!CheckDeleteFields())
        return;
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}

void TPrtSecDelCtrlForm::FormClose(TObject *, TCloseAction &)
{
    FormKit::StopBinder(Binder.get());
    // Closing empties the unit list and frees the binder; a later Refresh would have no binder.
    SecurityEreaseLockUnitInfoList.Clear();
    Binder.reset();
}
