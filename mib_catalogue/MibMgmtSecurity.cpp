// SSH (1.3.6.1.4.1.32473.12.6), SSL (.12.7), authentication method lists, server groups and
// servers (.12.5), Ravelin thresholds (.12.19) and IP-MAC binding (.12.23).
// Tables are numbered in declaration order (MibMgmtSecurity#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibMgmtSecurity.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibMgmtSecurity#1: 1.3.6.1.4.1.32473.12.6.1, 7 rows; menu commands: SVT_SV.
namespace {
// Used by the disabled/enabled scalars of MibMgmtSecurity_1 through _9, except _8, which has no
// such column. It must stay defined above the first table that takes its address. The unnamed
// namespace keeps it private to this file, and each later namespace block here reopens that same
// namespace, so the name stays visible to every table below.
VtOptionList Opt2Disabled3Enabled(Opt2Disabled3EnabledTable);
// Rekeying choices for SSH Session Key Rekeying. Code 0 is a real option ("never") and also the
// code of the closing {0, nullptr} entry, so only the null name tells the last real choice from
// the end marker. The codes 0, 10, 30 and 60 are not consecutive, so a code and its position
// differ: code 30 is the third entry.
const VtOptionDesc OptSSHSessionKeyRekeyingTable[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr}
};
// Wraps the rekeying table above and is used only by row .6.1.4 of MibMgmtSecurity_1.
VtOptionList OptSSHSessionKeyRekeying(OptSSHSessionKeyRekeyingTable);
}  // namespace
// SSH global scalars .6.1.1 to .6.1.7, one entry per scalar and no index column. SSH Version and
// SSH Listened Port are readonly and the other five are readwrite. Only Administration and Session
// Key Rekeying carry named codes; the limits, session count and timeout are plain integers.
const VtSNMPVarDesc MibMgmtSecurity_1[] = {
    {"1.3.6.1.4.1.32473.12.6.1.1", "SSH Version", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.6.1.2", "SSH Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.1.3", "SSH Max Authentication Fail Attempts", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.6.1.4", "SSH Session Key Rekeying", integer, readwrite, &OptSSHSessionKeyRekeying},
    {"1.3.6.1.4.1.32473.12.6.1.5", "SSH Max Session", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.6.1.6", "SSH Connection Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.6.1.7", "SSH Listened Port", integer, readonly, nullptr},
    {},
};

// MibMgmtSecurity#2: 1.3.6.1.4.1.32473.12.6.3, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_2[] = {
    {"1.3.6.1.4.1.32473.12.6.3.4", "SSH Key Expand Administration", integer, readonly, &Opt2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#3: 1.3.6.1.4.1.32473.12.6.3, 14 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_3[] = {
    {"1.3.6.1.4.1.32473.12.6.3.1.1", "3DES state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.2", "Blowfish state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.3", "AES128 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.4", "AES192 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.5", "AES256 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.6", "Arcfour state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.7", "Cast128 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.8", "Twofish128 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.9", "Twofish192 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.1.10", "Twofish256 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.3.1", "SHA state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.3.2", "MD5 state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.5.1", "RSA state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.5.2", "DSA state", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#4: 1.3.6.1.4.1.32473.12.6.3.2, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_4[] = {
    {"1.3.6.1.4.1.32473.12.6.3.2.1", "Password Authentication Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.2.2", "Public Key Authentication Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.2.3", "Host Key Authentication Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#5: 1.3.6.1.4.1.32473.12.6.3.3, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_5[] = {
    {"1.3.6.1.4.1.32473.12.6.3.3.1", "HMAC-SHA1 Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.3.2", "HMAC-MD5 Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#6: 1.3.6.1.4.1.32473.12.6.3.5, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_6[] = {
    {"1.3.6.1.4.1.32473.12.6.3.5.1", "RSA state", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.6.3.5.2", "DSA state", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#7: 1.3.6.1.4.1.32473.12.7.1, 3 rows; security dialogs: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_7[] = {
    {"1.3.6.1.4.1.32473.12.7.1.1", "SSL Status Administration", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.7.1.3", "SSL Cache Timeout", guage, readwrite, nullptr},
    {},
};

// MibMgmtSecurity#8: 1.3.6.1.4.1.32473.12.7.2, 5 rows; menu commands: SVT_SV.
namespace {
// Control codes 1 to 4 for Certificate File Ctrl. The closing {0, nullptr} entry has code 0, which
// no real entry here uses, so the end marker cannot be mistaken for a choice.
const VtOptionDesc OptCertificateFileCtrlTable[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}
};
VtOptionList OptCertificateFileCtrl(OptCertificateFileCtrlTable);
// Names for codes 1 to 3 of Certificate File Show Satus, which keeps that spelling in its label.
// The column is readonly, so this list only names values that are read.
const VtOptionDesc OptCertificateFileShowSatusTable[] = {
    {1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}
};
// Used by the last row of MibMgmtSecurity_8 alone.
VtOptionList OptCertificateFileShowSatus(OptCertificateFileShowSatusTable);
}  // namespace
// Certificate file settings under .7.2, all plain scalars with no index column. They hold a server
// address, two paths as display strings, the control code and a readonly status. Only the last two
// rows point at option lists, both defined in the block just above.
const VtSNMPVarDesc MibMgmtSecurity_8[] = {
    {"1.3.6.1.4.1.32473.12.7.2.1", "Certificate File IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.7.2.2", "Certificate File Path", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.7.2.3", "Certificate Key File Path", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.7.2.4", "Certificate File Ctrl", integer, readwrite, &OptCertificateFileCtrl},
    {"1.3.6.1.4.1.32473.12.7.2.5", "Certificate File Show Satus", integer, readonly, &OptCertificateFileShowSatus},
    {},
};

// MibMgmtSecurity#9: 1.3.6.1.4.1.32473.12.5.1, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_9[] = {
    {"1.3.6.1.4.1.32473.12.5.1.1", "AAC Authen Admin State", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#10: 1.3.6.1.4.1.32473.12.5, 6 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_10[] = {
    {"1.3.6.1.4.1.32473.12.5.2.1", "AAC Max Method List", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.2.2", "AAC Max Enable Method List", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.2.3", "AAC Max ServerGroup", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.2.4", "AAC Max Server", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.8.1", "AAC Response Timeout[1..255]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.8.2", "AAC Attempt[1..255]", integer, readwrite, nullptr},
    {},
};

// MibMgmtSecurity#11: 1.3.6.1.4.1.32473.12.5.3.1, 10 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
// Login method types for the four Method<n> Type columns of MibMgmtSecurity_11. The code table
// comes from NamedOptionLists.h; only the list object is local to this file.
VtOptionList OptLoginMethodType(OptLoginMethodTypeTable);
// Used by the Row Status column of MibMgmtSecurity_11, and reused by _13, _14, _15 and _22 further
// down. Moving any of those tables above this block would leave the name undeclared at that point.
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
const VtSNMPVarDesc MibMgmtSecurity_11[] = {
    {"1.3.6.1.4.1.32473.12.5.3.1.1", "AAC Login Method List Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.5.3.1.2", "Method1 Type", integer, readwrite, &OptLoginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.3", "Method1 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.3.1.4", "Method2 Type", integer, readwrite, &OptLoginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.5", "Method2 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.3.1.6", "Method3 Type", integer, readwrite, &OptLoginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.7", "Method3 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.3.1.8", "Method4 Type", integer, readwrite, &OptLoginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.9", "Method4 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.3.1.10", "MethodList Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibMgmtSecurity#12: 1.3.6.1.4.1.32473.12.5.7, 8 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_12[] = {
    {"1.3.6.1.4.1.32473.12.5.7.1.1", "AP Console Login Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.2.1", "AP Console Enable Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.1.2", "AP Telnet Login Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.2.2", "AP Telnet Enable Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.1.3", "AP SSH Login Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.2.3", "AP SSH Enable Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.1.4", "AP Http Login Method", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.7.2.4", "AP Http Enable Method", displaystr, readwrite, nullptr},
    {},
};

// MibMgmtSecurity#13: 1.3.6.1.4.1.32473.12.5.9.1, 18 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// Auth-protocol names for the eight protocol columns of MibMgmtSecurity_13. It is built from a
// different named table than OptServerProtocol, which _15 and _16 use.
VtOptionList OptServerProtocolNoneOther(OptServerProtocolNoneOtherTable);
}  // namespace
// Server group table whose notaccess group name is the single index column. Eight address/protocol
// pairs follow, with pair n at columns 2n and 2n+1; for example, pair 5 is at .10 and .11 and pair
// 8 at .16 and .17. The readwrite Row Status at .18 closes the row. All sixteen pair columns are
// readonly, so Row Status is the only writable column.
const VtSNMPVarDesc MibMgmtSecurity_13[] = {
    {"1.3.6.1.4.1.32473.12.5.9.1.1", "AAC Server Group Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.2", "AAC Server Group IP Address1", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.3", "AAC Server Group Auth Protocol1", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.4", "AAC Server Group IP Address2", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.5", "AAC Server Group Auth Protocol2", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.6", "AAC Server Group IP Address3", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.7", "AAC Server Group Auth Protocol3", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.8", "AAC Server Group IP Address4", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.9", "AAC Server Group Auth Protocol4", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.10", "AAC Server Group IP Address5", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.11", "AAC Server Group Auth Protocol5", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.12", "AAC Server Group IPAddr6", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.13", "AAC Server Group AuthProtocol6", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.14", "AAC Server Group IP Address7", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.15", "AAC Server Group Auth Protocol7", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.16", "AAC Server Group IP Address8", ipaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.5.9.1.17", "AAC Server Group Auth Protocol8", integer, readonly, &OptServerProtocolNoneOther},
    {"1.3.6.1.4.1.32473.12.5.9.1.18", "AAC Server Group Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibMgmtSecurity#14: 1.3.6.1.4.1.32473.12.5.4.1, 10 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
// Enable-method types for the four Enable Method<n> Type columns of MibMgmtSecurity_14, built from
// a code table in NamedOptionLists.h.
VtOptionList OptEnableMethodType(OptEnableMethodTypeTable);
}  // namespace
// Enable method list table, laid out column for column like MibMgmtSecurity_11. The name index is
// at .1, the type/server-group pairs at .2 to .9 and Row Status at .10. It shares the OptRowStatus
// object with that table.
const VtSNMPVarDesc MibMgmtSecurity_14[] = {
    {"1.3.6.1.4.1.32473.12.5.4.1.1", "Enable MethodList Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.5.4.1.2", "Enable Method1 Type", integer, readwrite, &OptEnableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.3", "Enable Method1 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.4.1.4", "Enable Method2 Type", integer, readwrite, &OptEnableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.5", "Enable Method2 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.4.1.6", "Enable Method3Type", integer, readwrite, &OptEnableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.7", "Enable Method3 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.4.1.8", "Enable Method4 Type", integer, readwrite, &OptEnableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.9", "Enable Method4 Server Group", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.4.1.10", "Enable Method List Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibMgmtSecurity#15: 1.3.6.1.4.1.32473.12.5.10.1, 7 rows; security dialogs: MVT_UMV with 2 index columns.
namespace {
// Protocol names for the Server Auth Protocol index column. The list is reused by
// MibMgmtSecurity_16, so it must stay above that table.
VtOptionList OptServerProtocol(OptServerProtocolTable);
}  // namespace
// Server table with two index columns, the notaccess Server IP and Server Auth Protocol. A row is
// keyed by address and protocol together, so one address can hold one row per protocol. Port, key,
// timeout, retry count and Row Status are all readwrite.
const VtSNMPVarDesc MibMgmtSecurity_15[] = {
    {"1.3.6.1.4.1.32473.12.5.10.1.1", "Server IP", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.5.10.1.2", "Server Auth Protocol", integer, notaccess, &OptServerProtocol},
    {"1.3.6.1.4.1.32473.12.5.10.1.3", "Server Auth Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.10.1.4", "Server Auth Key", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.10.1.5", "Server Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.10.1.6", "Server Retry Count", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.5.10.1.7", "Server Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibMgmtSecurity#16: 1.3.6.1.4.1.32473.12.5.12.1, 4 rows; security dialogs: MVT_UMV with 3 index columns.
namespace {
// Row-state codes 1 (add) and 2 (delete) only. With the {0, nullptr} end entry, the array has
// three elements.
const VtOptionDesc OptAACControlServerRowStateTable[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
VtOptionList OptAACControlServerRowState(OptAACControlServerRowStateTable);
}  // namespace
// Membership table with three index columns: group name, server address and auth protocol, which
// are the three notaccess entries. Its single writable column takes the add/delete codes instead
// of OptRowStatus. The protocol index reuses OptServerProtocol from MibMgmtSecurity_15.
const VtSNMPVarDesc MibMgmtSecurity_16[] = {
    {"1.3.6.1.4.1.32473.12.5.12.1.1", "AAC Control Server Group Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.5.12.1.2", "AAC Control Server IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.5.12.1.3", "AAC Control Server Auth Protocol", integer, notaccess, &OptServerProtocol},
    {"1.3.6.1.4.1.32473.12.5.12.1.4", "AAC Control Server Row State", integer, readwrite, &OptAACControlServerRowState},
    {},
};

// MibMgmtSecurity#17: 1.3.6.1.4.1.32473.12.19.1, 1 row; menu commands: SVT_SV.
namespace {
// Used by Ravelin Admin State here and by Ravelin Alarm Admin State in MibMgmtSecurity_18.
// MibMld.cpp defines its own object of the same name, which links without a clash only because
// both sit in unnamed namespaces.
VtOptionList Opt1Other2Disabled3Enabled(Opt1Other2Disabled3EnabledTable);
}  // namespace
// A single readwrite scalar at .19.1.1, with no index column.
const VtSNMPVarDesc MibMgmtSecurity_17[] = {
    {"1.3.6.1.4.1.32473.12.19.1.1", "Ravelin Admin State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibMgmtSecurity#18: 1.3.6.1.4.1.32473.12.19.2, 5 rows; security dialogs: SVT_SV.
namespace {
// Mode codes 1 (strict) and 2 (fuzzy) for the readwrite Ravelin mode column.
const VtOptionDesc OptRavelinModeTable[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
VtOptionList OptRavelinMode(OptRavelinModeTable);
// Status codes 1 (normal) and 2 (exhausted), used by the only readonly row of MibMgmtSecurity_18.
const VtOptionDesc OptRavelinCurrentStatusTable[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
VtOptionList OptRavelinCurrentStatus(OptRavelinCurrentStatusTable);
}  // namespace
// Ravelin scalars .19.2.1 to .19.2.5: two plain integer thresholds, then three coded columns, of
// which only the last is readonly. The threshold labels carry no range, unlike the [1..255] labels
// in MibMgmtSecurity_10.
const VtSNMPVarDesc MibMgmtSecurity_18[] = {
    {"1.3.6.1.4.1.32473.12.19.2.1", "Ravelin Rising Threshold", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.19.2.2", "Ravelin Falling Threshold", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.19.2.3", "Ravelin mode", integer, readwrite, &OptRavelinMode},
    {"1.3.6.1.4.1.32473.12.19.2.4", "Ravelin Alarm Admin State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.19.2.5", "Ravelin Current Status", integer, readonly, &OptRavelinCurrentStatus},
    {},
};

// MibMgmtSecurity#19: 1.3.6.1.4.1.32473.12.19.3, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibMgmtSecurity_19[] = {
    {"1.3.6.1.4.1.32473.12.19.3.1", "ARP Storm Threshold", integer, readwrite, nullptr},
    {},
};

// MibMgmtSecurity#20: 1.3.6.1.4.1.32473.12.23.1, 2 rows; menu commands: SVT_SV.
namespace {
// Used by both rows of MibMgmtSecurity_20. It is built from a separate table in
// NamedOptionLists.h, not the one behind Opt1Other2Disabled3Enabled.
VtOptionList Opt1Other2Enable3Disable(Opt1Other2Enable3DisableTable);
}  // namespace
// Two readwrite IP-MAC binding scalars, .23.1.1 and .23.1.2, both coded by the same list.
const VtSNMPVarDesc MibMgmtSecurity_20[] = {
    {"1.3.6.1.4.1.32473.12.23.1.1", "ACL Mode State", integer, readwrite, &Opt1Other2Enable3Disable},
    {"1.3.6.1.4.1.32473.12.23.1.2", "Trap Log State", integer, readwrite, &Opt1Other2Enable3Disable},
    {},
};

// MibMgmtSecurity#21: 1.3.6.1.4.1.32473.12.23.3.2.1, 2 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Built from its own table in NamedOptionLists.h and used only by Port State in
// MibMgmtSecurity_21.
VtOptionList Opt2Enable3Disable(Opt2Enable3DisableTable);
}  // namespace
// Per-port state, where Port Index is the one notaccess index column and Port State the only value
// column.
const VtSNMPVarDesc MibMgmtSecurity_21[] = {
    {"1.3.6.1.4.1.32473.12.23.3.2.1.1", "Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.2", "Port State", integer, readwrite, &Opt2Enable3Disable},
    {},
};

// MibMgmtSecurity#22: 1.3.6.1.4.1.32473.12.23.4.1.1, 5 rows; security dialogs: MVT_UMV with 1 index column.
namespace {
// Mode codes 1 (arp) and 2 (acl) for each IP-MAC binding entry.
const VtOptionDesc OptModeTable[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
VtOptionList OptMode(OptModeTable);
}  // namespace
// Binding entries keyed by IP address alone through the notaccess IP Index, so one address has at
// most one entry. The MAC, port bitmap, Row Status and mode are all readwrite.
const VtSNMPVarDesc MibMgmtSecurity_22[] = {
    {"1.3.6.1.4.1.32473.12.23.4.1.1.1", "IP Index", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.2", "MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.3", "Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.4", "Status", integer, readwrite, &OptRowStatus},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.5", "Mode", integer, readwrite, &OptMode},
    {},
};

// MibMgmtSecurity#23: 1.3.6.1.4.1.32473.12.23.4.2.1, 5 rows; security dialogs: MVT_UMV with 2 index columns.
namespace {
// Blocked Type codes start at 2: there is no entry for 1, so a value of 1 finds no name in this
// table. The {0, nullptr} entry closes it.
const VtOptionDesc OptBlockedTypeTable[] = {{2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
VtOptionList OptBlockedType(OptBlockedTypeTable);
}  // namespace
// Blocked-address table keyed by VLAN ID and MAC address together, through its two notaccess
// columns. VLAN name and port are readonly, and Blocked Type is the only writable column.
const VtSNMPVarDesc MibMgmtSecurity_23[] = {
    {"1.3.6.1.4.1.32473.12.23.4.2.1.1", "Blocked VID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.2", "Blocked MAC Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.3", "Blocked VLAN Name", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.4", "Blocked Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.5", "Blocked Type", integer, readwrite, &OptBlockedType},
    {},
};
