#pragma once
// The route redistribution rules: which routes of a source protocol are announced into a
// destination protocol, of which type and with which metric. Rules are edited in place: the
// controls under the list show the selected rule, and Add, Set and Delete act on what they hold.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TRouteRedistributForm : public TForm {
public:
    static constexpr int TypeCount = 10;

    explicit TRouteRedistributForm(TComponent *AOwner);
    ~TRouteRedistributForm() override;

    TPanel *Panel1;
    TBitBtn *RefreshBtn;
    TBitBtn *EditBtn;
    TBitBtn *AddBtn;
    TBitBtn *DeleteBtn;
    TBitBtn *CloseBtn;
    TPanel *Panel2;
    TListView *ListView1;
    TMemo *Memo1;
    TScrollBox *ScrollBox1;
    TGroupBox *GroupBox1;
    TLabel *Label1;
    TComboBox *ComboBox1;  // source protocol
    TLabel *Label2;
    TComboBox *ComboBox2;  // destination protocol
    TLabel *Label3;
    TEdit *Edit1;          // metric
    TLabel *Label5;        // the metric range of the destination
    TComboBox *StComboBox; // carries the row status
    TGroupBox *GroupBox2;  // "Type"
    TRadioButton *RadioButtons[TypeCount];  // RadioButton1 to RadioButton10
    TComboBox *ComboBox3;  // carries the type

    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void RefreshBtnClick(TObject *Sender);
    void EditBtnClick(TObject *Sender);
    void AddBtnClick(TObject *Sender);
    void DeleteBtnClick(TObject *Sender);
    void CloseBtnClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ComboBox1Change(TObject *Sender);
    void RadioButton1Click(TObject *Sender);

private:
    void NoSelection();
    void SelectionState();
    // The metric checks of Set and Add; false when the action must stop. A metric that is empty
    // or no number raises, for the caller's memo line.
    bool CheckMetric();
    void EnableTypes(const bool (&Enabled)[TypeCount]);
};

extern TRouteRedistributForm *RouteRedistributForm;
