#pragma once
// VACM security-to-group, access and view-tree tables (1.3.6.1.6.3.16).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibVacm_1[];  // 1.3.6.1.6.3.16.1.2.1, 5 rows
extern const VtSNMPVarDesc MibVacm_2[];  // 1.3.6.1.6.3.16.1, 10 rows
extern const VtSNMPVarDesc MibVacm_3[];  // 1.3.6.1.6.3.16.1.5.2.1, 6 rows
// MibVacm#4 (1.3.6.1.6.3.16.1.5): opened by nothing; only the index knows it.
