/*
 * Base of the EtherLike-MIB monitor forms. A table binder reads the interface list into ListView1.
 * Clicking an interface points a counter binder at that interface and reads its counters into the
 * hidden lvChart, and ShowDot3Counters copies one value per row from there into ListView2. Timer1
 * repeats the counter read at the interval chosen in cbxInterval, and ClearDot3Monitor stops the
 * timer and empties the values. Subclasses bind their own controls to the table binder and hook in
 * after creation, after a row click and on clearing. Closing or destroying the form stops the
 * timer before freeing both binders.
 */
#include "dialogs/layer3_system/Dot3MonitorForm.h"

#include <exception>

#include "dialogs/common/FormKit.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

namespace {

// Watch intervals of positions 1 to 5 of the interval combo ("2s" to "1m").
const unsigned IntervalMs[] = {2000, 5000, 10000, 30000, 60000};

}  // namespace

TDot3MonitorForm::TDot3MonitorForm(TComponent *AOwner, const std::string &Name, const std::string &TableRows,
                                   const std::string &CounterRows, const std::vector<std::string> &RowNames)
    : TForm(AOwner), FTableRows(TableRows), FCounterRows(CounterRows), FCounterCount(static_cast<int>(RowNames.size()))
{
    this->Name = Name;
    SetPosition(poMainFormCenter);
    SetClientWidth(600);
    SetClientHeight(420);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 110);
    btnGet = FormKit::Button(Panel1, "btnGet", "Refresh", 16, 12);
    btnClose = FormKit::Button(Panel1, "btnClose", "Close", 16, 44);
    Label2 = FormKit::Label(Panel1, "Interval Time", 16, 120);
    cbxInterval = FormKit::DropDownList(Panel1, "cbxInterval", 16, 138, 80);
    for (const char *item : {"none", "2s", "5s", "10s", "30s", "1m"})
        cbxInterval->Items()->Add(item);
    lvChart = FormKit::ListView(Panel1, "lvChart", alNone, true);
    lvChart->SetVisible(false);

    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    ListView1 = FormKit::ListView(Panel2, "ListView1", alTop, true);
    ListView1->SetHeight(170);
    Memo1 = FormKit::Memo(Panel2, "Memo1", alBottom, 80);
    Panel4 = FormKit::Panel(Panel2, "Panel4", alClient, 0);
    ListView2 = FormKit::ListView(Panel4, "ListView2", alLeft, true);
    ListView2->SetWidth(240);
    ListView2->Columns()->Add()->SetCaption("Name");
    ListView2->Columns()->Items(0)->SetWidth(140);
    ListView2->Columns()->Add()->SetCaption("Value");
    ListView2->Columns()->Items(1)->SetWidth(90);
    // Each row gets an empty Value sub-item, so later Put calls at sub-item 0 have a cell to
    // replace.
    for (const std::string &row : RowNames) {
        TListItem *item = ListView2->Items()->Add();
        item->SetCaption(row);
        item->SubItems()->Add("");
    }

    // The timer stays off until an interval is chosen or a row is clicked.
    Timer1 = new TTimer(this);
    Timer1->SetOnTimer([this](TObject *Sender) { Timer1Timer(Sender); });

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    cbxInterval->OnChange = [this](TObject *Sender) { cbxIntervalChange(Sender); };
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
}

TDot3MonitorForm::~TDot3MonitorForm()
{
    // The timer is stopped first so that no counter read starts during teardown.
    Timer1->SetEnabled(false);
    // A read that ends while the form goes away must not reach the half-destroyed form.
    if (TableBinder)
        TableBinder->OnGetDone = VtSNMPDoneClosure();
    FormKit::DetachAndFreeBinder(TableBinder);
    FormKit::DetachAndFreeBinder(CounterBinder);
}

void TDot3MonitorForm::FormCreate(TObject *)
{
    Timer1->SetEnabled(false);
    // Watching starts as "none" until a row is clicked.
    cbxInterval->SetItemIndex(0);
    try {
        TableBinder = new VtSNMPRequest2Edits(this);
        TableBinder->Request->VarList = VtSNMPVarList(CatalogueRows(FTableRows), MVT_FMV, 1);
        TableBinder->BindListView(ListView1, 1);
        // The subclass binds its controls to the same table binder, after the list view.
        BindTableControls();
        TableBinder->OnGetDone.Set(TableGetDone, static_cast<TDot3MonitorForm *>(this));
        TableBinder->SetMessageTarget(Memo1);
        CounterBinder = new VtSNMPRequest2Edits(this);
        CounterBinder->Request->VarList = VtSNMPVarList(CatalogueRows(FCounterRows), MVT_SV, 0);
        CounterBinder->BindListView(lvChart, 1);
        CounterBinder->SetMessageTarget(Memo1);
        // Only the table is read at start; counters wait for a row click.
        TableBinder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(TableBinder, Memo1, e.what(), false);
    }
    // This step runs even when binding or the first read failed.
    AfterFormCreate();
}

