// The protocol VLAN dialog on the simulated switch: it lists the table, adds a row with only
// the columns its protocol type calls for, refuses bad input before sending, and destroys rows.
#include "dialogs/layer2/ProtcolVlanUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Entry prefix of the protocol VLAN table; tests append "column.row", so Col + "7.20" is column 7
// of row 20, and each Sets() string reads "oid=value". Column 7 is written 4 on create and 6 on
// destroy, the SNMPv2 RowStatus values createAndGo and destroy.
const std::string Col = "1.3.6.1.4.1.32473.12.16.1.1.1.";

class ProtocolVlanAgent : public vsa_test::DeviceFixture {
protected:
    // The form reads the table while it is built (the first test sees its row at once), so the set
    // record is cleared only afterwards and holds just the writes a test causes.
    std::unique_ptr<TProtocolVlanForm> Open()
    {
        auto form = std::make_unique<TProtocolVlanForm>(nullptr);
        Switch->clearSetRecord();
        return form;
    }
    // Selects by caption; an empty caption stands for no choice, as AddCase marks it.
    static void Pick(TComboBox *Combo, const std::string &Caption)
    {
        Combo->SetItemIndex(Combo->Items()->IndexOf(Caption));
    }
    // Sets the three inputs every add needs (index, name and createAndGo), so each case varies
    // only the protocol fields.
    static void Fill(TProtocolVlanForm &F, const std::string &Id, const std::string &Name)
    {
        F.Index->SetText(Id);
        F.Name->SetText(Name);
        Pick(F.RowStatus, "createAndGo");
    }
};

// The simulated switch starts with one row, index 1 named Name1, and the dialog opens ready to
// add: Add on, Delete off, Edit hidden. RowStatus lists createAndGo at 3 and destroy at 5.
TEST_F(ProtocolVlanAgent, OpensWithTheTableListedAndTheNewRowState)
{
    auto form = Open();
    ASSERT_EQ(form->ListView1->Items()->Count(), 1);
    EXPECT_EQ(form->ListView1->Items()->Items(0)->Caption(), "1");
    EXPECT_EQ(form->ListView1->Items()->Items(0)->SubItems()->Strings(0), "Name1");
    EXPECT_TRUE(form->Add->Enabled());
    EXPECT_FALSE(form->Delete->Enabled());
    EXPECT_FALSE(form->Edit->Visible());
    EXPECT_EQ(form->RowStatus->Items()->Strings(3), "createAndGo");
    EXPECT_EQ(form->RowStatus->Items()->Strings(5), "destroy");
}

struct AddCase {
    const char *Type;        // protocol type caption, "" for none
    const char *User;        // user-defined protocol number
    const char *Encap;       // encapsulation caption, "" for none
    const char *Advert;      // advertisement caption, "" for none
    // The oid=value strings expected, in the order they are sent.
    std::vector<std::string> Sent;
};

// Traced: protocol-ip sends type 2 and drops user number 77 and snap, since only the user-defined
// type uses them; user-defined with both empty sends type 16 and no columns 5 or 6; user-defined
// 2048 with llc adds 5.20=2048 and 6.20=2; no type and no advertisement leave just name and row
// status. Advertisement enabled is 1, disabled 2.
TEST_F(ProtocolVlanAgent, AddSendsOnlyTheColumnsItsProtocolTypeCallsFor)
{
    const std::vector<AddCase> cases = {
        {"protocol-ip", "77", "snap", "enabled", {Col + "2.20=v20", Col + "3.20=2", Col + "4.20=1", Col + "7.20=4"}},
        {"protocol-userDefined", "", "", "disabled", {Col + "2.20=v20", Col + "3.20=16", Col + "4.20=2", Col + "7.20=4"}},
        {"protocol-userDefined", "2048", "llc", "enabled",
         {Col + "2.20=v20", Col + "3.20=16", Col + "4.20=1", Col + "5.20=2048", Col + "6.20=2", Col + "7.20=4"}},
        {"", "", "", "", {Col + "2.20=v20", Col + "7.20=4"}},
    };
    for (const AddCase &c : cases) {
        SCOPED_TRACE(std::string("type '") + c.Type + "' user '" + c.User + "'");
        // Clears row 20's status column before the dialog reads the table, so the add is not
        // refused as a duplicate index.
        Switch->removeSubtree(Col + "7.20");
        auto form = Open();
        Fill(*form, "20", "v20");
        Pick(form->ProtocolType, c.Type);
        // Runs the type's change handler, which the last test shows enabling the user number and
        // encapsulation only for the user-defined type, so those boxes match the chosen type
        // before the write.
        form->ProtocolTypeChange(nullptr);
        form->UserProtocol->SetText(c.User);
        Pick(form->Encap, c.Encap);
        Pick(form->Advertisement, c.Advert);
        form->AddClick(nullptr);
        EXPECT_EQ(Sets(), c.Sent);
        // The first row plus row 20: the dialog reads the table again after the write.
        EXPECT_EQ(form->ListView1->Items()->Count(), 2);  // read again after the write
        // A successful add empties the index for the next entry.
        EXPECT_EQ(form->Index->Text(), "");
        // The dialog is gone before row 20 is removed, so each case opens a fresh form that reads
        // the table anew.
        form.reset();
        // The next case creates the same row again.
        for (int col = 2; col <= 7; ++col)
            Switch->removeSubtree(Col + std::to_string(col) + ".20");
    }
}

