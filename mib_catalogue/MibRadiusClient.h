#pragma once
// The RADIUS authentication and accounting client tables (1.3.6.1.2.1.67).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibRadiusClient_1[];  // 1.3.6.1.2.1.67.2.2.1.1, 2 rows
extern const VtSNMPVarDesc MibRadiusClient_2[];  // 1.3.6.1.2.1.67.2.2.1.1.3.1, 13 rows
extern const VtSNMPVarDesc MibRadiusClient_3[];  // 1.3.6.1.2.1.67.1.2.1.1, 2 rows
extern const VtSNMPVarDesc MibRadiusClient_4[];  // 1.3.6.1.2.1.67.1.2.1.1.3.1, 15 rows
