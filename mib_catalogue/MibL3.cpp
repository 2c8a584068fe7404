// The layer-3 device tables (1.3.6.1.4.1.32473.11.70.9.3: RIP, IP interfaces, DHCP and DNS relay,
// MD5 keys, route redistribution, OSPF, DVMRP, PIM), IP forwarding (1.3.6.1.2.1.4.24), IPv6 routes
// and neighbours (1.3.6.1.4.1.32473.12.26) and RIPv2 (1.3.6.1.2.1.23).
// Tables are numbered in declaration order (MibL3#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibL3.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibL3#1: 1.3.6.1.4.1.32473.11.70.9.3.1.1, 7 rows; menu commands: SVT_SV.
namespace {
// Defined in the first block and reused by MibL3_1, MibL3_4, MibL3_6 and the Passive Mode column
// of MibL3_10. Those arrays reach it by name, so it must stay above all of them.
VtOptionList Opt1Other2Disabled3Enabled(Opt1Other2Disabled3EnabledTable);
}  // namespace
// Seven readwrite scalars, .1 to .7 under …3.1.1, all on one shared value list. There is no
// notaccess row, which matches the SVT_SV layout in the header.
const VtSNMPVarDesc MibL3_1[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.1", "RIP State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.2", "OSPF State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.3", "DVMRP State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.4", "PIM State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.5", "VRRP State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.6", "VRRP Ping State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.1.1.7", "DHCP Auto Config State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibL3#2: 1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1, 9 rows; layer-3 and system dialogs: MVT_UMV with 1 index column.
namespace {
// Address modes 1 to 4, used only by the Mode column of MibL3_2.
const VtOptionDesc OptModeTable[] = {
    {1, "other"}, {2, "manual"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}
};
// The table must be defined before this line, because the constructor names it directly.
VtOptionList OptMode(OptModeTable);
// Used here by Secondary, and later by Demand in MibL3_10 and Preempt Mode in MibL3_29.
VtOptionList Opt1True2False(Opt1True2FalseTable);
// Shared by the status columns of MibL3_2, _8, _9, _11, _14, _22, _25, _26, _29, _30 and _34. All
// of those come later in the file, so this definition has to stay ahead of them.
VtOptionList OptRowStatus(OptRowStatusTable);
// Values 1 to 3 for the readonly Oper State. The writable State column in the same array uses
// OptRowStatus instead.
const VtOptionDesc OptOperStateTable[] = {{1, "other"}, {2, "up"}, {3, "down"}, {0, nullptr}};
// Used only by the Oper State row of MibL3_2.
VtOptionList OptOperState(OptOperStateTable);
}  // namespace
// IP Address is the one notaccess index. IF Index is an ordinary readonly column here, although
// other arrays in this file use it as their index. The nine rows run .1 to .9 with no gaps.
const VtSNMPVarDesc MibL3_2[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.1", "IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.2", "IF Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.3", "Interface Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.4", "IP Subnet Mask", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.5", "VLAN Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.6", "Mode", integer, readwrite, &OptMode},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.7", "Secondary", integer, readwrite, &Opt1True2False},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.8", "State", integer, readwrite, &OptRowStatus},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.9", "Oper State", integer, readonly, &OptOperState},
    {},
};

// MibL3#3: 1.3.6.1.4.1.32473.11.70.9.3.2.2.1.1, 4 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// Route types for MibL3_3: 1 other, 2 static, 3 dynamic.
const VtOptionDesc OptTypeTable[] = {{1, "other"}, {2, "static"}, {3, "dynamic"}, {0, nullptr}};
// Used only by the Type column of MibL3_3.
VtOptionList OptType(OptTypeTable);
}  // namespace
// Every row after the IP Address index is readonly, which fits the MVT_FMV layout the header
// gives.
const VtSNMPVarDesc MibL3_3[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.2.2.1.1.1", "IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.2.1.1.2", "IP Subnet Mask", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.2.1.1.3", "Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.2.1.1.4", "Type", integer, readonly, &OptType},
    {},
};

