/*
 * Declares the read-only MLD snooping group form. Its list view and detail controls are filled by
 * one binder, and its member ports show in a stacked-port grid.
 */
#pragma once
// The MLD snooping groups, read only: VLAN, IPv6 group, MAC address, member ports and report
// count.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TMLD_SnoopingGroupForm : public TForm {
public:
    explicit TMLD_SnoopingGroupForm(TComponent *AOwner);
    ~TMLD_SnoopingGroupForm() override;

    TListView *ListView1;
    TStaticText *stVID;
    TEdit *edtIPAddress;
    TEdit *edtMAC;
    TEdit *edtCount;
    TPanel *StackingPortPanel;
    TButton *btnGet;
    TStatusBar *StatusBar1;

    TStackingPortUitForm *MemberGrid = nullptr;
    // Made in FormCreate; freed and nulled on close or on destruction.
    VtSNMPRequest2Edits *GroupRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void ListView1Click(TObject *Sender);

    void ClearGroupEntry();
};

extern TMLD_SnoopingGroupForm *MLD_SnoopingGroupForm;
