#pragma once
// The spanning-tree settings and states of every port, edited one port at a time. The per-port
// admin hello time exists only for MSTP: under STP or RSTP an edit leaves it out.

#include <cstdint>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TMSTPPortStateForm : public TForm {
public:
    explicit TMSTPPortStateForm(TComponent *AOwner);
    ~TMSTPPortStateForm() override;

    TListView *lvMSTPPortState;
    TMemo *memMsg;
    TLabel *lblSTPVersion;  // hidden: the device's spanning-tree version
    TButton *btnRefresh;
    TButton *btnEdit;
    TButton *btnClose;

    VtSNMPRequest2Edits *VersionRequest = nullptr;
    VtSNMPRequest2Edits *PortRequest = nullptr;
    std::vector<int32_t> SavedAccess;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnRefreshClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void lvMSTPPortStateDblClick(TObject *Sender);
    void lvMSTPPortStateSelectItem(TObject *Sender, TListItem *Item, bool Selected);

    void OpenEditDialog();

private:
    void ReleaseAll();
};

extern TMSTPPortStateForm *MSTPPortStateForm;
