#pragma once
// The LACP port table: every column listed, and for the selected port the actor admin key, the
// partner admin system ID and key and the two admin state bit sets written back. The table is
// read asynchronously; Refresh and Edit wait until a read has ended.

#include <memory>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;
struct VtSNMPError;

class TAggregatorPortTableForm : public TForm {
public:
    explicit TAggregatorPortTableForm(TComponent *AOwner);
    ~TAggregatorPortTableForm() override;

    TListView *ListView1;
    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit *edtActorKey;
    TEdit *edtPartnerID;
    TEdit *edtPartnerKey;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1;  // "Actor Admin State"
    TTabSheet *TabSheet2;  // "Actor Oper State": its tab never shows
    TTabSheet *TabSheet3;  // "Partner Admin State"
    TTabSheet *TabSheet4;  // "Partner Oper State": its tab never shows
    // CheckBox1 to CheckBox32, eight to a tab sheet in tab order.
    TCheckBox *StateBoxes[32];
    TStaticText *StaticText1;
    TButton *GetBtn;
    TButton *btnEdit;
    TButton *btnClose;
    TMemo *Memo1;

    std::unique_ptr<VtSNMPRequest2Edits> Binder;
    // Whether the last table read has ended.
    bool Ready = false;

    void FormCreate(TObject *Sender);
    void GetBtnClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void ClearLacpControls();

private:
    void BuildLayout();
    static void ReadDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);
};

extern TAggregatorPortTableForm *AggregatorPortTableForm;
