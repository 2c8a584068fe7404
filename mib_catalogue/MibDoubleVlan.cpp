// Double VLAN (1.3.6.1.4.1.32473.12.28) and the SNMP engine scalars.
// Tables are numbered in declaration order (MibDoubleVlan#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibDoubleVlan.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibDoubleVlan#1: 1.3.6.1.4.1.32473.12.28.1, 1 row; layer-2 dialogs: SVT_SV.
namespace {
VtOptionList Opt1Other2Disabled3Enabled(Opt1Other2Disabled3EnabledTable);
}  // namespace
const VtSNMPVarDesc MibDoubleVlan_1[] = {
    {"1.3.6.1.4.1.32473.12.28.1.1", "Double VLAN Global State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibDoubleVlan#2: 1.3.6.1.4.1.32473.12.28.3.1.1, 7 rows; layer-2 dialogs: MVT_UMV with 1 index column.
namespace {
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibDoubleVlan_2[] = {
    {"1.3.6.1.4.1.32473.12.28.3.1.1.1", "Double VLAN SP VID Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.28.3.1.1.2", "Double VLAN Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.28.3.1.1.3", "Double VLAN TP ID", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.28.3.1.1.4", "Double VLAN UplinkPorts", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.28.3.1.1.5", "Double VLAN AccessPorts", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.28.3.1.1.6", "Double VLAN UnknowPorts", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.28.3.1.1.9", "Double VLAN Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibDoubleVlan#3: 1.3.6.1.6.3.10.2.1, 4 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibDoubleVlan_3[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", octetstr, readonly, nullptr},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", integer, readonly, nullptr},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", integer, readonly, nullptr},
    {"1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", integer, readonly, nullptr},
    {},
};
