/*
 * Declares, with external linkage, the descriptor arrays defined in MibMgmtSecurity.cpp so other
 * files can use them by name. The option lists those arrays point to stay in that file's unnamed
 * namespace and cannot be reached through this header.
 */
#pragma once
// SSH (1.3.6.1.4.1.32473.12.6), SSL (.12.7), authentication method lists, server groups and
// servers (.12.5), Ravelin thresholds (.12.19) and IP-MAC binding (.12.23).

#include "snmp_access/VtSNMPVarList.h"

// Each array is declared with no bound, so an includer cannot take its size with sizeof. The row
// count in each trailing comment leaves out the closing {} entry; for example, MibMgmtSecurity_1
// has 7 rows and eight elements.
extern const VtSNMPVarDesc MibMgmtSecurity_1[];  // 1.3.6.1.4.1.32473.12.6.1, 7 rows
extern const VtSNMPVarDesc MibMgmtSecurity_2[];  // 1.3.6.1.4.1.32473.12.6.3, 1 row
extern const VtSNMPVarDesc MibMgmtSecurity_3[];  // 1.3.6.1.4.1.32473.12.6.3, 14 rows
extern const VtSNMPVarDesc MibMgmtSecurity_4[];  // 1.3.6.1.4.1.32473.12.6.3.2, 3 rows
extern const VtSNMPVarDesc MibMgmtSecurity_5[];  // 1.3.6.1.4.1.32473.12.6.3.3, 2 rows
extern const VtSNMPVarDesc MibMgmtSecurity_6[];  // 1.3.6.1.4.1.32473.12.6.3.5, 2 rows
extern const VtSNMPVarDesc MibMgmtSecurity_7[];  // 1.3.6.1.4.1.32473.12.7.1, 3 rows
extern const VtSNMPVarDesc MibMgmtSecurity_8[];  // 1.3.6.1.4.1.32473.12.7.2, 5 rows
extern const VtSNMPVarDesc MibMgmtSecurity_9[];  // 1.3.6.1.4.1.32473.12.5.1, 1 row
extern const VtSNMPVarDesc MibMgmtSecurity_10[];  // 1.3.6.1.4.1.32473.12.5, 6 rows
extern const VtSNMPVarDesc MibMgmtSecurity_11[];  // 1.3.6.1.4.1.32473.12.5.3.1, 10 rows
extern const VtSNMPVarDesc MibMgmtSecurity_12[];  // 1.3.6.1.4.1.32473.12.5.7, 8 rows
extern const VtSNMPVarDesc MibMgmtSecurity_13[];  // 1.3.6.1.4.1.32473.12.5.9.1, 18 rows
extern const VtSNMPVarDesc MibMgmtSecurity_14[];  // 1.3.6.1.4.1.32473.12.5.4.1, 10 rows
extern const VtSNMPVarDesc MibMgmtSecurity_15[];  // 1.3.6.1.4.1.32473.12.5.10.1, 7 rows
extern const VtSNMPVarDesc MibMgmtSecurity_16[];  // 1.3.6.1.4.1.32473.12.5.12.1, 4 rows
extern const VtSNMPVarDesc MibMgmtSecurity_17[];  // 1.3.6.1.4.1.32473.12.19.1, 1 row
extern const VtSNMPVarDesc MibMgmtSecurity_18[];  // 1.3.6.1.4.1.32473.12.19.2, 5 rows
extern const VtSNMPVarDesc MibMgmtSecurity_19[];  // 1.3.6.1.4.1.32473.12.19.3, 1 row
extern const VtSNMPVarDesc MibMgmtSecurity_20[];  // 1.3.6.1.4.1.32473.12.23.1, 2 rows
extern const VtSNMPVarDesc MibMgmtSecurity_21[];  // 1.3.6.1.4.1.32473.12.23.3.2.1, 2 rows
extern const VtSNMPVarDesc MibMgmtSecurity_22[];  // 1.3.6.1.4.1.32473.12.23.4.1.1, 5 rows
extern const VtSNMPVarDesc MibMgmtSecurity_23[];  // 1.3.6.1.4.1.32473.12.23.4.2.1, 5 rows
