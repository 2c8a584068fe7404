// The system clock, summer time and SNTP (1.3.6.1.4.1.32473.12.10).
// Tables are numbered in declaration order (MibTime#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibTime.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibTime#1: 1.3.6.1.4.1.32473.12.10, 3 rows; menu commands: SVT_SV.
namespace {
VtOptionList Opt1True2False(Opt1True2FalseTable);
}  // namespace
const VtSNMPVarDesc MibTime_1[] = {
    {"1.3.6.1.4.1.32473.12.10.1", "Time Capacity", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", datetime, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", integer, readonly, &Opt1True2False},
    {},
};

// MibTime#2: 1.3.6.1.4.1.32473.12.10, 5 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibTime_2[] = {
    {"1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", integer, readonly, &Opt1True2False},
    {"1.3.6.1.4.1.32473.12.10.10.1", "Current Time", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.10.10.2", "System UpTime", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.10.10.3", "System BootTime", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.10.10.4", "System Time Zone [ -779..839]", integer, readwrite, nullptr},
    {},
};

// MibTime#3: 1.3.6.1.4.1.32473.12.10.12, 6 rows; layer-3 and system dialogs: SVT_SV.
namespace {
const VtOptionDesc OptSummerTimeStatusTable[] = {
    {0, "disable"}, {1, "repeating"}, {2, "annual"}, {0, nullptr}
};
VtOptionList OptSummerTimeStatus(OptSummerTimeStatusTable);
}  // namespace
const VtSNMPVarDesc MibTime_3[] = {
    {"1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status", integer, readwrite, &OptSummerTimeStatus},
    {"1.3.6.1.4.1.32473.12.10.12.2", "Summer Time Offset", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.12.3", "Repeat Summer Time Start", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.12.4", "Repeat Summer Time End", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.12.5", "Annual Summer Time Start", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End", octetstr, readwrite, nullptr},
    {},
};

// MibTime#4: 1.3.6.1.4.1.32473.12.10.11, 5 rows; menu commands: SVT_SV.
namespace {
VtOptionList Opt2Disabled3Enabled(Opt2Disabled3EnabledTable);
const VtOptionDesc OptTimeSourceTable[] = {
    {0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}
};
VtOptionList OptTimeSource(OptTimeSourceTable);
}  // namespace
const VtSNMPVarDesc MibTime_4[] = {
    {"1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.10.11.2", "Time Source", integer, readonly, &OptTimeSource},
    {"1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval[30....99999(sec)]", integer, readwrite, nullptr},
    {},
};
