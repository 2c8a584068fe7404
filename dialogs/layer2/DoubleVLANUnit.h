#pragma once
// The double VLAN table. Rows can be edited only while double VLAN is enabled on the device,
// as read when the dialog opens; otherwise only the unknown ports are shown.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TDoubleVLANForm : public TForm {
public:
    explicit TDoubleVLANForm(TComponent *AOwner);
    ~TDoubleVLANForm() override;

    TListView *lvDoubleVLAN;
    TEdit *edtID;
    TEdit *edtTPID;
    TEdit *edtName;
    TComboBox *cbxStatus;
    TLabel *Label2;
    TLabel *lbState;
    TLabel *lbmsg;
    TPageControl *PageControl1;
    TTabSheet *tbsUplink, *tbsAccess, *tbsUnknow;
    TScrollBox *ScrollBox1, *ScrollBox2, *ScrollBox3;
    TButton *RefreshBtn, *SetBtn, *AddBtn, *DeleteBtn, *CloseBtn;
    TMemo *Memo1;

    TStackingPortUitForm *UplinkGrid = nullptr;
    TStackingPortUitForm *AccessGrid = nullptr;
    TStackingPortUitForm *UnknownGrid = nullptr;
    VtSNMPRequest2Edits *StateRequest = nullptr;
    VtSNMPRequest2Edits *TableRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void AddBtnClick(TObject *Sender);
    void DeleteBtnClick(TObject *Sender);
    void lvDoubleVLANClick(TObject *Sender);
    void CloseBtnClick(TObject *Sender);

    bool ReadGlobalState();
    void ClearEntry();

private:
    void BuildLayout();
    void SendRow();
    bool StateEnabled() const { return lbState->Caption() == "enabled"; }
};

extern TDoubleVLANForm *DoubleVLANForm;
