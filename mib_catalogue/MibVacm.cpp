// VACM security-to-group, access and view-tree tables (1.3.6.1.6.3.16).
// Tables are numbered in declaration order (MibVacm#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibVacm.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibVacm#1: 1.3.6.1.6.3.16.1.2.1, 5 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
VtOptionList OptStorageType(OptStorageTypeTable);
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibVacm_1[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", integer, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibVacm#2: 1.3.6.1.6.3.16.1, 10 rows; menu commands: MVT_UMV with 4 index columns.
namespace {
VtOptionList OptSecurityLevel(OptSecurityLevelTable);
const VtOptionDesc OptAccessContextMatchTable[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};
VtOptionList OptAccessContextMatch(OptAccessContextMatchTable);
}  // namespace
const VtSNMPVarDesc MibVacm_2[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", displaystr, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", integer, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", integer, notaccess, &OptSecurityLevel},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", integer, readwrite, &OptAccessContextMatch},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibVacm#3: 1.3.6.1.6.3.16.1.5.2.1, 6 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
VtOptionList Opt1Included2Excluded(Opt1Included2ExcludedTable);
}  // namespace
const VtSNMPVarDesc MibVacm_3[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family ViewName", displaystr, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", objectid, notaccess, nullptr},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", integer, readwrite, &Opt1Included2Excluded},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "VACM", integer, readwrite, &OptRowStatus},
    {},
};

// MibVacm#4: 1.3.6.1.6.3.16.1.5, 1 row; opened by nothing, so its rows are not kept.
