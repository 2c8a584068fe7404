// Access-control profiles and rules under 1.3.6.1.4.1.32473.12.9 (Ethernet, IP, packet-content and
// IPv6 masks and rules, CPU interface filtering) and the older access-control tables under
// 1.3.6.1.4.1.32473.11.5.
// Tables are numbered in declaration order (MibAcl#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibAcl.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibAcl#1: 1.3.6.1.4.1.32473.12.9.2.1.1, 8 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
// Wraps Opt1Enabled2DisabledTable, which this file does not define. The anonymous namespace gives
// the list internal linkage, so a list of the same name in another catalogue file is a separate
// object. Tables further down reuse this one list by address (MibAcl_3, 4, 6, 12, 13, 14 and 16),
// so it has to stay declared above all of them. The descriptor arrays hold only its address, which
// is a link-time constant, so their initialization does not wait on this constructor.
VtOptionList Opt1Enabled2Disabled(Opt1Enabled2DisabledTable);
// Shared by two tables. Row .3 of the Ethernet mask table (MibAcl_1) and row .3 of the CPU
// Ethernet profile (MibAcl_14) both point here. Editing the wrapped table changes the labels of
// both columns at once.
VtOptionList OptMacMaskState(OptMacMaskStateTable);
// Used by the last row of every table kept in this file except MibAcl_13, whose only row is a
// scalar. The MibDot1x file builds its own object of this name from the same table. The two
// objects do not clash because each sits in its own file's anonymous namespace.
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
// Each entry holds five fields: identifier, label, syntax, access, and either an option list or
// nullptr. A nullptr means the column has no named values. The trailing {} value-initializes every
// field, so its identifier is null, and it is not counted in the header's 8 rows. The one
// notaccess row, .1, is the single index column. The root comes out as the common prefix of rows
// .1 to .8, which is 1.3.6.1.4.1.32473.12.9.2.1.1.
const VtSNMPVarDesc MibAcl_1[] = {
    {"1.3.6.1.4.1.32473.12.9.2.1.1.1", "Ethernet Mask ID ", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.2", "Use VLAN", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.3", "MAC Address Mask State", integer, readwrite, &OptMacMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.5", "MAC Address Mask Destination", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.6", "Use 8021p", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.7", "Use Ethernet Type", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.8", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#2: 1.3.6.1.4.1.32473.12.9.2.2.1, 16 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
// Used by row .3 of MibAcl_2 and row .3 of MibAcl_16. It differs only in letter case from
// OptIPAddressMaskState further down, which belongs to the IPv6 mask table. Because C++ names are
// case-sensitive, both lists coexist, and picking the wrong one attaches the other table's codes
// without any compile error.
VtOptionList OptIpMaskState(OptIpMaskStateTable);
// The same code list labels a settable column and a read-only one. "Use Protocol Type" (.7) is
// readwrite in the profile tables MibAcl_2 and MibAcl_16. "Protocol" (.7) is readonly in the rule
// tables MibAcl_4 and MibAcl_17.
VtOptionList OptIpProtocolType(OptIpProtocolTypeTable);
// Attached to the "TCP Option" (.10) and "UDP Option" (.11) rows of both MibAcl_2 and MibAcl_16.
// Changing this list affects all four columns.
VtOptionList OptAddrMaskState(OptAddrMaskStateTable);
// A separate list from Opt1Enabled2Disabled; the names differ only by the letter "d". MibAcl_2
// uses both: "Use DSCP" takes the other list, while "TCP Flag Bit" and "Protocol ID Option" take
// this one. MibAcl_11 and MibAcl_16 also use it.
VtOptionList Opt1Enable2Disable(Opt1Enable2DisableTable);
}  // namespace
// A row's place in the array is not its column number. The sixteen rows carry sub-identifiers 1, 3
// to 7, and 10 to 19, so the numbering jumps past 2, 8 and 9. Row .17 is an integer with no option
// list, while the mask rows .12, .13 and .18 are octetstr.
const VtSNMPVarDesc MibAcl_2[] = {
    {"1.3.6.1.4.1.32473.12.9.2.2.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.3", "Address Mask State", integer, readwrite, &OptIpMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.4", "Source IP Address Mask", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.5", "Destination IP Address Mask", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.6", "Use DSCP", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.7", "Use Protocol Type", integer, readwrite, &OptIpProtocolType},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.10", "TCP Option", integer, readwrite, &OptAddrMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.11", "UDP Option", integer, readwrite, &OptAddrMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.12", "TCP or UDP Source Port Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.14", "TCP Flag Bit", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.15", "TCP Flag Bit Mask", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.16", "Protocol ID Option", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.17", "Protocol ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.18", "Protocol ID Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.19", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#3: 1.3.6.1.4.1.32473.12.9.3.1.1, 15 rows; security dialogs: MVT_UMV with 2 index columns.
namespace {
// Attached to the Permit row of every two-index table kept here: MibAcl_3, 4, 6, 12, 15, 17 and
// 19. The row's position differs from table to table, for example .13 in MibAcl_3 but .8 in
// MibAcl_15. It is therefore found by identifier, not by a fixed offset.
VtOptionList Opt1Deny2Permit(Opt1Deny2PermitTable);
}  // namespace
// Each rule row is addressed by the pair Mask ID and Access ID. Both are notaccess and make up the
// two index columns. Sub-identifiers 11 and 12 have no row, so the array holds 15 entries for
// identifiers running up to .17. "Rule Enable Priority" and "Rule Replace Priority" take the
// enabled/disabled labels, while "Rule Priority" itself is a plain integer.
const VtSNMPVarDesc MibAcl_3[] = {
    {"1.3.6.1.4.1.32473.12.9.3.1.1.1", "Mask ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.3", "Rule VLAN", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.4", "Rule Source MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.5", "Rule Destination MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.6", "Rule 8021P", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.7", "Rule Ethernet Type", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.8", "Rule Enable Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.9", "Rule Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.10", "Rule Replace Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.13", "Permit Rule", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.14", "Rule Port", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.15", "Rule RX Rate", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.16", "Time Range Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.17", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#4: 1.3.6.1.4.1.32473.12.9.3.2.1, 23 rows; security dialogs: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibAcl_4[] = {
    {"1.3.6.1.4.1.32473.12.9.3.2.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.4", "Source IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.5", "Destination IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.6", "DSCP", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.7", "Protocol", integer, readonly, &OptIpProtocolType},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.8", "ICMP", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.9", "IGMP", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.10", "Source Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.11", "Destination Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.12", "Flag Bits", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.13", "Protocol ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.14", "User Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.15", "Enable Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.16", "Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.17", "Replace Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.18", "Enable Replace DSCP", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.19", "Replace DSCP", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.20", "Permit", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.21", "Port", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.22", "RX Rate", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.23", "TimeRange Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.24", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#5: 1.3.6.1.4.1.32473.11.5.1.3.1, 8 rows; security dialogs: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibAcl_5[] = {
    {"1.3.6.1.4.1.32473.11.5.1.3.1.1", "Mask Entry ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.2", "Filtered Port(s)", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.3", "Filtered Port(s) [0 to 15]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.4", "Filtered Port(s) [16 to 31]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.5", "Filtered Port(s) [32 to 47]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.6", "Filtered Port(s) [48 to 63]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.7", "Filtered Port(s) [64 to 79]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.1.3.1.8", "Mask Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#6: 1.3.6.1.4.1.32473.11.5.2.3.1, 14 rows; security dialogs: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibAcl_6[] = {
    {"1.3.6.1.4.1.32473.11.5.2.3.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.4", "OffSet 0to15", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.5", "OffSet 16to31", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.6", "OffSet 32to47", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.7", "OffSet 48to63", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.8", "OffSet 64to79", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.9", "Enable Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.10", "Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.11", "Replace Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.12", "Enable Replace DSCP", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.13", "Replace DSCP", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.14", "Permit", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.11.5.2.3.1.15", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#7: 1.3.6.1.4.1.32473.11.5.2.1.1, 13 rows; opened by nothing, so its rows are not kept.

// MibAcl#8: 1.3.6.1.4.1.32473.11.5.2.2.1, 20 rows; opened by nothing, so its rows are not kept.

// MibAcl#9: 1.3.6.1.4.1.32473.11.5.1.1.1, 9 rows; opened by nothing, so its rows are not kept.

// MibAcl#10: 1.3.6.1.4.1.32473.11.5.1.2.1, 18 rows; opened by nothing, so its rows are not kept.

// MibAcl#11: 1.3.6.1.4.1.32473.12.9.2.4.1, 7 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
const VtOptionDesc OptIPAddressMaskStateTable[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {0, nullptr}
};
// Used only by row .4 of MibAcl_11. It is not interchangeable with OptIpMaskState: that list wraps
// a different table, and its name differs only in letter case.
VtOptionList OptIPAddressMaskState(OptIPAddressMaskStateTable);
}  // namespace
// The IPv6 mask profile, with Profile ID as its single index. The two mask rows use the
// ipv6address syntax. "Mask Class" and "Flow label" are on/off switches here, taking the
// Opt1Enable2Disable labels. The matching rule table, MibAcl_12, holds the class as a plain
// integer and the flow label as octetstr.
const VtSNMPVarDesc MibAcl_11[] = {
    {"1.3.6.1.4.1.32473.12.9.2.4.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.2", "Mask Class", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.3", "Flow label", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.4", "IP Address Mask State", integer, readwrite, &OptIPAddressMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.5", "IPv6 Mask Source IPv6 Mask", ipv6address, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.6", "IPv6 Mask Destination IPv6 Mask", ipv6address, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.7", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#12: 1.3.6.1.4.1.32473.12.9.3.4.1, 14 rows; security dialogs: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibAcl_12[] = {
    {"1.3.6.1.4.1.32473.12.9.3.4.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.3", "Class", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.4", "Flowlabel", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.5", "Source IPv6 Address", ipv6address, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.6", "Destination IPv6 Address", ipv6address, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.7", "Enable Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.8", "Rule Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.9", "Rule Replace Priority", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.10", "Permit", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.11", "Port", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.12", "Rx Rate", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.13", "Time Range Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.14", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#13: 1.3.6.1.4.1.32473.12.9.1, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibAcl_13[] = {
    {"1.3.6.1.4.1.32473.12.9.1.1", "CPU Interface Filtering State", integer, readwrite, &Opt1Enabled2Disabled},
    {},
};

// MibAcl#14: 1.3.6.1.4.1.32473.12.9.4.1.1, 8 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibAcl_14[] = {
    {"1.3.6.1.4.1.32473.12.9.4.1.1.1", "CPU ACL Ethernet Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.2", "CPU ACL Ethernet Use VLAN", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.3", "CPU ACL Ethernet MAC Address Mask State", integer, readwrite, &OptMacMaskState},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.4", "CPU ACL Ethernet Source MAC Address Mask", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.5", "CPU ACL Ethernet Destination MAC Address Mask", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.6", "CPU ACL Ethernet Use 8021P", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.7", "CPU ACL Ethernet Use Ethernet Type", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.8", "CPU ACL Ethernet Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#15: 1.3.6.1.4.1.32473.12.9.5.1.1, 11 rows; menu commands: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibAcl_15[] = {
    {"1.3.6.1.4.1.32473.12.9.5.1.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.3", "VLAN", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.4", "Rule Source MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.5", "Rule Destination MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.6", "8021P", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.7", "Ethernet Type", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.8", "Permit", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.9", "Port", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.10", "Time Range Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.11", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#16: 1.3.6.1.4.1.32473.12.9.4.2.1, 19 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Used only by the "ICMP Option" row (.8) of MibAcl_16.
VtOptionList OptIcmpOption(OptIcmpOptionTable);
}  // namespace
// Unlike MibAcl_2, its sub-identifiers run from 1 to 19 without gaps, so a row's index plus one
// equals its column number. It also has rows MibAcl_2 lacks: Use VLAN, ICMP, IGMP and User Mask.
// Its "Protocol ID Mask" is an integer, where the row of that name in MibAcl_2 is octetstr.
const VtSNMPVarDesc MibAcl_16[] = {
    {"1.3.6.1.4.1.32473.12.9.4.2.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.2", "Use VLAN", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.3", "IP Address Mask State", integer, readwrite, &OptIpMaskState},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.4", "IP Address Mask Source", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.5", "IP Address Mask Destination", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.6", "Use DSCP", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.7", "Use Protocol Type", integer, readwrite, &OptIpProtocolType},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.8", "ICMP Option", integer, readwrite, &OptIcmpOption},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.9", "IGMP Option", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.10", "TCP Option", integer, readwrite, &OptAddrMaskState},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.11", "UDP Option", integer, readwrite, &OptAddrMaskState},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.14", "TCP Flag Bit", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.15", "TCP Flag Bit Mask", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.16", "Protocol ID Option", integer, readwrite, &Opt1Enable2Disable},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.17", "Protocol ID Mask", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.18", "User Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.19", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#17: 1.3.6.1.4.1.32473.12.9.5.2.1, 18 rows; menu commands: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibAcl_17[] = {
    {"1.3.6.1.4.1.32473.12.9.5.2.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.3", "VLAN", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.4", "Source IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.5", "Destination IP address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.6", "DSCP", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.7", "Protocol", integer, readonly, &OptIpProtocolType},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.8", "Type", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.9", "Code", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.10", "Source Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.11", "Destination Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.12", "Flag Bits", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.13", "Protocol ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.14", "User Mask", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.15", "Permit", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.16", "Port", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.17", "Time Range Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.18", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#18: 1.3.6.1.4.1.32473.12.9.4.3.1, 7 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibAcl_18[] = {
    {"1.3.6.1.4.1.32473.12.9.4.3.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.2", "Packet Content Offset Mask[1-15]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.3", "Packet Content Offset Mask[16-31]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.4", "Packet Content Offset Mask[32-47]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.5", "Packet Content Offset Mask[48-63]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.6", "Packet Content Offset Mask[64-79]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.7", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibAcl#19: 1.3.6.1.4.1.32473.12.9.5.3.1, 11 rows; menu commands: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibAcl_19[] = {
    {"1.3.6.1.4.1.32473.12.9.5.3.1.1", "Profile ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.2", "Access ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.3", "Payload Offset [1-15]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.4", "Payload Offset [16-31]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.5", "Payload Offset [32-47]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.6", "Payload Offset [48-63]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.7", "Payload Offset [64-79]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.8", "Permit", integer, readwrite, &Opt1Deny2Permit},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.9", "Port", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.10", "Time Range Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.11", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};
