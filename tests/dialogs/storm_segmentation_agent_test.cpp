// The packet storm control and traffic segmentation dialogs against the simulated switch: the
// storm scalars read and written in one SET; the segmentation table read asynchronously, its
// ready flag guarding Refresh and Set, a port's forward list written and read again.
#include "dialogs/layer2/PacketStormControlFormUnit.h"
#include "dialogs/layer2/TrafficForwardUnit1.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/PortDialogsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using port_test::CheckedPorts;
using port_test::CheckPorts;
using port_test::PortListHex;
using port_test::PumpUntil;
using port_test::ScriptedBoxes;

// The storm scalars and the segmentation table; Sets records each varbind as the full oid, "=",
// then the value, which is why both prefixes end in a dot.
const std::string Storm = "1.3.6.1.4.1.32473.12.25.1.";
const std::string Segment = "1.3.6.1.4.1.32473.11.70.9.2.14.1.1.";

using PacketStormAgent = port_test::SwitchFixture;

TEST_F(PacketStormAgent, ReadsAndWritesRecoverPortsAndTrapInOneSet)
{
    // The first octet 0C checks ports 5 and 6, each octet holding eight ports with the lowest in
    // the top bit, as PortListHex builds them.
    Switch->setValue(Storm + "1.0", "octet", "0C 00 00 00 00 00 00 00");
    // The trap value 3 shows as item index 2 below, and index 3 is written as 4: the radio index
    // is the value minus one.
    Switch->setValue(Storm + "2.0", "integer", "3");
    TPacketStormControlForm form(nullptr);
    // Not stacked: one page of 64 slots, the NX-812G's 12 shown.
    ASSERT_EQ(form.PortGrid->PortCheckBoxes.size(), 64u);
    EXPECT_TRUE(form.PortGrid->PortCheckBoxes[11]->Visible());
    // Box index 11 is port 12, the last one shown; index 12 is the first hidden slot.
    EXPECT_FALSE(form.PortGrid->PortCheckBoxes[12]->Visible());
    EXPECT_EQ(CheckedPorts(form.PortGrid), (std::vector<int>{5, 6}));
    ASSERT_EQ(form.rgPktStromTrapCtrl->Items()->Count(), 4);
    EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 2);
    EXPECT_EQ(form.rgPktStromTrapCtrl->Columns(), 4);

    CheckPorts(form.PortGrid, {1, 12});
    form.rgPktStromTrapCtrl->UserSelect(3);
    form.btnSet->Click();
    // One SET carries the ports first and the trap second; ports 1 and 12 fill octets 0 and 1 of
    // the eight.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Storm + "1.0=" + PortListHex({1, 12}, 8), Storm + "2.0=4"}));
    // rfind from position 0 matches only at the start, so this checks that the panel text begins
    // with the success text.
    EXPECT_EQ(form.StatusBar1->Panels()->Items(0)->Text().rfind("Set: (VtSNMP++) Ok!", 0), 0u);
}

TEST_F(PacketStormAgent, AFailedWriteGoesToTheStatusBar)
{
    TPacketStormControlForm form(nullptr);
    // The switch refuses every SET under the storm scalars, so nothing is recorded as accepted.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.25.1");
    form.btnSet->Click();
    EXPECT_TRUE(Sets().empty());
    const std::string line = form.StatusBar1->Panels()->Items(0)->Text();
    EXPECT_FALSE(line.empty());
    // npos means the text does not begin with the success text; the line is printed if the check
    // fails.
    EXPECT_EQ(line.rfind("Set: (VtSNMP++) Ok!", 0), std::string::npos) << line;
}

TEST_F(PacketStormAgent, StackedBindsAllTwelveUnits)
{
    // Two units are listed, yet the grid offers 768 boxes: twelve units of 64 ports.
    MakeStacked({{"1", "NX-812G"}, {"2", "NX-820"}});
    std::string recover = "00 40";  // global port 10
    // The first two octets plus 94 more make the 96 octets that 768 ports need.
    for (int i = 2; i < 96; ++i)
        recover += " 00";
    Switch->setValue(Storm + "1.0", "octet", recover);
    TPacketStormControlForm form(nullptr);
    ASSERT_EQ(form.PortGrid->PortCheckBoxes.size(), 768u);
    EXPECT_EQ(CheckedPorts(form.PortGrid), std::vector<int>{10});
    // Unit 2 starts at global 65, so 65 + 26 is its port 27, global 91; CheckPorts clears port 10
    // first.
    CheckPorts(form.PortGrid, {65 + 26});
    form.btnSet->Click();
    // Ports and trap again make two varbinds, the port list now 96 octets long.
    ASSERT_EQ(Sets().size(), 2u);
    EXPECT_EQ(Sets()[0], Storm + "1.0=" + PortListHex({91}, 96));
}

class TrafficSegmentationAgent : public port_test::SwitchFixture {
protected:
    static bool ReadEnded(TTrafficSegmentationForm &Form)
    {
        // Ready alone is not enough while the binder still holds a request; PumpUntil's result
        // tells whether both were reached.
        return PumpUntil([&] { return Form.Ready && Form.Binder->Busy == 0; });
    }
    // A mouse press on the row, as the window system delivers it to the shown form.
    static void Select(TTrafficSegmentationForm &Form, int Row)
    {
        Form.Show();
        gui_test::MouseClickRow(Form.LV_TrafficForward, Row);
    }
};

