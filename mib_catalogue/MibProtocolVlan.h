/*
 * Declares the protocol VLAN table that MibProtocolVlan.cpp defines, for other files.
 */
#pragma once
// Protocol VLANs (1.3.6.1.4.1.32473.12.16).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibProtocolVlan_1[];  // 1.3.6.1.4.1.32473.12.16.1.1.1, 7 rows
