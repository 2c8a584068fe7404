// The route redistribution form against the simulated switch: a rule selected into the
// controls, Set, Add and Delete of what the controls hold, the metric range of each destination,
// and the type buttons that each pair of protocols allows.
#include "dialogs/layer3_system/RouteRedistributFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

// Drives the route redistribution form against the simulated switch. Open seeds a rule into the
// switch, builds the form and waits until its list holds two rows. Each test then works the
// protocol combos, the type radio buttons, the metric edit and the Add, Set and Delete buttons,
// and checks button states, the range label, message boxes, memo lines and the SETs the switch
// recorded. A rule's index is its source combo position plus one, then its destination position
// plus one, so OSPF into RIP is .3.2. Column 3 carries the type, column 4 the metric, and column 5
// the value that Add, Set and Delete write: 4, 1 and 6 in these tests.
const std::string Col = "1.3.6.1.4.1.32473.11.70.9.3.5.1.";

// Protocol combo positions.
enum { srcOther, srcRip, srcOspf, srcStatic, srcLocal };
// Destination positions: RIP gives the metric range [0..16] and OSPF gives [0..16777214].
enum { dstOther, dstRip, dstOspf };

class RouteRedistributionAgent : public l3_test::L3Fixture {
protected:
    // The form is destroyed before the fixture's own teardown, so it goes while the simulated
    // switch and the rest of the fixture still exist.
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    // A rule of OSPF routes into RIP, type inter-E2, besides the profile's other/other rule.
    void Open()
    {
        // Seeds type 8, metric 5 and the value 1 into columns 3, 4 and 5 at index .3.2, which is
        // OSPF (position 2, plus one) into RIP (position 1, plus one).
        for (const auto &v : std::vector<std::pair<std::string, std::string>>{{"3", "8"}, {"4", "5"}, {"5", "1"}})
            Switch->setValue(Col + v.first + ".3.2", "integer", v.second);
        // With a null owner only the unique_ptr frees the form, and the global
        // RouteRedistributForm points at the same object while the test holds it.
        Form = std::make_unique<TRouteRedistributForm>(nullptr);
        RouteRedistributForm = Form.get();
        // Two rows are expected: the profile's other/other rule and the seeded one.
        ASSERT_TRUE(Idle(2));
    }

    // Pumps messages until the list holds exactly Rows items and the binder has no request under
    // way. It returns false if PumpUntil gives up first.
    bool Idle(int Rows)
    {
        return PumpUntil([&] { return Form->ListView1->Items()->Count() == Rows && !Form->Binder->Busy; });
    }

    // Gives one flag per type radio button, in button order, so a whole enabling pattern can be
    // compared at once. The tests expect ten buttons.
    std::vector<bool> EnabledTypes() const
    {
        std::vector<bool> out;
        for (TRadioButton *b : Form->RadioButtons)
            out.push_back(b->Enabled());
        return out;
    }

    // Fills the controls for a new rule and clicks Add.
    void Add(int Source, int Destination, int Type, const std::string &Metric)
    {
        // UserSelect goes through the combo's change handling, which is what updates the type
        // buttons and the range label, as the last test shows.
        Form->ComboBox1->UserSelect(Source);
        Form->ComboBox2->UserSelect(Destination);
        Form->RadioButtons[Type]->Click();
        Form->Edit1->SetText(Metric);
        Form->AddBtn->Click();
    }

    std::unique_ptr<TRouteRedistributForm> Form;
};

TEST_F(RouteRedistributionAgent, OpensInTheNoSelectionStateWithEveryTypeEnabled)
{
    Open();
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"other", "ospf"}));
    EXPECT_EQ(Form->ListView1->Items()->Items(1)->SubItems()->Strings(1), "inter-E2");
    EXPECT_TRUE(Form->AddBtn->Enabled());
    EXPECT_FALSE(Form->EditBtn->Enabled());
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    // With no rule selected, all ten type buttons are enabled and the label shows the OSPF-sized
    // range.
    EXPECT_EQ(EnabledTypes(), std::vector<bool>(10, true));
    EXPECT_EQ(Form->Label5->Caption(), "[0..16777214]");
    EXPECT_EQ(Form->Edit1->MaxLength(), 8);
    EXPECT_FALSE(Form->StComboBox->Visible());
}

