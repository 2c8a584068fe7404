#pragma once
// File-system media, directories and files (1.3.6.1.4.1.32473.12.14).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibFileSystem_1[];  // 1.3.6.1.4.1.32473.12.14.2.1.1, 6 rows
extern const VtSNMPVarDesc MibFileSystem_2[];  // 1.3.6.1.4.1.32473.12.14.3.3, 1 row
extern const VtSNMPVarDesc MibFileSystem_3[];  // 1.3.6.1.4.1.32473.12.14.3.3.2.1, 4 rows
extern const VtSNMPVarDesc MibFileSystem_4[];  // 1.3.6.1.4.1.32473.12.14.4.1, 3 rows
extern const VtSNMPVarDesc MibFileSystem_5[];  // 1.3.6.1.4.1.32473.12.14.4.2, 1 row
