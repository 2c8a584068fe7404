// The time range form against the simulated switch: the read, an add, an edit and a delete in
// place with what each sends, and the day and time checks that refuse.
#include "dialogs/layer3_system/TimeRangeFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::Captions;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

// Column prefix of the time range table; each cell is Col, the column number, a dot and one of the
// row indexes below.
const std::string Col = "1.3.6.1.4.1.32473.12.50.3.1.1.";
// Row indexes of the profile's ranges "beta" and "alpha", and of a new one, "gamma".
const std::string Beta = "4.98.101.116.97";
const std::string Alpha = "5.97.108.112.104.97";
const std::string Gamma = "5.103.97.109.109.97";

class TimeRangeAgent : public l3_test::L3Fixture {
protected:
    // The form is destroyed before the fixture's own teardown runs.
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    // Sets the TimeRangeForm global and pumps until the first read is Ready and the binder is
    // idle.
    void Open()
    {
        Form = std::make_unique<TTimeRangeForm>(nullptr);
        TimeRangeForm = Form.get();
        ASSERT_TRUE(PumpUntil([&] { return Form->Ready && !Form->Binder->Busy; }));
    }

    // Pumps until a read is Ready and the list holds exactly Count rows; used after a SET, which
    // is followed by a reread.
    void WaitRows(int Count)
    {
        ASSERT_TRUE(PumpUntil([&] { return Form->Ready && Form->ListView1->Items()->Count() == Count; }));
    }

    // The seven weekday boxes in order, index 0 being Monday and index 4 Friday as the tests use
    // them; CheckBox8 is kept apart.
    std::vector<TCheckBox *> Days() const
    {
        return {Form->CheckBox1, Form->CheckBox2, Form->CheckBox3, Form->CheckBox4,
                Form->CheckBox5, Form->CheckBox6, Form->CheckBox7};
    }
    // All seven boxes are unchecked first, so Which is the whole set of checked days and an empty
    // Which leaves none.
    void CheckDays(const std::vector<int> &Which)
    {
        for (TCheckBox *box : Days())
            box->SetChecked(false);
        for (int d : Which)
            Days()[static_cast<size_t>(d)]->SetChecked(true);
    }

    std::unique_ptr<TTimeRangeForm> Form;
};

TEST_F(TimeRangeAgent, OpensAndShowsASelectedRangeForEditing)
{
    Open();
    EXPECT_EQ(Captions(Form->ListView1), (std::vector<std::string>{"beta", "alpha"}));
    EXPECT_NE(Form->StatusBar1->SimpleText().find("(VtSNMP++) Ok!"), std::string::npos);
    EXPECT_FALSE(Form->btnSet->Enabled());
    EXPECT_FALSE(Form->btnDelete->Enabled());
    // CheckBox8 starts hidden.
    EXPECT_FALSE(Form->CheckBox8->Visible());

    SelectRow(Form->ListView1, 0);
    EXPECT_TRUE(Form->btnSet->Enabled());
    EXPECT_TRUE(Form->btnDelete->Enabled());
    EXPECT_FALSE(Form->btnAdd->Enabled());
    EXPECT_FALSE(Form->edtName->Enabled());
    EXPECT_FALSE(Form->cbxStatus->Enabled());
    EXPECT_EQ(Form->edtName->Text(), "beta");
    EXPECT_EQ(Form->edtStart->Text(), "08:00:00");
    // F0: Monday to Thursday.
    std::vector<bool> checked;
    for (TCheckBox *box : Days())
        checked.push_back(box->Checked());
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true, true, false, false, false}));

    // A click beside the rows returns to adding, with empty controls.
    Form->ListView1->SetSelected(nullptr);
    // The handler is called directly after clearing the selection, as a click on empty space would
    // trigger it.
    Form->ListView1->OnClick(Form->ListView1);
    EXPECT_TRUE(Form->btnAdd->Enabled());
    EXPECT_TRUE(Form->edtName->Enabled());
    EXPECT_EQ(Form->edtName->Text(), "");
    EXPECT_FALSE(Form->CheckBox1->Checked());
}

