#pragma once
// The edit dialog of the limited IP multicast table: one port's range, access and state,
// written through the main dialog's binder.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TIpLimitedMulticastForm;

class TIpLimitedMulticastEditForm : public TForm {
public:
    explicit TIpLimitedMulticastEditForm(TComponent *AOwner);
    ~TIpLimitedMulticastEditForm() override;

    TStaticText *stIndex;
    TEdit *edtHead;
    TEdit *edtTail;
    TComboBox *cbxAccess;
    TComboBox *cbxState;
    TComboBox *cbxDelState;  // hidden, with its label
    TLabel *lblDelState;
    TButton *btnSet;
    TButton *btnClose;
    TStatusBar *stbResult;

    // The dialog whose binder the controls are bound to.
    TIpLimitedMulticastForm *MainDialog = nullptr;

    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);

    bool CheckLimitedMulticastRange();

private:
    void BuildLayout();
};

extern TIpLimitedMulticastEditForm *IpLimitedMulticastEditForm;
