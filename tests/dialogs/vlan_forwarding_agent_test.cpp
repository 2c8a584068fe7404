// The forwarding viewers against the simulated switch: 768 boxes per grid even on a switch that
// is not stacked, the forward-all write, and the clearing of the forward-unregistered grids.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/ForwardUnregisteredInformationFormUnit.h"
#include "dialogs/layer2/MulticastForwardingInformationFormUnit.h"
#include "dialogs/layer2/TpGroupDestinationForwardedFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vlan_test::CheckedBoxes;
using vlan_test::PumpUntil;

// The tests append column and row to this prefix: ".1.1", ".2.1" and ".3.1" fill grids 0, 1 and 2
// for row 1.
const std::string ForwardAll = "1.3.6.1.2.1.17.7.1.2.4.1";

// 96 octets: the given leading octets, then zeros.
std::string PortList(const std::string &LeadingHex)
{
    // 96 octets are 192 hex digits. For example, PortList("E0") is "E0" followed by 190 zeros,
    // which sets the top three bits of octet 0.
    return LeadingHex + std::string(192 - LeadingHex.size(), '0');
}

class ForwardingViewers : public ::testing::Test, protected vlan_test::AgentFixture {};

TEST_F(ForwardingViewers, ForwardAllShowsAndWritesStaticAndForbiddenPorts)
{
    // Expected boxes: "E0" gives grid 0 boxes 0, 1 and 2; "80" gives grid 1 box 0; "0001" gives
    // grid 2 box 15, the low bit of octet 1.
    Switch->setValue(ForwardAll + ".1.1", "octet", PortList("E0"));
    Switch->setValue(ForwardAll + ".2.1", "octet", PortList("80"));
    Switch->setValue(ForwardAll + ".3.1", "octet", PortList("0001"));
    TMulticastForwardingInformationForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !form.ForwardAllRequest->Busy; }));
    ASSERT_EQ(form.PortGrids.size(), 3u);
    for (TStackingPortUitForm *grid : form.PortGrids) {
        // Every grid builds all 768 boxes, but a standalone switch shows only 12 and no unit tabs.
        EXPECT_EQ(grid->PortCheckBoxes.size(), 768u);
        EXPECT_EQ(vlan_test::ShownBoxes(grid).size(), 12u);
        EXPECT_TRUE(vlan_test::ShownTabs(grid).empty());
    }
    ASSERT_EQ(form.LV_dot1qForwardUnregisteredEntry->Items()->Count(), 1);
    EXPECT_FALSE(form.PortGrids[1]->PortCheckBoxes[0]->Enabled());

    vlan_test::ClickRow(form.LV_dot1qForwardUnregisteredEntry, 0);
    EXPECT_EQ(CheckedBoxes(form.PortGrids[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CheckedBoxes(form.PortGrids[1]), (std::vector<int>{0}));
    EXPECT_EQ(CheckedBoxes(form.PortGrids[2]), (std::vector<int>{15}));
    // Box 700 lies among the hidden boxes, yet its check is still written to the port list.
    form.PortGrids[1]->PortCheckBoxes[700]->SetChecked(true);
    form.SetBtn->Click();
    // The write carries only columns 2 and 3, so the record reaches two entries and column 1 never
    // appears.
    ASSERT_TRUE(PumpUntil([&] { return !form.ForwardAllRequest->Busy && Switch->setRecord().size() == 2u; }));
    std::string stat = PortList("80");
    // Box 700 is octet 87 (700/8), bit 4 counted from the top, which is 0x08. Its low hex digit
    // sits at 87*2+1 = 175, and box 0's "80" stays in place.
    stat[175] = '8';  // bit 700: octet 87, most significant bit
    EXPECT_EQ(Sets(), (std::vector<std::string>{ForwardAll + ".2.1=0x" + stat, ForwardAll + ".3.1=0x" + PortList("0001")}));
    EXPECT_EQ(form.ST_Count->Caption(), "1");
}

TEST_F(ForwardingViewers, ForwardUnregisteredRefreshUnchecksEveryBoxAndSetOnlyReads)
{
    TForwardUnregisteredInformationForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !form.ForwardUnregisteredRequest->Busy; }));
    ASSERT_EQ(form.PortGrids.size(), 3u);
    for (TStackingPortUitForm *grid : form.PortGrids) {
        grid->PortCheckBoxes[3]->SetChecked(true);
        grid->PortCheckBoxes[767]->SetChecked(true);
    }
    // Refresh unchecks every box at once, before the read it starts returns.
    form.RefreshBtn->Click();
    for (TStackingPortUitForm *grid : form.PortGrids)
        EXPECT_TRUE(CheckedBoxes(grid).empty());
    ASSERT_TRUE(PumpUntil([&] { return !form.ForwardUnregisteredRequest->Busy; }));
    EXPECT_EQ(form.ST_Count->Caption(), "0");  // counted before the rows arrive
    form.SetBtn->Click();
    ASSERT_TRUE(PumpUntil([&] { return !form.ForwardUnregisteredRequest->Busy; }));
    EXPECT_EQ(form.ST_Count->Caption(), "0");
    // Set leaves the table as read, one row, and sends no SET.
    EXPECT_EQ(form.LV_dot1qForwardUnregisteredEntry->Items()->Count(), 1);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(ForwardingViewers, GroupDestinationShowsBothPortListsOfTheRow)
{
    // The same row suffix goes after columns 2 and 3, so both port lists belong to one row.
    const std::string row = ".1.0.17.34.51.68.1";
    Switch->setValue("1.3.6.1.2.1.17.7.1.2.3.1.2" + row, "octet", PortList("01"));
    Switch->setValue("1.3.6.1.2.1.17.7.1.2.3.1.3" + row, "octet", PortList("0080"));
    TTpGroupDestinationForwardedForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !form.TpGroupRequest->Busy; }));
    ASSERT_EQ(form.LV_dot1qTpGroupEntry->Items()->Count(), 2);
    vlan_test::ClickRow(form.LV_dot1qTpGroupEntry, 0);
    // "01" is the low bit of octet 0, box 7. "0080" is the top bit of octet 1, box 8.
    EXPECT_EQ(CheckedBoxes(form.PortGrids[0]), (std::vector<int>{7}));
    EXPECT_EQ(CheckedBoxes(form.PortGrids[1]), (std::vector<int>{8}));
}

}  // namespace
