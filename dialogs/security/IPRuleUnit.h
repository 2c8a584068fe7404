#pragma once
// The IPv4 access-control rules: match on addresses, DSCP and protocol fields, with a priority
// action, a DSCP replacement, permit or deny, ports, an Rx rate and a time range. Only checked
// columns are written; the port list always is.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TIPRuleForm : public TForm {
public:
    explicit TIPRuleForm(TComponent *AOwner);
    ~TIPRuleForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TPanel *Panel1;
    TEdit *IPRuleEdit;
    TEdit *AccessIDEdit;
    TCheckBox *cbxSourceIP, *cbxDestIP, *cbxDscp, *cbxProtocol, *cbxRuleIcmp, *cbxRuleIgmp, *cbxSourcePort,
        *cbxDestPort, *cbxFBs, *cbxProtocolID, *cbxUserMask, *cbxEnablePriority, *cbxPriority, *cbxReplacePriority,
        *cbxEnableReplaceDscp, *cbxValue, *cbxPermit, *cbxRxRate, *cbxTimeRange, *cbxRow;
    TEdit *SourceIPEdit, *DestIPEdit, *DSCPEdit;
    TComboBox *ProtocolComboBox, *RuleIcmpComboBox, *RuleIgmpComboBox;
    TEdit *SourcePortEdit, *DestPortEdit, *FlagEdit, *ProtocolIDEdit, *UserMaskEdit;
    TComboBox *PriorityComboBox;
    TEdit *PriorityEdit;
    TComboBox *ReplaceComboBox, *EnableReplComboBox;
    TEdit *DSCPValueEdit;
    TComboBox *PermitComboBox;
    TEdit *RxRateEdit, *edtTimeRange;
    TComboBox *RowComboBox;
    TPanel *StackingPortPanel;
    TStackingPortUitForm *StackingPortForm = nullptr;
    TButton *GetButton, *EditButton, *AddButton, *DeleteButton, *CheckButton, *UncheckButton;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void GetButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void EditButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void CheckButtonClick(TObject *Sender);
    void UncheckButtonClick(TObject *Sender);
    void PriorityComboBoxChange(TObject *Sender);
    void PermitComboBoxChange(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearRuleFields();
    bool CheckRuleFields();
    void ExcludeRuleProtocolColumns();

private:
    void BuildLayout();
    void NoSelectionState();
    void WriteCheckedColumns();
    void WriteRowStatusOnly();
    // No row chosen and the fields emptied; a failure to panel 0.
    TAclAfterward Afterward();
    std::vector<TAclRuleColumn> Columns;
};

extern TIPRuleForm *IPRuleForm;
