#pragma once
// The GARP timers of every port, read only, with the number of rows; its Refresh waits for the
// idle flags of the hidden flag form.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TGARPForm : public TForm {
public:
    explicit TGARPForm(TComponent *AOwner);
    ~TGARPForm() override;

    TListView *LV_dot1dPortGarpEntry;
    TStaticText *ST_Count;
    TButton *RefreshBtn;
    TButton *SetBtn;  // hidden, as the panel of edits below
    TPanel *EditPanel;
    TEdit *GarpJoinTime;
    TEdit *GarpLeaveTime;
    TEdit *GarpLeaveAllTime;
    TMemo *Memo1;

    VtSNMPRequest2Edits *GarpRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void LV_dot1dPortGarpEntryChange(TObject *Sender, TListItem *Item, TItemChange Change);
};

extern TGARPForm *GARPForm;
