// IGMP interfaces and group cache (1.3.6.1.4.1.32473.12.18).
// Tables are numbered in declaration order (MibIgmp#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibIgmp.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibIgmp#1: 1.3.6.1.4.1.32473.12.18.1.4.1, 9 rows; menu commands: MVT_UMV with 1 index column.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibIgmp_1[] = {
    {"1.3.6.1.4.1.32473.12.18.1.4.1.1", "IF Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.3", "Querier", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.4", "Query Interval", guage, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.5", "Status", integer, readwrite, &OptRowStatus},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.6", "Version", guage, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.7", "Query Max Response Time", guage, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.9", "Querier Expiry Time", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.14", "Robustness", guage, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.4.1.15", "Last Member Query Intvl", guage, readwrite, nullptr},
    {},
};

// MibIgmp#2: 1.3.6.1.4.1.32473.12.18.1.6.1, 8 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
const VtOptionDesc OptSourceFilterModeTable[] = {{1, "include"}, {2, "exclude"}, {0, nullptr}};
VtOptionList OptSourceFilterMode(OptSourceFilterModeTable);
}  // namespace
const VtSNMPVarDesc MibIgmp_2[] = {
    {"1.3.6.1.4.1.32473.12.18.1.6.1.2", "Cache IF Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.3", "Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.4", "Last Reporter", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.6", "Expiry Time", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.7", "Status", integer, readonly, &OptRowStatus},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.8", "Version1 Host Timer", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.9", "Version2 Host Timer", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.18.1.6.1.10", "Source Filter Mode", integer, readonly, &OptSourceFilterMode},
    {},
};

// MibIgmp#3: 1.3.6.1.4.1.32473.12.18.1.10.1, 4 rows; opened by nothing, so its rows are not kept.
