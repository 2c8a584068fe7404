// The device MIB (1.3.6.1.4.1.32473.11.70.9.1 and .2: device information, ports, trunks,
// mirroring, port security, QoS, IGMP snooping, traffic control, LEDs), system and agent settings
// (1.3.6.1.4.1.32473.12.1), MSTP (.12.15), storm control (.12.25), logging (.12.12), bridge
// spanning-tree objects, interfaces and the EtherLike pause statistics.
// Tables are numbered in declaration order (MibSwitch#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibSwitch.h"

#include "mib_catalogue/LedColourMap.h"
#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// Every 1.3.6.1.4.1.32473.11.70.9 OID in this file's tables begins with this string, for example
// 1.3.6.1.4.1.32473.11.70.9.2.1.2.4 in MibSwitch_23.
const std::string DeviceFamilyOid = "1.3.6.1.4.1.32473.11.70.9";
const std::string ModelToken = "NX812G";

namespace {
// Colour codes 6 and 7 are in neither table.
const LedColourDesc SystemLedColours[] = {
    {0, LedRgb(255, 255, 255)},  // white
    {1, LedRgb(255, 255, 255)},  // white
    {2, LedRgb(0, 255, 0)},      // green
    {3, LedRgb(0, 255, 0)},      // green
    {4, LedRgb(0, 0, 255)},      // blue
    {5, LedRgb(255, 0, 0)},      // red
    {0, LedColourEnd},
};
// Maps port LED codes to colours: 0 black, 1 and 2 orange, 3 and 4 green, 5 red, so code 4 draws
// LedRgb(0, 255, 0). SystemLedColours above pairs codes 0 to 5 as white, white, green, green, blue
// and red. Both tables close with {0, LedColourEnd}.
const LedColourDesc PortLedColours[] = {
    {0, LedRgb(0, 0, 0)},        // black
    {1, LedRgb(255, 128, 64)},   // orange
    {2, LedRgb(255, 128, 64)},   // orange
    {3, LedRgb(0, 255, 0)},      // green
    {4, LedRgb(0, 255, 0)},      // green
    {5, LedRgb(255, 0, 0)},      // red
    {0, LedColourEnd},
};
}  // namespace

// An absent system LED shows white; an absent port LED black.
const LedColourMapDesc SystemLedMapDesc = {SystemLedColours, 7, 0x80, LedRgb(0, 0, 0),
                                           LedRgb(255, 255, 255)};
// Built like SystemLedMapDesc with the same 7, 0x80 and black arguments. Only the colour table and
// the final colour differ, black here where the system map has white.
const LedColourMapDesc PortLedMapDesc = {PortLedColours, 7, 0x80, LedRgb(0, 0, 0),
                                         LedRgb(0, 0, 0)};

// MibSwitch#1: 1.3.6.1.2.1.17.2, 6 rows; opened by nothing, so its rows are not kept.

// MibSwitch#2: 1.3.6.1.2.1.17.7.1.2, 4 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
// Wraps the shared FDB status names for the Status row of MibSwitch_2.
VtOptionList OptFdbStatus(OptFdbStatusTable);
}  // namespace
// The two notaccess index rows come from different subtrees, 17.7.1.2.1.1.1 and 17.7.1.2.2.1.1, so
// each entry is keyed by an FDB ID plus a MAC address. Both data rows are readonly, so no row in
// this table is writable.
const VtSNMPVarDesc MibSwitch_2[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB MAC Address", macaddress, notaccess, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port Number", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", integer, readonly, &OptFdbStatus},
    {},
};

// MibSwitch#3: 1.3.6.1.2.1.17.2.15.1, 10 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// Names for the readonly Status row of MibSwitch_3 only.
VtOptionList OptStpPortState(OptStpPortStateTable);
// Declared here but shared by later tables: MibSwitch_3, 19, 25, 30 and 33 point at it. It must
// stay above all of them in the file, and any change to it shows in each of those tables.
VtOptionList Opt1Enabled2Disabled(Opt1Enabled2DisabledTable);
}  // namespace
// Port is the single notaccess index row. Priority, State and Path Cost are the only writable
// rows, and the rest are readonly.
const VtSNMPVarDesc MibSwitch_3[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.3", "Status        ", integer, readonly, &OptStpPortState},
    {"1.3.6.1.2.1.17.2.15.1.4", "State  ", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", integer, readwrite, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", displaystr, readonly, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", displaystr, readonly, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", displaystr, readonly, nullptr},
    {"1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", counter, readonly, nullptr},
    {},
};

// MibSwitch#4: 1.3.6.1.2.1.17.2, 7 rows; opened by nothing, so its rows are not kept.

// MibSwitch#5: 1.3.6.1.4.1.32473.12.15.1, 1 row; menu commands and layer-2 dialogs: SVT_SV.
namespace {
// Names are 0 stp, 1 rstp and 2 mstp. Because 0 is a real value here, the terminator {0, nullptr}
// differs from the stp entry only by its null name.
const VtOptionDesc OptSTPVersionTable[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
// Reused by the STP Version row of MibSwitch_5, MibSwitch_26 and MibSwitch_27, all at
// 1.3.6.1.4.1.32473.12.15.1.2. A change to this list therefore shows in all three tables, and it
// must stay declared above MibSwitch_5.
VtOptionList OptSTPVersion(OptSTPVersionTable);
}  // namespace
// A one-row table for the scalar that MibSwitch_26 and MibSwitch_27 list first. Those two go on
// with the timer rows of .12.15.1. MibSwitch_26 carries ranges such as [600-4000] inside its label
// strings rather than in a separate field. MibSwitch_27 drops the ranges and leaves out Hello Time
// (.4).
const VtSNMPVarDesc MibSwitch_5[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", integer, readwrite, &OptSTPVersion},
    {},
};

// MibSwitch#6: 1.3.6.1.2.1.17, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_6[] = {
    {"1.3.6.1.2.1.17.1.2", "Number of Ports", integer, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", counter, readonly, nullptr},
    {"1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", integer, readwrite, nullptr},
    {},
};

// MibSwitch#7: 1.3.6.1.4.1.32473.12.1.1.2.1, 4 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// Local to this file's anonymous namespace, so it does not collide with the OptTypeTable in
// MibSnmpTarget.cpp. It holds values 1 to 4.
const VtOptionDesc OptTypeTable[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr}
};
// Used only by the readonly Type row of MibSwitch_7.
VtOptionList OptType(OptTypeTable);
}  // namespace
// All four rows are readonly. Index is readonly rather than notaccess, unlike most index rows in
// this file.
const VtSNMPVarDesc MibSwitch_7[] = {
    {"1.3.6.1.4.1.32473.12.1.1.2.1.1", "Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.2", "Description", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.3", "Version", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.4", "Type", integer, readonly, &OptType},
    {},
};

