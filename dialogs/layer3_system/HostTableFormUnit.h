/*
 * Declares the host table window: a list view with a memo, a label and a static text, plus Get,
 * Edit, Add, Delete and Close buttons on a button panel. Binder is the only non-control state and
 * starts null. Add and Edit share the private ShowDialog, which takes a mode and a caption. The
 * global HostTableForm holds the instance.
 */
#pragma once
// The OSPF host table: entries are added and edited through the dialog (HostTableFormEditUnit)
// that shares this form's binder, and deleted here.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class THostTableForm : public TForm {
public:
    explicit THostTableForm(TComponent *AOwner);
    ~THostTableForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *ButtonPanel;
    TLabel *Label1;
    TStaticText *StaticText1;
    TButton *GetButton;
    TButton *EditButton;
    TButton *AddButton;
    TButton *DeleteButton;
    TButton *CloseButton;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void GetButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void ListView1DblClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void OpenEditDialog();

private:
    void ShowDialog(int Mode, const std::string &Caption);
    void NoSelection();
};

extern THostTableForm *HostTableForm;