// MibL3#4: 1.3.6.1.4.1.32473.11.70.9.3.3.1, 6 rows; menu commands: SVT_SV.
namespace {
// A 0/1 list for the two Option82 columns of MibL3_4. Relay DHCP State in the same array uses the
// list from the top of the file instead. The two lists are separate, so a raw number is not
// assumed to mean the same thing in both.
VtOptionList Opt0Disabled1Enabled(Opt0Disabled1EnabledTable);
// Starts at 0 with "replace". The value 0 therefore appears both as a real entry and in the
// closing {0, nullptr}, and only the null name tells them apart.
const VtOptionDesc OptRelayDHCPOption82PolicyTable[] = {
    {0, "replace"}, {1, "drop"}, {2, "keep"}, {0, nullptr}
};
// Used only by the Relay DHCP Option82 Policy column.
VtOptionList OptRelayDHCPOption82Policy(OptRelayDHCPOption82PolicyTable);
}  // namespace
const VtSNMPVarDesc MibL3_4[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.1", "Relay DHCP State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.2", "Relay DHCP Hop Count", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.3", "Relay DHCP Time Threshold", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.5", "Relay DHCP Option82 State", integer, readwrite, &Opt0Disabled1Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.6", "Relay DHCP Option82 Check State", integer, readwrite, &Opt0Disabled1Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.7", "Relay DHCP Option82 Policy", integer, readwrite, &OptRelayDHCPOption82Policy},
    {},
};

// MibL3#5: 1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1, 3 rows; layer-3 and system dialogs: MVT_FMV with 2 index columns.
namespace {
// Shared by MibL3_5, MibL3_15 and MibL3_16, all of which follow this block.
VtOptionList Opt1Other2Invalid3Valid(Opt1Other2Invalid3ValidTable);
}  // namespace
// Two notaccess index rows come first, a displaystr interface name and then an ipaddress server,
// matching the header's 2 index columns. The only writable column is State.
const VtSNMPVarDesc MibL3_5[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1.1", "Interface Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1.2", "Server", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1.3", "State", integer, readwrite, &Opt1Other2Invalid3Valid},
    {},
};

// MibL3#6: 1.3.6.1.4.1.32473.11.70.9.3.3.2, 5 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_6[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.1", "Relay DNS State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.2", "Relay DNS Primary Server", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.3", "Relay DNS Secondary Server", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.4", "Relay DNS Cache State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.5", "Relay DNS Static Table State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibL3#7: 1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1, 3 rows; layer-3 and system dialogs: MVT_UMV with 2 index columns.
namespace {
// Used by MibL3_7 here and later by the Status column of MibL3_31.
VtOptionList Opt2Invalid3Valid(Opt2Invalid3ValidTable);
}  // namespace
// Keyed by domain name plus IP address, both notaccess. It sits at …3.3.2.6.1, the .6 that follows
// the five scalars .1 to .5 of MibL3_6 under the same …3.3.2 group.
const VtSNMPVarDesc MibL3_7[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1.1", "Relay DNS Control Domain Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1.2", "Relay DNS Control IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1.3", "Relay DNS Control State", integer, readwrite, &Opt2Invalid3Valid},
    {},
};

