#pragma once
// The IPv6 static route table: routes (or the default route) are added through the add dialog
// (Ipv6StaticRouteEditUnit) that shares this form's binder, and deleted here. The binder works
// synchronously.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TIpv6StaticRouteForm : public TForm {
public:
    explicit TIpv6StaticRouteForm(TComponent *AOwner);
    ~TIpv6StaticRouteForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *ButtonPanel;
    TButton *btnGet;
    TButton *btnAdd;
    TButton *btnAddDefault;
    TButton *btnDelete;
    TButton *btnClose;
    TStaticText *StaticText1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnAddDefaultClick(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);

private:
    void ShowDialog(int Mode, const std::string &Title);
};

extern TIpv6StaticRouteForm *Ipv6StaticRouteForm;
