#pragma once
// The IPv6 access-control rules: match on the traffic class, the flow label or one address,
// with a priority action, permit or deny, ports, an Rx rate and a time range. Only checked
// fields are written; the port list always is.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TIpv6RuleForm : public TForm {
public:
    explicit TIpv6RuleForm(TComponent *AOwner);
    ~TIpv6RuleForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TPanel *Panel1;
    TEdit *edtRuleID;
    TEdit *edtRuleAccessID;
    TCheckBox *cbxRuleClass, *cbxRuleFlowlabel, *cbxRuleSrcIpv6addr, *cbxRuleDstIpv6addr, *cbxEnablePriority,
        *cbxPriority, *cbxReplacePriority, *cbxPermit, *cbxRxRate, *cbxTimeRange, *cbxRow;
    TEdit *edtRuleClass, *edtRuleFlowlabel, *edtRuleSrcIpv6addr, *edtRuleDstIpv6addr;
    TComboBox *PriorityComboBox;
    TEdit *PriorityEdit;
    TComboBox *ReplaceComboBox, *PermitComboBox;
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
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearRuleFields();
    bool CheckRuleFields();

private:
    void BuildLayout();
    void NoSelectionState();
    void WriteCheckedColumns();
    // The fields emptied and no row chosen; a failure to panel 0.
    TAclAfterward Afterward();
    std::vector<TAclRuleColumn> Columns;
};

extern TIpv6RuleForm *Ipv6RuleForm;