void TDot3MonitorForm::FormClose(TObject *, TCloseAction &)
{
    Timer1->SetEnabled(false);
    FormKit::DetachAndFreeBinder(TableBinder);
    FormKit::DetachAndFreeBinder(CounterBinder);
}

void TDot3MonitorForm::btnGetClick(TObject *)
{
    // The handler returns while a read is under way or before the last one completed, so Refresh
    // never starts overlapping reads.
    if (!TableBinder || !Ready || TableBinder->Busy)
        return;
    // The interface list is read again, so watching stops and old counter values are emptied
    // first.
    ClearDot3Monitor();
    Ready = false;
    try {
        TableBinder->Get();
    } catch (const std::exception &e) {
        // The read never started, so Ready is restored; otherwise Refresh would stay blocked.
        Ready = true;
        FormKit::ShowBinderFailureText(TableBinder, Memo1, e.what(), false);
    }
}

void TDot3MonitorForm::btnCloseClick(TObject *) { Close(); }

void TDot3MonitorForm::cbxIntervalChange(TObject *)
{
    const int position = cbxInterval->ItemIndex();
    // Position 0 ("none") and -1 (nothing chosen) stop the watch.
    if (position < 1 || position > 5) {
        Timer1->SetEnabled(false);
        return;
    }
    // For example, position 3 ("10s") gives IntervalMs[2] = 10000 ms.
    Timer1->SetInterval(IntervalMs[position - 1]);
    Timer1->SetEnabled(true);
}

void TDot3MonitorForm::ListView1Click(TObject *)
{
    TListItem *row = ListView1->Selected();
    if (!row) {
        ClearDot3Monitor();
        return;
    }
    try {
        if (CounterBinder) {
            // The counters of the selected interface: its index appended to every identifier.
            CounterBinder->Request->VarList = VtSNMPVarList(CatalogueRows(FCounterRows), MVT_SV, 0);
            // The row's caption serves as the interface instance.
            CounterBinder->Request->VarList.AppendInstance(row->Caption());
            CounterBinder->Mode = 0;
            // ShowDot3Counters runs right after Get and shows what lvChart holds at that moment.
            CounterBinder->Get();
            ShowDot3Counters();
            // A click starts watching at 5 s: combo position 2, which matches IntervalMs[1] =
            // 5000.
            cbxInterval->SetItemIndex(2);  // 5s
            Timer1->SetInterval(5000);
            Timer1->SetEnabled(true);
        }
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(CounterBinder, Memo1, e.what(), false);
    }
    AfterRowClick();
}

void TDot3MonitorForm::Timer1Timer(TObject *)
{
    if (!CounterBinder || CounterBinder->Busy)
        return;  // the previous read is still under way
    try {
        // lvChart is emptied before each read. A read that returns no values then makes
        // ShowDot3Counters report it and stop the watch, instead of showing old values.
        lvChart->Clear();
        CounterBinder->Get();
        ShowDot3Counters();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(CounterBinder, Memo1, e.what(), false);
    }
}

void TDot3MonitorForm::ShowDot3Counters()
{
    // An empty lvChart means no values were read, so the watch is stopped and the cells are
    // cleared.
    if (lvChart->Items()->Count() == 0) {
        FormKit::AddMemoLine(Memo1, "Get data not completed!");
        ClearDot3Monitor();
        return;
    }
    TListItem *values = lvChart->Items()->Items(0);
    // Values are taken by position from the first lvChart row: value k goes to row k of ListView2,
    // up to FCounterCount or the row count, whichever is smaller.
    for (int k = 0; k < FCounterCount && k < ListView2->Items()->Count(); ++k)
        ListView2->Items()->Items(k)->SubItems()->Put(0, L3::RowText(values, k));
}

void TDot3MonitorForm::ClearDot3Monitor()
{
    Timer1->SetEnabled(false);
    // The combo goes back to "none" to match the stopped timer.
    cbxInterval->SetItemIndex(0);
    for (int k = 0; k < ListView2->Items()->Count(); ++k)
        ListView2->Items()->Items(k)->SubItems()->Put(0, "");
    lvChart->Clear();
    // Subclasses clear their own extra controls here.
    ClearExtras();
}
