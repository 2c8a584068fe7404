#pragma once
// The device-wide double VLAN state: a change resets the device's configuration, so the
// dialog asks first and waits out the device with a timed progress dialog.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TDVStateForm : public TForm {
public:
    explicit TDVStateForm(TComponent *AOwner);
    ~TDVStateForm() override;

    TComboBox *cbxState;
    TButton *btnGet;
    TButton *btnSet;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *StateRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
};

extern TDVStateForm *DVStateForm;
