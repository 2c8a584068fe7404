// The summer-time form against the simulated switch: the status read first and only the current
// mode's dates after it, the two SETs of an apply, and the checks that refuse before anything
// is sent.
#include "dialog_kit/GUIGenerator.h"
#include "dialogs/layer3_system/SummerTime.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::ScriptedBoxes;

// Seeds the switch's summer-time group with a repeating status, an offset of 60 and both date
// pairs, then opens the form and checks what it reads, what Apply writes and what it refuses. The
// editor panel has six rows, and the four date rows map to date indices 0 to 3 of DatePart and
// DatePanel, with the repeating pair first. Only ticked rows are validated and written. Apply
// sends the status in one SET and the other ticked rows in a second. The validation helpers are
// also called directly, without any write.
const std::string Group = "1.3.6.1.4.1.32473.12.10.12.";

// Turns each int into one char of the result, zeros included, so the string matches the octets the
// switch records.
std::string Bytes(std::initializer_list<int> Values)
{
    std::string out;
    for (int v : Values)
        out += static_cast<char>(v);
    return out;
}

class SummerTimeAgent : public l3_test::L3Fixture {
protected:
    // These are row positions in the editor panel: rowRepeatStart is DatePart row 0 and
    // rowAnnualStart is row 2.
    enum { rowStatus, rowOffset, rowRepeatStart, rowRepeatEnd, rowAnnualStart, rowAnnualEnd };

    void SetUp() override
    {
        L3Fixture::SetUp();
        // The status values these tests use are 0 disable, 1 repeating and 2 annual, and the combo
        // positions follow the same order.
        Switch->setValue(Group + "1.0", "integer", "1");  // repeating
        Switch->setValue(Group + "2.0", "integer", "60");
        // 1st Mon of Mar at 2:00 to last Sun of Oct at 3:00.
        Switch->setValue(Group + "3.0", "octet", "01 00 02 03 02 00");
        Switch->setValue(Group + "4.0", "octet", "FF 00 01 0A 03 00");
        // 15 Mar 2:30 to 1 Oct 3:00.
        Switch->setValue(Group + "5.0", "octet", "0F 03 02 1E");
        Switch->setValue(Group + "6.0", "octet", "01 0A 03 00");
    }
    void TearDown() override
    {
        // The form goes before the fixture's teardown, while the switch it reads from still
        // exists.
        Form.reset();
        L3Fixture::TearDown();
    }

    // The form reads the switch while it is built, so the tests check its controls straight after
    // Open with no pumping.
    void Open() { Form = std::make_unique<TSummerTimeForm>(nullptr); }

    TEditsPanel *Rows() const { return Form->EditorPanel->EditsPanel; }
    // The status and offset editors are fetched by row and cast to the control types those rows
    // hold.
    TComboBox *Status() const { return static_cast<TComboBox *>(Rows()->Rows[rowStatus].Editor); }
    TEdit *Offset() const { return static_cast<TEdit *>(Rows()->Rows[rowOffset].Editor); }
    // Ticking a row's check box is what makes Apply validate and write that row.
    void Check(int Row, bool On = true) { Rows()->Rows[static_cast<size_t>(Row)].CheckBox->SetChecked(On); }
    bool RowShown(int Row) const { return Rows()->Rows[static_cast<size_t>(Row)].Editor->Visible(); }
    std::string PartText(int DateRow, int Part) const { return Form->DatePart(DateRow, Part)->Text(); }
    // Combos are set by item text, and an empty text chooses nothing (-1). Other parts take the
    // text as typed.
    void SetPart(int DateRow, int Part, const std::string &Text)
    {
        TControl *c = Form->DatePart(DateRow, Part);
        if (auto *combo = dynamic_cast<TComboBox *>(c))
            combo->SetItemIndex(Text.empty() ? -1 : combo->Items()->IndexOf(Text));
        else
            c->SetText(Text);
    }
    // Clicks the button that writes only the ticked rows.
    void Apply() { Form->EditorPanel->BtnPanel->btnSetChecked->Click(); }
    std::string MemoText() const { return Form->EditorPanel->ResultPanel()->Memo->Text(); }

    std::unique_ptr<TSummerTimeForm> Form;
};

