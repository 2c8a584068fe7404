/*
 * Holds, as one constant table, what each main-window menu item opens, together with the lookup
 * over that table. Each MenuCommands entry is built by a constexpr helper for its family: an
 * editor or list dialog over a catalogue table, a tabbed dialog from a layout of pages, a
 * dedicated form class, a module launch with an argument, or no action. Chained option calls such
 * as With, Status or WithFormats then refine the entry. The format lists and tab layouts in the
 * anonymous namespace are data that entries point to, and as namespace-scope constants they last
 * as long as the table. MenuCommand finds an entry by its item name, and MenuFamilyName spells out
 * a family.
 */
#include "main_window/MenuCommands.h"

#include <stdexcept>

namespace {

using O = TEditorWidthRule;
namespace Opt = MenuOption;

// Builds the command of an editor dialog over one catalogue table. Kind and keys default to SVT_SV
// and 0, so most Editor entries give only item, title and table. A walked table can still be shown
// in editors by passing its kind, as NetConfiguration1 does with MVT_FMV and 0. List starts from
// this helper too, so every field set here also holds for list commands.
constexpr TMenuCommand Editor(const char *item, const char *title, const char *table, uint8_t kind = SVT_SV,
                              int32_t keys = 0)
{
    // A local value returned by copy, so each helper yields a fresh command. The option calls
    // chained after it in the table act on that returned command, not on a shared one.
    TMenuCommand c;
    // Item is the key that MenuCommand compares against character for character, so a command is
    // found only by this exact text, case included.
    c.Item = item;
    c.Family = TMenuFamily::GenericEditorDialog;
    c.Title = title;
    // Opens is shared by three families with three meanings: a catalogue table name such as
    // "MibSwitch#60" here, a form class name in Form, and a launch argument such as "/TMIB_Info"
    // in Module. Tabbed and Empty leave it as TMenuCommand gives it, so code reading Opens has to
    // look at Family first.
    c.Opens = table;
    // Kind and Keys are stored exactly as passed. In the table, the SVT_SV entries pass 0 keys and
    // the MVT_FMV or MVT_UMV list entries pass 1 to 4. A few pass 0 as well: PortTable2,
    // PortOverFlow1 and the NetConfiguration1 editor.
    c.Kind = kind;
    c.Keys = keys;
    return c;
}

// A list command differs from an editor command only in its family. Kind and keys have no defaults
// here, so every List entry states both.
constexpr TMenuCommand List(const char *item, const char *title, const char *table, uint8_t kind, int32_t keys)
{
    // Going through Editor keeps Item, Title, Opens, Kind and Keys filled in one place; only
    // Family is replaced afterwards.
    TMenuCommand c = Editor(item, title, table, kind, keys);
    c.Family = TMenuFamily::GenericListDialog;
    return c;
}

// A tabbed command carries no catalogue table of its own, because each page of its layout names
// its own table, kind and numbers. Opens, Kind and Keys therefore stay as TMenuCommand gives them.
constexpr TMenuCommand Tabbed(const char *item, const char *title, const TTabbedLayout *layout)
{
    TMenuCommand c;
    c.Item = item;
    c.Family = TMenuFamily::GenericTabbedDialog;
    c.Title = title;
    // The layout is held by pointer, so it must outlive the command. The three layouts passed in
    // the table are namespace-scope constants, which last for the whole run.
    c.Tabbed = layout;
    return c;
}

// formVariable: null when the command holds the form only locally.
constexpr TMenuCommand Form(const char *item, const char *title, const char *formClass, const char *formVariable)
{
    TMenuCommand c;
    c.Item = item;
    c.Family = TMenuFamily::DedicatedFormDialog;
    c.Title = title;
    // Here Opens carries the form class name, for example "TSummerTimeForm" for SummerTime1, and
    // not a table.
    c.Opens = formClass;
    // Several items can name the same class and variable. IPStaticRoute1 and IPStaticRoutingtable1
    // both give TIpStaticRouteForm and IpStaticRouteForm, and only the first is marked NoMenuItem.
    c.FormVariable = formVariable;
    return c;
}

// A module command keeps only its item and argument. It has no title, so Title stays as
// TMenuCommand gives it. Every Module entry in the table passes an argument that begins with a
// slash.
constexpr TMenuCommand Module(const char *item, const char *argument)
{
    TMenuCommand c;
    c.Item = item;
    c.Family = TMenuFamily::ModuleLaunchHandler;
    c.Opens = argument;
    return c;
}

// Used for items that open nothing: Bridge1 and the four Layer 2 items SystemControl1,
// Systeminformation1, PortControl2 and Portinformation4. With an entry, they still resolve through
// MenuCommand instead of making it throw.
constexpr TMenuCommand Empty(const char *item)
{
    TMenuCommand c;
    c.Item = item;
    c.Family = TMenuFamily::EmptyMenuHandler;
    return c;
}

// Passed as formVariable by the Form entries that keep no variable, such as SummerTime1,
// PortTrunk2, PortMirrorTable1 and TrafficSegmentationTable1.
constexpr const char *Local = nullptr;

// clang-format off
constexpr TVarFormat CurrentTimeFormats[] = {{1, "%s{l21}"}, {0, nullptr}};
// Each format list pairs a number with a format string and ends with {0, nullptr}. A real entry
// may also carry 0, as the mask and rule lists below do, so only the null string sets the closing
// entry apart. A new list needs that closing entry because WithFormats is given the list by name,
// with no length.
constexpr TVarFormat TargetAddressFormats[] = {{4, "%i{n0x255l3}"}, {0, nullptr}};
// Every list here keeps its numbers in increasing order, and numbers that are not listed get no
// entry: here 1 and 2.
constexpr TVarFormat EthernetMaskCpuFormats[] = {
    {0, "%i{n1x5l1}"}, {3, "%s{l12}"}, {4, "%s{l12}"}, {0, nullptr}};
// The Ethernet rule list repeats the mask list's entries 0, 3 and 4 with the same strings and adds
// 1 and 6. Its List entry passes MVT_UMV with 2, where the mask entry passes 1; the IP and
// packet-content pairs follow the same 1-against-2 pattern.
constexpr TVarFormat EthernetRuleCpuFormats[] = {
    {0, "%i{n1x5l1}"}, {1, "%i{n1x100l3}"}, {3, "%s{l12}"}, {4, "%s{l12}"}, {6, "%s{l4}"}, {0, nullptr}};
constexpr TVarFormat IpMaskCpuFormats[] = {
    {0, "%i{n1x5l1}"}, {3, "%s{l16}"}, {4, "%s{l16}"}, {11, "%s{l4}"}, {12, "%s{l4}"},
    {14, "%i{n0x63l2}"}, {16, "%i{n0x255l3}"}, {17, "%s{l8}"}, {0, nullptr}};
// Numbers belong to their own list only. The IP mask list gives 11 and 12 one string each, while
// this rule list gives different strings at the same numbers. A shared number between mask and
// rule lists therefore does not mean a shared format.
constexpr TVarFormat IpRuleCpuFormats[] = {
    {0, "%i{n1x5l1}"}, {1, "%i{n1x100l3}"}, {3, "%s{l16}"}, {4, "%s{l16}"}, {5, "%i{n0x63l2}"},
    {7, "%i{n0x255l3}"}, {8, "%i{n0x255l3}"}, {9, "%i{n0x65535l5}"}, {10, "%i{n0x65535l5}"},
    {11, "%i{n0x63l2}"}, {12, "%i{n0x255l3}"}, {13, "%s{l8}"}, {0, nullptr}};
constexpr TVarFormat PacketContentMaskCpuFormats[] = {
    {0, "%i{n1x5l1}"}, {1, "%s{l32}"}, {2, "%s{l32}"}, {3, "%s{l32}"}, {4, "%s{l32}"}, {5, "%s{l32}"},
    {0, nullptr}};
// The content strings sit one number later than in the mask list: 2 to 6 here against 1 to 5
// there. Entry 1 takes the same string as entry 1 of the other two rule lists. The Ethernet lists,
// by contrast, keep 3 and 4 at the same numbers.
constexpr TVarFormat PacketContentRuleCpuFormats[] = {
    {0, "%i{n1x5l1}"}, {1, "%i{n1x100l3}"}, {2, "%s{l32}"}, {3, "%s{l32}"}, {4, "%s{l32}"}, {5, "%s{l32}"},
    {6, "%s{l32}"}, {0, nullptr}};
// Used by MD5Table1, whose List entry also passes Status(2) and a negative height change,
// HeightBy(-80).
constexpr TVarFormat Md5Formats[] = {{0, "%i{n1x255l3}"}, {1, "%s{l16}"}, {0, nullptr}};
// This list starts at 5, so entries 0 to 4 of InterfaceTable1 get no format. That entry passes
// MVT_UMV with 2 and no Status call.
constexpr TVarFormat OspfInterfaceFormats[] = {
    {5, "%i{n0x255l3}"}, {8, "%i{n1x65535l5}"}, {9, "%i{n1x65535l5}"}, {10, "%i{n1x65535l5}"}, {0, nullptr}};
// Used by InterfaceInfo1 together with Status(11); number 11 has no format entry in this list.
constexpr TVarFormat OspfVirtualInterfaceFormats[] = {
    {0, "%s{l16}"}, {1, "%s{l16}"}, {2, "%i{n0x3600l4}"}, {3, "%i{n0x3600l4}"}, {4, "%i{n1x65535l5}"},
    {5, "%i{n0x2147483647l10}"}, {9, "%s{l256}"}, {10, "%i{n0x255l3}"}, {0, nullptr}};
// Used by an Editor entry, SingleIPControl1, so format lists are not limited to list dialogs.
constexpr TVarFormat SingleIpControlFormats[] = {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}, {0, nullptr}};
// MemberSwitch1 combines this single entry with Status(9) and HideEditButton.
constexpr TVarFormat MemberSwitchFormats[] = {{8, "%s{l16}"}, {0, nullptr}};

