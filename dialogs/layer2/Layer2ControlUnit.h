#pragma once
// The switch-wide layer-2 scalars, each row with a check box: "Set Checked" writes the checked
// rows only. The web and telnet TCP ports are read and written only while their interface is
// enabled.

#include <cstdint>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TLayer2ControlForm : public TForm {
public:
    explicit TLayer2ControlForm(TComponent *AOwner);
    ~TLayer2ControlForm() override;

    TComboBox *IGMPComBo, *SnoopingComBo, *RmonComBo, *CleanComBo;
    TEdit *VlanEdit, *edtMVlanID;
    TComboBox *cbxMACNotify;
    TEdit *edtNotifySize, *edtNotifyInterval;
    TComboBox *WebStateComBo, *TelStateComBo, *IPConfigComBo;
    TEdit *WebPortEdit, *TelPortEdit;
    TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13, *CheckBox14, *CheckBox15;
    TLabel *lbPOE;      // hidden, as its box and combo: bound to nothing
    TComboBox *cbxPOE;
    TMemo *Memo1;
    TButton *GetButton, *SetButton, *CheckButton, *ClearButton, *CloseButton;

    VtSNMPRequest2Edits *ScalarRequest = nullptr;
    VtSNMPRequest2Edits *WebPortRequest = nullptr;
    VtSNMPRequest2Edits *TelnetPortRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void WebStateComBoChange(TObject *Sender);
    void TelStateComBoChange(TObject *Sender);
    void GetButtonClick(TObject *Sender);
    void SetButtonClick(TObject *Sender);
    void CheckButtonClick(TObject *Sender);
    void ClearButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);

    bool CheckLayer2Fields();
    void SendCheckedScalars();

    // The row check box and control of each scalar item, in item order.
    std::vector<TCheckBox *> RowChecks() const;
    std::vector<TWinControl *> RowControls() const;

private:
    void BuildLayout();
    void ReadAll();
    bool AnyBusy() const;
    void WritePort(TComboBox *State, TCheckBox *PortCheck, VtSNMPRequest2Edits *Binder, TEdit *PortEdit);
};

extern TLayer2ControlForm *Layer2ControlForm;
