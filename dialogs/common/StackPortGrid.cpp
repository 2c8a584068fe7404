/*
 * Builds the port pickers of the port-list dialogs and lists the stack units that are present.
 * When the device is not stacked, each picker gets StandalonePages pages and shows only the fixed
 * standalone model's ports as unit 1. When it is stacked, each picker gets 12 pages of 64 slots
 * each. An empty unit list is read first, and then every unit that is not an empty slot has its
 * ports shown on every picker and is appended to the optional unit list. Failures go to every
 * message sink that is given, and the build keeps what it had made. Global port numbers map to
 * units in steps of 64.
 */
#include "dialogs/common/StackPortGrid.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "front_panels/ModelPorts.h"
#include "device_context/DeviceContext.h"
#include "platform/ComCtrls.h"
#include "platform/DateTime.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {

constexpr int SlotsPerUnit = 64;
constexpr int StackUnits = 12;
constexpr int PortsPerRow = 12;
const char *const StandaloneModel = "NX-812G";
const char *const EmptySlot = "NOT_EXIST";

// The form's own failure words: they stay where they are shown until the user acts again there.
void Report(const TStackPortGridOptions &Options, const std::string &Message)
{
    // AddMemoLine ignores a null memo, so every sink given receives the message and absent ones
    // are skipped.
    FormKit::AddMemoLine(Options.MessageMemo, Message);
    if (Options.MessagePanel) {
        Options.MessagePanel->SetText(Message);
        VtSNMPRequest2Controls::ShowFormFailure(Options.MessagePanel, Message);
    }
    if (Options.MessageBar) {
        Options.MessageBar->SetSimpleText(Message);
        VtSNMPRequest2Controls::ShowFormFailure(Options.MessageBar, Message);
    }
}

// An empty unit list is read again; its rows come later through the event timer. True when
// a read was asked for.
bool ReadUnitListWhenEmpty(const TStackPortGridOptions &Options)
{
    if (!DeviceContext.ReadUnitTable || !DeviceContext.Units.empty())
        return false;
    try {
        DeviceContext.ReadUnitTable();
    } catch (const std::exception &e) {
        // Only reported: the grids are built without the units.
        Report(Options, e.what());
    }
    // True even when the read failed, so the caller does not start a second read.
    return true;
}

std::vector<TStackingPortUitForm *> CreatePickers(TForm *Dialog, const TStackPortGridOptions &Options)
{
    std::vector<TStackingPortUitForm *> pickers;
    for (TWinControl *panel : Options.Panels) {
        auto *picker = new TStackingPortUitForm(Dialog);
        picker->SetParent(panel);
        picker->SetAlign(alClient);
        picker->Show();
        pickers.push_back(picker);
    }
    return pickers;
}

void AddUnitPages(const std::vector<TStackingPortUitForm *> &Pickers, int Count)
{
    for (int n = 1; n <= Count; ++n) {
        // The loop runs unit by unit with the pickers inside, so every picker gets the same pages
        // in the same order. Unit n's first port is (n - 1) × 64 + 1, so unit 3 starts at 129.
        const std::string title = "Unit" + IntToStr(n);
        for (TStackingPortUitForm *picker : Pickers)
            picker->AddUnitPage(title, (n - 1) * SlotsPerUnit + 1, SlotsPerUnit, PortsPerRow);
    }
}

void ShowPresentUnits(const std::vector<TStackingPortUitForm *> &Pickers, const TStackPortGridOptions &Options)
{
    // A copy: the pickers are filled from the units as they are now, whatever a read does meanwhile.
    const std::vector<TDeviceUnit> units = DeviceContext.Units;
    for (const TDeviceUnit &row : units) {
        const std::string module = row.Model;
        // Empty slots get neither ports on the pickers nor an entry in the unit list.
        if (module == EmptySlot)
            continue;
        const std::string unit = row.Number;
        const int32_t ports = GetModelPortCount(module);
        for (TStackingPortUitForm *picker : Pickers)
            picker->ShowUnitPorts(unit, module, StrToInt(row.FirstPort), ports, PortsPerRow);
        if (Options.UnitList) {
            int32_t number = -1;
            // A unit caption that is not a number is listed as unit -1, so Find(-1) can match it.
            if (!TryStrToInt(unit, number))
                number = -1;
            Options.UnitList->Append(number, ports, module);
        }
    }
}

}  // namespace

void TUnitInformationList::Append(int32_t UnitNumber, int32_t PortCount, const std::string &ModuleName)
{
    // Duplicate unit numbers are kept; Find returns the first of them.
    FNodes.push_back(TUnitInformation{UnitNumber, PortCount, ModuleName});
}

