#pragma once
// The front panel of the NX-730.

#include "front_panels/FrontPanelForm.h"

class TPanelNX730Form : public TFrontPanelForm {
public:
    explicit TPanelNX730Form(TComponent *AOwner);
};
