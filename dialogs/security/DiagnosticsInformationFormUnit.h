/*
 * Declares the diagnostics viewer. The shared layout fills the four control members, FormCreate
 * makes Binder, and the constructor hooks the create, refresh and close handlers.
 */
#pragma once
// The per-MAC 802.1X authenticator diagnostics counters, read-only.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TDiagnosticsInformationForm : public TForm {
public:
    explicit TDiagnosticsInformationForm(TComponent *AOwner);
    ~TDiagnosticsInformationForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *Panel1;
    TButton *Button1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void Button1Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
};

extern TDiagnosticsInformationForm *DiagnosticsInformationForm;