// MibL3#8: 1.3.6.1.4.1.32473.11.70.9.3.4.1, 3 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibL3_8[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.4.1.1", "Md5 Key ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.4.1.2", "Md5 Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.4.1.3", "Md5 Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#9: 1.3.6.1.4.1.32473.11.70.9.3.5.1, 5 rows; layer-3 and system dialogs: MVT_UMV with 2 index columns.
namespace {
// Source protocols 1 to 5. The destination list below stops at 3, so 4 static and 5 local can
// appear only as a source.
const VtOptionDesc OptSourceProtocolTable[] = {
    {1, "other"}, {2, "rip"}, {3, "ospf"}, {4, "static"}, {5, "local"}, {0, nullptr}
};
// Used by the notaccess Source Protocol index of MibL3_9.
VtOptionList OptSourceProtocol(OptSourceProtocolTable);
// Destination protocols 1 to 3 share their numbers with the first three source entries, so 2 rip
// and 3 ospf mean the same on both sides.
const VtOptionDesc OptDestinationProtocolTable[] = {
    {1, "other"}, {2, "rip"}, {3, "ospf"}, {0, nullptr}
};
// Used by the notaccess Destination Protocol index of MibL3_9.
VtOptionList OptDestinationProtocol(OptDestinationProtocolTable);
// Ten contiguous values, 1 to 10. MibL3_9's readwrite Type column is the only user.
const VtOptionDesc OptTypeOf9Table[] = {
    {1, "other"}, {2, "all"}, {3, "type-1"}, {4, "type-2"}, {5, "internal"}, {6, "external"},
    {7, "inter-E1"}, {8, "inter-E2"}, {9, "extType1"}, {10, "extType2"}, {0, nullptr}
};
// Used only by the Type column of MibL3_9.
VtOptionList OptTypeOf9(OptTypeOf9Table);
}  // namespace
// Both index rows are notaccess yet carry value lists, so the source and destination that key a
// row are named from the two lists above. There are five rows, .1 to .5.
const VtSNMPVarDesc MibL3_9[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.5.1.1", "Source Protocol", integer, notaccess, &OptSourceProtocol},
    {"1.3.6.1.4.1.32473.11.70.9.3.5.1.2", "Destination Protocol", integer, notaccess, &OptDestinationProtocol},
    {"1.3.6.1.4.1.32473.11.70.9.3.5.1.3", "Type", integer, readwrite, &OptTypeOf9},
    {"1.3.6.1.4.1.32473.11.70.9.3.5.1.4", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.5.1.5", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#10: 1.3.6.1.4.1.32473.11.70.9.3.8.1, 22 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
// Interface network types. The value 4 is absent, so the list jumps from 3 pointToPoint to 5
// pointToMultipoint.
const VtOptionDesc OptTypeOf10Table[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {0, nullptr}
};
// Used only by the Type column of MibL3_10.
VtOptionList OptTypeOf10(OptTypeOf10Table);
// Only the Admin State column of MibL3_10 uses this list.
VtOptionList Opt1Enabled2Disabled(Opt1Enabled2DisabledTable);
// Interface states 1 to 7, used by the readonly State column of MibL3_10.
const VtOptionDesc OptStateTable[] = {
    {1, "down"}, {2, "loopback"}, {3, "waiting"}, {4, "pointToPoint"}, {5, "designatedRouter"},
    {6, "backupDesignatedRouter"}, {7, "otherDesignatedRouter"}, {0, nullptr}
};
// Used only by the State row of MibL3_10.
VtOptionList OptState(OptStateTable);
// Values 1 to 3 for the readwrite Multicast Forwarding column.
const VtOptionDesc OptMulticastForwardingTable[] = {
    {1, "blocked"}, {2, "multicast"}, {3, "unicast"}, {0, nullptr}
};
// Used only by MibL3_10.
VtOptionList OptMulticastForwarding(OptMulticastForwardingTable);
}  // namespace
// Keyed by IP Address plus Address Less IF, both notaccess. Columns run .1 to .21 and then .23,
// with .22 not listed, so 21 + 1 gives the 22 rows in the header. Auth Type is a plain integer
// with no list, while Passive Mode uses the list defined at the top of the file.
const VtSNMPVarDesc MibL3_10[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.1", "IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.2", "Address Less IF", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.3", "Area ID", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.4", "Type", integer, readwrite, &OptTypeOf10},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.5", "Admin State", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.6", "Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.7", "Transit Delay", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.8", "Retransmit Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.9", "Hello Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.10", "Dead Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.11", "Poll Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.12", "State", integer, readonly, &OptState},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.13", "Designated Router", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.14", "Designated Router", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.15", "Events", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.16", "Multicast Forwarding", integer, readwrite, &OptMulticastForwarding},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.17", "Demand", integer, readwrite, &Opt1True2False},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.18", "Auth Type", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.19", "Auth Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.20", "Auth Key ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.21", "Passive Mode", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.8.1.23", "Metric", integer, readwrite, nullptr},
    {},
};

