/*
 * Builds this model's front panel entirely from its geometry table entry.
 */
#include "front_panels/PanelNX730FormUnit.h"

// The entry found under "PanelNX730Form" is dereferenced, so it must be in the table.
TPanelNX730Form::TPanelNX730Form(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX730Form")) {}
