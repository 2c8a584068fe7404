#pragma once
// The IPv6 neighbour table: static entries are added through the add dialog
// (ARPIPV6ControlFormEditUnit) that shares this form's binder, and deleted here. The binder
// works synchronously.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TARPIPV6ControlForm : public TForm {
public:
    explicit TARPIPV6ControlForm(TComponent *AOwner);
    ~TARPIPV6ControlForm() override;

    TListView *ListView1;
    TMemo *Memo1;
    TPanel *ButtonPanel;
    TButton *btnGet;
    TButton *btnAdd;
    TButton *btnDelete;
    TButton *btnClose;
    TStaticText *StaticText1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
};

extern TARPIPV6ControlForm *ARPIPV6ControlForm;
