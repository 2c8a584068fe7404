#pragma once
// Power units, fans, unit events, stacking and the front-panel LED status
// (1.3.6.1.4.1.32473.12.11), and the stand-alone LED object.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibEquipment_1[];  // 1.3.6.1.4.1.32473.12.11.1.6.1, 3 rows
extern const VtSNMPVarDesc MibEquipment_2[];  // 1.3.6.1.4.1.32473.12.11.1.7.1, 3 rows
// MibEquipment#3 (1.3.6.1.4.1.32473.12.11.2.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibEquipment_4[];  // 1.3.6.1.4.1.32473.12.11.1, 2 rows
extern const VtSNMPVarDesc MibEquipment_5[];  // 1.3.6.1.4.1.32473.12.11.1.9, 3 rows
extern const VtSNMPVarDesc MibEquipment_6[];  // 1.3.6.1.4.1.32473.12.11.1, 1 row
extern const VtSNMPVarDesc MibEquipment_7[];  // 1.3.6.1.4.1.32473.12.11.1.9.4.1, 12 rows
extern const VtSNMPVarDesc MibEquipment_8[];  // 1.3.6.1.4.1.32473.12.11.1.9.4.1, 8 rows
extern const VtSNMPVarDesc MibEquipment_9[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.1, 1 row
extern const VtSNMPVarDesc MibEquipment_10[];  // 1.3.6.1.4.1.32473.12.11.1.9.4.1, 1 row