// MibL3#11: 1.3.6.1.4.1.32473.11.70.9.3.7.1, 12 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
// Only two entries, 1 down and 4 pointToPoint, at the same numbers OptStateTable uses. A value
// such as 3, which OptStateTable names, has no entry here.
const VtOptionDesc OptStateOf11Table[] = {{1, "down"}, {4, "pointToPoint"}, {0, nullptr}};
// Used only by the readonly State column of MibL3_11.
VtOptionList OptStateOf11(OptStateOf11Table);
}  // namespace
// Keyed by area ID and neighbour, both notaccess. The twelve rows run .1 to .12 with no gaps, and
// the writable ones are the timers, the auth fields and Status.
const VtSNMPVarDesc MibL3_11[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.1", "Area ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.2", "Neighbor", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.3", "Transit Delay", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.4", "Retransmit Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.5", "Hello Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.6", "Retransmit Dead Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.7", "State", integer, readonly, &OptStateOf11},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.8", "Events", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.9", "Auth Type", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.10", "Auth Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.11", "Auth Key ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.7.1.12", "Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#12: 1.3.6.1.4.1.32473.11.70.9.3.2, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_12[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.2.4", "IP ARP Aging Time", integer, readwrite, nullptr},
    {},
};

// MibL3#13: 1.3.6.1.4.1.32473.11.70.9.3.6.1, 5 rows; layer-3 and system dialogs: MVT_UMV with 2 index columns.
namespace {
// A subset of the SNMPv2 row-status numbering: 1 active, 4 createAndGo and 6 destroy, with no 2, 3
// or 5. Only MibL3_13 uses it, while most status columns in this file use the shared OptRowStatus.
const VtOptionDesc OptStatusTable[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}
};
// Used only by the Status column of MibL3_13.
VtOptionList OptStatus(OptStatusTable);
}  // namespace
// Keyed by IP address and TOS, both notaccess. Metric, Area ID and Status are readwrite.
const VtSNMPVarDesc MibL3_13[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.6.1.1", "IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.6.1.2", "TOS", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.6.1.3", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.6.1.4", "Area ID", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.6.1.5", "Status", integer, readwrite, &OptStatus},
    {},
};

// MibL3#14: 1.3.6.1.4.1.32473.11.70.9.3.10.1, 5 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Area types 1 normal, 2 stub and 3 nssa, used by the Area Type column of MibL3_14.
const VtOptionDesc OptAreaTypeTable[] = {{1, "normal"}, {2, "stub"}, {3, "nssa"}, {0, nullptr}};
// Used only by MibL3_14.
VtOptionList OptAreaType(OptAreaTypeTable);
// Shared by Area Summary State and Area Translate State in MibL3_14.
VtOptionList Opt1None2Disabled3Enabled(Opt1None2Disabled3EnabledTable);
}  // namespace
// Area ID is the only index. Column .4 is not listed, so the five rows cover .1 to .3, .5 and .6.
const VtSNMPVarDesc MibL3_14[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.10.1.1", "Area ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.10.1.2", "Area Type", integer, readwrite, &OptAreaType},
    {"1.3.6.1.4.1.32473.11.70.9.3.10.1.3", "Area Summary State", integer, readwrite, &Opt1None2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.10.1.5", "Area Translate State", integer, readwrite, &Opt1None2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.3.10.1.6", "Area Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#15: 1.3.6.1.4.1.32473.11.70.9.3.2.5.1, 6 rows; layer-3 and system dialogs: MVT_UMV with 3 index columns.
namespace {
// Values 1 primary and 2 backup for the notaccess Backup State index of MibL3_15.
const VtOptionDesc OptBackupStateTable[] = {{1, "primary"}, {2, "backup"}, {0, nullptr}};
// MibL3_16 leaves out the Backup State row, so MibL3_15 is this list's only user.
VtOptionList OptBackupState(OptBackupStateTable);
}  // namespace
// Three notaccess rows come first: destination, mask and backup state. Next Hop, Metric and Status
// follow. MibL3_16 lists the same subtree without the Backup State row, giving five rows instead
// of six.
const VtSNMPVarDesc MibL3_15[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.1", "Route Destination", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.2", "Route Mask", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.3", "Backup State", integer, notaccess, &OptBackupState},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.4", "Next Hop", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.5", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.6", "Status", integer, readwrite, &Opt1Other2Invalid3Valid},
    {},
};

// MibL3#16: 1.3.6.1.4.1.32473.11.70.9.3.2.5.1, 5 rows; layer-3 and system dialogs: MVT_UMV with 3 index columns.
const VtSNMPVarDesc MibL3_16[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.1", "Route Destination", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.2", "Route Mask", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.4", "Next Hop", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.5", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.2.5.1.6", "Status", integer, readwrite, &Opt1Other2Invalid3Valid},
    {},
};

// MibL3#17: 1.3.6.1.4.1.32473.11.70.9.3.9, 7 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_17[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.9.1", "RIP", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.9.2", "OSPF Intra", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.9.3", "Static", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.9.4", "Local", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.9.5", "OSPF Inter", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.9.6", "OSPF ExtT1", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.9.7", "OSPF ExtT2", integer, readwrite, nullptr},
    {},
};

