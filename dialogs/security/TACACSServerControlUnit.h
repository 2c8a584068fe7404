/*
 * Declares the server-group dialog. Its controls are public fields filled in by the constructor,
 * Binder stays null until FormCreate makes it, and AAASrvCtrlForm starts out null.
 */
#pragma once
// Adds a server to a server group or removes it from one.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TAAASrvCtrlForm : public TForm {
public:
    explicit TAAASrvCtrlForm(TComponent *AOwner);
    ~TAAASrvCtrlForm() override;

    TEdit *edtSrvGrpName, *edtSrvIP;
    TComboBox *cbxAuthPtcl, *cbxOper;
    TListView *lvOper;
    TButton *btnSet, *btnClose;
    TStatusBar *stbResult;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
};

extern TAAASrvCtrlForm *AAASrvCtrlForm;