TEST_F(RouteRedistributionAgent, ASelectedInterE2RuleChecksItsButtonAndSetSendsItBack)
{
    Open();
    SelectRow(Form->ListView1, 1);
    EXPECT_TRUE(Form->EditBtn->Enabled());
    EXPECT_FALSE(Form->AddBtn->Enabled());
    // The row's type 8 is shown by checking RadioButtons[7], since the button index is the type
    // minus one.
    EXPECT_TRUE(Form->RadioButtons[7]->Checked());
    EXPECT_EQ(Form->RadioButtons[7]->Caption(), "inter+E2");
    EXPECT_EQ(Form->Label5->Caption(), "[0..16]");
    // OSPF into RIP disables buttons 2 and 3, which are the two that RIP into OSPF enables.
    EXPECT_EQ(EnabledTypes(), (std::vector<bool>{true, true, false, false, true, true, true, true, true, true}));
    Form->Edit1->SetText("16");
    // Boxes raised from here on are captured. None is expected for a metric of 16, the top of the
    // RIP range.
    ScriptedBoxes boxes;
    Form->EditBtn->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    // After a write the form resets: the selection is cleared and Set is disabled again.
    EXPECT_FALSE(Form->EditBtn->Enabled());
    EXPECT_EQ(Form->ListView1->Selected(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !Sets().empty(); }));
    ASSERT_TRUE(Idle(2));
    // Set writes all three columns at the rule's index: type 8 and value 1 unchanged, and metric
    // 16 from the edit.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3.3.2=8", Col + "4.3.2=16", Col + "5.3.2=1"}));
}

TEST_F(RouteRedistributionAgent, MetricRangesFollowTheDestination)
{
    Open();
    struct Case {
        int Source, Destination, Type;
        const char *Metric;
        const char *Message;  // null: sent
        const char *Index;
    };
    // Each case adds one rule. A Message means a box refuses the rule and nothing is sent. Index
    // is the suffix the sent rule gets: static (3) into RIP (1) gives .4.2. RIP into other takes
    // 99999999, which is eight digits, with no box.
    const Case cases[] = {
        {srcStatic, dstRip, 1, "17", "Metric out of Bound [0..16]", ""},
        {srcStatic, dstRip, 1, "-1", "Metric out of Bound [0..16]", ""},
        {srcRip, dstOspf, 2, "16777215", "Metric out of Bound [0..16777214]", ""},
        {srcRip, dstOspf, 3, "-5", "Metric out of Bound [0..16777214]", ""},
        {srcStatic, dstRip, 1, "16", nullptr, ".4.2"},
        {srcRip, dstOspf, 2, "16777214", nullptr, ".2.3"},
        {srcRip, dstOther, 2, "99999999", nullptr, ".2.1"},
    };
    // Each successful add grows the list by one row from the two opened rows, so Idle waits for
    // three, then four, then five.
    int rows = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Metric);
        // The record is cleared for each case, so Sets() holds only this case's writes.
        Switch->clearSetRecord();
        ScriptedBoxes boxes;
        Add(c.Source, c.Destination, c.Type, c.Metric);
        if (c.Message) {
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
            // A refused add still lets the binder settle before the test checks that nothing was
            // written.
            EXPECT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
            EXPECT_TRUE(Sets().empty());
            continue;
        }
        EXPECT_TRUE(boxes.Texts().empty());
        ASSERT_TRUE(Idle(++rows));
        // The wire type is the radio index plus one, and column 5 gets 4 on each add.
        const std::string type = std::to_string(c.Type + 1);
        EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3" + c.Index + "=" + type,
                                                    Col + "4" + c.Index + "=" + c.Metric, Col + "5" + c.Index + "=4"}));
    }
}

