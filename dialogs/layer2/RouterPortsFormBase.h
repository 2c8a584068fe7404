#pragma once
// What the IGMP and MLD snooping router-ports dialogs share: per VLAN, static and forbidden
// router ports that the user sets and the dynamic ones the device found, shown in three port
// grids. The twins differ in their table, their message sink and a label.

#include <cstdint>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;
struct VtSNMPError;
struct VtSNMPVarDesc;

class TRouterPortsFormBase : public TForm {
public:
    ~TRouterPortsFormBase() override;

    TListView *ListView1;
    TStaticText *stVlanID;
    TPageControl *PageControl1;
    TTabSheet *tbsStatic, *tbsDynamic, *tbsForbidden;
    TScrollBox *ScrollBox1, *ScrollBox2, *ScrollBox3;
    TButton *btnGet;
    TButton *btnSet;
    TMemo *Memo1 = nullptr;            // the IGMP dialog's message sink
    TStatusBar *StatusBar1 = nullptr;  // the MLD dialog's message sink

    TStackingPortUitForm *StaticGrid = nullptr;
    TStackingPortUitForm *DynamicGrid = nullptr;
    TStackingPortUitForm *ForbiddenGrid = nullptr;
    VtSNMPRequest2Edits *RouterPortsRequest = nullptr;
    uint8_t GetReady = 0;  // 1 once a read has ended; Refresh runs only then

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void ListView1Click(TObject *Sender);

    void ClearPortGrids();

protected:
    // Memo: failures as memo lines (IGMP); otherwise a one-panel status bar (MLD).
    TRouterPortsFormBase(TComponent *AOwner, const char *FormName, const VtSNMPVarDesc *Table, bool Memo,
                         const char *VlanLabel, TPosition Position);

private:
    // A failure in the form's words, or (OfBinder) one of the binder's read or write (Write).
    void ReportFailure(const std::string &Message, bool OfBinder = false, bool Write = false);
    void ReleaseAll();
    const VtSNMPVarDesc *FTable;
};

// The completion of every read of a router-ports dialog, successful or not: Refresh is usable
// again and the port boxes can be clicked.
void RouterPortsGetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);
