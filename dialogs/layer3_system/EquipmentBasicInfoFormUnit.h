#pragma once
// The equipment's capacity and mode, read-only in effect. Closing it makes the main window read
// the stacking mode again.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TEquipmentBasicInfoForm : public TForm {
public:
    explicit TEquipmentBasicInfoForm(TComponent *AOwner);
    ~TEquipmentBasicInfoForm() override;

    TPanel *Panel1;
    TBitBtn *BitBtn1;
    TBitBtn *bbtnSet;  // never shown
    TPanel *Panel2;
    TPanel *Panel4;
    TLabel *Label1;
    TEdit *Edit1;
    TLabel *Label5;
    TComboBox *cbxStackMode;
    TPanel *Panel3;
    TMemo *Memo1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void BitBtn1Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
};

extern TEquipmentBasicInfoForm *EquipmentBasicInfoForm;
