#pragma once
// The front panel of the NX-812G.

#include "front_panels/FrontPanelForm.h"

class TPanelNX812GForm : public TFrontPanelForm {
public:
    explicit TPanelNX812GForm(TComponent *AOwner);
};
