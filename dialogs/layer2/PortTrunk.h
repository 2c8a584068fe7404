#pragma once
// The port trunk groups: the trunk table with its member and active port grids; add a trunk,
// change the selected one's name, master port, members and state, or delete it.

#include <memory>
#include <vector>

#include "dialogs/common/StackPortGrid.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/util/VtBinaryString.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TPortTrunkForm : public TForm {
public:
    explicit TPortTrunkForm(TComponent *AOwner);
    ~TPortTrunkForm() override;

    TListView *LV_PortTrunk;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    TEdit *ED_Index;
    TEdit *ED_Name;
    TEdit *ED_MasterPort;  // hidden: the master port's global number
    TStaticText *ST_FloodingPort;
    TComboBox *Combo_Type;
    TComboBox *Combo_State;  // hidden: the row's state as the device takes it
    TComboBox *ComboBox1;    // "Status": enable or disable
    TEdit *UnitEdit;
    TEdit *PortEdit;
    TPageControl *PageControl1;
    TTabSheet *tbsMember;
    TTabSheet *tbsActive;
    TPanel *StackingPortPanel;
    TPanel *StackingPortPanel2;
    TButton *BT_Get;
    TButton *BT_Set;
    TButton *SetBtn;
    TButton *BT_Delete;
    TButton *BT_Close;
    TStatusBar *StatusBar1;

    VtBinaryString *MemberBytes = nullptr;
    VtBinaryString *ActiveBytes = nullptr;

    std::unique_ptr<VtSNMPRequest2Edits> Binder;
    TStackingPortUitForm *MemberGrid = nullptr;
    TStackingPortUitForm *ActiveGrid = nullptr;
    TUnitInformationList UnitInformationTrunkList;

    void FormCreate(TObject *Sender);
    void BT_GetClick(TObject *Sender);
    void BT_SetClick(TObject *Sender);
    void SetBtnClick(TObject *Sender);
    void BT_DeleteClick(TObject *Sender);
    void BT_CloseClick(TObject *Sender);
    void LV_PortTrunkClick(TObject *Sender);
    void Combo_StateChange(TObject *Sender);
    void UnitEditKeyPress(TObject *Sender, char &Key);
    void FormClose(TObject *Sender, TCloseAction &Action);

    bool CheckTrunkMasterPort(int Unit, int Port);
    bool CheckTrunkMemberCount(int Unit);
    void ClearTrunkPorts();

private:
    void BuildLayout();
    void NoSelectionState();
    void RowSelectedState();
    // After a failed read or write: the grids cleared, only Add possible, the message shown.
    void CommonFailure(const std::string &Message);
    bool MemberChecked(int GlobalPort) const;
    bool IsListedIndex(const std::string &Index) const;
    bool IsListedMasterPort(int GlobalPort) const;
};