TEST_F(SummerTimeAgent, ReadsTheStatusThenOnlyTheDatesOfItsMode)
{
    Open();
    EXPECT_EQ(Status()->Text(), "repeating");
    EXPECT_EQ(Offset()->Text(), "60");
    EXPECT_TRUE(RowShown(rowRepeatStart));
    EXPECT_TRUE(RowShown(rowRepeatEnd));
    EXPECT_FALSE(RowShown(rowAnnualStart));
    EXPECT_FALSE(RowShown(rowAnnualEnd));
    // Repeating parts from the left: month, week, weekday, hour, minute.
    EXPECT_EQ(PartText(0, 0), "Mar");
    EXPECT_EQ(PartText(0, 1), "1st");
    EXPECT_EQ(PartText(0, 2), "Mon");
    EXPECT_EQ(PartText(0, 3), "2");
    EXPECT_EQ(PartText(0, 4), "0");
    EXPECT_EQ(PartText(1, 0), "Oct");
    EXPECT_EQ(PartText(1, 1), "last");
    EXPECT_EQ(PartText(1, 2), "Sun");
    // The annual pair was not read.
    EXPECT_EQ(PartText(2, 0), "");
    EXPECT_EQ(PartText(2, 1), "");
    EXPECT_NE(MemoText().find("(VtSNMP++) Ok!"), std::string::npos);
    EXPECT_EQ(Form->DatePart(0, 3)->Hint(), "Hour");

    // Switching to "annual" shows that pair with what it held before: nothing yet.
    Status()->UserSelect(2);
    EXPECT_FALSE(RowShown(rowRepeatStart));
    EXPECT_TRUE(RowShown(rowAnnualStart));
    EXPECT_EQ(PartText(2, 0), "");
}

TEST_F(SummerTimeAgent, AnAnnualDeviceShowsItsAnnualDates)
{
    Switch->setValue(Group + "1.0", "integer", "2");
    Open();
    EXPECT_EQ(Status()->Text(), "annual");
    EXPECT_FALSE(RowShown(rowRepeatStart));
    EXPECT_TRUE(RowShown(rowAnnualEnd));
    // Annual parts: day, month, hour, minute.
    EXPECT_EQ(PartText(2, 0), "15");
    EXPECT_EQ(PartText(2, 1), "Mar");
    EXPECT_EQ(PartText(2, 2), "2");
    EXPECT_EQ(PartText(2, 3), "30");
    EXPECT_EQ(PartText(3, 1), "Oct");
    EXPECT_EQ(PartText(0, 0), "");
}

TEST_F(SummerTimeAgent, ApplyWritesTheStatusAloneThenTheOffsetAndTheShownPair)
{
    Open();
    for (int row : {rowStatus, rowOffset, rowRepeatStart, rowRepeatEnd})
        Check(row);
    Offset()->SetText("90");
    // The expected octets below are the values read from the switch, with the start hour and end
    // week changed.
    SetPart(0, 3, "1");
    SetPart(1, 1, "4th");
    ScriptedBoxes boxes;
    Apply();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Sets(), (std::vector<std::string>{Group + "1.0=1", Group + "2.0=90",
                                                Group + "3.0=" + Bytes({1, 0, 2, 3, 1, 0}),
                                                Group + "4.0=" + Bytes({4, 0, 1, 10, 3, 0})}));
    // Four values in total, split across the two requests checked next.
    ASSERT_EQ(Switch->setRecord().size(), 4u);
    // The status in a SET of its own, then the offset and the pair in a second one.
    EXPECT_EQ(SetRequests(), (std::vector<std::vector<std::string>>{
                                 {Group + "1.0=1"},
                                 {Group + "2.0=90", Group + "3.0=" + Bytes({1, 0, 2, 3, 1, 0}),
                                  Group + "4.0=" + Bytes({4, 0, 1, 10, 3, 0})}}));
    // A dash caption marks the date row as fully filled, as the last test shows.
    EXPECT_EQ(Form->DatePanel(0)->Caption(), "-");
}

