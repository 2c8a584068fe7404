/*
 * Opens the IGMP router-ports dialog on the shared router-ports base, keyed by VLAN ID.
 */
#include "dialogs/layer2/IGMPRouterPortsUnit.h"

#include "mib_catalogue/MibSwitch.h"

TIGMPRouterPortsForm *IGMPRouterPortsForm = nullptr;

TIGMPRouterPortsForm::TIGMPRouterPortsForm(TComponent *AOwner)
    : TRouterPortsFormBase(AOwner, "IGMPRouterPortsForm", MibSwitch_57, true, "Vlan ID", poMainFormCenter)
{
    SetCaption("IGMP Router ports");
    DoCreate();
}
