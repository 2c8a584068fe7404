#pragma once
// The front panel of the NX-820.

#include "front_panels/FrontPanelForm.h"

class TPanelNX820Form : public TFrontPanelForm {
public:
    explicit TPanelNX820Form(TComponent *AOwner);
};
