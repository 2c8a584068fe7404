/*
 * Builds this model's front panel entirely from its geometry table entry.
 */
#include "front_panels/PanelNX711FormUnit.h"

// The entry found under "PanelNX711Form" is dereferenced, so it must be in the table.
TPanelNX711Form::TPanelNX711Form(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX711Form")) {}
