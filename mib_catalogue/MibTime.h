#pragma once
// The system clock, summer time and SNTP (1.3.6.1.4.1.32473.12.10).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibTime_1[];  // 1.3.6.1.4.1.32473.12.10, 3 rows
extern const VtSNMPVarDesc MibTime_2[];  // 1.3.6.1.4.1.32473.12.10, 5 rows
extern const VtSNMPVarDesc MibTime_3[];  // 1.3.6.1.4.1.32473.12.10.12, 6 rows
extern const VtSNMPVarDesc MibTime_4[];  // 1.3.6.1.4.1.32473.12.10.11, 5 rows
