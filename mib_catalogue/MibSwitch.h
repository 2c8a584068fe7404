#pragma once
// The device MIB (1.3.6.1.4.1.32473.11.70.9.1 and .2: device information, ports, trunks,
// mirroring, port security, QoS, IGMP snooping, traffic control, LEDs), system and agent settings
// (1.3.6.1.4.1.32473.12.1), MSTP (.12.15), storm control (.12.25), logging (.12.12), bridge
// spanning-tree objects, interfaces and the EtherLike pause statistics.

#include "snmp_access/VtSNMPVarList.h"

#include <string>

// MibSwitch#1 (1.3.6.1.2.1.17.2): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibSwitch_2[];  // 1.3.6.1.2.1.17.7.1.2, 4 rows
extern const VtSNMPVarDesc MibSwitch_3[];  // 1.3.6.1.2.1.17.2.15.1, 10 rows
// MibSwitch#4 (1.3.6.1.2.1.17.2): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibSwitch_5[];  // 1.3.6.1.4.1.32473.12.15.1, 1 row
extern const VtSNMPVarDesc MibSwitch_6[];  // 1.3.6.1.2.1.17, 3 rows
extern const VtSNMPVarDesc MibSwitch_7[];  // 1.3.6.1.4.1.32473.12.1.1.2.1, 4 rows
extern const VtSNMPVarDesc MibSwitch_8[];  // 1.3.6.1.4.1.32473.12.1.1, 5 rows
extern const VtSNMPVarDesc MibSwitch_9[];  // 1.3.6.1.4.1.32473.12.1.2, 4 rows
extern const VtSNMPVarDesc MibSwitch_10[];  // 1.3.6.1.4.1.32473.12.1.2.1.1.1, 9 rows
extern const VtSNMPVarDesc MibSwitch_11[];  // 1.3.6.1.4.1.32473.12.1.2.1, 3 rows
extern const VtSNMPVarDesc MibSwitch_12[];  // 1.3.6.1.4.1.32473.12.1.2.7.1, 6 rows
extern const VtSNMPVarDesc MibSwitch_13[];  // 1.3.6.1.4.1.32473.12.1.2.8, 2 rows
extern const VtSNMPVarDesc MibSwitch_14[];  // 1.3.6.1.4.1.32473.12.1.2.8.1.1, 6 rows
extern const VtSNMPVarDesc MibSwitch_15[];  // 1.3.6.1.4.1.32473.12.1.2.8.4.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_16[];  // 1.3.6.1.4.1.32473.12.1.2.9, 2 rows
extern const VtSNMPVarDesc MibSwitch_17[];  // 1.3.6.1.4.1.32473.12.1.3, 2 rows
// MibSwitch#18 (1.3.6.1.4.1.32473.12.1.7.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibSwitch_19[];  // 1.3.6.1.2.1, 20 rows
extern const VtSNMPVarDesc MibSwitch_20[];  // 1.3.6.1.4.1.32473.12.25.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_21[];  // 1.3.6.1.4.1.32473.12.25.3.1.1, 9 rows
extern const VtSNMPVarDesc MibSwitch_22[];  // 1.3.6.1.4.1.32473.12.1.1.6, 3 rows
extern const VtSNMPVarDesc MibSwitch_23[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.2, 1 row
extern const VtSNMPVarDesc MibSwitch_24[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.2, 1 row
extern const VtSNMPVarDesc MibSwitch_25[];  // 1.3.6.1.4.1.32473.12.15.2.3.1, 24 rows
extern const VtSNMPVarDesc MibSwitch_26[];  // 1.3.6.1.4.1.32473.12.15.1, 9 rows
extern const VtSNMPVarDesc MibSwitch_27[];  // 1.3.6.1.4.1.32473.12.15.1, 8 rows
extern const VtSNMPVarDesc MibSwitch_28[];  // 1.3.6.1.4.1.32473.12.15.2.5.1, 7 rows
extern const VtSNMPVarDesc MibSwitch_29[];  // 1.3.6.1.4.1.32473.12.15.2, 2 rows
extern const VtSNMPVarDesc MibSwitch_30[];  // 1.3.6.1.4.1.32473.12.15.2.4.1, 12 rows
extern const VtSNMPVarDesc MibSwitch_31[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.3, 3 rows
// MibSwitch#32 (1.3.6.1.4.1.32473.11.55.2.2.1.1): opened by nothing; only the index knows it.
extern const VtSNMPVarDesc MibSwitch_33[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.2, 12 rows
extern const VtSNMPVarDesc MibSwitch_34[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.2.13, 1 row
extern const VtSNMPVarDesc MibSwitch_35[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.2.14, 1 row
extern const VtSNMPVarDesc MibSwitch_36[];  // 1.3.6.1.4.1.32473.11.70.9.2.11, 2 rows
extern const VtSNMPVarDesc MibSwitch_37[];  // 1.3.6.1.4.1.32473.11.70.9.2.2.1.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_38[];  // 1.3.6.1.4.1.32473.11.70.9.2.15.1.1, 6 rows
extern const VtSNMPVarDesc MibSwitch_39[];  // 1.3.6.1.4.1.32473.11.70.9.2.3.1.1, 7 rows
extern const VtSNMPVarDesc MibSwitch_40[];  // 1.3.6.1.4.1.32473.11.70.9.2.3.1.1, 5 rows
extern const VtSNMPVarDesc MibSwitch_41[];  // 1.3.6.1.4.1.32473.11.70.9.2.3.1.1, 1 row
extern const VtSNMPVarDesc MibSwitch_42[];  // 1.3.6.1.4.1.32473.11.70.9.2.3.2.1, 8 rows
extern const VtSNMPVarDesc MibSwitch_43[];  // 1.3.6.1.4.1.32473.11.70.9.2.3.2.1, 6 rows
extern const VtSNMPVarDesc MibSwitch_44[];  // 1.3.6.1.4.1.32473.11.70.9.2.3, 2 rows
extern const VtSNMPVarDesc MibSwitch_45[];  // 1.3.6.1.4.1.32473.11.70.9.2.9, 3 rows
extern const VtSNMPVarDesc MibSwitch_46[];  // 1.3.6.1.4.1.32473.11.70.9.2.9.5.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_47[];  // 1.3.6.1.4.1.32473.11.70.9.2.9.3.1, 8 rows
extern const VtSNMPVarDesc MibSwitch_48[];  // 1.3.6.1.4.1.32473.11.70.9.2.10, 4 rows
extern const VtSNMPVarDesc MibSwitch_49[];  // 1.3.6.1.4.1.32473.11.70.9.2.7.1.1, 4 rows
extern const VtSNMPVarDesc MibSwitch_50[];  // 1.3.6.1.4.1.32473.11.70.9.2.7.2, 4 rows
extern const VtSNMPVarDesc MibSwitch_51[];  // 1.3.6.1.4.1.32473.11.70.9.2.6, 2 rows
extern const VtSNMPVarDesc MibSwitch_52[];  // 1.3.6.1.4.1.32473.11.70.9.2.6.1.1, 3 rows
extern const VtSNMPVarDesc MibSwitch_53[];  // 1.3.6.1.4.1.32473.11.70.9.2.6.2.1, 3 rows
extern const VtSNMPVarDesc MibSwitch_54[];  // 1.3.6.1.4.1.32473.11.70.9.2.6.3.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_55[];  // 1.3.6.1.4.1.32473.11.70.9.2.6.4.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_56[];  // 1.3.6.1.4.1.32473.11.70.9.2.11.3.1, 12 rows
extern const VtSNMPVarDesc MibSwitch_57[];  // 1.3.6.1.4.1.32473.11.70.9.2.11.6.1, 4 rows
extern const VtSNMPVarDesc MibSwitch_58[];  // 1.3.6.1.4.1.32473.11.70.9.2.11.5.1, 5 rows
extern const VtSNMPVarDesc MibSwitch_59[];  // 1.3.6.1.4.1.32473.11.70.9.2.14.1.1, 2 rows
extern const VtSNMPVarDesc MibSwitch_60[];  // 1.3.6.1.4.1.32473.11.70.9.2.1.1, 4 rows
extern const VtSNMPVarDesc MibSwitch_61[];  // 1.3.6.1.4.1.32473.12.1.4, 6 rows
extern const VtSNMPVarDesc MibSwitch_62[];  // 1.3.6.1.4.1.32473.12.12, 1 row
extern const VtSNMPVarDesc MibSwitch_63[];  // 1.3.6.1.4.1.32473.12.12.2.1, 7 rows
extern const VtSNMPVarDesc MibSwitch_64[];  // 1.3.6.1.2.1.10.7, 2 rows
extern const VtSNMPVarDesc MibSwitch_65[];  // 1.3.6.1.2.1.10.7.9.1, 1 row
extern const VtSNMPVarDesc MibSwitch_66[];  // 1.3.6.1.2.1.10.7, 3 rows
extern const VtSNMPVarDesc MibSwitch_67[];  // 1.3.6.1.2.1.10.7.10.1, 2 rows

// The device family's object identifier (nothing reads it) and the module's model
// token, from which the companion-module paths are built.
extern const std::string DeviceFamilyOid;
extern const std::string ModelToken;
