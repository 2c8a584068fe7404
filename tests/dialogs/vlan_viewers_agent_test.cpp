// The VLAN current table, 802.1Q basic configuration and VLAN port information dialogs against
// the simulated switch.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "device_context/DeviceContext.h"
#include "dialogs/layer2/VLanCurrentTableFormUnit.h"
#include "dialogs/layer2/VLanGeneralInfoUnit.h"
#include "dialogs/layer2/VLanPortInfomationUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vlan_test::CheckedBoxes;
using vlan_test::PumpUntil;

// Drives three VLAN dialogs against the simulated switch held by vlan_test::AgentFixture. Each
// test builds a form, pumps events with PumpUntil until the form's request objects stop being
// Busy, then checks captions, list rows and port-grid checkboxes, and uses Sets() to check the
// writes the switch received. Current and PortVlan are the standard Q-BRIDGE dot1qVlanCurrentEntry
// and dot1qPortVlanEntry table prefixes, so a column number and a row index are appended to them.
// The last test changes the stack state shared through DeviceContext and Main, and restores it at
// its end.
const std::string Current = "1.3.6.1.2.1.17.7.1.4.2.1";
const std::string PortVlan = "1.3.6.1.2.1.17.7.1.4.5.1";

// Protected inheritance still lets the TEST_F bodies reach the fixture's Switch and Sets().
class VlanViewers : public ::testing::Test, protected vlan_test::AgentFixture {};

TEST_F(VlanViewers, CurrentTableShowsTheSelectedRowsPortsAndNoSetButton)
{
    // Column 4 is the egress bitmap and column 5 the untagged bitmap of the row with time mark 100
    // and VLAN 1. C0 sets the first two port bits and 40 only the second, so the grids below
    // expect indexes {0,1} and {1}.
    Switch->setValue(Current + ".4.100.1", "octet", "C000000000000000");
    Switch->setValue(Current + ".5.100.1", "octet", "4000000000000000");
    TVLanCurrentTableForm form(nullptr);
    // The constructor starts both reads itself, and both must finish before the counts mean
    // anything.
    ASSERT_TRUE(PumpUntil([&] { return !form.VlanCurrentRequest->Busy && !form.VlanNumDeletesRequest->Busy; }));
    EXPECT_FALSE(form.SetBtn->Visible());
    EXPECT_EQ(form.VlanNumDeletes->Caption(), "1016");
    ASSERT_EQ(form.LV_dot1qVlanCurrentEntry->Items()->Count(), 2);
    EXPECT_EQ(form.ST_Count2->Caption(), "2");

    // Selecting row 0 fills the VLAN caption and both grids from that row's two bitmaps.
    vlan_test::ClickRow(form.LV_dot1qVlanCurrentEntry, 0);
    EXPECT_EQ(form.StaticText1->Caption(), "1");
    EXPECT_EQ(CheckedBoxes(form.PortGrids[0]), (std::vector<int>{0, 1}));
    EXPECT_EQ(CheckedBoxes(form.PortGrids[1]), (std::vector<int>{1}));

    // Clicking below the rows drops the selection, and the grids and caption are emptied instead
    // of keeping the previous row.
    vlan_test::ClickEmpty(form.LV_dot1qVlanCurrentEntry);
    EXPECT_TRUE(CheckedBoxes(form.PortGrids[0]).empty());
    EXPECT_TRUE(CheckedBoxes(form.PortGrids[1]).empty());
    EXPECT_EQ(form.StaticText1->Caption(), "");

    // Refresh reads the table again without doubling its rows, and nothing in this test writes to
    // the switch.
    form.RefreshBtn->Click();
    ASSERT_TRUE(PumpUntil([&] { return !form.VlanCurrentRequest->Busy && !form.VlanNumDeletesRequest->Busy; }));
    EXPECT_EQ(form.LV_dot1qVlanCurrentEntry->Items()->Count(), 2);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(VlanViewers, BasicConfigureWritesOnlyTheGvrpStatus)
{
    TVLanGeneralInfoForm form(nullptr);
    // The wait also needs a memo line, so it ends only once the read's result has been logged.
    ASSERT_TRUE(PumpUntil([&] { return !form.VlanGeneralRequest->Busy && !form.Memo1->Lines()->ToVector().empty(); }));
    EXPECT_EQ(form.VlanVersionNumber->Caption(), "1");
    EXPECT_EQ(form.MaxSupportedVlans->Caption(), "1019");
    EXPECT_EQ(form.CurrentNumOfVlans->Caption(), "1020");
    EXPECT_EQ(form.GvrpStatus->Text(), "enabled");
    // Index 1 of the GVRP combo goes out as value 2 on the dot1qGvrpStatus scalar. The other
    // captions are read-only and cause no write.
    form.GvrpStatus->UserSelect(1);
    form.SetBtn->Click();
    ASSERT_TRUE(PumpUntil([&] { return !form.VlanGeneralRequest->Busy && form.Memo1->Lines()->Count() == 2; }));
    EXPECT_EQ(Sets(), std::vector<std::string>{"1.3.6.1.2.1.17.7.1.1.5.0=2"});
    EXPECT_EQ(form.Memo1->Lines()->Strings(1).rfind("Set: (VtSNMP++) Ok!", 0), 0u) << form.Memo1->Lines()->Strings(1);
}

TEST_F(VlanViewers, PortInformationWritesTheSelectedPortsRow)
{
    TVLanPortInfomationForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !form.PortVlanRequest->Busy && form.LV_dot1qPortVlanEntry->Items()->Count() > 0; }));
    EXPECT_EQ(form.LV_dot1qPortVlanEntry->Items()->Count(), 12);
    EXPECT_EQ(form.ST_Count->Caption(), "12");
    // A table of fixed rows: the controls wait for a selected row.
    EXPECT_FALSE(form.PortVLanID->Enabled());

    // Row 2 is the third port, so every write carries row index .3. Its PVID reads 3012 from the
    // simulated switch.
    vlan_test::ClickRow(form.LV_dot1qPortVlanEntry, 2);
    EXPECT_TRUE(form.PortVLanID->Enabled());
    EXPECT_EQ(form.PortVLanID->Text(), "3012");
    form.PortVLanID->SetText("30");
    // IngressFiltering index 0 is sent as value 1.
    form.IngressFiltering->UserSelect(0);
    form.SetBtn->Click();
    // Set keeps the clicked row selected.
    EXPECT_EQ(form.LV_dot1qPortVlanEntry->Selected(), form.LV_dot1qPortVlanEntry->Items()->Items(2));
    // All four writable columns of the row are sent, not only the two that were changed.
    ASSERT_TRUE(PumpUntil([&] { return !form.PortVlanRequest->Busy && Switch->setRecord().size() == 4u; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{PortVlan + ".1.3=30", PortVlan + ".2.3=1", PortVlan + ".3.3=1",
                                                PortVlan + ".4.3=1"}));
}

