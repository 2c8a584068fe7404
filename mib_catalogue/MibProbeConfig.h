#pragma once
// The RMON probe configuration (1.3.6.1.2.1.16.19).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibProbeConfig_1[];  // 1.3.6.1.2.1.16.19, 4 rows
extern const VtSNMPVarDesc MibProbeConfig_2[];  // 1.3.6.1.2.1.16.19.11.1, 3 rows
extern const VtSNMPVarDesc MibProbeConfig_3[];  // 1.3.6.1.2.1.16.19, 1 row
