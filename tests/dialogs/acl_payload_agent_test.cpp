// The packet-content access-control forms (profiles and rules) against the simulated switch:
// offset groups in use, their text check, the port list of Add and Edit, the permit rule and
// the row status of the rule form.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/security/UserDefinedRuleUnit.h"
#include "dialogs/security/UserMaskInforUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Profile entries read column.profileID; rule entries read column.profile.access.
const std::string ProfileRoot = "1.3.6.1.4.1.32473.11.5.1.3.1";
const std::string RuleRoot = "1.3.6.1.4.1.32473.11.5.2.3.1";
// A group of 32 zeros is valid text and is still sent, but the two-group limit does not count it.
const std::string Zeros(32, '0');
// Both groups are 32 hex digits, the most an offset edit accepts.
const std::string GroupA = "FFFF0000000000000000000000000000";
const std::string GroupB = "0000000000000000000000000000ABCD";

// Empty text passes, as do up to 32 hex digits in either case. A 33rd digit, a non-hex letter, a
// space or a "0x" prefix fails.
TEST(OffsetText, AcceptsUpTo32HexDigitsOfEitherCase)
{
    const std::pair<std::string, bool> cases[] = {
        {"", true},           {"abcd", true}, {Zeros, true}, {GroupA, true}, {Zeros + "0", false},
        {"000G", false},      {"00 0", false}, {"0x00", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidOffsetText(c.first), c.second) << c.first;
}

// The set record is cleared after construction, so only the test's own writes are compared.
class PayloadMaskForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TUserMaskInfoForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    std::unique_ptr<TUserMaskInfoForm> Form;
};

// Edit5, Edit3 and Edit4 feed columns 3, 4 and 5. Three groups are typed, but the all-zero one is
// not counted, so the two-group limit holds and all three are sent.
TEST_F(PayloadMaskForm, AnAllZeroGroupIsNotCountedAndEveryTypedGroupIsSent)
{
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Form->ComboBox1->Text(), "createAndGo");
    Form->Edit1->SetText("5");
    Form->Edit5->SetText(GroupA);
    Form->Edit3->SetText(GroupB);
    Form->Edit4->SetText(Zeros);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // No port checked: the port list is left out of the Add.
    EXPECT_EQ(Sets(ProfileRoot), (Strings{"3.5=" + GroupA, "4.5=" + GroupB, "5.5=" + Zeros, "8.5=4"}));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 3);
}

