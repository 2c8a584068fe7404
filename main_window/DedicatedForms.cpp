// The dedicated form classes the menu can open: one line per built class, as
//   {"TVlanStaticForm", NewDedicatedForm<TVlanStaticForm>,
//    HoldDedicatedForm<TVlanStaticForm, &VlanStaticForm>},
// with a null Hold for a form the command holds only locally. A command whose class is not
// listed keeps its menu item disabled.
#include "main_window/MenuFamilies.h"
#include "dialogs/layer2/MLD_SnoopingGroupUnit.h"
#include "dialogs/layer2/MLD_SnoopingRouterPortsUnit.h"
#include "dialogs/layer2/IGMPRouterPortsUnit.h"
#include "dialogs/layer2/DoubleVLANUnit.h"
#include "dialogs/layer2/Layer2ControlUnit.h"
#include "dialogs/layer2/PBridgeConfigFormUnit.h"
#include "dialogs/layer2/PortCapabilities8021dFormUnit.h"
#include "dialogs/layer2/GARPFormUnit.h"
#include "dialogs/layer2/MSTPPortStateFormUnit.h"
#include "dialogs/layer2/IpLimitedMulticastUnit.h"
#include "dialogs/layer2/TpGroupDestinationForwardedFormUnit.h"
#include "dialogs/layer2/ForwardUnregisteredInformationFormUnit.h"
#include "dialogs/layer2/MulticastForwardingInformationFormUnit.h"
#include "dialogs/layer2/PortSercurityDeleteFormUnit.h"
#include "dialogs/layer2/AggregatorPortTableFormUnit.h"
#include "dialogs/security/DiagnosticsInformationFormUnit.h"
#include "dialogs/security/MacStatisticTableFormUnit.h"
#include "dialogs/security/GuestVlanFormUnit.h"
#include "dialogs/security/EnableMethodListUnit.h"
#include "dialogs/security/LoginMethodListUnit.h"
#include "dialogs/security/ServerInfoUnit.h"
#include "dialogs/security/TACACSServerControlUnit.h"
#include "dialogs/security/RadiusServerUnit.h"
#include "dialogs/security/SSLManagementTable.h"
#include "dialogs/security/RavelinCtrlFormUnit.h"
#include "dialogs/security/IPMACBindingFormUnit.h"
#include "dialogs/security/IpMacBindBlockedFormUnitUnit.h"
#include "dialogs/layer2/MulticastFilterInformationFormUnit.h"
#include "dialogs/layer2/UnicastFilterInformationFormUnit.h"
#include "dialogs/layer2/TrafficForwardUnit1.h"
#include "dialogs/layer2/PacketStormControlFormUnit.h"
#include "dialogs/security/EthernetMaskInformationFormUnit.h"
#include "dialogs/security/EthernetInformationRuleUnit.h"
#include "dialogs/security/IPMaskInformationFormUnit.h"
#include "dialogs/security/IPRuleUnit.h"
#include "dialogs/security/UserMaskInforUnit.h"
#include "dialogs/security/UserDefinedRuleUnit.h"
#include "dialogs/security/IPv6MaskInfoFormUnit.h"
#include "dialogs/security/IPv6RuleInfoFormUnit.h"
#include "dialogs/layer2/PortMirror.h"
#include "dialogs/layer2/VLanPortInfomationUnit.h"
#include "dialogs/layer2/VLanGeneralInfoUnit.h"
#include "dialogs/layer2/VLanCurrentTableFormUnit.h"
#include "dialogs/layer2/PortTrunk.h"
#include "dialogs/layer2/VlanStaticFormUnit.h"
#include "dialogs/layer2/STPInfo.h"
#include "dialogs/layer2/SpanningTreeAlgorithmUnit.h"
#include "dialogs/layer2/DVStateUnit.h"
#include "dialogs/layer2/ProtcolVlanUnit.h"
#include "dialogs/layer3_system/IPCtrlUnit.h"
#include "dialogs/layer3_system/IPStaticRouteUnit.h"
#include "dialogs/layer3_system/Ipv6StaticRouteUnit.h"
#include "dialogs/layer3_system/ExpandIPUnit.h"
#include "dialogs/layer3_system/SystemLogHostUnit.h"
#include "dialogs/layer3_system/SummerTime.h"
#include "dialogs/layer3_system/TimeRangeFormUnit.h"
#include "dialogs/layer3_system/EquipmentBasicInfoFormUnit.h"
#include "dialogs/layer3_system/ProbeBasicInformationFormUnit.h"
#include "dialogs/layer3_system/MultiConfigControlFormUnit.h"
#include "dialogs/layer3_system/dot3ControlFormUnit.h"
#include "dialogs/layer3_system/dot3PauseFormUnit.h"
#include "dialogs/layer3_system/HostTableFormUnit.h"
#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"
#include "dialogs/layer3_system/BOOTCtrlTableFormUnit.h"
#include "dialogs/layer3_system/DNSCtrlFormUnit.h"
#include "dialogs/layer3_system/DvmrpInterfaceUnit.h"
#include "dialogs/layer3_system/RouteRedistributFormUnit.h"

