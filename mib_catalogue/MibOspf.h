#pragma once
// OSPF areas and area ranges (1.3.6.1.2.1.14).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibOspf_1[];  // 1.3.6.1.2.1.14.3.1, 5 rows
extern const VtSNMPVarDesc MibOspf_2[];  // 1.3.6.1.2.1.14.14.1, 6 rows