// Each page gives its tab caption, a flag, a catalogue table, a kind, a number and a last field
// that is either NoStatusRow or a number. Only the first RIP2 page has false and SVT_SV with 0.
// Every other page in these arrays has true, an MVT kind and a number from 1 to 4.
constexpr TTabbedPage Rip2Pages[] = {
    {"RIP2 Globals",          false, "MibL3#33", SVT_SV,  0, NoStatusRow},
    {"Routing Information",   true,  "MibL3#34", MVT_FMV, 1, NoStatusRow},
    {"Routing Configuration", true,  "MibL3#36", MVT_UMV, 1, NoStatusRow},
};
// The last field is 4 on the area and aggregate pages and NoStatusRow on the stub page, and the
// middle numbers run 1, 2 and 4.
constexpr TTabbedPage AreaInfoPages[] = {
    {"Area Table",           true, "MibL3#14",  MVT_UMV, 1, 4},
    {"Stub Area Table",      true, "MibOspf#1", MVT_UMV, 2, NoStatusRow},
    {"Area Aggregate Table", true, "MibOspf#2", MVT_UMV, 4, 4},
};
// Both database pages use MVT_FMV, with 4 and 3 respectively, and neither page passes a number in
// its last field.
constexpr TTabbedPage LsdbInfoPages[] = {
    {"Link State Database Message", true, "MibL3#27", MVT_FMV, 4, NoStatusRow},
    {"Extended Message",            true, "MibL3#28", MVT_FMV, 3, NoStatusRow},
};
// A layout takes its page array and a page count that nothing here checks against the array. The
// count must be kept equal to the array's size by hand, as it is now: three RIP2 pages, three area
// pages and two LSDB pages.
constexpr TTabbedLayout Rip2Layout{Rip2Pages, 3, 500, 500, 0, 0};
constexpr TTabbedLayout AreaInfoLayout{AreaInfoPages, 3, 0, 0, 0, 450};
constexpr TTabbedLayout LsdbInfoLayout{LsdbInfoPages, 2, 0, 0, 600, 400};
// clang-format on

}  // namespace

