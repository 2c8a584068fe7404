// Policy routes (1.3.6.1.4.1.32473.12.32).
// Tables are numbered in declaration order (MibPolicyRoute#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibPolicyRoute.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibPolicyRoute#1: 1.3.6.1.4.1.32473.12.32.3.1.1, 5 rows; menu commands: MVT_UMV with 1 index column.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibPolicyRoute_1[] = {
    {"1.3.6.1.4.1.32473.12.32.3.1.1.1", "Policy Route Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.32.3.1.1.2", "Policy Route Profile ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.32.3.1.1.3", "Policy Route Access ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.32.3.1.1.4", "Policy Route Next Hop", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.32.3.1.1.5", "Policy Route Row Status", integer, readwrite, &OptRowStatus},
    {},
};
