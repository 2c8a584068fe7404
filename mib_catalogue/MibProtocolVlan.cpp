// Protocol VLANs (1.3.6.1.4.1.32473.12.16).
// Tables are numbered in declaration order (MibProtocolVlan#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibProtocolVlan.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibProtocolVlan#1: 1.3.6.1.4.1.32473.12.16.1.1.1, 7 rows; layer-2 dialogs: MVT_UMV with 1 index column.
namespace {
const VtOptionDesc OptProtocolTypeTable[] = {
    {1, "dot1q-vlan"}, {2, "protocol-ip"}, {3, "protocol-ipx802dot3"}, {4, "protocol-ipx802dot2"},
    {5, "protocol-ipxSnap"}, {6, "protocol-ipxEthernet2"}, {7, "protocol-appleTalk"},
    {8, "protocol-decLat"}, {10, "protocol-sna802dot2"}, {11, "protocol-snaEthernet2"},
    {12, "protocol-netBios"}, {13, "protocol-xns"}, {14, "protocol-vines"}, {15, "protocol-ipV6"},
    {16, "protocol-userDefined"}, {17, "protocol-rarp"}, {0, nullptr}
};
VtOptionList OptProtocolType(OptProtocolTypeTable);
VtOptionList Opt1Enabled2Disabled(Opt1Enabled2DisabledTable);
const VtOptionDesc OptEncapTypeTable[] = {
    {1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}, {0, nullptr}
};
VtOptionList OptEncapType(OptEncapTypeTable);
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibProtocolVlan_1[] = {
    {"1.3.6.1.4.1.32473.12.16.1.1.1.1", "VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.16.1.1.1.2", "Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.16.1.1.1.3", "Protocol Type", integer, readwrite, &OptProtocolType},
    {"1.3.6.1.4.1.32473.12.16.1.1.1.4", "Advertisement", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.16.1.1.1.5", "User Defined Protocol", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.16.1.1.1.6", "Encap Type", integer, readwrite, &OptEncapType},
    {"1.3.6.1.4.1.32473.12.16.1.1.1.7", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};
