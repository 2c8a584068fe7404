#pragma once
// The edit dialog of one MSTP port: it shows the selected port through its parent's binder and
// writes it with that binder.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TMSTPPortStateEditForm : public TForm {
public:
    explicit TMSTPPortStateEditForm(TComponent *AOwner);
    ~TMSTPPortStateEditForm() override;

    TEdit *edtPortIndex;
    TEdit *edtOperHelloTime;
    TEdit *edtAdminHelloTime;
    TComboBox *cbxPortEnable;
    TEdit *edtExtPathCost;
    TComboBox *cbxMigration;
    TComboBox *cbxAdminEdgePort;
    TComboBox *cbxOperEdgePort;
    TComboBox *cbxAdminP2P;
    TComboBox *cbxOperP2P;
    TComboBox *cbxSTPlbd;
    TComboBox *cbxBPDUFlt;
    TButton *btnEdit;  // "Set"
    TButton *btnClose;

    void FormActivate(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
};

extern TMSTPPortStateEditForm *MSTPPortStateEditForm;