// MibL3#18: 1.3.6.1.4.1.32473.11.70.9.3.11.1, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_18[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.1.1", "Boot Strap Period", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.1.2", "Hash Mask Len", integer, readwrite, nullptr},
    {},
};

// MibL3#19: 1.3.6.1.4.1.32473.11.70.9.3.11.1.3.1, 2 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibL3_19[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.1.3.1.1", "Interface", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.1.3.1.2", "Priority", integer, readwrite, nullptr},
    {},
};

// MibL3#20: 1.3.6.1.4.1.32473.11.70.9.3.11.2, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_20[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.2.1", "RP Holdtime", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.2.2", "RP Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.2.3", "RP Wildcard Prefix Count", integer, readwrite, nullptr},
    {},
};

// MibL3#21: 1.3.6.1.4.1.32473.11.70.9.3.11.3, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_21[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.3.1", "Last Hop Spt Threshold", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.3.2", "RP Spt Threshold", displaystr, readwrite, nullptr},
    {},
};

// MibL3#22: 1.3.6.1.4.1.32473.11.70.9.3.11.4.1, 2 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibL3_22[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.4.1.1", "RP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.4.1.2", "State", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#23: 1.3.6.1.4.1.32473.11.70.9.3.11.5, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_23[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.5.1", "Probe Time", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.5.2", "Suppression Time", integer, readwrite, nullptr},
    {},
};

// MibL3#24: 1.3.6.1.4.1.32473.11.70.9.3.11.5.3.1, 2 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibL3_24[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.5.3.1.1", "Interface", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.5.3.1.2", "DR Priority", guage, readwrite, nullptr},
    {},
};

// MibL3#25: 1.3.6.1.4.1.32473.11.70.9.3.11.6.1, 4 rows; menu commands: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibL3_25[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.11.6.1.1", "Group Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.6.1.2", "Group Mask", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.6.1.3", "Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.11.6.1.4", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#26: 1.3.6.1.4.1.32473.11.70.9.3.12.1, 8 rows; layer-3 and system dialogs: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibL3_26[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.1", "Interface Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.2", "Local Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.3", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.4", "Probe", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.5", "Neighbor Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.6", "State", integer, readwrite, &OptRowStatus},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.7", "Bad Packets Received", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.12.1.8", "Bad Routes Received", counter, readonly, nullptr},
    {},
};

