/*
 * Declares the IPv4 route table form: a list view of rows, a memo for messages, a button panel,
 * and the binder it shares with the add dialog, which ShowDialog opens in one of that dialog's
 * modes with a caption suffix.
 */
#pragma once
// The IPv4 static route table: routes are added (or the default route) through the add dialog
// (IpStaticRouteEditUnit) that shares this form's binder, and deleted here.

#include <cstdint>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest.h"

class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;

class TIpStaticRouteForm : public TForm {
public:
    explicit TIpStaticRouteForm(TComponent *AOwner);
    ~TIpStaticRouteForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *ButtonPanel;
    TStaticText *StaticText1;
    TButton *btnDefaultRoute;
    TButton *DeleteButton;
    TButton *GetButton;
    TButton *AddButton;
    TButton *CloseButton;

    // Null until bound; the add dialog reaches it through IpStaticRouteForm and writes nothing
    // while either is null.
    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void GetButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void btnDefaultRouteClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    // Static, so it takes the form through Context instead of this.
    static void UpdateDefaultRouteButton(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);

private:
    void ShowDialog(int Mode, const std::string &Suffix);
};

extern TIpStaticRouteForm *IpStaticRouteForm;
