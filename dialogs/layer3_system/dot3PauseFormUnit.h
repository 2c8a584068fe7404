#pragma once
// Each interface's pause admin and oper modes; sets the admin mode of the selected interface and
// reads its pause-frame counters on a timer.

#include "dialogs/layer3_system/Dot3MonitorForm.h"

class Tdot3PauseForm : public TDot3MonitorForm {
public:
    explicit Tdot3PauseForm(TComponent *AOwner);

    TButton *btnSet;
    TLabel *Label1;
    TComboBox *cbxAdminMode;
    TEdit *edtIndex;  // hidden: the selected interface's index

    void btnSetClick(TObject *Sender);
    static void Dot3PauseGetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);

protected:
    void BindTableControls() override;
    void ClearExtras() override;
    void AfterRowClick() override;
    void AfterFormCreate() override;
};

extern Tdot3PauseForm *dot3PauseForm;
