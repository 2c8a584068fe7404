#pragma once
// Double VLAN (1.3.6.1.4.1.32473.12.28) and the SNMP engine scalars.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibDoubleVlan_1[];  // 1.3.6.1.4.1.32473.12.28.1, 1 row
extern const VtSNMPVarDesc MibDoubleVlan_2[];  // 1.3.6.1.4.1.32473.12.28.3.1.1, 7 rows
extern const VtSNMPVarDesc MibDoubleVlan_3[];  // 1.3.6.1.6.3.10.2.1, 4 rows
