#pragma once
// The add/edit dialog of the IP interface table. It has no binder of its own: the table form
// binds these controls to its binder, and Set runs that binder.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TIPCtrlEdtForm : public TForm {
public:
    explicit TIPCtrlEdtForm(TComponent *AOwner);
    ~TIPCtrlEdtForm() override;

    TEdit *edtIPAddr;
    TEdit *edtIndex;
    TEdit *edtInterface;
    TEdit *edtMask;
    TEdit *edtVlan;
    TComboBox *cbxMode;
    TComboBox *cbxSecondary;
    TComboBox *cbxOper;
    TComboBox *cbxState;
    TButton *btnSet;
    TButton *btnClose;
    TStatusBar *stbResult;

    int EditMode = 0;  // 0 add, 1 edit

    void FormActivate(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);

    bool CheckAddInput();
    bool CheckEditInput();
    bool CheckAddressAndMask();
    bool IsValidInterfaceMask();
    bool IsSubnetUnused();
    bool CheckIfIndex();
    bool CheckInterfaceName();
    bool CheckVlanRules();
    bool CheckChoices();
    bool IsAcceptableHostIp();

    // The network part kept by an interface mask: "10.1.2.3" with "255.255.0.0" gives "10.1.0.0".
    static std::string SubnetKey(const std::string &Address, const std::string &Mask);
};

extern TIPCtrlEdtForm *IPCtrlEdtForm;
