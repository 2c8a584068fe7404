/*
 * Declares the guest VLAN dialog: the name edit, port group box and hidden delete combo it binds,
 * plus the two binders and port grid it owns and frees in FreeBindersAndGrid.
 */
#pragma once
// The 802.1X guest VLAN: its name and member ports, and the device's delete action.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;
class TStackingPortUitForm;

class TGuestVlanForm : public TForm {
public:
    explicit TGuestVlanForm(TComponent *AOwner);
    ~TGuestVlanForm() override;

    TEdit *edtName;
    TGroupBox *gbStackingPort;
    TComboBox *cbxDel;
    TButton *BT_Get;
    TBitBtn *SetBtn, *DelBtn;
    TButton *BT_Close;
    TStatusBar *StatusBar1;

    // The first picker built into gbStackingPort, or null when none was built.
    TStackingPortUitForm *PortGrid = nullptr;
    VtSNMPRequest2Edits *GuestVlanBinder = nullptr;
    VtSNMPRequest2Edits *DeleteBinder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void BT_GetClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void DelBtnClick(TObject *Sender);
    void BT_CloseClick(TObject *Sender);

private:
    void FreeBindersAndGrid();
};

extern TGuestVlanForm *GuestVlanForm;
