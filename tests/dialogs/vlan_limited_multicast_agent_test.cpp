// The limited IP multicast dialog and its edit dialog against the simulated switch: the edit's
// write without the delete state, the address refusal, and "Set to Default".
#include "dialogs/layer2/IpLimitedMulticastEditUnit.h"
#include "dialogs/layer2/IpLimitedMulticastUnit.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vlan_test::PumpUntil;
using vlan_test::ScriptedBoxes;
using vlan_test::WhenModal;

const std::string Limited = "1.3.6.1.4.1.32473.11.70.9.2.15.1.1";

// Each test starts with the dialog open and its first read finished, expecting two rows.
class LimitedMulticast : public ::testing::Test, protected vlan_test::AgentFixture {
protected:
    void SetUp() override
    {
        Form = std::make_unique<TIpLimitedMulticastForm>(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !Form->LimitedMulticastRequest->Busy; }));
        ASSERT_EQ(Form->ListView1->Items()->Count(), 2);
    }
    bool Idle() const { return !Form->LimitedMulticastRequest->Busy; }
    std::unique_ptr<TIpLimitedMulticastForm> Form;
};

TEST_F(LimitedMulticast, EditWritesTheRangeAccessAndStateWithoutTheDeleteState)
{
    // With no row selected, both Edit and Default stay disabled.
    EXPECT_FALSE(Form->btnEdit->Enabled());
    EXPECT_FALSE(Form->btnDefault->Enabled());
    vlan_test::ClickRow(Form->ListView1, 0);
    EXPECT_TRUE(Form->btnEdit->Enabled());
    EXPECT_TRUE(Form->btnDefault->Enabled());
    TIpLimitedMulticastEditForm *edit = Form->EditForm;
    // The dialog's EditForm member and the global IpLimitedMulticastEditForm must be the same
    // object.
    EXPECT_EQ(IpLimitedMulticastEditForm, edit);
    EXPECT_EQ(edit->stIndex->Caption(), "1");
    EXPECT_EQ(edit->edtHead->Text(), "224.1.1.1");
    // The edit dialog hides the delete state, so an edit can never send it.
    EXPECT_FALSE(edit->cbxDelState->Visible());

    std::string caption;
    // The script runs while the edit dialog is modal, and clicking Set closes it.
    WhenModal script([&] {
        caption = edit->Caption();
        edit->edtHead->SetText("224.0.0.1");
        edit->edtTail->SetText("239.255.255.255");
        // Access item 2 is what appears below as ".4.1=2".
        edit->cbxAccess->UserSelect(2);
        edit->btnSet->Click();
    });
    Form->btnEdit->Click();
    EXPECT_TRUE(script.Ran());
    EXPECT_EQ(caption, "IP Limited Multicast(Edit): 127.0.0.1");
    EXPECT_FALSE(edit->Visible());
    // The expected writes are four varbinds: columns 2 to 5 of row 1, with column 6 absent.
    ASSERT_TRUE(PumpUntil([&] { return Idle() && Switch->setRecord().size() == 4u; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Limited + ".2.1=224.0.0.1", Limited + ".3.1=239.255.255.255",
                                                Limited + ".4.1=2", Limited + ".5.1=3"}));
    // Item 5 must still be readwrite after a write that left it out, so a later request can still
    // send it.
    EXPECT_EQ(Form->LimitedMulticastRequest->Request->VarList.Item(5)->Access, VtAccess::readwrite);
}

TEST_F(LimitedMulticast, RefusedAddressKeepsTheEditOpenAndSendsNothing)
{
    vlan_test::ClickRow(Form->ListView1, 1);
    TIpLimitedMulticastEditForm *edit = Form->EditForm;
    // The scripted boxes answer each message box and record its text, so the refusals below can be
    // checked without a real dialog.
    ScriptedBoxes boxes;
    bool stillOpen = false, headFocused = false;
    std::vector<std::string> shownTails;
    // Focus is only had in an active window: act once the dialog is activated, and give a busy
    // window system the time to hand the focus over.
    gui_test::AfterActivate script(edit, [&] {
        edit->edtTail->SetFocus();
        edit->edtHead->SetText("");
        edit->btnSet->Click();
        // A refusal must leave the dialog visible with no modal result.
        stillOpen = edit->Visible() && edit->ModalResult() == mrNone;
        // Focus can arrive late on a loaded desktop, so the wait allows up to 10 s.
        headFocused = PumpUntil([&] { return edit->edtHead->Focused(); }, 10000);
        edit->edtHead->SetText("224.0.0.1");
        // "256" is beyond a byte, which gives the second refusal.
        edit->edtTail->SetText("239.0.0.256");
        edit->btnSet->Click();
        shownTails = boxes.Texts();
        edit->btnClose->Click();
    });
    Form->btnEdit->Click();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(headFocused);
    EXPECT_EQ(shownTails, (std::vector<std::string>{"Please input a valid ip", "Please input a valid ip"}));
    // The pause gives any request that had slipped out time to reach the switch before the empty
    // record is checked.
    vlan_test::PumpFor(200);
    EXPECT_TRUE(Sets().empty());
}

