#pragma once
// 802.1X authenticator settings, RADIUS servers and accounting under 1.3.6.1.4.1.32473.12.3, and
// RMON Ethernet statistics.

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibDot1x_1[];  // 1.3.6.1.4.1.32473.12.3.1, 2 rows
extern const VtSNMPVarDesc MibDot1x_2[];  // 1.3.6.1.4.1.32473.12.3.2.4.1, 6 rows
// MibDot1x#3 (1.3.6.1.4.1.32473.12.3.2): opened by nothing; only the index knows it.
// MibDot1x#4 (1.3.6.1.4.1.32473.12.3.4.3.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibDot1x_5[];  // 1.3.6.1.4.1.32473.12.3.6.1.1, 5 rows
// MibDot1x#6 (1.3.6.1.4.1.32473.12.3.6.2.1): opened by nothing; only the index knows it.
// MibDot1x#7 (1.3.6.1.2.1.16.1.1.1): opened by nothing; only the index knows it.
// MibDot1x#8 (1.3.6.1.2.1.16.1.1.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibDot1x_9[];  // 1.3.6.1.4.1.32473.12.3.6, 14 rows
extern const VtSNMPVarDesc MibDot1x_10[];  // 1.3.6.1.4.1.32473.12.3.6, 20 rows
extern const VtSNMPVarDesc MibDot1x_11[];  // 1.3.6.1.4.1.32473.12.3.6, 11 rows
