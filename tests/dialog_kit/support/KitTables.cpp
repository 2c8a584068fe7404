/*
 * Defines the descriptor tables and option lists the dialog-kit tests open against the simulated
 * switch, plus NewBinder, which turns one table into a binder's variable list. Each descriptor row
 * pairs an OID and a caption with two numbers and an optional option list. The option lists are
 * built from number-and-name pair arrays kept private to this file. Every descriptor table ends
 * with End and every pair array with {0, nullptr}. In each table with index columns, those columns
 * come first, so the Keys count a caller passes to NewBinder covers the leading rows.
 */
#include "support/KitTables.h"

#include "snmp_access/VtSNMPRequest2Edits.h"

namespace kit_test {

namespace {
// The all-null row that each descriptor table below ends with.
constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// The pair arrays sit in the unnamed namespace, so other files reach them only through the
// VtOptionList objects built from them below.
const VtOptionDesc StackModeTable[] = {{1, "enabled"}, {2, "disabled"}, {3, "other"}, {0, nullptr}};
const VtOptionDesc RowStatusTable[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                       {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
const VtOptionDesc EntryStatusTable[] = {
    {1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}, {0, nullptr}};
}  // namespace

// Descriptor rows point at these by address: the stacking-mode row of SystemGroup and the status
// rows of VlanStatic, EtherStats and AbsentCells.
VtOptionList OptStackMode(StackModeTable);
VtOptionList OptRowStatus(RowStatusTable);
VtOptionList OptEntryStatus(EntryStatusTable);

const VtSNMPVarDesc SystemGroup[] = {
    {"1.3.6.1.2.1.1.1", "System Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.3", "System Up Time", 67, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.4", "System Contact", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.5", "System Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.6", "System Location", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.2", "Stacking Mode", 2, 6, &OptStackMode, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    End,
};

const VtSNMPVarDesc OneWritable[] = {
    {"1.3.6.1.2.1.1.1", "System Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.5", "System Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

const VtSNMPVarDesc ReadOnlyGroup[] = {
    {"1.3.6.1.2.1.1.1", "System Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.3", "System Up Time", 67, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// Status is the sixth row, index 5, which is the value VlanStatusRow in the header names.
const VtSNMPVarDesc VlanStatic[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", 66, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", 3, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", 3, 6, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", 3, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", 2, 6, &OptRowStatus, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

const VtSNMPVarDesc IfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.2", "Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

const VtSNMPVarDesc EtherStats[] = {
    {"1.3.6.1.2.1.16.1.1.1.1", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.16.1.1.1.2", "Data Source", 6, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.16.1.1.1.20", "Owner", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.16.1.1.1.21", "Status", 2, 6, &OptEntryStatus, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// Status is the eighth row, index 7, matching AbsentCellsStatusRow; Index is row 0, so one key
// column leads.
const VtSNMPVarDesc AbsentCells[] = {
    {"1.3.6.1.4.1.32473.99.7.1.1", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.2", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.3", "Value", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.4", "First", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.5", "Second", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.6", "Third", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.7", "Fourth", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.8", "Status", 2, 6, &OptRowStatus, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// Form is passed to the binder's constructor as its owner, and the caller gets back the raw
// pointer.
VtSNMPRequest2Edits *NewBinder(TWinControl *Form, const VtSNMPVarDesc *Table, uint8_t Kind, int Keys,
                               const char *Name)
{
    auto *b = new VtSNMPRequest2Edits(Form);
    b->Request->VarList = VtSNMPVarList(Table, Kind, Keys);
    // Name is set after the list is assigned, because the assignment replaces the whole list
    // object and would drop a name set earlier.
    b->Request->VarList.Name = Name;
    return b;
}

}  // namespace kit_test
