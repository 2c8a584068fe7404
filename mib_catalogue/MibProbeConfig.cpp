// The RMON probe configuration (1.3.6.1.2.1.16.19).
// Tables are numbered in declaration order (MibProbeConfig#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibProbeConfig.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibProbeConfig#1: 1.3.6.1.2.1.16.19, 4 rows; layer-3 and system dialogs: SVT_SV.
namespace {
const VtOptionDesc OptResetControlTable[] = {
    {1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}, {0, nullptr}
};
VtOptionList OptResetControl(OptResetControlTable);
}  // namespace
const VtSNMPVarDesc MibProbeConfig_1[] = {
    {"1.3.6.1.2.1.16.19.1", "Capabilities", octetstr, readonly, nullptr},
    {"1.3.6.1.2.1.16.19.2", "Software revision", displaystr, readonly, nullptr},
    {"1.3.6.1.2.1.16.19.3", "Hardware revision", displaystr, readonly, nullptr},
    {"1.3.6.1.2.1.16.19.5", "Reset Control", integer, readwrite, &OptResetControl},
    {},
};

// MibProbeConfig#2: 1.3.6.1.2.1.16.19.11.1, 3 rows; menu commands: MVT_FMV with 0 index columns.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibProbeConfig_2[] = {
    {"1.3.6.1.2.1.16.19.11.1.1", "Net Config IP Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.16.19.11.1.2", "Net Config Subnet Mask", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.16.19.11.1.3", "Net Config Status", integer, readonly, &OptRowStatus},
    {},
};

// MibProbeConfig#3: 1.3.6.1.2.1.16.19, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibProbeConfig_3[] = {
    {"1.3.6.1.2.1.16.19.12", "Net Default Gateway", ipaddress, readwrite, nullptr},
    {},
};
