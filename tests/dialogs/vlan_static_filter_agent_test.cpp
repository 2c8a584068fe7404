// The static unicast and multicast filtering dialogs against the simulated switch: rows added as
// "permanent", removed with "invalid", the multicast port change, and the refusals.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/MulticastFilterInformationFormUnit.h"
#include "dialogs/layer2/UnicastFilterInformationFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vlan_test::CheckedBoxes;
using vlan_test::PumpUntil;
using vlan_test::ScriptedBoxes;

const std::string Unicast = "1.3.6.1.2.1.17.7.1.3.1.1";
const std::string Multicast = "1.3.6.1.2.1.17.7.1.3.2.1";
// FDB 1, address 00:11:22:33:44:01, receive port 1.
const std::string FirstRow = ".1.0.17.34.51.68.1.1";

// Address texts that are not twelve hex digits: the binder would pad or cut them into another MAC.
const char *const NotAMac[] = {"0A0B0C0D0E0", "0A0B0C0D0E0F1", "0A:0B:0C:0D:0E:0", "0A0B0C0D0E0G", "0A0B0C"};

// Open waits only until the read finishes; it asserts nothing about the rows.
class UnicastFilter : public ::testing::Test, protected vlan_test::AgentFixture {
protected:
    void Open()
    {
        Form = std::make_unique<TUnicastFilterInformationForm>(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy; }));
    }
    std::unique_ptr<TUnicastFilterInformationForm> Form;
};

TEST_F(UnicastFilter, OpensAndDeletesTheSelectedRowWithTheStatusAlone)
{
    Open();
    TListView *list = Form->LV_dot1qStaticUnicastEntry;
    ASSERT_EQ(list->Items()->Count(), 4);
    EXPECT_EQ(Form->ST_Count->Caption(), "4");
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    // With no row selected, Set is captioned "Add".
    EXPECT_EQ(Form->SetBtn->Caption(), "Add");

    vlan_test::ClickRow(list, 0);
    EXPECT_EQ(Form->ED_UnicastVID->Text(), "1");
    EXPECT_EQ(Form->UnicastAddress->Text(), list->Items()->Items(0)->ColumnText(1));
    // After a selection, the key fields are read-only, and only Delete acts on the row.
    EXPECT_TRUE(Form->ED_UnicastVID->ReadOnly());
    EXPECT_TRUE(Form->UnicastAddress->ReadOnly());
    EXPECT_TRUE(Form->DeleteBtn->Enabled());
    EXPECT_FALSE(Form->SetBtn->Enabled());
    EXPECT_EQ(CheckedBoxes(Form->PortGrids[0]), (std::vector<int>{0, 1, 2, 3}));

    // Delete clears the entry and the grid at once. It then sends only column 4, the status, with
    // 2.
    Form->DeleteBtn->Click();
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    EXPECT_TRUE(Form->SetBtn->Enabled());
    EXPECT_FALSE(Form->ED_UnicastVID->ReadOnly());
    EXPECT_EQ(Form->ED_UnicastVID->Text(), "");
    EXPECT_TRUE(CheckedBoxes(Form->PortGrids[0]).empty());
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy && list->Items()->Count() == 3; }));
    EXPECT_EQ(Sets(), std::vector<std::string>{Unicast + ".4" + FirstRow + "=2"});
    // The port list, left out of the Delete, must stay sendable.
    EXPECT_EQ(Form->UnicastRequest->Request->VarList.Item(3)->Access, VtAccess::readwrite);
}

TEST_F(UnicastFilter, AddCreatesAPermanentRowWithItsPorts)
{
    Open();
    Form->ED_UnicastVID->SetText("5");
    // Each hex pair becomes a decimal row component: 0A0B0C0D0E0F gives 10.11.12.13.14.15.
    Form->UnicastAddress->SetText("0A0B0C0D0E0F");
    Form->UStatus->UserSelect(2);
    ASSERT_EQ(Form->UStatus->Text(), "permanent");
    // Box 1 is bit 6 of octet 0, 0x40.
    Form->PortGrids[0]->PortCheckBoxes[1]->SetChecked(true);
    Form->SetBtn->Click();
    EXPECT_EQ(Form->UnicastAddress->Text(), "");
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy && Form->LV_dot1qStaticUnicastEntry->Items()->Count() == 5; }));
    // No row was selected: the receive port is 0, any port.
    const std::string row = ".5.10.11.12.13.14.15.0";
    EXPECT_EQ(Sets(), (std::vector<std::string>{Unicast + ".3" + row + "=0x4000000000000000", Unicast + ".4" + row + "=3"}));
}

