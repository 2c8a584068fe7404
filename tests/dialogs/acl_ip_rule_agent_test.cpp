// The IPv4 access-control rule form against the simulated switch: the columns an Add or Edit
// sends (check boxes, protocol, priority), its refusals, Edit with destroy and Delete.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/security/IPRuleUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Entries read column.rule.access=value, so "24.3.5" is column 24 of rule 3, access 5.
const std::string Root = "1.3.6.1.4.1.32473.12.9.3.2.1";

// Clearing the set record after the form is constructed keeps construction-time traffic out of
// every comparison.
class IpRuleForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TIPRuleForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    // Sets the two index edits. The rule ID becomes the first index and the access ID the second.
    void Keys(const std::string &Rule, const std::string &Access)
    {
        Form->IPRuleEdit->SetText(Rule);
        Form->AccessIDEdit->SetText(Access);
    }
    std::unique_ptr<TIPRuleForm> Form;
};

// The form opens with 4 rules listed and the count label agreeing. Because PriorityComboBox reads
// "disabled", its box and edit start disabled. There are 64 port boxes, which is why every port
// list below has 16 hex digits.
TEST_F(IpRuleForm, OpensWithTheRulesCountedAndPriorityControlsDisabled)
{
    EXPECT_EQ(Form->ListView1->Items()->Count(), 4);
    EXPECT_EQ(Form->StaticText1->Caption(), "4");
    EXPECT_EQ(Form->RowComboBox->Text(), "createAndGo");
    EXPECT_EQ(Form->PriorityComboBox->Text(), "disabled");
    EXPECT_FALSE(Form->cbxPriority->Enabled());
    EXPECT_FALSE(Form->PriorityEdit->Enabled());
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    ASSERT_NE(Form->StackingPortForm, nullptr);
    EXPECT_EQ(Form->StackingPortForm->PortCheckBoxes.size(), 64u);
}

// With only cbxRow checked, the Add sends just the port list and createAndGo (4).
TEST_F(IpRuleForm, AddWithOnlyTheRowStatusCheckedSendsPortsAndCreateAndGo)
{
    Keys("3", "5");
    Form->cbxRow->SetChecked(true);
    Form->StackingPortForm->PortCheckBoxes[0]->SetChecked(true);
    Form->StackingPortForm->PortCheckBoxes[11]->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // Box 0 sets the top bit of nibble one (8). Box 11 is the lowest bit of nibble three, which
    // covers boxes 8 to 11 (1). Together they give "8010000000000000".
    EXPECT_EQ(Sets(Root), (Strings{"21.3.5=8010000000000000", "24.3.5=4"}));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 5);
    EXPECT_EQ(Form->StaticText1->Caption(), "5");
}

// Everything is filled and Check All is pressed. The tcp choice then drops the protocol-ID and
// user-mask columns (13 and 14), and the disabled priority drops its dependent columns. 156249 is
// the top rx rate the form accepts.
TEST_F(IpRuleForm, TcpAddLeavesOutTheOtherProtocolsAndTheDisabledPriority)
{
    Keys("3", "6");
    Form->SourceIPEdit->SetText("10.0.0.1");
    Form->DestIPEdit->SetText("10.0.0.2");
    Form->DSCPEdit->SetText("5");
    Form->ProtocolComboBox->SetItemIndex(3);  // tcp
    Form->SourcePortEdit->SetText("80");
    Form->DestPortEdit->SetText("8080");
    Form->FlagEdit->SetText("3");
    Form->ProtocolIDEdit->SetText("6");
    Form->UserMaskEdit->SetText("0000FFFF");
    Form->DSCPValueEdit->SetText("7");
    Form->RxRateEdit->SetText("156249");
    Form->edtTimeRange->SetText("tr1");
    Form->CheckButton->Click();
    // Enable Priority reads "disabled": its two dependent boxes stay unchecked.
    EXPECT_FALSE(Form->cbxPriority->Checked());
    EXPECT_TRUE(Form->cbxProtocol->Checked());
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.Texts().front();
    // "tr1" goes out as its character hex "747231". The ports are all zero because no port box was
    // checked.
    EXPECT_EQ(Sets(Root), (Strings{"4.3.6=10.0.0.1", "5.3.6=10.0.0.2", "6.3.6=5", "10.3.6=80", "11.3.6=8080",
                                   "12.3.6=3", "15.3.6=2", "18.3.6=2", "19.3.6=7", "20.3.6=2",
                                   "21.3.6=0000000000000000", "22.3.6=156249", "23.3.6=747231", "24.3.6=4"}));
}

