#pragma once
// The routing table view: the IP forwarding (CIDR route) table, read-only, with the four index
// values of the selected route below the list.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TExpandIPForm : public TForm {
public:
    explicit TExpandIPForm(TComponent *AOwner);
    ~TExpandIPForm() override;

    TPanel *ListPanel;
    TListView *ListView1;
    TPanel *ButtonPanel;
    TStaticText *StaticText1;
    TButton *GetButton;
    TPanel *IndexPanel;
    TEdit *IPEdit;
    TEdit *NetMaskEdit;
    TEdit *TOSEdit;
    TEdit *NextHopEdit;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetButtonClick(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
};

extern TExpandIPForm *ExpandIPForm;
