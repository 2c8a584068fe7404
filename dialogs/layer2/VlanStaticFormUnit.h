#pragma once
// The 802.1Q static VLAN table: a VLAN's name and its egress, forbidden and untagged ports as
// three port grids; VLANs are created, changed and destroyed.

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TVlanStaticForm : public TForm {
public:
    explicit TVlanStaticForm(TComponent *AOwner);
    ~TVlanStaticForm() override;

    TListView *LV_dot1qVlanStaticEntry;
    TEdit *ED_VLANID;
    TEdit *ED_VLANName;
    TComboBox *Status;
    TStaticText *NextFreeLocalVlanIndex;
    TPageControl *PageControl1;
    TTabSheet *TSheetEgressPort;
    TTabSheet *TSheetFbdenEgrsP;
    TTabSheet *TabSheet3;
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TScrollBox *ScrollBox3;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TButton *AddBtn;
    TButton *DeleteBtn;
    TStaticText *ST_Count2;
    TMemo *Memo1;

    // Egress, forbidden egress and untagged ports, in that order.
    std::vector<TStackingPortUitForm *> PortGrids;
    VtSNMPRequest2Edits *VlanStaticRequest = nullptr;
    VtSNMPRequest2Edits *NextFreeIndexRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void AddBtnClick(TObject *Sender);
    void DeleteBtnClick(TObject *Sender);
    void LV_dot1qVlanStaticEntryClick(TObject *Sender);
    void LV_dot1qVlanStaticEntryChange(TObject *Sender, TListItem *Item, TItemChange Change);

    void ClearVlanEntry();

private:
    void BuildLayout();
    void ResetButtons();
    // False, with the refusal in the memo, while ED_VLANID is empty.
    bool VlanIdGiven();
    void UpdateCount();
    void FreeGridsAndBinders();
};

extern TVlanStaticForm *VlanStaticForm;
