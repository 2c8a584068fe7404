// 802.1X authenticator settings, RADIUS servers and accounting under 1.3.6.1.4.1.32473.12.3, and
// RMON Ethernet statistics.
// Tables are numbered in declaration order (MibDot1x#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibDot1x.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibDot1x#1: 1.3.6.1.4.1.32473.12.3.1, 2 rows; menu commands: SVT_SV.
namespace {
// Only codes 2 and 4 are listed. The table is local to this file and closed by {0, nullptr}.
const VtOptionDesc OptUserAuthenticationProtocolTable[] = {
    {2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}, {0, nullptr}
};
// Used only by row .1 of MibDot1x_1.
VtOptionList OptUserAuthenticationProtocol(OptUserAuthenticationProtocolTable);
// Lists codes 1 to 3 and is local to this file.
const VtOptionDesc OptDeviceAuthenticationModeTable[] = {
    {1, "portBase"}, {2, "macBase"}, {3, "none"}, {0, nullptr}
};
// Used only by row .2 of MibDot1x_1.
VtOptionList OptDeviceAuthenticationMode(OptDeviceAuthenticationModeTable);
}  // namespace
// Holds two readwrite scalars opened as SVT_SV. It has no index column, so each identifier ends
// with the scalar's own number.
const VtSNMPVarDesc MibDot1x_1[] = {
    {"1.3.6.1.4.1.32473.12.3.1.1", "User Authentication Protocol", integer, readwrite, &OptUserAuthenticationProtocol},
    {"1.3.6.1.4.1.32473.12.3.1.2", "Device Authentication Mode", integer, readwrite, &OptDeviceAuthenticationMode},
    {},
};

// MibDot1x#2: 1.3.6.1.4.1.32473.12.3.2.4.1, 6 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
// Gives labels to the three server index values 1 to 3.
const VtOptionDesc OptServerIndexTable[] = {
    {1, "RadiusServerIndex-1"}, {2, "RadiusServerIndex-2"}, {3, "RadiusServerIndex-3"},
    {0, nullptr}
};
// The only list in this file that is attached to an index column: the notaccess "Server Index" row
// of MibDot1x_2.
VtOptionList OptServerIndex(OptServerIndexTable);
// A separate object from the OptRowStatus in MibAcl.cpp, because each has internal linkage. Both
// wrap OptRowStatusTable.
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
// "Server Key" holds a key, but the descriptor has no masking field. SecretColumns in the
// catalogue lists such columns by identifier. The two port numbers use the guage syntax.
const VtSNMPVarDesc MibDot1x_2[] = {
    {"1.3.6.1.4.1.32473.12.3.2.4.1.1", "Server Index", integer, notaccess, &OptServerIndex},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.2", "Server IP", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.3", "Server Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.4", "Auth Port Number", guage, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.5", "Acct Port Number", guage, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.6", "Server Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibDot1x#3: 1.3.6.1.4.1.32473.12.3.2, 3 rows; opened by nothing, so its rows are not kept.

// MibDot1x#4: 1.3.6.1.4.1.32473.12.3.4.3.1, 3 rows; opened by nothing, so its rows are not kept.

// MibDot1x#5: 1.3.6.1.4.1.32473.12.3.6.1.1, 5 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
// Used only by row .3 of MibDot1x_5.
VtOptionList OptPaeState(OptPaeStateTable);
// Used only by row .4 of MibDot1x_5.
VtOptionList OptBackendState(OptBackendStateTable);
// Used only by row .5 of MibDot1x_5.
VtOptionList Opt1Authorized2Unauthorized(Opt1Authorized2UnauthorizedTable);
}  // namespace
// Every row is readonly, including the two index columns, MAC address and port number. MibDot1x_9,
// 10 and 11 reuse those same two identifiers.
const VtSNMPVarDesc MibDot1x_5[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.3", "PAE State", integer, readonly, &OptPaeState},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.4", "Backend  State", integer, readonly, &OptBackendState},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.5", "Control Led Port Status", integer, readonly, &Opt1Authorized2Unauthorized},
    {},
};

// MibDot1x#6: 1.3.6.1.4.1.32473.12.3.6.2.1, 6 rows; opened by nothing, so its rows are not kept.

// MibDot1x#7: 1.3.6.1.2.1.16.1.1.1, 6 rows; opened by nothing, so its rows are not kept.

// MibDot1x#8: 1.3.6.1.2.1.16.1.1.1, 6 rows; opened by nothing, so its rows are not kept.

// MibDot1x#9: 1.3.6.1.4.1.32473.12.3.6, 14 rows; security dialogs: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibDot1x_9[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.1", "Eapol Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.2", "Eapol Frames TX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.3", "Eapol Start Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.4", "Eapol Log off Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.5", "Eapol Response ID Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.6", "Eapol Response Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.7", "Eapol Requset ID Frames TX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.8", "Eapol Requset Frames TX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.9", "Invalid Eapol Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.10", "Eap Length Error Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.11", "Last Eapol Frame Version", guage, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.12", "Last Eapol Frame Source", macaddress, readonly, nullptr},
    {},
};

// MibDot1x#10: 1.3.6.1.4.1.32473.12.3.6, 20 rows; security dialogs: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibDot1x_10[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.1", "Enters Connecting", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.2", "Eap Logoffs While Connecting", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.3", "Enters Authenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.4", "Auth Success While Authenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.5", "Auth Timeouts While Authenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.6", "Auth Fail While Authenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.7", "Auth Reauths WhileAuthenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.8", "Auth Eap Starts While Authenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.9", "Auth Eap Logoff While Authenticating", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.10", "Auth Reauths While Authenticated", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.11", "Auth Eap Starts While Authenticated", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.12", "Auth Eap Logoff While Authenticated", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.13", "Backend Responses", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.14", "Backend Access Challenges", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.15", "Backend Other Requests To Supplicant", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.17", "Backend Auth Successes", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.18", "Backend Auth Fails", counter, readonly, nullptr},
    {},
};

// MibDot1x#11: 1.3.6.1.4.1.32473.12.3.6, 11 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
// Used only by row .6 of MibDot1x_11.
VtOptionList OptAuthenticMethod(OptAuthenticMethodTable);
// Used only by row .8 of MibDot1x_11.
VtOptionList OptTerminateCause(OptTerminateCauseTable);
}  // namespace
// Joins the two index columns from 6.1.1 with session columns from 6.4.1. The common prefix, and
// so the root, is 1.3.6.1.4.1.32473.12.3.6. Octet counts are counter64, while frame counts are
// counter.
const VtSNMPVarDesc MibDot1x_11[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.1", "Session Octets RX", counter64, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.2", "Session Octets TX", counter64, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.3", "Session Frames RX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.4", "Session Frames TX", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.5", "Session ID", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.6", "Session Authentic Method", integer, readonly, &OptAuthenticMethod},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.7", "Session Time", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.8", "Session Terminate Cause", integer, readonly, &OptTerminateCause},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.9", "Session User Name", displaystr, readonly, nullptr},
    {},
};
