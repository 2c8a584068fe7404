#pragma once
// The add dialog of the IPv6 neighbour table: a static entry on interface 5121. Its controls
// are bound to the table form's binder, and Set runs that binder.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TARPIPv6ControlEditForm : public TForm {
public:
    explicit TARPIPv6ControlEditForm(TComponent *AOwner);
    ~TARPIPv6ControlEditForm() override;

    TEdit *edtIndex;
    TEdit *edtAddress;
    TEdit *edtMac;
    TComboBox *cbxType;
    TButton *btnSet;
    TButton *btnClose;

    void FormActivate(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);

    bool CheckNeighbour();
};

extern TARPIPv6ControlEditForm *ARPIPv6ControlEditForm;
