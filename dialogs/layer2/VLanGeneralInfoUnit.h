/*
 * Declares the form that shows the bridge's VLAN scalars; its controls are public so the .cpp can
 * bind them, and one binder pointer, null until FormCreate, carries every read and write.
 */
#pragma once
// The 802.1Q bridge's VLAN scalars and its GVRP status, the one value it writes.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TVLanGeneralInfoForm : public TForm {
public:
    explicit TVLanGeneralInfoForm(TComponent *AOwner);
    ~TVLanGeneralInfoForm() override;

    TStaticText *VlanVersionNumber;
    TStaticText *MaxVlanId;
    TStaticText *MaxSupportedVlans;
    TStaticText *CurrentNumOfVlans;
    TComboBox *GvrpStatus;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TMemo *Memo1;

    // Null until FormCreate creates it; each handler tests it before use.
    VtSNMPRequest2Edits *VlanGeneralRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);

private:
    void BuildLayout();
};

extern TVLanGeneralInfoForm *VLanGeneralInfoForm;