// clang-format off
const TMenuCommand MenuCommands[] = {
    // Basic Configuration
    Module("Information3", "/TMIB_Info"),
    Editor("DeviceInformation1", "Device Information: ", "MibSwitch#60"),
    Editor("AlarmControl1", "Alarm Control: ", "MibSwitch#31"),
    Form("Test1", "Equiment Basic Information: ", "TEquipmentBasicInfoForm", "EquipmentBasicInfoForm").OwnedByMainWindow(),
    Editor("Unitinformation1", "Unit information: ", "MibEquipment#5"),
    List("UnitTable1", "Unit Table: ", "MibEquipment#7", MVT_FMV, 1).With(Opt::Height450),
    List("PowerTable1", "Power Table: ", "MibEquipment#1", MVT_FMV, 1).With(Opt::Height450),
    List("FanTable1", "Fan Table: ", "MibEquipment#2", MVT_FMV, 2).With(Opt::Height450),
    Editor("BasicInfo1", "Basic Information: ", "MibSwitch#8"),
    List("MibCapabilities1", "Mib Capabilities: ", "MibSwitch#7", MVT_FMV, 1).With(Opt::Height450).WidthBy(100),
    Editor("BasicConfigure1", "Basic Configuration: ", "MibSwitch#9"),
    List("AgentSuportedUpdateFiles1", "Agent Supported Update Files: ", "MibSwitch#10", MVT_UMV, 1).With(Opt::Height450),
    Editor("AgentSupportedConfigFiles1", "Agent Support Config Files: ", "MibSwitch#11"),
    Editor("CpuUtilization1", "CPU Utilization Table: ", "MibSwitch#22"),
    List("Multipleimagemanagement1", "Multiple Image Management: ", "MibSwitch#12", MVT_FMV, 1),
    Editor("GeneralInformation2", "Multiple Config General Information: ", "MibSwitch#13"),
    List("MultipleConfigInformation1", "Multiple Config Information Table: ", "MibSwitch#14", MVT_UMV, 1).With(Opt::Height450),
    Form("MultipleConfigControl1", "Multiple Config Control: ", "TMultipleConfigControlForm", "MultipleConfigControlForm"),
    Editor("SeverityControlManagement1", "Severity Control Management: ", "MibSwitch#16"),
    Editor("IPProtoConfigure1", "IP ProtoConfigure: ", "MibSwitch#17"),
    Editor("PingTest1", "Ping Test: ", "MibSwitch#61").HeightBy(20),
    Editor("SystemLogState1", "System Log State: ", "MibSwitch#62").HeightBy(20),
    Form("SystemLogServerTable1", "System Log Host Table: ", "TSystemLogHostForm", "SystemLogHostForm").OwnedByMainWindow(),
    Editor("Time1", "Current Time: ", "MibTime#1").With(Opt::SyncBinder).WithFormats(CurrentTimeFormats),
    Editor("CurrentTime1", "System Time: ", "MibTime#2"),
    Editor("NetworkTime1", "Network Time: ", "MibTime#4"),
    Form("SummerTime1", "Summer Time: ", "TSummerTimeForm", Local),
    Form("TimeRange1", "Time Range: ", "TTimeRangeForm", "TimeRangeForm"),
    Module("GeneralTable1", "/TIFMib_LastChangeTable"),
    List("IFXTable1", "IfX Table: ", "MibSwitch#19", MVT_UMV, 1).With(Opt::FixedHeight450 | Opt::SnmpV2cWhileOpen),
    Module("IfTable1", "/TMIB_IFTable"),
    Module("IFCounter1", "/TMIB_IFCounters"),
    Module("IPCounters1", "/TMIB_IPCounters"),
    Module("IPRouting1", "/TMIB_IPRouting"),
    Module("IPAddressTable1", "/TMIB_IPAddress"),
    Module("ICMPCounters1", "/TMIB_ICMPCounters"),
    Module("UDPCounters1", "/TMIB_UDPCounters"),
    Module("SNMPCounters1", "/TMIB_SNMPCounters"),
    Module("ARPTable1", "/TMIB_ARP"),
    Module("dot3Statistics1", "/TEthernetLike_dot3StatsTable"),
    Form("dot3ControlTable1", "Dot3 Control: ", "Tdot3ControlForm", "dot3ControlForm"),
    Form("dot3PauseTable1", "Dot3 Pause: ", "Tdot3PauseForm", "dot3PauseForm"),
    List("MediaInformation1", "File System Media Information: ", "MibFileSystem#1", MVT_FMV, 1),
    Editor("DirectoryPath1", "File System Directory Path: ", "MibFileSystem#2"),
    List("DirectoryInformation1", "File System Directory Information: ", "MibFileSystem#3", MVT_FMV, 1),
    Editor("FileRename1", "File System File Rename: ", "MibFileSystem#4"),
    Editor("FileDelete1", "File System Delete File: ", "MibFileSystem#5"),
    // The same form as "IP Static Routing Table", from a handler bound to no item.
    Form("IPStaticRoute1", "IP Static Route: ", "TIpStaticRouteForm", "IpStaticRouteForm").With(Opt::NoMenuItem),

    // RMON
    Editor("RMONSetting1", "RMON Control: ", "MibSwitch#23").With(Opt::RmonCloseHook),
    Module("Statistics1", "/TRmon_Statistics"),
    Module("History1", "/TRmon_History"),
    Module("AlarmEvent1", "/TRmon_AlarmEvent"),
    Form("ProbeBasicInformation1", "Probe Basic Information: ", "TProbeBasicInformationForm", "ProbeBasicInformationForm"),
    // A table shown in editors: they end up with the last row of the walk.
    Editor("NetConfiguration1", "Net Configuration Table: ", "MibProbeConfig#2", MVT_FMV, 0),
    Editor("NetDefaultGateway1", "Net Default Gateway: ", "MibProbeConfig#3"),

    // Bridge
    Empty("Bridge1"),
    Form("SpanningTreeAlgorithm1", "Spanning Tree Algorithm: ", "TSpanningTreeAlgorithmForm", "SpanningTreeAlgorithmForm"),
    Editor("Information1", "Bridge 802.1d Information: ", "MibSwitch#6"),
    Module("PortTable1", "/TBridge_Port"),
    Form("Information2", "Spanning Tree Information: ", "TSTP_Info", "STP_Info").With(Opt::ReadStpVersion),
    Editor("ConfigurationIdentification1", "MSTP Configuration Identification: ", "MibSwitch#29").HeightBy(20),
    List("InstanceInformation1", "MSTP Instance Control: ", "MibSwitch#25", MVT_UMV, 1).Status(23),
    Form("PortStateInformation1", "MSTP Port State Information: ", "TMSTPPortStateForm", "MSTPPortStateForm"),
    List("PortMSTPInformation1", "Port MSTP Information: ", "MibSwitch#28", MVT_UMV, 2),
    List("PortTable", "Spanning Tree Port Table: ", "MibSwitch#3", MVT_FMV, 1).With(Opt::ReadStpVersion),
    Module("ForwardingTable1", "/TBridge_Forwarding"),
    Module("StaticTable1", "/TBridge_StaticFilter"),
    Module("PortCounters1", "/TBridge_TpPortInfo"),

    // VLAN
    Form("BasicConfigure2", "802.1P Basic Configure: ", "TPBridgeConfigForm", "PBridgeConfigForm"),
    List("DefaultUserPrioritiesofEachPort1", "Default User Priorities of Each Port: ", "MibQBridge#10", MVT_FMV, 1).With(Opt::Height450),
    List("RegeneratedUserPriorities1", "Regenerated User Priorities: ", "MibQBridge#11", MVT_FMV, 2).With(Opt::Height450),
    List("UserPrioritiesToTrafficClass1", "User Priorities To Traffic Class: ", "MibQBridge#12", MVT_FMV, 2).With(Opt::Height450),
    List("PortOutboundAccessPriorities1", "Port Outbound Access Priorities: ", "MibQBridge#13", MVT_FMV, 2).With(Opt::Height450),
    Form("GVRP1", "GARP: ", "TGARPForm", "GARPForm"),
    Form("PortCapbility1", "Port Capability Form: ", "TPortCapabilities8021dForm", "PortCapabilities8021dForm"),
    List("PortTable2", "High Capacity Port Table: ", "MibQBridge#4", MVT_FMV, 0),
    List("PortOverFlow1", "High Capacity Port Overflow Table: ", "MibQBridge#5", MVT_FMV, 0),
    Form("BasicConfigure", "802.1Q Basic Configure: ", "TVLanGeneralInfoForm", "VLanGeneralInfoForm"),
    Form("PortsInfo1", "VLAN Port Information Form: ", "TVLanPortInfomationForm", "VLanPortInfomationForm"),
    List("UnicastForwardingInformation1", "Unicast Forwarding Information: ", "MibSwitch#2", MVT_FMV, 2).With(Opt::Height450),
    Form("TpGroupDestinationForwarded1", "Tp Group Destination Forwarded: ", "TTpGroupDestinationForwardedForm", "TpGroupDestinationForwardedForm").OwnedByMainWindow(),
    Form("MulticastForwardingInformation1", "Multicast Forwarding Information: ", "TMulticastForwardingInformationForm", "MulticastForwardingInformationForm").OwnedByMainWindow(),
    Form("ForwardUnregisteredInformation1", "Forward Unregistered Information: ", "TForwardUnregisteredInformationForm", "ForwardUnregisteredInformationForm").OwnedByMainWindow(),
    List("Databaseinformation1", "Filtering Database: ", "MibQBridge#18", MVT_FMV, 1),
    List("FilteringInformation1", "Filtering information: ", "MibQBridge#19", MVT_FMV, 2),
    Form("StaticForm1", "VLAN Static: ", "TVlanStaticForm", "VlanStaticForm").OwnedByMainWindow(),
    Form("CurrentForm1", "VLAN Current: ", "TVLanCurrentTableForm", "VLanCurrentTableForm").OwnedByMainWindow(),
    Form("UnicastInformation1", "Unicast Filter Information: ", "TUnicastFilterInformationForm", "UnicastFilterInformationForm").OwnedByMainWindow(),
    Form("MulticastInformation1", "Multicast Filter Information: ", "TMulticastFilterInformationForm", "MulticastFilterInformationForm").OwnedByMainWindow(),
    Form("ProtocolVLAN1", "Protocol VLAN: ", "TProtocolVlanForm", "ProtocolVlanForm"),
    Form("GlobalState1", "Double VLAN Configuration: ", "TDVStateForm", "DVStateForm"),
    Form("DoubleVlanControlTable1", "Double VLAN: ", "TDoubleVLANForm", "DoubleVLANForm"),

    // SNMP V3
    Editor("snmpEngine1", "SNMP Engine: ", "MibDoubleVlan#3").Editors(O::FirstRowPlusScaled, 30),
    Editor("MessageProcessingandDispatching1", "Message Processingand Dispatching: ", "MibMld#5"),
    Editor("GeneralInformation1", "General Information: ", "MibSingleIp#8"),
    List("CommunityTargetAddressTable", "Target Address Table: ", "MibSnmpTarget#1", MVT_UMV, 1).Status(8).WithFormats(TargetAddressFormats),
    List("TargetParameters1", "Target Parameters: ", "MibSnmpTarget#2", MVT_UMV, 1).Status(6),
    Editor("Statistics2", "Statistics: ", "MibTimeRange#2"),
    List("UserTable1", "User Table: ", "MibUsm#1", MVT_UMV, 2).Status(12),
    List("SecurityTable1", "Security Group Table: ", "MibVacm#1", MVT_UMV, 2).Status(4),
    List("AccessTable1", "Access Table: ", "MibVacm#2", MVT_UMV, 4).Status(9),
    List("ViewTable1", "View MIB Tree Family Table: ", "MibVacm#3", MVT_UMV, 2).Status(5),
    List("NotifyTable1", "Notify Table: ", "MibSnmpTarget#5", MVT_UMV, 1).Status(4),
    List("NotifyFilterProfileTale1", "Notify Filter Profile Table: ", "MibSnmpTarget#6", MVT_UMV, 1).Status(3).With(Opt::Height450),
    List("NotifyFilterEntryTable1", "Notify Filter Table: ", "MibSnmpTarget#7", MVT_UMV, 2).Status(5),
    List("CommunityStringTable1", "SNMP Community Table: ", "MibSnmpTarget#3", MVT_UMV, 1).Status(7),
    List("TargetAddressTable1", "Target Address Table: ", "MibSnmpTarget#4", MVT_UMV, 1),

    // Security Management
    Editor("Auth1", "Authentication Mode Setting: ", "MibDot1x#1").Editors(O::Scaled, 142).HeightBy(10),
    Editor("Configuration2", "802.1X Configuration: ", "MibGuestVlan#1").With(Opt::Update8021xAfter),
    List("PAEPortTable1", "802.1X Port Table: ", "MibGuestVlan#3", MVT_UMV, 1),
    List("PortAuthenticationConfiguration1", "802.1X Port Configuration: ", "MibGuestVlan#4", MVT_UMV, 1),
    List("PortAuthStatistics1", "Port Statistics: ", "MibGuestVlan#5", MVT_FMV, 1),
    List("Diagnostics1", "Port Diagnostics: ", "MibGuestVlan#6", MVT_UMV, 1),
    List("PortSessionStatistics1", "Port Session Statistics: ", "MibGuestVlan#7", MVT_FMV, 1),
    List("StateTable1", "State Table: ", "MibDot1x#5", MVT_FMV, 2),
    Form("DiagnosticsInformation1", "Diagnostics Information: ", "TDiagnosticsInformationForm", "DiagnosticsInformationForm").OwnedByMainWindow(),
    Form("StatisticTable1", "MAC Statistic: ", "TMacStatisticTableForm", "MacStatisticTableForm").OwnedByMainWindow(),
    List("SessionInformation1", "Session Information: ", "MibDot1x#11", MVT_FMV, 2),
    Form("GuestVLAN1", "Guest VLAN: ", "TGuestVlanForm", "GuestVlanForm").OwnedByMainWindow(),
    Form("RadiusServerTabl1", "RADIUS Server: ", "TRadiusServerForm", "RadiusServerForm"),
    Editor("AuthenticationServer1", "Authentication Information: ", "MibRadiusClient#3"),
    List("AuthenticationServerTable1", "RADIUS Authentication Table: ", "MibRadiusClient#4", MVT_FMV, 1),
    Editor("AccountingServerInformation1", "Accounting Basic Information: ", "MibRadiusClient#1"),
    List("AccountingServerTable1", "Accounting Server Table: ", "MibRadiusClient#2", MVT_FMV, 1),
    Editor("TACACSControl1", "AAC Control: ", "MibMgmtSecurity#9"),
    Editor("TACACSInformation1", "AAC Information Table: ", "MibMgmtSecurity#10"),
    Form("LoginMethodControl1", "Login Method List: ", "TLoginMethodListForm", "LoginMethodListForm"),
    Editor("LoginInformation1", "Login Information: ", "MibMgmtSecurity#12"),
    Form("EnableMethodControl1", "Enable Method: ", "TEnableMethodForm", "EnableMethodForm"),
    List("ServerGroup1", "Server Group Table: ", "MibMgmtSecurity#13", MVT_FMV, 1).Status(17).With(Opt::HideEditButton),
    Form("ServerInformation1", "Server Information: ", "TServerInformationForm", "ServerInformationForm"),
    Form("ServerControl1", "Server Control: ", "TAAASrvCtrlForm", "AAASrvCtrlForm"),
    Editor("SSHManagement1", "SSH Management Table: ", "MibMgmtSecurity#1"),
    Editor("DiffieHellmanAlgorithm1", "Diffie Hellman Algorithm Control: ", "MibMgmtSecurity#2"),
    Editor("EncryptionAlgorithm1", "Encryption Algorithm Control: ", "MibMgmtSecurity#3"),
    Editor("AuthenticationMethod1", "Authentication Method Control: ", "MibMgmtSecurity#4"),
    Editor("HMACAlgorithm1", "HMAC Algorithm Control: ", "MibMgmtSecurity#5").HeightBy(15),
    Editor("PublicKeyAlgorithm1", "Public Key Algorithm Control: ", "MibMgmtSecurity#6"),
    Form("SSLManagement1", "SSL Management: ", "TSSLManagementForm", "SSLManagementForm"),
    Editor("SSLCertificateLevel1", "SSL Certificate File: ", "MibMgmtSecurity#8").HeightBy(20),
    Editor("GlobalManagement1", "Ravelin Global Management: ", "MibMgmtSecurity#17"),
    Form("ProtectControl1", "Ravelin Control: ", "TRavelinCtrlForm", "RavelinCtrlForm").OwnedByMainWindow(),
    Editor("ArpStormControl1", "ARP Storm Control: ", "MibMgmtSecurity#19"),
    Editor("BindingControl1", "IP-MAC Binding Control: ", "MibMgmtSecurity#20"),
    List("PortInformation3", "IP-MAC Binding Port Table: ", "MibMgmtSecurity#21", MVT_UMV, 1).With(Opt::Height450),
    Form("BindingTable1", "IP-MAC Binding: ", "TIPMACBindingForm", "IPMACBindingForm"),
    Form("BindingBlockedTable1", "IP-MAC Binding Blocked: ", "TIpMacBindBlockedForm", "IpMacBindBlockedForm"),

    // Layer 2 Management
    Form("DeviceControl1", "Layer2 Control: ", "TLayer2ControlForm", "Layer2ControlForm"),
    List("MulticastFilter1", "Multicast filter Table: ", "MibSwitch#37", MVT_UMV, 1).Editors(O::Fixed, 180).With(Opt::Height450),
    Editor("JumboFrameCtrl1", "Jumbo Frame Control: ", "MibSwitch#44"),
    List("PortInformation1", "Port Information Table: ", "MibSwitch#39", MVT_FMV, 2).Editors(O::FirstRowPlusScaled, 50).With(Opt::Height450),
    List("PortControl1", "Port Control Table:", "MibSwitch#42", MVT_FMV, 2).Editors(O::FirstRowPlusScaled, 82).With(Opt::Height450),
    Editor("TrunkBasicInformation1", "Trunk Information: ", "MibSwitch#45"),
    Form("PortTrunk2", "Port Trunk: ", "TPortTrunkForm", Local),
    List("LACPPortTable1", "LACP Port Table: ", "MibSwitch#46", MVT_UMV, 1),
    Form("PortMirrorTable1", "Port Mirror: ", "TPortMirrorForm", Local),
    List("PortSecurityTable1", "Port Security Table: ", "MibSwitch#49", MVT_UMV, 1).With(Opt::Height450),
    Form("PortSercurityDelete1", "Port Security Delete: ", "TPrtSecDelCtrlForm", "PrtSecDelCtrlForm"),
    Editor("QOSControl1", "QoS Scheduling Mechanism Control: ", "MibSwitch#51").HeightBy(20),
    List("BandwidthControlTable1", "Bandwidth Control Table: ", "MibSwitch#52", MVT_FMV, 1),
    List("SchedulingTable1", "Scheduling Table: ", "MibSwitch#53", MVT_FMV, 1),
    List("N8021pUserPriorityTable1", "802.1p User Priority Table: ", "MibSwitch#54", MVT_FMV, 1),
    List("N8021pDefaultPriorityTable1", "802.1p Default Priority Table: ", "MibSwitch#55", MVT_FMV, 1),
    Editor("IGMPGeneral1", "IGMP Management Information: ", "MibSwitch#36"),
    List("IGMPControlTable1", "IGMP Control: ", "MibSwitch#56", MVT_UMV, 1).With(Opt::Height450),
    Form("IGMPRouterPorts1", "IGMP Router ports: ", "TIGMPRouterPortsForm", "IGMPRouterPortsForm"),
    List("IGMPInformation1", "IGMP Information: ", "MibSwitch#58", MVT_FMV, 2).With(Opt::Height450),
    Form("PacketStormControl1", "Packet Storm Control: ", "TPacketStormControlForm", "PacketStormControlForm"),
    List("PacketStormControlTable1", "Traffic Control Table: ", "MibSwitch#21", MVT_UMV, 1).With(Opt::Height450),
    Form("TrafficSegmentationTable1", "Traffic Segmentation Table: ", "TTrafficSegmentationForm", Local).With(Opt::CaptionViaFormTitle),
    Form("IpLimitedMulticast11", "IP Limited Multicast: ", "TIpLimitedMulticastForm", "IpLimitedMulticastForm").OwnedByMainWindow(),
    Form("EthernetMask1", "Ethernet Mask Information: ", "TEthernetMaskInformationForm", Local),
    Form("RuleOfEthernetInformation1", "Ethernet Information Rule: ", "TEthernetInformationRuleForm", "EthernetInformationRuleForm"),
    Form("IPMaskInformation1", "IP Mask Information: ", "TIPMaskInformationForm", Local),
    Form("IPRule1", "IP Rule: ", "TIPRuleForm", "IPRuleForm"),
    Form("PayloadMaskInformation1", "User Mask Information: ", "TUserMaskInfoForm", "UserMaskInfoForm"),
    Form("PayloadRule1", "User Defined Information Rule: ", "TUserDefinedInformationRuleForm", Local),
    Form("IPv6MaskInformation1", "IPV6 Mask Information: ", "TIPv6MaskInfoForm", "IPv6MaskInfoForm").OwnedByMainWindow(),
    Form("IPv6Rule1", "IPV6 Rule: ", "TIpv6RuleForm", "Ipv6RuleForm"),
    Editor("CPUFilterControl1", "CPU Filtering Control: ", "MibAcl#13"),
    List("EthernetMaskCPUFilter1", "Ethernet Mask (CPU Filter): ", "MibAcl#14", MVT_UMV, 1).Status(7).WithFormats(EthernetMaskCpuFormats).With(Opt::Height450),
    List("EthernetRuleCPUFilter1", "Ethernet Rule (CPU Filter): ", "MibAcl#15", MVT_UMV, 2).Status(10).WithFormats(EthernetRuleCpuFormats).With(Opt::Height450),
    List("IPMaskCPUFilter1", "IP Mask (CPU Filter): ", "MibAcl#16", MVT_UMV, 1).Status(18).WithFormats(IpMaskCpuFormats).With(Opt::Height450),
    List("IPRuleCPUFilter1", "IP Rule (CPU Filter): ", "MibAcl#17", MVT_UMV, 2).Status(17).WithFormats(IpRuleCpuFormats).With(Opt::Height450),
    List("PacketContentMaskCPUFilter1", "Packet Content Mask (CPU Filter): ", "MibAcl#18", MVT_UMV, 1).Status(6).WithFormats(PacketContentMaskCpuFormats).With(Opt::Height450),
    List("PacketContentRuleCPUFilter1", "Packet Content Rule (CPU Filter): ", "MibAcl#19", MVT_UMV, 2).Status(10).WithFormats(PacketContentRuleCpuFormats).With(Opt::Height450),
    List("AggregatorTable1", "Aggregator Table: ", "MibLacp#1", MVT_FMV, 1),
    List("AggregatorPortList1", "Aggregator Port List Table: ", "MibLacp#2", MVT_FMV, 1).With(Opt::Height450),
    Form("AggreatorPortTable1", "Aggregator Port: ", "TAggregatorPortTableForm", "AggregatorPortTableForm").OwnedByMainWindow(),
    Empty("SystemControl1"),
    Empty("Systeminformation1"),
    Empty("PortControl2"),
    Empty("Portinformation4"),
    Editor("SnoopingManagement1", "MLD Snooping Management: ", "MibMld#1"),
    List("SnoopingControl1", "MLD Snooping Control: ", "MibMld#2", MVT_UMV, 1).With(Opt::Height450),
    Form("SnoopingGroupInformation1", "MLD Snooping Group Information: ", "TMLD_SnoopingGroupForm", "MLD_SnoopingGroupForm"),
    Form("RouterPorts1", "MLD Snooping Router Ports: ", "TMLD_SnoopingRouterPortsForm", "MLD_SnoopingRouterPortsForm"),

    // Layer 3 Management
    Editor("DeviceCtrl1", "Device Control: ", "MibL3#1"),
    List("MD5Table1", "MD5 Information Table: ", "MibL3#8", MVT_UMV, 1).Status(2).WithFormats(Md5Formats).HeightBy(-80),
    Editor("ARPAgingTime2", "ARP Aging Time: ", "MibL3#12"),
    Form("IPControlTable1", "IP Control Table: ", "TIpCtrlForm", "IpCtrlForm"),
    List("IPForwardingTable1", "IP Forwarding Table: ", "MibL3#3", MVT_FMV, 1),
    Form("IPStaticRoutingtable1", "IP Static Route: ", "TIpStaticRouteForm", "IpStaticRouteForm"),
    Editor("BOOTPBasicConfiguration1", "DHCP Basic Configuration: ", "MibL3#4"),
    Form("BOOTPCtrlTable1", "DHCP Ctrl Table: ", "TBOOTCtrlTableForm", "BOOTCtrlTableForm").OwnedByMainWindow(),
    Editor("DNSBasicConfiguration1", "DNS Basic Configuration: ", "MibL3#6"),
    Form("DNSCtrlTable1", "DNS Control: ", "TDNSCtrlForm", "DNSCtrlForm"),
    Form("RouteRedistributionTable1", "Route Redistribute: ", "TRouteRedistributForm", "RouteRedistributForm").OwnedByMainWindow(),
    Editor("RoutePreferenceTable1", "Route Preference Table: ", "MibL3#17"),
    List("PolicyRoute1", "Policy Route: ", "MibPolicyRoute#1", MVT_UMV, 1).Status(4),
    Form("CIDRRFC20961", "Routing Table: ", "TExpandIPForm", "ExpandIPForm").OwnedByMainWindow(),
    Tabbed("RIP2RFC17241", "RIP2: ", &Rip2Layout),
    Module("OSPFGeneral1", "/TLayer3_OSPF"),
    Tabbed("AreaInfo1", "OSPF Area Information: ", &AreaInfoLayout),
    Tabbed("LsdbInfo1", "OSPF Link State Database Form: ", &LsdbInfoLayout),
    Module("NeighborInfo1", "/TLayer3_Neighbor"),
    List("InterfaceTable1", "OSPF Interface Table:", "MibL3#10", MVT_UMV, 2).WithFormats(OspfInterfaceFormats).HeightBy(-50).With(Opt::HeightAfterCaption),
    List("InterfaceInfo1", "Virtual Interface Table: ", "MibL3#11", MVT_UMV, 2).Status(11).WithFormats(OspfVirtualInterfaceFormats),
    Form("HostTable1", "Host Table: ", "THostTableForm", "HostTableForm"),
    Editor("VRRPControl1", "VRRP Control: ", "MibVrrp#1"),
    List("VRRPOperation1", "VRRP Operations: ", "MibL3#29", MVT_UMV, 2).Status(15),
    List("VirtualRouteAddress1", "Virtual Route Address Table: ", "MibVrrp#3", MVT_FMV, 3).Status(3),
    Editor("VRRPErrorStatistics1", "VRRP Error Statistics Table: ", "MibVrrp#4"),
    List("VirtualRouteStatistics1", "Virtual Router Statistics Table: ", "MibVrrp#5", MVT_FMV, 2),
    Module("IpMroute1", "/TLayer3_IPM"),
    Form("DVMRPInterface1", "DVMRP Interface: ", "TDvmrpInterfaceForm", "DvmrpInterfaceForm").OwnedByMainWindow(),
    Module("DVMRP1", "/TLayer3_DVMRP"),
    Module("PIMInfo1", "/TLayer3_PIM"),
    Module("RendezvousPointsInfo1", "/TLayer3_RendezvousPoints"),
    Editor("PIMCbsrInformation1", "PIM Cbsr information Management: ", "MibL3#18"),
    List("PIMCbsrTable1", "PIM Cbsr Table: ", "MibL3#19", MVT_UMV, 1).With(Opt::Height450),
    Editor("PIMCandidateRPManagement1", "PIM Candidate RP  Management: ", "MibL3#20"),
    Editor("PIMStpManagement1", "PIM Stp Management: ", "MibL3#21"),
    List("PIMRegisterChecksumIncludingDataTable1", "PIM Register Checksum Including Data Table: ", "MibL3#22", MVT_UMV, 1).With(Opt::Height450),
    Editor("PIMInformation1", "PIM Information Management: ", "MibL3#23"),
    List("PIMInformationTable1", "PIM Information Table: ", "MibL3#24", MVT_UMV, 1).With(Opt::Height450),
    List("PIMStaticRPTable1", "PIM Static RP Table: ", "MibL3#25", MVT_UMV, 2).With(Opt::Height450),
    List("InterfaceTable2", "IGMP Interface Table: ", "MibIgmp#1", MVT_UMV, 1).Status(3),
    List("CacheTable1", "IGMP Cache Table: ", "MibIgmp#2", MVT_FMV, 2),
    Form("IPv6StaticRoute1", "IPV6 Static Route: ", "TIpv6StaticRouteForm", "Ipv6StaticRouteForm"),
    Form("ARPControlIPv61", "ARP IPV6 Control: ", "TARPIPV6ControlForm", "ARPIPV6ControlForm"),

    // Single IP
    Editor("SingleIPControl1", "Single IP Control: ", "MibSingleIp#2").WithFormats(SingleIpControlFormats),
    Editor("MyInformation1", "My Information: ", "MibSingleIp#1"),
    List("MemberSwitch1", "Member Switch: ", "MibSingleIp#3", MVT_UMV, 1).Status(9).WithFormats(MemberSwitchFormats).With(Opt::HideEditButton),
    List("CandidateSwitch1", "Candidate Switch: ", "MibSingleIp#4", MVT_FMV, 1),
    List("GroupInformation1", "Group Information: ", "MibSingleIp#5", MVT_FMV, 1),
    List("NeighborSwitch1", "Neighbor Switch: ", "MibSingleIp#6", MVT_FMV, 2),
    Editor("MSTrapMessage1", "MS Trap Message: ", "MibSingleIp#7"),
};
// clang-format on

