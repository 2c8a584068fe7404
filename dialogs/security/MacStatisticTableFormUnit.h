/*
 * Declares that form: the constructor's layout call creates the four controls, and Binder stays
 * null until FormCreate makes it and is freed again on close.
 */
#pragma once
// The per-MAC EAPOL frame statistics of the 802.1X authenticator, read-only.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TMacStatisticTableForm : public TForm {
public:
    explicit TMacStatisticTableForm(TComponent *AOwner);
    ~TMacStatisticTableForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *Panel1;
    TButton *Button1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void Button1Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
};

extern TMacStatisticTableForm *MacStatisticTableForm;