const TUnitInformation *TUnitInformationList::Find(int32_t UnitNumber) const
{
    // This is a linear search. The returned pointer points into FNodes and stays valid only until
    // the next Append or Clear.
    for (const TUnitInformation &node : FNodes)
        if (node.UnitNumber == UnitNumber)
            return &node;
    return nullptr;
}

bool StackModeEnabled() { return DeviceContext.ST_StackMode == "enabled"; }

std::vector<TStackingPortUitForm *> BuildStackPortGrid(TForm *Dialog, const TStackPortGridOptions &Options)
{
    std::vector<TStackingPortUitForm *> pickers;
    if (!StackModeEnabled()) {
        pickers = CreatePickers(Dialog, Options);
        AddUnitPages(pickers, Options.StandalonePages);
        const int32_t ports = GetModelPortCount(StandaloneModel);
        for (TStackingPortUitForm *picker : pickers)
            picker->ShowUnitPorts("1", StandaloneModel, 1, ports, PortsPerRow);
        if (Options.UnitList)
            Options.UnitList->Append(1, ports, StandaloneModel);
        return pickers;
    }
    try {
        // One read of an empty unit list is enough: a second one while the first is under way
        // would only walk the same table again.
        const bool asked = Options.CheckUnitListFirst && ReadUnitListWhenEmpty(Options);
        for (TStackingPortUitForm *picker : CreatePickers(Dialog, Options))
            pickers.push_back(picker);
        AddUnitPages(pickers, StackUnits);
        if (!asked)
            ReadUnitListWhenEmpty(Options);
        ShowPresentUnits(pickers, Options);
    } catch (const std::exception &e) {
        // The dialog opens with the grids as far as they were built.
        Report(Options, e.what());
    }
    return pickers;
}

void BuildUnitInformationList(TUnitInformationList &List, TStatusPanel *MessagePanel)
{
    TStackPortGridOptions options;
    options.MessagePanel = MessagePanel;
    options.UnitList = &List;
    if (!StackModeEnabled()) {
        List.Append(1, GetModelPortCount(StandaloneModel), StandaloneModel);
        return;
    }
    try {
        ReadUnitListWhenEmpty(options);
        // No pickers are passed, so only the unit list is filled.
        ShowPresentUnits({}, options);
    } catch (const std::exception &e) {
        // The list keeps the units found so far.
        Report(options, e.what());
    }
}

std::string PortBitNumberText(int Count)
{
    std::string text;
    // A Count of 3 gives "0,1,2"; a Count of 0 or less gives an empty string.
    for (int i = 0; i < Count; ++i) {
        if (i)
            text += ',';
        text += IntToStr(i);
    }
    return text;
}

std::string PortBitNumberText() { return PortBitNumberText(PortBoxCount()); }

// 12 units × 64 slots = 768 when stacked.
int PortBoxCount() { return StackModeEnabled() ? StackUnits * SlotsPerUnit : SlotsPerUnit; }

void UncheckPortBoxes(const std::vector<TStackingPortUitForm *> &Pickers, int Count)
{
    // Null pickers and box numbers beyond a picker's own boxes are skipped.
    for (int k = 0; k < Count; ++k)
        for (TStackingPortUitForm *picker : Pickers)
            if (picker && static_cast<size_t>(k) < picker->PortCheckBoxes.size())
                picker->PortCheckBoxes[static_cast<size_t>(k)]->SetChecked(false);
}

std::vector<TControl *> PortControls(const TStackingPortUitForm *Picker)
{
    return std::vector<TControl *>(Picker->PortCheckBoxes.begin(), Picker->PortCheckBoxes.end());
}

void GlobalPortToUnitPort(int32_t GlobalPort, int32_t &Unit, int32_t &Port)
{
    // GlobalPort 65 gives unit 2, port 1; GlobalPort 128 takes the else branch and gives unit 2,
    // port 64.
    if (GlobalPort % SlotsPerUnit != 0) {
        Unit = GlobalPort / SlotsPerUnit + 1;
        Port = GlobalPort % SlotsPerUnit;
    } else {
        Unit = GlobalPort / SlotsPerUnit;
        Port = GlobalPort == 0 ? 0 : SlotsPerUnit;
    }
}

// This is the inverse of GlobalPortToUnitPort for ports 1 to 64: unit 2, port 64 gives 128.
int32_t UnitPortToGlobalPort(int32_t Unit, int32_t Port) { return (Unit - 1) * SlotsPerUnit + Port; }
