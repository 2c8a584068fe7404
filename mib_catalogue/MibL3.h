#pragma once
// The layer-3 device tables (1.3.6.1.4.1.32473.11.70.9.3: RIP, IP interfaces, DHCP and DNS relay,
// MD5 keys, route redistribution, OSPF, DVMRP, PIM), IP forwarding (1.3.6.1.2.1.4.24), IPv6 routes
// and neighbours (1.3.6.1.4.1.32473.12.26) and RIPv2 (1.3.6.1.2.1.23).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibL3_1[];  // 1.3.6.1.4.1.32473.11.70.9.3.1.1, 7 rows
extern const VtSNMPVarDesc MibL3_2[];  // 1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1, 9 rows
extern const VtSNMPVarDesc MibL3_3[];  // 1.3.6.1.4.1.32473.11.70.9.3.2.2.1.1, 4 rows
extern const VtSNMPVarDesc MibL3_4[];  // 1.3.6.1.4.1.32473.11.70.9.3.3.1, 6 rows
extern const VtSNMPVarDesc MibL3_5[];  // 1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1, 3 rows
extern const VtSNMPVarDesc MibL3_6[];  // 1.3.6.1.4.1.32473.11.70.9.3.3.2, 5 rows
extern const VtSNMPVarDesc MibL3_7[];  // 1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1, 3 rows
extern const VtSNMPVarDesc MibL3_8[];  // 1.3.6.1.4.1.32473.11.70.9.3.4.1, 3 rows
extern const VtSNMPVarDesc MibL3_9[];  // 1.3.6.1.4.1.32473.11.70.9.3.5.1, 5 rows
extern const VtSNMPVarDesc MibL3_10[];  // 1.3.6.1.4.1.32473.11.70.9.3.8.1, 22 rows
extern const VtSNMPVarDesc MibL3_11[];  // 1.3.6.1.4.1.32473.11.70.9.3.7.1, 12 rows
extern const VtSNMPVarDesc MibL3_12[];  // 1.3.6.1.4.1.32473.11.70.9.3.2, 1 row
extern const VtSNMPVarDesc MibL3_13[];  // 1.3.6.1.4.1.32473.11.70.9.3.6.1, 5 rows
extern const VtSNMPVarDesc MibL3_14[];  // 1.3.6.1.4.1.32473.11.70.9.3.10.1, 5 rows
extern const VtSNMPVarDesc MibL3_15[];  // 1.3.6.1.4.1.32473.11.70.9.3.2.5.1, 6 rows
extern const VtSNMPVarDesc MibL3_16[];  // 1.3.6.1.4.1.32473.11.70.9.3.2.5.1, 5 rows
extern const VtSNMPVarDesc MibL3_17[];  // 1.3.6.1.4.1.32473.11.70.9.3.9, 7 rows
extern const VtSNMPVarDesc MibL3_18[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.1, 2 rows
extern const VtSNMPVarDesc MibL3_19[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.1.3.1, 2 rows
extern const VtSNMPVarDesc MibL3_20[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.2, 3 rows
extern const VtSNMPVarDesc MibL3_21[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.3, 2 rows
extern const VtSNMPVarDesc MibL3_22[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.4.1, 2 rows
extern const VtSNMPVarDesc MibL3_23[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.5, 2 rows
extern const VtSNMPVarDesc MibL3_24[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.5.3.1, 2 rows
extern const VtSNMPVarDesc MibL3_25[];  // 1.3.6.1.4.1.32473.11.70.9.3.11.6.1, 4 rows
extern const VtSNMPVarDesc MibL3_26[];  // 1.3.6.1.4.1.32473.11.70.9.3.12.1, 8 rows
extern const VtSNMPVarDesc MibL3_27[];  // 1.3.6.1.4.1.32473.11.70.9.3.13.1.1, 8 rows
extern const VtSNMPVarDesc MibL3_28[];  // 1.3.6.1.4.1.32473.11.70.9.3.13.2.1, 10 rows
extern const VtSNMPVarDesc MibL3_29[];  // 1.3.6.1.4.1.32473.11.70.9.3.14.1.1, 16 rows
extern const VtSNMPVarDesc MibL3_30[];  // 1.3.6.1.2.1.4.24.4.1, 16 rows
extern const VtSNMPVarDesc MibL3_31[];  // 1.3.6.1.4.1.32473.12.26.3.1.1, 5 rows
extern const VtSNMPVarDesc MibL3_32[];  // 1.3.6.1.4.1.32473.12.26.4.7.1, 4 rows
extern const VtSNMPVarDesc MibL3_33[];  // 1.3.6.1.2.1.23.1, 2 rows
extern const VtSNMPVarDesc MibL3_34[];  // 1.3.6.1.2.1.23.2.1, 5 rows
// MibL3#35 (1.3.6.1.2.1.23.2.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibL3_36[];  // 1.3.6.1.2.1.23.3.1, 8 rows
// MibL3#37 (1.3.6.1.2.1.23.4.1): opened by nothing; only the index knows it.
// MibL3#38 (1.3.6.1.2.1.23.4.1): opened by nothing; only the index knows it.
