#pragma once
// The IGMP snooping router ports of each VLAN.

#include "dialogs/layer2/RouterPortsFormBase.h"

class TIGMPRouterPortsForm : public TRouterPortsFormBase {
public:
    explicit TIGMPRouterPortsForm(TComponent *AOwner);
};

extern TIGMPRouterPortsForm *IGMPRouterPortsForm;
