#pragma once
// The device's port mirroring: the target port, the ingress and egress source lists and the
// state, written together once the target is known to exist, to be no source and no member of
// an enabled trunk.

#include <memory>

#include "dialogs/common/StackPortGrid.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TPortMirrorForm : public TForm {
public:
    explicit TPortMirrorForm(TComponent *AOwner);
    ~TPortMirrorForm() override;

    TGroupBox *GroupBox2;  // the target port
    TLabel *Label1, *Label2, *Label3;
    TEdit *UnitEdit;
    TEdit *PortEdit;
    TEdit *ET_TargetPort;  // hidden: the target's global number
    TCheckBox *CK_Status;
    TGroupBox *GroupBox1;  // "Source Port"
    TGroupBox *IngressPortGB;
    TGroupBox *EgressPortGB;
    TButton *BT_Refresh;
    TButton *BT_Set;
    TButton *btnRemove;     // hidden; nothing shows it
    TButton *btnSetstatus;  // hidden; nothing shows it
    TStatusBar *StatusBar1;
    // The trunk table, read only to check the target: never shown.
    TListView *LV_PortTrunk;
    TEdit *ED_MasterPort;
    TPanel *StackingPortPanel;

    std::unique_ptr<VtSNMPRequest2Edits> MirrorBinder;
    std::unique_ptr<VtSNMPRequest2Edits> TrunkBinder;
    TStackingPortUitForm *IngressGrid = nullptr;
    TStackingPortUitForm *EgressGrid = nullptr;
    TStackingPortUitForm *TrunkMemberGrid = nullptr;
    TUnitInformationList UnitInformationMirrorList;

    void FormCreate(TObject *Sender);
    void BT_RefreshClick(TObject *Sender);
    void BT_SetClick(TObject *Sender);
    void ET_TargetPortChange(TObject *Sender);
    void UnitEditKeyPress(TObject *Sender, char &Key);
    void PortEditKeyPress(TObject *Sender, char &Key);
    void FormClose(TObject *Sender, TCloseAction &Action);

    bool IsMirrorUnitPresent(int Unit) const;
    bool CheckMirrorPort(int Unit, int Port);
    bool CheckMirrorTarget();
    bool CheckTargetNotTrunkMember(int Unit, int Port);
    static bool NoPortChecked(const TStackingPortUitForm *Grid);

private:
    void BuildLayout();
    void BuildTrunkMemberGrid();
    static bool PortChecked(const TStackingPortUitForm *Grid, int GlobalPort);
};