TEST_F(VlanViewers, PortInformationWithoutAChosenPortSendsNothing)
{
    TVLanPortInfomationForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !form.PortVlanRequest->Busy && form.LV_dot1qPortVlanEntry->Items()->Count() > 0; },
                          30000));
    ASSERT_EQ(form.LV_dot1qPortVlanEntry->Selected(), nullptr);
    form.SetBtn->Click();
    // Pumping for 200 ms gives a write, if one had been started, time to reach the switch before
    // Sets() is checked.
    gui_test::PumpFor(200);
    ASSERT_TRUE(PumpUntil([&] { return !form.PortVlanRequest->Busy; }, 30000));
    EXPECT_TRUE(Sets().empty());
    const auto lines = form.Memo1->Lines()->ToVector();
    ASSERT_FALSE(lines.empty());
    // The refusal is the memo's last line.
    EXPECT_EQ(lines.back(), "Choose the item first.");
}

TEST_F(VlanViewers, PortInformationRefusesWhileAReadIsUnderWay)
{
    // ScriptedBoxes records message-box texts instead of showing them, so the clicks below do not
    // block.
    vlan_test::ScriptedBoxes boxes;
    // A 150 ms answer delay keeps the constructor's read running while Refresh and Set are
    // clicked.
    Switch->setDelay(150);
    TVLanPortInfomationForm form(nullptr);
    ASSERT_TRUE(form.PortVlanRequest->Busy);
    form.RefreshBtn->Click();
    form.SetBtn->Click();
    // Refresh and Set are both refused with the same box while the read is still Busy.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Refresh Not Complete", "Refresh Not Complete"}));
    // Removing the delay lets the outstanding read finish quickly.
    Switch->setDelay(0);
    ASSERT_TRUE(PumpUntil([&] { return !form.PortVlanRequest->Busy; }, 20000));
    EXPECT_TRUE(Sets().empty());
}

// A port grid that cannot be built for the stack's unit list is what the memo ends with once the
// table's first reads have come in; the user's Refresh answers in its place.
TEST_F(VlanViewers, APortGridFailureStaysOverTheFirstReadsUntilTheUsersRefresh)
{
    const std::string stackMode = Main->ST_StackMode->Caption();
    vlan_test::MakeStack(Main.get(), {{"1", "NX-812G"}});
    // A non-integer FirstPort makes the port grid fail to build, with the conversion message as
    // the error.
    DeviceContext.Units[0].FirstPort = "first";
    {
        // The inner block destroys the form before the shared unit list is cleared below.
        TVLanCurrentTableForm form(nullptr);
        form.Show();
        const auto idle = [&] { return !form.VlanCurrentRequest->Busy && !form.VlanNumDeletesRequest->Busy; };
        ASSERT_TRUE(PumpUntil(idle));
        EXPECT_EQ(form.Memo1->Lines()->ToVector().back(), "'first' is not a valid integer value");

        // A real mouse click on Refresh. Its successful read must replace the grid error as the
        // memo's last line.
        gui_test::MouseClickControl(form.RefreshBtn);
        ASSERT_TRUE(PumpUntil(idle));
        const std::string answer = form.Memo1->Lines()->ToVector().back();
        EXPECT_EQ(answer.rfind("Get: (VtSNMP++) Ok!", 0), 0u) << answer;
    }
    // Restores the shared stack state that MakeStack and the FirstPort change altered.
    DeviceContext.Units.clear();
    Main->ST_StackMode->SetCaption(stackMode);
}

}  // namespace