// The all-null last row ends the table: a reader goes row by row until Name is null, so a new
// class must be placed above that row and never after it. Each Name string must spell the class
// name exactly, since it is the key by which a command's class is looked up. A row whose Hold is
// null still creates its form through New; it just records no global pointer for it.
const TDedicatedFormClass DedicatedFormClasses[] = {
    {"TPrtSecDelCtrlForm", NewDedicatedForm<TPrtSecDelCtrlForm>, HoldDedicatedForm<TPrtSecDelCtrlForm, &PrtSecDelCtrlForm>},
    {"TAggregatorPortTableForm", NewDedicatedForm<TAggregatorPortTableForm>, HoldDedicatedForm<TAggregatorPortTableForm, &AggregatorPortTableForm>},
    {"TTrafficSegmentationForm", NewDedicatedForm<TTrafficSegmentationForm>, nullptr},
    {"TPacketStormControlForm", NewDedicatedForm<TPacketStormControlForm>, HoldDedicatedForm<TPacketStormControlForm, &PacketStormControlForm>},
    {"TPortMirrorForm", NewDedicatedForm<TPortMirrorForm>, nullptr},
    {"TPortTrunkForm", NewDedicatedForm<TPortTrunkForm>, nullptr},
    {"TIpCtrlForm", NewDedicatedForm<TIpCtrlForm>, HoldDedicatedForm<TIpCtrlForm, &IpCtrlForm>},
    {"TIpStaticRouteForm", NewDedicatedForm<TIpStaticRouteForm>, HoldDedicatedForm<TIpStaticRouteForm, &IpStaticRouteForm>},
    {"TIpv6StaticRouteForm", NewDedicatedForm<TIpv6StaticRouteForm>, HoldDedicatedForm<TIpv6StaticRouteForm, &Ipv6StaticRouteForm>},
    {"TExpandIPForm", NewDedicatedForm<TExpandIPForm>, HoldDedicatedForm<TExpandIPForm, &ExpandIPForm>},
    {"TProtocolVlanForm", NewDedicatedForm<TProtocolVlanForm>, HoldDedicatedForm<TProtocolVlanForm, &ProtocolVlanForm>},
    {"TDVStateForm", NewDedicatedForm<TDVStateForm>, HoldDedicatedForm<TDVStateForm, &DVStateForm>},
    {"TSpanningTreeAlgorithmForm", NewDedicatedForm<TSpanningTreeAlgorithmForm>, HoldDedicatedForm<TSpanningTreeAlgorithmForm, &SpanningTreeAlgorithmForm>},
    {"TSTP_Info", NewDedicatedForm<TSTP_Info>, HoldDedicatedForm<TSTP_Info, &STP_Info>},
    {"TVlanStaticForm", NewDedicatedForm<TVlanStaticForm>, HoldDedicatedForm<TVlanStaticForm, &VlanStaticForm>},
    {"TVLanCurrentTableForm", NewDedicatedForm<TVLanCurrentTableForm>, HoldDedicatedForm<TVLanCurrentTableForm, &VLanCurrentTableForm>},
    {"TVLanGeneralInfoForm", NewDedicatedForm<TVLanGeneralInfoForm>, HoldDedicatedForm<TVLanGeneralInfoForm, &VLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", NewDedicatedForm<TVLanPortInfomationForm>, HoldDedicatedForm<TVLanPortInfomationForm, &VLanPortInfomationForm>},
    {"TEthernetMaskInformationForm", NewDedicatedForm<TEthernetMaskInformationForm>, nullptr},
    {"TEthernetInformationRuleForm", NewDedicatedForm<TEthernetInformationRuleForm>, HoldDedicatedForm<TEthernetInformationRuleForm, &EthernetInformationRuleForm>},
    {"TIPMaskInformationForm", NewDedicatedForm<TIPMaskInformationForm>, nullptr},
    {"TIPRuleForm", NewDedicatedForm<TIPRuleForm>, HoldDedicatedForm<TIPRuleForm, &IPRuleForm>},
    {"TUserMaskInfoForm", NewDedicatedForm<TUserMaskInfoForm>, HoldDedicatedForm<TUserMaskInfoForm, &UserMaskInfoForm>},
    {"TUserDefinedInformationRuleForm", NewDedicatedForm<TUserDefinedInformationRuleForm>, nullptr},
    {"TIPv6MaskInfoForm", NewDedicatedForm<TIPv6MaskInfoForm>, HoldDedicatedForm<TIPv6MaskInfoForm, &IPv6MaskInfoForm>},
    {"TIpv6RuleForm", NewDedicatedForm<TIpv6RuleForm>, HoldDedicatedForm<TIpv6RuleForm, &Ipv6RuleForm>},
    {"TUnicastFilterInformationForm", NewDedicatedForm<TUnicastFilterInformationForm>, HoldDedicatedForm<TUnicastFilterInformationForm, &UnicastFilterInformationForm>},
    {"TMulticastFilterInformationForm", NewDedicatedForm<TMulticastFilterInformationForm>, HoldDedicatedForm<TMulticastFilterInformationForm, &MulticastFilterInformationForm>},
    {"TDiagnosticsInformationForm", NewDedicatedForm<TDiagnosticsInformationForm>, HoldDedicatedForm<TDiagnosticsInformationForm, &DiagnosticsInformationForm>},
    {"TMacStatisticTableForm", NewDedicatedForm<TMacStatisticTableForm>, HoldDedicatedForm<TMacStatisticTableForm, &MacStatisticTableForm>},
    {"TGuestVlanForm", NewDedicatedForm<TGuestVlanForm>, HoldDedicatedForm<TGuestVlanForm, &GuestVlanForm>},
    {"TEnableMethodForm", NewDedicatedForm<TEnableMethodForm>, HoldDedicatedForm<TEnableMethodForm, &EnableMethodForm>},
    {"TLoginMethodListForm", NewDedicatedForm<TLoginMethodListForm>, HoldDedicatedForm<TLoginMethodListForm, &LoginMethodListForm>},
    {"TServerInformationForm", NewDedicatedForm<TServerInformationForm>, HoldDedicatedForm<TServerInformationForm, &ServerInformationForm>},
    {"TAAASrvCtrlForm", NewDedicatedForm<TAAASrvCtrlForm>, HoldDedicatedForm<TAAASrvCtrlForm, &AAASrvCtrlForm>},
    {"TRadiusServerForm", NewDedicatedForm<TRadiusServerForm>, HoldDedicatedForm<TRadiusServerForm, &RadiusServerForm>},
    {"TSSLManagementForm", NewDedicatedForm<TSSLManagementForm>, HoldDedicatedForm<TSSLManagementForm, &SSLManagementForm>},
    {"TRavelinCtrlForm", NewDedicatedForm<TRavelinCtrlForm>, HoldDedicatedForm<TRavelinCtrlForm, &RavelinCtrlForm>},
    {"TIPMACBindingForm", NewDedicatedForm<TIPMACBindingForm>, HoldDedicatedForm<TIPMACBindingForm, &IPMACBindingForm>},
    {"TIpMacBindBlockedForm", NewDedicatedForm<TIpMacBindBlockedForm>, HoldDedicatedForm<TIpMacBindBlockedForm, &IpMacBindBlockedForm>},
    {"TMulticastForwardingInformationForm", NewDedicatedForm<TMulticastForwardingInformationForm>, HoldDedicatedForm<TMulticastForwardingInformationForm, &MulticastForwardingInformationForm>},
    {"TForwardUnregisteredInformationForm", NewDedicatedForm<TForwardUnregisteredInformationForm>, HoldDedicatedForm<TForwardUnregisteredInformationForm, &ForwardUnregisteredInformationForm>},
    {"TTpGroupDestinationForwardedForm", NewDedicatedForm<TTpGroupDestinationForwardedForm>, HoldDedicatedForm<TTpGroupDestinationForwardedForm, &TpGroupDestinationForwardedForm>},
    {"TSystemLogHostForm", NewDedicatedForm<TSystemLogHostForm>, HoldDedicatedForm<TSystemLogHostForm, &SystemLogHostForm>},
    {"TSummerTimeForm", NewDedicatedForm<TSummerTimeForm>, nullptr},
    {"THostTableForm", NewDedicatedForm<THostTableForm>, HoldDedicatedForm<THostTableForm, &HostTableForm>},
    {"TARPIPV6ControlForm", NewDedicatedForm<TARPIPV6ControlForm>, HoldDedicatedForm<TARPIPV6ControlForm, &ARPIPV6ControlForm>},
    {"TBOOTCtrlTableForm", NewDedicatedForm<TBOOTCtrlTableForm>, HoldDedicatedForm<TBOOTCtrlTableForm, &BOOTCtrlTableForm>},
    {"TDNSCtrlForm", NewDedicatedForm<TDNSCtrlForm>, HoldDedicatedForm<TDNSCtrlForm, &DNSCtrlForm>},
    {"TDvmrpInterfaceForm", NewDedicatedForm<TDvmrpInterfaceForm>, HoldDedicatedForm<TDvmrpInterfaceForm, &DvmrpInterfaceForm>},
    {"TRouteRedistributForm", NewDedicatedForm<TRouteRedistributForm>, HoldDedicatedForm<TRouteRedistributForm, &RouteRedistributForm>},
    {"TIpLimitedMulticastForm", NewDedicatedForm<TIpLimitedMulticastForm>, HoldDedicatedForm<TIpLimitedMulticastForm, &IpLimitedMulticastForm>},
    {"TTimeRangeForm", NewDedicatedForm<TTimeRangeForm>, HoldDedicatedForm<TTimeRangeForm, &TimeRangeForm>},
    {"TEquipmentBasicInfoForm", NewDedicatedForm<TEquipmentBasicInfoForm>, HoldDedicatedForm<TEquipmentBasicInfoForm, &EquipmentBasicInfoForm>},
    {"TProbeBasicInformationForm", NewDedicatedForm<TProbeBasicInformationForm>, HoldDedicatedForm<TProbeBasicInformationForm, &ProbeBasicInformationForm>},
    {"TMultipleConfigControlForm", NewDedicatedForm<TMultipleConfigControlForm>, HoldDedicatedForm<TMultipleConfigControlForm, &MultipleConfigControlForm>},
    {"Tdot3ControlForm", NewDedicatedForm<Tdot3ControlForm>, HoldDedicatedForm<Tdot3ControlForm, &dot3ControlForm>},
    {"Tdot3PauseForm", NewDedicatedForm<Tdot3PauseForm>, HoldDedicatedForm<Tdot3PauseForm, &dot3PauseForm>},
    {"TMSTPPortStateForm", NewDedicatedForm<TMSTPPortStateForm>, HoldDedicatedForm<TMSTPPortStateForm, &MSTPPortStateForm>},
    {"TGARPForm", NewDedicatedForm<TGARPForm>, HoldDedicatedForm<TGARPForm, &GARPForm>},
    {"TPortCapabilities8021dForm", NewDedicatedForm<TPortCapabilities8021dForm>, HoldDedicatedForm<TPortCapabilities8021dForm, &PortCapabilities8021dForm>},
    {"TPBridgeConfigForm", NewDedicatedForm<TPBridgeConfigForm>, HoldDedicatedForm<TPBridgeConfigForm, &PBridgeConfigForm>},
    {"TLayer2ControlForm", NewDedicatedForm<TLayer2ControlForm>, HoldDedicatedForm<TLayer2ControlForm, &Layer2ControlForm>},
    {"TDoubleVLANForm", NewDedicatedForm<TDoubleVLANForm>, HoldDedicatedForm<TDoubleVLANForm, &DoubleVLANForm>},
    {"TIGMPRouterPortsForm", NewDedicatedForm<TIGMPRouterPortsForm>, HoldDedicatedForm<TIGMPRouterPortsForm, &IGMPRouterPortsForm>},
    {"TMLD_SnoopingRouterPortsForm", NewDedicatedForm<TMLD_SnoopingRouterPortsForm>, HoldDedicatedForm<TMLD_SnoopingRouterPortsForm, &MLD_SnoopingRouterPortsForm>},
    {"TMLD_SnoopingGroupForm", NewDedicatedForm<TMLD_SnoopingGroupForm>, HoldDedicatedForm<TMLD_SnoopingGroupForm, &MLD_SnoopingGroupForm>},
    {nullptr, nullptr, nullptr},
};
