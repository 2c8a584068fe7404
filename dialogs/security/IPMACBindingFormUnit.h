/*
 * Declares the IP-MAC binding dialog: the list and the edit panel, with its address edits, mode
 * and hidden status combos and port panel, plus the one binder and port grid it owns.
 */
#pragma once
// The IP-MAC-port binding table: each row binds an address to a MAC address, ports and a mode.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;
class TStackingPortUitForm;

class TIPMACBindingForm : public TForm {
public:
    explicit TIPMACBindingForm(TComponent *AOwner);
    ~TIPMACBindingForm() override;

    TListView *ListView1;
    TPanel *EditPanel;
    TEdit *edtIpAddr, *edtMacAddr;
    TComboBox *cbxMode, *ComboStatus;
    TPanel *StackingPortPanel;
    TStatusBar *StatusBar1;
    TButton *btnGet, *btnEdit, *btnAdd, *btnDelete, *btnClose;

    // The first picker built into StackingPortPanel, or null. The binder's port item is bound only
    // when it exists.
    TStackingPortUitForm *PortGrid = nullptr;
    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);

private:
    void ResetControls();
    void ResetAfterFailedWrite();
    bool CheckAddresses();
    void WriteRow();
};

extern TIPMACBindingForm *IPMACBindingForm;