TEST_F(ProtocolVlanAgent, RefusalsShowTheirMessageAndSendNothing)
{
    struct Refusal {
        const char *Id, *Name, *Status, *Message;
    };
    // One per check: an empty index, an empty name, index 1, which the switch already holds, and a
    // row status other than createAndGo, including none chosen.
    const Refusal refusals[] = {
        {"", "x", "createAndGo", "Index must be set."},
        {"30", "", "createAndGo", "VLAN name must be set"},
        {"1", "x", "createAndGo", "There is already a record with the same Index. Please modified it."},
        {"30", "x", "active", "Row State must be createAndGo."},
        {"30", "x", "", "Row State must be createAndGo."},
    };
    // One form serves all five refusals, since none of them writes anything.
    auto form = Open();
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.Message);
        // Cleared per refusal so only that click's boxes are compared.
        Boxes.Shown.clear();
        form->Index->SetText(r.Id);
        form->Name->SetText(r.Name);
        Pick(form->RowStatus, r.Status);
        form->AddClick(nullptr);
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{r.Message});
    }
    // Checked once after the loop: none of the five clicks reached the switch.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(ProtocolVlanAgent, DeleteSendsOnlyDestroyForTheSelectedRow)
{
    auto form = Open();
    TListView *lv = form->ListView1;
    // Selecting row 0 loads it for deletion: its index shows and is locked, Add turns off and
    // Delete on.
    gui_test::MouseClickRow(lv, 0);
    ASSERT_TRUE(form->Delete->Enabled());
    EXPECT_EQ(form->Index->Text(), "1");
    EXPECT_FALSE(form->Index->Enabled());
    EXPECT_FALSE(form->Add->Enabled());
    form->DeleteClick(nullptr);
    // Only row 1's status column is written, with 6 (destroy); the dialog then rereads an empty
    // table.
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "7.1=6"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_FALSE(form->Delete->Enabled());
}

TEST_F(ProtocolVlanAgent, FailedAddReportsAndTheNextAddStillSendsEveryColumn)
{
    auto form = Open();
    // The entry prefix without its trailing dot faults every column of the table, so the switch
    // records no write.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.16.1.1.1");
    Fill(*form, "20", "v20");
    Pick(form->ProtocolType, "protocol-userDefined");
    form->UserProtocol->SetText("99");
    Pick(form->Encap, "all");
    Pick(form->Advertisement, "enabled");
    form->AddClick(nullptr);
    // The refusal text sits on panel 0; only its being non-empty is checked.
    EXPECT_FALSE(form->StatusBar1->Panels()->Items(0)->Text().empty());
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(form->Add->Enabled());
    // None of the seven variables of the request stays marked invalid after the refusal; the
    // second add below then sends six columns, with the user number as 5.20=99 and encapsulation
    // all as 6.20=4.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form->ProtocolVlanRequest->Request->VarList.Item(i)->Access & VtAccess::invalid, 0) << i;

    // Faults cleared so the second add is answered.
    Switch->clearFaults();
    Fill(*form, "20", "v20");
    Pick(form->ProtocolType, "protocol-userDefined");
    form->UserProtocol->SetText("99");
    Pick(form->Encap, "all");
    Pick(form->Advertisement, "enabled");
    form->AddClick(nullptr);
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "2.20=v20", Col + "3.20=16", Col + "4.20=1", Col + "5.20=99",
                                                Col + "6.20=4", Col + "7.20=4"}));
}

TEST_F(ProtocolVlanAgent, OnlyAUserDefinedTypeEnablesItsNumberAndEncapsulation)
{
    auto form = Open();
    // UserSelect acts as a user's choice, so the change handler runs without a direct call.
    form->ProtocolType->UserSelect(form->ProtocolType->Items()->IndexOf("protocol-userDefined"));
    EXPECT_TRUE(form->UserProtocol->Enabled());
    EXPECT_TRUE(form->Encap->Enabled());
    form->ProtocolType->UserSelect(form->ProtocolType->Items()->IndexOf("protocol-ipV6"));
    EXPECT_FALSE(form->UserProtocol->Enabled());
    EXPECT_FALSE(form->Encap->Enabled());
}

}  // namespace
