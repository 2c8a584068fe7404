// The P-BRIDGE and Q-BRIDGE tables (1.3.6.1.2.1.17.6 and .7) with the bridge port objects they
// need.
// Tables are numbered in declaration order (MibQBridge#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibQBridge.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibQBridge#1: 1.3.6.1.2.1.17.1, 1 row; opened by nothing, so its rows are not kept.

// MibQBridge#2: 1.3.6.1.2.1.17.1.4.1, 1 row; opened by nothing, so its rows are not kept.

// MibQBridge#3: 1.3.6.1.2.1.17.4.4.1, 1 row; opened by nothing, so its rows are not kept.

// MibQBridge#4: 1.3.6.1.2.1.17.4, 4 rows; menu commands: MVT_FMV with 0 index columns.
const VtSNMPVarDesc MibQBridge_4[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC Port In Frames", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Port Out Frames", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC Port In Discards", integer, readonly, nullptr},
    {},
};

// MibQBridge#5: 1.3.6.1.2.1.17.4, 4 rows; menu commands: MVT_FMV with 0 index columns.
const VtSNMPVarDesc MibQBridge_5[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", counter, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", counter, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", counter, readonly, nullptr},
    {},
};

// MibQBridge#6: 1.3.6.1.2.1.17, 2 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibQBridge_6[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", bitstr, readonly, nullptr},
    {},
};

// MibQBridge#7: 1.3.6.1.2.1.17.6.1.1, 1 row; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibQBridge_7[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", bitstr, readonly, nullptr},
    {},
};

// MibQBridge#8: 1.3.6.1.2.1.17.6.1.1, 1 row; layer-2 dialogs: SVT_SV.
namespace {
VtOptionList Opt1True2False(Opt1True2FalseTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_8[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", integer, readonly, &Opt1True2False},
    {},
};

// MibQBridge#9: 1.3.6.1.2.1.17.6.1.1, 1 row; opened by nothing, so its rows are not kept.

// MibQBridge#10: 1.3.6.1.2.1.17, 3 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibQBridge_10[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Port Num Traffic Classes", integer, readonly, nullptr},
    {},
};

// MibQBridge#11: 1.3.6.1.2.1.17, 3 rows; menu commands: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibQBridge_11[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", integer, readwrite, nullptr},
    {},
};

// MibQBridge#12: 1.3.6.1.2.1.17, 3 rows; menu commands: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibQBridge_12[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Mapped Traffic Class", integer, readwrite, nullptr},
    {},
};

// MibQBridge#13: 1.3.6.1.2.1.17, 3 rows; menu commands: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibQBridge_13[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Port Outbound Access Priority", integer, readonly, nullptr},
    {},
};

// MibQBridge#14: 1.3.6.1.2.1.17, 4 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibQBridge_14[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.6.1.3.1.1.1", "GARP Join Time", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.17.6.1.3.1.1.2", "GARP Leave Time", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.17.6.1.3.1.1.3", "GARP Leave All Time", integer, readwrite, nullptr},
    {},
};

// MibQBridge#15: 1.3.6.1.2.1.17, 4 rows; opened by nothing, so its rows are not kept.

// MibQBridge#16: 1.3.6.1.2.1.17.4.3.1, 3 rows; opened by nothing, so its rows are not kept.

// MibQBridge#17: 1.3.6.1.2.1.17.7.1.1, 5 rows; layer-2 dialogs: SVT_SV.
namespace {
VtOptionList Opt1Enabled2Disabled(Opt1Enabled2DisabledTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_17[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", guage, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Num Of VLANs", guage, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", integer, readwrite, &Opt1Enabled2Disabled},
    {},
};

// MibQBridge#18: 1.3.6.1.2.1.17.7.1.2.1.1, 2 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibQBridge_18[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", guage, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", counter, readonly, nullptr},
    {},
};

// MibQBridge#19: 1.3.6.1.2.1.17.7.1, 4 rows; menu commands and layer-2 dialogs: MVT_FMV with 2 index columns; MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibQBridge_19[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", octetstr, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", octetstr, readonly, nullptr},
    {},
};

// MibQBridge#20: 1.3.6.1.2.1.17.7.1, 4 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibQBridge_20[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", bitstr, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", bitstr, readwrite, nullptr},
    {},
};

