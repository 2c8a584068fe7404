/*
 * Declares the SSL form: its controls, the hidden cipher-suite edit, the binder, and the static
 * read callback that receives the form as its context.
 */
#pragma once
// The SSL settings: the administrative state, four cipher suites shown as combos over one bit
// string, and the cache time-out.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;
class VtSNMPRequest2Controls;
struct VtSNMPError;

class TSSLManagementForm : public TForm {
public:
    explicit TSSLManagementForm(TComponent *AOwner);
    ~TSSLManagementForm() override;

    TComboBox *cbxSSLVersion;
    TEdit *edtCacheTimeOut;
    TComboBox *cbxciphersuites1, *cbxciphersuites2, *cbxciphersuites3, *cbxciphersuites4;
    TEdit *edtciphersuites;
    TButton *btnGet, *btnSet;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
    // Static so that it can be registered as a plain callback; Context is the form.
    static void ShowCipherSuites(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);
    void DecodeCipherSuites();
    std::string EncodeCipherSuites();

private:
    // The k-th cipher-suite combo, for k from 0 to 3.
    TComboBox *Suite(int k) const;
};

extern TSSLManagementForm *SSLManagementForm;
