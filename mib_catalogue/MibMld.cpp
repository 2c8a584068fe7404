// MLD snooping (1.3.6.1.4.1.32473.12.34) and the SNMP message-processing statistics.
// Tables are numbered in declaration order (MibMld#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibMld.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibMld#1: 1.3.6.1.4.1.32473.12.34, 3 rows; menu commands: SVT_SV.
namespace {
// Disabled/enabled codes for the two global switches in MibMld_1 and for MLD Snooping Query State
// in MibMld_2. This object is private to this file and separate from the one of the same name in
// MibMgmtSecurity.cpp.
VtOptionList Opt1Other2Disabled3Enabled(Opt1Other2Disabled3EnabledTable);
}  // namespace
// Global MLD scalars taken from two branches: .34.1 for the two readwrite states and .34.3.1 for
// the readonly VLAN limit. The table has no index column. Its 3 rows are these three entries,
// without the closing {}.
const VtSNMPVarDesc MibMld_1[] = {
    {"1.3.6.1.4.1.32473.12.34.1.1", "MLD Snooping Global State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.34.1.2", "MLD Snooping MCST RT Only", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.34.3.1", "MLD Snooping Max Supported VLAN", integer, readonly, nullptr},
    {},
};

// MibMld#2: 1.3.6.1.4.1.32473.12.34.3.2.1, 12 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Querier-role codes 1 to 3 for the readonly Current State column. The {0, nullptr} end entry uses
// a code that none of them takes.
const VtOptionDesc OptMLDSnoopingCurrentStateTable[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {0, nullptr}
};
VtOptionList OptMLDSnoopingCurrentState(OptMLDSnoopingCurrentStateTable);
// Built from a different named table than Opt1Other2Disabled3Enabled. MibMld_2 uses it for Control
// State and Fast Done State, while Query State keeps the other list, so the state columns of one
// row are coded by two different tables.
VtOptionList Opt1Other2Disable3Enable(Opt1Other2Disable3EnableTable);
}  // namespace
// Per-VLAN settings keyed by the notaccess VLAN ID. Seven plain integer timers and counts sit at
// .2 to .8, followed by four coded state columns, of which only Current State at .10 is readonly.
const VtSNMPVarDesc MibMld_2[] = {
    {"1.3.6.1.4.1.32473.12.34.3.2.1.1", "MLD Snooping Control VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.2", "MLD Snooping Query Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.3", "MLD Snooping Max Response Time", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.4", "MLD Snooping Robustness", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.5", "MLD Snooping Last Member Query Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.6", "MLD Snooping Host Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.7", "MLD Snooping Route Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.8", "MLD Snooping Done Timer", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.9", "MLD Snooping Query State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.10", "MLD Snooping Current State", integer, readonly, &OptMLDSnoopingCurrentState},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.11", "MLD Snooping Control State", integer, readwrite, &Opt1Other2Disable3Enable},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.12", "MLD Snooping Fast Done State", integer, readwrite, &Opt1Other2Disable3Enable},
    {},
};

// MibMld#3: 1.3.6.1.4.1.32473.12.34.3.3.1, 5 rows; layer-2 dialogs: MVT_UMV with 2 index columns.
const VtSNMPVarDesc MibMld_3[] = {
    {"1.3.6.1.4.1.32473.12.34.3.3.1.1", "MLD Snooping Group Info VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.3.1.2", "MLD Snooping Group Info IP Address", ipv6address, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.3.1.3", "MLD Snooping Group Info MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.3.1.4", "MLD Snooping Group Info Port Map", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.3.1.5", "MLD Snooping Group Info Report Count", integer, readonly, nullptr},
    {},
};

// MibMld#4: 1.3.6.1.4.1.32473.12.34.3.4.1, 4 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibMld_4[] = {
    {"1.3.6.1.4.1.32473.12.34.3.4.1.1", "Router Ports VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.4.1.2", "Router Static Port List", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.4.1.3", "Dynamic Port List", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.34.3.4.1.4", "Router Forbidden Port List", bitstr, readwrite, nullptr},
    {},
};

// MibMld#5: 1.3.6.1.6.3.11.2.1, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMld_5[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", counter, readonly, nullptr},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", counter, readonly, nullptr},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", counter, readonly, nullptr},
    {},
};
