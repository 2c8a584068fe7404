#pragma once
// The 802.1Q forward-unregistered table: per VLAN the unregistered, unregistered static and
// unregistered forbidden ports; the list alone shows them, the three grids are only cleared.

#include "dialogs/layer2/ForwardingViewerForm.h"

class TForwardUnregisteredInformationForm : public TForwardingViewerForm {
public:
    explicit TForwardUnregisteredInformationForm(TComponent *AOwner);
    ~TForwardUnregisteredInformationForm() override;

    TListView *LV_dot1qForwardUnregisteredEntry;
    VtSNMPRequest2Edits *ForwardUnregisteredRequest = nullptr;

    void FormCreate(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void RefreshBtnClick(TObject *Sender) override;
    void SetBtnClick(TObject *Sender);

    void ClearForwardUnregisteredPorts();
};

extern TForwardUnregisteredInformationForm *ForwardUnregisteredInformationForm;