// MibSwitch#8: 1.3.6.1.4.1.32473.12.1.1, 5 rows; menu commands: SVT_SV.
namespace {
// Protocol names 1 to 4 for the first row of MibSwitch_8.
const VtOptionDesc OptProtocolCapabilityTable[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr}
};
// Wrapper pointed at by the Protocol Capability row.
VtOptionList OptProtocolCapability(OptProtocolCapabilityTable);
// Console states 1 other, 2 in-use and 3 not-in-use.
const VtOptionDesc OptConsoleStatusTable[] = {
    {1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {0, nullptr}
};
VtOptionList OptConsoleStatus(OptConsoleStatusTable);
// Configuration states 1 to 4, read through a readonly row of MibSwitch_8.
const VtOptionDesc OptDeviceConfigurationStatusTable[] = {
    {1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "failed"}, {0, nullptr}
};
VtOptionList OptDeviceConfigurationStatus(OptDeviceConfigurationStatusTable);
// Ten download states numbered 1 to 10 without gaps, then the terminator.
const VtOptionDesc OptFirmwareDownloadStatusTable[] = {
    {1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"},
    {6, "disk-full"}, {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"},
    {0, nullptr}
};
VtOptionList OptFirmwareDownloadStatus(OptFirmwareDownloadStatusTable);
// Holds 0 not-supported and 1 supported. As in OptSTPVersionTable, value 0 is used, so only the
// null name marks the end.
const VtOptionDesc OptDualImageStatusTable[] = {
    {0, "not-supported"}, {1, "supported"}, {0, nullptr}
};
VtOptionList OptDualImageStatus(OptDualImageStatusTable);
}  // namespace
// Five readonly scalars under 1.3.6.1.4.1.32473.12.1.1. Sub-identifiers .2 and .6 do not appear
// here; they head the table of MibSwitch_7 (.2.1) and the CPU rows of MibSwitch_22 (.6).
const VtSNMPVarDesc MibSwitch_8[] = {
    {"1.3.6.1.4.1.32473.12.1.1.1", "Protocol Capability", integer, readonly, &OptProtocolCapability},
    {"1.3.6.1.4.1.32473.12.1.1.3", "Console Status", integer, readonly, &OptConsoleStatus},
    {"1.3.6.1.4.1.32473.12.1.1.4", "Device Configuration Status", integer, readonly, &OptDeviceConfigurationStatus},
    {"1.3.6.1.4.1.32473.12.1.1.5", "Firmware Download Status", integer, readonly, &OptFirmwareDownloadStatus},
    {"1.3.6.1.4.1.32473.12.1.1.7", "Dual Image Status", integer, readonly, &OptDualImageStatus},
    {},
};

// MibSwitch#9: 1.3.6.1.4.1.32473.12.1.2, 4 rows; menu commands: SVT_SV.
namespace {
// Reset states 1, 2 and 4. There is no entry for 3, so that value matches no name in this table.
const VtOptionDesc OptSystemResetStateTable[] = {
    {1, "other"}, {2, "cold-start"}, {4, "no-reset"}, {0, nullptr}
};
VtOptionList OptSystemResetState(OptSystemResetStateTable);
// Four RS-232 modes, 1 to 4.
const VtOptionDesc OptRs232PortConfigTable[] = {
    {1, "other"}, {2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {0, nullptr}
};
VtOptionList OptRs232PortConfig(OptRs232PortConfigTable);
// Save targets 1, 2, 4 and 5, with no entry for 3.
const VtOptionDesc OptSaveConfigTable[] = {
    {1, "other"}, {2, "cfg"}, {4, "log"}, {5, "all"}, {0, nullptr}
};
// Used only by the Save Config row. Save Config File Name beside it takes free text and has no
// list.
VtOptionList OptSaveConfig(OptSaveConfigTable);
}  // namespace
// Holds scalars .3, .4, .6 and .7 of 1.3.6.1.4.1.32473.12.1.2, and Rs232 Port Config is the only
// readonly one. The .1, .7, .8 and .9 subtrees belong to MibSwitch_10 and 11, MibSwitch_12,
// MibSwitch_13 to 15 and MibSwitch_16.
const VtSNMPVarDesc MibSwitch_9[] = {
    {"1.3.6.1.4.1.32473.12.1.2.3", "System Reset State", integer, readwrite, &OptSystemResetState},
    {"1.3.6.1.4.1.32473.12.1.2.4", "Rs232 Port Config", integer, readonly, &OptRs232PortConfig},
    {"1.3.6.1.4.1.32473.12.1.2.6", "Save Config File Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.7", "Save Config", integer, readwrite, &OptSaveConfig},
    {},
};

// MibSwitch#10: 1.3.6.1.4.1.32473.12.1.2.1.1.1, 9 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Transfer types 1 other, 2 network-load and 3 out-of-band-load.
const VtOptionDesc OptAgentFileTransferTypeTable[] = {
    {1, "other"}, {2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr}
};
VtOptionList OptAgentFileTransferType(OptAgentFileTransferTypeTable);
// Load types 1 other, 2 upload and 3 download.
const VtOptionDesc OptAgentFileLoadTypeTable[] = {
    {1, "other"}, {2, "upload"}, {3, "download"}, {0, nullptr}
};
VtOptionList OptAgentFileLoadType(OptAgentFileLoadTypeTable);
// Control values 1 other, 2 inactive and 3 start.
const VtOptionDesc OptAgentFileControlTable[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {0, nullptr}
};
VtOptionList OptAgentFileControl(OptAgentFileControlTable);
}  // namespace
// Agent File Index is the notaccess index. The other eight rows are all readwrite: Server Address
// as an ipaddress, and the three enumerated rows through the lists above.
const VtSNMPVarDesc MibSwitch_10[] = {
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.1", "Agent File Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.2", "Agent File Description", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.3", "Agent File Server Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.4", "Agent File Transfer Type", integer, readwrite, &OptAgentFileTransferType},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.5", "Agent File Server File Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.6", "Agent File Device File Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.7", "Agent File Locate ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.8", "Agent File Load Type", integer, readwrite, &OptAgentFileLoadType},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1.9", "Agent File Control", integer, readwrite, &OptAgentFileControl},
    {},
};

// MibSwitch#11: 1.3.6.1.4.1.32473.12.1.2.1, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_11[] = {
    {"1.3.6.1.4.1.32473.12.1.2.1.2", "Agent File Boot Image", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.3", "Agent File Boot Config", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.1.4", "Agent File Active Config", displaystr, readwrite, nullptr},
    {},
};

// MibSwitch#12: 1.3.6.1.4.1.32473.12.1.2.7.1, 6 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSwitch_12[] = {
    {"1.3.6.1.4.1.32473.12.1.2.7.1.1", "Image Information ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.2", "Image Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.3", "Image Size", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.4", "Image Update Time", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.5", "Image From", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.6", "Image Send User", displaystr, readonly, nullptr},
    {},
};

// MibSwitch#13: 1.3.6.1.4.1.32473.12.1.2.8, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_13[] = {
    {"1.3.6.1.4.1.32473.12.1.2.8.2", "Config Current Used", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.8.3", "Config Boot Up", integer, readonly, nullptr},
    {},
};

