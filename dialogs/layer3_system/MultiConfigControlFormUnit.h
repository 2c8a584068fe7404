#pragma once
// The configuration slots with the action last set for each; the edit dialog
// (MultiConfigControlEditFormUnit) sets the action of the selected slot through this form's
// binder.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TMultipleConfigControlForm : public TForm {
public:
    explicit TMultipleConfigControlForm(TComponent *AOwner);
    ~TMultipleConfigControlForm() override;

    TPanel *Panel3;
    TButton *btnEdit;
    TButton *btnGet;
    TButton *btnClose;
    TPanel *Panel2;
    TListView *ListView1;
    TMemo *Memo1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void btnGetClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1DblClick(TObject *Sender);
};

extern TMultipleConfigControlForm *MultipleConfigControlForm;
