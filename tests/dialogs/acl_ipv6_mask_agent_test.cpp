// The IPv6 access-control profile form against the simulated switch: the mode radio buttons
// and what an Add sends under each, its refusals, the selection rule and Delete.
#include "dialogs/security/IPv6MaskInfoFormUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Entries read column.maskID=value under this root.
const std::string Root = "1.3.6.1.4.1.32473.12.9.2.4.1";
// Mask is 32 hex digits. Dropping its first character gives the 31-digit case that the refusals
// reject.
const std::string Mask = "FFFFFFFFFFFFFFFF0000000000000000";

// The set record is cleared after construction, so only the test's own writes are compared.
class Ipv6MaskForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TIPv6MaskInfoForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    std::unique_ptr<TIPv6MaskInfoForm> Form;
};

// Edit is hidden and the row status starts at createAndGo, so this test exercises only Add.
TEST_F(Ipv6MaskForm, AddSendsTheColumnsOfTheChosenMode)
{
    EXPECT_EQ(Form->cbxStatus->Text(), "createAndGo");
    EXPECT_FALSE(Form->EditButton->Visible());

    // Neither mode: the row status alone.
    Form->edtMaskID->SetText("5");
    Form->AddButton->Click();
    EXPECT_EQ(Sets(Root), Strings{"7.5=4"});

    // Class and flow label: the masks typed are not sent, nor is the state.
    Switch->clearSetRecord();
    Form->edtMaskID->SetText("6");
    // RadioButton1 disables the address edits. Its Add sends columns 2 and 3 and ignores the mask
    // typed into the disabled source edit. After the Add, the radio is unchecked again.
    Form->RadioButton1->SetChecked(true);
    EXPECT_FALSE(Form->edtSrcMask->Enabled());
    Form->cbxMaskClass->SetItemIndex(0);
    Form->edtSrcMask->SetText(Mask);
    Form->AddButton->Click();
    EXPECT_EQ(Sets(Root), (Strings{"2.6=1", "3.6=2", "7.6=4"}));
    EXPECT_FALSE(Form->RadioButton1->Checked());

    // Address mode, destination: the source typed alongside is not sent.
    Switch->clearSetRecord();
    Form->edtMaskID->SetText("7");
    // In address mode, state item 1 selects the destination. Column 4 gets 2 and only the
    // destination mask goes out as column 6.
    Form->RadioButton2->SetChecked(true);
    Form->cbxMaskState->SetItemIndex(1);
    Form->edtDstMask->SetText(Mask);
    Form->edtSrcMask->SetText(Mask);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Sets(Root), (Strings{"4.7=2", "6.7=" + Mask, "7.7=4"}));
}

// State 1 needs the destination mask and state 2 the source mask, and each empty one has its own
// message. The source edit is emptied every time, so only the state decides which edit is tested.
// Mask ID 1 already exists, which gives the duplicate case.
TEST_F(Ipv6MaskForm, RefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *Name;
        std::string Id;
        int State;
        std::string Destination;
        std::string Message;
    } cases[] = {
        {"empty id", "", 1, Mask, "IPv6 Mask ID must be set."},
        {"31 digits", "5", 1, Mask.substr(1), "Invalid Ipv6 Address value"},
        {"empty destination", "5", 1, "", "IPv6 Destination Address Mask should not be null."},
        {"empty source", "5", 2, "", "IPv6 Source Address Mask should not be null."},
        {"duplicate", "1", 1, Mask, "There is already a record with the same IPv6 Mask ID. Please modify it."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->edtMaskID->SetText(c.Id);
        Form->RadioButton2->SetChecked(true);
        Form->cbxMaskState->SetItemIndex(c.State);
        Form->edtDstMask->SetText(c.Destination);
        Form->edtSrcMask->SetText("");
        Form->AddButton->Click();
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

// Row 1's class reads enable, so selecting it checks RadioButton1 and disables the address state.
// The mask ID is locked while a row is selected.
TEST_F(Ipv6MaskForm, SelectionPicksTheModeAndDeleteLeavesDestroyChosen)
{
    ClickRow(Form->ListView1, "1");
    // The row's class reads "enable": the class and flow-label mode.
    EXPECT_TRUE(Form->RadioButton1->Checked());
    EXPECT_FALSE(Form->cbxMaskState->Enabled());
    EXPECT_TRUE(Form->DeleteButton->Enabled());
    EXPECT_FALSE(Form->edtMaskID->Enabled());

    // Rewriting row 1's columns on the switch and pressing Get makes the form re-read them.
    // Selecting the row again then checks neither radio and leaves both control groups enabled.
    Switch->setValue(Root + ".2.1", "integer", "2");
    Switch->setValue(Root + ".3.1", "integer", "2");
    Switch->setValue(Root + ".4.1", "integer", "1");
    Form->GetButton->Click();
    ClickRow(Form->ListView1, "1");
    EXPECT_FALSE(Form->RadioButton1->Checked());
    EXPECT_FALSE(Form->RadioButton2->Checked());
    EXPECT_TRUE(Form->cbxMaskClass->Enabled());
    EXPECT_TRUE(Form->edtDstMask->Enabled());

    // Delete sends only 7=6 and leaves the status combo at destroy. An Add that follows is refused
    // until createAndGo is chosen again.
    Form->DeleteButton->Click();
    EXPECT_EQ(Sets(Root), Strings{"7.1=6"});
    EXPECT_EQ(Form->cbxStatus->Text(), "destroy");
    Form->edtMaskID->SetText("9");
    Form->AddButton->Click();
    EXPECT_EQ(Boxes.Texts(), Strings{"Row Status must be createAndGo."});
}

}  // namespace
