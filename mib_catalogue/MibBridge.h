#pragma once
// The BRIDGE-MIB base, spanning-tree, forwarding-database and static tables.

#include "snmp_access/VtSNMPVarList.h"

// MibBridge#1 (1.3.6.1.2.1.17.1.4.1): opened by nothing; only the index knows it.
// MibBridge#2 (1.3.6.1.2.1.17): opened by nothing; only the index knows it.
// MibBridge#3 (1.3.6.1.2.1.17.2.15.1): opened by nothing; only the index knows it.
// MibBridge#4 (1.3.6.1.2.1.17.2): opened by nothing; only the index knows it.
// MibBridge#5 (1.3.6.1.2.1.17.4.3.1): opened by nothing; only the index knows it.
// MibBridge#6 (1.3.6.1.2.1.17.4.4.1): opened by nothing; only the index knows it.
// MibBridge#7 (1.3.6.1.2.1.17.4.4.1): opened by nothing; only the index knows it.
// MibBridge#8 (1.3.6.1.2.1.17.4.4.1): opened by nothing; only the index knows it.
// MibBridge#9 (1.3.6.1.2.1.17.4.4.1): opened by nothing; only the index knows it.
// MibBridge#10 (1.3.6.1.2.1.17.5.1.1): opened by nothing; only the index knows it.