// MibSwitch#14: 1.3.6.1.4.1.32473.12.1.2.8.1.1, 6 rows; menu commands: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibSwitch_14[] = {
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.1", "Config Information ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.2", "Config Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.3", "Config Size", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.4", "Config Update Time", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.5", "Config From", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.6", "Config Send User", displaystr, readonly, nullptr},
    {},
};

// MibSwitch#15: 1.3.6.1.4.1.32473.12.1.2.8.4.1, 2 rows; layer-3 and system dialogs: MVT_UMV with 1 index column.
namespace {
// Names for the index values 1 and 2 of MibSwitch_15.
const VtOptionDesc OptConfigControlIDTable[] = {{1, "cfgId-1"}, {2, "cfgId-2"}, {0, nullptr}};
VtOptionList OptConfigControlID(OptConfigControlIDTable);
// Config actions 1 to 4, including 4 none.
const VtOptionDesc OptConfigActionTable[] = {
    {1, "active"}, {2, "delete"}, {3, "bootup"}, {4, "none"}, {0, nullptr}
};
VtOptionList OptConfigAction(OptConfigActionTable);
}  // namespace
// The index row carries OptConfigControlID, which pairs its values 1 and 2 with cfgId-1 and
// cfgId-2. Config Action is the only writable row.
const VtSNMPVarDesc MibSwitch_15[] = {
    {"1.3.6.1.4.1.32473.12.1.2.8.4.1.1", "Config Control ID", integer, notaccess, &OptConfigControlID},
    {"1.3.6.1.4.1.32473.12.1.2.8.4.1.2", "Config Action", integer, readwrite, &OptConfigAction},
    {},
};

// MibSwitch#16: 1.3.6.1.4.1.32473.12.1.2.9, 2 rows; menu commands: SVT_SV.
namespace {
// A single wrapper around the shared severity list, used by both rows of MibSwitch_16.
VtOptionList OptSeverity3(OptSeverity3Table);
}  // namespace
// Both rows are readwrite and read from the same option object, so they offer identical choices.
const VtSNMPVarDesc MibSwitch_16[] = {
    {"1.3.6.1.4.1.32473.12.1.2.9.1", "System Severity Trap Control", integer, readwrite, &OptSeverity3},
    {"1.3.6.1.4.1.32473.12.1.2.9.2", "System Severity Log Control", integer, readwrite, &OptSeverity3},
    {},
};

// MibSwitch#17: 1.3.6.1.4.1.32473.12.1.3, 2 rows; menu commands: SVT_SV.
namespace {
// Address sources 1 other, 2 disabled, 3 bootp and 4 dhcp.
const VtOptionDesc OptAgentIPGetIPFromTable[] = {
    {1, "other"}, {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}
};
VtOptionList OptAgentIPGetIPFrom(OptAgentIPGetIPFromTable);
}  // namespace
// Holds rows .1 and .3 only. The interface count is readonly and the address source is writable.
const VtSNMPVarDesc MibSwitch_17[] = {
    {"1.3.6.1.4.1.32473.12.1.3.1", "Agent IP Number Of Interface", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.3.3", "Agent IP Get IP From", integer, readwrite, &OptAgentIPGetIPFrom},
    {},
};

// MibSwitch#18: 1.3.6.1.4.1.32473.12.1.7.1, 1 row; opened by nothing, so its rows are not kept.

// MibSwitch#19: 1.3.6.1.2.1, 20 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Holds the single entry 2 false, so 1 or any other value matches no name in this table.
const VtOptionDesc OptPromiscuousModeTable[] = {{2, "false"}, {0, nullptr}};
VtOptionList OptPromiscuousMode(OptPromiscuousModeTable);
// Shared true/false wrapper, used by Connector Present here and by three MSTP port rows in
// MibSwitch_30.
VtOptionList Opt1True2False(Opt1True2FalseTable);
}  // namespace
// The index comes from 1.3.6.1.2.1.2.2.1.1, while the other 19 rows lie under
// 1.3.6.1.2.1.31.1.1.1. Labels repeat: Multicast and Broadcast Packets Received and Sended each
// appear twice, as counter at .2 to .5 and as counter64 at .8, .9, .12 and .13. Only OID and
// syntax tell these rows apart. Link Up/Down Trap State and Alias are the only writable rows.
const VtSNMPVarDesc MibSwitch_19[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Interface Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", displaystr, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", counter, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", counter, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Sended", counter, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Sended", counter, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.6", "Octets Received", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.7", "Unicast Packets Received", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.8", "Multicast Packets Received", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.9", "Broadcast Packets Received", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.10", "Octets Sended", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.11", "Unicast Packets Sended", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.12", "Multicast Packets Sended", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.13", "Broadcast Packets Sended", counter64, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap State", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", guage, readonly, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", integer, readonly, &OptPromiscuousMode},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", integer, readonly, &Opt1True2False},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", displaystr, readwrite, nullptr},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", timeticks, readonly, nullptr},
    {},
};

// MibSwitch#20: 1.3.6.1.4.1.32473.12.25.1, 2 rows; layer-2 dialogs: SVT_SV.
namespace {
// Trap choices 1 none, 2 stormOccurred, 3 stormCleared and 4 both.
const VtOptionDesc OptStormTrapControlTable[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}
};
VtOptionList OptStormTrapControl(OptStormTrapControlTable);
}  // namespace
// Storm Recover is a bitstr and Storm Trap Control an enumerated integer; both are readwrite.
const VtSNMPVarDesc MibSwitch_20[] = {
    {"1.3.6.1.4.1.32473.12.25.1.1", "Storm Recover", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.25.1.2", "Storm Trap Control", integer, readwrite, &OptStormTrapControl},
    {},
};

// MibSwitch#21: 1.3.6.1.4.1.32473.12.25.3.1.1, 9 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Wraps the shared 1-disabled, 2-enabled list, which is distinct from Opt1Enabled2Disabled. The
// broadcast, multicast and DLF status rows of MibSwitch_21 use this one.
VtOptionList Opt1Disabled2Enabled(Opt1Disabled2EnabledTable);
// Actions 1 shutdown and 2 drop.
const VtOptionDesc OptStormControlActionStatusTable[] = {
    {1, "shutdown"}, {2, "drop"}, {0, nullptr}
};
VtOptionList OptStormControlActionStatus(OptStormControlActionStatusTable);
// Values 1 yes and 2 no, used by a readonly row.
const VtOptionDesc OptStormControlShutdownForeverTable[] = {{1, "yes"}, {2, "no"}, {0, nullptr}};
VtOptionList OptStormControlShutdownForever(OptStormControlShutdownForeverTable);
}  // namespace
// A port index plus eight rows. Every row except Shutdown Forever is readwrite.
const VtSNMPVarDesc MibSwitch_21[] = {
    {"1.3.6.1.4.1.32473.12.25.3.1.1.1", "Storm Control Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.2", "Storm Control Threshold", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.3", "Storm Control Broadcast Status", integer, readwrite, &Opt1Disabled2Enabled},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.4", "Storm Control Multicast Status", integer, readwrite, &Opt1Disabled2Enabled},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.5", "Storm Control DLF Status", integer, readwrite, &Opt1Disabled2Enabled},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.6", "Storm Control Action Status", integer, readwrite, &OptStormControlActionStatus},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.7", "Storm Control Count Down", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.8", "Storm Control Time Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.9", "Storm Control Shutdown Forever", integer, readonly, &OptStormControlShutdownForever},
    {},
};

