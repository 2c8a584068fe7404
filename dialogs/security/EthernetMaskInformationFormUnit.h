#pragma once
// The Ethernet access-control profiles: which fields of a frame (VLAN, MAC addresses under a
// mask, 802.1p, Ethernet type) the rules of a profile look at. Profiles are added and deleted;
// one is changed by deleting it and adding it again.

#include <cstdint>
#include <string>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TEthernetMaskInformationForm : public TForm {
public:
    explicit TEthernetMaskInformationForm(TComponent *AOwner);
    ~TEthernetMaskInformationForm() override;

    TListView *ListView1;
    TPanel *Panel1;
    TEdit *IDEdit;
    TComboBox *UseVLanComBo;
    TComboBox *MacMaskStateComBo;
    TEdit *MacAddMaskSourceEdit;
    TEdit *MacMaskDstEdit;
    TComboBox *Use8021pComBo;
    TComboBox *UseEthTypeCombo;
    TComboBox *RowStatusComBo;
    TButton *BT_Get;
    TButton *AddBtn;
    TButton *BT_Delete;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void BT_GetClick(TObject *Sender);
    void AddBtnClick(TObject *Sender);
    void BT_DeleteClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearMaskFields();
    bool CheckMaskProfile();
    void SendMaskProfile();

private:
    void BuildLayout();
    void NoSelectionState();
    void RowSelectedState();
    // No row chosen and the fields emptied; a failure to panel 0.
    TAclAfterward Afterward();
};
