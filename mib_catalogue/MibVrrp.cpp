// VRRP (1.3.6.1.2.1.68) with the interface index.
// Tables are numbered in declaration order (MibVrrp#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibVrrp.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibVrrp#1: 1.3.6.1.2.1.68.1, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibVrrp_1[] = {
    {"1.3.6.1.2.1.68.1.1", "VRRP Node Version", integer, readonly, nullptr},
    {},
};

// MibVrrp#2: 1.3.6.1.2.1, 16 rows; opened by nothing, so its rows are not kept.

// MibVrrp#3: 1.3.6.1.2.1, 4 rows; menu commands: MVT_FMV with 3 index columns.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibVrrp_3[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRRP Oper VRID", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.68.1.4.1.1", "VRRP Associated IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.68.1.4.1.2", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibVrrp#4: 1.3.6.1.2.1.68.2, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibVrrp_4[] = {
    {"1.3.6.1.2.1.68.2.1", "VRRP Router Checksum Errors", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.2", "VRRP Router Version Errors", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.3", "VRRP Router VRID Errors", counter, readonly, nullptr},
    {},
};

// MibVrrp#5: 1.3.6.1.2.1, 14 rows; menu commands: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibVrrp_5[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRID", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.1", "Become Master Time", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.2", "Advertisement Received", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.3", "Advertisement Interval Errors", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.4", "Authentication Failures", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.5", "IP TTL Errors", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Packets Received", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Packets Sent", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Packets Received", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.10", "Invalid Authentication Type", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.11", "Authentication Type Mismatch", counter, readonly, nullptr},
    {"1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", counter, readonly, nullptr},
    {},
};
