// Single-IP management (1.3.6.1.4.1.32473.12.8) and the SNMP target spin lock.
// Tables are numbered in declaration order (MibSingleIp#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibSingleIp.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibSingleIp#1: 1.3.6.1.4.1.32473.12.8.1.1, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSingleIp_1[] = {
    {"1.3.6.1.4.1.32473.12.8.1.1.1", "Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.1.2", "Capability", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.1.3", "Platform", displaystr, readonly, nullptr},
    {},
};

// MibSingleIp#2: 1.3.6.1.4.1.32473.12.8.1.2, 4 rows; menu commands: SVT_SV.
namespace {
// Wraps the shared Opt2Disabled3EnabledTable from NamedOptionLists.h. The anonymous namespace
// gives this file its own list object, so other files can define lists with the same name without
// clashing at link time.
VtOptionList Opt2Disabled3Enabled(Opt2Disabled3EnabledTable);
// Maps role codes 1, 2 and 3 to the labels "cs", "cas" and "ms". It closes with the {0, nullptr}
// entry that ends each option table in these files.
const VtOptionDesc OptSingleIPRoleTable[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {0, nullptr}};
// The descriptor below stores this object's address, not a copy. Both have static storage and this
// one is defined first, so the pointer is valid whenever the array is.
VtOptionList OptSingleIPRole(OptSingleIPRoleTable);
}  // namespace
// Scalar group shown as single values (SVT_SV), with one OID per object .1 to .4 and the empty {}
// row closing the array. The ranges such as [100-255] live only in the display names; nothing in
// this table checks a written value against them.
const VtSNMPVarDesc MibSingleIp_2[] = {
    {"1.3.6.1.4.1.32473.12.8.1.2.1", "Single IP Status", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.8.1.2.2", "Single IP Role", integer, readwrite, &OptSingleIPRole},
    {"1.3.6.1.4.1.32473.12.8.1.2.3", "Single IP Holdtime[100-255]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.2.4", "Time Interval[30-90]", integer, readwrite, nullptr},
    {},
};

// MibSingleIp#3: 1.3.6.1.4.1.32473.12.8.1.3.1, 10 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Separate from the OptRowStatus objects in other files because of the anonymous namespace; all of
// them share OptRowStatusTable.
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
// The notaccess Member ID is the single index column that MVT_UMV uses to address rows. Member
// Password's OID is listed in SecretColumns, so IsSecretColumn matches "...12.8.1.3.1.9" and any
// instance such as "...12.8.1.3.1.9.4", but not "...12.8.1.3.1.90". Row Status comes last, after
// the data columns it governs.
const VtSNMPVarDesc MibSingleIp_3[] = {
    {"1.3.6.1.4.1.32473.12.8.1.3.1.1", "Member ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.2", "Member Name", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.3", "Member MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.4", "Member Firmware Verion", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.5", "Member Capability", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.6", "Member Platform", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.7", "Member Holdtime", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate Source", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.9", "Member Password", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSingleIp#4: 1.3.6.1.4.1.32473.12.8.1.4.1, 7 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSingleIp_4[] = {
    {"1.3.6.1.4.1.32473.12.8.1.4.1.1", "CaS ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.2", "Device Name", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.3", "MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.4", "Firmware Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.5", "Capability", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.6", "Platform", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.7", "Holdtime", integer, readonly, nullptr},
    {},
};

// MibSingleIp#5: 1.3.6.1.4.1.32473.12.8.1.5.1, 8 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSingleIp_5[] = {
    {"1.3.6.1.4.1.32473.12.8.1.5.1.1", "Group MAC Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.2", "Group Name", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.3", "Device Name", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.4", "Member Count", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.5", "Firmware Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.6", "Capability", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.7", "Platform", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.8", "Holdtime", integer, readonly, nullptr},
    {},
};

// MibSingleIp#6: 1.3.6.1.4.1.32473.12.8.1.6.1, 3 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
// Role codes 1 to 3 map to "commander", "candidate" and "member"; any other value has no entry
// here.
const VtOptionDesc OptRoleTable[] = {
    {1, "commander"}, {2, "candidate"}, {3, "member"}, {0, nullptr}
};
// Only the Role column of MibSingleIp_6 points at this list.
VtOptionList OptRole(OptRoleTable);
}  // namespace
// The two leading notaccess columns, Received Port and MAC Address, are the two index columns that
// MVT_FMV expects. That leaves Role as the only value shown per row, and it is read-only.
const VtSNMPVarDesc MibSingleIp_6[] = {
    {"1.3.6.1.4.1.32473.12.8.1.6.1.1", "Received Port", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.6.1.2", "MAC Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.8.1.6.1.3", "Role", integer, readonly, &OptRole},
    {},
};

// MibSingleIp#7: 1.3.6.1.4.1.32473.12.8.6.1, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibSingleIp_7[] = {
    {"1.3.6.1.4.1.32473.12.8.6.1.1", "Single IP MS Trap Message", displaystr, readonly, nullptr},
    {},
};

// MibSingleIp#8: 1.3.6.1.6.3.12.1, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSingleIp_8[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", integer, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", counter, readonly, nullptr},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", counter, readonly, nullptr},
    {},
};
