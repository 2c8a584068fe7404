// LACP ports and aggregators (1.3.6.1.4.1.32473.12.4).
// Tables are numbered in declaration order (MibLacp#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibLacp.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibLacp#1: 1.3.6.1.4.1.32473.12.4.1.1.1.1, 11 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// Option list for the "Aggregate Or Individual" column of both MibLacp_1 and MibLacp_3, so it must
// stay defined above both tables that take its address. The unnamed namespace gives it internal
// linkage, so other catalogue files can define list objects of their own without a link-time
// clash.
VtOptionList Opt1True2False(Opt1True2FalseTable);
}  // namespace
// Each entry holds an OID, a display label, a syntax, an access level and an option-list pointer,
// which is nullptr where the column has no named codes. The notaccess Index column comes first and
// is the single index column named above. Columns .2 to .11 follow in OID order, and only Actor
// Admin value Key is readwrite. The value-initialised {} entry closes the array and is not counted
// in the 11 rows. This table's Index OID is also the first entry of MibLacp_2, which pairs it with
// the Ports column under .12.4.1.1.2.1.1.
const VtSNMPVarDesc MibLacp_1[] = {
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.2", "MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.3", "Actor System Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.4", "Actor System ID", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.5", "Aggregate Or Individual", integer, readonly, &Opt1True2False},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.6", "Actor Admin value Key", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.7", "Actor Operational Value Key", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.8", "Partner System ID", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.9", "Partner System Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.10", "Partner Operational Value Key", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.11", "Collector Max Delay", integer, readonly, nullptr},
    {},
};

// MibLacp#2: 1.3.6.1.4.1.32473.12.4.1.1, 2 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibLacp_2[] = {
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.1.2.1.1", "Ports                ", bitstr, readonly, nullptr},
    {},
};

// MibLacp#3: 1.3.6.1.4.1.32473.12.4.1.2.1.1, 24 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibLacp_3[] = {
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.2", "Actor System Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.3", "Actor System ID", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.4", "Actor Admin Key", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.5", "Actor Oper Key", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.6", "Partner Admin System Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.7", "Partner Oper System Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.8", "Partner Admin System ID", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.9", "Partner Oper System ID", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.10", "Partner Admin Key", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.11", "Partner Oper Key", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.12", "Selected Agg ID", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.13", "Attached Agg ID", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.14", "Actor Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.15", "Actor Port Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.16", "Partner Admin Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.17", "Partner Oper Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.18", "Partner Admin Port Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.19", "Partner Oper Port Priority", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.20", "Actor Admin State", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.21", "Actor Oper State", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.22", "Partner Admin State", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.23", "Partner Oper State", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.24", "Aggregate Or Individual", integer, readonly, &Opt1True2False},
    {},
};
