/*
 * Builds this model's front panel entirely from its geometry table entry.
 */
#include "front_panels/PanelNX820FormUnit.h"

// The entry found under "PanelNX820Form" is dereferenced, so it must be in the table.
TPanelNX820Form::TPanelNX820Form(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX820Form")) {}
