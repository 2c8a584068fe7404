#pragma once
// The static entries of the DNS relay: one row per domain name and address. Entries are added
// through the add dialog (DNSCtrlAddFormUnit) that shares this form's binder, and deleted here.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TDNSCtrlForm : public TForm {
public:
    explicit TDNSCtrlForm(TComponent *AOwner);
    ~TDNSCtrlForm() override;

    TPanel *Panel1;
    TListView *ListView1;
    TStatusBar *StatusBar1;
    TPanel *Panel2;
    TButton *btnGet;
    TButton *btnAdd;
    TButton *btnDelete;
    TButton *btnClose;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
};

extern TDNSCtrlForm *DNSCtrlForm;
