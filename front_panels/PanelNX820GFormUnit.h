#pragma once
// The front panel of the NX-820G.

#include "front_panels/FrontPanelForm.h"

class TPanelNX820GForm : public TFrontPanelForm {
public:
    explicit TPanelNX820GForm(TComponent *AOwner);
};