// MibSwitch#22: 1.3.6.1.4.1.32473.12.1.1.6, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_22[] = {
    {"1.3.6.1.4.1.32473.12.1.1.6.1", "CPU Utilization In 5 seconds", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.1.6.2", "CPU Utilization In 1 minute", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.1.6.3", "CPU Utilization In 5 minutes", integer, readonly, nullptr},
    {},
};

// MibSwitch#23: 1.3.6.1.4.1.32473.11.70.9.2.1.2, 1 row; menu commands: SVT_SV.
namespace {
// Wrapper for the 2-disabled, 3-enabled list. MibSwitch_23, 24, 26, 27, 30, 31, 33, 48, 51, 56 and
// 62 all point at it, so it must precede MibSwitch_23 and keep its place above them.
VtOptionList Opt2Disabled3Enabled(Opt2Disabled3EnabledTable);
}  // namespace
// Holds only RMON State at .2.1.2.4, which MibSwitch_33 lists again among its twelve rows.
const VtSNMPVarDesc MibSwitch_23[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.4", "RMON State", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibSwitch#24: 1.3.6.1.4.1.32473.11.70.9.2.1.2, 1 row; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibSwitch_24[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.1", "Spanning Tree Algorithm", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibSwitch#25: 1.3.6.1.4.1.32473.12.15.2.3.1, 24 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Holds 0 cist and 1 msti. Value 0 is a real entry, so the terminator is set apart only by its
// null name.
const VtOptionDesc OptTypeOf25Table[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
VtOptionList OptTypeOf25(OptTypeOf25Table);
// This is a separate wrapper from the one in MibSnmpTarget.cpp, around the same shared table.
// MibSwitch_25 and MibSwitch_63 both use this one.
VtOptionList OptRowStatus(OptRowStatusTable);
}  // namespace
// MSTP Instance ID is the notaccess index. Eight octetstr rows each label a block of 64 VLANs, so
// .2 covers 1 to 64 and .9 covers 449 to 512, 512 VLANs in all. Those eight rows, Priority and Row
// Status are the only writable ones.
const VtSNMPVarDesc MibSwitch_25[] = {
    {"1.3.6.1.4.1.32473.12.15.2.3.1.1", "MSTP Instance ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.2", "VLAN Range [1-64]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.3", "VLAN Range [65-128]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.4", "VLAN Range [129-192]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.5", "VLAN Range [193-256]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.6", "VLAN Range [257-320]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.7", "VLAN Range [321-384]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.8", "VLAN Range [385-448]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.9", "VLAN Range [449-512]", octetstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.10", "Type", integer, readonly, &OptTypeOf25},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.11", "Status", integer, readonly, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.12", "Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.13", "Designated Root Bridge", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.14", "External Root Cost", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.15", "Regional Root Bridge", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.16", "Internal Root Cost", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.17", "Designated Bridge", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.18", "Root Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.19", "Max Age", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.20", "Forward Delay", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.21", "Last Topology Change", timeticks, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.22", "Top Changes Count", counter, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.23", "Remain Hops", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.24", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// MibSwitch#26: 1.3.6.1.4.1.32473.12.15.1, 9 rows; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibSwitch_26[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", integer, readwrite, &OptSTPVersion},
    {"1.3.6.1.4.1.32473.12.15.1.3", "Max Age[600-4000]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.4", "Hello Time[100-1000]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay[400-3000]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.6", "Max Hops[1-20]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count[1-10]", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.8", "Forwarding BPDU", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.15.1.9", "STP LBD", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.15.1.10", "STP LBD Recover Time", integer, readwrite, nullptr},
    {},
};

// MibSwitch#27: 1.3.6.1.4.1.32473.12.15.1, 8 rows; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibSwitch_27[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", integer, readwrite, &OptSTPVersion},
    {"1.3.6.1.4.1.32473.12.15.1.3", "STP Max Age", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.5", "STP Forward Delay", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.6", "STP Max Hops", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.7", "STP TX Hold Count", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.1.8", "STP Forward BPDU", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.15.1.9", "STP LBD", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.15.1.10", "STP LBD Recover Time", integer, readwrite, nullptr},
    {},
};

// MibSwitch#28: 1.3.6.1.4.1.32473.12.15.2.5.1, 7 rows; menu commands: MVT_UMV with 2 index columns.
namespace {
// Eight port states, numbered 1 to 8 without gaps.
const VtOptionDesc OptMSTPortStatusTable[] = {
    {1, "other"}, {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}, {0, nullptr}
};
VtOptionList OptMSTPortStatus(OptMSTPortStatusTable);
// Roles 0 to 7. With 0 in use, only the null name sets the terminator apart.
const VtOptionDesc OptMSTPortRoleTable[] = {
    {0, "disable"}, {1, "alternate"}, {2, "backup"}, {3, "root"}, {4, "desinated"}, {5, "master"},
    {6, "nonstp"}, {7, "loopback"}, {0, nullptr}
};
VtOptionList OptMSTPortRole(OptMSTPortRoleTable);
}  // namespace
// Two notaccess index rows, port and then instance ID, key each entry. Internal Path Cost and
// Priority are the only writable rows.
const VtSNMPVarDesc MibSwitch_28[] = {
    {"1.3.6.1.4.1.32473.12.15.2.5.1.1", "MST Port", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.2", "MST Port Instance ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.3", "MST Port Designated Bridge", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.4", "MST Port Internal Path Cost", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.5", "MST Port Priority", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.6", "MST Port Status", integer, readonly, &OptMSTPortStatus},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.7", "MST Port Role", integer, readonly, &OptMSTPortRole},
    {},
};

// MibSwitch#29: 1.3.6.1.4.1.32473.12.15.2, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_29[] = {
    {"1.3.6.1.4.1.32473.12.15.2.1", "MSTP Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.2", "MSTP Revision Level", integer, readwrite, nullptr},
    {},
};

