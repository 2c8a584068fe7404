#pragma once
// The RADIUS servers, at most three; added and edited through the companion dialog, which
// writes through this form's binder.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;
class TRadiusServerEditForm;

class TRadiusServerForm : public TForm {
public:
    explicit TRadiusServerForm(TComponent *AOwner);
    ~TRadiusServerForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *ButtonPanel;
    TStaticText *StaticText1;
    TButton *GetButton, *AddButton, *DeleteButton, *EditButton;

    VtSNMPRequest2Edits *Binder = nullptr;
    TRadiusServerEditForm *EditDialog = nullptr;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void GetButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void ListView1DblClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void EditSelectedServer();

    // A caught failure in the form's words as a line of the memo.
    void AddMessage(const std::string &Text);

private:
    void ClearSelection();
    void FreeEditDialog();
};

extern TRadiusServerForm *RadiusServerForm;
