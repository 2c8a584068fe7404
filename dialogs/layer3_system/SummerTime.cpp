/*
 * Builds the summer-time dialog on the dialog kit's editor panel and moves its settings to and
 * from the device through one SNMP binder. The constructor swaps each of the four date rows'
 * editors for a panel of part controls, each bound to one part of the row's value. It also keeps
 * the panel's own Set handler in SavedApplyClick. Refresh and Apply each work in two passes: first
 * the status alone, then the offset and the date pair of the chosen mode. Each pass picks its
 * items by setting or clearing the invalid access flag on var list items, numbered like the row
 * enum.
 */
#include "dialogs/layer3_system/SummerTime.h"

#include <exception>
#include <string>
#include <vector>

#include "dialog_kit/GUIGenerator.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/util/VtOptionList.h"

TSummerTimeForm *SummerTimeForm = nullptr;

namespace {

// Each entry is a value and its text, and a zero entry with no text ends the table; the checks
// below use combo positions, so February is position 1 here.
const VtOptionDesc MonthTable[] = {{1, "Jan"}, {2, "Feb"},  {3, "Mar"},  {4, "Apr"}, {5, "May"},
                                   {6, "Jun"}, {7, "Jul"},  {8, "Aug"},  {9, "Sep"}, {10, "Oct"},
                                   {11, "Nov"}, {12, "Dec"}, {0, nullptr}};
const VtOptionDesc WeekdayTable[] = {{1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"},
                                     {5, "Thu"}, {6, "Fri"}, {7, "Sat"}, {0, nullptr}};
const VtOptionDesc WeekOfMonthTable[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {255, "last"}, {0, nullptr}};

// Parts of a date value: one byte as an unsigned number, two bytes as one (high byte first).
constexpr int32_t partByte = 195;
constexpr int32_t partWord = 198;

// Positions of the status combo.
constexpr int statusDisable = 0;
constexpr int statusRepeating = 1;
constexpr int statusAnnual = 2;

// Part controls of a repeating row (after its panel) and of an annual row.
enum { repMonth, repWeek, repWeekday, repHour, repMinute };
// These enumerators are also DatePart indices, so they must follow the order in which BuildDateRow
// adds the part controls.
enum { annDay, annMonth, annHour, annMinute };

// A decimal integer, or -1 for a text that is not one.
long long NumberOrMinusOne(const std::string &Text)
{
    long long value = -1;
    // Any negative number, not only a failed parse, comes out below zero, and the checks treat
    // every value below zero as an empty or wrong part.
    return L3::ParseDecimal(Text, value) ? value : -1;
}

int ComboPosition(const TControl *Control)
{
    auto *combo = dynamic_cast<const TComboBox *>(Control);
    return combo ? combo->ItemIndex() : -1;
}

}  // namespace

VtOptionList MonthOptions(MonthTable, 1, false);
VtOptionList WeekdayOptions(WeekdayTable, 1, false);
VtOptionList WeekOfMonthOptions(WeekOfMonthTable, 1, false);

TSummerTimeForm::TSummerTimeForm(TComponent *AOwner) : TForm(AOwner)
{
    // The one form of these dialogs that keeps its size on high-DPI screens.
    Name = "SummerTimeForm";
    SetCaption("Summer Time");
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    for (TCtrlsList *&row : DateRows)
        row = new TCtrlsList;

    Binder = new VtSNMPRequest2Edits(this);
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibTime#3"), SVT_SV, 0);
    Binder->Mode = 0;

    EditorPanel = new TSNMPEditorPanel(this, Binder);
    EditorPanel->FitForm(this);
    EditorPanel->SetEditorWidth(240);
    EditorPanel->SetVarFormat(rowOffset, "%i{n30x120l3}");

    // This must run after the editor panel exists, because each date row takes the place, parent
    // and enabled state of the editor that the panel made for it.
    for (int row = rowRepeatStart; row <= rowAnnualEnd; ++row)
        BuildDateRow(row);

    EditorPanel->BtnPanel->btnRefresh->OnClick = [this](TObject *Sender) { RefreshSummerTime(Sender); };
    // The original handler is kept before the button is rewired, because ApplySummerTime sends
    // each of its two SETs by calling it.
    SavedApplyClick = EditorPanel->BtnPanel->btnSetChecked->OnClick;
    EditorPanel->BtnPanel->btnSetChecked->OnClick = [this](TObject *Sender) { ApplySummerTime(Sender); };
    if (auto *status = dynamic_cast<TComboBox *>(EditorPanel->EditsPanel->Rows[rowStatus].Editor))
        status->OnChange = [this](TObject *Sender) { ShowRowsForStatus(Sender); };

    // The size is taken once after the panel is built and again after the rows are arranged,
    // because hiding rows for the default status changes the panel's height.
    SetClientWidth(EditorPanel->Width());
    SetClientHeight(EditorPanel->Height());
    EditorPanel->EditsPanel->SetRowText(rowStatus, "repeating");
    ShowRowsForStatus(this);
    EditorPanel->EditsPanel->ArrangeRows(2, true);
    EditorPanel->SetContent(EditorPanel->EditsPanel);
    SetClientWidth(EditorPanel->Width());
    SetClientHeight(EditorPanel->Height());
    RefreshSummerTime(this);
}

TSummerTimeForm::~TSummerTimeForm()
{
    FreeParts();
    if (SummerTimeForm == this)
        SummerTimeForm = nullptr;
}

void TSummerTimeForm::BuildDateRow(int Row)
{
    UISnmpVar &row = EditorPanel->EditsPanel->Rows.at(static_cast<size_t>(Row));
    TCtrlsList *parts = DateRows[Row - rowRepeatStart];
    // The binder drops the row's old editor before that editor is deleted below; the new panel
    // then takes its place with the same parent, bounds and enabled state.
    Binder->Unbind(Row);

    auto *panel = new TPanel(this);
    parts->Add(panel);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("");
    TControl *editor = row.Editor;
    panel->SetParent(editor->Parent());
    panel->SetBounds(editor->Left(), editor->Top(), editor->Width(), editor->Height());
    panel->SetEnabled(editor->Enabled());
    delete editor;
    row.Editor = panel;
    row.Kind = 5;

    // Repeating rows split the width into fifths and annual rows into quarters. For a panel 240
    // wide, a fifth is 48, so the hour edit starts at 148 and is 44 wide.
    const int width = panel->Width();
    auto combo = [&](int Left, int Width, VtOptionList *Options, int Offset, int32_t Syntax) {
        TComboBox *c = FormKit::DropDownList(panel, std::string(), Left, 0, Width);
        parts->Add(c);
        Binder->BindPart(Row, Offset, Syntax, Options, c);
        return c;
    };
    auto edit = [&](int Left, int Width, const std::string &Hint, int Offset) {
        TEdit *e = FormKit::Edit(panel, std::string(), Left, 0, Width);
        e->SetHint(Hint);
        e->SetShowHint(true);
        parts->Add(e);
        Binder->BindPartEdits(Row, Offset, partByte, nullptr, "%i", e);
        return e;
    };
    TEdit *hour = nullptr;
    // The offsets put the week of month at 0, the weekday as a two-byte part at 1, the month at 3,
    // the hour at 4 and the minute at 5; the order of the calls gives the repMonth to repMinute
    // positions.
    if (Row == rowRepeatStart || Row == rowRepeatEnd) {
        const int fifth = width / 5;
        combo(0, fifth, &MonthOptions, 3, partByte);
        combo(fifth, fifth, &WeekOfMonthOptions, 0, partByte);
        combo(2 * fifth, fifth, &WeekdayOptions, 1, partWord);
        hour = edit(3 * fifth + 4, fifth - 4, "Hour", 4);
        edit(4 * fifth + 4, fifth - 4, "Minute", 5);
    } else {
        const int quarter = width / 4;
        edit(0, quarter - 4, "Day", 0);
        combo(quarter, quarter - 4, &MonthOptions, 1, partByte);
        hour = edit(2 * quarter + 4, quarter - 4, "Hour", 2);
        edit(3 * quarter + 4, quarter - 4, "Minute", 3);
    }
    // The colon sits at the hour edit's right edge; it is not added to the row's list, so
    // MarkDateRowFilled never reads it.
    TLabel *colon = FormKit::Label(panel, ":", hour->Left() + hour->Width(), 2);
    colon->Font()->SetStyle(fsBold);
}

TPanel *TSummerTimeForm::DatePanel(int DateRow) const
{
    return static_cast<TPanel *>(DateRows[DateRow]->Items(0));
}

TControl *TSummerTimeForm::DatePart(int DateRow, int Part) const { return DateRows[DateRow]->Items(Part + 1); }

bool TSummerTimeForm::RowChecked(int Row) const
{
    return EditorPanel->EditsPanel->Rows.at(static_cast<size_t>(Row)).CheckBox->Checked();
}

void TSummerTimeForm::Include(const std::vector<int> &Items)
{
    // Include clears the invalid access flag on each listed item and Exclude sets it; a Get or a
    // saved Set click that runs afterwards carries only the items whose flag is clear.
    for (int i : Items)
        Binder->Request->VarList.Item(i)->Access &= ~VtAccess::invalid;
}

void TSummerTimeForm::Exclude(const std::vector<int> &Items)
{
    for (int i : Items)
        Binder->Request->VarList.Item(i)->Access |= VtAccess::invalid;
}

void TSummerTimeForm::ShowRowsForStatus(TObject *)
{
    TEditsPanel *rows = EditorPanel->EditsPanel;
    // The mode is read from the status editor's text, so the option texts must stay "repeating"
    // and "annual"; any other text hides all four date rows.
    const std::string status = rows->Rows[rowStatus].Editor->Text();
    auto show = [rows](int Row) { rows->ShowRow(Row); };
    // Hidden rows are also unchecked, so RowChecked is false for them and both the date checks and
    // the emptiness test skip them.
    auto hide = [rows](int Row) {
        rows->HideRow(Row);
        rows->UncheckRow(Row);
    };
    if (status == "repeating") {
        show(rowRepeatStart);
        show(rowRepeatEnd);
        hide(rowAnnualStart);
        hide(rowAnnualEnd);
    } else if (status == "annual") {
        show(rowAnnualStart);
        show(rowAnnualEnd);
        hide(rowRepeatStart);
        hide(rowRepeatEnd);
    } else {
        for (int row = rowRepeatStart; row <= rowAnnualEnd; ++row)
            hide(row);
    }
    rows->ArrangeRows(2, false);
}

void TSummerTimeForm::GetShowingErrors()
{
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}

void TSummerTimeForm::RefreshSummerTime(TObject *)
{
    if (!Binder)
        return;
    // The status first: it decides which pair of dates is read.
    Include({0});
    // With items 1 to 5 excluded, the first Get reads the status alone.
    Exclude({1, 2, 3, 4, 5});
    GetShowingErrors();
    ShowRowsForStatus(this);
    const std::string status = EditorPanel->EditsPanel->Rows[rowStatus].Editor->Text();
    // Item 0 stays included, so the second Get reads the status again, together with the offset
    // and, for repeating or annual, its date pair; the other pair stays excluded.
    Include({1});
    if (status == "repeating")
        Include({2, 3});
    else if (status == "annual")
        Include({4, 5});
    GetShowingErrors();
}

void TSummerTimeForm::ApplySummerTime(TObject *Sender)
{
    if (!Binder || !SavedApplyClick)
        return;
    // The checks run before anything is sent, and a refusal shows its own message.
    if (!CheckSummerTime())
        return;
    for (TCtrlsList *row : DateRows)
        MarkDateRowFilled(row);
    // Judged before the status is written, so that a refusal leaves the device as it was.
    if (!SecondSetRowsFilled())
        return;
    // The status goes out in a SET of its own, before the offset and the dates.
    Include({0});
    Exclude({1, 2, 3, 4, 5});
    SavedApplyClick(Sender);
    const std::string status = EditorPanel->EditsPanel->Rows[rowStatus].Editor->Text();
    Include({1});
    Exclude({2, 3, 4, 5});
    if (status == "repeating")
        Include({2, 3});
    else if (status == "annual")
        Include({4, 5});
    // The status is excluded again so that the second SET carries only the offset and the chosen
    // date pair; it stays excluded until the next Refresh or Apply includes it.
    Exclude({0});
    SavedApplyClick(Sender);
}

bool TSummerTimeForm::CheckSummerTime()
{
    const int status = ComboPosition(EditorPanel->EditsPanel->Rows[rowStatus].Editor);
    if (RowChecked(rowStatus) && status < 0) {
        ShowMessage("Please choose Summer Time Status.");
        return false;
    }
    if (!CheckSummerTimeOffset())
        return false;
    int result = 0;
    switch (status) {
    case statusDisable:
        return true;
    case statusRepeating:
        result = CheckRepeatingDates();
        if (result == 0)
            return true;
        // For repeating rows only -3 is the same-month case; -1 and -2 both show "Time error.".
        ShowMessage(result == -3 ? "From month and To month should not be the same." : "Time error.");
        return false;
    case statusAnnual:
        result = CheckAnnualDates();
        if (result == 0)
            return true;
        // For annual rows the same-month code is -4; here -3 means a time out of range and shows
        // "Time error." like -1 and -2.
        ShowMessage(result == -4 ? "From month and To month should not be the same." : "Time error.");
        return false;
    default:
        return false;
    }
}

bool TSummerTimeForm::SecondSetRowsFilled()
{
    TEditsPanel *rows = EditorPanel->EditsPanel;
    const std::string status = rows->Rows[rowStatus].Editor->Text();
    std::vector<int> carried{rowOffset};
    if (status == "repeating")
        carried.insert(carried.end(), {rowRepeatStart, rowRepeatEnd});
    else if (status == "annual")
        carried.insert(carried.end(), {rowAnnualStart, rowAnnualEnd});
    for (int row : carried)
        if (RowChecked(row) && rows->IsRowEmpty(row)) {
            MessageBox(this, "Some items are empty!", Application ? Application->Title : ExeFileName(),
                       MB_OK | MB_ICONWARNING);
            return false;
        }
    return true;
}

bool TSummerTimeForm::CheckSummerTimeOffset()
{
    const std::string text = EditorPanel->EditsPanel->Rows[rowOffset].Editor->Text();
    // An unchecked or empty offset passes here; a checked offset that is empty is stopped later by
    // SecondSetRowsFilled.
    if (!RowChecked(rowOffset) || text.empty())
        return true;
    const long long offset = NumberOrMinusOne(text);
    // Only 30, 60, 90 and 120 pass. For example, 45 fails on the remainder, 150 fails on the upper
    // bound, and a text that is no number gives -1 and fails.
    if (offset >= 30 && offset <= 120 && offset % 30 == 0)
        return true;
    ShowMessage("Summer Time Offset must chosed from {30, 60, 90, 120}.");
    return false;
}

int TSummerTimeForm::CheckRepeatingDates()
{
    const bool start = RowChecked(rowRepeatStart), end = RowChecked(rowRepeatEnd);
    if (!start && !end)
        return 0;
    // Date rows 0 and 1 are the repeating start and end, and each is judged only when checked.
    // With all parts filled, hour 24 gives -2; an empty minute gives -1.
    for (int d : {0, 1}) {
        if (!(d == 0 ? start : end))
            continue;
        const long long hour = NumberOrMinusOne(DatePart(d, repHour)->Text());
        const long long minute = NumberOrMinusOne(DatePart(d, repMinute)->Text());
        if (ComboPosition(DatePart(d, repMonth)) < 0 || ComboPosition(DatePart(d, repWeek)) < 0 ||
            ComboPosition(DatePart(d, repWeekday)) < 0 || hour < 0 || minute < 0)
            return -1;
        if (hour > 23 || minute > 59)
            return -2;
    }
    if (start && end && ComboPosition(DatePart(0, repMonth)) == ComboPosition(DatePart(1, repMonth)))
        return -3;
    return 0;
}

int TSummerTimeForm::CheckAnnualDates()
{
    const bool start = RowChecked(rowAnnualStart), end = RowChecked(rowAnnualEnd);
    if (!start && !end)
        return 0;
    // Date rows 2 and 3 are the annual start and end. The day is judged against the month before
    // the time is checked, so 31 April with hour 25 gives -2.
    for (int d : {2, 3}) {
        if (!(d == 2 ? start : end))
            continue;
        const long long day = NumberOrMinusOne(DatePart(d, annDay)->Text());
        const long long hour = NumberOrMinusOne(DatePart(d, annHour)->Text());
        const long long minute = NumberOrMinusOne(DatePart(d, annMinute)->Text());
        const int month = ComboPosition(DatePart(d, annMonth));
        if (day < 0 || hour < 0 || minute < 0 || month < 0)
            return -1;
        if (!DayFitsMonth(day, month))
            return -2;
        if (hour > 23 || minute > 59)
            return -3;
    }
    if (start && end && ComboPosition(DatePart(2, annMonth)) == ComboPosition(DatePart(3, annMonth)))
        return -4;
    return 0;
}

bool TSummerTimeForm::DayFitsMonth(long long Day, int MonthPosition)
{
    int length = 0;
    // Position 1 is February, and positions 3, 5, 8 and 10 are April, June, September and
    // November. For example, day 31 at position 3 gives length 30 and fails.
    if (MonthPosition == 1)
        length = 28;  // leap years are not considered
    else if (MonthPosition == 3 || MonthPosition == 5 || MonthPosition == 8 || MonthPosition == 10)
        length = 30;
    else if (MonthPosition >= 0 && MonthPosition <= 11)
        length = 31;
    return Day <= length;
}

void TSummerTimeForm::MarkDateRowFilled(TCtrlsList *Row)
{
    if (!Row || Row->Count() == 0)
        return;
    // Item 0 is the panel and every later item is a part control; the first empty part clears the
    // mark and ends the loop.
    for (int k = 1; k < Row->Count(); ++k)
        if (Row->Items(k)->Text().empty()) {
            Row->Items(0)->SetCaption("");
            return;
        }
    Row->Items(0)->SetCaption("-");
}

void TSummerTimeForm::FreeParts()
{
    if (Binder) {
        Binder->Request->Alive = 0;
        FormKit::DetachAndFreeBinder(Binder);
    }
    // Both the destructor and FormClose call this; because the pointers are set to null, the
    // deletes in a second call do nothing. TCtrlsList does not delete the controls it holds.
    delete EditorPanel;
    EditorPanel = nullptr;
    for (TCtrlsList *&row : DateRows) {
        delete row;
        row = nullptr;
    }
}

void TSummerTimeForm::FormClose(TObject *, TCloseAction &) { FreeParts(); }
