#pragma once
// The packet-content (user-defined) access-control rules: up to five offset-group values (at
// most two in use), an optional priority and DSCP action, permit or deny and the row status.
// Only checked fields are written; permit "deny" takes the priority and DSCP action out.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TUserDefinedInformationRuleForm : public TForm {
public:
    explicit TUserDefinedInformationRuleForm(TComponent *AOwner);
    ~TUserDefinedInformationRuleForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TPanel *Panel1;
    TEdit *ProfileIDEdit, *AccessIDEdit;
    TCheckBox *cbxGroupFirst, *cbxGroupSecond, *cbxGroupThird, *cbxGroupForth, *cbxGroupFifth, *cbxEnablePriority,
        *cbxPriority, *cbxReplace, *cbxEnableReplace, *cbxReplaceDscp, *cbxPermit, *cbxRow;
    TEdit *OffsetGroupFirstEdit, *OffsetGroupSecondEdit, *OffsetGroupThirdEdit, *OffsetGroupForthEdit,
        *OffsetGroupFifthEdit;
    TComboBox *EnablePriComboBox;
    TEdit *PriorityEdit;
    TComboBox *ReplPriyComboBox, *EnableReplComboBox;
    TEdit *ReplDSCPEdit;
    TComboBox *PermitComboBox, *RowComboBox;
    TButton *GetButton, *EditButton, *AddButton, *DeleteButton, *CheckButton, *UncheckButton;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void GetButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void PermitComboBoxChange(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void CheckButtonClick(TObject *Sender);
    void UncheckButtonClick(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearPayloadRuleFields();
    // Leaves unchecked columns out; false (message shown) for a refused group text.
    bool ExcludeUncheckedRuleColumns();

private:
    void BuildLayout();
    void NoSelectionState();
    void SetPriorityControlsEnabled(bool Enabled);
    int GroupsInUse() const;
    bool EmptyIdRefused();
    // The write of Add and Edit; LeaveOutRowStatus when its box is unchecked in an Edit.
    void WriteColumns(bool LeaveOutRowStatus);
    void WriteRowStatusOnly();
    // No row chosen, the fields emptied, the priority controls as Permit says; a failure to
    // panel 0.
    TAclAfterward Afterward();
    std::vector<TAclRuleColumn> Columns;
};

// Exported, but the menu command holds the form locally.
extern TUserDefinedInformationRuleForm *UserDefinedInformationRuleForm;
