#pragma once
// The 802.1Q forward-all table: per VLAN all forwarded, static and forbidden ports as three
// port grids; the static and forbidden ports of the selected VLAN are written back.

#include "dialogs/layer2/ForwardingViewerForm.h"

class TMulticastForwardingInformationForm : public TForwardingViewerForm {
public:
    explicit TMulticastForwardingInformationForm(TComponent *AOwner);
    ~TMulticastForwardingInformationForm() override;

    TListView *LV_dot1qForwardUnregisteredEntry;
    VtSNMPRequest2Edits *ForwardAllRequest = nullptr;

    void FormCreate(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void RefreshBtnClick(TObject *Sender) override;
    void SetBtnClick(TObject *Sender);
};

extern TMulticastForwardingInformationForm *MulticastForwardingInformationForm;
