#pragma once
// The front panel of the NX-840.

#include "front_panels/FrontPanelForm.h"

class TPanelNX840Form : public TFrontPanelForm {
public:
    explicit TPanelNX840Form(TComponent *AOwner);
};