TEST_F(TrafficSegmentationAgent, SetWritesTheSelectedPortsListAndReadsAgain)
{
    TTrafficSegmentationForm form(nullptr);
    EXPECT_FALSE(form.Ready);  // the read runs on
    ASSERT_TRUE(ReadEnded(form));
    EXPECT_EQ(form.LV_TrafficForward->Items()->Count(), 12);
    EXPECT_EQ(form.StaticText1->Caption(), "12");
    // The count label agrees with the twelve rows, and Set stays disabled until a row is chosen.
    EXPECT_FALSE(form.BT_Set->Enabled());

    // Row 2 is port 3, whose forward list the grid shows as ports 1 to 4.
    Select(form, 2);
    EXPECT_EQ(form.Combo_Port->Text(), "3");
    EXPECT_TRUE(form.BT_Set->Enabled());
    EXPECT_EQ(CheckedPorts(form.PortGrid), (std::vector<int>{1, 2, 3, 4}));
    CheckPorts(form.PortGrid, {7, 8});
    form.BT_Set->Click();
    // Set disables itself and clears the grid at once, before the reread fills the list again.
    EXPECT_FALSE(form.BT_Set->Enabled());
    EXPECT_TRUE(CheckedPorts(form.PortGrid).empty());
    ASSERT_TRUE(PumpUntil([&] { return form.Binder->Busy == 0 && form.LV_TrafficForward->Items()->Count() == 12; }));
    // Column 2 at index 3, the row's port, holds ports 7 and 8 in eight octets.
    EXPECT_EQ(Sets(), std::vector<std::string>{Segment + "2.3=" + PortListHex({7, 8}, 8)});

    // Nothing selected: the edits and the grid are cleared.
    Select(form, 0);
    // Row 0 is selected first, so the clearing below comes from losing a selection.
    form.LV_TrafficForward->UserClick(1, 5000);
    EXPECT_EQ(form.Combo_Port->Text(), "");
    EXPECT_TRUE(CheckedPorts(form.PortGrid).empty());
    EXPECT_FALSE(form.BT_Set->Enabled());
}

TEST_F(TrafficSegmentationAgent, RefreshWhileReadingIsRefusedUntilStop)
{
    // Each answer waits 150 ms, so the read is still running when Get and Set are pressed.
    Switch->setDelay(150);
    ScriptedBoxes boxes;
    TTrafficSegmentationForm form(nullptr);
    form.BT_Get->Click();
    form.BT_Set->Click();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Refresh not complete", "Refresh not complete"}));
    form.StopBtn->Click();
    // Stop sets Ready at once, but a request already sent must still end, hence the wait on Busy.
    EXPECT_TRUE(form.Ready);
    ASSERT_TRUE(PumpUntil([&] { return form.Binder->Busy == 0; }));
    EXPECT_LT(form.LV_TrafficForward->Items()->Count(), 12);  // the walk stopped

    Switch->setDelay(0);
    form.BT_Get->Click();
    // No new box appears: once stopped, Get starts a fresh read.
    EXPECT_EQ(boxes.Shown.size(), 2u);
    ASSERT_TRUE(ReadEnded(form));
    EXPECT_EQ(form.LV_TrafficForward->Items()->Count(), 12);
    // Neither the refused Set nor the rereads sent a SET.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(TrafficSegmentationAgent, GlobalPortsShowAsPortOfTheirUnit)
{
    struct Case {
        const char *Global, *Unit, *Port;
    };
    // Global 0 stays 0 and 0; otherwise each unit takes 64 ports: 64 is unit 1 port 64, and 70 is
    // unit 2 port 6.
    const Case cases[] = {{"0", "0", "0"}, {"1", "1", "1"}, {"64", "1", "64"}, {"70", "2", "6"}};
    for (const Case &c : cases) {
        // Each index becomes a row of its own with an empty forward list.
        Switch->setValue(Segment + "1." + c.Global, "integer", c.Global);
        Switch->setValue(Segment + "2." + c.Global, "octet", "00 00 00 00 00 00 00 00");
    }
    TTrafficSegmentationForm form(nullptr);
    ASSERT_TRUE(ReadEnded(form));
    TListItems *rows = form.LV_TrafficForward->Items();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Global);
        int row = -1;
        // Rows are found by caption, not by position, so the read order does not matter.
        for (int r = 0; r < rows->Count(); ++r)
            if (rows->Items(r)->Caption() == c.Global)
                row = r;
        ASSERT_GE(row, 0);
        Select(form, row);
        EXPECT_EQ(form.Combo_Unit->Text(), c.Unit);
        EXPECT_EQ(form.Combo_Port->Text(), c.Port);
    }
    // The unit combo stays hidden in standalone mode, though it is still filled.
    EXPECT_FALSE(form.Combo_Unit->Visible());
}

}  // namespace