// The form's check judges fifteen characters only; what passes it and is still no address is
// refused before anything is sent, never cut to an address the user did not type.
TEST_F(LimitedMulticast, AnAddressLongerThanTheCheckReadsIsRefusedAndNothingSent)
{
    vlan_test::ClickRow(Form->ListView1, 0);
    TIpLimitedMulticastEditForm *edit = Form->EditForm;
    ScriptedBoxes boxes;
    const int lines = Form->Memo1->Lines()->Count();
    WhenModal script([&] {
        edit->edtHead->SetText("224.0.0.1");
        edit->edtTail->SetText("239.255.255.2551");
        edit->btnSet->Click();
    });
    Form->btnEdit->Click();
    EXPECT_TRUE(script.Ran());
    vlan_test::PumpFor(200);
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }, 30000));
    // This refusal comes without a message box; it appears only as the one memo line checked
    // below.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Sets().empty());
    ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
    EXPECT_EQ(Form->Memo1->Lines()->Strings(lines), VtMessageText(-518));
    EXPECT_EQ(Form->LimitedMulticastRequest->Request->VarList.Item(5)->Access, VtAccess::readwrite);
}

TEST_F(LimitedMulticast, SetToDefaultSendsOnlyTheDeleteStateValid)
{
    vlan_test::ClickRow(Form->ListView1, 1);
    Form->btnDefault->Click();
    ASSERT_TRUE(PumpUntil([&] { return Idle() && Switch->setRecord().size() == 1u; }));
    // Selected row 1 is table index 2, so only ".6.2=1" is sent, with nothing from columns 2 to 5.
    EXPECT_EQ(Sets(), std::vector<std::string>{Limited + ".6.2=1"});
    // Items 1 to 4, left out of this write, must stay sendable.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Form->LimitedMulticastRequest->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
}

TEST_F(LimitedMulticast, DoubleClickOnARowOpensTheEditAndOnEmptySpaceNothing)
{
    TListView *list = Form->ListView1;
    Form->Show();
    std::string editing;
    WhenModal script([&] {
        editing = Form->EditForm->stIndex->Caption();
        Form->EditForm->btnClose->Click();
    });
    gui_test::MouseDoubleClickRow(list, 1);
    EXPECT_TRUE(script.Ran());
    // A double-click on list row 1 opens the edit dialog for index "2".
    EXPECT_EQ(editing, "2");

    // An edit that opened here would stay open: the modal watch ends the test naming it.
    gui_test::MouseClickBelowRows(list, true);
    vlan_test::PumpFor(50);
    EXPECT_FALSE(Form->EditForm->Visible());
    EXPECT_FALSE(Form->btnEdit->Enabled());
}

TEST_F(LimitedMulticast, FailedWriteGoesToTheMemoAsItsMessage)
{
    // From here on, the switch answers SETs under Limited with an error. The read has already
    // finished in SetUp.
    Switch->genErrSubtree(Limited);
    vlan_test::ClickRow(Form->ListView1, 0);
    Form->btnDefault->Click();
    // The failure must reach the memo as a line starting "Set: ", and Item 1 must stay sendable
    // afterwards.
    ASSERT_TRUE(PumpUntil([&] { return Idle() && Form->Memo1->Lines()->Count() >= 2; }));
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Form->Memo1->Lines()->ToVector().back().rfind("Set: ", 0), 0u);
    EXPECT_EQ(Form->LimitedMulticastRequest->Request->VarList.Item(1)->Access, VtAccess::readwrite);
}

}  // namespace
