#pragma once
// The front panel of the NX-711.

#include "front_panels/FrontPanelForm.h"

class TPanelNX711Form : public TFrontPanelForm {
public:
    explicit TPanelNX711Form(TComponent *AOwner);
};
