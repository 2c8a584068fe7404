/*
 * Shows the MLD snooping router ports, one row per VID, through the shared router-ports form base,
 * centred on screen.
 */
#include "dialogs/layer2/MLD_SnoopingRouterPortsUnit.h"

#include "mib_catalogue/MibMld.h"

TMLD_SnoopingRouterPortsForm *MLD_SnoopingRouterPortsForm = nullptr;

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(TComponent *AOwner)
    : TRouterPortsFormBase(AOwner, "MLD_SnoopingRouterPortsForm", MibMld_4, false, "VID", poScreenCenter)
{
    SetCaption("MLD Snooping Router Ports");
    DoCreate();
}