TEST_F(UnicastFilter, RefusalsShowTheirMessageAndSendNothing)
{
    Open();
    // Each case fills the fields, clicks one button and expects exactly that one message.
    struct Case {
        const char *Vid, *Mac;
        int Status;  // combo index; -1 none
        bool Delete;
        const char *Message;
    } cases[] = {
        {"5", "", 2, false, "Please input VID and MAC Address!"},
        {"", "0A0B0C0D0E0F", 2, false, "Please input VID and MAC Address!"},
        {"5", "0A0B0C0D0E0F", 3, false, "Status Should be permanent"},
        {"5", "0A0B0C0D0E0F", -1, false, "Status Should be permanent"},
        {"", "", -1, true, "Please select which entry you want to delete."},
    };
    for (const Case &c : cases) {
        ScriptedBoxes boxes;
        Form->ED_UnicastVID->SetText(c.Vid);
        Form->UnicastAddress->SetText(c.Mac);
        // Index -1 leaves the status combo with no selection.
        Form->UStatus->SetItemIndex(c.Status);
        (c.Delete ? Form->DeleteBtn : Form->SetBtn)->Click();
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
        if (c.Delete) {
            // Only the Delete refusal is checked for a warning icon.
            EXPECT_EQ(boxes.Shown[0].Flags & MB_ICONWARNING, static_cast<unsigned>(MB_ICONWARNING));
        }
    }
    vlan_test::PumpFor(200);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(UnicastFilter, AnAddressOfOtherThanTwelveHexDigitsIsRefusedAndNothingSent)
{
    Open();
    // Every text in NotAMac must be refused with the same single message.
    for (const char *mac : NotAMac) {
        SCOPED_TRACE(mac);
        ScriptedBoxes boxes;
        Form->ED_UnicastVID->SetText("5");
        Form->UnicastAddress->SetText(mac);
        Form->UStatus->SetItemIndex(2);
        Form->SetBtn->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid MAC address"});
    }
    vlan_test::PumpFor(200);
    // Up to 30 s is allowed for any outstanding read to finish before the record is checked.
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy; }, 30000));
    EXPECT_TRUE(Sets().empty());

    // Separators between the octets are passed over as before.
    ScriptedBoxes boxes;
    // VID 5 and status index 2 remain from the loop. No box is checked, so the port list is all
    // zeros.
    Form->UnicastAddress->SetText("0A:0B:0C:0D:0E:0F");
    Form->SetBtn->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy && Sets().size() >= 2; }, 30000));
    const std::string row = ".5.10.11.12.13.14.15.0";
    EXPECT_EQ(Sets(), (std::vector<std::string>{Unicast + ".3" + row + "=0x0000000000000000", Unicast + ".4" + row + "=3"}));
}

TEST_F(UnicastFilter, ActionsWaitForTheReadToEnd)
{
    // The 150 ms delay keeps the opening read busy, so both clicks arrive before it ends and each
    // is refused.
    Switch->setDelay(150);
    Form = std::make_unique<TUnicastFilterInformationForm>(nullptr);
    ScriptedBoxes boxes;
    Form->ED_UnicastVID->SetText("5");
    Form->UnicastAddress->SetText("0A0B0C0D0E0F");
    Form->UStatus->SetItemIndex(2);
    Form->SetBtn->Click();
    Form->DeleteBtn->Click();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
    // Removing the delay lets the read finish before the empty record is checked.
    Switch->setDelay(0);
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy; }, 20000));
    EXPECT_TRUE(Sets().empty());
}

