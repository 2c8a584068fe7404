#pragma once
// The 802.1Q group table, read only: per VLAN and group address the egress and GMRP-learnt
// ports as two port grids.

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TTpGroupDestinationForwardedForm : public TForm {
public:
    explicit TTpGroupDestinationForwardedForm(TComponent *AOwner);
    ~TTpGroupDestinationForwardedForm() override;

    TListView *LV_dot1qTpGroupEntry;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TTabSheet *TabSheet2;
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TButton *RefreshBtn;
    TMemo *Memo1;

    // One grid per tab, in tab order; always twelve units of 64 ports.
    std::vector<TStackingPortUitForm *> PortGrids;
    VtSNMPRequest2Edits *TpGroupRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);

private:
    void BuildLayout();
    void FreeGridsAndBinder();
};

extern TTpGroupDestinationForwardedForm *TpGroupDestinationForwardedForm;
