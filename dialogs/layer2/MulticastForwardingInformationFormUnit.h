#pragma once
// The 802.1Q forward-all table: per VLAN all forwarded, static and forbidden ports as three
// port grids; the static and forbidden ports of the selected VLAN are written back.

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TMulticastForwardingInformationForm : public TForm {
public:
    explicit TMulticastForwardingInformationForm(TComponent *AOwner);
    ~TMulticastForwardingInformationForm() override;

    TListView *LV_dot1qForwardUnregisteredEntry;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TTabSheet *TabSheet2;
    TTabSheet *TabSheet3;
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TScrollBox *ScrollBox3;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TStaticText *ST_Count;
    TMemo *Memo1;

    // One grid per tab, in tab order; always twelve units of 64 ports.
    std::vector<TStackingPortUitForm *> PortGrids;
    VtSNMPRequest2Edits *ForwardAllRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);

private:
    void BuildLayout();
    void FreeGridsAndBinder();
};

extern TMulticastForwardingInformationForm *MulticastForwardingInformationForm;
