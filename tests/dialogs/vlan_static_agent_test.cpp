// The static VLAN dialog against the simulated switch: the read on opening, Add, the two SETs
// of Set, Delete, clearing by an empty click, and a failed write.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/VlanStaticFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vlan_test::CheckedBoxes;
using vlan_test::PumpUntil;

// The tests use columns 1 to 5 as the name, the port lists of grids 0, 1 (forbidden) and 2, and
// the status.
const std::string Static = "1.3.6.1.2.1.17.7.1.4.3.1";

class VlanStatic : public ::testing::Test, protected vlan_test::AgentFixture {
protected:
    void Open()
    {
        Form = std::make_unique<TVlanStaticForm>(nullptr);
        ASSERT_TRUE(WaitIdle());
        // Clearing the record makes Sets() and SetRequests() show only what each test writes after
        // opening.
        Switch->clearSetRecord();
    }

    bool WaitIdle()
    {
        // Both pointers are checked first, so the wait keeps polling while either request does not
        // yet exist.
        return PumpUntil([&] {
            return Form->VlanStaticRequest && !Form->VlanStaticRequest->Busy && Form->NextFreeIndexRequest &&
                   !Form->NextFreeIndexRequest->Busy;
        });
    }

    std::vector<std::string> MemoLines() const { return Form->Memo1->Lines()->ToVector(); }

    // This is true if any box of any of the three grids is checked.
    bool AnyChecked() const
    {
        for (TStackingPortUitForm *grid : Form->PortGrids)
            if (!CheckedBoxes(grid).empty())
                return true;
        return false;
    }

    std::unique_ptr<TVlanStaticForm> Form;
};

TEST_F(VlanStatic, OpensAndReadsTheTableAndTheNextFreeIndex)
{
    Open();
    TListView *list = Form->LV_dot1qVlanStaticEntry;
    ASSERT_EQ(list->Items()->Count(), 1);
    EXPECT_EQ(list->Items()->Items(0)->Caption(), "1");
    EXPECT_EQ(list->Items()->Items(0)->ColumnText(1), "default");
    EXPECT_EQ(Form->ST_Count2->Caption(), "1");
    EXPECT_EQ(Form->NextFreeLocalVlanIndex->Caption(), "independent");
    EXPECT_FALSE(Form->SetBtn->Enabled());
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    EXPECT_TRUE(Form->AddBtn->Enabled());
    ASSERT_EQ(Form->PortGrids.size(), 3u);
    EXPECT_EQ(Form->PortGrids[0]->Parent(), Form->ScrollBox1);
    EXPECT_EQ(Form->PortGrids[2]->Parent(), Form->ScrollBox3);

    // Selecting the row shows its ports on the grids and enables Set and Delete.
    vlan_test::ClickRow(list, 0);
    EXPECT_EQ(Form->ED_VLANID->Text(), "1");
    EXPECT_EQ(Form->ED_VLANName->Text(), "default");
    EXPECT_EQ(Form->Status->Text(), "Active");
    // On a standalone switch, row 1 checks all 12 shown ports of grids 0 and 2.
    EXPECT_EQ(CheckedBoxes(Form->PortGrids[0]).size(), 12u);
    EXPECT_TRUE(CheckedBoxes(Form->PortGrids[1]).empty());
    EXPECT_EQ(CheckedBoxes(Form->PortGrids[2]).size(), 12u);
    EXPECT_TRUE(Form->SetBtn->Enabled());
    EXPECT_TRUE(Form->DeleteBtn->Enabled());
    EXPECT_FALSE(Form->AddBtn->Enabled());

    // A click on empty space clears the entry and the grids.
    vlan_test::ClickEmpty(list);
    EXPECT_EQ(Form->ED_VLANID->Text(), "");
    EXPECT_EQ(Form->ED_VLANName->Text(), "");
    EXPECT_EQ(Form->Status->Text(), "");
    EXPECT_FALSE(AnyChecked());
    EXPECT_FALSE(Form->SetBtn->Enabled());
    EXPECT_TRUE(Form->AddBtn->Enabled());
}

TEST_F(VlanStatic, AddCreatesTheRowWithoutTheForbiddenPorts)
{
    Open();
    Form->ED_VLANID->SetText("10");
    Form->ED_VLANName->SetText("lab");
    // The expected values: grid 0 box 0 and grid 2 box 0 each become 0x80 in octet 0. Grid 1 box 3
    // is never sent, because Add leaves out the forbidden list.
    Form->PortGrids[0]->PortCheckBoxes[0]->SetChecked(true);
    Form->PortGrids[1]->PortCheckBoxes[3]->SetChecked(true);
    Form->PortGrids[2]->PortCheckBoxes[0]->SetChecked(true);
    Form->AddBtn->Click();
    // Add clears the entry and the grids at once, before the SET completes.
    EXPECT_EQ(Form->ED_VLANID->Text(), "");
    EXPECT_EQ(Form->ED_VLANName->Text(), "");
    EXPECT_EQ(Form->Status->Text(), "");
    EXPECT_FALSE(AnyChecked());
    ASSERT_TRUE(PumpUntil([&] { return Form->LV_dot1qVlanStaticEntry->Items()->Count() == 2 && !Form->VlanStaticRequest->Busy; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Static + ".1.10=lab", Static + ".2.10=0x8000000000000000",
                                                Static + ".4.10=0x8000000000000000", Static + ".5.10=4"}));
    // The row is created by one SET that carries all its columns.
    EXPECT_EQ(SetRequests(), (std::vector<std::vector<std::string>>{
                                 {Static + ".1.10=lab", Static + ".2.10=0x8000000000000000",
                                  Static + ".4.10=0x8000000000000000", Static + ".5.10=4"}}));
    // Item 3, which Add left out, must still be readwrite afterwards.
    EXPECT_EQ(Form->VlanStaticRequest->Request->VarList.Item(3)->Access, VtAccess::readwrite);
    EXPECT_EQ(Form->ST_Count2->Caption(), "2");
}