const size_t MenuCommandCount = sizeof(MenuCommands) / sizeof(MenuCommands[0]);

// Scans the table from the front and returns the first command whose Item equals the name,
// comparing case-sensitively. "Portinformation4" therefore matches only that spelling, not
// "PortInformation4". The reference points into the static table and stays valid for the program's
// run.
const TMenuCommand &MenuCommand(const std::string &Item)
{
    for (const TMenuCommand &c : MenuCommands)
        if (Item == c.Item)
            return c;
    // A name with no entry is raised as a logic error that carries the name. The panel items bound
    // by the main window, such as "RefreshPanel1" and "PortInformation2", have no entry here, so
    // looking them up through this function throws.
    throw std::logic_error("no menu command " + Item);
}

// Returns each family's enumerator name spelled out as text. A family added to the enum needs its
// own case here, or it falls through to the empty result below.
const char *MenuFamilyName(TMenuFamily Family)
{
    switch (Family) {
    case TMenuFamily::GenericEditorDialog:
        return "GenericEditorDialog";
    case TMenuFamily::GenericListDialog:
        return "GenericListDialog";
    case TMenuFamily::GenericTabbedDialog:
        return "GenericTabbedDialog";
    case TMenuFamily::DedicatedFormDialog:
        return "DedicatedFormDialog";
    case TMenuFamily::ModuleLaunchHandler:
        return "ModuleLaunchHandler";
    case TMenuFamily::EmptyMenuHandler:
        return "EmptyMenuHandler";
    }
    // Reached only by a value outside the six enumerators, such as one cast from an out-of-range
    // integer, and then gives an empty string instead of a name.
    return "";
}
