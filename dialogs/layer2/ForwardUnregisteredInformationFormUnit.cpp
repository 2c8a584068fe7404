/*
 * Shows the 802.1Q forward-unregistered table through the shared forwarding viewer. The
 * constructor lays out three tabs with Set and the row count, hooks Set and opens the form, whose
 * create handler builds the grids and binder and reads the table. Refresh rereads and clears every
 * box; Set only rereads. Both FormClose and the destructor free the grids and binder.
 */
#include "dialogs/layer2/ForwardUnregisteredInformationFormUnit.h"

#include "mib_catalogue/MibQBridge.h"

TForwardUnregisteredInformationForm *ForwardUnregisteredInformationForm = nullptr;

namespace {
const TForwardingViewerLayout Layout = {
    "Forward Unregistered Information",
    "LV_dot1qForwardUnregisteredEntry",
    {"Unregistered Ports", "Unregisteried Static Ports", "Unregistered Forbidden Ports"},
    true,
};
}  // namespace

TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(TComponent *AOwner)
    : TForwardingViewerForm(AOwner)
{
    TComponent::Name = "ForwardUnregisteredInformationForm";
    // Three sheet captions give three grids, and SetAndCount is true, so SetBtn exists for the
    // next line to hook.
    LV_dot1qForwardUnregisteredEntry = BuildViewerLayout(Layout);
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    // Open must come after the layout: the create handler it runs needs the scroll boxes and the
    // memo.
    Open();
}

TForwardUnregisteredInformationForm::~TForwardUnregisteredInformationForm()
{
    FreeGridsAndBinder(ForwardUnregisteredRequest);
}

// The grids stay unbound: only the list shows the port lists.
void TForwardUnregisteredInformationForm::FormCreate(TObject *)
{
    OpenTable(ForwardUnregisteredRequest, LV_dot1qForwardUnregisteredEntry, MibQBridge_21, MVT_FMV, 1, {});
}

void TForwardUnregisteredInformationForm::FormClose(TObject *, TCloseAction &)
{
    FreeGridsAndBinder(ForwardUnregisteredRequest);
}

void TForwardUnregisteredInformationForm::ClearForwardUnregisteredPorts() { UncheckAllPorts(); }

void TForwardUnregisteredInformationForm::RefreshBtnClick(TObject *)
{
    RunTableStep(ForwardUnregisteredRequest, LV_dot1qForwardUnregisteredEntry, TTableStep::ReadAndUncheck);
}

// Reads the table again; the unregistered port lists are the device's to keep.
void TForwardUnregisteredInformationForm::SetBtnClick(TObject *)
{
    RunTableStep(ForwardUnregisteredRequest, LV_dot1qForwardUnregisteredEntry, TTableStep::Read);
}