// MibSwitch#30: 1.3.6.1.4.1.32473.12.15.2.4.1, 12 rows; layer-2 dialogs: MVT_UMV with 1 index column.
namespace {
// Wrapper used by both P2P rows of MibSwitch_30, the writable Admin row and the readonly Oper row.
VtOptionList Opt0True1False2Auto(Opt0True1False2AutoTable);
// Shared wrapper used by MibSwitch_30, 38, 42, 43, 44 and 63, so it must stay above MibSwitch_30.
VtOptionList Opt1Other2Disabled3Enabled(Opt1Other2Disabled3EnabledTable);
}  // namespace
// Readonly Oper rows sit beside writable Admin rows for HelloTime, EdgePort and P2P. The EdgePort
// pair shares Opt1True2False and the P2P pair shares Opt0True1False2Auto.
const VtSNMPVarDesc MibSwitch_30[] = {
    {"1.3.6.1.4.1.32473.12.15.2.4.1.1", "MSTP Port", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.2", "MSTP Port Oper HelloTime", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.3", "MSTP Port Admin HelloTime", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.4", "MSTP STP Port Enable", integer, readwrite, &Opt1Enabled2Disabled},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.5", "MSTP Port External Path Cost", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.6", "MSTP Port Migration", integer, readwrite, &Opt1True2False},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.7", "MSTP Port Admin EdgePort", integer, readwrite, &Opt1True2False},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.8", "MSTP Port Oper EdgePort", integer, readonly, &Opt1True2False},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.9", "MSTP Port Admin P2P", integer, readwrite, &Opt0True1False2Auto},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.10", "MSTP Port Oper P2P", integer, readonly, &Opt0True1False2Auto},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.11", "MSTP Port LBD", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.12", "MSTP Port BPDU Filtering", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibSwitch#31: 1.3.6.1.4.1.32473.11.70.9.2.1.3, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_31[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.3.1", "Alarm New Root", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.3.2", "Alarm Topology Change", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.3.3", "Alarm Link Change", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibSwitch#32: 1.3.6.1.4.1.32473.11.55.2.2.1.1, 1 row; opened by nothing, so its rows are not kept.

// MibSwitch#33: 1.3.6.1.4.1.32473.11.70.9.2.1.2, 12 rows; layer-2 dialogs: SVT_SV.
namespace {
// Values 1 normal and 2 active.
const VtOptionDesc OptCleanAllStatisticCounterTable[] = {
    {1, "normal"}, {2, "active"}, {0, nullptr}
};
VtOptionList OptCleanAllStatisticCounter(OptCleanAllStatisticCounterTable);
}  // namespace
// Twelve scalars of .2.1.2: .2 to .10, then .13.1 and .14.1 from one level deeper, then .15. The
// ports at .13.2 and .14.2 sit apart in MibSwitch_34 and MibSwitch_35. IP Auto Config is the one
// row that uses Opt1Enabled2Disabled rather than Opt2Disabled3Enabled.
const VtSNMPVarDesc MibSwitch_33[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.2", "IGMP Snooping", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.3", "IGMP Snooping McstRTOnly", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.4", "RMON State", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.5", "Clean All Statistic Counter", integer, readwrite, &OptCleanAllStatisticCounter},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.6", "VLAN ID Of FDB TBL", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.7", "Management VLAN ID", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.8", "MAC Notify State", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.9", "MAC Notify History Size", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.10", "MAC Notify Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.13.1", "Web State", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.14.1", "Telnet State", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.15", "IP Auto Config", integer, readwrite, &Opt1Enabled2Disabled},
    {},
};

// MibSwitch#34: 1.3.6.1.4.1.32473.11.70.9.2.1.2.13, 1 row; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibSwitch_34[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.13.2", "Web TCP Port", integer, readwrite, nullptr},
    {},
};

// MibSwitch#35: 1.3.6.1.4.1.32473.11.70.9.2.1.2.14, 1 row; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibSwitch_35[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.2.14.2", "Telnet TCP Port", integer, readwrite, nullptr},
    {},
};

// MibSwitch#36: 1.3.6.1.4.1.32473.11.70.9.2.11, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_36[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.11.1", "IGMP Max Supported VLAN", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.2", "IGMP Max IP Group Num Per VLAN", integer, readonly, nullptr},
    {},
};

// MibSwitch#37: 1.3.6.1.4.1.32473.11.70.9.2.2.1.1, 2 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Three forwarding modes, 1 to 3.
const VtOptionDesc OptModeTable[] = {
    {1, "forward-all-groups"}, {2, "forward-unregistered-groups"},
    {3, "filter-unregistered-groups"}, {0, nullptr}
};
VtOptionList OptMode(OptModeTable);
}  // namespace
// VLAN ID is the notaccess index and Mode is the one writable row.
const VtSNMPVarDesc MibSwitch_37[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.2.1.1.1", "VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.2.1.1.2", "Mode            ", integer, readwrite, &OptMode},
    {},
};

// MibSwitch#38: 1.3.6.1.4.1.32473.11.70.9.2.15.1.1, 6 rows; layer-2 dialogs: MVT_UMV with 1 index column.
namespace {
// Holds 0 none, 1 permit and 2 deny. Since 0 is a real value, only the null name ends the table.
const VtOptionDesc OptAccessTable[] = {{0, "none"}, {1, "permit"}, {2, "deny"}, {0, nullptr}};
VtOptionList OptAccess(OptAccessTable);
// Values 1 valid and 2 invalid.
const VtOptionDesc OptDeleteStateTable[] = {{1, "valid"}, {2, "invalid"}, {0, nullptr}};
VtOptionList OptDeleteState(OptDeleteStateTable);
}  // namespace
// Port Index keys each entry. Head and Tail are both ipaddress rows, and all five data rows are
// readwrite.
const VtSNMPVarDesc MibSwitch_38[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.15.1.1.1", "Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.15.1.1.2", "Head", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.15.1.1.3", "Tail", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.15.1.1.4", "Access", integer, readwrite, &OptAccess},
    {"1.3.6.1.4.1.32473.11.70.9.2.15.1.1.5", "State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.15.1.1.6", "Delete State", integer, readwrite, &OptDeleteState},
    {},
};

