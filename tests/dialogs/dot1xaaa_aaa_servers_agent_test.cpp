// The authentication server table and the server-group control against the simulated switch.
#include "dialogs/security/ServerInfoUnit.h"
#include "dialogs/security/TACACSServerControlUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/Dot1xAaaTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using aaa_test::Captions;
using aaa_test::ClickRow;
using aaa_test::Rows;
using aaa_test::ShortSets;
using ::testing::ElementsAre;

// Opens the server table form on the fixture's device for each test; Boxes records the message
// boxes it shows, and tests read their texts from Shown.
class ServerInformation : public aaa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        // The form reads the table as it is made, so the set record is cleared after it, and each
        // test sees only the sets its own clicks send.
        Form = std::make_unique<TServerInformationForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override
    {
        // Reset first, so the form is gone before the fixture's own teardown runs.
        Form.reset();
        DeviceFixture::TearDown();
    }
    std::unique_ptr<TServerInformationForm> Form;
    aaa_test::ScriptedBoxes Boxes;
};

TEST_F(ServerInformation, OpensWithTheServersAndTheirKeysMasked)
{
    // Two rows come from the switch; the key column shows the mask, Static shows the count, and
    // Edit stays off until a row is picked.
    const auto rows = Rows(Form->ListView1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "10.90.90.1");
    EXPECT_EQ(rows[0][1], "tacacs");
    EXPECT_EQ(rows[0][3], "********");
    EXPECT_EQ(Form->Static->Caption(), "2");
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_EQ(Form->RowComboBox->Text(), "createAndGo");
}

TEST_F(ServerInformation, AddSendsOnlyTheFilledFieldsWithCreateAndGo)
{
    Form->IPEdit->SetText("10.1.1.1");
    Form->ProtocolComboBox->SetItemIndex(3);  // radius
    Form->TimeoutEdit->SetText("5");
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // Each set names a column, then the row index of address and protocol value; column 7 carries
    // row status 4, createAndGo, and the fields left empty send nothing.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.5.10.1.5.10.1.1.1.4=5", "12.5.10.1.7.10.1.1.1.4=4"));
    // The new row joins the list in address order and the address edit is emptied for the next
    // entry.
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("10.1.1.1", "10.90.90.1", "10.90.90.2"));
    EXPECT_EQ(Form->IPEdit->Text(), "");
}

TEST_F(ServerInformation, AddRefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *ip;
        int protocol;
        int rowStatus;
        const char *message;
    };
    const Case cases[] = {
        {"", 0, 3, "Server IP must be set."},
        {"10.1.1.1", -1, 3, "Protocol must be set."},
        {"10.90.90.1", 0, 3,
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol."},
        {"10.1.1.1", 0, 0, "Row State must be createAndGo."},
    };
    for (const Case &c : cases) {
        Boxes.Shown.clear();
        Form->IPEdit->SetText(c.ip);
        Form->ProtocolComboBox->SetItemIndex(c.protocol);
        Form->RowComboBox->SetItemIndex(c.rowStatus);
        Form->AddButton->Click();
        ASSERT_EQ(Boxes.Shown.size(), 1u) << c.message;
        EXPECT_EQ(Boxes.Shown[0].Text, c.message);
    }
    // Checked once after all cases: no refusal sent a set.
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(ServerInformation, TheSameAddressWithAnotherProtocolIsAccepted)
{
    Form->IPEdit->SetText("10.90.90.1");
    Form->ProtocolComboBox->SetItemIndex(3);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.5.10.1.7.10.90.90.1.4=4"));
}

TEST_F(ServerInformation, EditSendsTheDeviceKeyNotTheMaskAndNeverTheRowStatus)
{
    // Picking a row locks the two fields that index it and loads the device's key into a masked
    // edit.
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.2"), nullptr);
    EXPECT_FALSE(Form->IPEdit->Enabled());
    EXPECT_FALSE(Form->ProtocolComboBox->Enabled());
    EXPECT_EQ(Form->KeyEdit->Text(), "ServerAuthKe2");
    EXPECT_NE(Form->KeyEdit->PasswordChar(), 0);
    Form->PortEdit->SetText("49");
    // The emptied retry edit sends nothing, while port, key and column 5 go as they stand; no
    // row-status column is sent.
    Form->RetryCEdit->SetText("");
    Form->EditButton->Click();
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.5.10.1.3.10.90.90.2.1=49", "12.5.10.1.4.10.90.90.2.1=ServerAuthKe2",
                                                "12.5.10.1.5.10.90.90.2.1=1"));
    // After the edit the address edit is open again for a new row.
    EXPECT_TRUE(Form->IPEdit->Enabled());
}

TEST_F(ServerInformation, EditWithDestroyAndDeleteSendOnlyTheRowStatus)
{
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.1"), nullptr);
    // Index 5 sends status 6 for the first row; Delete sends the same value for the second, and
    // both leave the list.
    Form->RowComboBox->SetItemIndex(5);
    Form->EditButton->Click();
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.2"), nullptr);
    Form->DeleteButton->Click();
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.5.10.1.7.10.90.90.1.1=6", "12.5.10.1.7.10.90.90.2.1=6"));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(Form->Static->Caption(), "0");
}