// MibL3#27: 1.3.6.1.4.1.32473.11.70.9.3.13.1.1, 8 rows; menu commands: MVT_FMV with 4 index columns.
namespace {
// Link-state types 1 to 7. MibL3_28 keeps only 5 and 7, at these same numbers.
const VtOptionDesc OptTypeOf27Table[] = {
    {1, "routerLink"}, {2, "networkLink"}, {3, "summaryLink"}, {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}, {0, nullptr}
};
// Used only by the notaccess Type row of MibL3_27.
VtOptionList OptTypeOf27(OptTypeOf27Table);
}  // namespace
// Area ID, Type and Link State ID are notaccess, and every other row is readonly. Sequence No is
// an octetstr, Age a guage and Checksum an integer, giving eight rows.
const VtSNMPVarDesc MibL3_27[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.1", "Area ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.2", "Type", integer, notaccess, &OptTypeOf27},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.3", "Link State ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.4", "Router ID", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.5", "Metric", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.6", "Sequence No", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.7", "Age", guage, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.1.1.8", "Checksum", integer, readonly, nullptr},
    {},
};

// MibL3#28: 1.3.6.1.4.1.32473.11.70.9.3.13.2.1, 10 rows; menu commands: MVT_FMV with 3 index columns.
namespace {
// Only 5 asExternalLink and 7 nssaExternalLink, numbered as in OptTypeOf27Table.
const VtOptionDesc OptTypeOf28Table[] = {
    {5, "asExternalLink"}, {7, "nssaExternalLink"}, {0, nullptr}
};
// Used by the notaccess Type row of MibL3_28.
VtOptionList OptTypeOf28(OptTypeOf28Table);
// Like the Option82 policy table, this one has a real entry at 0 ("unrecognized"), which only its
// name separates from the closing {0, nullptr}.
const VtOptionDesc OptMetricTypeTable[] = {
    {0, "unrecognized"}, {1, "type-1"}, {2, "type-2"}, {0, nullptr}
};
// Used only by the readonly Metric Type column.
VtOptionList OptMetricType(OptMetricTypeTable);
}  // namespace
// Type, Link State ID and Router ID are the three notaccess rows, matching the header's 3 index
// columns. Route Tag is a displaystr, and all ten rows after the index are readonly.
const VtSNMPVarDesc MibL3_28[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.1", "Type", integer, notaccess, &OptTypeOf28},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.2", "Link State ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.3", "Router ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.4", "Metric", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.5", "Metric Type", integer, readonly, &OptMetricType},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.6", "Sequence No", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.7", "Age", guage, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.8", "Checksum", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.9", "Forwarding Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.13.2.1.10", "Route Tag", displaystr, readonly, nullptr},
    {},
};

