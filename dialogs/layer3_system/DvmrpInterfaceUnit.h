#pragma once
// The DVMRP interfaces with their settings and error counters; one interface at a time is
// edited in the edit dialog (DvmrpInterfaceEdit) that shares this form's binder.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TDvmrpInterfaceForm : public TForm {
public:
    explicit TDvmrpInterfaceForm(TComponent *AOwner);
    ~TDvmrpInterfaceForm() override;

    TPanel *Panel1;
    TButton *GetButton;
    TButton *ButtonEdit;
    TStaticText *StaticText1;
    TPanel *Panel2;
    TMemo *Memo1;
    TListView *ListView1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void GetButtonClick(TObject *Sender);
    void ButtonEditClick(TObject *Sender);
    void ListView1DblClick(TObject *Sender);
    void ListView1SelectItem(TObject *Sender, TListItem *Item, bool Selected);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);

private:
    void OpenEditDialog();
};

extern TDvmrpInterfaceForm *DvmrpInterfaceForm;
