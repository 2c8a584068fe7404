// The Ethernet access-control profile form against the simulated switch: reading the
// profiles, the columns an Add sends, its refusals, Delete and a refused write.
#include "dialogs/security/EthernetMaskInformationFormUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// The form's columns sit under this prefix. The Sets results below read as column.row=value
// relative to it: 8.5=4 is column 8 of row 5.
const std::string Root = "1.3.6.1.4.1.32473.12.9.2.1.1";

class EthernetMaskForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TEthernetMaskInformationForm>(nullptr);
        // Cleared after the form has opened, so each test's set record starts empty.
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    std::unique_ptr<TEthernetMaskInformationForm> Form;
};

TEST_F(EthernetMaskForm, OpensWithTheProfilesListedAndNoRowSelected)
{
    ASSERT_EQ(Form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Form->ListView1->Items()->Items(0)->Caption(), "1");
    EXPECT_EQ(Form->ListView1->Items()->Items(1)->Caption(), "2");
    EXPECT_TRUE(Form->AddBtn->Enabled());
    EXPECT_TRUE(Form->IDEdit->Enabled());
    EXPECT_FALSE(Form->BT_Delete->Enabled());
    // Row status opens at active, which Add refuses. Index 3 is the choice the Adds below make so
    // that they pass.
    EXPECT_EQ(Form->RowStatusComBo->Text(), "active");
    EXPECT_EQ(Panel0(Form->StatusBar1), "");
}

TEST_F(EthernetMaskForm, AddAsOpenedSendsTheDefaultsAndNoMacMask)
{
    Form->IDEdit->SetText("5");
    Form->RowStatusComBo->SetItemIndex(3);
    Form->AddBtn->Click();

    // With the mask state left as opened, column 3 goes as 1 and neither MAC column is sent.
    EXPECT_EQ(Sets(Root), (Strings{"2.5=1", "3.5=1", "6.5=1", "7.5=1", "8.5=4"}));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(Form->IDEdit->Text(), "");
}

TEST_F(EthernetMaskForm, MaskStateSendsOnlyTheMasksItNamesAndThatAreTyped)
{
    struct Case {
        std::string Id;
        int State;
        std::string Source, Destination;
        Strings Expected;
    } cases[] = {
        {"6", 1, "00112233AABB", "FFFFFF000000", {"2.6=1", "3.6=2", "5.6=FFFFFF000000", "6.6=1", "7.6=1", "8.6=4"}},
        {"7", 2, "00112233AABB", "FFFFFF000000", {"2.7=1", "3.7=3", "4.7=00112233AABB", "6.7=1", "7.7=1", "8.7=4"}},
        {"8", 3, "00112233aabb", "", {"2.8=1", "3.8=4", "4.8=00112233AABB", "6.8=1", "7.8=1", "8.8=4"}},
        {"9", 2, "", "", {"2.9=1", "3.9=3", "6.9=1", "7.9=1", "8.9=4"}},
    };
    // Mask state index n is sent as n + 1 in column 3. State 1 sends the destination, column 5,
    // and not the typed source. State 2 sends the source, column 4, and not the typed destination.
    // State 3 with only a source sends column 4. An empty MAC field sends nothing, as case 9
    // shows. A source typed in lower case arrives upper-cased.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Id);
        Switch->clearSetRecord();
        Form->IDEdit->SetText(c.Id);
        Form->RowStatusComBo->SetItemIndex(3);
        Form->MacMaskStateComBo->SetItemIndex(c.State);
        Form->MacAddMaskSourceEdit->SetText(c.Source);
        Form->MacMaskDstEdit->SetText(c.Destination);
        Form->AddBtn->Click();
        EXPECT_EQ(Sets(Root), c.Expected);
        EXPECT_TRUE(Boxes.Shown.empty());
    }
}

TEST_F(EthernetMaskForm, RefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *Name;
        std::string Id;
        int RowStatus;
        int State;
        std::string Destination;
        std::string Message;
    } cases[] = {
        // The duplicate is found before the row status and the ID checks.
        {"duplicate", "1", 0, 0, "", "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"row status", "5", 0, 0, "", "Row Status must be createAndGo."},
        {"empty id", "", 3, 0, "", "Mask ID must be set"},
        {"short mask", "5", 3, 3, "00112233AAB", "Invalid MAC Address"},
        {"separators", "5", 3, 1, "00-11-22-33-AA", "Invalid MAC Address"},
    };
    // Each refusal gives exactly one message box and no SET. The MAC cases fail on eleven hex
    // digits and on dash separators.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->IDEdit->SetText(c.Id);
        Form->RowStatusComBo->SetItemIndex(c.RowStatus);
        Form->MacMaskStateComBo->SetItemIndex(c.State);
        Form->MacMaskDstEdit->SetText(c.Destination);
        Form->AddBtn->Click();
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

TEST_F(EthernetMaskForm, DeleteSendsDestroyAloneAndLeavesTheComboAtDestroy)
{
    // Choosing a row loads its ID and turns the form to delete mode: Add and the ID edit are
    // disabled, Delete is enabled.
    ClickRow(Form->ListView1, "2");
    EXPECT_FALSE(Form->AddBtn->Enabled());
    EXPECT_FALSE(Form->IDEdit->Enabled());
    EXPECT_TRUE(Form->BT_Delete->Enabled());
    EXPECT_EQ(Form->IDEdit->Text(), "2");

    Form->BT_Delete->Click();
    // Delete sends only the row-status column, as 6 for row 2, and the row leaves the list.
    EXPECT_EQ(Sets(Root), Strings{"8.2=6"});
    ASSERT_EQ(Form->ListView1->Items()->Count(), 1);
    EXPECT_EQ(Form->RowStatusComBo->Text(), "destroy");
    EXPECT_FALSE(Form->BT_Delete->Enabled());

    // An Add right after is refused until createAndGo is chosen again.
    Form->IDEdit->SetText("7");
    Form->AddBtn->Click();
    EXPECT_EQ(Boxes.Texts(), Strings{"Row Status must be createAndGo."});
}

TEST_F(EthernetMaskForm, RefusedAddIsShownAndLeavesNoColumnOut)
{
    // The switch refuses every SET under Root, so the Add's failure shows in status panel 0 and
    // the list keeps its two rows.
    Switch->genErrSubtree(Root);
    Form->IDEdit->SetText("5");
    Form->RowStatusComBo->SetItemIndex(3);
    Form->MacMaskStateComBo->SetItemIndex(0);
    Form->AddBtn->Click();
    EXPECT_NE(Panel0(Form->StatusBar1), "");
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);

    // The columns left out of the failed Add are sendable again.
    Switch->clearFaults();
    Switch->clearSetRecord();
    Form->IDEdit->SetText("5");
    Form->MacMaskStateComBo->SetItemIndex(2);
    Form->MacAddMaskSourceEdit->SetText("0000000000FF");
    Form->AddBtn->Click();
    // The retry with state index 2 again carries columns 2, 6, 7 and 8, which the failed Add had
    // already tried to send.
    EXPECT_EQ(Sets(Root), (Strings{"2.5=1", "3.5=3", "4.5=0000000000FF", "6.5=1", "7.5=1", "8.5=4"}));
}

}  // namespace
