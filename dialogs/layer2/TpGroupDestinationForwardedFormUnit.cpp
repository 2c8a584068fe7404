/*
 * A read-only viewer of the 802.1Q group table, built on the shared forwarding viewer. The
 * constructor lays the form out from Layout and opens it, FormCreate binds the table, and Refresh
 * reads it again.
 */
#include "dialogs/layer2/TpGroupDestinationForwardedFormUnit.h"

#include "mib_catalogue/MibQBridge.h"

TTpGroupDestinationForwardedForm *TpGroupDestinationForwardedForm = nullptr;

namespace {
// Read only: no Set and no row count.
const TForwardingViewerLayout Layout = {
    "Tp Group Destination Forwarded",
    "LV_dot1qTpGroupEntry",
    {"Egress Ports", "GMRP Learn Port"},
    false,
};
}  // namespace

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(TComponent *AOwner)
    : TForwardingViewerForm(AOwner)
{
    TComponent::Name = "TpGroupDestinationForwardedForm";
    LV_dot1qTpGroupEntry = BuildViewerLayout(Layout);
    Open();
}

// Closing and destruction both release through FreeGridsAndBinder, using the same binder.
TTpGroupDestinationForwardedForm::~TTpGroupDestinationForwardedForm() { FreeGridsAndBinder(TpGroupRequest); }

void TTpGroupDestinationForwardedForm::FormCreate(TObject *)
{
    OpenTable(TpGroupRequest, LV_dot1qTpGroupEntry, MibQBridge_19, MVT_UMV, 2, {2, 3});
}

void TTpGroupDestinationForwardedForm::FormClose(TObject *, TCloseAction &) { FreeGridsAndBinder(TpGroupRequest); }

void TTpGroupDestinationForwardedForm::RefreshBtnClick(TObject *)
{
    RunTableStep(TpGroupRequest, LV_dot1qTpGroupEntry, TTableStep::Read);
}
