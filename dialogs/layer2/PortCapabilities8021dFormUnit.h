#pragma once
// The capabilities of every bridge port, read only, with the number of rows; its Refresh
// waits for the read idle flag of the hidden flag form.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TPortCapabilities8021dForm : public TForm {
public:
    explicit TPortCapabilities8021dForm(TComponent *AOwner);
    ~TPortCapabilities8021dForm() override;

    TListView *LV_dot1dPortCapabilitiesEntry;
    TStaticText *ST_Count;
    TButton *RefreshBtn;
    TMemo *Memo1;

    VtSNMPRequest2Edits *CapabilitiesRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    // Runs on every change of the list's rows (the toolkit's change notification).
    void LV_dot1dPortCapabilitiesEntryChanging(TObject *Sender, TListItem *Item, TItemChange Change);
};

extern TPortCapabilities8021dForm *PortCapabilities8021dForm;
