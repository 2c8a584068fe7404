/*
 * Connects the main window's menu items to their click handlers, and routes each click to one of
 * five shared routines: ModuleLaunchHandler, GenericEditorDialog, GenericListDialog,
 * GenericTabbedDialog and DedicatedFormDialog. A table pairs each menu component name with a
 * TMainForm member. BindMenuCommands passes each row to BindMenuHandler, then disables the items
 * of dedicated-form commands that DedicatedFormAvailable rejects. Each handler ignores its sender
 * and passes this window, together with the command MenuCommand finds for a fixed name, to its
 * routine. RmonControlClosed lets a TConfigForm run its own close handling before the RMON menu
 * states are recomputed.
 */
#include "dialog_kit/GUIConfigForm.h"
#include "main_window/MainUnit.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Menus.h"

namespace {

// One row of the binding table: a menu item's component name and the TMainForm member its click is
// to run, both handed to BindMenuHandler. Handler is a pointer to member, so it only runs when
// called on a TMainForm. Every row names a handler with the (TObject *) signature this type
// requires.
struct THandlerBinding {
    // Component name of a menu item in the layout. Each handler below passes this same string to
    // MenuCommand.
    const char *Item;
    // Member run on the window for that item. HandlerBindings after this struct sits in an unnamed
    // namespace, so only this file can see it.
    void (TMainForm::*Handler)(TObject *);
};

// clang-format off
const THandlerBinding HandlerBindings[] = {
    {"Information3", &TMainForm::Information3Click},
    {"DeviceInformation1", &TMainForm::DeviceInformation1Click},
    {"AlarmControl1", &TMainForm::AlarmControl1Click},
    {"Test1", &TMainForm::Test1Click},
    {"Unitinformation1", &TMainForm::Unitinformation1Click},
    {"UnitTable1", &TMainForm::UnitTable1Click},
    {"PowerTable1", &TMainForm::PowerTable1Click},
    {"FanTable1", &TMainForm::FanTable1Click},
    {"BasicInfo1", &TMainForm::BasicInfo1Click},
    {"MibCapabilities1", &TMainForm::MibCapabilities1Click},
    {"BasicConfigure1", &TMainForm::BasicConfigure1Click},
    {"AgentSuportedUpdateFiles1", &TMainForm::AgentSuportedUpdateFiles1Click},
    {"AgentSupportedConfigFiles1", &TMainForm::AgentSupportedConfigFiles1Click},
    {"CpuUtilization1", &TMainForm::CpuUtilization1Click},
    {"Multipleimagemanagement1", &TMainForm::Multipleimagemanagement1Click},
    {"GeneralInformation2", &TMainForm::GeneralInformation2Click},
    {"MultipleConfigInformation1", &TMainForm::MultipleConfigInformation1Click},
    {"MultipleConfigControl1", &TMainForm::MultipleConfigControl1Click},
    {"SeverityControlManagement1", &TMainForm::SeverityControlManagement1Click},
    {"IPProtoConfigure1", &TMainForm::IPProtoConfigure1Click},
    {"PingTest1", &TMainForm::PingTest1Click},
    {"SystemLogState1", &TMainForm::SystemLogState1Click},
    {"SystemLogServerTable1", &TMainForm::SystemLogServerTable1Click},
    {"Time1", &TMainForm::Time1Click},
    {"CurrentTime1", &TMainForm::CurrentTime1Click},
    {"NetworkTime1", &TMainForm::NetworkTime1Click},
    {"SummerTime1", &TMainForm::SummerTime1Click},
    {"TimeRange1", &TMainForm::TimeRange1Click},
    {"GeneralTable1", &TMainForm::GeneralTable1Click},
    {"IFXTable1", &TMainForm::IFXTable1Click},
    {"IfTable1", &TMainForm::IfTable1Click},
    {"IFCounter1", &TMainForm::IFCounter1Click},
    {"IPCounters1", &TMainForm::IPCounters1Click},
    {"IPRouting1", &TMainForm::IPRouting1Click},
    {"IPAddressTable1", &TMainForm::IPAddressTable1Click},
    {"ICMPCounters1", &TMainForm::ICMPCounters1Click},
    {"UDPCounters1", &TMainForm::UDPCounters1Click},
    {"SNMPCounters1", &TMainForm::SNMPCounters1Click},
    {"ARPTable1", &TMainForm::ARPTable1Click},
    {"dot3Statistics1", &TMainForm::dot3Statistics1Click},
    {"dot3ControlTable1", &TMainForm::dot3ControlTable1Click},
    {"dot3PauseTable1", &TMainForm::dot3PauseTable1Click},
    {"MediaInformation1", &TMainForm::MediaInformation1Click},
    {"DirectoryPath1", &TMainForm::DirectoryPath1Click},
    {"DirectoryInformation1", &TMainForm::DirectoryInformation1Click},
    {"FileRename1", &TMainForm::FileRename1Click},
    {"FileDelete1", &TMainForm::FileDelete1Click},
    {"RMONSetting1", &TMainForm::RMONSetting1Click},
    {"Statistics1", &TMainForm::Statistics1Click},
    {"History1", &TMainForm::History1Click},
    {"AlarmEvent1", &TMainForm::AlarmEvent1Click},
    {"ProbeBasicInformation1", &TMainForm::ProbeBasicInformation1Click},
    {"NetConfiguration1", &TMainForm::NetConfiguration1Click},
    {"NetDefaultGateway1", &TMainForm::NetDefaultGateway1Click},
    {"SpanningTreeAlgorithm1", &TMainForm::SpanningTreeAlgorithm1Click},
    {"Information1", &TMainForm::Information1Click},
    {"PortTable1", &TMainForm::PortTable1Click},
    {"Information2", &TMainForm::Information2Click},
    {"ConfigurationIdentification1", &TMainForm::ConfigurationIdentification1Click},
    {"InstanceInformation1", &TMainForm::InstanceInformation1Click},
    {"PortStateInformation1", &TMainForm::PortStateInformation1Click},
    {"PortMSTPInformation1", &TMainForm::PortMSTPInformation1Click},
    {"PortTable", &TMainForm::PortTableClick},
    {"ForwardingTable1", &TMainForm::ForwardingTable1Click},
    {"StaticTable1", &TMainForm::StaticTable1Click},
    {"PortCounters1", &TMainForm::PortCounters1Click},
    {"BasicConfigure2", &TMainForm::BasicConfigure2Click},
    {"DefaultUserPrioritiesofEachPort1", &TMainForm::DefaultUserPrioritiesofEachPort1Click},
    {"RegeneratedUserPriorities1", &TMainForm::RegeneratedUserPriorities1Click},
    {"UserPrioritiesToTrafficClass1", &TMainForm::UserPrioritiesToTrafficClass1Click},
    {"PortOutboundAccessPriorities1", &TMainForm::PortOutboundAccessPriorities1Click},
    {"GVRP1", &TMainForm::GVRP1Click},
    {"PortCapbility1", &TMainForm::PortCapbility1Click},
    {"PortTable2", &TMainForm::PortTable2Click},
    {"PortOverFlow1", &TMainForm::PortOverFlow1Click},
    {"BasicConfigure", &TMainForm::BasicConfigureClick},
    {"PortsInfo1", &TMainForm::PortsInfo1Click},
    {"UnicastForwardingInformation1", &TMainForm::UnicastForwardingInformation1Click},
    {"TpGroupDestinationForwarded1", &TMainForm::TpGroupDestinationForwarded1Click},
    {"MulticastForwardingInformation1", &TMainForm::MulticastForwardingInformation1Click},
    {"ForwardUnregisteredInformation1", &TMainForm::ForwardUnregisteredInformation1Click},
    {"Databaseinformation1", &TMainForm::Databaseinformation1Click},
    {"FilteringInformation1", &TMainForm::FilteringInformation1Click},
    {"StaticForm1", &TMainForm::StaticForm1Click},
    {"CurrentForm1", &TMainForm::CurrentForm1Click},
    {"UnicastInformation1", &TMainForm::UnicastInformation1Click},
    {"MulticastInformation1", &TMainForm::MulticastInformation1Click},
    {"ProtocolVLAN1", &TMainForm::ProtocolVLAN1Click},
    {"GlobalState1", &TMainForm::GlobalState1Click},
    {"DoubleVlanControlTable1", &TMainForm::DoubleVlanControlTable1Click},
    {"snmpEngine1", &TMainForm::snmpEngine1Click},
    {"MessageProcessingandDispatching1", &TMainForm::MessageProcessingandDispatching1Click},
    {"GeneralInformation1", &TMainForm::GeneralInformation1Click},
    {"CommunityTargetAddressTable", &TMainForm::CommunityTargetAddressTableClick},
    {"TargetParameters1", &TMainForm::TargetParameters1Click},
    {"Statistics2", &TMainForm::Statistics2Click},
    {"UserTable1", &TMainForm::UserTable1Click},
    {"SecurityTable1", &TMainForm::SecurityTable1Click},
    {"AccessTable1", &TMainForm::AccessTable1Click},
    {"ViewTable1", &TMainForm::ViewTable1Click},
    {"NotifyTable1", &TMainForm::NotifyTable1Click},
    {"NotifyFilterProfileTale1", &TMainForm::NotifyFilterProfileTale1Click},
    {"NotifyFilterEntryTable1", &TMainForm::NotifyFilterEntryTable1Click},
    {"CommunityStringTable1", &TMainForm::CommunityStringTable1Click},
    {"TargetAddressTable1", &TMainForm::TargetAddressTable1Click},
    {"Auth1", &TMainForm::Auth1Click},
    {"Configuration2", &TMainForm::Configuration2Click},
    {"PAEPortTable1", &TMainForm::PAEPortTable1Click},
    {"PortAuthenticationConfiguration1", &TMainForm::PortAuthenticationConfiguration1Click},
    {"PortAuthStatistics1", &TMainForm::PortAuthStatistics1Click},
    {"Diagnostics1", &TMainForm::Diagnostics1Click},
    {"PortSessionStatistics1", &TMainForm::PortSessionStatistics1Click},
    {"StateTable1", &TMainForm::StateTable1Click},
    {"DiagnosticsInformation1", &TMainForm::DiagnosticsInformation1Click},
    {"StatisticTable1", &TMainForm::StatisticTable1Click},
    {"SessionInformation1", &TMainForm::SessionInformation1Click},
    {"GuestVLAN1", &TMainForm::GuestVLAN1Click},
    {"RadiusServerTabl1", &TMainForm::RadiusServerTabl1Click},
    {"AuthenticationServer1", &TMainForm::AuthenticationServer1Click},
    {"AuthenticationServerTable1", &TMainForm::AuthenticationServerTable1Click},
    {"AccountingServerInformation1", &TMainForm::AccountingServerInformation1Click},
    {"AccountingServerTable1", &TMainForm::AccountingServerTable1Click},
    {"TACACSControl1", &TMainForm::TACACSControl1Click},
    {"TACACSInformation1", &TMainForm::TACACSInformation1Click},
    {"LoginMethodControl1", &TMainForm::LoginMethodControl1Click},
    {"LoginInformation1", &TMainForm::LoginInformation1Click},
    {"EnableMethodControl1", &TMainForm::EnableMethodControl1Click},
    {"ServerGroup1", &TMainForm::ServerGroup1Click},
    {"ServerInformation1", &TMainForm::ServerInformation1Click},
    {"ServerControl1", &TMainForm::ServerControl1Click},
    {"SSHManagement1", &TMainForm::SSHManagement1Click},
    {"DiffieHellmanAlgorithm1", &TMainForm::DiffieHellmanAlgorithm1Click},
    {"EncryptionAlgorithm1", &TMainForm::EncryptionAlgorithm1Click},
    {"AuthenticationMethod1", &TMainForm::AuthenticationMethod1Click},
    {"HMACAlgorithm1", &TMainForm::HMACAlgorithm1Click},
    {"PublicKeyAlgorithm1", &TMainForm::PublicKeyAlgorithm1Click},
    {"SSLManagement1", &TMainForm::SSLManagement1Click},
    {"SSLCertificateLevel1", &TMainForm::SSLCertificateLevel1Click},
    {"GlobalManagement1", &TMainForm::GlobalManagement1Click},
    {"ProtectControl1", &TMainForm::ProtectControl1Click},
    {"ArpStormControl1", &TMainForm::ArpStormControl1Click},
    {"BindingControl1", &TMainForm::BindingControl1Click},
    {"PortInformation3", &TMainForm::PortInformation3Click},
    {"BindingTable1", &TMainForm::BindingTable1Click},
    {"BindingBlockedTable1", &TMainForm::BindingBlockedTable1Click},
    {"DeviceControl1", &TMainForm::DeviceControl1Click},
    {"MulticastFilter1", &TMainForm::MulticastFilter1Click},
    {"JumboFrameCtrl1", &TMainForm::JumboFrameCtrl1Click},
    {"PortInformation1", &TMainForm::PortInformation1Click},
    {"PortControl1", &TMainForm::PortControl1Click},
    {"TrunkBasicInformation1", &TMainForm::TrunkBasicInformation1Click},
    {"PortTrunk2", &TMainForm::PortTrunk2Click},
    {"LACPPortTable1", &TMainForm::LACPPortTable1Click},
    {"PortMirrorTable1", &TMainForm::PortMirrorTable1Click},
    {"PortSecurityTable1", &TMainForm::PortSecurityTable1Click},
    {"PortSercurityDelete1", &TMainForm::PortSercurityDelete1Click},
    {"QOSControl1", &TMainForm::QOSControl1Click},
    {"BandwidthControlTable1", &TMainForm::BandwidthControlTable1Click},
    {"SchedulingTable1", &TMainForm::SchedulingTable1Click},
    {"N8021pUserPriorityTable1", &TMainForm::N8021pUserPriorityTable1Click},
    {"N8021pDefaultPriorityTable1", &TMainForm::N8021pDefaultPriorityTable1Click},
    {"IGMPGeneral1", &TMainForm::IGMPGeneral1Click},
    {"IGMPControlTable1", &TMainForm::IGMPControlTable1Click},
    {"IGMPRouterPorts1", &TMainForm::IGMPRouterPorts1Click},
    {"IGMPInformation1", &TMainForm::IGMPInformation1Click},
    {"PacketStormControl1", &TMainForm::PacketStormControl1Click},
    {"PacketStormControlTable1", &TMainForm::PacketStormControlTable1Click},
    {"TrafficSegmentationTable1", &TMainForm::TrafficSegmentationTable1Click},
    {"IpLimitedMulticast11", &TMainForm::IpLimitedMulticast11Click},
    {"EthernetMask1", &TMainForm::EthernetMask1Click},
    {"RuleOfEthernetInformation1", &TMainForm::RuleOfEthernetInformation1Click},
    {"IPMaskInformation1", &TMainForm::IPMaskInformation1Click},
    {"IPRule1", &TMainForm::IPRule1Click},
    {"PayloadMaskInformation1", &TMainForm::PayloadMaskInformation1Click},
    {"PayloadRule1", &TMainForm::PayloadRule1Click},
    {"IPv6MaskInformation1", &TMainForm::IPv6MaskInformation1Click},
    {"IPv6Rule1", &TMainForm::IPv6Rule1Click},
    {"CPUFilterControl1", &TMainForm::CPUFilterControl1Click},
    {"EthernetMaskCPUFilter1", &TMainForm::EthernetMaskCPUFilter1Click},
    {"EthernetRuleCPUFilter1", &TMainForm::EthernetRuleCPUFilter1Click},
    {"IPMaskCPUFilter1", &TMainForm::IPMaskCPUFilter1Click},
    {"IPRuleCPUFilter1", &TMainForm::IPRuleCPUFilter1Click},
    {"PacketContentMaskCPUFilter1", &TMainForm::PacketContentMaskCPUFilter1Click},
    {"PacketContentRuleCPUFilter1", &TMainForm::PacketContentRuleCPUFilter1Click},
    {"AggregatorTable1", &TMainForm::AggregatorTable1Click},
    {"AggregatorPortList1", &TMainForm::AggregatorPortList1Click},
    {"AggreatorPortTable1", &TMainForm::AggreatorPortTable1Click},
    {"SnoopingManagement1", &TMainForm::SnoopingManagement1Click},
    {"SnoopingControl1", &TMainForm::SnoopingControl1Click},
    {"SnoopingGroupInformation1", &TMainForm::SnoopingGroupInformation1Click},
    {"RouterPorts1", &TMainForm::RouterPorts1Click},
    {"DeviceCtrl1", &TMainForm::DeviceCtrl1Click},
    {"MD5Table1", &TMainForm::MD5Table1Click},
    {"ARPAgingTime2", &TMainForm::ARPAgingTime2Click},
    {"IPControlTable1", &TMainForm::IPControlTable1Click},
    {"IPForwardingTable1", &TMainForm::IPForwardingTable1Click},
    {"IPStaticRoutingtable1", &TMainForm::IPStaticRoutingtable1Click},
    {"BOOTPBasicConfiguration1", &TMainForm::BOOTPBasicConfiguration1Click},
    {"BOOTPCtrlTable1", &TMainForm::BOOTPCtrlTable1Click},
    {"DNSBasicConfiguration1", &TMainForm::DNSBasicConfiguration1Click},
    {"DNSCtrlTable1", &TMainForm::DNSCtrlTable1Click},
    {"RouteRedistributionTable1", &TMainForm::RouteRedistributionTable1Click},
    {"RoutePreferenceTable1", &TMainForm::RoutePreferenceTable1Click},
    {"PolicyRoute1", &TMainForm::PolicyRoute1Click},
    {"CIDRRFC20961", &TMainForm::CIDRRFC20961Click},
    {"RIP2RFC17241", &TMainForm::RIP2RFC17241Click},
    {"OSPFGeneral1", &TMainForm::OSPFGeneral1Click},
    {"AreaInfo1", &TMainForm::AreaInfo1Click},
    {"LsdbInfo1", &TMainForm::LsdbInfo1Click},
    {"NeighborInfo1", &TMainForm::NeighborInfo1Click},
    {"InterfaceTable1", &TMainForm::InterfaceTable1Click},
    {"InterfaceInfo1", &TMainForm::InterfaceInfo1Click},
    {"HostTable1", &TMainForm::HostTable1Click},
    {"VRRPControl1", &TMainForm::VRRPControl1Click},
    {"VRRPOperation1", &TMainForm::VRRPOperation1Click},
    {"VirtualRouteAddress1", &TMainForm::VirtualRouteAddress1Click},
    {"VRRPErrorStatistics1", &TMainForm::VRRPErrorStatistics1Click},
    {"VirtualRouteStatistics1", &TMainForm::VirtualRouteStatistics1Click},
    {"IpMroute1", &TMainForm::IpMroute1Click},
    {"DVMRPInterface1", &TMainForm::DVMRPInterface1Click},
    {"DVMRP1", &TMainForm::DVMRP1Click},
    {"PIMInfo1", &TMainForm::PIMInfo1Click},
    {"RendezvousPointsInfo1", &TMainForm::RendezvousPointsInfo1Click},
    {"PIMCbsrInformation1", &TMainForm::PIMCbsrInformation1Click},
    {"PIMCbsrTable1", &TMainForm::PIMCbsrTable1Click},
    {"PIMCandidateRPManagement1", &TMainForm::PIMCandidateRPManagement1Click},
    {"PIMStpManagement1", &TMainForm::PIMStpManagement1Click},
    {"PIMRegisterChecksumIncludingDataTable1", &TMainForm::PIMRegisterChecksumIncludingDataTable1Click},
    {"PIMInformation1", &TMainForm::PIMInformation1Click},
    {"PIMInformationTable1", &TMainForm::PIMInformationTable1Click},
    {"PIMStaticRPTable1", &TMainForm::PIMStaticRPTable1Click},
    {"InterfaceTable2", &TMainForm::InterfaceTable2Click},
    {"CacheTable1", &TMainForm::CacheTable1Click},
    {"IPv6StaticRoute1", &TMainForm::IPv6StaticRoute1Click},
    {"ARPControlIPv61", &TMainForm::ARPControlIPv61Click},
    {"SingleIPControl1", &TMainForm::SingleIPControl1Click},
    {"MyInformation1", &TMainForm::MyInformation1Click},
    {"MemberSwitch1", &TMainForm::MemberSwitch1Click},
    {"CandidateSwitch1", &TMainForm::CandidateSwitch1Click},
    {"GroupInformation1", &TMainForm::GroupInformation1Click},
    {"NeighborSwitch1", &TMainForm::NeighborSwitch1Click},
    {"MSTrapMessage1", &TMainForm::MSTrapMessage1Click},
};
// clang-format on

}  // namespace

