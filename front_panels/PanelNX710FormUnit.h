#pragma once
// The front panel of the NX-710.

#include "front_panels/FrontPanelForm.h"

class TPanelNX710Form : public TFrontPanelForm {
public:
    explicit TPanelNX710Form(TComponent *AOwner);
};