// MibQBridge#21: 1.3.6.1.2.1.17.7.1, 4 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibQBridge_21[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.5.1.1", "Unregistered Ports", octetstr, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.5.1.2", "Unregistered Static Ports", octetstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.5.1.3", "Unregistered Forbidden Ports", octetstr, readwrite, nullptr},
    {},
};

// MibQBridge#22: 1.3.6.1.2.1.17.7.1.4.2.1, 7 rows; layer-2 dialogs: MVT_UMV with 2 index columns.
namespace {
const VtOptionDesc OptVLANStatusTable[] = {
    {1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}
};
VtOptionList OptVLANStatus(OptVLANStatusTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_22[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", timeticks, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", guage, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", guage, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", octetstr, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", octetstr, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", integer, readonly, &OptVLANStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", timeticks, readonly, nullptr},
    {},
};

// MibQBridge#23: 1.3.6.1.2.1.17.7.1.4, 6 rows; layer-2 dialogs: MVT_UMV with 1 index column.
namespace {
const VtOptionDesc OptStatusTable[] = {
    {1, "Active"}, {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"}, {5, "CreateAndWait"},
    {6, "Destroy"}, {0, nullptr}
};
VtOptionList OptStatus(OptStatusTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_23[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", integer, readwrite, &OptStatus},
    {},
};

// MibQBridge#24: 1.3.6.1.2.1.17, 7 rows; layer-2 dialogs: MVT_FMV with 1 index column.
namespace {
const VtOptionDesc OptAcceptableFrameTypesTable[] = {
    {1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {0, nullptr}
};
VtOptionList OptAcceptableFrameTypes(OptAcceptableFrameTypesTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_24[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", guage, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", integer, readwrite, &OptAcceptableFrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", integer, readwrite, &Opt1True2False},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", counter, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", macaddress, readonly, nullptr},
    {},
};

// MibQBridge#25: 1.3.6.1.2.1.17, 8 rows; opened by nothing, so its rows are not kept.

// MibQBridge#26: 1.3.6.1.2.1.17.7.1.4.6.1, 6 rows; opened by nothing, so its rows are not kept.

// MibQBridge#27: 1.3.6.1.2.1.17, 5 rows; opened by nothing, so its rows are not kept.

// MibQBridge#28: 1.3.6.1.2.1.17.7.1.4.7.1, 3 rows; opened by nothing, so its rows are not kept.

// MibQBridge#29: 1.3.6.1.2.1.17.7.1.4.8.1, 4 rows; opened by nothing, so its rows are not kept.

// MibQBridge#30: 1.3.6.1.2.1.17.7.1.4, 1 row; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibQBridge_30[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Num Deletes", counter, readonly, nullptr},
    {},
};

// MibQBridge#31: 1.3.6.1.2.1.17.7.1.4, 2 rows; opened by nothing, so its rows are not kept.

// MibQBridge#32: 1.3.6.1.2.1.17.7.1.4, 1 row; layer-2 dialogs: SVT_SV.
namespace {
VtOptionList Opt1Independent2Shared(Opt1Independent2SharedTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_32[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", integer, readonly, &Opt1Independent2Shared},
    {},
};

// MibQBridge#33: 1.3.6.1.2.1.17.7.1, 5 rows; layer-2 dialogs: MVT_UMV with 3 index columns.
namespace {
VtOptionList OptStaticStatus(OptStaticStatusTable);
}  // namespace
const VtSNMPVarDesc MibQBridge_33[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", integer, readwrite, &OptStaticStatus},
    {},
};

// MibQBridge#34: 1.3.6.1.2.1.17.7.1.3.2.1, 5 rows; opened by nothing, so its rows are not kept.

// MibQBridge#35: 1.3.6.1.2.1.17.7.1, 5 rows; layer-2 dialogs: MVT_UMV with 3 index columns.
const VtSNMPVarDesc MibQBridge_35[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "ReceivePort", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Ports Unicast Allowed To GoTo", bitstr, readwrite, nullptr},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", integer, readwrite, &OptStaticStatus},
    {},
};

// MibQBridge#36: 1.3.6.1.2.1.17.7.1.3.1.1, 4 rows; opened by nothing, so its rows are not kept.

// MibQBridge#37: 1.3.6.1.4.1.32473.11.32.2.1.2, 1 row; opened by nothing, so its rows are not kept.
