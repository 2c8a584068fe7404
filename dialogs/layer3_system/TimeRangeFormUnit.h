#pragma once
// The named time ranges: the weekdays and the daily start and end time of each. Rows are added,
// edited and deleted in place through the controls under the list.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest.h"

class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;

class TTimeRangeForm : public TForm {
public:
    explicit TTimeRangeForm(TComponent *AOwner);
    ~TTimeRangeForm() override;

    TPanel *Panel1;
    TButton *btnGet;
    TButton *btnSet;
    TButton *btnAdd;
    TButton *btnDelete;
    TButton *btnClose;
    TPanel *Panel2;
    TStatusBar *StatusBar1;
    TListView *ListView1;
    TPanel *Panel3;
    TPanel *Panel4;
    TLabel *Label1;
    TEdit *edtName;
    TLabel *Label2;
    TComboBox *cbxStatus;
    TGroupBox *GroupBox1;  // "Weekdays"
    TCheckBox *CheckBox1;
    TCheckBox *CheckBox2;
    TCheckBox *CheckBox3;
    TCheckBox *CheckBox4;
    TCheckBox *CheckBox5;
    TCheckBox *CheckBox6;
    TCheckBox *CheckBox7;
    TCheckBox *CheckBox8;  // "None", never shown
    TGroupBox *GroupBox2;  // "Daily"
    TLabel *lbDailyStart;
    TEdit *edtStart;
    TLabel *lbDailyEnd;
    TEdit *edtEnd;

    // Set by each completed Get; Refresh runs only while it is set.
    bool Ready = false;
    VtSNMPRequest2Edits *Binder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnAddClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnDeleteClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ClearTimeRangeControls();
    static void TimeRangeGetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);

private:
    bool CheckDaysAndTimes();
    // The selection-free state: Add, name and status on, Edit and Delete off, controls empty.
    void BackToAdd();
    // A caught failure of the binder's read, or of its write (Write), in the bar's simple text.
    void ShowError(const std::string &Message, bool Write);
};

extern TTimeRangeForm *TimeRangeForm;