// The profile's rows in the order the walk lists them: FDB, address, receive port 1.
const char *const UnicastRows[] = {".1.0.17.34.51.68.1.1", ".1.0.17.34.51.68.2.1", ".2.0.17.34.51.68.1.1",
                                   ".2.0.17.34.51.68.2.1"};

TEST_F(UnicastFilter, RefreshReturnsToNoSelectionSoDeleteNeverGoesToAnotherReceivePort)
{
    Open();
    Form->Show();
    TListView *list = Form->LV_dot1qStaticUnicastEntry;
    ASSERT_EQ(list->Items()->Count(), 4);
    // Any row will do: its receive port has no control, so only the selection names it.
    gui_test::MouseClickRow(list, 1);
    ASSERT_NE(list->Selected(), nullptr);
    ASSERT_TRUE(Form->DeleteBtn->Enabled());
    ASSERT_FALSE(Form->ED_UnicastVID->Text().empty());

    gui_test::MouseClickControl(Form->RefreshBtn);
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy && list->Items()->Count() == 4; }));
    // The row shown before is gone with the read: nothing is left to delete.
    EXPECT_EQ(list->Selected(), nullptr);
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    EXPECT_TRUE(Form->SetBtn->Enabled());
    EXPECT_EQ(Form->ED_UnicastVID->Text(), "");
    EXPECT_EQ(Form->UnicastAddress->Text(), "");
    EXPECT_FALSE(Form->ED_UnicastVID->ReadOnly());
    EXPECT_TRUE(CheckedBoxes(Form->PortGrids[0]).empty());
    ScriptedBoxes boxes;
    // A mouse click on the disabled Delete must produce nothing; the one message expected below
    // comes from the programmatic Click.
    gui_test::MouseClickControl(Form->DeleteBtn);
    // And where a Delete still arrives, without a selected row it names none.
    Form->ED_UnicastVID->SetText("1");
    Form->UnicastAddress->SetText("001122334401");
    Form->DeleteBtn->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please select which entry you want to delete."});
    vlan_test::PumpFor(200);
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy; }));
    // Without a selection, Delete sends no request at all, even with a valid VID and address typed
    // in.
    EXPECT_TRUE(SetRequests().empty());
    EXPECT_EQ(list->Items()->Count(), 4);

    // A row chosen again goes with its own receive port.
    Form->ED_UnicastVID->SetText("");
    Form->UnicastAddress->SetText("");
    gui_test::MouseClickRow(list, 2);
    ASSERT_NE(list->Selected(), nullptr);
    // The chosen list index picks the expected row suffix from UnicastRows, which are in walk
    // order.
    const int chosen = list->Items()->IndexOf(list->Selected());
    ASSERT_TRUE(Form->DeleteBtn->Enabled());
    gui_test::MouseClickControl(Form->DeleteBtn);
    ASSERT_TRUE(PumpUntil([&] { return !Form->UnicastRequest->Busy && list->Items()->Count() == 3; }));
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{{Unicast + ".4" + UnicastRows[chosen] + "=2"}});
    // The earlier refusal must be the only message; the real Delete raised none.
    EXPECT_EQ(boxes.Shown.size(), 1u);  // no other message came
}

class MulticastFilter : public ::testing::Test, protected vlan_test::AgentFixture {
protected:
    // Every multicast test starts from the four profile rows read in.
    void Open()
    {
        Form = std::make_unique<TMulticastFilterInformationForm>(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !Form->MulticastRequest->Busy; }));
        ASSERT_EQ(Form->LV_dot1qStaticMulticastEntry->Items()->Count(), 4);
    }
    // Selecting a row locks the VID and swaps Add for Set.
    void SelectFirst()
    {
        vlan_test::ClickRow(Form->LV_dot1qStaticMulticastEntry, 0);
        ASSERT_FALSE(Form->ED_MulticastVID->Enabled());
        ASSERT_TRUE(Form->SetBtn->Enabled());
        ASSERT_FALSE(Form->AddBtn->Enabled());
    }
    std::unique_ptr<TMulticastFilterInformationForm> Form;
};

