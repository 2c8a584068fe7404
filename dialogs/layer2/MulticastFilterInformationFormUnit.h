#pragma once
// The 802.1Q static multicast filtering table: for a VID and a multicast MAC address, the
// egress ports. Rows are added as "permanent", their ports changed, and removed with "invalid".

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TMulticastFilterInformationForm : public TForm {
public:
    explicit TMulticastFilterInformationForm(TComponent *AOwner);
    ~TMulticastFilterInformationForm() override;

    TListView *LV_dot1qStaticMulticastEntry;
    TEdit *ED_MulticastVID;
    TEdit *ED_MACAddress;
    TComboBox *Status;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TTabSheet *TabSheet2;  // "Forbidden Ports": no tab, stays empty
    TScrollBox *ScrollBox1;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TButton *AddBtn;
    TButton *btnDelete;
    TStaticText *ST_Count;
    TMemo *Memo1;

    std::vector<TStackingPortUitForm *> PortGrids;
    VtSNMPRequest2Edits *MulticastRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void AddBtnClick(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void LV_dot1qStaticMulticastEntryClick(TObject *Sender);
    void LV_dot1qStaticMulticastEntryChange(TObject *Sender, TListItem *Item, TItemChange Change);

    void ClearMulticastEntry();

private:
    void BuildLayout();
    void UpdateCount();
    void EntryState();
    void WriteRow(bool newRow);
    void FreeGridsAndBinder();
};

extern TMulticastFilterInformationForm *MulticastFilterInformationForm;
