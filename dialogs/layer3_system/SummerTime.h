#pragma once
// The summer-time settings: status, offset and the start and end of the period, either as a
// repeating rule (week of the month, weekday, month, time) or as an annual date. Built at run
// time on the dialog kit's editor panel, whose four date rows become composite editors.

#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TSNMPEditorPanel;
class VtOptionList;
class VtSNMPRequest2Edits;

// The controls of one date row: the row's panel first, then its part controls from the left.
class TCtrlsList {
public:
    void Add(TControl *Control) { FItems.push_back(Control); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TControl *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }

private:
    std::vector<TControl *> FItems;
};

// Option lists of the date parts, built at program start.
extern VtOptionList MonthOptions;
extern VtOptionList WeekdayOptions;
extern VtOptionList WeekOfMonthOptions;

class TSummerTimeForm : public TForm {
public:
    explicit TSummerTimeForm(TComponent *AOwner);
    ~TSummerTimeForm() override;

    // Rows of the editor panel.
    enum { rowStatus, rowOffset, rowRepeatStart, rowRepeatEnd, rowAnnualStart, rowAnnualEnd, rowCount };

    VtSNMPRequest2Edits *Binder = nullptr;
    TSNMPEditorPanel *EditorPanel = nullptr;
    // Repeating start, repeating end, annual start, annual end.
    TCtrlsList *DateRows[4] = {};
    // The editor panel's own "Set Checked" handler, run by ApplySummerTime.
    TNotifyEvent SavedApplyClick;

    void FormClose(TObject *Sender, TCloseAction &Action);
    void ShowRowsForStatus(TObject *Sender);
    void RefreshSummerTime(TObject *Sender);
    void ApplySummerTime(TObject *Sender);

    bool CheckSummerTime();
    bool CheckSummerTimeOffset();
    // False, after the panel's "Some items are empty!", when a checked row that the second SET
    // carries (the offset, the dates of the chosen mode) is empty.
    bool SecondSetRowsFilled();
    // 0, or -1 incomplete, -2 time out of range, -3 the same month twice.
    int CheckRepeatingDates();
    // 0, or -1 incomplete, -2 no such day in the month, -3 time out of range, -4 the same month twice.
    int CheckAnnualDates();
    // Month position 0 to 11; February has 28 days.
    static bool DayFitsMonth(long long Day, int MonthPosition);
    // The row panel's text is "-" when every part is filled, else empty.
    static void MarkDateRowFilled(TCtrlsList *Row);

    // The part control k (0 the first after the panel) of a date row (0 to 3).
    TControl *DatePart(int DateRow, int Part) const;
    TPanel *DatePanel(int DateRow) const;
    bool RowChecked(int Row) const;

private:
    void BuildDateRow(int Row);
    void Include(const std::vector<int> &Items);
    void Exclude(const std::vector<int> &Items);
    void GetShowingErrors();
    void FreeParts();
};

extern TSummerTimeForm *SummerTimeForm;
