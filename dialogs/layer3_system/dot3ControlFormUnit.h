#pragma once
// Each interface's MAC-control function support, and the selected interface's count of
// received unknown MAC-control opcodes, read on a timer.

#include "dialogs/layer3_system/Dot3MonitorForm.h"

class Tdot3ControlForm : public TDot3MonitorForm {
public:
    explicit Tdot3ControlForm(TComponent *AOwner);

    TLabel *Label1;
    TCheckBox *CheckBox1;  // bit 0, the one shown
    TCheckBox *CheckBox2;
    TCheckBox *CheckBox3;
    TCheckBox *CheckBox4;
    TCheckBox *CheckBox5;
    TCheckBox *CheckBox6;
    TCheckBox *CheckBox7;
    TCheckBox *CheckBox8;

    static void Dot3ControlGetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);

protected:
    void BindTableControls() override;
    void ClearExtras() override;
};

extern Tdot3ControlForm *dot3ControlForm;