TEST_F(SummerTimeAgent, DisableHidesTheDatesAndWritesStatusAndOffset)
{
    Open();
    Check(rowRepeatStart);
    // Disable hides all four date rows and clears their ticks, so the rowRepeatStart ticked above
    // is no longer written.
    Status()->UserSelect(0);  // disable
    for (int row = rowRepeatStart; row <= rowAnnualEnd; ++row) {
        EXPECT_FALSE(RowShown(row));
        EXPECT_FALSE(Rows()->Rows[static_cast<size_t>(row)].CheckBox->Checked());
    }
    EXPECT_TRUE(RowShown(rowOffset));
    Check(rowStatus);
    Check(rowOffset);
    ScriptedBoxes boxes;
    Apply();
    EXPECT_TRUE(boxes.Texts().empty());
    // The offset of 60 is the value read from the switch.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Group + "1.0=0", Group + "2.0=60"}));
    // Even with no date row, the status goes alone in the first SET.
    EXPECT_EQ(SetRequests(), (std::vector<std::vector<std::string>>{{Group + "1.0=0"}, {Group + "2.0=60"}}));
}

TEST_F(SummerTimeAgent, RefusedChecksShowTheirMessageAndSendNothing)
{
    Open();
    const char *const sameMonth = "From month and To month should not be the same.";
    const char *const offsetMessage = "Summer Time Offset must chosed from {30, 60, 90, 120}.";
    struct Case {
        const char *Name;
        std::function<void()> Arrange;
        const char *Message;
    };
    // Each case gets one box: offsets outside {30, 60, 90, 120}, no status chosen, hours from 24
    // and minutes from 60, a missing weekday, impossible days, and equal months with both rows
    // ticked.
    const std::vector<Case> cases = {
        {"offset 0", [&] { Check(rowOffset); Offset()->SetText("0"); }, offsetMessage},
        {"offset 45", [&] { Check(rowOffset); Offset()->SetText("45"); }, offsetMessage},
        {"offset 150", [&] { Check(rowOffset); Offset()->SetText("150"); }, offsetMessage},
        {"no status", [&] { Check(rowStatus); Status()->SetItemIndex(-1); }, "Please choose Summer Time Status."},
        {"repeating hour 24", [&] { Check(rowRepeatStart); SetPart(0, 3, "24"); }, "Time error."},
        {"repeating minute 60", [&] { Check(rowRepeatEnd); SetPart(1, 4, "60"); }, "Time error."},
        {"repeating without weekday", [&] { Check(rowRepeatStart); SetPart(0, 2, ""); }, "Time error."},
        {"repeating same month",
         [&] { Check(rowRepeatStart); Check(rowRepeatEnd); SetPart(1, 0, "Mar"); }, sameMonth},
        {"annual 29 Feb",
         [&] { Status()->UserSelect(2); Check(rowAnnualStart); SetPart(2, 0, "29"); SetPart(2, 1, "Feb");
               SetPart(2, 2, "1"); SetPart(2, 3, "0"); }, "Time error."},
        {"annual 31 Apr",
         [&] { Status()->UserSelect(2); Check(rowAnnualStart); SetPart(2, 0, "31"); SetPart(2, 1, "Apr");
               SetPart(2, 2, "1"); SetPart(2, 3, "0"); }, "Time error."},
        {"annual hour 24",
         [&] { Status()->UserSelect(2); Check(rowAnnualEnd); SetPart(3, 0, "1"); SetPart(3, 1, "Jan");
               SetPart(3, 2, "24"); SetPart(3, 3, "0"); }, "Time error."},
        {"annual minute 60",
         [&] { Status()->UserSelect(2); Check(rowAnnualEnd); SetPart(3, 0, "1"); SetPart(3, 1, "Jan");
               SetPart(3, 2, "1"); SetPart(3, 3, "60"); }, "Time error."},
        {"annual same month",
         [&] { Status()->UserSelect(2); Check(rowAnnualStart); Check(rowAnnualEnd);
               for (int d : {2, 3}) { SetPart(d, 0, "1"); SetPart(d, 1, "May"); SetPart(d, 2, "1");
                                      SetPart(d, 3, "0"); } }, sameMonth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh form for each case keeps one case's ticks and parts from reaching the next.
        Form.reset();
        Open();
        c.Arrange();
        ScriptedBoxes boxes;
        Apply();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    // Sets accumulate over every case, and none of the cases wrote anything.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(SummerTimeAgent, ChecksThatPass)
{
    Open();
    struct Case {
        const char *Name;
        std::function<void()> Arrange;
    };
    // Each case must pass CheckSummerTime. An empty offset passes here although Apply refuses it
    // with its own empty-items box. An unticked row is not checked at all, and equal months count
    // only when both rows are ticked.
    const std::vector<Case> cases = {
        {"offset 30", [&] { Check(rowOffset); Offset()->SetText("30"); }},
        {"offset 120", [&] { Check(rowOffset); Offset()->SetText("120"); }},
        {"empty offset", [&] { Check(rowOffset); Offset()->SetText(""); }},
        {"unchecked bad offset", [&] { Check(rowOffset, false); Offset()->SetText("45"); }},
        {"same month with one row checked", [&] { Check(rowRepeatStart); SetPart(1, 0, "Mar"); }},
        {"annual 31 Jan",
         [&] { Status()->UserSelect(2); Check(rowAnnualStart); SetPart(2, 0, "31"); SetPart(2, 1, "Jan");
               SetPart(2, 2, "23"); SetPart(2, 3, "59"); }},
        {"annual day 0",
         [&] { Status()->UserSelect(2); Check(rowAnnualStart); SetPart(2, 0, "0"); SetPart(2, 1, "Feb");
               SetPart(2, 2, "0"); SetPart(2, 3, "0"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Form.reset();
        Open();
        c.Arrange();
        ScriptedBoxes boxes;
        // The check is called directly, without Apply, so nothing is sent.
        EXPECT_TRUE(Form->CheckSummerTime());
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

// The offset goes in the second SET: an empty one is refused before the status is written.
TEST_F(SummerTimeAgent, AnEmptyCheckedOffsetIsRefusedBeforeAnythingIsSent)
{
    // The empty offset is refused whether or not the status row is ticked, so not even the status
    // SET goes out.
    for (bool statusChecked : {false, true}) {
        SCOPED_TRACE(statusChecked ? "status checked" : "status unchecked");
        Form.reset();
        Open();
        Check(rowStatus, statusChecked);
        Check(rowOffset);
        Check(rowRepeatStart);
        Offset()->SetText("");
        ScriptedBoxes boxes;
        Apply();
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Text, "Some items are empty!");
        // The box must use an OK button and a warning icon.
        EXPECT_EQ(boxes.Shown[0].Flags, static_cast<unsigned>(MB_OK | MB_ICONWARNING));
        // The condition is never true, so PumpUntil pumps the full 200 ms, giving any late SET
        // time to be recorded.
        l3_test::PumpUntil([] { return false; }, 200);
        EXPECT_TRUE(Sets().empty());
    }
    // Filled, both SETs go out as before.
    Offset()->SetText("60");
    ScriptedBoxes boxes;
    Apply();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Sets(), (std::vector<std::string>{Group + "1.0=1", Group + "2.0=60",
                                                Group + "3.0=" + Bytes({1, 0, 2, 3, 2, 0})}));
}

TEST_F(SummerTimeAgent, AnIncompleteDateRowIsMarkedEmpty)
{
    Open();
    TCtrlsList *row = Form->DateRows[0];
    // With every part filled as read, the panel caption becomes a dash.
    TSummerTimeForm::MarkDateRowFilled(row);
    EXPECT_EQ(Form->DatePanel(0)->Caption(), "-");
    // Emptying the minute makes the row incomplete and clears the caption.
    SetPart(0, 4, "");
    TSummerTimeForm::MarkDateRowFilled(row);
    EXPECT_EQ(Form->DatePanel(0)->Caption(), "");
}

TEST(SummerTimeDays, DayFitsMonth)
{
    const struct {
        long long Day;
        int Month;
        bool Fits;
    } cases[] = {
        {31, 0, true}, {28, 1, true}, {29, 1, false}, {31, 2, true},  {30, 3, true}, {31, 3, false},
        {31, 5, false}, {31, 8, false}, {31, 10, false}, {31, 11, true}, {0, 1, true}, {1, -1, false},
        {1, 12, false}, {0, -1, true},
    };
    // Months are zero-based: 1 is February, limited to 28 days, and 12 and -1 fall outside the
    // range. Day 0 passes for each month tried, even -1.
    for (const auto &c : cases)
        EXPECT_EQ(TSummerTimeForm::DayFitsMonth(c.Day, c.Month), c.Fits) << c.Day << " " << c.Month;
}

}  // namespace
