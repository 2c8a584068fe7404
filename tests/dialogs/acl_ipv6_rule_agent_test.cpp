// The IPv6 access-control rule form against the simulated switch: its exclusive-field
// refusals, Add, and Edit that turns into Delete.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/security/IPv6RuleInfoFormUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Entries read column.rule.access=value under this root.
const std::string Root = "1.3.6.1.4.1.32473.12.9.3.4.1";

// The set record is cleared after construction, so only the test's own writes are compared.
class Ipv6RuleForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TIpv6RuleForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    std::unique_ptr<TIpv6RuleForm> Form;
};

// The grid has 11 unit pages, but only boxes 0 to 63 feed the port column. Box 63 sets the last
// bit ("...0001"), and box 64 on unit 2 changes nothing.
TEST_F(Ipv6RuleForm, StandaloneGridHasElevenPagesButOnlyUnitOnePortsAreBound)
{
    ASSERT_NE(Form->StackingPortForm, nullptr);
    EXPECT_EQ(Form->StackingPortForm->UnitPages.size(), 11u);
    Form->edtRuleID->SetText("3");
    Form->edtRuleAccessID->SetText("5");
    Form->cbxRow->SetChecked(true);
    Form->StackingPortForm->PortCheckBoxes[63]->SetChecked(true);
    Form->StackingPortForm->PortCheckBoxes[64]->SetChecked(true);  // unit 2: not bound
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Sets(Root), (Strings{"11.3.5=0000000000000001", "14.3.5=4"}));
}

// Each case starts from all boxes cleared, including the row box, and fixed keys 3 and 5. Any
// failure must show exactly one message and send nothing.
TEST_F(Ipv6RuleForm, RefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *Name;
        std::vector<TCheckBox *> Boxes;
        std::string Flowlabel;
        bool CheckAll;
        std::string Message;
    };
    const Case cases[] = {
        {"check all", {}, "", true, "Can not support Source IP and Destination IP both"},
        {"class and address", {Form->cbxRuleClass, Form->cbxRuleSrcIpv6addr}, "", false,
         "Can not set mutex data together"},
        {"short flow label", {Form->cbxRuleFlowlabel}, "0000000", false, "Invalid data!"},
        {"flow label digit", {Form->cbxRuleFlowlabel}, "0000000X", false, "Invalid data!"},
        {"empty class", {Form->cbxRuleClass}, "", false, "Some checked field is empty"},
        {"row box", {}, "", false, "Row State must be checked and set to createAndGo."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->UncheckButton->Click();
        Form->cbxRow->SetChecked(false);
        Form->edtRuleID->SetText("3");
        Form->edtRuleAccessID->SetText("5");
        Form->edtRuleFlowlabel->SetText(c.Flowlabel);
        if (c.CheckAll)
            Form->CheckButton->Click();
        for (TCheckBox *box : c.Boxes)
            box->SetChecked(true);
        // The row box is checked for every case except the one testing it and the Check All case.
        // For Check All, only what that button sets is in play.
        if (c.Message.rfind("Row State", 0) != 0 && !c.CheckAll)
            Form->cbxRow->SetChecked(true);
        Form->AddButton->Click();
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

// The lower-case source address is sent upper-cased as column 5, together with an empty port list
// and createAndGo.
TEST_F(Ipv6RuleForm, AddSendsTheCheckedAddressAndEditAtDestroyDeletes)
{
    Form->edtRuleID->SetText("3");
    Form->edtRuleAccessID->SetText("6");
    Form->edtRuleSrcIpv6addr->SetText("fe800000000000000000000000000001");
    Form->cbxRuleSrcIpv6addr->SetChecked(true);
    Form->cbxRow->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Sets(Root),
              (Strings{"5.3.6=FE800000000000000000000000000001", "11.3.6=0000000000000000", "14.3.6=4"}));

    // Edit with destroy chosen sends only 14=6 and removes rule 1/2, leaving 4 rows.
    Switch->clearSetRecord();
    ClickRow(Form->ListView1, "1", "2");
    EXPECT_FALSE(Form->AddButton->Enabled());
    Form->RowComboBox->SetItemIndex(5);
    Form->EditButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Sets(Root), Strings{"14.1.2=6"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 4);
}

}  // namespace