TEST_F(VlanStatic, SetSendsTwoSetsForbiddenPortsInTheSecond)
{
    Open();
    vlan_test::ClickRow(Form->LV_dot1qVlanStaticEntry, 0);
    Form->ED_VLANName->SetText("office");
    // Row 1 starts with all 12 boxes, 0xFFF0. Unchecking box 11 gives 0xFFE0. Checking grid 1 box
    // 11 (octet 1, bit 3 from the top) gives 0x0010.
    Form->PortGrids[0]->PortCheckBoxes[11]->SetChecked(false);
    Form->PortGrids[1]->PortCheckBoxes[11]->SetChecked(true);
    Form->SetBtn->Click();
    EXPECT_FALSE(AnyChecked());
    EXPECT_FALSE(Form->SetBtn->Enabled());
    // The expected writes are seven varbinds in two SETs: name, grids 0 and 2 and status first,
    // then name, forbidden list and status.
    ASSERT_TRUE(PumpUntil([&] { return Switch->setRecord().size() == 7u; }));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Sets(), (std::vector<std::string>{Static + ".1.1=office", Static + ".2.1=0xFFE0000000000000",
                                                Static + ".4.1=0xFFF0000000000000", Static + ".5.1=1",
                                                Static + ".1.1=office", Static + ".3.1=0x0010000000000000",
                                                Static + ".5.1=1"}));
    EXPECT_EQ(SetRequests(), (std::vector<std::vector<std::string>>{
                                 {Static + ".1.1=office", Static + ".2.1=0xFFE0000000000000",
                                  Static + ".4.1=0xFFF0000000000000", Static + ".5.1=1"},
                                 {Static + ".1.1=office", Static + ".3.1=0x0010000000000000", Static + ".5.1=1"}}));
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(Form->VlanStaticRequest->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
}

TEST_F(VlanStatic, DeleteSendsNameAndDestroyButNoPortList)
{
    Switch->setValue(Static + ".1.20", "string", "guests");
    // "0F" marks boxes 4 to 7 of grid 0 for VLAN 20.
    Switch->setValue(Static + ".2.20", "octet", "0F00000000000000");
    Switch->setValue(Static + ".3.20", "octet", "0000000000000000");
    Switch->setValue(Static + ".4.20", "octet", "0000000000000000");
    Switch->setValue(Static + ".5.20", "integer", "1");
    Open();
    TListItem *row = vlan_test::FindRow(Form->LV_dot1qVlanStaticEntry, "20");
    ASSERT_NE(row, nullptr);
    vlan_test::ClickRow(Form->LV_dot1qVlanStaticEntry, row->Index());
    Form->DeleteBtn->Click();
    ASSERT_TRUE(PumpUntil([&] { return Form->LV_dot1qVlanStaticEntry->Items()->Count() == 1 && !Form->VlanStaticRequest->Busy; }));
    // Delete sends only the name and status 6; no port list goes out.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Static + ".1.20=guests", Static + ".5.20=6"}));
    EXPECT_FALSE(Form->DeleteBtn->Enabled());
    EXPECT_TRUE(Form->AddBtn->Enabled());
}

TEST_F(VlanStatic, SetAndDeleteWithAnEmptyVlanIdSendNothingAndSaySo)
{
    Open();
    vlan_test::ClickRow(Form->LV_dot1qVlanStaticEntry, 0);
    Form->ED_VLANID->SetText("");
    for (TButton *button : {Form->SetBtn, Form->DeleteBtn}) {
        SCOPED_TRACE(button->Name);
        const size_t before = MemoLines().size();
        button->Click();
        // The pause gives a wrongly started request time to reach the switch before the record is
        // checked.
        gui_test::PumpFor(200);
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(Sets().empty());
        ASSERT_EQ(MemoLines().size(), before + 1);
        // In the words Add's refusal of the same empty key uses.
        EXPECT_EQ(MemoLines().back().rfind("Set: VLAN ID must be set.", 0), 0u) << MemoLines().back();
    }
    EXPECT_EQ(Form->LV_dot1qVlanStaticEntry->Items()->Count(), 1);
}

