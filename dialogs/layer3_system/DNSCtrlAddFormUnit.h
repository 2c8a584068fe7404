#pragma once
// The add dialog of the DNS relay static entries. Its controls are bound to the table form's
// binder, and Add runs that binder.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TDNSCtrlAddForm : public TForm {
public:
    explicit TDNSCtrlAddForm(TComponent *AOwner);
    ~TDNSCtrlAddForm() override;

    TEdit *edtName;
    TEdit *edtIP;
    TComboBox *cbxState;
    TButton *btnAdd;
    TButton *btnClose;

    void FormActivate(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
};

extern TDNSCtrlAddForm *DNSCtrlAddForm;
