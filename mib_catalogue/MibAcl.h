#pragma once
// Access-control profiles and rules under 1.3.6.1.4.1.32473.12.9 (Ethernet, IP, packet-content and
// IPv6 masks and rules, CPU interface filtering) and the older access-control tables under
// 1.3.6.1.4.1.32473.11.5.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibAcl_1[];  // 1.3.6.1.4.1.32473.12.9.2.1.1, 8 rows
extern const VtSNMPVarDesc MibAcl_2[];  // 1.3.6.1.4.1.32473.12.9.2.2.1, 16 rows
extern const VtSNMPVarDesc MibAcl_3[];  // 1.3.6.1.4.1.32473.12.9.3.1.1, 15 rows
extern const VtSNMPVarDesc MibAcl_4[];  // 1.3.6.1.4.1.32473.12.9.3.2.1, 23 rows
extern const VtSNMPVarDesc MibAcl_5[];  // 1.3.6.1.4.1.32473.11.5.1.3.1, 8 rows
extern const VtSNMPVarDesc MibAcl_6[];  // 1.3.6.1.4.1.32473.11.5.2.3.1, 14 rows
// MibAcl#7 (1.3.6.1.4.1.32473.11.5.2.1.1): opened by nothing; only the index knows it.
// MibAcl#8 (1.3.6.1.4.1.32473.11.5.2.2.1): opened by nothing; only the index knows it.
// MibAcl#9 (1.3.6.1.4.1.32473.11.5.1.1.1): opened by nothing; only the index knows it.
// MibAcl#10 (1.3.6.1.4.1.32473.11.5.1.2.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibAcl_11[];  // 1.3.6.1.4.1.32473.12.9.2.4.1, 7 rows
extern const VtSNMPVarDesc MibAcl_12[];  // 1.3.6.1.4.1.32473.12.9.3.4.1, 14 rows
extern const VtSNMPVarDesc MibAcl_13[];  // 1.3.6.1.4.1.32473.12.9.1, 1 row
extern const VtSNMPVarDesc MibAcl_14[];  // 1.3.6.1.4.1.32473.12.9.4.1.1, 8 rows
extern const VtSNMPVarDesc MibAcl_15[];  // 1.3.6.1.4.1.32473.12.9.5.1.1, 11 rows
extern const VtSNMPVarDesc MibAcl_16[];  // 1.3.6.1.4.1.32473.12.9.4.2.1, 19 rows
extern const VtSNMPVarDesc MibAcl_17[];  // 1.3.6.1.4.1.32473.12.9.5.2.1, 18 rows
extern const VtSNMPVarDesc MibAcl_18[];  // 1.3.6.1.4.1.32473.12.9.4.3.1, 7 rows
extern const VtSNMPVarDesc MibAcl_19[];  // 1.3.6.1.4.1.32473.12.9.5.3.1, 11 rows
