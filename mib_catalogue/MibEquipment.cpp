// Power units, fans, unit events, stacking and the front-panel LED status
// (1.3.6.1.4.1.32473.12.11), and the stand-alone LED object.
// Tables are numbered in declaration order (MibEquipment#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibEquipment.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibEquipment#1: 1.3.6.1.4.1.32473.12.11.1.6.1, 3 rows; menu commands: MVT_FMV with 1 index column.
namespace {
const VtOptionDesc OptPowerStatusTable[] = {
    {0, "other"}, {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"}, {4, "fail"},
    {5, "connect"}, {6, "disconnect"}, {0, nullptr}
};
VtOptionList OptPowerStatus(OptPowerStatusTable);
}  // namespace
const VtSNMPVarDesc MibEquipment_1[] = {
    {"1.3.6.1.4.1.32473.12.11.1.6.1.1", "Power Unit Index", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.6.1.2", "Power ID", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.6.1.3", "Power Status", integer, readonly, &OptPowerStatus},
    {},
};

// MibEquipment#2: 1.3.6.1.4.1.32473.12.11.1.7.1, 3 rows; menu commands: MVT_FMV with 2 index columns.
namespace {
const VtOptionDesc OptFanStatusTable[] = {{0, "other"}, {1, "working"}, {2, "fail"}, {0, nullptr}};
VtOptionList OptFanStatus(OptFanStatusTable);
}  // namespace
const VtSNMPVarDesc MibEquipment_2[] = {
    {"1.3.6.1.4.1.32473.12.11.1.7.1.1", "Fan Unit Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.7.1.2", "FanID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.7.1.3", "Fan Status", integer, readonly, &OptFanStatus},
    {},
};

// MibEquipment#3: 1.3.6.1.4.1.32473.12.11.2.1, 5 rows; opened by nothing, so its rows are not kept.

// MibEquipment#4: 1.3.6.1.4.1.32473.12.11.1, 2 rows; layer-3 and system dialogs: SVT_SV.
namespace {
const VtOptionDesc OptEquipmentModeTable[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "other"}, {0, nullptr}
};
VtOptionList OptEquipmentMode(OptEquipmentModeTable);
}  // namespace
const VtSNMPVarDesc MibEquipment_4[] = {
    {"1.3.6.1.4.1.32473.12.11.1.1", "Equipment Capacity", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.2", "Equipment Mode", integer, readwrite, &OptEquipmentMode},
    {},
};

// MibEquipment#5: 1.3.6.1.4.1.32473.12.11.1.9, 3 rows; menu commands: SVT_SV.
const VtSNMPVarDesc MibEquipment_5[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.1", "Unit Stacking Version", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.2", "Unit Max Supported Units", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.3", "Unit Num Of Unit", integer, readonly, nullptr},
    {},
};

// MibEquipment#6: 1.3.6.1.4.1.32473.12.11.1, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibEquipment_6[] = {
    {"1.3.6.1.4.1.32473.12.11.1.2", "Equipment Mode", integer, readwrite, &OptEquipmentMode},
    {},
};

// MibEquipment#7: 1.3.6.1.4.1.32473.12.11.1.9.4.1, 12 rows; menu commands: MVT_FMV with 1 index column.
namespace {
const VtOptionDesc OptManagementCurrentModeTable[] = {
    {1, "other"}, {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}, {0, nullptr}
};
VtOptionList OptManagementCurrentMode(OptManagementCurrentModeTable);
}  // namespace
const VtSNMPVarDesc MibEquipment_7[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.1", "Management ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "MgManagement MAC Addr", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.3", "Management Start Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.4", "Management Port Range", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Management Front Panel LedStatus", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.7", "Management Current Mode", integer, readonly, &OptManagementCurrentMode},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.8", "Management Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.9", "Management Module Name", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.10", "Management Prom Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.11", "Management Firmware Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.12", "Management Hardware Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.13", "Management Priority", integer, readonly, nullptr},
    {},
};

// MibEquipment#8: 1.3.6.1.4.1.32473.12.11.1.9.4.1, 8 rows; menu commands: MVT_FMV with 1 index column.
const VtSNMPVarDesc MibEquipment_8[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.1", "Management ID", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "Management MAC Addr", macaddress, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.3", "Management Start Port", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.4", "Management Port Range", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Mgmt Front Panel Led Status", octetstr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.7", "Mgmt Current Mode", integer, readonly, &OptManagementCurrentMode},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.8", "Mgmt Version", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.9", "Mgmt Module Name", displaystr, readonly, nullptr},
    {},
};

// MibEquipment#9: 1.3.6.1.4.1.32473.11.70.9.2.1.1, 1 row; front panels: MVT_SV.
const VtSNMPVarDesc MibEquipment_9[] = {
    {"1.3.6.1.4.1.32473.11.70.9.2.1.1.6", "Management Front Panel Led Status", octetstr, readonly, nullptr},
    {},
};

// MibEquipment#10: 1.3.6.1.4.1.32473.12.11.1.9.4.1, 1 row; front panels: MVT_SV.
const VtSNMPVarDesc MibEquipment_10[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Management Front Panel Led Status", displaystr, readonly, nullptr},
    {},
};
