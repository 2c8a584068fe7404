/*
 * Builds this model's front panel wholly from its geometry table entry.
 */
#include "front_panels/PanelNX710FormUnit.h"

// The lookup is by form name, and the result is dereferenced, so the geometry table must hold an
// entry named "PanelNX710Form".
TPanelNX710Form::TPanelNX710Form(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX710Form")) {}
