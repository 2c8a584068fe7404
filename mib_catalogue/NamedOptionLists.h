/*
 * Holds fixed value-to-label tables for enumerated catalogue columns, each an array of {value,
 * label} pairs closed by a {0, nullptr} pair. A catalogue unit passes a table to a VtOptionList
 * constructor inside its own anonymous namespace, then points a row's last field at that list.
 * MibTime does this with Opt1True2FalseTable for its Clock Reset On Reboot row. Because the tables
 * are inline constexpr, every including unit refers to one shared definition. Values need not
 * start at 1 or be contiguous.
 */
#pragma once
// Option-list contents that many catalogue rows share. Each unit builds its own list
// objects from these tables, so that no unit points into another unit's data.

#include "snmp_access/util/VtOptionList.h"

// Row-status values 1 to 6 in order. MibTimeRange, MibUsm, MibVacm and MibVrrp each wrap this
// table for a status column, so an edit here changes all four catalogues.
inline constexpr VtOptionDesc OptRowStatusTable[] = {
    {1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"},
    {6, "destroy"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Enabled2DisabledTable[] = {
    {1, "enabled"}, {2, "disabled"}, {0, nullptr}
};
// Numbering starts at 2, so enabled is 3 here but 1 in Opt1Enabled2DisabledTable, and the two are
// not interchangeable. MibTime's Network Time State row uses this one.
inline constexpr VtOptionDesc Opt2Disabled3EnabledTable[] = {
    {2, "disabled"}, {3, "enabled"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Other2Disabled3EnabledTable[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1True2FalseTable[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
inline constexpr VtOptionDesc Opt1Enable2DisableTable[] = {
    {1, "enable"}, {2, "disable"}, {0, nullptr}
};
// Storage types 1 to 5, shared by the USM user table and all three VACM tables.
inline constexpr VtOptionDesc OptStorageTypeTable[] = {
    {1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"},
    {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Deny2PermitTable[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};
// Matches OptServerProtocolTable for values 1 to 4 and adds 5 none and 6 other. Choose between the
// two by whether a column may report those extra values.
inline constexpr VtOptionDesc OptServerProtocolNoneOtherTable[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {0, nullptr}
};
inline constexpr VtOptionDesc OptIpProtocolTypeTable[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptAddrMaskStateTable[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {0, nullptr}
};
// Here 0 is a real value as well as the terminator's, so the closing pair differs from critical
// only by its null label. In OptSeverity3Table the value 1 means warning instead of major.
inline constexpr VtOptionDesc OptSeverity4Table[] = {
    {0, "critical"}, {1, "major"}, {2, "minor"}, {3, "warning"}, {0, nullptr}
};
// This table skips 7 and OptEnableMethodTypeTable skips 6. Login uses 6 for local, enable uses 7
// for local-enable, and 8 and 9 mean the same in both.
inline constexpr VtOptionDesc OptLoginMethodTypeTable[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"}, {8, "none"}, {9, "other"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptEnableMethodTypeTable[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"}, {9, "other"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptMacMaskStateTable[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptIpMaskStateTable[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1None2StartTable[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
inline constexpr VtOptionDesc Opt1Other2Enable3DisableTable[] = {
    {1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptFdbStatusTable[] = {
    {1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptStaticStatusTable[] = {
    {1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"},
    {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Disabled2EnabledTable[] = {
    {1, "disabled"}, {2, "enabled"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptIcmpOptionTable[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptPaeStateTable[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"},
    {0, nullptr}
};
inline constexpr VtOptionDesc OptBackendStateTable[] = {
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"},
    {7, "initialize"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Authorized2UnauthorizedTable[] = {
    {1, "authorized"}, {2, "unauthorized"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptAuthenticMethodTable[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}
};
// Values run 1 to 7 and then jump to 999, so an entry's position in the array is not its value.
inline constexpr VtOptionDesc OptTerminateCauseTable[] = {
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"},
    {999, "notTerminatedYet"}, {0, nullptr}
};
// Both entries use 0 or 1, and 0 is also the terminator's value, as in OptSeverity4Table.
inline constexpr VtOptionDesc Opt0Both1InTable[] = {{0, "both"}, {1, "in"}, {0, nullptr}};
inline constexpr VtOptionDesc Opt0Disabled1EnabledTable[] = {
    {0, "disabled"}, {1, "enabled"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Other2Invalid3ValidTable[] = {
    {1, "other"}, {2, "invalid"}, {3, "valid"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt2Invalid3ValidTable[] = {
    {2, "invalid"}, {3, "valid"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1None2Disabled3EnabledTable[] = {
    {1, "none"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Initialize2Backup3MasterTable[] = {
    {1, "initialize"}, {2, "backup"}, {3, "master"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Up2DownTable[] = {{1, "up"}, {2, "down"}, {0, nullptr}};
inline constexpr VtOptionDesc OptVrrpAuthTypeTable[] = {
    {1, "noAuthentication"}, {2, "simpleTextPassword"}, {3, "ipAuthenticationHeader"},
    {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Other2Disable3EnableTable[] = {
    {1, "other"}, {2, "disable"}, {3, "enable"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptPoeDisconnectMethodTable[] = {
    {1, "denyNextPort"}, {2, "denyLowPriorityPort"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptServerProtocolTable[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {0, nullptr}
};
// Here 2 means enable, but in Opt2Disable3EnableTable it means disable.
// Opt1Other2Disable3EnableTable and Opt1Other2Enable3DisableTable swap 2 and 3 the same way, so a
// column bound to the wrong table shows the opposite setting.
inline constexpr VtOptionDesc Opt2Enable3DisableTable[] = {
    {2, "enable"}, {3, "disable"}, {0, nullptr}
};
// Security levels 1 to 3, used by MibVacm for the access table's security-level index column.
inline constexpr VtOptionDesc OptSecurityLevelTable[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Included2ExcludedTable[] = {
    {1, "included"}, {2, "excluded"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptStpPortStateTable[] = {
    {1, "disabled"}, {2, "blocking"}, {3, "listening"}, {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptSeverity3Table[] = {
    {0, "critical"}, {1, "warning"}, {2, "information"}, {0, nullptr}
};
// Here 0 is true and 1 is false, unlike Opt1True2FalseTable, where 1 is true and 2 is false.
inline constexpr VtOptionDesc Opt0True1False2AutoTable[] = {
    {0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Copper2FiberTable[] = {{1, "copper"}, {2, "fiber"}, {0, nullptr}};
inline constexpr VtOptionDesc Opt2Disable3EnableTable[] = {
    {2, "disable"}, {3, "enable"}, {0, nullptr}
};
inline constexpr VtOptionDesc OptAdminModeTable[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {0, nullptr}
};
inline constexpr VtOptionDesc Opt1Independent2SharedTable[] = {
    {1, "independent"}, {2, "shared"}, {0, nullptr}
};
