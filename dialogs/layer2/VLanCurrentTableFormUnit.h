#pragma once
// The 802.1Q current VLAN table, read only: a VLAN's current egress and untagged ports as two
// port grids, and the number of VLAN deletions.

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TVLanCurrentTableForm : public TForm {
public:
    explicit TVLanCurrentTableForm(TComponent *AOwner);
    ~TVLanCurrentTableForm() override;

    TListView *LV_dot1qVlanCurrentEntry;
    TStaticText *VlanNumDeletes;
    TStaticText *StaticText1;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TTabSheet *TabSheet2;
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TButton *RefreshBtn;
    TButton *SetBtn;  // hidden: the table is not written
    TStaticText *ST_Count2;
    TMemo *Memo1;

    // Egress and untagged ports, in that order.
    std::vector<TStackingPortUitForm *> PortGrids;
    VtSNMPRequest2Edits *VlanCurrentRequest = nullptr;
    VtSNMPRequest2Edits *VlanNumDeletesRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void LV_dot1qVlanCurrentEntryClick(TObject *Sender);
    void LV_dot1qVlanCurrentEntryChange(TObject *Sender, TListItem *Item, TItemChange Change);

    void ClearCurrentEntry();

private:
    void BuildLayout();
    void UpdateCount();
    void FreeGridsAndBinders();
};

extern TVLanCurrentTableForm *VLanCurrentTableForm;
