#pragma once
// The per-port VLAN table: port VLAN ID, acceptable frame types, ingress filtering and GVRP
// status of the selected port are written back.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TVLanPortInfomationForm : public TForm {
public:
    explicit TVLanPortInfomationForm(TComponent *AOwner);
    ~TVLanPortInfomationForm() override;

    TListView *LV_dot1qPortVlanEntry;
    TEdit *PortVLanID;
    TComboBox *AcceptableFrameTypes;
    TComboBox *IngressFiltering;
    TComboBox *GvrpStatus;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TStaticText *ST_Count;
    TMemo *Memo1;

    VtSNMPRequest2Edits *PortVlanRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void LV_dot1qPortVlanEntryChange(TObject *Sender, TListItem *Item, TItemChange Change);

private:
    void BuildLayout();
    void UpdateCount();
};

extern TVLanPortInfomationForm *VLanPortInfomationForm;
