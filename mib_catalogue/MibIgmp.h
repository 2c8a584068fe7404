#pragma once
// IGMP interfaces and group cache (1.3.6.1.4.1.32473.12.18).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibIgmp_1[];  // 1.3.6.1.4.1.32473.12.18.1.4.1, 9 rows
extern const VtSNMPVarDesc MibIgmp_2[];  // 1.3.6.1.4.1.32473.12.18.1.6.1, 8 rows
// MibIgmp#3 (1.3.6.1.4.1.32473.12.18.1.10.1): opened by nothing; only the index knows it.
