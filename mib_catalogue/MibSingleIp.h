#pragma once
// Single-IP management (1.3.6.1.4.1.32473.12.8) and the SNMP target spin lock.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibSingleIp_1[];  // 1.3.6.1.4.1.32473.12.8.1.1, 3 rows
extern const VtSNMPVarDesc MibSingleIp_2[];  // 1.3.6.1.4.1.32473.12.8.1.2, 4 rows
extern const VtSNMPVarDesc MibSingleIp_3[];  // 1.3.6.1.4.1.32473.12.8.1.3.1, 10 rows
extern const VtSNMPVarDesc MibSingleIp_4[];  // 1.3.6.1.4.1.32473.12.8.1.4.1, 7 rows
extern const VtSNMPVarDesc MibSingleIp_5[];  // 1.3.6.1.4.1.32473.12.8.1.5.1, 8 rows
extern const VtSNMPVarDesc MibSingleIp_6[];  // 1.3.6.1.4.1.32473.12.8.1.6.1, 3 rows
extern const VtSNMPVarDesc MibSingleIp_7[];  // 1.3.6.1.4.1.32473.12.8.6.1, 1 row
extern const VtSNMPVarDesc MibSingleIp_8[];  // 1.3.6.1.6.3.12.1, 3 rows
