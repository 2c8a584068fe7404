#pragma once
// The P-BRIDGE and Q-BRIDGE tables (1.3.6.1.2.1.17.6 and .7) with the bridge port objects they
// need.

#include "snmp_access/VtSNMPVarList.h"

// MibQBridge#1 (1.3.6.1.2.1.17.1): opened by nothing; only the index knows it.
// MibQBridge#2 (1.3.6.1.2.1.17.1.4.1): opened by nothing; only the index knows it.
// MibQBridge#3 (1.3.6.1.2.1.17.4.4.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibQBridge_4[];  // 1.3.6.1.2.1.17.4, 4 rows
extern const VtSNMPVarDesc MibQBridge_5[];  // 1.3.6.1.2.1.17.4, 4 rows
extern const VtSNMPVarDesc MibQBridge_6[];  // 1.3.6.1.2.1.17, 2 rows
extern const VtSNMPVarDesc MibQBridge_7[];  // 1.3.6.1.2.1.17.6.1.1, 1 row
extern const VtSNMPVarDesc MibQBridge_8[];  // 1.3.6.1.2.1.17.6.1.1, 1 row
// MibQBridge#9 (1.3.6.1.2.1.17.6.1.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibQBridge_10[];  // 1.3.6.1.2.1.17, 3 rows
extern const VtSNMPVarDesc MibQBridge_11[];  // 1.3.6.1.2.1.17, 3 rows
extern const VtSNMPVarDesc MibQBridge_12[];  // 1.3.6.1.2.1.17, 3 rows
extern const VtSNMPVarDesc MibQBridge_13[];  // 1.3.6.1.2.1.17, 3 rows
extern const VtSNMPVarDesc MibQBridge_14[];  // 1.3.6.1.2.1.17, 4 rows
// MibQBridge#15 (1.3.6.1.2.1.17): opened by nothing; only the index knows it.
// MibQBridge#16 (1.3.6.1.2.1.17.4.3.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibQBridge_17[];  // 1.3.6.1.2.1.17.7.1.1, 5 rows
extern const VtSNMPVarDesc MibQBridge_18[];  // 1.3.6.1.2.1.17.7.1.2.1.1, 2 rows
extern const VtSNMPVarDesc MibQBridge_19[];  // 1.3.6.1.2.1.17.7.1, 4 rows
extern const VtSNMPVarDesc MibQBridge_20[];  // 1.3.6.1.2.1.17.7.1, 4 rows
extern const VtSNMPVarDesc MibQBridge_21[];  // 1.3.6.1.2.1.17.7.1, 4 rows
extern const VtSNMPVarDesc MibQBridge_22[];  // 1.3.6.1.2.1.17.7.1.4.2.1, 7 rows
extern const VtSNMPVarDesc MibQBridge_23[];  // 1.3.6.1.2.1.17.7.1.4, 6 rows
extern const VtSNMPVarDesc MibQBridge_24[];  // 1.3.6.1.2.1.17, 7 rows
// MibQBridge#25 (1.3.6.1.2.1.17): opened by nothing; only the index knows it.
// MibQBridge#26 (1.3.6.1.2.1.17.7.1.4.6.1): opened by nothing; only the index knows it.
// MibQBridge#27 (1.3.6.1.2.1.17): opened by nothing; only the index knows it.
// MibQBridge#28 (1.3.6.1.2.1.17.7.1.4.7.1): opened by nothing; only the index knows it.
// MibQBridge#29 (1.3.6.1.2.1.17.7.1.4.8.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibQBridge_30[];  // 1.3.6.1.2.1.17.7.1.4, 1 row
// MibQBridge#31 (1.3.6.1.2.1.17.7.1.4): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibQBridge_32[];  // 1.3.6.1.2.1.17.7.1.4, 1 row
extern const VtSNMPVarDesc MibQBridge_33[];  // 1.3.6.1.2.1.17.7.1, 5 rows
// MibQBridge#34 (1.3.6.1.2.1.17.7.1.3.2.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibQBridge_35[];  // 1.3.6.1.2.1.17.7.1, 5 rows
// MibQBridge#36 (1.3.6.1.2.1.17.7.1.3.1.1): opened by nothing; only the index knows it.
// MibQBridge#37 (1.3.6.1.4.1.32473.11.32.2.1.2): opened by nothing; only the index knows it.
