#pragma once
// The bridge parameters of spanning tree: version, timers, hops, hold count, BPDU forwarding
// and loop-back detection. The timers are checked against each other before a write, and MSTP
// is written without the bridge hello time.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TSTP_Info : public TForm {
public:
    explicit TSTP_Info(TComponent *AOwner);
    ~TSTP_Info() override;

    TComboBox *Combo_STPVersion;
    TEdit *ET_AgingTime;
    TEdit *ET_HelloTime;
    TEdit *ET_ForwardDelay;
    TEdit *ET_Priority;  // the max hops
    TEdit *ED_TxHoldCount;
    TComboBox *Combo_BPDU;
    TComboBox *Combo_LBD;
    TEdit *ET_LBDRecover;
    TButton *BT_Get;
    TButton *BT_Set;
    TStatusBar *StatusBar1;
    TListView *ListView1;  // hidden: the one row the MSTP write takes its values from
    TLabel *lbMSTPState;   // hidden: spanning tree "enabled" or "disabled"

    VtSNMPRequest2Edits *MstpRequest = nullptr;
    VtSNMPRequest2Edits *StateRequest = nullptr;
    VtSNMPRequest2Edits *ParameterRequest = nullptr;

    void FormCreate(TObject *Sender);
    void BT_GetClick(TObject *Sender);
    void BT_SetClick(TObject *Sender);
    void Combo_STPVersionChange(TObject *Sender);

private:
    void BuildLayout();
    void HelloTimeOff();
    void ShowFailure(const std::string &Message);
    void ValidationMessage(const std::string &Text);
};

extern TSTP_Info *STP_Info;
