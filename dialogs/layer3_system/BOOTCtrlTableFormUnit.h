#pragma once
// The BOOTP/DHCP relay servers: one row per interface name and server address. Pairs are added
// through the add dialog (NewBootpCtrlFormUnit) that shares this form's binder, and removed here.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TBOOTCtrlTableForm : public TForm {
public:
    explicit TBOOTCtrlTableForm(TComponent *AOwner);
    ~TBOOTCtrlTableForm() override;

    TPanel *Panel1;
    TBitBtn *RefreshBtn;
    TBitBtn *DeleteBtn;
    TBitBtn *AddBtn;
    TBitBtn *CloseBtn;
    TComboBox *ComboBox1;  // carries the row state to the binder
    TPanel *Panel2;
    TMemo *Memo1;
    TListView *ListView1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void DeleteBtnClick(TObject *Sender);
    void AddBtnClick(TObject *Sender);
    void CloseBtnClick(TObject *Sender);
};

extern TBOOTCtrlTableForm *BOOTCtrlTableForm;