// Binds every table row first, then disables the items of dedicated-form commands whose form is
// not available. The disabling step dereferences what MenuItem returns, so the layout's menu items
// must exist before this is called.
void TMainForm::BindMenuCommands()
{
    // One BindMenuHandler call per row, in table order.
    for (const THandlerBinding &b : HandlerBindings)
        BindMenuHandler(b.Item, b.Handler);
    // A second pass over all MenuCommandCount entries of MenuCommands, separate from the binding
    // table. A command is checked here whether or not it has a row there.
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        const TMenuCommand &command = MenuCommands[i];
        // The three tests run left to right and short-circuit. Only DedicatedFormDialog-family
        // commands reach the NoMenuItem test, and only those with a menu item reach
        // DedicatedFormAvailable. Example: a dedicated-form command flagged NoMenuItem is skipped
        // before MenuItem is asked for its item. One without the flag, whose form
        // DedicatedFormAvailable rejects, has its item disabled. Nothing here enables an item
        // again.
        if (command.Family == TMenuFamily::DedicatedFormDialog && !command.Has(MenuOption::NoMenuItem) &&
            !DedicatedFormAvailable(command))
            MenuItem(command.Item)->SetEnabled(false);
    }
}

// Takes a close event and forwards it to the sender when the sender is a TConfigForm. It then
// recomputes the RMON menu states through UpdateRmonMenuState.
void TMainForm::RmonControlClosed(TObject *Sender, TCloseAction &Action)
{
    // dynamic_cast yields null for a null Sender or one of another class, and the dialog's
    // FormClose is then skipped. Action is passed by reference, so a value the dialog's FormClose
    // sets is the one the close goes on with.
    if (auto *dialog = dynamic_cast<TConfigForm *>(Sender))
        dialog->FormClose(Sender, Action);
    // Runs on every call, including when the forwarding above was skipped.
    UpdateRmonMenuState();
}

