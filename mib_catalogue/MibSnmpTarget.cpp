// The SNMP target, notification, notification-filter and community tables (1.3.6.1.6.3.12, .13,
// .18).
// Tables are numbered in declaration order (MibSnmpTarget#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibSnmpTarget.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibSnmpTarget#1: 1.3.6.1.6.3.12.1.2.1, 9 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Wraps the shared storage-type option table for this file. The anonymous namespace keeps the
// wrapper local, and MibSnmpTarget_1, 2, 3, 5, 6 and 7 all point at this one object for their
// storage-type rows.
VtOptionList OptStorageType(OptStorageTypeTable);
// Row-status wrapper. The last row of every table in this file points at it, except
// MibSnmpTarget_4, which has no row-status row.
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
// The arrays are declared extern without a size, so the trailing empty {} entry is what marks
// their end, and new rows belong above it. Only the first row is notaccess and implied.
// MibSnmpTarget_4 reuses that row's OID as its own index row, ahead of two rows from
// 1.3.6.1.6.3.18.1.2.1.
const VtSNMPVarDesc MibSnmpTarget_1[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", displaystr, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.2", "Address TDomain", objectid, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.3", "Address TAddress", bitstr, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.4", "Address Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.5", "Address Retry Count", integer, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.6", "Address Tag List", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.7", "Address Params", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.2.1.8", "Address Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSnmpTarget#2: 1.3.6.1.6.3.12.1.3.1, 7 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Wraps the shared security-level list. Only the Security Level row of MibSnmpTarget_2 uses it.
VtOptionList OptSecurityLevel(OptSecurityLevelTable);
}  // namespace
// The OID of the first row comes back as the notaccess, implied index row of MibSnmpTarget_6,
// which follows it with three rows from 1.3.6.1.6.3.13.1.2.1.
const VtSNMPVarDesc MibSnmpTarget_2[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", displaystr, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", integer, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", integer, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.3.1.4", "Securit yName", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", integer, readwrite, &OptSecurityLevel},
    {"1.3.6.1.6.3.12.1.3.1.6", "StorageType", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSnmpTarget#3: 1.3.6.1.6.3.18.1.1.1, 8 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibSnmpTarget_3[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", displaystr, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", octetstr, readwrite, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSnmpTarget#4: 1.3.6.1.6.3, 3 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibSnmpTarget_4[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", displaystr, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.18.1.2.1.1", "Target Address TMask", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.18.1.2.1.2", "Target Address MMS", integer, readwrite, nullptr},
    {},
};

// MibSnmpTarget#5: 1.3.6.1.6.3.13.1.1.1, 5 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Type names 1 trap and 2 inform, closed by {0, nullptr}. Because it sits in the anonymous
// namespace, it cannot clash with the OptTypeTable and OptType of MibSwitch.cpp.
const VtOptionDesc OptTypeTable[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
// Used only by the Type row of MibSnmpTarget_5.
VtOptionList OptType(OptTypeTable);
}  // namespace
// Five rows under 1.3.6.1.6.3.13.1.1.1. Name is the single notaccess, implied index row, and the
// other four are readwrite.
const VtSNMPVarDesc MibSnmpTarget_5[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", displaystr, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", integer, readwrite, &OptType},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSnmpTarget#6: 1.3.6.1.6.3, 4 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibSnmpTarget_6[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", displaystr, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSnmpTarget#7: 1.3.6.1.6.3.13.1, 6 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
// Wraps the shared include/exclude list. The Notify Filter Type row of MibSnmpTarget_7 is its only
// user.
VtOptionList Opt1Included2Excluded(Opt1Included2ExcludedTable);
}  // namespace
// Two index rows come first. The first repeats the OID that MibSnmpTarget_6 lists as a readwrite
// row, but here it is notaccess without implied. The second, an objectid subtree, carries implied
// as the last index row.
const VtSNMPVarDesc MibSnmpTarget_7[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.6.3.13.1.3.1.1", "Notify Filter Subtree", objectid, notaccess | implied, nullptr},
    {"1.3.6.1.6.3.13.1.3.1.2", "Notify Filter Mask", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.13.1.3.1.3", "Notify Filter Type", integer, readwrite, &Opt1Included2Excluded},
    {"1.3.6.1.6.3.13.1.3.1.4", "Notify Filter Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.13.1.3.1.5", "Notify Filter Row Status", integer, readwrite, &OptRowStatus},
    {},
};
