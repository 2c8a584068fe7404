#pragma once
// The 802.1Q static unicast filtering table: for a VID and a unicast MAC address, the ports the
// address may be forwarded to. Rows are added as "permanent" and removed by writing "invalid".

#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TUnicastFilterInformationForm : public TForm {
public:
    explicit TUnicastFilterInformationForm(TComponent *AOwner);
    ~TUnicastFilterInformationForm() override;

    TListView *LV_dot1qStaticUnicastEntry;
    TEdit *ED_UnicastVID;
    TEdit *UnicastAddress;
    TComboBox *UStatus;
    TGroupBox *GroupBox1;  // "Allow To Go To Port"
    TButton *RefreshBtn;
    TButton *SetBtn;  // captioned "Add"
    TButton *DeleteBtn;
    TStaticText *ST_Count;
    TMemo *Memo1;

    std::vector<TStackingPortUitForm *> PortGrids;
    VtSNMPRequest2Edits *UnicastRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void DeleteBtnClick(TObject *Sender);
    void LV_dot1qStaticUnicastEntryClick(TObject *Sender);
    void LV_dot1qStaticUnicastEntryChange(TObject *Sender, TListItem *Item, TItemChange Change);

    void ClearUnicastEntry();

private:
    void BuildLayout();
    void UpdateCount();
    void NoSelectionState();
    void FreeGridsAndBinder();
};

extern TUnicastFilterInformationForm *UnicastFilterInformationForm;