TEST_F(TimeRangeAgent, AddCreatesTheRangeWithItsDaysAndTimes)
{
    Open();
    Form->edtName->SetText("gamma");
    CheckDays({0, 4});  // Monday, Friday
    Form->edtStart->SetText("08:00:00");
    Form->edtEnd->SetText("18:30:00");
    ScriptedBoxes boxes;
    Form->btnAdd->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    WaitRows(3);
    // Days byte, start, end and status 4 (createAndGo in the SNMPv2 RowStatus values) for the new
    // row, in column order.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "2." + Gamma + "=\x88", Col + "3." + Gamma + "=08:00:00",
                                                Col + "4." + Gamma + "=18:30:00", Col + "5." + Gamma + "=4"}));
}

TEST_F(TimeRangeAgent, AddChecksRefuseAndKeepTheStatusAtCreateAndGo)
{
    Open();
    struct Case {
        std::vector<int> Days;
        bool None;
        const char *Start, *End, *Message;
    };
    // Each case breaks one check: no weekday (also with CheckBox8 checked), no start time, or no
    // end time.
    const Case cases[] = {
        {{}, false, "08:00:00", "18:00:00", "Please select the weekdays"},
        {{}, true, "08:00:00", "18:00:00", "Please select the weekdays"},
        {{2}, false, "", "18:00:00", "Please select the daily start time"},
        {{2}, false, "08:00:00", "", "Please select the daily end time"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message);
        Form->edtName->SetText("gamma");
        CheckDays(c.Days);
        Form->CheckBox8->SetChecked(c.None);
        Form->edtStart->SetText(c.Start);
        Form->edtEnd->SetText(c.End);
        ScriptedBoxes boxes;
        Form->btnAdd->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
        // After each refusal the status stays createAndGo and the name is kept, so the next case
        // still starts from an add.
        EXPECT_EQ(Form->cbxStatus->Text(), "createAndGo");
        EXPECT_EQ(Form->edtName->Text(), "gamma");
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(TimeRangeAgent, EditRewritesTheSelectedRangeAndReturnsToAdding)
{
    Open();
    SelectRow(Form->ListView1, 0);
    CheckDays({0, 1, 2});
    Form->edtEnd->SetText("20:00:00");
    ScriptedBoxes boxes;
    Form->btnSet->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    // A successful set clears the controls and returns the form to adding.
    EXPECT_FALSE(Form->btnSet->Enabled());
    EXPECT_FALSE(Form->btnDelete->Enabled());
    EXPECT_TRUE(Form->btnAdd->Enabled());
    EXPECT_TRUE(Form->edtName->Enabled());
    EXPECT_EQ(Form->edtEnd->Text(), "");
    EXPECT_EQ(Form->cbxStatus->ItemIndex(), -1);
    // Status 1 (active) is written for beta together with its new days byte, start time and end
    // time.
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 4 && Form->Ready && !Form->Binder->Busy; }));
    // The days byte as the boxes say.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "2." + Beta + "=\xE0", Col + "3." + Beta + "=08:00:00",
                                                Col + "4." + Beta + "=20:00:00", Col + "5." + Beta + "=1"}));
}

TEST_F(TimeRangeAgent, DeleteWritesDestroyForTheSelectedRange)
{
    Open();
    SelectRow(Form->ListView1, 1);
    ScriptedBoxes boxes;
    Form->btnDelete->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Form->btnAdd->Enabled());
    EXPECT_EQ(Form->edtName->Text(), "");
    // Status 6 (destroy) for alpha is the last cell written, and the reread leaves only beta.
    WaitRows(1);
    EXPECT_EQ(Captions(Form->ListView1), std::vector<std::string>{"beta"});
    ASSERT_FALSE(Sets().empty());
    EXPECT_EQ(Sets().back(), Col + "5." + Alpha + "=6");
}

TEST_F(TimeRangeAgent, RefreshWaitsForTheRunningRead)
{
    Open();
    Form->btnGet->Click();
    // A refresh clears Ready and sets the binder Busy at once.
    EXPECT_FALSE(Form->Ready);
    EXPECT_TRUE(Form->Binder->Busy);
    // A second click while the first read runs starts nothing more.
    Form->btnGet->Click();
    EXPECT_FALSE(Form->Ready);
    // Only the first read's two rows arrive, and the day boxes are enabled after it.
    WaitRows(2);
    EXPECT_TRUE(Form->CheckBox1->Enabled());
}

}  // namespace
