#pragma once
// The SNMP target, notification, notification-filter and community tables (1.3.6.1.6.3.12, .13,
// .18).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibSnmpTarget_1[];  // 1.3.6.1.6.3.12.1.2.1, 9 rows
extern const VtSNMPVarDesc MibSnmpTarget_2[];  // 1.3.6.1.6.3.12.1.3.1, 7 rows
extern const VtSNMPVarDesc MibSnmpTarget_3[];  // 1.3.6.1.6.3.18.1.1.1, 8 rows
extern const VtSNMPVarDesc MibSnmpTarget_4[];  // 1.3.6.1.6.3, 3 rows
extern const VtSNMPVarDesc MibSnmpTarget_5[];  // 1.3.6.1.6.3.13.1.1.1, 5 rows
extern const VtSNMPVarDesc MibSnmpTarget_6[];  // 1.3.6.1.6.3, 4 rows
extern const VtSNMPVarDesc MibSnmpTarget_7[];  // 1.3.6.1.6.3.13.1, 6 rows
