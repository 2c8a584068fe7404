#pragma once
// Port grids of the port-list dialogs: one port picker per port-list column, the same unit
// pages on every picker, the ports each present unit's model has; the bit-number text the
// pickers' check boxes are bound with; the list of present stack units some dialogs check
// typed unit and port numbers against; and global port numbers as unit and port.

#include <cstdint>
#include <string>
#include <vector>

class TControl;
class TForm;
class TMemo;
class TStatusPanel;
class TStatusBar;
class TStackingPortUitForm;
class TWinControl;

// One present stack unit.
struct TUnitInformation {
    int32_t UnitNumber = -1;  // from the unit-list caption; -1 when it is not a number
    int32_t PortCount = 0;    // front ports of its model; 0 for a model no picker knows
    std::string ModuleName;
};

// The present units in unit-list order.
class TUnitInformationList {
public:
    void Append(int32_t UnitNumber, int32_t PortCount, const std::string &ModuleName);
    void Clear() { FNodes.clear(); }
    bool Empty() const { return FNodes.empty(); }
    const std::vector<TUnitInformation> &Nodes() const { return FNodes; }
    // The first unit with that number, or null when the unit is not present.
    const TUnitInformation *Find(int32_t UnitNumber) const;

private:
    std::vector<TUnitInformation> FNodes;
};

// What differs between the dialogs that build grids.
struct TStackPortGridOptions {
    // One panel per grid, in grid order.
    std::vector<TWinControl *> Panels;
    // Where a failure's message goes: a line added to the memo, or the panel's text replaced.
    TMemo *MessageMemo = nullptr;
    TStatusPanel *MessagePanel = nullptr;
    // A status bar without panels: its simple text is replaced.
    TStatusBar *MessageBar = nullptr;
    // Whether the unit list is checked (and read when empty) before the pickers are made.
    bool CheckUnitListFirst = false;
    // Pages a standalone device gets: 1, or 12 for the forwarding viewers (11 in one ACL form).
    int StandalonePages = 1;
    // Filled with the present units when given.
    TUnitInformationList *UnitList = nullptr;
};

// Whether the device's stacking mode reads "enabled".
bool StackModeEnabled();

// Builds the pickers, owned by Dialog, in the panels' order; returns them in that order. A
// failure on the stacked path goes to the message sink and ends the build, leaving what was made.
std::vector<TStackingPortUitForm *> BuildStackPortGrid(TForm *Dialog, const TStackPortGridOptions &Options);

// The present units by the unit list alone, for a dialog without grids; failures to start the
// read of an empty unit list go to MessagePanel.
void BuildUnitInformationList(TUnitInformationList &List, TStatusPanel *MessagePanel);

// "0,1,...,Count-1": the bit numbers a picker's boxes are bound with.
std::string PortBitNumberText(int Count);
// 768 numbers when stacked, else 64.
std::string PortBitNumberText();

// Boxes a port-list column is bound to per grid: 768 when stacked, else 64.
int PortBoxCount();

// Unchecks boxes 0 to Count - 1 of every picker, box number by box number (a picker with fewer
// boxes keeps going with the others).
void UncheckPortBoxes(const std::vector<TStackingPortUitForm *> &Pickers, int Count);

// A picker's check boxes as the binder's control list.
std::vector<TControl *> PortControls(const TStackingPortUitForm *Picker);

// A stored global port number as unit and port: p mod 64 = 0 is port 64 of unit p div 64
// (0 gives unit 0 and port 0).
void GlobalPortToUnitPort(int32_t GlobalPort, int32_t &Unit, int32_t &Port);
// The global port number of a typed unit and port.
int32_t UnitPortToGlobalPort(int32_t Unit, int32_t Port);