TEST_F(MulticastFilter, SetSendsThePortListWithoutTheStatus)
{
    Open();
    EXPECT_FALSE(Form->SetBtn->Enabled());
    EXPECT_FALSE(Form->btnDelete->Enabled());
    // The second tab is hidden.
    EXPECT_FALSE(Form->TabSheet2->TabVisible());
    SelectFirst();
    // Row 1 holds 0xF0 (boxes 0 to 3). Unchecking box 0 gives 0x70, and box 8 adds 0x80 in octet
    // 1, giving 0x7080.
    Form->PortGrids[0]->PortCheckBoxes[0]->SetChecked(false);
    Form->PortGrids[0]->PortCheckBoxes[8]->SetChecked(true);
    Form->SetBtn->Click();
    EXPECT_TRUE(Form->ED_MulticastVID->Enabled());
    EXPECT_TRUE(Form->AddBtn->Enabled());
    EXPECT_TRUE(CheckedBoxes(Form->PortGrids[0]).empty());
    ASSERT_TRUE(PumpUntil([&] { return !Form->MulticastRequest->Busy && Switch->setRecord().size() == 1u; }));
    // Set writes only column 3; the status column is left out.
    EXPECT_EQ(Sets(), std::vector<std::string>{Multicast + ".3" + FirstRow + "=0x7080000000000000"});
    // Item 4, not sent, must stay readwrite.
    EXPECT_EQ(Form->MulticastRequest->Request->VarList.Item(4)->Access, VtAccess::readwrite);
}

TEST_F(MulticastFilter, DeleteSendsThePortListAndInvalid)
{
    Open();
    SelectFirst();
    Form->btnDelete->Click();
    ASSERT_TRUE(PumpUntil([&] { return !Form->MulticastRequest->Busy && Form->LV_dot1qStaticMulticastEntry->Items()->Count() == 3; }));
    // Delete sends the row's current port list and status 2.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Multicast + ".3" + FirstRow + "=0xF000000000000000",
                                                Multicast + ".5" + FirstRow + "=2"}));
}

TEST_F(MulticastFilter, AddRefusesAnyStatusButPermanent)
{
    Open();
    ScriptedBoxes boxes;
    Form->ED_MulticastVID->SetText("7");
    Form->ED_MACAddress->SetText("01005E000001");
    // Index 3 is refused with a message, and nothing is sent.
    Form->Status->SetItemIndex(3);
    Form->AddBtn->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Status should be set to permanent"});
    // Index 2 passes: no second message appears and the row is added.
    Form->Status->SetItemIndex(2);
    Form->PortGrids[0]->PortCheckBoxes[4]->SetChecked(true);
    Form->AddBtn->Click();
    EXPECT_EQ(boxes.Shown.size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return !Form->MulticastRequest->Busy && Form->LV_dot1qStaticMulticastEntry->Items()->Count() == 5; }));
    // VID 7, 01005E000001 as 1.0.94.0.0.1, and receive port 0. Box 4 is 0x08 in octet 0.
    const std::string row = ".7.1.0.94.0.0.1.0";
    EXPECT_EQ(Sets(), (std::vector<std::string>{Multicast + ".3" + row + "=0x0800000000000000", Multicast + ".5" + row + "=3"}));
}

TEST_F(MulticastFilter, AddOfAnAddressOfOtherThanTwelveHexDigitsIsRefusedAndNothingSent)
{
    Open();
    for (const char *mac : NotAMac) {
        SCOPED_TRACE(mac);
        ScriptedBoxes boxes;
        Form->ED_MulticastVID->SetText("7");
        Form->ED_MACAddress->SetText(mac);
        Form->Status->SetItemIndex(2);
        Form->AddBtn->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid MAC address"});
    }
    vlan_test::PumpFor(200);
    ASSERT_TRUE(PumpUntil([&] { return !Form->MulticastRequest->Busy; }, 30000));
    EXPECT_TRUE(Sets().empty());
    // After all the refusals, the list still holds the four rows read at opening.
    EXPECT_EQ(Form->LV_dot1qStaticMulticastEntry->Items()->Count(), 4);
}

}  // namespace
