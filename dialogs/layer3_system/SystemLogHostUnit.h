/*
 * Declares the system log host form: the layout controls made in the constructor, the binder that
 * FormCreate creates, and the handlers wired to the buttons, the list view and the form events.
 */
#pragma once
// The system log server table (at most four hosts, by index), with an add/edit dialog
// (LogHostEditUnit) that shares this form's binder.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TSystemLogHostForm : public TForm {
public:
    explicit TSystemLogHostForm(TComponent *AOwner);
    ~TSystemLogHostForm() override;

    TPanel *Panel1;
    TButton *GetButton;
    TButton *EditButton;
    TButton *AddButton;
    TButton *DeleteButton;
    TStaticText *StaticText1;
    TPanel *Panel2;
    TMemo *Memo1;
    TListView *ListView1;

    // Null until FormCreate creates it.
    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void ListView1DblClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);

private:
    // Mode is one of TLogHostEditForm's modes; lmAdd opens the shared dialog, and any other mode
    // opens a modal one.
    void ShowDialog(int Mode);
};

extern TSystemLogHostForm *SystemLogHostForm;
