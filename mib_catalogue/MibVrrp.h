#pragma once
// VRRP (1.3.6.1.2.1.68) with the interface index.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibVrrp_1[];  // 1.3.6.1.2.1.68.1, 1 row
// MibVrrp#2 (1.3.6.1.2.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibVrrp_3[];  // 1.3.6.1.2.1, 4 rows
extern const VtSNMPVarDesc MibVrrp_4[];  // 1.3.6.1.2.1.68.2, 3 rows
extern const VtSNMPVarDesc MibVrrp_5[];  // 1.3.6.1.2.1, 14 rows
