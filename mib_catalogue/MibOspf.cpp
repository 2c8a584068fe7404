// OSPF areas and area ranges (1.3.6.1.2.1.14).
// Tables are numbered in declaration order (MibOspf#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibOspf.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibOspf#1: 1.3.6.1.2.1.14.3.1, 5 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
const VtOptionDesc OptTypeTable[] = {
    {1, "ospfMetric"}, {2, "comparableCost"}, {3, "nonComparable"}, {0, nullptr}
};
VtOptionList OptType(OptTypeTable);
}  // namespace
const VtSNMPVarDesc MibOspf_1[] = {
    {"1.3.6.1.2.1.14.3.1.1", "Area ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.14.3.1.2", "TOS", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.14.3.1.3", "Metric", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.14.3.1.4", "Status", integer, readwrite, &OptRowStatus},
    {"1.3.6.1.2.1.14.3.1.5", "Type", integer, readwrite, &OptType},
    {},
};

// MibOspf#2: 1.3.6.1.2.1.14.14.1, 6 rows; menu commands: MVT_UMV with 4 index columns.
namespace {
const VtOptionDesc OptLSDBTypeTable[] = {{3, "summaryLink"}, {7, "nssaExternalLink"}, {0, nullptr}};
VtOptionList OptLSDBType(OptLSDBTypeTable);
const VtOptionDesc OptEffectTable[] = {
    {1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}, {0, nullptr}
};
VtOptionList OptEffect(OptEffectTable);
}  // namespace
const VtSNMPVarDesc MibOspf_2[] = {
    {"1.3.6.1.2.1.14.14.1.1", "Area ID", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.14.14.1.2", "LSDB Type", integer, notaccess, &OptLSDBType},
    {"1.3.6.1.2.1.14.14.1.3", "Net", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.14.14.1.4", "Mask", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.14.14.1.5", "Status", integer, readwrite, &OptRowStatus},
    {"1.3.6.1.2.1.14.14.1.6", "Effect", integer, readwrite, &OptEffect},
    {},
};
