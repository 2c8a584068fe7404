#pragma once
// The 802.1Q forward-unregistered table: per VLAN the unregistered, unregistered static and
// unregistered forbidden ports; the list alone shows them, the three grids are only cleared.

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TForwardUnregisteredInformationForm : public TForm {
public:
    explicit TForwardUnregisteredInformationForm(TComponent *AOwner);
    ~TForwardUnregisteredInformationForm() override;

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
    VtSNMPRequest2Edits *ForwardUnregisteredRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);

    void ClearForwardUnregisteredPorts();

private:
    void BuildLayout();
    void FreeGridsAndBinder();
};

extern TForwardUnregisteredInformationForm *ForwardUnregisteredInformationForm;
