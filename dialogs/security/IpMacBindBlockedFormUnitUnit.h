/*
 * The constructor creates all controls in code, and the handlers it wires as lambdas share one
 * Binder pointer that FormCreate fills.
 */
#pragma once
// The addresses the device has blocked for breaking an IP-MAC binding; Delete releases one.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TIpMacBindBlockedForm : public TForm {
public:
    explicit TIpMacBindBlockedForm(TComponent *AOwner);
    ~TIpMacBindBlockedForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TComboBox *ComboType;
    TPanel *ButtonPanel;
    TButton *btnGet, *btnDelete, *btnClose;

    // Null until FormCreate; btnGetClick and btnDeleteClick test it before use.
    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
};

extern TIpMacBindBlockedForm *IpMacBindBlockedForm;
