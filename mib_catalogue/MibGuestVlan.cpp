// The IEEE 802.1X port access entity tables under 1.0.8802.1.1.1 and the guest VLAN under
// 1.3.6.1.4.1.32473.12.30.
// Tables are numbered in declaration order (MibGuestVlan#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibGuestVlan.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibGuestVlan#1: 1.0.8802.1.1.1.1.1, 1 row; menu commands: SVT_SV.
namespace {
// Built from a table in NamedOptionLists.h and kept in an anonymous namespace, so this object has
// internal linkage and belongs to this file only. MibGuestVlan_1 and MibGuestVlan_2 both point at
// it, and because a name must be declared before it is used, it has to stay above both arrays.
VtOptionList Opt1Enabled2Disabled(Opt1Enabled2DisabledTable);
}  // namespace
// Each row gives, in order, the OID string, the label, a VtSyntax value, a VtAccess value and an
// optional value list, and the empty {} row closes the array. MibGuestVlan_2 repeats this single
// row exactly. Keeping two arrays lets each keep its own declaration-order number, and an edit to
// one array does not reach the other.
const VtSNMPVarDesc MibGuestVlan_1[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", integer, readwrite, &Opt1Enabled2Disabled},
    {},
};

// MibGuestVlan#2: 1.0.8802.1.1.1.1.1, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibGuestVlan_2[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", integer, readwrite, &Opt1Enabled2Disabled},
    {},
};

// MibGuestVlan#3: 1.0.8802.1.1.1.1.1.2.1, 5 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Used here by Initialize and Reauthenticate, and later by ReAuthenticate Enabled and Key TX
// Enabled in MibGuestVlan_4. It sits in this first block that needs it, so every later array can
// reach it by name.
VtOptionList Opt1True2False(Opt1True2FalseTable);
}  // namespace
// Port Number is notaccess and is the single index column the header gives this table. Of the
// other four rows, only Initialize and Reauthenticate are readwrite. Protocol Version uses guage
// syntax, and Capabilities is a bitstr with no value list.
const VtSNMPVarDesc MibGuestVlan_3[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", guage, readonly, nullptr},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", bitstr, readonly, nullptr},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", integer, readwrite, &Opt1True2False},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", integer, readwrite, &Opt1True2False},
    {},
};

// MibGuestVlan#4: 1.0.8802.1.1.1.1, 15 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Serves the readonly PAE State column of MibGuestVlan_4.
VtOptionList OptPaeState(OptPaeStateTable);
// Serves the readonly Backend State column of MibGuestVlan_4.
VtOptionList OptBackendState(OptBackendStateTable);
// One list for two columns: Administrative Controlled Directions, which is readwrite, and
// Operational Controlled Directions, which is readonly. Both therefore name their values from the
// same set.
VtOptionList Opt0Both1In(Opt0Both1InTable);
// Used only by the readonly Port Status column.
VtOptionList Opt1Authorized2Unauthorized(Opt1Authorized2UnauthorizedTable);
// Unlike the lists above, this table is defined in this file. It has values 1 to 3, then the {0,
// nullptr} entry that closes every option table shown in these files. Any new entry has to go
// before that closing entry.
const VtOptionDesc OptPortControlTable[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr}
};
// Serves the readwrite Port Control column of MibGuestVlan_4.
VtOptionList OptPortControl(OptPortControlTable);
}  // namespace
// The first row reuses the Port Number OID from the port table (…1.1.2.1.1) instead of a column
// under …2.1.1, and it is the only notaccess row. MibGuestVlan_5, _6 and _7 begin with the same
// row. One index row plus columns .1 through .14 gives the 15 rows the header states. The timers
// and Max Request use guage syntax and carry no list.
const VtSNMPVarDesc MibGuestVlan_4[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", integer, readonly, &OptPaeState},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", integer, readonly, &OptBackendState},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", integer, readwrite, &Opt0Both1In},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", integer, readonly, &Opt0Both1In},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", integer, readonly, &Opt1Authorized2Unauthorized},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", integer, readwrite, &OptPortControl},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", guage, readwrite, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", guage, readwrite, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", guage, readwrite, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", guage, readwrite, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", guage, readwrite, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", guage, readwrite, nullptr},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", integer, readwrite, &Opt1True2False},
    {"1.0.8802.1.1.1.1.2.1.1.14", "Key TX Enabled", integer, readwrite, &Opt1True2False},
    {},
};

// MibGuestVlan#5: 1.0.8802.1.1.1.1, 13 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibGuestVlan_5[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", guage, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", macaddress, readonly, nullptr},
    {},
};

// MibGuestVlan#6: 1.0.8802.1.1.1.1, 19 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibGuestVlan_6[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Auth Success While Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Auth Timeouts While Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Auth Fail While Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Auth Reauths While Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Auth Eap Starts While Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Auth Eap Logoff While Authenticating", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Auth Reauths While Authenticated", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Auth Eap Starts While Authenticated", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Auth Eap Logoff While Authenticated", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend NonNak Responses From Supplicant", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", counter, readonly, nullptr},
    {},
};

// MibGuestVlan#7: 1.0.8802.1.1.1.1, 10 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// Serves the readonly Authentic Method column.
VtOptionList OptAuthenticMethod(OptAuthenticMethodTable);
// Serves the readonly Terminate Cause column.
VtOptionList OptTerminateCause(OptTerminateCauseTable);
}  // namespace
// Octets RX and TX use counter64, while Frames RX and TX use counter. Time is timeticks, and every
// row after the index row is readonly. One index row plus columns .1 to .9 gives 10 rows.
const VtSNMPVarDesc MibGuestVlan_7[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", counter64, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", counter64, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", counter, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", displaystr, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", integer, readonly, &OptAuthenticMethod},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", timeticks, readonly, nullptr},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", integer, readonly, &OptTerminateCause},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", displaystr, readonly, nullptr},
    {},
};

// MibGuestVlan#8: 1.0.8802.1.1.1.1, 6 rows; opened by nothing, so its rows are not kept.

// MibGuestVlan#9: 1.0.8802.1.1.1.1, 13 rows; opened by nothing, so its rows are not kept.

// MibGuestVlan#10: 1.3.6.1.4.1.32473.12.30.1, 2 rows; security dialogs: SVT_SV.
const VtSNMPVarDesc MibGuestVlan_10[] = {
    {"1.3.6.1.4.1.32473.12.30.1.1", "Guest VLAN Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.30.1.2", "Guest VLAN Port", bitstr, readwrite, nullptr},
    {},
};

// MibGuestVlan#11: 1.3.6.1.4.1.32473.12.30.1, 1 row; security dialogs: SVT_SV.
namespace {
// MibFileSystem.cpp also defines an Opt1None2Start. Each one lives in its own file's anonymous
// namespace, so they are separate objects with internal linkage and do not collide at link time.
VtOptionList Opt1None2Start(Opt1None2StartTable);
}  // namespace
// Holds only column .3 of 1.3.6.1.4.1.32473.12.30.1, which MibGuestVlan_10 leaves out. Together
// the two arrays cover .1 to .3 with no overlap.
const VtSNMPVarDesc MibGuestVlan_11[] = {
    {"1.3.6.1.4.1.32473.12.30.1.3", "Guest VLAN Delete State", integer, readwrite, &Opt1None2Start},
    {},
};