// MibL3#29: 1.3.6.1.4.1.32473.11.70.9.3.14.1.1, 16 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
// Names the readonly State column of MibL3_29.
VtOptionList Opt1Initialize2Backup3Master(Opt1Initialize2Backup3MasterTable);
// Names the readwrite Admin State column of MibL3_29.
VtOptionList Opt1Up2Down(Opt1Up2DownTable);
// Starts at 0 "other", then 1 disabled and 2 enabled, so a raw 2 reads "enabled" in this column.
// The global VRRP State in MibL3_1 uses a separate list, so the numbers of the two columns are not
// assumed to line up.
const VtOptionDesc OptCheckCriticalIPStateTable[] = {
    {0, "other"}, {1, "disabled"}, {2, "enabled"}, {0, nullptr}
};
// Used only by Check Critical IP State.
VtOptionList OptCheckCriticalIPState(OptCheckCriticalIPStateTable);
// The VRRP Auth Type column uses this list, while the Auth Type columns of MibL3_10 and MibL3_11
// are plain integers with no list.
VtOptionList OptVrrpAuthType(OptVrrpAuthTypeTable);
}  // namespace
// Keyed by IF Index and Virtual ID, with sixteen rows from .1 to .16. Virtual IP Address and
// Critical IP Address are readwrite, and Master IP Address and Virtual Router Up Time are
// readonly.
const VtSNMPVarDesc MibL3_29[] = {
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.1", "IF Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.2", "Virtual ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.3", "Virtual MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.4", "State", integer, readonly, &Opt1Initialize2Backup3Master},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.5", "Admin State", integer, readwrite, &Opt1Up2Down},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.6", "Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.7", "Master IP Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.8", "Critical IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.9", "Check Critical IP State", integer, readwrite, &OptCheckCriticalIPState},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.10", "Auth Type", integer, readwrite, &OptVrrpAuthType},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.11", "Auth Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.12", "Advertisement Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.13", "Preempt Mode", integer, readwrite, &Opt1True2False},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.14", "Virtual Router Up Time", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.15", "Virtual IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.3.14.1.1.16", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#30: 1.3.6.1.2.1.4.24.4.1, 16 rows; layer-3 and system dialogs: MVT_UMV with 4 index columns.
namespace {
// Route types 1 to 4 for the readwrite Type column of MibL3_30.
const VtOptionDesc OptTypeOf30Table[] = {
    {1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}, {0, nullptr}
};
// Used only by MibL3_30.
VtOptionList OptTypeOf30(OptTypeOf30Table);
// Sixteen contiguous route-origin values, 1 to 16, for the readonly Protocol column.
const VtOptionDesc OptProtocolTable[] = {
    {1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"}, {5, "egp"}, {6, "ggp"}, {7, "hello"},
    {8, "rip"}, {9, "isIs"}, {10, "esIs"}, {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"},
    {14, "bgp"}, {15, "idpr"}, {16, "ciscoEigrp"}, {0, nullptr}
};
// Used only by the Protocol column of MibL3_30.
VtOptionList OptProtocol(OptProtocolTable);
}  // namespace
// Four notaccess rows form the index: destination, mask, TOS and next hop. Info uses objectid
// syntax, Metric1 to Metric5 are plain readwrite integers, and Route Status uses OptRowStatus,
// giving 16 rows.
const VtSNMPVarDesc MibL3_30[] = {
    {"1.3.6.1.2.1.4.24.4.1.1", "Destination IP", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.2", "NetMask", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.3", "Tos", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.4", "Next Hop", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.5", "IF Index", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.6", "Type", integer, readwrite, &OptTypeOf30},
    {"1.3.6.1.2.1.4.24.4.1.7", "Protocol", integer, readonly, &OptProtocol},
    {"1.3.6.1.2.1.4.24.4.1.8", "Age", integer, readonly, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.9", "Info", objectid, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.10", "Next Hop Autonomous System", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.11", "Metric1", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.12", "Metric2", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.13", "Metric3", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.14", "Metric4", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.15", "Metric5", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.4.24.4.1.16", "Route Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibL3#31: 1.3.6.1.4.1.32473.12.26.3.1.1, 5 rows; layer-3 and system dialogs: MVT_UMV with 3 index columns.
const VtSNMPVarDesc MibL3_31[] = {
    {"1.3.6.1.4.1.32473.12.26.3.1.1.1", "Destination", ipv6address, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.2", "Mask", ipv6address, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.3", "Next Hop", ipv6address, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.4", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.5", "Status", integer, readwrite, &Opt2Invalid3Valid},
    {},
};

// MibL3#32: 1.3.6.1.4.1.32473.12.26.4.7.1, 4 rows; layer-3 and system dialogs: MVT_UMV with 2 index columns.
namespace {
// Neighbour entry types. A raw 2 reads "invalid" here but "static" in OptTypeTable of MibL3_3, and
// 4 static exists only here, so the two Type lists cannot be swapped.
const VtOptionDesc OptTypeOf32Table[] = {
    {1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {0, nullptr}
};
// Used only by the Type column of MibL3_32.
VtOptionList OptTypeOf32(OptTypeOf32Table);
}  // namespace
// Keyed by IF Index and an ipv6address, both notaccess. The two remaining rows, MAC Address and
// Type, are both readwrite.
const VtSNMPVarDesc MibL3_32[] = {
    {"1.3.6.1.4.1.32473.12.26.4.7.1.1", "IF Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.26.4.7.1.2", "IP Address", ipv6address, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.26.4.7.1.3", "MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.26.4.7.1.4", "Type", integer, readwrite, &OptTypeOf32},
    {},
};

// MibL3#33: 1.3.6.1.2.1.23.1, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibL3_33[] = {
    {"1.3.6.1.2.1.23.1.1", "Route Changes", counter, readonly, nullptr},
    {"1.3.6.1.2.1.23.1.2", "Queries", counter, readonly, nullptr},
    {},
};

// MibL3#34: 1.3.6.1.2.1.23.2.1, 5 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibL3_34[] = {
    {"1.3.6.1.2.1.23.2.1.1", "IP Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.23.2.1.2", "Received Bad Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.23.2.1.3", "Received Bad Routes", counter, readonly, nullptr},
    {"1.3.6.1.2.1.23.2.1.4", "Sent Updates", counter, readonly, nullptr},
    {"1.3.6.1.2.1.23.2.1.5", "Status", integer, readonly, &OptRowStatus},
    {},
};

// MibL3#35: 1.3.6.1.2.1.23.2.1, 2 rows; opened by nothing, so its rows are not kept.

// MibL3#36: 1.3.6.1.2.1.23.3.1, 8 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Values 1 and 2. The display names contain a space ("Simple Password"), unlike the run-together
// names in the other tables here.
const VtOptionDesc OptAuthenticationTypeTable[] = {
    {1, "None"}, {2, "Simple Password"}, {0, nullptr}
};
// Used only by the Authentication Type column of MibL3_36.
VtOptionList OptAuthenticationType(OptAuthenticationTypeTable);
// Values 1 to 4 for what an interface sends, from 1 doNotSend up to 4 ripVersion2.
const VtOptionDesc OptInterfaceSendTable[] = {
    {1, "doNotSend"}, {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"}, {0, nullptr}
};
// Used only by the Interface Send column.
VtOptionList OptInterfaceSend(OptInterfaceSendTable);
// Values 1 to 4 for what an interface accepts; 3 accepts either version.
const VtOptionDesc OptAcceptedRIPVersionTable[] = {
    {1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}, {0, nullptr}
};
// Used only by the Accepted RIP Version column.
VtOptionList OptAcceptedRIPVersion(OptAcceptedRIPVersionTable);
// A row-status subset with values 1, 2, 4 and 6. It matches OptStatusTable of MibL3_13 except that
// it also keeps 2 notInService.
const VtOptionDesc OptIFConfigStatusTable[] = {
    {1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}
};
// Used only by IF Config Status.
VtOptionList OptIFConfigStatus(OptIFConfigStatusTable);
}  // namespace
// IP Address is a readonly column here rather than a notaccess index, as in MibL3_34. Column .2 is
// not listed, so the eight rows cover .1 and .3 to .9. Authentication Key is a readwrite
// displaystr.
const VtSNMPVarDesc MibL3_36[] = {
    {"1.3.6.1.2.1.23.3.1.1", "IP Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type", integer, readwrite, &OptAuthenticationType},
    {"1.3.6.1.2.1.23.3.1.4", "Authentication Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send", integer, readwrite, &OptInterfaceSend},
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", integer, readwrite, &OptAcceptedRIPVersion},
    {"1.3.6.1.2.1.23.3.1.7", "IF Config Default Metric", integer, readonly, nullptr},
    {"1.3.6.1.2.1.23.3.1.8", "IF Config Status", integer, readwrite, &OptIFConfigStatus},
    {"1.3.6.1.2.1.23.3.1.9", "Interface Source Address", ipaddress, readonly, nullptr},
    {},
};

// MibL3#37: 1.3.6.1.2.1.23.4.1, 6 rows; opened by nothing, so its rows are not kept.

// MibL3#38: 1.3.6.1.2.1.23.4.1, 2 rows; opened by nothing, so its rows are not kept.