// The groups array fills the offset edits in column order and empties the rest, so no earlier case
// leaks a group. The bad character sits in the second group, which is named by its range [16 to
// 31].
TEST_F(PayloadMaskForm, RefusalsLeaveEveryColumnSendable)
{
    struct Case {
        const char *Name;
        std::string Id;
        std::vector<std::string> Groups;
        std::string Message;
    } cases[] = {
        {"no id", "", {GroupA}, "Payload Entry ID must be set."},
        {"duplicate", "2", {GroupA}, "Payload Entry ID must be different."},
        {"three groups", "5", {GroupA, GroupB, GroupA}, "Filtered Ports can not over two groups."},
        {"bad character", "5", {GroupA, "00Z0"}, "Filtered Port(s) [16 to 31] can not contain invalid character(s)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->Edit1->SetText(c.Id);
        TEdit *groups[] = {Form->Edit5, Form->Edit3, Form->Edit4, Form->Edit6, Form->Edit7};
        for (size_t i = 0; i < 5; ++i)
            groups[i]->SetText(i < c.Groups.size() ? c.Groups[i] : "");
        Form->AddButton->Click();
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
    // Corrected, the Add sends every non-empty group and the checked port.
    Form->Edit3->SetText("00abcd");
    Form->StackingPortForm->PortCheckBoxes[2]->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_EQ(Sets(ProfileRoot), (Strings{"2.5=2000000000000000", "3.5=" + GroupA, "4.5=00ABCD", "8.5=4"}));
}

// Edit on profile 1 sends the all-zero port list even though every box is cleared, and sends no
// empty group. Column 8, where Delete writes 6, gets 1.
TEST_F(PayloadMaskForm, EditWritesAnEmptyPortListAndDeleteSendsDestroyAlone)
{
    ClickRow(Form->ListView1, "1");
    EXPECT_TRUE(Form->OperButton->Enabled());
    EXPECT_FALSE(Form->AddButton->Enabled());
    Form->StackingPortForm->ClearAllPorts();
    Form->Edit5->SetText("");
    Form->Edit3->SetText("");
    Form->Edit4->SetText("");
    Form->Edit6->SetText("");
    Form->Edit7->SetText("");
    Form->OperButton->Click();
    EXPECT_EQ(Sets(ProfileRoot), (Strings{"2.1=0000000000000000", "8.1=1"}));

    Switch->clearSetRecord();
    ClickRow(Form->ListView1, "2");
    Form->DeleteButton->Click();
    EXPECT_EQ(Sets(ProfileRoot), Strings{"8.2=6"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 1);
}

// The set record is cleared after construction, so only the test's own writes are compared.
class PayloadRuleForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TUserDefinedInformationRuleForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    // Sets the profile ID, the first index, and the access ID, the second.
    void Keys(const std::string &Profile, const std::string &Access)
    {
        Form->ProfileIDEdit->SetText(Profile);
        Form->AccessIDEdit->SetText(Access);
    }
    std::unique_ptr<TUserDefinedInformationRuleForm> Form;
};

// Choosing deny by user selection disables PriorityEdit. The priority columns are then left out
// even with their boxes checked, and column 14 gets 1 for item 0.
TEST_F(PayloadRuleForm, DenyLeavesThePriorityColumnsOut)
{
    EXPECT_EQ(Form->StaticText1->Caption(), "4");
    Keys("3", "5");
    Form->PermitComboBox->UserSelect(0);  // deny
    EXPECT_FALSE(Form->PriorityEdit->Enabled());
    Form->cbxPermit->SetChecked(true);
    Form->cbxPriority->SetChecked(true);
    Form->cbxEnablePriority->SetChecked(true);
    Form->PriorityEdit->SetText("3");
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // The row status goes with the new row although its box is unchecked.
    EXPECT_EQ(Sets(RuleRoot), (Strings{"14.3.5=1", "15.3.5=4"}));
}

// Only checked groups count toward the two-group limit and are sent. Unchecking the third group
// lets the next Add through once the second group's text is valid hex again.
TEST_F(PayloadRuleForm, UncheckedGroupsAreNeitherCountedNorSent)
{
    Keys("3", "6");
    Form->OffsetGroupFirstEdit->SetText(GroupA);
    Form->OffsetGroupSecondEdit->SetText(GroupB);
    Form->OffsetGroupThirdEdit->SetText(GroupA);
    Form->cbxGroupFirst->SetChecked(true);
    Form->cbxGroupSecond->SetChecked(true);
    Form->cbxGroupThird->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_EQ(Boxes.Texts(), Strings{"Packet(s) Offset can not over two groups."});
    EXPECT_TRUE(Switch->setRecord().empty());

    Boxes.Shown.clear();
    Form->cbxGroupThird->SetChecked(false);
    Form->OffsetGroupSecondEdit->SetText("12-4");
    Form->AddButton->Click();
    EXPECT_EQ(Boxes.Texts(), Strings{"Packet(s) Offset [16 to 31] can not contain invalid character(s)."});
    EXPECT_TRUE(Switch->setRecord().empty());

    Boxes.Shown.clear();
    Form->OffsetGroupSecondEdit->SetText(GroupB);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Sets(RuleRoot), (Strings{"4.3.6=" + GroupA, "5.3.6=" + GroupB, "15.3.6=4"}));

    // With its box unchecked the row status is not tested but still sent: "active" for a row
    // that does not exist is the device's to refuse.
    Switch->clearSetRecord();
    // Item 0 of RowComboBox is sent for a row that does not exist. The switch refuses it, which
    // shows in the status bar, and the list stays at 5, the four initial rows plus rule 3/6.
    Keys("3", "7");
    Form->RowComboBox->SetItemIndex(0);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_NE(Panel0(Form->StatusBar1), "");
    EXPECT_EQ(Form->ListView1->Items()->Count(), 5);
}

// Edit with destroy and the row box checked sends only 15=6. With the box unchecked, destroy is
// ignored and only the checked priority column is written.
TEST_F(PayloadRuleForm, EditAtDestroyDeletesAndOtherwiseLeavesTheRowStatusOut)
{
    ClickRow(Form->ListView1, "1", "2");
    EXPECT_EQ(Form->ProfileIDEdit->Text(), "1");
    EXPECT_FALSE(Form->AddButton->Enabled());
    Form->RowComboBox->SetItemIndex(5);
    Form->cbxRow->SetChecked(true);
    Form->EditButton->Click();
    EXPECT_EQ(Sets(RuleRoot), Strings{"15.1.2=6"});

    Switch->clearSetRecord();
    ClickRow(Form->ListView1, "2", "1");
    Form->RowComboBox->SetItemIndex(5);
    Form->PriorityEdit->SetText("4");
    Form->cbxPriority->SetChecked(true);
    Form->EditButton->Click();
    EXPECT_EQ(Sets(RuleRoot), Strings{"10.2.1=4"});
}

}  // namespace