// MibSwitch#39: 1.3.6.1.4.1.32473.11.70.9.2.3.1.1, 7 rows; menu commands: MVT_FMV with 1 index column; MVT_FMV with 2 index columns.
namespace {
// Wrapper for the medium names on the second index row of MibSwitch_39 and MibSwitch_42.
VtOptionList Opt1Copper2Fiber(Opt1Copper2FiberTable);
// Port types 0 and 2 to 10. Value 1 has no entry, and 0 is real, so the terminator is told apart
// only by its null name.
const VtOptionDesc OptPortInfoTypeTable[] = {
    {0, "portType-none"}, {2, "portType-100Base-T"}, {3, "portType-100Base-X"},
    {4, "portType-1000Base-T"}, {5, "portType-1000Base-X"}, {6, "portType-10GBase-R"},
    {7, "portType-10GBase-CX4"}, {8, "portType-SIO"}, {9, "portType-module-empty"},
    {10, "portType-user-last"}, {0, nullptr}
};
VtOptionList OptPortInfoType(OptPortInfoTypeTable);
// Values 1 other, 2 link-pass and 3 link-fail.
const VtOptionDesc OptPortInfoLinkStatusTable[] = {
    {1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr}
};
VtOptionList OptPortInfoLinkStatus(OptPortInfoLinkStatusTable);
// Nineteen negotiated states, 0 link-down through 18 err-disabled. Each one spells out its speed
// and duplex.
const VtOptionDesc OptPortInfoNwayStatusTable[] = {
    {0, "link-down"}, {1, "full-10Mbps-8023x"}, {2, "full-10Mbps-none"}, {3, "half-10Mbps-backp"},
    {4, "half-10Mbps-none"}, {5, "full-100Mbps-8023x"}, {6, "full-100Mbps-none"},
    {7, "half-100Mbps-backp"}, {8, "half-100Mbps-none"}, {9, "full-1Gigabps-8023x"},
    {10, "full-1Gigabps-none"}, {11, "half-1Gigabps-backp"}, {12, "half-1Gigabps-none"},
    {13, "full-10Gigabps-8023x"}, {14, "full-10Gigabps-none"}, {15, "half-10Gigabps-8023x"},
    {16, "half-10Gigabps-none"}, {17, "empty"}, {18, "err-disabled"}, {0, nullptr}
};
VtOptionList OptPortInfoNwayStatus(OptPortInfoNwayStatusTable);
// Reasons 1 err-none, 2 storm-control and 3 lbd-control.
const VtOptionDesc OptPortInfoErrorDisableReasonTable[] = {
    {1, "err-none"}, {2, "storm-control"}, {3, "lbd-control"}, {0, nullptr}
};
VtOptionList OptPortInfoErrorDisableReason(OptPortInfoErrorDisableReasonTable);
}  // namespace
// Port Index and Port Info Medium Type are both notaccess, so each entry is keyed by port and
// medium. MibSwitch_40 repeats the five data rows without the index rows, and MibSwitch_41 keeps
// only Link Status. All three share the option wrappers above.
const VtSNMPVarDesc MibSwitch_39[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.1", "Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.2", "Port Info Medium Type", integer, notaccess, &Opt1Copper2Fiber},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.3", "Port Info Unit ID", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.4", "Port Info Type", integer, readonly, &OptPortInfoType},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.5", "Port Info Link Status", integer, readonly, &OptPortInfoLinkStatus},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.6", "Port Info Nway Status", integer, readonly, &OptPortInfoNwayStatus},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.7", "Port Info Error Disable Reason", integer, readonly, &OptPortInfoErrorDisableReason},
    {},
};

// MibSwitch#40: 1.3.6.1.4.1.32473.11.70.9.2.3.1.1, 5 rows; front panels: MVT_SV.
const VtSNMPVarDesc MibSwitch_40[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.3", "Port Info Unit ID", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.4", "Port Info Type", integer, readonly, &OptPortInfoType},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.5", "Port Info Link Status", integer, readonly, &OptPortInfoLinkStatus},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.6", "Port Info Nway Status", integer, readonly, &OptPortInfoNwayStatus},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.7", "Port Info Error Disable Reason", integer, readonly, &OptPortInfoErrorDisableReason},
    {},
};

// MibSwitch#41: 1.3.6.1.4.1.32473.11.70.9.2.3.1.1, 1 row; front panels: MVT_SV.
const VtSNMPVarDesc MibSwitch_41[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.3.1.1.5", "Port Info Link Status", integer, readonly, &OptPortInfoLinkStatus},
    {},
};

// MibSwitch#42: 1.3.6.1.4.1.32473.11.70.9.2.3.2.1, 8 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
// Values 1 to 6 and 8 to 10; 7 has no entry.
const VtOptionDesc OptNwayStateTable[] = {
    {1, "other"}, {2, "nway-enabled"}, {3, "nway-disabled-10Mbps-Half"},
    {4, "nway-disabled-10Mbps-Full"}, {5, "nway-disabled-100Mbps-Half"},
    {6, "nway-disabled-100Mbps-Full"}, {8, "nway-disabled-1Gigabps-Full"},
    {9, "nway-disabled-1Gigabps-Full-master"}, {10, "nway-disabled-1Gigabps-Full-slave"},
    {0, nullptr}
};
VtOptionList OptNwayState(OptNwayStateTable);
}  // namespace
// Keyed by port and medium like MibSwitch_39. Unit Index is readonly and the five state rows are
// readwrite. MibSwitch_43 holds the same six rows without the two index rows.
const VtSNMPVarDesc MibSwitch_42[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.1", "Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.2", "Medium Type", integer, notaccess, &Opt1Copper2Fiber},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.3", "Unit Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.4", "Admin State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.5", "Nway State", integer, readwrite, &OptNwayState},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.6", "Flow Control State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.7", "Lock State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.8", "MAC Notify State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibSwitch#43: 1.3.6.1.4.1.32473.11.70.9.2.3.2.1, 6 rows; front panels: MVT_SV.
const VtSNMPVarDesc MibSwitch_43[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.3", "Unit Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.4", "Admin State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.5", "Nway State", integer, readwrite, &OptNwayState},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.6", "Flow Control State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.7", "Lock State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.2.1.8", "MAC Notify State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {},
};

// MibSwitch#44: 1.3.6.1.4.1.32473.11.70.9.2.3, 2 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_44[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.3.3", "Jumbo Frame", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.3.4", "Jumbo Frame Max Size", integer, readonly, nullptr},
    {},
};

// MibSwitch#45: 1.3.6.1.4.1.32473.11.70.9.2.9, 3 rows; menu commands: SVT_SV.
namespace {
// Hash choices 2 to 7; there is no entry for 1.
const VtOptionDesc OptTrunkAlgorithmTable[] = {
    {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {5, "ip-source"},
    {6, "ip-destination"}, {7, "ip-source-dest"}, {0, nullptr}
};
VtOptionList OptTrunkAlgorithm(OptTrunkAlgorithmTable);
}  // namespace
// Holds scalars .1, .2 and .4; .3 is the subtree of the trunk table in MibSwitch_47.
const VtSNMPVarDesc MibSwitch_45[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.9.1", "Trunk Max Supported Entries", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.2", "Trunk Current Entries Number", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.4", "Trunk Algorithm", integer, readwrite, &OptTrunkAlgorithm},
    {},
};

// MibSwitch#46: 1.3.6.1.4.1.32473.11.70.9.2.9.5.1, 2 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Values 1 active and 2 passive.
const VtOptionDesc OptLACPPortStateTable[] = {{1, "active"}, {2, "passive"}, {0, nullptr}};
VtOptionList OptLACPPortState(OptLACPPortStateTable);
}  // namespace
const VtSNMPVarDesc MibSwitch_46[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.9.5.1.1", "LACP Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.5.1.2", "LACP Port State", integer, readwrite, &OptLACPPortState},
    {},
};

