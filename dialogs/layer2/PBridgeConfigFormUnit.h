#pragma once
// The device's extended bridge capabilities and whether traffic classes are enabled; read only.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TPBridgeConfigForm : public TForm {
public:
    explicit TPBridgeConfigForm(TComponent *AOwner);
    ~TPBridgeConfigForm() override;

    TStaticText *Edit_DeviceCapabilities;
    TComboBox *TrafficClassesState;
    TButton *BT_Get;
    TButton *BT_Set;  // hidden, as GmrpStatus
    TComboBox *GmrpStatus;
    TMemo *Memo1;

    VtSNMPRequest2Edits *CapabilitiesRequest = nullptr;
    VtSNMPRequest2Edits *TrafficClassRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void BT_GetClick(TObject *Sender);
    void BT_SetClick(TObject *Sender);
};

extern TPBridgeConfigForm *PBridgeConfigForm;
