// The guest VLAN and the IP-MAC binding forms against the simulated switch.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/security/GuestVlanFormUnit.h"
#include "dialogs/security/IPMACBindingFormUnit.h"
#include "dialogs/security/IpMacBindBlockedFormUnitUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/Dot1xAaaTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <QTest>
#include <QWidget>

namespace {

using aaa_test::Captions;
using aaa_test::ClickRow;
using aaa_test::ShortSets;
using ::testing::ElementsAre;

// A left click on the control as the window system delivers it.
void ClickButton(TControl *Button) { QTest::mouseClick(Button->Widget(), Qt::LeftButton); }

// Collects the indices of the checked port boxes in ascending order; an empty result means no port
// is ticked.
std::vector<int> Checked(const TStackingPortUitForm *Grid)
{
    std::vector<int> out;
    for (size_t k = 0; k < Grid->PortCheckBoxes.size(); ++k)
        if (Grid->PortCheckBoxes[k]->Checked())
            out.push_back(static_cast<int>(k));
    return out;
}

class GuestVlan : public aaa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Form = std::make_unique<TGuestVlanForm>(nullptr);
        // The form reads the switch while it is being built. Clearing the set record afterwards
        // leaves only the test's own writes for ShortSets.
        Switch->clearSetRecord();
    }
    void TearDown() override
    {
        // The form is released before the fixture tears down, so it never outlives the simulated
        // switch it talks to.
        Form.reset();
        DeviceFixture::TearDown();
    }
    std::unique_ptr<TGuestVlanForm> Form;
};

TEST_F(GuestVlan, OpensWithTheNameAndTheMemberPorts)
{
    EXPECT_EQ(Form->edtName->Text(), "GuestVlanNam1");
    ASSERT_NE(Form->PortGrid, nullptr);
    EXPECT_THAT(Checked(Form->PortGrid), ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(Form->cbxDel->Visible());
    EXPECT_EQ(Form->GuestVlanBinder->Request->Timeout, 300);
}

TEST_F(GuestVlan, SetWritesTheTypedNameAndTheCheckedPorts)
{
    // An empty name and no ticked ports are not refused. The first Set writes an empty string and
    // an all-zero port list.
    Form->edtName->SetText("");
    Form->PortGrid->ClearAllPorts();
    Form->SetBtn->Click();
    Form->edtName->SetText("guests");
    Form->PortGrid->PortCheckBoxes[4]->SetChecked(true);
    Form->SetBtn->Click();
    // The expectations pair checkbox k with the k-th bit from the top of the list, so box 4 alone
    // gives a first byte of 0x08.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.30.1.1.0=", "12.30.1.2.0=0x0000000000000000", "12.30.1.1.0=guests",
                                                "12.30.1.2.0=0x0800000000000000"));
}

TEST_F(GuestVlan, DeleteWritesOnlyTheDeleteStateAndReadsAgain)
{
    Form->edtName->SetText("changed");
    // Delete writes only column 3, and the read that follows replaces the typed "changed" with the
    // device's name.
    Form->DelBtn->Click();
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.30.1.3.0=2"));
    EXPECT_EQ(Form->edtName->Text(), "GuestVlanNam1");
}

TEST_F(GuestVlan, AFailedSetKeepsWhatWasTypedAndReportsOnPanelZero)
{
    // Every write under the guest VLAN table fails, so the typed name and the ticked port must
    // survive the refused Set.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.30.1");
    Form->edtName->SetText("guests");
    Form->PortGrid->PortCheckBoxes[7]->SetChecked(true);
    Form->SetBtn->Click();
    EXPECT_FALSE(aaa_test::PanelText(Form->StatusBar1).empty());
    EXPECT_EQ(Form->edtName->Text(), "guests");
    EXPECT_TRUE(Form->PortGrid->PortCheckBoxes[7]->Checked());
}

