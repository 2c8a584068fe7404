#pragma once
// LACP ports and aggregators (1.3.6.1.4.1.32473.12.4).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibLacp_1[];  // 1.3.6.1.4.1.32473.12.4.1.1.1.1, 11 rows
extern const VtSNMPVarDesc MibLacp_2[];  // 1.3.6.1.4.1.32473.12.4.1.1, 2 rows
extern const VtSNMPVarDesc MibLacp_3[];  // 1.3.6.1.4.1.32473.12.4.1.2.1.1, 24 rows
