#pragma once
// Asks the device to delete one entry learned by port security: VLAN name, port and MAC
// address written together with the action "start".

#include <memory>

#include "dialogs/common/StackPortGrid.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TPrtSecDelCtrlForm : public TForm {
public:
    explicit TPrtSecDelCtrlForm(TComponent *AOwner);
    ~TPrtSecDelCtrlForm() override;

    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit *edtVlan;
    TEdit *PortEdit;
    TEdit *edtMac;
    TGroupBox *GroupBox1;  // hidden, with the unit edit
    TEdit *UnitEdit;
    TEdit *edtPort;       // hidden: the global port number written
    TComboBox *cbxOper;   // hidden: the action
    TButton *btnRefresh;
    TButton *btnSet;
    TStatusBar *StatusBar1;

    std::unique_ptr<VtSNMPRequest2Edits> Binder;
    TUnitInformationList SecurityEreaseLockUnitInfoList;

    void FormCreate(TObject *Sender);
    void btnRefreshClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    bool CheckDeleteFields();
    bool CheckDeletePort();
    int UnitPortCount(int Unit) const;

private:
    void BuildLayout();
    void ReadAndShow();
};

extern TPrtSecDelCtrlForm *PrtSecDelCtrlForm;