// Both binders write panel 0, and a Refresh (guest-VLAN read, then delete-state read) follows
// every Delete: a refused Delete is what the panel shows once the form is idle, not a read's Ok.
TEST_F(GuestVlan, ARefusedDeleteStaysOnPanelZeroOverTheReadsThatFollow)
{
    Form->Show();  // clicked as the user clicks it
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.30.1.3");
    // ClickButton goes through the Qt event path, so the Delete and the reads after it finish only
    // while messages are pumped.
    ClickButton(Form->DelBtn);
    // Waits up to 30000 ms for both binders to finish the Delete and the Refresh reads.
    ASSERT_TRUE(
        aaa_test::PumpUntil([&] { return !Form->GuestVlanBinder->Busy && !Form->DeleteBinder->Busy; }, 30000));
    // A further 200 ms of message pumping lets any late status update land before the panel is
    // read.
    gui_test::PumpFor(200);
    const std::string panel = aaa_test::PanelText(Form->StatusBar1);
    EXPECT_EQ(panel.rfind("Set: ", 0), 0u) << panel;
    EXPECT_EQ(panel.find("Ok!"), std::string::npos) << panel;
    EXPECT_EQ(Form->edtName->Text(), "GuestVlanNam1");  // the reads did run
    // The user's next successful write is what replaces it.
    Switch->clearFaults();
    Form->edtName->SetText("guests");
    // Once the faults are cleared, a successful Set is what replaces the refusal on panel 0.
    ClickButton(Form->SetBtn);
    EXPECT_EQ(aaa_test::PanelText(Form->StatusBar1).rfind("Set: (VtSNMP++) Ok!", 0), 0u)
        << aaa_test::PanelText(Form->StatusBar1);
}

class IpMacBinding : public aaa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Form = std::make_unique<TIPMACBindingForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override
    {
        Form.reset();
        DeviceFixture::TearDown();
    }
    std::unique_ptr<TIPMACBindingForm> Form;
    // Boxes records the message boxes the form raises, so refusals can be checked by their text.
    aaa_test::ScriptedBoxes Boxes;
};

TEST_F(IpMacBinding, OpensWithTheBindingsAndTheNoSelectionState)
{
    // The two bindings load in this order. With no row selected, Edit and Delete stay disabled.
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("10.90.90.1", "10.90.90.2"));
    EXPECT_EQ(Form->cbxMode->Text(), "arp");
    EXPECT_FALSE(Form->btnEdit->Enabled());
    EXPECT_FALSE(Form->btnDelete->Enabled());
    EXPECT_FALSE(Form->ComboStatus->Visible());
}

TEST_F(IpMacBinding, AddWritesTheWholeRowWithCreateAndGo)
{
    Form->edtIpAddr->SetText("10.1.1.5");
    // The MAC is typed in mixed case and is written upper case as a hex octet string.
    Form->edtMacAddr->SetText("00a0C9FFee01");
    Form->PortGrid->PortCheckBoxes[0]->SetChecked(true);
    Form->PortGrid->PortCheckBoxes[2]->SetChecked(true);
    Form->cbxMode->SetItemIndex(1);
    Form->btnAdd->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // The four SETs go to columns 2 to 5 of a row whose instance is the typed IP address. Ports 0
    // and 2 give a first byte of 0xA0, and mode item 1 is written as 2 in column 5.
    EXPECT_THAT(ShortSets(*Switch),
                ElementsAre("12.23.4.1.1.2.10.1.1.5=0x00A0C9FFEE01", "12.23.4.1.1.3.10.1.1.5=0xA000000000000000",
                            "12.23.4.1.1.4.10.1.1.5=4", "12.23.4.1.1.5.10.1.1.5=2"));
    // After the Add the list is read again and shows the new address first; the IP edit and the
    // port grid are emptied.
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("10.1.1.5", "10.90.90.1", "10.90.90.2"));
    EXPECT_EQ(Form->edtIpAddr->Text(), "");
    EXPECT_TRUE(Checked(Form->PortGrid).empty());
}

TEST_F(IpMacBinding, AddWithoutPortsWritesAnAllZeroList)
{
    Form->edtIpAddr->SetText("10.1.1.6");
    Form->edtMacAddr->SetText("001122334455");
    Form->btnAdd->Click();
    // Even with no ticked ports the Add sends all four columns, and the port list is all zeros.
    ASSERT_EQ(Switch->setRecord().size(), 4u);
    EXPECT_EQ(ShortSets(*Switch)[1], "12.23.4.1.1.3.10.1.1.6=0x0000000000000000");
}

