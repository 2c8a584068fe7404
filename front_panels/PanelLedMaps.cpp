#include "front_panels/PanelLedMaps.h"

#include "mib_catalogue/LedColourMap.h"
#include "snmp_access/VtSNMPRequest2Leds.h"

// Built on first use: the catalogue's tables are ready by then whatever the start-up order.
const VtSNMPLedColorMapList *SystemLedMap()
{
    static const VtSNMPLedColorMapList map(SystemLedMapDesc);
    return &map;
}

const VtSNMPLedColorMapList *PortLedMap()
{
    static const VtSNMPLedColorMapList map(PortLedMapDesc);
    return &map;
}
