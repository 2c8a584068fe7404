#pragma once
// The per-port limited IP multicast ranges: the selected port's range is edited in a companion
// dialog or put back to the device's default.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TIpLimitedMulticastEditForm;
class VtSNMPRequest2Edits;

class TIpLimitedMulticastForm : public TForm {
public:
    explicit TIpLimitedMulticastForm(TComponent *AOwner);
    ~TIpLimitedMulticastForm() override;

    TListView *ListView1;
    TButton *btnRefresh;
    TButton *btnEdit;
    TButton *btnDefault;  // "Set to Default"
    TMemo *Memo1;

    TIpLimitedMulticastEditForm *EditForm = nullptr;
    VtSNMPRequest2Edits *LimitedMulticastRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnRefreshClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnDefaultClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
    void ListView1DblClick(TObject *Sender);

private:
    void BuildLayout();
    void FreeBinderAndEditForm();
};

extern TIpLimitedMulticastForm *IpLimitedMulticastForm;
