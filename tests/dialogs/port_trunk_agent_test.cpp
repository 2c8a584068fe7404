// The port trunk dialog against the simulated switch: reading the trunk table, adding a trunk
// (one or two SETs by the chosen status), changing and deleting the selected one, and the
// checks that refuse a write before anything is sent.
#include "dialogs/layer2/PortTrunk.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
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
using port_test::ScriptedBoxes;

// Trunk table prefix; tests append column and row, so 3.2 is the master port of row 2, 4 holds the
// members and 7.1 the status of row 1.
const std::string Trunk = "1.3.6.1.4.1.32473.11.70.9.2.9.3.1.";

// Writes each byte as two upper-case hex digits, high half first, the way name values appear in
// the recorded SETs: "T5" becomes 5435, and an empty text gives an empty string.
std::string Hex(const std::string &Text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : Text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

class PortTrunkAgent : public port_test::SwitchFixture {
protected:
    std::unique_ptr<TPortTrunkForm> Open()
    {
        // The form reads the trunk table while it is being built, so the list is already filled
        // when Open returns.
        auto form = std::make_unique<TPortTrunkForm>(nullptr);
        EXPECT_TRUE(form->MemberGrid != nullptr);
        return form;
    }
    // A mouse press on the row, as the window system delivers it to the shown form.
    static void Select(TPortTrunkForm *Form, int Row)
    {
        // The form is shown first so the press reaches a visible list.
        Form->Show();
        gui_test::MouseClickRow(Form->LV_PortTrunk, Row);
    }
    // A new trunk 5 on unit 1 with the given master port and members, type lacp.
    static void FillAdd(TPortTrunkForm *Form, const std::string &Port, const std::vector<int> &Members)
    {
        Form->ED_Index->SetText("5");
        Form->ED_Name->SetText("T5");
        Form->PortEdit->SetText(Port);
        Form->Combo_Type->SetItemIndex(1);
        CheckPorts(Form->MemberGrid, Members);
    }
};

TEST_F(PortTrunkAgent, OpensWithTheTrunksListedAndOnlyAddPossible)
{
    auto form = Open();
    // The two rows come from the simulated switch's default trunk table.
    ASSERT_EQ(form->LV_PortTrunk->Items()->Count(), 2);
    EXPECT_EQ(form->LV_PortTrunk->Items()->Items(0)->Caption(), "1");
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text().rfind("Get: (VtSNMP++) Ok!", 0), 0u);
    // With nothing selected only BT_Set (add) is offered; SetBtn and BT_Delete wait for a selected
    // row.
    EXPECT_TRUE(form->BT_Set->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_TRUE(form->ED_Index->Enabled());
    EXPECT_EQ(form->UnitEdit->Text(), "1");
    // A stand-alone NX-812G: 64 slots per grid, its 12 ports shown.
    ASSERT_EQ(form->MemberGrid->PortCheckBoxes.size(), 64u);
    // Slot 11 is port 12, the last one shown; slot 12, port 13, is hidden.
    EXPECT_TRUE(form->MemberGrid->PortCheckBoxes[11]->Visible());
    EXPECT_FALSE(form->MemberGrid->PortCheckBoxes[12]->Visible());
    EXPECT_FALSE(form->StackingPortPanel2->Enabled());

    // Selecting row 0 locks the index, swaps which button is enabled and loads the row's name,
    // status and both grids.
    Select(form.get(), 0);
    EXPECT_FALSE(form->ED_Index->Enabled());
    EXPECT_FALSE(form->BT_Set->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_EQ(form->ED_Name->Text(), "Name1");
    EXPECT_EQ(form->ComboBox1->Text(), "enable");
    EXPECT_EQ(CheckedPorts(form->MemberGrid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CheckedPorts(form->ActiveGrid), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PortTrunkAgent, AddWithStatusEnableCreatesTheRowThenEnablesIt)
{
    ScriptedBoxes boxes;
    auto form = Open();
    // Eight members, the most accepted, with master 9 among them.
    FillAdd(form.get(), "9", {5, 6, 7, 8, 9, 10, 11, 12});
    // Index 0 chooses enable, which takes a second SET.
    form->ComboBox1->SetItemIndex(0);
    form->BT_Set->Click();
    EXPECT_TRUE(boxes.Shown.empty());
    const std::string members = PortListHex({5, 6, 7, 8, 9, 10, 11, 12}, 8);
    // Status column 7 goes out as 4 in the first pass and 1 in the second, and the other columns
    // repeat unchanged.
    EXPECT_EQ(Sets(), (std::vector<std::string>{
                          Trunk + "2.5=" + Hex("T5"), Trunk + "3.5=9", Trunk + "4.5=" + members, Trunk + "6.5=3",
                          Trunk + "7.5=4",
                          Trunk + "2.5=" + Hex("T5"), Trunk + "3.5=9", Trunk + "4.5=" + members, Trunk + "6.5=3",
                          Trunk + "7.5=1"}));
    // Two SETs, each with every column: the first creates the row, the second enables it.
    EXPECT_EQ(SetRequests(), (std::vector<std::vector<std::string>>{
                                 {Trunk + "2.5=" + Hex("T5"), Trunk + "3.5=9", Trunk + "4.5=" + members,
                                  Trunk + "6.5=3", Trunk + "7.5=4"},
                                 {Trunk + "2.5=" + Hex("T5"), Trunk + "3.5=9", Trunk + "4.5=" + members,
                                  Trunk + "6.5=3", Trunk + "7.5=1"}}));
    // The re-read shows three rows, and the index edit is cleared for the next add.
    EXPECT_EQ(form->LV_PortTrunk->Items()->Count(), 3);  // read again
    EXPECT_EQ(form->ED_Index->Text(), "");
}

TEST_F(PortTrunkAgent, AddWithStatusDisableSendsOnlyTheCreation)
{
    auto form = Open();
    FillAdd(form.get(), "9", {9, 10});
    // Index 1 (disable) leaves out the enabling SET.
    form->ComboBox1->SetItemIndex(1);
    form->BT_Set->Click();
    const std::vector<std::string> sets = Sets();
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[4], Trunk + "7.5=4");
    // All five varbinds travel in a single request.
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{sets});   // one SET with all of them
}

TEST_F(PortTrunkAgent, ANinthMemberIsUncheckedAndNothingIsSent)
{
    ScriptedBoxes boxes;
    auto form = Open();
    // With nine members the check unchecks the last one, 11, keeps eight and refuses.
    FillAdd(form.get(), "5", {3, 4, 5, 6, 7, 8, 9, 10, 11});
    form->BT_Set->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The trunk member can't over eight!"});
    EXPECT_EQ(CheckedPorts(form->MemberGrid), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(Sets().empty());
}

// One add refusal: the change that breaks an otherwise valid add, and the single box it must
// produce.
struct AddRefusal {
    const char *Case;
    std::function<void(TPortTrunkForm *)> Change;
    const char *Message;
};

TEST_F(PortTrunkAgent, AddRefusalsShowTheirMessageAndSendNothing)
{
    // Each case starts from FillAdd's valid add (index 5, master 9, members 9 and 10) and breaks
    // one thing. Index 2 is already listed, and port 2 is the master of a listed trunk.
    const std::vector<AddRefusal> cases = {
        {"no index", [](TPortTrunkForm *f) { f->ED_Index->SetText(""); }, "The index should not be empty."},
        {"listed index", [](TPortTrunkForm *f) { f->ED_Index->SetText("2"); }, "The Index must be different!"},
        {"no port", [](TPortTrunkForm *f) { f->PortEdit->SetText(""); }, "The Port should not be empty."},
        {"port past the model's", [](TPortTrunkForm *f) { f->PortEdit->SetText("13"); }, "set valid master port"},
        {"port 0", [](TPortTrunkForm *f) { f->PortEdit->SetText("0"); }, "set valid master port"},
        {"no type", [](TPortTrunkForm *f) { f->Combo_Type->SetItemIndex(-1); }, "Please choose trunk type."},
        {"master of a listed trunk",
         [](TPortTrunkForm *f) {
             f->PortEdit->SetText("2");
             CheckPorts(f->MemberGrid, {2, 3});
         },
         "The master port must be different!"},
        {"master not a member", [](TPortTrunkForm *f) { CheckPorts(f->MemberGrid, {10, 11}); },
         "Master port must be checked."},
        {"master alone", [](TPortTrunkForm *f) { CheckPorts(f->MemberGrid, {9}); },
         "You must choose at least two members!"},
    };
    auto form = Open();
    // All cases share one form; FillAdd restores the valid starting point before each change.
    for (const AddRefusal &c : cases) {
        SCOPED_TRACE(c.Case);
        ScriptedBoxes boxes;
        FillAdd(form.get(), "9", {9, 10});
        form->UnitEdit->SetText("7");  // whatever is typed, the unit is 1
        c.Change(form.get());
        form->BT_Set->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
        EXPECT_EQ(form->UnitEdit->Text(), "1");
    }
    // Nothing reached the switch in any case.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PortTrunkAgent, SetShowsTheMasterPortAsUnitAndPortAndWritesItOnUnitOne)
{
    // Global 70 as trunk 2's master shows as unit 2 port 6.
    Switch->setValue(Trunk + "3.2", "integer", "70");
    auto form = Open();
    Select(form.get(), 1);
    EXPECT_EQ(form->UnitEdit->Text(), "2");
    EXPECT_EQ(form->PortEdit->Text(), "6");
    // Index 1 sends status 2 in column 7.
    form->ComboBox1->SetItemIndex(1);
    CheckPorts(form->MemberGrid, {1, 2, 6});
    form->SetBtn->Click();
    // The master goes out as 6, the port alone, and every column of row 2 is sent, with the name
    // re-sent as read.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Trunk + "2.2=" + Hex("Name2"), Trunk + "3.2=6",
                                                Trunk + "4.2=" + PortListHex({1, 2, 6}, 8), Trunk + "6.2=2",
                                                Trunk + "7.2=2"}));
    EXPECT_EQ(form->ComboBox1->Text(), "disable");
    // After the change the table is read again and nothing is selected, so SetBtn is off.
    EXPECT_FALSE(form->SetBtn->Enabled());  // read again, nothing selected
}

// Each trunk pressed in the list fills the edits with its own master port.
TEST_F(PortTrunkAgent, PressOnARowFillsTheEditsWithThatRow)
{
    // Row 0's master becomes 3 and row 1's becomes global 70, so each row shows a different unit
    // and port.
    Switch->setValue(Trunk + "3.1", "integer", "3");
    Switch->setValue(Trunk + "3.2", "integer", "70");
    auto form = Open();
    ASSERT_EQ(form->LV_PortTrunk->Items()->Count(), 2);
    struct Case {
        int Row;
        const char *Unit, *Port;
    };
    // The rows alternate 1, 0, 1 so that edits left over from the previous press would be caught.
    for (const Case &c : {Case{1, "2", "6"}, Case{0, "1", "3"}, Case{1, "2", "6"}}) {
        Select(form.get(), c.Row);
        EXPECT_EQ(form->LV_PortTrunk->Selected(), form->LV_PortTrunk->Items()->Items(c.Row)) << c.Row;
        EXPECT_EQ(form->UnitEdit->Text(), c.Unit) << c.Row;
        EXPECT_EQ(form->PortEdit->Text(), c.Port) << c.Row;
    }
}

TEST_F(PortTrunkAgent, SetWithoutASelectedTrunkIsRefused)
{
    ScriptedBoxes boxes;
    auto form = Open();
    // SetBtn is disabled at this point, yet Click still runs the handler, which refuses because no
    // row is selected.
    form->SetBtn->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please select trunk group."});
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PortTrunkAgent, GlobalPort64IsPort64OfUnitOne)
{
    // 64 is the last port of unit 1, not port 0 of unit 2.
    Switch->setValue(Trunk + "3.1", "integer", "64");
    auto form = Open();
    Select(form.get(), 0);
    EXPECT_EQ(form->UnitEdit->Text(), "1");
    EXPECT_EQ(form->PortEdit->Text(), "64");
}

TEST_F(PortTrunkAgent, DeleteSendsOnlyTheStateAndPutsTheFlagsBack)
{
    // The catalogue's access flags for the trunk variables are what the binder's flags must match.
    const VtSNMPVarDesc *catalogue = CatalogueRows("MibSwitch#47");
    auto flagsAsCatalogue = [&](TPortTrunkForm *f) {
        // Compares the access flags of the first eight variables one by one.
        for (int i = 0; i < 8; ++i)
            if (f->Binder->Request->VarList.Item(i)->Access != catalogue[i].Access)
                return false;
        return true;
    };
    auto form = Open();
    Select(form.get(), 0);
    form->BT_Delete->Click();
    // Delete writes only status 6 to column 7 of row 1; no other column goes out.
    EXPECT_EQ(Sets(), std::vector<std::string>{Trunk + "7.1=6"});
    EXPECT_EQ(form->LV_PortTrunk->Items()->Count(), 1);
    // The access flags are back as the catalogue has them after the delete.
    EXPECT_TRUE(flagsAsCatalogue(form.get()));

    // A refused SET leaves them as the catalogue has them too.
    Switch->clearSetRecord();
    // Every status column answers with an error.
    Switch->genErrSubtree(Trunk + "7");
    // Row 0 is now the one remaining trunk.
    Select(form.get(), 0);
    form->BT_Delete->Click();
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(flagsAsCatalogue(form.get()));
    EXPECT_FALSE(form->StatusBar1->Panels()->Items(0)->Text().empty());
    // After the failure the form is back to no selection: delete disabled, add enabled.
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_TRUE(form->BT_Set->Enabled());
}

TEST_F(PortTrunkAgent, MasterPortCheckFollowsThePresentUnits)
{
    // Unit 1 is an NX-812G with 12 ports, unit 2 is absent, and the cases show 50 ports for the
    // NX-840 on unit 3.
    MakeStacked({{"1", "NX-812G"}, {"2", "NOT_EXIST"}, {"3", "NX-840"}});
    auto form = Open();
    struct Case {
        int Unit, Port;
        bool Accepted;
    };
    // Limits follow each unit's model: 12 and 50 pass, 13 and 51 do not, and an absent unit, port
    // 0 and unit 13 are all refused.
    const Case cases[] = {{1, 12, true}, {1, 13, false}, {3, 50, true}, {3, 51, false},
                          {2, 1, false}, {1, 0, false},  {13, 1, false}};
    for (const Case &c : cases) {
        ScriptedBoxes boxes;
        EXPECT_EQ(form->CheckTrunkMasterPort(c.Unit, c.Port), c.Accepted) << c.Unit << "/" << c.Port;
        // Each refusal shows exactly one box, and each acceptance none.
        EXPECT_EQ(boxes.Texts().size(), c.Accepted ? 0u : 1u);
    }
    // Members on other units are neither counted nor refused.
    ScriptedBoxes boxes;
    // 129 to 137 are global ports of unit 3 (2 × 64 + 1 = 129), so only ports 1 and 2 count for
    // unit 1 and the nine others neither push it past eight nor get refused.
    CheckPorts(form->MemberGrid, {1, 2, 129, 130, 131, 132, 133, 134, 135, 136, 137});
    EXPECT_TRUE(form->CheckTrunkMemberCount(1));
}

TEST_F(PortTrunkAgent, UnitAndPortEditsTakeOnlyDigitsAndBackspace)
{
    auto form = Open();
    for (TEdit *edit : {form->UnitEdit, form->PortEdit}) {
        for (char typed : std::string("0123456789\b")) {
            char key = typed;
            // The handler takes the key by reference; a key left as typed is let through.
            edit->OnKeyPress(edit, key);
            EXPECT_EQ(key, typed);
        }
        for (char typed : std::string("a -.")) {
            char key = typed;
            edit->OnKeyPress(edit, key);
            // A key set to 0 is swallowed.
            EXPECT_EQ(key, 0);
        }
    }
}

}  // namespace
