#pragma once
// The Ethernet access-control rules: match on a VLAN name, MAC addresses, 802.1p and Ethernet
// type, with a priority action, permit or deny, ports, an Rx rate and a time range. Only
// checked columns are written; the port list always is.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TEthernetInformationRuleForm : public TForm {
public:
    explicit TEthernetInformationRuleForm(TComponent *AOwner);
    ~TEthernetInformationRuleForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TPanel *Panel1;
    TEdit *MaskIDEdit;
    TEdit *AccessEdit;
    TCheckBox *cbxVlan, *cbxSource, *cbxDestination, *cbxIEEE802dot1P, *cbxEtherType, *cbxEnablePriority,
        *cbxPriority, *cbxReplacePriority, *cbxPermit, *cbxRxRate, *cbxTimeRange, *cbxRow;
    TEdit *VlanRuleEdit, *SourceMACEdit, *DestMACEdit, *IEEE8021pEdit, *EthTypeEdit;
    TComboBox *EnablePriorityComboBox;
    TEdit *PriorityEdit;
    TComboBox *ReplacePriorityComboBox, *PermitComboBox;
    TEdit *RxRateEdit, *edtTimeRange;
    TComboBox *RowComboBox;
    TPanel *StackingPortPanel;
    TStackingPortUitForm *StackingPortForm = nullptr;
    TButton *GetButton, *EditButton, *AddButton, *DeleteButton, *AddCheckButton, *CleanCheButton;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void GetButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void EditButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void AddCheckButtonClick(TObject *Sender);
    void CleanCheButtonClick(TObject *Sender);
    void EnablePriorityComboBoxChange(TObject *Sender);
    void PermitComboBoxChange(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearRuleFields();
    bool CheckRuleFields();

private:
    void BuildLayout();
    void NoSelectionState();
    void WriteCheckedColumns();
    void WriteRowStatusOnly();
    // No row chosen and the fields emptied; a failure to panel 0.
    TAclAfterward Afterward();
    std::vector<TAclRuleColumn> Columns;
};

extern TEthernetInformationRuleForm *EthernetInformationRuleForm;
