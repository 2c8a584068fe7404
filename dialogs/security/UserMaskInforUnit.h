#pragma once
// The packet-content (user-defined) access-control mask profiles: the ports a profile filters
// and up to five offset groups of 16 bytes, each a mask of up to 32 hex digits, at most two
// of them other than all zeros.

#include <cstdint>
#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

// An offset-group text: empty, or at most 32 hex digits of either case.
bool IsValidOffsetText(const std::string &Text);

class TUserMaskInfoForm : public TForm {
public:
    explicit TUserMaskInfoForm(TComponent *AOwner);
    ~TUserMaskInfoForm() override;

    TListView *ListView1;
    TPanel *Panel1;
    TEdit *Edit1;
    TEdit *Edit5, *Edit3, *Edit4, *Edit6, *Edit7;  // offset groups 0-15 ... 64-79
    TComboBox *ComboBox1;
    TPanel *StackingPortPanel;
    TStackingPortUitForm *StackingPortForm = nullptr;
    TButton *GetButton, *OperButton, *AddButton, *DeleteButton;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void GetButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void OperButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearPayloadMaskFields();

private:
    void BuildLayout();
    void NoSelectionState();
    int GroupsInUse() const;
    // Leaves empty groups out and checks the others; false (flags back) on a refused text.
    bool ExcludeEmptyGroups();
    void Write(bool LeaveOutUncheckedPorts);
};

extern TUserMaskInfoForm *UserMaskInfoForm;