TEST_F(RouteRedistributionAgent, AnEmptyMetricSendsNothingAndSaysSoInTheMemo)
{
    Open();
    SelectRow(Form->ListView1, 1);
    ScriptedBoxes boxes;
    // Counting the lines first lets the one new memo line be found at index lines.
    const int lines = Form->Memo1->Lines()->Count();
    Form->Edit1->SetText("");
    Form->EditBtn->Click();
    EXPECT_TRUE(Form->EditBtn->Enabled());  // left as it was
    // The line a metric that is no number gets.
    ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
    const std::string line = Form->Memo1->Lines()->Get(lines);
    // The empty text fails integer conversion inside the Set handler, so the memo line starts with
    // the Set prefix and quotes the empty text.
    EXPECT_EQ(line.rfind("Set: ", 0), 0u) << line;
    EXPECT_NE(line.find("'' is not a valid integer value"), std::string::npos) << line;
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Sets().empty());
}

TEST_F(RouteRedistributionAgent, AddWithoutASourceOrDestinationProtocolSendsNothingAndSaysWhichInTheMemo)
{
    struct Case {
        int Source, Destination;  // -1: none chosen
        const char *Line;
    };
    const Case cases[] = {
        {-1, dstRip, "Please select the source protocol."},
        {srcStatic, -1, "Please select the destination protocol."},
        {-1, -1, "Please select the source protocol."},
    };
    Open();
    // The form is shown so that the real mouse click below reaches AddBtn.
    Form->Show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Line);
        ScriptedBoxes boxes;
        const int lines = Form->Memo1->Lines()->Count();
        // A fresh form has no protocol chosen; the user chooses the others, a type and a metric.
        Form->ComboBox1->SetItemIndex(-1);
        Form->ComboBox2->SetItemIndex(-1);
        if (c.Source >= 0)
            Form->ComboBox1->UserSelect(c.Source);
        if (c.Destination >= 0)
            Form->ComboBox2->UserSelect(c.Destination);
        Form->RadioButtons[1]->Click();  // all
        // Clicking a type button moves ComboBox3 to the same index, so the chosen type is held
        // there too.
        ASSERT_EQ(Form->ComboBox3->ItemIndex(), 1);
        Form->Edit1->SetText("5");
        ASSERT_TRUE(Form->AddBtn->Enabled());
        // A mouse click followed by a short pump is used instead of Click(), so the press travels
        // the window system's message path.
        gui_test::MouseClickControl(Form->AddBtn);
        gui_test::PumpFor(200);
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
        EXPECT_TRUE(SetRequests().empty());
        ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
        // When both protocols are missing, only the source is named, because the source is checked
        // first.
        EXPECT_EQ(Form->Memo1->Lines()->Strings(lines), c.Line);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
        EXPECT_TRUE(Form->AddBtn->Enabled());  // for a retry
    }
}

TEST_F(RouteRedistributionAgent, AddWithoutATypeSendsNothingAndSaysSoInTheMemo)
{
    Open();
    // The form opens with no type chosen (ComboBox3 at -1), and this test keeps it that way.
    ASSERT_EQ(Form->ComboBox3->ItemIndex(), -1);
    ScriptedBoxes boxes;
    const int lines = Form->Memo1->Lines()->Count();
    Form->ComboBox1->UserSelect(srcStatic);
    Form->ComboBox2->UserSelect(dstRip);
    Form->Edit1->SetText("5");
    Form->AddBtn->Click();
    gui_test::PumpFor(200);
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
    // Source and destination are chosen but no type, so the memo names the type.
    EXPECT_EQ(Form->Memo1->Lines()->Strings(lines), "Please select the type.");
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
}