// Because cbxProtocol stays unchecked, the icmp choice removes nothing, and the checked
// protocol-ID and user-mask columns are both sent.
TEST_F(IpRuleForm, WithoutTheProtocolBoxEveryCheckedColumnIsSent)
{
    Keys("3", "7");
    Form->ProtocolComboBox->SetItemIndex(1);  // icmp, but its box stays unchecked
    Form->ProtocolIDEdit->SetText("17");
    Form->UserMaskEdit->SetText("FFFF0000");
    Form->cbxProtocolID->SetChecked(true);
    Form->cbxUserMask->SetChecked(true);
    Form->cbxRow->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_EQ(Sets(Root), (Strings{"13.3.7=17", "14.3.7=FFFF0000", "21.3.7=0000000000000000", "24.3.7=4"}));
}

// UncheckButton and the re-set edits undo the previous case, so each refusal comes only from its
// own inputs. Rule 1, access 2 already exists, which triggers the duplicate message. Each case
// must leave the set record empty.
TEST_F(IpRuleForm, RefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *Name;
        std::string Rule, Access;
        TCheckBox *Box;
        std::string Source;
        std::string UserMask;
        bool RowChecked;
        std::string Message;
    };
    const Case cases[] = {
        {"no rule id", "", "1", nullptr, "", "", true, "IP Rule ID must be set."},
        {"no access id", "3", "", nullptr, "", "", true, "IP Rule Access ID must be set."},
        {"empty source", "3", "1", Form->cbxSourceIP, "", "", true, "Some checked field is empty"},
        {"three octets", "3", "1", Form->cbxSourceIP, "10.0.1", "", true, "Please input a valid ip"},
        {"short mask", "3", "1", Form->cbxUserMask, "", "0000FFF", true, "Invalid User Mask"},
        {"bad mask digit", "3", "1", Form->cbxUserMask, "", "0000FFFG", true, "Invalid User Mask"},
        {"duplicate", "1", "2", nullptr, "", "", true,
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."},
        {"row box", "3", "1", nullptr, "", "", false, "Row State must be checked and set to createAndGo."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->UncheckButton->Click();
        Keys(c.Rule, c.Access);
        // A null box means the case checks no field and tests only the keys or the row box.
        if (c.Box)
            c.Box->SetChecked(true);
        Form->SourceIPEdit->SetText(c.Source);
        Form->UserMaskEdit->SetText(c.UserMask);
        Form->cbxRow->SetChecked(c.RowChecked);
        Form->AddButton->Click();
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

// Selecting a row fills the keys, turns Add off and Edit on, and locks the protocol controls so an
// edit cannot change the rule's protocol.
TEST_F(IpRuleForm, EditRewritesCheckedColumnsAndPortsButNotTheRowStatus)
{
    ClickRow(Form->ListView1, "1", "2");
    EXPECT_EQ(Form->IPRuleEdit->Text(), "1");
    EXPECT_EQ(Form->AccessIDEdit->Text(), "2");
    EXPECT_FALSE(Form->AddButton->Enabled());
    EXPECT_FALSE(Form->ProtocolComboBox->Enabled());
    EXPECT_FALSE(Form->cbxProtocol->Enabled());
    EXPECT_TRUE(Form->EditButton->Enabled());

    Form->DSCPEdit->SetText("9");
    Form->cbxDscp->SetChecked(true);
    Form->EditButton->Click();
    // The row's own port list (ports 1 to 4) goes back with the checked column.
    EXPECT_EQ(Sets(Root), (Strings{"6.1.2=9", "21.1.2=F000000000000000"}));
    // The protocol controls stay disabled through the write until a click leaves no row.
    EXPECT_FALSE(Form->ProtocolComboBox->Enabled());
    ClickEmpty(Form->ListView1);
    EXPECT_TRUE(Form->ProtocolComboBox->Enabled());
    EXPECT_TRUE(Form->cbxProtocol->Enabled());
}

// With destroy chosen, Edit sends only 24=6 even though DSCP is checked, and the row leaves the
// list (4 to 3). Delete on rule 2/1 sends the same single write and leaves RowComboBox at destroy.
TEST_F(IpRuleForm, EditWithDestroyAndDeleteSendTheRowStatusAlone)
{
    ClickRow(Form->ListView1, "1", "2");
    Form->RowComboBox->SetItemIndex(5);
    Form->cbxRow->SetChecked(true);
    Form->cbxDscp->SetChecked(true);
    Form->DSCPEdit->SetText("9");
    Form->EditButton->Click();
    EXPECT_EQ(Sets(Root), Strings{"24.1.2=6"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 3);

    Switch->clearSetRecord();
    ClickRow(Form->ListView1, "2", "1");
    Form->DeleteButton->Click();
    EXPECT_EQ(Sets(Root), Strings{"24.2.1=6"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Form->RowComboBox->Text(), "destroy");
}

// genErrSubtree makes writes under Root fail. The status bar then shows the switch's message and
// the list keeps its 4 rows. After clearFaults, the same kind of Add sends the checked column, the
// ports and the row status, so the failed attempt did not leave any column excluded.
TEST_F(IpRuleForm, FailedWriteShowsTheMessageAndLeavesNoColumnOut)
{
    Switch->genErrSubtree(Root);
    Keys("3", "5");
    Form->cbxRow->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_NE(Panel0(Form->StatusBar1), "");
    EXPECT_EQ(Form->ListView1->Items()->Count(), 4);

    Switch->clearFaults();
    Switch->clearSetRecord();
    Keys("3", "5");
    Form->DSCPEdit->SetText("1");
    Form->cbxDscp->SetChecked(true);
    Form->cbxRow->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_EQ(Sets(Root), (Strings{"6.3.5=1", "21.3.5=0000000000000000", "24.3.5=4"}));
}

// Pressed by the user: the refusal the form shows in its own words gives way to the answer of
// the user's next act, a Refresh and then an Edit the switch accepts.
TEST_F(IpRuleForm, ARefusalGivesWayToTheUsersRefreshAndToAnAcceptedEdit)
{
    // The form is shown because this test works only through simulated mouse clicks and message
    // pumping, not direct method calls.
    Form->Show();
    // A failed ASSERT here ends only the lambda, not the test. The failure is still recorded, and
    // the outer checks then run against whatever state remains.
    auto pressRow = [&] {
        TListItem *row = gui_test::FindRow(Form->ListView1, "1", "2");
        ASSERT_NE(row, nullptr);
        gui_test::MouseClickRow(Form->ListView1, row->Index());
        ASSERT_EQ(Form->IPRuleEdit->Text(), "1");
    };
    // PumpFor(300) lets the queued click handlers and the switch reply finish before the status
    // bar is read.
    auto edit = [&](const std::string &Dscp) {
        Form->DSCPEdit->SetText(Dscp);
        Form->cbxDscp->SetChecked(true);
        gui_test::MouseClickControl(Form->EditButton);
        gui_test::PumpFor(300);
    };
    pressRow();
    Switch->genErrSubtree(Root);
    edit("9");
    // The refused edit shows the switch's "General Error" in the status bar, and the failed write
    // leaves no entry in the set record.
    const std::string refused = Panel0(Form->StatusBar1);
    EXPECT_NE(refused.find("General Error"), std::string::npos) << refused;
    EXPECT_TRUE(Sets(Root).empty());

    Switch->clearFaults();
    // A Refresh with the fault cleared replaces the refusal text with the Get's "Ok!" line at the
    // start of panel 0.
    gui_test::MouseClickControl(Form->GetButton);
    gui_test::PumpFor(300);
    EXPECT_EQ(Panel0(Form->StatusBar1).rfind("Get: (VtSNMP++) Ok!", 0), 0u) << Panel0(Form->StatusBar1);

    // A second refusal is followed by a clean edit with DSCP 10. That edit is recorded with the
    // row's ports, and its status carries "Ok!" with no trace of the earlier error.
    Switch->genErrSubtree(Root);
    pressRow();
    edit("9");
    EXPECT_NE(Panel0(Form->StatusBar1).find("General Error"), std::string::npos) << Panel0(Form->StatusBar1);
    Switch->clearFaults();
    pressRow();
    edit("10");
    EXPECT_EQ(Sets(Root), (Strings{"6.1.2=10", "21.1.2=F000000000000000"}));
    const std::string after = Panel0(Form->StatusBar1);
    EXPECT_EQ(after.find("General Error"), std::string::npos) << after;
    EXPECT_NE(after.find("Ok!"), std::string::npos) << after;
}

}  // namespace
