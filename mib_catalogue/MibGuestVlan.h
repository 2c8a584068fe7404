#pragma once
// The IEEE 802.1X port access entity tables under 1.0.8802.1.1.1 and the guest VLAN under
// 1.3.6.1.4.1.32473.12.30.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibGuestVlan_1[];  // 1.0.8802.1.1.1.1.1, 1 row
extern const VtSNMPVarDesc MibGuestVlan_2[];  // 1.0.8802.1.1.1.1.1, 1 row
extern const VtSNMPVarDesc MibGuestVlan_3[];  // 1.0.8802.1.1.1.1.1.2.1, 5 rows
extern const VtSNMPVarDesc MibGuestVlan_4[];  // 1.0.8802.1.1.1.1, 15 rows
extern const VtSNMPVarDesc MibGuestVlan_5[];  // 1.0.8802.1.1.1.1, 13 rows
extern const VtSNMPVarDesc MibGuestVlan_6[];  // 1.0.8802.1.1.1.1, 19 rows
extern const VtSNMPVarDesc MibGuestVlan_7[];  // 1.0.8802.1.1.1.1, 10 rows
// MibGuestVlan#8 (1.0.8802.1.1.1.1): opened by nothing; only the index knows it.
// MibGuestVlan#9 (1.0.8802.1.1.1.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibGuestVlan_10[];  // 1.3.6.1.4.1.32473.12.30.1, 2 rows
extern const VtSNMPVarDesc MibGuestVlan_11[];  // 1.3.6.1.4.1.32473.12.30.1, 1 row
