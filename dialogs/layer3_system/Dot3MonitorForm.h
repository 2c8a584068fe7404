#pragma once
// What the two EtherLike-MIB forms (MAC control, pause) share: the interface list read by a
// table binder, and the selected interface's counters read on a timer by a second binder.

#include <string>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Controls.h"

class VtSNMPRequest2Edits;

class TDot3MonitorForm : public TForm {
public:
    ~TDot3MonitorForm() override;

    TPanel *Panel1;
    TButton *btnGet;
    TButton *btnClose;
    TLabel *Label2;
    TComboBox *cbxInterval;
    TListView *lvChart;  // hidden: receives the counter values
    TPanel *Panel2;
    TListView *ListView1;
    TPanel *Panel4;      // between the list and the memo: counters and the table's own controls
    TListView *ListView2;
    TMemo *Memo1;
    TTimer *Timer1;

    // Set by each completed Get of the table binder; Refresh (and Set) run only while it is set.
    bool Ready = false;
    VtSNMPRequest2Edits *TableBinder = nullptr;
    VtSNMPRequest2Edits *CounterBinder = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnGetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void cbxIntervalChange(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void Timer1Timer(TObject *Sender);

    // Stops watching and empties the values.
    void ClearDot3Monitor();
    // Copies the counters read into the "Value" cells.
    void ShowDot3Counters();

protected:
    // TableRows, CounterRows: the catalogue tables; RowNames: the rows of ListView2, one a counter.
    TDot3MonitorForm(TComponent *AOwner, const std::string &Name, const std::string &TableRows,
                     const std::string &CounterRows, const std::vector<std::string> &RowNames);

    virtual void BindTableControls() = 0;
    virtual void ClearExtras() {}
    virtual void AfterRowClick() {}
    virtual void AfterFormCreate() {}
    // The completion hook of the table binder, with the form as context.
    VtSNMPDoneFunction TableGetDone = nullptr;

    std::string FTableRows;
    std::string FCounterRows;
    int FCounterCount = 0;
};
