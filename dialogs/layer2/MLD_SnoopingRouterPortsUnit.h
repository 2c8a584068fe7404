#pragma once
// The MLD snooping router ports of each VLAN.

#include "dialogs/layer2/RouterPortsFormBase.h"

class TMLD_SnoopingRouterPortsForm : public TRouterPortsFormBase {
public:
    explicit TMLD_SnoopingRouterPortsForm(TComponent *AOwner);
};

extern TMLD_SnoopingRouterPortsForm *MLD_SnoopingRouterPortsForm;
