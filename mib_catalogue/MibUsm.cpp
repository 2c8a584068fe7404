// The USM user table (1.3.6.1.6.3.15.1.2.2) and the VACM context table.
// Tables are numbered in declaration order (MibUsm#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibUsm.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibUsm#1: 1.3.6.1.6.3.15.1.2.2.1, 13 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
const VtOptionDesc OptAuthenticationProtocolTable[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"},
    {"1.3.6.1.6.3.10.1.1.3", "SHA"}, {0, nullptr}
};
VtOptionList OptAuthenticationProtocol(OptAuthenticationProtocolTable, 2);
const VtOptionDesc OptPrivacyProtocolTable[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {0, nullptr}
};
VtOptionList OptPrivacyProtocol(OptPrivacyProtocolTable, 2);
VtOptionList OptStorageType(OptStorageTypeTable);
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibUsm_1[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", octetstr, notaccess, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", displaystr, readonly, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", objectid, readwrite, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", objectid, readwrite, &OptAuthenticationProtocol},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", objectid, readwrite, &OptPrivacyProtocol},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", displaystr, readwrite, nullptr},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibUsm#2: 1.3.6.1.6.3.16.1.1.1, 1 row; opened by nothing, so its rows are not kept.
