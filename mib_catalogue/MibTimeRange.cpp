// Time ranges (1.3.6.1.4.1.32473.12.50) and the USM statistics scalars.
// Tables are numbered in declaration order (MibTimeRange#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibTimeRange.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibTimeRange#1: 1.3.6.1.4.1.32473.12.50.3.1.1, 5 rows; layer-3 and system dialogs: MVT_UMV with 1 index column.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibTimeRange_1[] = {
    {"1.3.6.1.4.1.32473.12.50.3.1.1.1", "Time Range Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.2", "Time Range Select Days", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.3", "Time Range Start Time", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.4", "Time Range End Time", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.5", "Time Range Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibTimeRange#2: 1.3.6.1.6.3.15.1.1, 6 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibTimeRange_2[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", counter, readonly, nullptr},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", counter, readonly, nullptr},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", counter, readonly, nullptr},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", counter, readonly, nullptr},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", counter, readonly, nullptr},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", counter, readonly, nullptr},
    {},
};
