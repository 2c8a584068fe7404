/*
 * Shows the 802.1Q forward-all table in the shared forwarding viewer, with three port grids built
 * from Layout. FormCreate opens ForwardAllRequest over the list view. Refresh and Set run the
 * viewer's read and write table steps on that same request. The request is freed on close and
 * again on destruction.
 */
#include "dialogs/layer2/MulticastForwardingInformationFormUnit.h"

#include "mib_catalogue/MibQBridge.h"

TMulticastForwardingInformationForm *MulticastForwardingInformationForm = nullptr;

namespace {
const TForwardingViewerLayout Layout = {
    "Multicast Forwarding Information",
    "LV_dot1qForwardUnregisteredEntry",
    {"All Forwarded Ports", "All Static Ports", "All Forbiden Ports"},
    true,
};
}  // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(TComponent *AOwner)
    : TForwardingViewerForm(AOwner)
{
    TComponent::Name = "MulticastForwardingInformationForm";
    LV_dot1qForwardUnregisteredEntry = BuildViewerLayout(Layout);
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    // SetBtnClick is a member of this class, so it is wired to the Set button here, and Open runs
    // only after that.
    Open();
}

TMulticastForwardingInformationForm::~TMulticastForwardingInformationForm() { FreeGridsAndBinder(ForwardAllRequest); }

void TMulticastForwardingInformationForm::FormCreate(TObject *)
{
    OpenTable(ForwardAllRequest, LV_dot1qForwardUnregisteredEntry, MibQBridge_20, MVT_FMV, 1, {1, 2, 3});
}

void TMulticastForwardingInformationForm::FormClose(TObject *, TCloseAction &)
{
    // FormClose and the destructor both free the request, so it is released even without a close.
    FreeGridsAndBinder(ForwardAllRequest);
}

void TMulticastForwardingInformationForm::RefreshBtnClick(TObject *)
{
    RunTableStep(ForwardAllRequest, LV_dot1qForwardUnregisteredEntry, TTableStep::Read);
}

// The static and forbidden ports as checked; the forwarded ports are the device's own.
void TMulticastForwardingInformationForm::SetBtnClick(TObject *)
{
    RunTableStep(ForwardAllRequest, LV_dot1qForwardUnregisteredEntry, TTableStep::Write);
}
