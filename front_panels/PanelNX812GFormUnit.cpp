/*
 * Builds this model's front panel entirely from its geometry table entry.
 */
#include "front_panels/PanelNX812GFormUnit.h"

// The entry found under "PanelNX812GForm" is dereferenced, so it must be in the table.
TPanelNX812GForm::TPanelNX812GForm(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX812GForm")) {}
