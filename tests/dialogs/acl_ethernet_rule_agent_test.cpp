// The Ethernet access-control rule form against the simulated switch: the two-pass field
// check, priority columns under "Check All", Add, Edit with destroy and an empty port grid.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/security/EthernetInformationRuleUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Each entry of Sets(Root) reads column.mask.access=value under this root, so "14.3.5" is column
// 14 of the rule with mask ID 3 and access ID 5.
const std::string Root = "1.3.6.1.4.1.32473.12.9.3.1.1";

// The set record is cleared after the form is built, so each test compares only the writes its own
// clicks cause.
class EthernetRuleForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TEthernetInformationRuleForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    // Fills every field-guarded edit except PriorityEdit. This lets the Check All test show that
    // the empty, disabled Priority edit still refuses the Add.
    void FillAll()
    {
        Form->MaskIDEdit->SetText("3");
        Form->AccessEdit->SetText("4");
        Form->VlanRuleEdit->SetText("v2");
        Form->SourceMACEdit->SetText("00112233AABB");
        Form->DestMACEdit->SetText("FFFFFFFFFFFF");
        Form->IEEE8021pEdit->SetText("3");
        Form->EthTypeEdit->SetText("0800");
        Form->RxRateEdit->SetText("10");
        Form->edtTimeRange->SetText("t");
    }
    std::unique_ptr<TEthernetInformationRuleForm> Form;
};

// StaticText1 holds the rule count, which goes from 4 to 5 once the Add succeeds.
TEST_F(EthernetRuleForm, AddWithOnlyTheRowStatusCheckedSendsPortsAndCreateAndGo)
{
    EXPECT_EQ(Form->StaticText1->Caption(), "4");
    Form->MaskIDEdit->SetText("3");
    Form->AccessEdit->SetText("5");
    Form->cbxRow->SetChecked(true);
    Form->StackingPortForm->PortCheckBoxes[1]->SetChecked(true);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // The port list is a bitmap of 16 hex digits, with the first box in the top bit. Box 1 is the
    // second bit of the first nibble (0100), which gives "4000000000000000". Column 17 carries 4,
    // the createAndGo row status.
    EXPECT_EQ(Sets(Root), (Strings{"14.3.5=4000000000000000", "17.3.5=4"}));
    EXPECT_EQ(Form->StaticText1->Caption(), "5");
}

// Check All also ticks cbxPriority while it stays disabled. A disabled edit still takes part in
// the emptiness check, but its column is never sent.
TEST_F(EthernetRuleForm, CheckAllAlsoChecksTheDisabledPriorityBoxesWhichAreThenLeftOut)
{
    FillAll();
    Form->AddCheckButton->Click();
    EXPECT_FALSE(Form->cbxPriority->Enabled());
    EXPECT_TRUE(Form->cbxPriority->Checked());
    Form->AddButton->Click();
    // The disabled Priority edit is empty.
    EXPECT_EQ(Boxes.Texts(), Strings{"Some check field is empty"});
    EXPECT_TRUE(Switch->setRecord().empty());

    Boxes.Shown.clear();
    Form->PriorityEdit->SetText("5");
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // Text fields go out as the hex of their characters: "v2" becomes "7632" and "t" becomes "74".
    // No port is checked, so column 14 is all zeros, and the priority value 5 appears nowhere.
    EXPECT_EQ(Sets(Root), (Strings{"3.3.4=7632", "4.3.4=00112233AABB", "5.3.4=FFFFFFFFFFFF", "6.3.4=3",
                                   "7.3.4=0800", "8.3.4=2", "13.3.4=2", "14.3.4=0000000000000000", "15.3.4=10",
                                   "16.3.4=74", "17.3.4=4"}));
}

// CleanCheButton clears the boxes left by the previous case, so each case checks only the row box
// and the one field under test. The empty Ethernet type gets the emptiness message rather than a
// format message, and 156250 is one past the accepted rx-rate limit.
TEST_F(EthernetRuleForm, SecondPassRefusals)
{
    struct Case {
        const char *Name;
        TEdit *Edit;
        TCheckBox *Box;
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {"ethernet type of 3", Form->EthTypeEdit, Form->cbxEtherType, "080", "Invalid Ethernet Type"},
        {"empty ethernet type", Form->EthTypeEdit, Form->cbxEtherType, "", "Some check field is empty"},
        {"short source mac", Form->SourceMACEdit, Form->cbxSource, "00112233AAB", "Invalid MAC Address"},
        {"separator", Form->DestMACEdit, Form->cbxDestination, "00-11-22-33-", "Invalid MAC Address"},
        {"rx rate", Form->RxRateEdit, Form->cbxRxRate, "156250", "Rx Rate should between 0-156249"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->CleanCheButton->Click();
        Form->MaskIDEdit->SetText("3");
        Form->AccessEdit->SetText("5");
        Form->cbxRow->SetChecked(true);
        c.Box->SetChecked(true);
        c.Edit->SetText(c.Text);
        Form->AddButton->Click();
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

// Row 2/2 opens with port box 0 checked. After ClearAllPorts, Edit still writes the all-zero list
// rather than leaving the port column out. In the second half, item 5 of RowComboBox (destroy)
// sends 6 alone and takes the list from 4 rows to 3.
TEST_F(EthernetRuleForm, EditWithAnEmptyGridRemovesEveryPortAndDestroyDeletes)
{
    ClickRow(Form->ListView1, "2", "2");
    EXPECT_EQ(Form->MaskIDEdit->Text(), "2");
    EXPECT_EQ(Form->AccessEdit->Text(), "2");
    EXPECT_TRUE(Form->StackingPortForm->PortCheckBoxes[0]->Checked());
    Form->StackingPortForm->ClearAllPorts();
    Form->EditButton->Click();
    EXPECT_EQ(Sets(Root), Strings{"14.2.2=0000000000000000"});

    Switch->clearSetRecord();
    ClickRow(Form->ListView1, "2", "2");
    Form->RowComboBox->SetItemIndex(5);
    Form->cbxRow->SetChecked(true);
    Form->EditButton->Click();
    EXPECT_EQ(Sets(Root), Strings{"17.2.2=6"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 3);
}

}  // namespace
