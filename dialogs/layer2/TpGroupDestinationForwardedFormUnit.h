#pragma once
// The 802.1Q group table, read only: per VLAN and group address the egress and GMRP-learnt
// ports as two port grids.

#include "dialogs/layer2/ForwardingViewerForm.h"

class TTpGroupDestinationForwardedForm : public TForwardingViewerForm {
public:
    explicit TTpGroupDestinationForwardedForm(TComponent *AOwner);
    ~TTpGroupDestinationForwardedForm() override;

    TListView *LV_dot1qTpGroupEntry;
    VtSNMPRequest2Edits *TpGroupRequest = nullptr;

    void FormCreate(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void RefreshBtnClick(TObject *Sender) override;
};

extern TTpGroupDestinationForwardedForm *TpGroupDestinationForwardedForm;
