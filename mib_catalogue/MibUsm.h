#pragma once
// The USM user table (1.3.6.1.6.3.15.1.2.2) and the VACM context table.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibUsm_1[];  // 1.3.6.1.6.3.15.1.2.2.1, 13 rows
// MibUsm#2 (1.3.6.1.6.3.16.1.1.1): opened by nothing; only the index knows it.