TEST_F(RouteRedistributionAgent, ANonNumericMetricIsShownInTheMemoAndTheFormStaysAsItWas)
{
    // What the edit lets through but is no number: a lone sign.
    struct Case {
        const char *Name;
        bool Selected;  // a rule is selected first
        // This is a pointer to the button member, applied to the form in the loop, so one body
        // drives both Set and Add.
        TBitBtn *TRouteRedistributForm::*Button;
    };
    const Case cases[] = {{"set", true, &TRouteRedistributForm::EditBtn},
                          {"add", false, &TRouteRedistributForm::AddBtn}};
    Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // The set case selects row 1. The add case clicks an empty spot, so no selection is left
        // over from the set case.
        if (c.Selected)
            SelectRow(Form->ListView1, 1);
        else
            gui_test::ClickEmpty(Form->ListView1);
        ScriptedBoxes boxes;
        const int lines = Form->Memo1->Lines()->Count();
        Form->Edit1->SetText("-");
        // The edit accepts a lone minus sign, and the assert confirms the text before the click.
        ASSERT_EQ(Form->Edit1->Text(), "-");
        (Form.get()->*c.Button)->Click();
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
        ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
        const std::string line = Form->Memo1->Lines()->Get(lines);
        EXPECT_NE(line.find("'-' is not a valid integer value"), std::string::npos) << line;
        // Both buttons report the failure under the Set prefix.
        EXPECT_EQ(line.rfind("Set: ", 0), 0u) << line;
        // Not reset as after a write: the selection and the buttons stay for a correction.
        EXPECT_EQ(Form->ListView1->Selected() != nullptr, c.Selected);
        EXPECT_EQ(Form->EditBtn->Enabled(), c.Selected);
        EXPECT_EQ(Form->AddBtn->Enabled(), !c.Selected);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(Sets().empty());
    }
}

TEST_F(RouteRedistributionAgent, DeleteDestroysTheRuleTheProtocolCombosHold)
{
    Open();
    SelectRow(Form->ListView1, 1);
    // Delete targets the rule whose protocols the selection loaded into the combos.
    Form->DeleteBtn->Click();
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    ASSERT_TRUE(PumpUntil([&] { return !Sets().empty(); }));
    ASSERT_TRUE(Idle(1));
    // Only column 5 changes, to 6. Type and metric go back as read, and the list drops to one row.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3.3.2=8", Col + "4.3.2=5", Col + "5.3.2=6"}));
}

TEST_F(RouteRedistributionAgent, EachProtocolPairEnablesItsTypesAndOthersChangeNothing)
{
    Open();
    Form->ComboBox1->UserSelect(srcStatic);
    Form->ComboBox2->UserSelect(dstRip);
    // Static into RIP enables only button 1.
    const std::vector<bool> onlyAll{false, true, false, false, false, false, false, false, false, false};
    EXPECT_EQ(EnabledTypes(), onlyAll);
    EXPECT_EQ(Form->Label5->Caption(), "[0..16]");
    Form->ComboBox1->UserSelect(srcRip);  // RIP into RIP: nothing changes
    EXPECT_EQ(EnabledTypes(), onlyAll);
    EXPECT_EQ(Form->Label5->Caption(), "[0..16]");
    Form->ComboBox2->UserSelect(dstOspf);
    // RIP into OSPF enables buttons 2 and 3 and widens the range.
    EXPECT_EQ(EnabledTypes(), (std::vector<bool>{false, false, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(Form->Label5->Caption(), "[0..16777214]");
    Form->ComboBox1->UserSelect(srcLocal);
    Form->ComboBox2->UserSelect(dstOther);
    // Local into other changes neither the label nor the buttons left by RIP into OSPF.
    EXPECT_EQ(Form->Label5->Caption(), "[0..16777214]");
    EXPECT_TRUE(Form->RadioButtons[2]->Enabled());
}

}  // namespace
