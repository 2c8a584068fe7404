#pragma once
// The RMON probe's capabilities and revisions, and its reset control.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

// The RMON groups that the program offers, shown as the probe's capabilities.
extern std::string ProbeCapabilitiesText;

class TProbeBasicInformationForm : public TForm {
public:
    explicit TProbeBasicInformationForm(TComponent *AOwner);
    ~TProbeBasicInformationForm() override;

    TPanel *Panel1;
    TButton *btnGet;
    TButton *btnSet;
    TPanel *Panel2;
    TStaticText *stCap;
    TStaticText *stSoftware;
    TStaticText *stHardware;
    TComboBox *cbxReset;
    TEdit *edtCap;  // hidden: the device's own capabilities value
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void btnGetClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
};

extern TProbeBasicInformationForm *ProbeBasicInformationForm;
