#pragma once
// Power over Ethernet (1.3.6.1.4.1.32473.12.24).

#include "snmp_access/VtSNMPVarList.h"

// MibPoe#1 (1.3.6.1.4.1.32473.12.24.1): opened by nothing; only the index knows it.
// MibPoe#2 (1.3.6.1.4.1.32473.12.24.2.1.1): opened by nothing; only the index knows it.
// MibPoe#3 (1.3.6.1.4.1.32473.12.24.3.1.1): opened by nothing; only the index knows it.
// MibPoe#4 (1.3.6.1.4.1.32473.12.24.4.1.1): opened by nothing; only the index knows it.
