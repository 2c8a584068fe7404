#pragma once
// The IP interface table: one row per interface address, with an add/edit dialog
// (IPCtrlEditUnit) that shares this form's binder.

#include <cstdint>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest.h"

class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;

class TIpCtrlForm : public TForm {
public:
    explicit TIpCtrlForm(TComponent *AOwner);
    ~TIpCtrlForm() override;

    TPanel *pnlData;
    TListView *ListView1;
    TPanel *pnlBtn;
    TButton *btnRefresh;
    TButton *btnEdit;
    TButton *btnAdd;
    TButton *btnDel;
    TButton *btnStop;
    TButton *btnClose;
    TStatusBar *stbResult;

    VtSNMPRequest2Edits *Binder = nullptr;
    std::vector<int32_t> SavedAccessFlags;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnRefreshClick(TObject *Sender);
    void btnStopClick(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnDelClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1DblClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
    void OpenEditDialog();
    static void GetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);
    static void SetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);
    // One SET with collect true of the columns marked now; the access flags go back as soon as
    // it is sent. Then window messages run until the device has answered: true when it took
    // the write. A refusal is on panel 0 by then; a synchronous one raises instead. While an
    // earlier SET still waits nothing is sent, the flags go back and the answer is false.
    bool SetAndAwait(uint8_t Refresh);

    bool CanDeleteSelected();
    // Items 1 to 6 and 8 invalid: the SET carries State alone.
    void ExcludeAllButState();
    // Items 1 to 4 invalid: an edit sends Mode, Secondary and State.
    void ExcludeFixedColumns();
    void RestoreFlags();

private:
    enum class SetAnswer { None, Awaited, Taken, Refused };
    SetAnswer FSetAnswer = SetAnswer::None;
    bool FDeleting = false;
};

extern TIpCtrlForm *IpCtrlForm;