TEST_F(ServerInformation, AFailedWriteGoesToPanelZeroAndPutsTheFlagsBack)
{
    // Every set under the server table fails, so the delete's error lands on status panel 0; the
    // request's items 2 to 6 are readwrite again and both rows stay.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.5.10");
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.1"), nullptr);
    Form->DeleteButton->Click();
    EXPECT_FALSE(aaa_test::PanelText(Form->StatusBar1).empty());
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
}

// Each test makes its own server-group form and waits until its binder's first read has ended.
class ServerControl : public aaa_test::DeviceFixture {};

TEST_F(ServerControl, SetWritesTheOperationForTheTypedRow)
{
    aaa_test::ScriptedBoxes boxes;
    auto form = std::make_unique<TAAASrvCtrlForm>(nullptr);
    ASSERT_TRUE(aaa_test::PumpUntil([&] { return !form->Binder->Busy; }));
    // After the first read, the operation list is hidden and neither combo has a choice.
    EXPECT_FALSE(form->lvOper->Visible());
    EXPECT_EQ(form->cbxAuthPtcl->ItemIndex(), -1);
    EXPECT_EQ(form->cbxOper->ItemIndex(), -1);
    Switch->clearSetRecord();
    form->edtSrvGrpName->SetText("beta");
    form->edtSrvIP->SetText("10.90.90.1");
    form->cbxAuthPtcl->SetItemIndex(0);
    form->cbxOper->SetItemIndex(1);  // delete
    form->btnSet->Click();
    ASSERT_TRUE(aaa_test::PumpUntil([&] { return !form->Binder->Busy; }));
    EXPECT_TRUE(boxes.Shown.empty());
    // The row index is the group name as a length and its bytes (4, then the four letters of
    // "beta"), the address, then protocol 1 for index 0; operation index 1 sends 2.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.5.12.1.4.4.98.101.116.97.10.90.90.1.1=2"));
    EXPECT_NE(form->stbResult->SimpleText().find("(VtSNMP++) Ok!"), std::string::npos);
}

TEST_F(ServerControl, ARefusedWriteIsShownOnPanelZero)
{
    struct Case {
        const char *Name;
        const char *Group, *Ip;
        int Protocol, Operation;  // Operation: 0 add, 1 delete
        bool GenErr;              // else the device refuses the unknown group itself
    };
    // The first case fails on the device's own refusal of an unknown group, the other two on a
    // fault set on the subtree.
    const Case cases[] = {
        {"add to an unknown group", "nosuch", "10.90.90.3", 3, 0, false},
        {"add refused", "beta", "10.90.90.3", 3, 0, true},
        {"delete refused", "beta", "10.90.90.1", 0, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Switch->clearFaults();
        aaa_test::ScriptedBoxes boxes;
        auto form = std::make_unique<TAAASrvCtrlForm>(nullptr);
        ASSERT_TRUE(aaa_test::PumpUntil([&] { return !form->Binder->Busy; }));
        Switch->clearSetRecord();
        if (c.GenErr)
            Switch->genErrSubtree("1.3.6.1.4.1.32473.12.5.12");
        form->edtSrvGrpName->SetText(c.Group);
        form->edtSrvIP->SetText(c.Ip);
        form->cbxAuthPtcl->SetItemIndex(c.Protocol);
        form->cbxOper->SetItemIndex(c.Operation);
        form->btnSet->Click();
        ASSERT_TRUE(aaa_test::PumpUntil([&] { return !form->Binder->Busy; }));
        EXPECT_TRUE(boxes.Shown.empty());
        const std::string panel = aaa_test::PanelText(form->stbResult);
        // A refused write shows no box: the panel begins "Set: ", lacks the Ok text, nothing is
        // recorded, and the typed group stays.
        EXPECT_EQ(panel.rfind("Set: ", 0), 0u) << panel;
        EXPECT_EQ(panel.find("(VtSNMP++) Ok!"), std::string::npos) << panel;
        EXPECT_TRUE(Switch->setRecord().empty());
        EXPECT_EQ(form->edtSrvGrpName->Text(), c.Group);  // kept for a retry
    }
}

TEST_F(ServerControl, RefusalsComeInTheirOrderAndSendNothing)
{
    aaa_test::ScriptedBoxes boxes;
    auto form = std::make_unique<TAAASrvCtrlForm>(nullptr);
    ASSERT_TRUE(aaa_test::PumpUntil([&] { return !form->Binder->Busy; }));
    Switch->clearSetRecord();
    // Each click fills one more gap, so the boxes show the checks in order: group name, address,
    // protocol, then operation, unpicked again before the last click.
    form->cbxOper->SetItemIndex(1);
    form->btnSet->Click();
    form->edtSrvGrpName->SetText("beta");
    form->btnSet->Click();
    form->edtSrvIP->SetText("10.90.90.3");
    form->btnSet->Click();
    form->cbxOper->SetItemIndex(-1);
    form->cbxAuthPtcl->SetItemIndex(0);
    form->btnSet->Click();
    EXPECT_THAT(boxes.Texts(), ElementsAre("Please input Server Group Name.", "Please input Server IP Address.",
                                           "Please choose Server Authentication Protocol.", "Please choose Operate."));
    // Pumped for 200 ms so that any send the clicks started would reach the switch before the
    // record is read.
    aaa_test::PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(Switch->setRecord().empty());
}

}  // namespace
