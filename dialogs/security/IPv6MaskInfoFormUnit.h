#pragma once
// The IPv6 access-control mask profiles: a profile masks either the traffic class and flow
// label or the source and/or destination address; a pair of radio buttons chooses which, and
// the columns of the other kind are left out of an Add.

#include <cstdint>
#include <string>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TIPv6MaskInfoForm : public TForm {
public:
    explicit TIPv6MaskInfoForm(TComponent *AOwner);
    ~TIPv6MaskInfoForm() override;

    TListView *ListView1;
    TPanel *Panel1;
    TEdit *edtMaskID;
    TComboBox *cbxStatus;
    TPanel *Panel2;
    TRadioButton *RadioButton1;
    TComboBox *cbxMaskClass;
    TComboBox *cbxMaskFlowlabel;
    TRadioButton *RadioButton2;
    TComboBox *cbxMaskState;
    TEdit *edtSrcMask;
    TEdit *edtDstMask;
    TButton *GetButton;
    TButton *AddButton;
    TButton *DeleteButton;
    TButton *EditButton;  // never shown
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void GetButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearMaskFields();
    bool CheckIpv6MaskFields();
    void ExcludeUnusedMaskColumns();

private:
    void BuildLayout();
    void DefaultSelections();
    void NoSelectionState();
    // No row chosen and the fields emptied; a failure to panel 0.
    TAclAfterward Afterward();
};

extern TIPv6MaskInfoForm *IPv6MaskInfoForm;
