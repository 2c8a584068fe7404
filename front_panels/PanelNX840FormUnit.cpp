/*
 * Builds this model's front panel entirely from its geometry table entry.
 */
#include "front_panels/PanelNX840FormUnit.h"

// The entry found under "PanelNX840Form" is dereferenced, so it must be in the table.
TPanelNX840Form::TPanelNX840Form(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX840Form")) {}