// A row the device returned without its forbidden ports, as the last row or before a complete
// one: the grid shows no port, every other control of the row is filled, and Set writes what
// the form shows, leaving out the forbidden ports nobody filled in.
TEST_F(VlanStatic, RowWithoutForbiddenPortsFillsTheRestAndSetsWhatItShows)
{
    gui_test::ScriptedBoxes boxes;
    for (bool rowAfter : {false, true}) {
        SCOPED_TRACE(rowAfter ? "a complete row after it" : "the last row");
        Switch->setValue(Static + ".1.20", "string", "guests");
        Switch->setValue(Static + ".2.20", "octet", "0F00000000000000");
        // Column 3 is never set for VLAN 20, so its forbidden list is missing from the read. "03"
        // marks boxes 6 and 7.
        Switch->setValue(Static + ".4.20", "octet", "0300000000000000");
        Switch->setValue(Static + ".5.20", "integer", "1");
        if (rowAfter) {
            Switch->setValue(Static + ".1.30", "string", "labs");
            Switch->setValue(Static + ".2.30", "octet", "F000000000000000");
            Switch->setValue(Static + ".3.30", "octet", "0000000000000000");
            Switch->setValue(Static + ".4.30", "octet", "0000000000000000");
            Switch->setValue(Static + ".5.30", "integer", "1");
        }
        Open();
        TListItem *row = vlan_test::FindRow(Form->LV_dot1qVlanStaticEntry, "20");
        ASSERT_NE(row, nullptr);
        vlan_test::ClickRow(Form->LV_dot1qVlanStaticEntry, row->Index());
        EXPECT_EQ(Form->ED_VLANID->Text(), "20");
        EXPECT_EQ(Form->ED_VLANName->Text(), "guests");
        EXPECT_EQ(CheckedBoxes(Form->PortGrids[0]), (std::vector<int>{4, 5, 6, 7}));
        EXPECT_TRUE(CheckedBoxes(Form->PortGrids[1]).empty());
        EXPECT_EQ(CheckedBoxes(Form->PortGrids[2]), (std::vector<int>{6, 7}));
        EXPECT_EQ(Form->Status->Text(), "Active");
        EXPECT_TRUE(boxes.Texts().empty());
        Form->SetBtn->Click();
        // There are six varbinds: four in the first SET, and only name and status in the second,
        // because the forbidden list was never filled.
        ASSERT_TRUE(PumpUntil([&] { return Switch->setRecord().size() == 6u; }));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Sets(), (std::vector<std::string>{Static + ".1.20=guests", Static + ".2.20=0x0F00000000000000",
                                                    Static + ".4.20=0x0300000000000000", Static + ".5.20=1",
                                                    Static + ".1.20=guests", Static + ".5.20=1"}));
        // Destroying the form and removing both rows' columns makes the next pass read only the
        // rows it sets itself. Its Open then clears the record again.
        Form.reset();
        for (const char *vid : {".20", ".30"})
            for (const char *column : {".1", ".2", ".3", ".4", ".5"})
                Switch->removeSubtree(Static + column + vid);
    }
}

TEST_F(VlanStatic, FailedWriteGoesToTheMemoAndLeavesEveryColumnSendable)
{
    Open();
    // The switch fails SETs from here on. The opening read has already succeeded, so the row is
    // there to select.
    Switch->genErrSubtree(Static);
    vlan_test::ClickRow(Form->LV_dot1qVlanStaticEntry, 0);
    Form->DeleteBtn->Click();
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(PumpUntil([&] { return !MemoLines().empty() && MemoLines().back().rfind("Set: ", 0) == 0; }));
    EXPECT_EQ(MemoLines().back().find("Ok!"), std::string::npos) << MemoLines().back();
    EXPECT_TRUE(Sets().empty());
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(Form->VlanStaticRequest->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
    // The failed Delete leaves the row in the list.
    EXPECT_EQ(Form->LV_dot1qVlanStaticEntry->Items()->Count(), 1);
}

TEST(VlanStaticStacked, ClearingUnchecksAllUnitsOfEveryGrid)
{
    // The fixture is built inside the test because MakeStack must change the context before the
    // form reads it.
    vlan_test::AgentFixture agent;
    vlan_test::MakeStack(agent.Main.get(), {{"1", "NX-812G"}, {"12", "NX-840"}});
    TVlanStaticForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !form.VlanStaticRequest->Busy && !form.NextFreeIndexRequest->Busy; }));
    ASSERT_EQ(form.PortGrids.size(), 3u);
    EXPECT_EQ(vlan_test::ShownTabs(form.PortGrids[1]), (std::vector<std::string>{"Unit1 NX-812G", "Unit12 NX-840"}));
    for (TStackingPortUitForm *grid : form.PortGrids) {
        grid->PortCheckBoxes[0]->SetChecked(true);
        // Box 767 is the last of unit 12's range, which MakeStack starts at port 705. Box 0 is
        // unit 1's first port.
        grid->PortCheckBoxes[767]->SetChecked(true);
    }
    form.ClearVlanEntry();
    for (TStackingPortUitForm *grid : form.PortGrids)
        EXPECT_TRUE(CheckedBoxes(grid).empty());
}

}  // namespace
