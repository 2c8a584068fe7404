#pragma once
// MLD snooping (1.3.6.1.4.1.32473.12.34) and the SNMP message-processing statistics.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibMld_1[];  // 1.3.6.1.4.1.32473.12.34, 3 rows
extern const VtSNMPVarDesc MibMld_2[];  // 1.3.6.1.4.1.32473.12.34.3.2.1, 12 rows
extern const VtSNMPVarDesc MibMld_3[];  // 1.3.6.1.4.1.32473.12.34.3.3.1, 5 rows
extern const VtSNMPVarDesc MibMld_4[];  // 1.3.6.1.4.1.32473.12.34.3.4.1, 4 rows
extern const VtSNMPVarDesc MibMld_5[];  // 1.3.6.1.6.3.11.2.1, 3 rows