// Every handler below ignores its sender: its signature only has to match the member-pointer type
// HandlerBindings stores. The string given to MenuCommand is the same name the table binds the
// handler to. Renaming a menu item therefore means editing the table row and this string together.
// Example: a click on Information3 reaches this line and goes to ModuleLaunchHandler with the
// command named Information3.
void TMainForm::Information3Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("Information3")); }
// The device items are split over three routines. DeviceInformation1, AlarmControl1 and
// Unitinformation1 use GenericEditorDialog. Test1 uses DedicatedFormDialog. The unit, power and
// fan tables use GenericListDialog.
void TMainForm::DeviceInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("DeviceInformation1")); }
void TMainForm::AlarmControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("AlarmControl1")); }
void TMainForm::Test1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("Test1")); }
void TMainForm::Unitinformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("Unitinformation1")); }
void TMainForm::UnitTable1Click(TObject *) { GenericListDialog(this, MenuCommand("UnitTable1")); }
void TMainForm::PowerTable1Click(TObject *) { GenericListDialog(this, MenuCommand("PowerTable1")); }
void TMainForm::FanTable1Click(TObject *) { GenericListDialog(this, MenuCommand("FanTable1")); }
// BasicInfo1 and BasicConfigure1 go to the editor routine, while MibCapabilities1 between them
// goes to the list routine. Each handler chooses its own routine, so moving an item to another
// routine changes only its own line.
void TMainForm::BasicInfo1Click(TObject *) { GenericEditorDialog(this, MenuCommand("BasicInfo1")); }
void TMainForm::MibCapabilities1Click(TObject *) { GenericListDialog(this, MenuCommand("MibCapabilities1")); }
void TMainForm::BasicConfigure1Click(TObject *) { GenericEditorDialog(this, MenuCommand("BasicConfigure1")); }
void TMainForm::AgentSuportedUpdateFiles1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("AgentSuportedUpdateFiles1"));
}
void TMainForm::AgentSupportedConfigFiles1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("AgentSupportedConfigFiles1"));
}
// From CpuUtilization1 to SeverityControlManagement1, Multipleimagemanagement1 and
// MultipleConfigInformation1 use the list routine and MultipleConfigControl1 a dedicated form.
// CpuUtilization1, GeneralInformation2 and SeverityControlManagement1 use the editor routine.
void TMainForm::CpuUtilization1Click(TObject *) { GenericEditorDialog(this, MenuCommand("CpuUtilization1")); }
void TMainForm::Multipleimagemanagement1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("Multipleimagemanagement1"));
}
void TMainForm::GeneralInformation2Click(TObject *) { GenericEditorDialog(this, MenuCommand("GeneralInformation2")); }
void TMainForm::MultipleConfigInformation1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("MultipleConfigInformation1"));
}
// As a DedicatedFormDialog handler, its item may already have been disabled by BindMenuCommands.
// That happens when the command's family is DedicatedFormDialog and DedicatedFormAvailable returns
// false.
void TMainForm::MultipleConfigControl1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("MultipleConfigControl1"));
}
void TMainForm::SeverityControlManagement1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("SeverityControlManagement1"));
}
// The protocol, ping and system-log state items all use the editor routine. Only the log server
// table after them takes a dedicated form.
void TMainForm::IPProtoConfigure1Click(TObject *) { GenericEditorDialog(this, MenuCommand("IPProtoConfigure1")); }
void TMainForm::PingTest1Click(TObject *) { GenericEditorDialog(this, MenuCommand("PingTest1")); }
void TMainForm::SystemLogState1Click(TObject *) { GenericEditorDialog(this, MenuCommand("SystemLogState1")); }
void TMainForm::SystemLogServerTable1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("SystemLogServerTable1"));
}
// Of the five time items, Time1, CurrentTime1 and NetworkTime1 use the editor routine, while
// SummerTime1 and TimeRange1 use dedicated forms.
void TMainForm::Time1Click(TObject *) { GenericEditorDialog(this, MenuCommand("Time1")); }
void TMainForm::CurrentTime1Click(TObject *) { GenericEditorDialog(this, MenuCommand("CurrentTime1")); }
void TMainForm::NetworkTime1Click(TObject *) { GenericEditorDialog(this, MenuCommand("NetworkTime1")); }
void TMainForm::SummerTime1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("SummerTime1")); }
void TMainForm::TimeRange1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("TimeRange1")); }
// GeneralTable1 and the ten handlers from IfTable1 to dot3Statistics1 go to ModuleLaunchHandler.
// IFXTable1, alone in that run, goes to the list routine.
void TMainForm::GeneralTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("GeneralTable1")); }
void TMainForm::IFXTable1Click(TObject *) { GenericListDialog(this, MenuCommand("IFXTable1")); }
void TMainForm::IfTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("IfTable1")); }
void TMainForm::IFCounter1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("IFCounter1")); }
void TMainForm::IPCounters1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("IPCounters1")); }
void TMainForm::IPRouting1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("IPRouting1")); }
void TMainForm::IPAddressTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("IPAddressTable1")); }
void TMainForm::ICMPCounters1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("ICMPCounters1")); }
void TMainForm::UDPCounters1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("UDPCounters1")); }
void TMainForm::SNMPCounters1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("SNMPCounters1")); }
void TMainForm::ARPTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("ARPTable1")); }
void TMainForm::dot3Statistics1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("dot3Statistics1")); }
// The dot3 control and pause tables take dedicated forms. Of the three dot3 items, only the
// statistics one launches a module.
void TMainForm::dot3ControlTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("dot3ControlTable1")); }
void TMainForm::dot3PauseTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("dot3PauseTable1")); }
// MediaInformation1 and DirectoryInformation1 use the list routine. DirectoryPath1, FileRename1
// and FileDelete1 use the editor routine.
void TMainForm::MediaInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("MediaInformation1")); }
void TMainForm::DirectoryPath1Click(TObject *) { GenericEditorDialog(this, MenuCommand("DirectoryPath1")); }
void TMainForm::DirectoryInformation1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("DirectoryInformation1"));
}
void TMainForm::FileRename1Click(TObject *) { GenericEditorDialog(this, MenuCommand("FileRename1")); }
void TMainForm::FileDelete1Click(TObject *) { GenericEditorDialog(this, MenuCommand("FileDelete1")); }
void TMainForm::IPStaticRoute1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IPStaticRoute1")); }
// RMONSetting1 uses the editor routine, while Statistics1, History1 and AlarmEvent1 after it go to
// ModuleLaunchHandler.
void TMainForm::RMONSetting1Click(TObject *) { GenericEditorDialog(this, MenuCommand("RMONSetting1")); }
void TMainForm::Statistics1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("Statistics1")); }
void TMainForm::History1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("History1")); }
void TMainForm::AlarmEvent1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("AlarmEvent1")); }
// ProbeBasicInformation1 takes a dedicated form, and the two Net items after it use the editor
// routine.
void TMainForm::ProbeBasicInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("ProbeBasicInformation1"));
}
void TMainForm::NetConfiguration1Click(TObject *) { GenericEditorDialog(this, MenuCommand("NetConfiguration1")); }
void TMainForm::NetDefaultGateway1Click(TObject *) { GenericEditorDialog(this, MenuCommand("NetDefaultGateway1")); }
// From SpanningTreeAlgorithm1 to PortTable, four routines are mixed. SpanningTreeAlgorithm1,
// Information2 and PortStateInformation1 use dedicated forms. Information1 and
// ConfigurationIdentification1 use the editor. PortTable1 launches a module. InstanceInformation1,
// PortMSTPInformation1 and PortTable use the list routine.
void TMainForm::SpanningTreeAlgorithm1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("SpanningTreeAlgorithm1"));
}
void TMainForm::Information1Click(TObject *) { GenericEditorDialog(this, MenuCommand("Information1")); }
void TMainForm::PortTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("PortTable1")); }
void TMainForm::Information2Click(TObject *) { DedicatedFormDialog(this, MenuCommand("Information2")); }
void TMainForm::ConfigurationIdentification1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("ConfigurationIdentification1"));
}
void TMainForm::InstanceInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("InstanceInformation1")); }
void TMainForm::PortStateInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("PortStateInformation1"));
}
void TMainForm::PortMSTPInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("PortMSTPInformation1")); }
// PortTable and PortTable1 are separate items with separate commands: the first uses the list
// routine, the second launches a module. PortTable2 further down is a third item.
void TMainForm::PortTableClick(TObject *) { GenericListDialog(this, MenuCommand("PortTable")); }
// ForwardingTable1, StaticTable1 and PortCounters1 are the last ModuleLaunchHandler calls before
// OSPFGeneral1.
void TMainForm::ForwardingTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("ForwardingTable1")); }
void TMainForm::StaticTable1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("StaticTable1")); }
void TMainForm::PortCounters1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("PortCounters1")); }
// BasicConfigure2 takes a dedicated form. The four user-priority and outbound-access items after
// it use the list routine.
void TMainForm::BasicConfigure2Click(TObject *) { DedicatedFormDialog(this, MenuCommand("BasicConfigure2")); }
void TMainForm::DefaultUserPrioritiesofEachPort1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("DefaultUserPrioritiesofEachPort1"));
}
void TMainForm::RegeneratedUserPriorities1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("RegeneratedUserPriorities1"));
}
void TMainForm::UserPrioritiesToTrafficClass1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("UserPrioritiesToTrafficClass1"));
}
void TMainForm::PortOutboundAccessPriorities1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PortOutboundAccessPriorities1"));
}
// GVRP1 and PortCapbility1 take dedicated forms, PortTable2 and PortOverFlow1 use lists, and
// BasicConfigure and PortsInfo1 take dedicated forms again. BasicConfigure1 uses the editor
// routine, while BasicConfigure2 and BasicConfigure both use dedicated forms.
void TMainForm::GVRP1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("GVRP1")); }
void TMainForm::PortCapbility1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("PortCapbility1")); }
void TMainForm::PortTable2Click(TObject *) { GenericListDialog(this, MenuCommand("PortTable2")); }
void TMainForm::PortOverFlow1Click(TObject *) { GenericListDialog(this, MenuCommand("PortOverFlow1")); }
void TMainForm::BasicConfigureClick(TObject *) { DedicatedFormDialog(this, MenuCommand("BasicConfigure")); }
void TMainForm::PortsInfo1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("PortsInfo1")); }
// UnicastForwardingInformation1 uses the list routine. The group-destination, multicast and
// unregistered forwarding items after it take dedicated forms.
void TMainForm::UnicastForwardingInformation1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("UnicastForwardingInformation1"));
}
void TMainForm::TpGroupDestinationForwarded1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("TpGroupDestinationForwarded1"));
}
void TMainForm::MulticastForwardingInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("MulticastForwardingInformation1"));
}
void TMainForm::ForwardUnregisteredInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("ForwardUnregisteredInformation1"));
}
// Databaseinformation1 and FilteringInformation1 use the list routine.
void TMainForm::Databaseinformation1Click(TObject *) { GenericListDialog(this, MenuCommand("Databaseinformation1")); }
void TMainForm::FilteringInformation1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("FilteringInformation1"));
}
// The seven handlers from StaticForm1 to DoubleVlanControlTable1 all use DedicatedFormDialog.
void TMainForm::StaticForm1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("StaticForm1")); }
void TMainForm::CurrentForm1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("CurrentForm1")); }
void TMainForm::UnicastInformation1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("UnicastInformation1")); }
void TMainForm::MulticastInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("MulticastInformation1"));
}
void TMainForm::ProtocolVLAN1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("ProtocolVLAN1")); }
void TMainForm::GlobalState1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("GlobalState1")); }
void TMainForm::DoubleVlanControlTable1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("DoubleVlanControlTable1"));
}
// The snmpEngine1, message processing and GeneralInformation1 items use the editor routine. From
// CommunityTargetAddressTable to TargetAddressTable1, the target, user, security, access, view,
// notify and community tables use the list routine, with Statistics2 the only exception.
void TMainForm::snmpEngine1Click(TObject *) { GenericEditorDialog(this, MenuCommand("snmpEngine1")); }
void TMainForm::MessageProcessingandDispatching1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("MessageProcessingandDispatching1"));
}
void TMainForm::GeneralInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("GeneralInformation1")); }
void TMainForm::CommunityTargetAddressTableClick(TObject *)
{
    GenericListDialog(this, MenuCommand("CommunityTargetAddressTable"));
}
void TMainForm::TargetParameters1Click(TObject *) { GenericListDialog(this, MenuCommand("TargetParameters1")); }
// Statistics2 and Statistics1 are different items: this one opens the editor routine, Statistics1
// launches a module.
void TMainForm::Statistics2Click(TObject *) { GenericEditorDialog(this, MenuCommand("Statistics2")); }
void TMainForm::UserTable1Click(TObject *) { GenericListDialog(this, MenuCommand("UserTable1")); }
void TMainForm::SecurityTable1Click(TObject *) { GenericListDialog(this, MenuCommand("SecurityTable1")); }
void TMainForm::AccessTable1Click(TObject *) { GenericListDialog(this, MenuCommand("AccessTable1")); }
void TMainForm::ViewTable1Click(TObject *) { GenericListDialog(this, MenuCommand("ViewTable1")); }
void TMainForm::NotifyTable1Click(TObject *) { GenericListDialog(this, MenuCommand("NotifyTable1")); }
void TMainForm::NotifyFilterProfileTale1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("NotifyFilterProfileTale1"));
}
void TMainForm::NotifyFilterEntryTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("NotifyFilterEntryTable1"));
}
void TMainForm::CommunityStringTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("CommunityStringTable1"));
}
void TMainForm::TargetAddressTable1Click(TObject *) { GenericListDialog(this, MenuCommand("TargetAddressTable1")); }
// Auth1 and Configuration2 use the editor routine. The six tables from PAEPortTable1 to
// StateTable1 use the list routine.
void TMainForm::Auth1Click(TObject *) { GenericEditorDialog(this, MenuCommand("Auth1")); }
void TMainForm::Configuration2Click(TObject *) { GenericEditorDialog(this, MenuCommand("Configuration2")); }
void TMainForm::PAEPortTable1Click(TObject *) { GenericListDialog(this, MenuCommand("PAEPortTable1")); }
void TMainForm::PortAuthenticationConfiguration1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PortAuthenticationConfiguration1"));
}
void TMainForm::PortAuthStatistics1Click(TObject *) { GenericListDialog(this, MenuCommand("PortAuthStatistics1")); }
void TMainForm::Diagnostics1Click(TObject *) { GenericListDialog(this, MenuCommand("Diagnostics1")); }
void TMainForm::PortSessionStatistics1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PortSessionStatistics1"));
}
void TMainForm::StateTable1Click(TObject *) { GenericListDialog(this, MenuCommand("StateTable1")); }
// DiagnosticsInformation1 and StatisticTable1 take dedicated forms, while Diagnostics1 above and
// SessionInformation1 below use the list routine.
void TMainForm::DiagnosticsInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("DiagnosticsInformation1"));
}
void TMainForm::StatisticTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("StatisticTable1")); }
void TMainForm::SessionInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("SessionInformation1")); }
// GuestVLAN1 and RadiusServerTabl1 take dedicated forms. After them, AuthenticationServer1 and
// AccountingServerInformation1 use the editor routine and their two tables the list routine.
void TMainForm::GuestVLAN1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("GuestVLAN1")); }
void TMainForm::RadiusServerTabl1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("RadiusServerTabl1")); }
void TMainForm::AuthenticationServer1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("AuthenticationServer1"));
}
void TMainForm::AuthenticationServerTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("AuthenticationServerTable1"));
}
void TMainForm::AccountingServerInformation1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("AccountingServerInformation1"));
}
void TMainForm::AccountingServerTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("AccountingServerTable1"));
}
// TACACSControl1, TACACSInformation1 and LoginInformation1 use the editor routine.
// LoginMethodControl1 and EnableMethodControl1 take dedicated forms.
void TMainForm::TACACSControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("TACACSControl1")); }
void TMainForm::TACACSInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("TACACSInformation1")); }
void TMainForm::LoginMethodControl1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("LoginMethodControl1")); }
void TMainForm::LoginInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("LoginInformation1")); }
void TMainForm::EnableMethodControl1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("EnableMethodControl1"));
}
// ServerGroup1 uses the list routine, while ServerInformation1 and ServerControl1 take dedicated
// forms.
void TMainForm::ServerGroup1Click(TObject *) { GenericListDialog(this, MenuCommand("ServerGroup1")); }
void TMainForm::ServerInformation1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("ServerInformation1")); }
void TMainForm::ServerControl1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("ServerControl1")); }
// The six handlers from SSHManagement1 to PublicKeyAlgorithm1 all use the editor routine.
// SSLManagement1 then takes a dedicated form, and SSLCertificateLevel1 uses the editor again.
void TMainForm::SSHManagement1Click(TObject *) { GenericEditorDialog(this, MenuCommand("SSHManagement1")); }
void TMainForm::DiffieHellmanAlgorithm1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("DiffieHellmanAlgorithm1"));
}
void TMainForm::EncryptionAlgorithm1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("EncryptionAlgorithm1"));
}
void TMainForm::AuthenticationMethod1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("AuthenticationMethod1"));
}
void TMainForm::HMACAlgorithm1Click(TObject *) { GenericEditorDialog(this, MenuCommand("HMACAlgorithm1")); }
void TMainForm::PublicKeyAlgorithm1Click(TObject *) { GenericEditorDialog(this, MenuCommand("PublicKeyAlgorithm1")); }
void TMainForm::SSLManagement1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("SSLManagement1")); }
void TMainForm::SSLCertificateLevel1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("SSLCertificateLevel1"));
}
// GlobalManagement1, ArpStormControl1 and BindingControl1 use the editor. ProtectControl1,
// BindingTable1 and BindingBlockedTable1 take dedicated forms, and PortInformation3 uses the list
// routine.
void TMainForm::GlobalManagement1Click(TObject *) { GenericEditorDialog(this, MenuCommand("GlobalManagement1")); }
void TMainForm::ProtectControl1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("ProtectControl1")); }
void TMainForm::ArpStormControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("ArpStormControl1")); }
void TMainForm::BindingControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("BindingControl1")); }
void TMainForm::PortInformation3Click(TObject *) { GenericListDialog(this, MenuCommand("PortInformation3")); }
void TMainForm::BindingTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("BindingTable1")); }
void TMainForm::BindingBlockedTable1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("BindingBlockedTable1"));
}
// DeviceControl1 and DeviceCtrl1 further down are separate items: this one takes a dedicated form,
// DeviceCtrl1 the editor routine.
void TMainForm::DeviceControl1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("DeviceControl1")); }
void TMainForm::MulticastFilter1Click(TObject *) { GenericListDialog(this, MenuCommand("MulticastFilter1")); }
void TMainForm::JumboFrameCtrl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("JumboFrameCtrl1")); }
// PortInformation1 and PortControl1 use the list routine. This PortInformation1 is distinct from
// PortInformation3 above and from the window's PortInformation2Click.
void TMainForm::PortInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("PortInformation1")); }
void TMainForm::PortControl1Click(TObject *) { GenericListDialog(this, MenuCommand("PortControl1")); }
// TrunkBasicInformation1 uses the editor. PortTrunk2, PortMirrorTable1 and PortSercurityDelete1
// take dedicated forms, and LACPPortTable1 and PortSecurityTable1 use the list routine.
void TMainForm::TrunkBasicInformation1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("TrunkBasicInformation1"));
}
void TMainForm::PortTrunk2Click(TObject *) { DedicatedFormDialog(this, MenuCommand("PortTrunk2")); }
void TMainForm::LACPPortTable1Click(TObject *) { GenericListDialog(this, MenuCommand("LACPPortTable1")); }
void TMainForm::PortMirrorTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("PortMirrorTable1")); }
void TMainForm::PortSecurityTable1Click(TObject *) { GenericListDialog(this, MenuCommand("PortSecurityTable1")); }
void TMainForm::PortSercurityDelete1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("PortSercurityDelete1"));
}
// QOSControl1 uses the editor. The bandwidth, scheduling and two N8021p tables use the list
// routine.
void TMainForm::QOSControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("QOSControl1")); }
void TMainForm::BandwidthControlTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("BandwidthControlTable1"));
}
void TMainForm::SchedulingTable1Click(TObject *) { GenericListDialog(this, MenuCommand("SchedulingTable1")); }
void TMainForm::N8021pUserPriorityTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("N8021pUserPriorityTable1"));
}
void TMainForm::N8021pDefaultPriorityTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("N8021pDefaultPriorityTable1"));
}
// The IGMP items alternate: IGMPGeneral1 uses the editor, IGMPControlTable1 a list,
// IGMPRouterPorts1 a dedicated form and IGMPInformation1 a list. PacketStormControl1 then takes a
// dedicated form and its table the list routine.
void TMainForm::IGMPGeneral1Click(TObject *) { GenericEditorDialog(this, MenuCommand("IGMPGeneral1")); }
void TMainForm::IGMPControlTable1Click(TObject *) { GenericListDialog(this, MenuCommand("IGMPControlTable1")); }
void TMainForm::IGMPRouterPorts1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IGMPRouterPorts1")); }
void TMainForm::IGMPInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("IGMPInformation1")); }
void TMainForm::PacketStormControl1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("PacketStormControl1")); }
void TMainForm::PacketStormControlTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PacketStormControlTable1"));
}
// The ten handlers from TrafficSegmentationTable1 to IPv6Rule1, which include the Ethernet, IP,
// payload and IPv6 mask and rule items, all use DedicatedFormDialog.
void TMainForm::TrafficSegmentationTable1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("TrafficSegmentationTable1"));
}
void TMainForm::IpLimitedMulticast11Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("IpLimitedMulticast11"));
}
void TMainForm::EthernetMask1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("EthernetMask1")); }
void TMainForm::RuleOfEthernetInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("RuleOfEthernetInformation1"));
}
void TMainForm::IPMaskInformation1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IPMaskInformation1")); }
void TMainForm::IPRule1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IPRule1")); }
void TMainForm::PayloadMaskInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("PayloadMaskInformation1"));
}
void TMainForm::PayloadRule1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("PayloadRule1")); }
void TMainForm::IPv6MaskInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("IPv6MaskInformation1"));
}
void TMainForm::IPv6Rule1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IPv6Rule1")); }
// The CPU filter items have the same mask-and-rule shape as above but route differently.
// CPUFilterControl1 goes to the editor, and the six mask and rule tables go to the list routine
// rather than dedicated forms.
void TMainForm::CPUFilterControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("CPUFilterControl1")); }
void TMainForm::EthernetMaskCPUFilter1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("EthernetMaskCPUFilter1"));
}
void TMainForm::EthernetRuleCPUFilter1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("EthernetRuleCPUFilter1"));
}
void TMainForm::IPMaskCPUFilter1Click(TObject *) { GenericListDialog(this, MenuCommand("IPMaskCPUFilter1")); }
void TMainForm::IPRuleCPUFilter1Click(TObject *) { GenericListDialog(this, MenuCommand("IPRuleCPUFilter1")); }
void TMainForm::PacketContentMaskCPUFilter1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PacketContentMaskCPUFilter1"));
}
void TMainForm::PacketContentRuleCPUFilter1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PacketContentRuleCPUFilter1"));
}
// AggregatorTable1 and AggregatorPortList1 use the list routine, and AggreatorPortTable1 a
// dedicated form.
void TMainForm::AggregatorTable1Click(TObject *) { GenericListDialog(this, MenuCommand("AggregatorTable1")); }
void TMainForm::AggregatorPortList1Click(TObject *) { GenericListDialog(this, MenuCommand("AggregatorPortList1")); }
void TMainForm::AggreatorPortTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("AggreatorPortTable1")); }
// SnoopingManagement1 uses the editor and SnoopingControl1 a list. SnoopingGroupInformation1 and
// RouterPorts1 take dedicated forms.
void TMainForm::SnoopingManagement1Click(TObject *) { GenericEditorDialog(this, MenuCommand("SnoopingManagement1")); }
void TMainForm::SnoopingControl1Click(TObject *) { GenericListDialog(this, MenuCommand("SnoopingControl1")); }
void TMainForm::SnoopingGroupInformation1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("SnoopingGroupInformation1"));
}
void TMainForm::RouterPorts1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("RouterPorts1")); }
// From DeviceCtrl1 to CIDRRFC20961, three groups apply. DeviceCtrl1, ARPAgingTime2, the BOOTP and
// DNS basic configuration items and RoutePreferenceTable1 use the editor. MD5Table1,
// IPForwardingTable1 and PolicyRoute1 use the list routine. IPControlTable1,
// IPStaticRoutingtable1, BOOTPCtrlTable1, DNSCtrlTable1, RouteRedistributionTable1 and
// CIDRRFC20961 take dedicated forms.
void TMainForm::DeviceCtrl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("DeviceCtrl1")); }
void TMainForm::MD5Table1Click(TObject *) { GenericListDialog(this, MenuCommand("MD5Table1")); }
void TMainForm::ARPAgingTime2Click(TObject *) { GenericEditorDialog(this, MenuCommand("ARPAgingTime2")); }
void TMainForm::IPControlTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IPControlTable1")); }
void TMainForm::IPForwardingTable1Click(TObject *) { GenericListDialog(this, MenuCommand("IPForwardingTable1")); }
void TMainForm::IPStaticRoutingtable1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("IPStaticRoutingtable1"));
}
void TMainForm::BOOTPBasicConfiguration1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("BOOTPBasicConfiguration1"));
}
void TMainForm::BOOTPCtrlTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("BOOTPCtrlTable1")); }
void TMainForm::DNSBasicConfiguration1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("DNSBasicConfiguration1"));
}
void TMainForm::DNSCtrlTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("DNSCtrlTable1")); }
void TMainForm::RouteRedistributionTable1Click(TObject *)
{
    DedicatedFormDialog(this, MenuCommand("RouteRedistributionTable1"));
}
void TMainForm::RoutePreferenceTable1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("RoutePreferenceTable1"));
}
void TMainForm::PolicyRoute1Click(TObject *) { GenericListDialog(this, MenuCommand("PolicyRoute1")); }
void TMainForm::CIDRRFC20961Click(TObject *) { DedicatedFormDialog(this, MenuCommand("CIDRRFC20961")); }
// RIP2RFC17241, AreaInfo1 and LsdbInfo1 are the only handlers that use GenericTabbedDialog.
// OSPFGeneral1 and NeighborInfo1 between them go to ModuleLaunchHandler.
void TMainForm::RIP2RFC17241Click(TObject *) { GenericTabbedDialog(this, MenuCommand("RIP2RFC17241")); }
void TMainForm::OSPFGeneral1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("OSPFGeneral1")); }
void TMainForm::AreaInfo1Click(TObject *) { GenericTabbedDialog(this, MenuCommand("AreaInfo1")); }
void TMainForm::LsdbInfo1Click(TObject *) { GenericTabbedDialog(this, MenuCommand("LsdbInfo1")); }
void TMainForm::NeighborInfo1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("NeighborInfo1")); }
// InterfaceTable1 and InterfaceInfo1 use lists and HostTable1 a dedicated form. VRRPControl1 and
// VRRPErrorStatistics1 use the editor, and the VRRP operation, address and statistics tables use
// the list routine.
void TMainForm::InterfaceTable1Click(TObject *) { GenericListDialog(this, MenuCommand("InterfaceTable1")); }
void TMainForm::InterfaceInfo1Click(TObject *) { GenericListDialog(this, MenuCommand("InterfaceInfo1")); }
void TMainForm::HostTable1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("HostTable1")); }
void TMainForm::VRRPControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("VRRPControl1")); }
void TMainForm::VRRPOperation1Click(TObject *) { GenericListDialog(this, MenuCommand("VRRPOperation1")); }
void TMainForm::VirtualRouteAddress1Click(TObject *) { GenericListDialog(this, MenuCommand("VirtualRouteAddress1")); }
void TMainForm::VRRPErrorStatistics1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("VRRPErrorStatistics1"));
}
void TMainForm::VirtualRouteStatistics1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("VirtualRouteStatistics1"));
}
// IpMroute1, DVMRP1, PIMInfo1 and RendezvousPointsInfo1 launch modules around one dedicated form
// for DVMRPInterface1. These are the last ModuleLaunchHandler calls in the file.
void TMainForm::IpMroute1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("IpMroute1")); }
void TMainForm::DVMRPInterface1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("DVMRPInterface1")); }
void TMainForm::DVMRP1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("DVMRP1")); }
void TMainForm::PIMInfo1Click(TObject *) { ModuleLaunchHandler(this, MenuCommand("PIMInfo1")); }
void TMainForm::RendezvousPointsInfo1Click(TObject *)
{
    ModuleLaunchHandler(this, MenuCommand("RendezvousPointsInfo1"));
}
// PIMCbsrInformation1, PIMCandidateRPManagement1, PIMStpManagement1 and PIMInformation1 use the
// editor routine. PIMCbsrTable1, the register-checksum table, PIMInformationTable1 and
// PIMStaticRPTable1 use the list routine.
void TMainForm::PIMCbsrInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("PIMCbsrInformation1")); }
void TMainForm::PIMCbsrTable1Click(TObject *) { GenericListDialog(this, MenuCommand("PIMCbsrTable1")); }
void TMainForm::PIMCandidateRPManagement1Click(TObject *)
{
    GenericEditorDialog(this, MenuCommand("PIMCandidateRPManagement1"));
}
void TMainForm::PIMStpManagement1Click(TObject *) { GenericEditorDialog(this, MenuCommand("PIMStpManagement1")); }
void TMainForm::PIMRegisterChecksumIncludingDataTable1Click(TObject *)
{
    GenericListDialog(this, MenuCommand("PIMRegisterChecksumIncludingDataTable1"));
}
void TMainForm::PIMInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("PIMInformation1")); }
void TMainForm::PIMInformationTable1Click(TObject *) { GenericListDialog(this, MenuCommand("PIMInformationTable1")); }
void TMainForm::PIMStaticRPTable1Click(TObject *) { GenericListDialog(this, MenuCommand("PIMStaticRPTable1")); }
// InterfaceTable2 is a separate item from InterfaceTable1. It and CacheTable1 use the list
// routine, while IPv6StaticRoute1 and ARPControlIPv61 take dedicated forms.
void TMainForm::InterfaceTable2Click(TObject *) { GenericListDialog(this, MenuCommand("InterfaceTable2")); }
void TMainForm::CacheTable1Click(TObject *) { GenericListDialog(this, MenuCommand("CacheTable1")); }
void TMainForm::IPv6StaticRoute1Click(TObject *) { DedicatedFormDialog(this, MenuCommand("IPv6StaticRoute1")); }
void TMainForm::ARPControlIPv61Click(TObject *) { DedicatedFormDialog(this, MenuCommand("ARPControlIPv61")); }
// From SingleIPControl1 to MSTrapMessage1, the control, MyInformation1 and trap items use the
// editor routine. The member, candidate, group and neighbour switch tables use the list routine.
// MSTrapMessage1 is also the last row of HandlerBindings.
void TMainForm::SingleIPControl1Click(TObject *) { GenericEditorDialog(this, MenuCommand("SingleIPControl1")); }
void TMainForm::MyInformation1Click(TObject *) { GenericEditorDialog(this, MenuCommand("MyInformation1")); }
void TMainForm::MemberSwitch1Click(TObject *) { GenericListDialog(this, MenuCommand("MemberSwitch1")); }
void TMainForm::CandidateSwitch1Click(TObject *) { GenericListDialog(this, MenuCommand("CandidateSwitch1")); }
void TMainForm::GroupInformation1Click(TObject *) { GenericListDialog(this, MenuCommand("GroupInformation1")); }
void TMainForm::NeighborSwitch1Click(TObject *) { GenericListDialog(this, MenuCommand("NeighborSwitch1")); }
void TMainForm::MSTrapMessage1Click(TObject *) { GenericEditorDialog(this, MenuCommand("MSTrapMessage1")); }
