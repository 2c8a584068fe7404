#pragma once
// Time ranges (1.3.6.1.4.1.32473.12.50) and the USM statistics scalars.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibTimeRange_1[];  // 1.3.6.1.4.1.32473.12.50.3.1.1, 5 rows
extern const VtSNMPVarDesc MibTimeRange_2[];  // 1.3.6.1.6.3.15.1.1, 6 rows
