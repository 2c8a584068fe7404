// Descriptor tables the dialog-kit tests open: groups and tables the simulated switch serves.
#pragma once
#include "snmp_access/VtSNMPVarList.h"
#include "snmp_access/util/VtOptionList.h"

#include <cstdint>

class TWinControl;
class VtSNMPRequest2Edits;

namespace kit_test {

extern VtOptionList OptStackMode;   // 1 enabled, 2 disabled, 3 other
extern VtOptionList OptRowStatus;   // active ... destroy
extern VtOptionList OptEntryStatus; // RMON: valid, createRequest, underCreation, invalid

// sysDescr and sysUpTime (read-only), sysContact, sysName, sysLocation and the stacking mode.
extern const VtSNMPVarDesc SystemGroup[];
// One writable scalar (sysName) beside a read-only one.
extern const VtSNMPVarDesc OneWritable[];
// Read-only scalars only.
extern const VtSNMPVarDesc ReadOnlyGroup[];
// dot1qVlanStaticTable: VLAN id (index), name, egress, forbidden, untagged, row status.
extern const VtSNMPVarDesc VlanStatic[];
constexpr int VlanStatusRow = 5;
// ifTable: index, description, admin status.
extern const VtSNMPVarDesc IfTable[];
// RMON etherStatsTable: index, data source, owner, status.
extern const VtSNMPVarDesc EtherStats[];

// The simulated switch's table of rows that lack cells (1.3.6.1.4.1.32473.99.7.1): index,
// name, value, four counters, row status. Row 2 has no name, row 3 no value, row 4 no name,
// value, first or second counter.
extern const VtSNMPVarDesc AbsentCells[];
constexpr int AbsentCellsStatusRow = 7;

// A binder owned by Form over Table (Kind and the number of index columns as the list takes
// them), its list named Name.
VtSNMPRequest2Edits *NewBinder(TWinControl *Form, const VtSNMPVarDesc *Table, uint8_t Kind, int Keys,
                               const char *Name);

}  // namespace kit_test