TEST_F(IpMacBinding, BadAddressesAreRefusedWithTheirMessages)
{
    struct Case {
        const char *ip, *mac, *message;
    };
    const Case cases[] = {
        {"192.168.1.300", "001122334455", "Please input a valid ip"},
        {"10.1.1.7", "00-11-22-33-44-55", "Invalid MAC address"},
        {"10.1.1.7", "", "Invalid MAC address"},
    };
    for (const Case &c : cases) {
        // Boxes is cleared for each case, so each refusal must show exactly one message.
        Boxes.Shown.clear();
        Form->edtIpAddr->SetText(c.ip);
        Form->edtMacAddr->SetText(c.mac);
        Form->btnAdd->Click();
        ASSERT_EQ(Boxes.Shown.size(), 1u) << c.ip << " " << c.mac;
        EXPECT_EQ(Boxes.Shown[0].Text, c.message);
    }
    // None of the three refused inputs reached the switch.
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(IpMacBinding, SelectingLocksTheKeyAndDeleteWritesDestroyInOneSet)
{
    // Selecting a row loads its ports into the grid and disables the IP edit, since the IP is the
    // row's instance.
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.2"), nullptr);
    EXPECT_FALSE(Form->edtIpAddr->Enabled());
    EXPECT_TRUE(Form->btnDelete->Enabled());
    EXPECT_THAT(Checked(Form->PortGrid), ElementsAre(0, 1, 2, 3));
    Form->btnDelete->Click();
    // Delete resends the whole row in one SET, with column 4 set to 6 where an Add writes 4. The
    // read that follows drops the row from the list.
    EXPECT_THAT(ShortSets(*Switch),
                ElementsAre("12.23.4.1.1.2.10.90.90.2=0x001122AA0002", "12.23.4.1.1.3.10.90.90.2=0xF000000000000000",
                            "12.23.4.1.1.4.10.90.90.2=6", "12.23.4.1.1.5.10.90.90.2=1"));
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("10.90.90.1"));
    EXPECT_TRUE(Form->edtIpAddr->Enabled());
}

TEST_F(IpMacBinding, EditSendsTheRowsOwnStatus)
{
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.1"), nullptr);
    Form->cbxMode->SetItemIndex(1);
    Form->btnEdit->Click();
    // Edit writes column 4 as 1, the row's current status, rather than the 4 an Add sends; mode
    // item 1 again becomes 2.
    EXPECT_THAT(ShortSets(*Switch),
                ElementsAre("12.23.4.1.1.2.10.90.90.1=0x001122AA0001", "12.23.4.1.1.3.10.90.90.1=0xF000000000000000",
                            "12.23.4.1.1.4.10.90.90.1=1", "12.23.4.1.1.5.10.90.90.1=2"));
}

TEST_F(IpMacBinding, AFailedWriteUnlocksAndEmptiesTheEditsAndReportsOnTheBar)
{
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.23.4.1");
    ASSERT_NE(ClickRow(Form->ListView1, "10.90.90.1"), nullptr);
    // The refused Edit leaves the form with no selection: the IP edit is enabled and empty, Edit
    // is disabled, and the grid still shows the row's ports.
    Form->btnEdit->Click();
    EXPECT_TRUE(Form->edtIpAddr->Enabled());
    EXPECT_EQ(Form->edtIpAddr->Text(), "");
    EXPECT_FALSE(Form->btnEdit->Enabled());
    EXPECT_THAT(Checked(Form->PortGrid), ElementsAre(0, 1, 2, 3));
    EXPECT_NE(Form->StatusBar1->SimpleText().find("Set: "), std::string::npos);
}

class IpMacBlocked : public aaa_test::DeviceFixture {};

TEST_F(IpMacBlocked, DeleteWritesOnlyTheTypeOfTheSelectedEntry)
{
    auto form = std::make_unique<TIpMacBindBlockedForm>(nullptr);
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_FALSE(form->btnDelete->Enabled());
    Switch->clearSetRecord();
    // Selecting the item alone does not enable Delete; the list's Click handler does.
    form->ListView1->SetSelected(form->ListView1->Items()->Items(1));
    form->ListView1->Click();
    EXPECT_TRUE(form->btnDelete->Enabled());
    form->btnDelete->Click();
    // Only column 5 of the selected entry is written, with the value 3.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.23.4.2.1.5.1.0.17.34.51.68.2=3"));
    form->btnDelete->Click();  // the re-read left no row selected
    // The second click sent nothing, because no row was selected after the read.
    EXPECT_EQ(Switch->setRecord().size(), 1u);
}

}  // namespace
