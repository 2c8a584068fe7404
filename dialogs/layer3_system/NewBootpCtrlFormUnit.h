#pragma once
// The add dialog of the BOOTP/DHCP relay servers. Its edits are bound to the table form's
// binder, and Set runs that binder.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TNewBootpCtrlForm : public TForm {
public:
    explicit TNewBootpCtrlForm(TComponent *AOwner);
    ~TNewBootpCtrlForm() override;

    TEdit *Edit1;
    TEdit *Edit2;
    TBitBtn *DeleteBtn;  // captioned "Set"
    TBitBtn *BitBtn1;

    void FormActivate(TObject *Sender);
    void DeleteBtnClick(TObject *Sender);
    void BitBtn1Click(TObject *Sender);
};

extern TNewBootpCtrlForm *NewBootpCtrlForm;
