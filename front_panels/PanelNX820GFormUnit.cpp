/*
 * Builds this model's front panel entirely from its geometry table entry.
 */
#include "front_panels/PanelNX820GFormUnit.h"

// The entry found under "PanelNX820GForm" is dereferenced, so it must be in the table.
TPanelNX820GForm::TPanelNX820GForm(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX820GForm")) {}