// MibSwitch#47: 1.3.6.1.4.1.32473.11.70.9.2.9.3.1, 8 rows; layer-2 dialogs: MVT_UMV with 1 index column.
namespace {
// Values 2 static and 3 lacp, with no entry for 1.
const VtOptionDesc OptTrunkTypeTable[] = {{2, "static"}, {3, "lacp"}, {0, nullptr}};
VtOptionList OptTrunkType(OptTrunkTypeTable);
// States 1, 2 and 4 to 6; value 3 has no name.
const VtOptionDesc OptTrunkStateTable[] = {
    {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
    {0, nullptr}
};
VtOptionList OptTrunkState(OptTrunkStateTable);
}  // namespace
// Index is readonly here, not notaccess. Member Ports and Active Ports are both bitstr rows; the
// first is writable and the second readonly.
const VtSNMPVarDesc MibSwitch_47[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.1", "Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.2", "Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.3", "Master Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.4", "Member Ports", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.5", "Flooding Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.6", "Trunk Type", integer, readwrite, &OptTrunkType},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.7", "Trunk State", integer, readwrite, &OptTrunkState},
    {"1.3.6.1.4.1.32473.11.70.9.2.9.3.1.8", "Active Ports", bitstr, readonly, nullptr},
    {},
};

// MibSwitch#48: 1.3.6.1.4.1.32473.11.70.9.2.10, 4 rows; layer-2 dialogs: SVT_SV.
const VtSNMPVarDesc MibSwitch_48[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.10.1", "Logic Target Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.10.2", "Port Source Ingress", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.10.3", "Port Source Egress", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.10.4", "Port State", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibSwitch#49: 1.3.6.1.4.1.32473.11.70.9.2.7.1.1, 4 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Modes 2 to 4, with no entry for 1.
const VtOptionDesc OptSecurityModeTable[] = {
    {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {0, nullptr}
};
VtOptionList OptSecurityMode(OptSecurityModeTable);
// A wrapper separate from Opt2Disabled3Enabled. Only the Admin State row of MibSwitch_49 uses it.
VtOptionList Opt2Enable3Disable(Opt2Enable3DisableTable);
}  // namespace
// Port Index is readonly rather than notaccess, and the three other rows are writable.
const VtSNMPVarDesc MibSwitch_49[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.7.1.1.1", "Port Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.7.1.1.2", "Max Learn Address", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.7.1.1.3", "Security Mode", integer, readwrite, &OptSecurityMode},
    {"1.3.6.1.4.1.32473.11.70.9.2.7.1.1.4", "Admin State", integer, readwrite, &Opt2Enable3Disable},
    {},
};

// MibSwitch#50: 1.3.6.1.4.1.32473.11.70.9.2.7.2, 4 rows; layer-2 dialogs: SVT_SV.
namespace {
// Wrapper for the Delete Activity row of MibSwitch_50, the only enumerated row among its four.
VtOptionList Opt1None2Start(Opt1None2StartTable);
}  // namespace
// Four readwrite scalars: a VLAN name, a port, a MAC address and the Delete Activity action.
const VtSNMPVarDesc MibSwitch_50[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.7.2.1", "Delete VLAN Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.7.2.2", "Delete Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.7.2.3", "Delete MAC Address", macaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.7.2.4", "Delete Activity", integer, readwrite, &Opt1None2Start},
    {},
};

// MibSwitch#51: 1.3.6.1.4.1.32473.11.70.9.2.6, 2 rows; menu commands: SVT_SV.
namespace {
// Only 1 strict and 3 weightfair; 2 has no entry. OptQoSSchedulingMechanismTable below adds 2
// roundrobin.
const VtOptionDesc OptQoSSchedulingMechanismControlTable[] = {
    {1, "strict"}, {3, "weightfair"}, {0, nullptr}
};
VtOptionList OptQoSSchedulingMechanismControl(OptQoSSchedulingMechanismControlTable);
}  // namespace
// Holds the scheduling control and HOL prevention rows. MibSwitch_52 to 55 hold the tables under
// .6.1 to .6.4 of the same subtree.
const VtSNMPVarDesc MibSwitch_51[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.6.5", "QoS Scheduling Mechanism Control", integer, readwrite, &OptQoSSchedulingMechanismControl},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.6", "QoS Hol Prevention Control", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibSwitch#52: 1.3.6.1.4.1.32473.11.70.9.2.6.1.1, 3 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSwitch_52[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.6.1.1.1", "Port Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.1.1.2", "Receive Rate", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.1.1.3", "Transmit Rate", integer, readwrite, nullptr},
    {},
};

// MibSwitch#53: 1.3.6.1.4.1.32473.11.70.9.2.6.2.1, 3 rows; menu commands: MVT_FMV with 1 index column.
namespace {
// The full list 1 to 3, for the readonly mechanism row of MibSwitch_53.
const VtOptionDesc OptQoSSchedulingMechanismTable[] = {
    {1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {0, nullptr}
};
VtOptionList OptQoSSchedulingMechanism(OptQoSSchedulingMechanismTable);
}  // namespace
// A class index plus a writable max-packets row and a readonly mechanism row.
const VtSNMPVarDesc MibSwitch_53[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.6.2.1.1", "QoS Scheduling Class Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.2.1.2", "QoS Scheduling Max Packets", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.2.1.3", "QoS Scheduling Mechanism", integer, readonly, &OptQoSSchedulingMechanism},
    {},
};

// MibSwitch#54: 1.3.6.1.4.1.32473.11.70.9.2.6.3.1, 2 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSwitch_54[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.6.3.1.1", "User Priority Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.3.1.2", "8021p User Priority Class", integer, readwrite, nullptr},
    {},
};

// MibSwitch#55: 1.3.6.1.4.1.32473.11.70.9.2.6.4.1, 2 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSwitch_55[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.6.4.1.1", "Priority Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.6.4.1.2", "8021p Default Priority", integer, readwrite, nullptr},
    {},
};

// MibSwitch#56: 1.3.6.1.4.1.32473.11.70.9.2.11.3.1, 12 rows; menu commands: MVT_UMV with 1 index column.
namespace {
// Values 2 querier and 3 non-querier.
const VtOptionDesc OptIGMPCurrentStateTable[] = {{2, "querier"}, {3, "non-querier"}, {0, nullptr}};
VtOptionList OptIGMPCurrentState(OptIGMPCurrentStateTable);
// Wrapper used by IGMP Control State and Fast Leave State. IGMP Query State uses
// Opt2Disabled3Enabled instead.
VtOptionList Opt2Disable3Enable(Opt2Disable3EnableTable);
}  // namespace
// IGMP Control VLAN ID keys each entry, and only IGMP Current State is readonly.
const VtSNMPVarDesc MibSwitch_56[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.1", "IGMP Control VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.2", "IGMP Query Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.3", "IGMP Max Response Time", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.4", "IGMP Robustness", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.5", "IGMP Last Member Query Interval", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.6", "IGMP Host Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.7", "IGMP Route Timeout", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.8", "IGMP Leave Timer", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.9", "IGMP Query State", integer, readwrite, &Opt2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.10", "IGMP Current State", integer, readonly, &OptIGMPCurrentState},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.11", "IGMP Control State", integer, readwrite, &Opt2Disable3Enable},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.3.1.12", "IGMP Fast Leave State", integer, readwrite, &Opt2Disable3Enable},
    {},
};

