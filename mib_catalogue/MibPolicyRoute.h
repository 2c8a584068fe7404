/*
 * Declares the policy route table that MibPolicyRoute.cpp defines, for other files.
 */
#pragma once
// Policy routes (1.3.6.1.4.1.32473.12.32).

#include "snmp_access/VtSNMPVarList.h"

extern const VtSNMPVarDesc MibPolicyRoute_1[];  // 1.3.6.1.4.1.32473.12.32.3.1.1, 5 rows
