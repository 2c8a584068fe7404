#pragma once
// Sets the action of one configuration slot; activating a configuration is followed by a timed
// progress dialog. No binder of its own: the table form binds these combos to its binder.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TMultiConfigControlEditForm : public TForm {
public:
    explicit TMultiConfigControlEditForm(TComponent *AOwner);
    ~TMultiConfigControlEditForm() override;

    TLabel *Label1;
    TComboBox *cbxCtrlID;
    TLabel *Label2;
    TComboBox *cbxCfgAction;
    TButton *btnSet;
    TButton *btnClose;

    void FormCreate(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
};

extern TMultiConfigControlEditForm *MultiConfigControlEditForm;