// MibSwitch#57: 1.3.6.1.4.1.32473.11.70.9.2.11.6.1, 4 rows; layer-2 dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSwitch_57[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.11.6.1.1", "IGMP Router Ports VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.6.1.2", "IGMP Router Static Port List", bitstr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.6.1.3", "IGMP Router Dynamic Port List", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.6.1.4", "IGMP Router Forbidden Port List", bitstr, readwrite, nullptr},
    {},
};

// MibSwitch#58: 1.3.6.1.4.1.32473.11.70.9.2.11.5.1, 5 rows; menu commands: MVT_FMV with 2 index columns.
const VtSNMPVarDesc MibSwitch_58[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.11.5.1.1", "IGMP VLAN ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.5.1.2", "IGMP Group IP Address", ipaddress, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.5.1.3", "IGMP MAC Address", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.5.1.4", "IGMP Port Map", bitstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.11.5.1.5", "IGMP IP Group Report Count", integer, readonly, nullptr},
    {},
};

// MibSwitch#59: 1.3.6.1.4.1.32473.11.70.9.2.14.1.1, 2 rows; layer-2 dialogs: MVT_UMV with 1 index column.
const VtSNMPVarDesc MibSwitch_59[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.14.1.1.1", "Traffic Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.14.1.1.2", "Traffic Forward Ports", bitstr, readwrite, nullptr},
    {},
};

// MibSwitch#60: 1.3.6.1.4.1.32473.11.70.9.2.1.1, 4 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_60[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.1.1", "Total Number Of Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.1.2", "Number Of Port In Use", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.1.4", "Boot Prom Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.11.70.9.2.1.1.5", "Firmware Version", displaystr, readonly, nullptr},
    {},
};

// MibSwitch#61: 1.3.6.1.4.1.32473.12.1.4, 6 rows; menu commands: SVT_SV.
namespace {
// Values 0 stop and 1 active. Since 0 is a real entry, only the null name ends the table.
const VtOptionDesc OptControlTable[] = {{0, "stop"}, {1, "active"}, {0, nullptr}};
VtOptionList OptControl(OptControlTable);
// Values 0 finish and 1 proceeding.
const VtOptionDesc OptStatusTable[] = {{0, "finish"}, {1, "proceeding"}, {0, nullptr}};
VtOptionList OptStatus(OptStatusTable);
}  // namespace
// Six scalars of .12.1.4. The ipaddress, Repetition and Control rows are writable; Status and the
// success and fail counts are readonly.
const VtSNMPVarDesc MibSwitch_61[] = {
    {"1.3.6.1.4.1.32473.12.1.4.1", "IPAddress", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.4.2", "Repetition", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.1.4.3", "Control", integer, readwrite, &OptControl},
    {"1.3.6.1.4.1.32473.12.1.4.4", "Status", integer, readonly, &OptStatus},
    {"1.3.6.1.4.1.32473.12.1.4.5", "Success Count", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.1.4.6", "Fail Count", integer, readonly, nullptr},
    {},
};

// MibSwitch#62: 1.3.6.1.4.1.32473.12.12, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibSwitch_62[] = {
    {"1.3.6.1.4.1.32473.12.12.1", "Log Control State", integer, readwrite, &Opt2Disabled3Enabled},
    {},
};

// MibSwitch#63: 1.3.6.1.4.1.32473.12.12.2.1, 7 rows; layer-3 and system dialogs: MVT_UMV with 1 index column.
namespace {
// Four entries, naming index values 1 to 4.
const VtOptionDesc OptIndexTable[] = {
    {1, "swSysLogServerIndex-1"}, {2, "swSysLogServerIndex-2"}, {3, "swSysLogServerIndex-3"},
    {4, "swSysLogServerIndex-4"}, {0, nullptr}
};
VtOptionList OptIndex(OptIndexTable);
// Facilities 0 to 7, local0 to local7.
const VtOptionDesc OptFacilityTable[] = {
    {0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"},
    {6, "local6"}, {7, "local7"}, {0, nullptr}
};
VtOptionList OptFacility(OptFacilityTable);
// Values 1 all, 2 warning and 3 informational.
const VtOptionDesc OptSeverityTable[] = {
    {1, "all"}, {2, "warning"}, {3, "informational"}, {0, nullptr}
};
VtOptionList OptSeverity(OptSeverityTable);
}  // namespace
// Index is notaccess but carries OptIndex, which pairs values 1 to 4 with names. Row Status uses
// the OptRowStatus wrapper defined for MibSwitch_25.
const VtSNMPVarDesc MibSwitch_63[] = {
    {"1.3.6.1.4.1.32473.12.12.2.1.1", "Index", integer, notaccess, &OptIndex},
    {"1.3.6.1.4.1.32473.12.12.2.1.2", "IP Address", ipaddress, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.12.2.1.3", "Facility", integer, readwrite, &OptFacility},
    {"1.3.6.1.4.1.32473.12.12.2.1.4", "Severity", integer, readwrite, &OptSeverity},
    {"1.3.6.1.4.1.32473.12.12.2.1.5", "UDP Port", integer, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.12.2.1.6", "State", integer, readwrite, &Opt1Other2Disabled3Enabled},
    {"1.3.6.1.4.1.32473.12.12.2.1.7", "RowS tatus", integer, readwrite, &OptRowStatus},
    {},
};

// MibSwitch#64: 1.3.6.1.2.1.10.7, 2 rows; layer-3 and system dialogs: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibSwitch_64[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", bitstr, readonly, nullptr},
    {},
};

// MibSwitch#65: 1.3.6.1.2.1.10.7.9.1, 1 row; layer-3 and system dialogs: MVT_SV.
const VtSNMPVarDesc MibSwitch_65[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", counter, readonly, nullptr},
    {},
};

// MibSwitch#66: 1.3.6.1.2.1.10.7, 3 rows; layer-3 and system dialogs: MVT_FMV with 1 index column.
namespace {
// One wrapper serves both the writable Admin Mode row and the readonly Oper Mode row of
// MibSwitch_66.
VtOptionList OptAdminMode(OptAdminModeTable);
}  // namespace
// Its index row has the same OID as the index of MibSwitch_64, 1.3.6.1.2.1.10.7.2.1.1, while the
// data rows come from 1.3.6.1.2.1.10.7.10.1. MibSwitch_67 holds the two pause-frame counters from
// that same entry.
const VtSNMPVarDesc MibSwitch_66[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", integer, notaccess, nullptr},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", integer, readwrite, &OptAdminMode},
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", integer, readonly, &OptAdminMode},
    {},
};

// MibSwitch#67: 1.3.6.1.2.1.10.7.10.1, 2 rows; layer-3 and system dialogs: MVT_SV.
const VtSNMPVarDesc MibSwitch_67[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", counter, readonly, nullptr},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", counter, readonly, nullptr},
    {},
};
