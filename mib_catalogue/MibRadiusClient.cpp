// The RADIUS authentication and accounting client tables (1.3.6.1.2.1.67).
// Tables are numbered in declaration order (MibRadiusClient#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibRadiusClient.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibRadiusClient#1: 1.3.6.1.2.1.67.2.2.1.1, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibRadiusClient_1[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Unknown Address Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Accouting Client Identifier", displaystr, readonly, nullptr},
    {},
};

// MibRadiusClient#2: 1.3.6.1.2.1.67.2.2.1.1.3.1, 13 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibRadiusClient_2[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accouting Port Number", integer, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", timeticks, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", guage, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", counter, readonly, nullptr},
    {},
};

// MibRadiusClient#3: 1.3.6.1.2.1.67.1.2.1.1, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibRadiusClient_3[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Unknown Address Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Authentication Client Identifier", displaystr, readonly, nullptr},
    {},
};

// MibRadiusClient#4: 1.3.6.1.2.1.67.1.2.1.1.3.1, 15 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibRadiusClient_4[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", ipaddress, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number", integer, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", timeticks, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", guage, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", counter, readonly, nullptr},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", counter, readonly, nullptr},
    {},
};
