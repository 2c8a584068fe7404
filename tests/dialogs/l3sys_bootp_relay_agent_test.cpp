// The BOOTP/DHCP relay server table and its add dialog against the simulated switch: the read,
// an add, the four-server limit per interface (names compared exactly), and a delete.
#include "dialogs/layer3_system/BOOTCtrlTableFormUnit.h"
#include "dialogs/layer3_system/NewBootpCtrlFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

const std::string State = "1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1.3.";
const std::string Beta = "4.98.101.116.97";

class BootpRelayAgent : public l3_test::L3Fixture {
protected:
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    void Open(int Rows = 4)
    {
        Form = std::make_unique<TBOOTCtrlTableForm>(nullptr);
        BOOTCtrlTableForm = Form.get();
        ASSERT_TRUE(Idle(Rows));
        Dlg = NewBootpCtrlForm;
        ASSERT_NE(Dlg, nullptr);
    }

    bool Idle(int Rows)
    {
        return PumpUntil([&] { return Form->ListView1->Items()->Count() == Rows && !Form->Binder->Busy; });
    }

    // Adds the pair in the dialog; returns whether the dialog was still open after.
    bool Add(const std::string &Name, const std::string &Server)
    {
        bool open = false;
        AfterActivate run(Dlg, [&] {
            EXPECT_TRUE(Dlg->Edit1->Enabled());
            EXPECT_EQ(Dlg->Edit1->Text(), "");
            Dlg->Edit1->SetText(Name);
            Dlg->Edit2->SetText(Server);
            Dlg->DeleteBtn->Click();
            open = Dlg->ModalResult() == mrNone;
        });
        Form->AddBtn->Click();
        EXPECT_TRUE(run.Ran());
        return open;
    }

    std::unique_ptr<TBOOTCtrlTableForm> Form;
    TNewBootpCtrlForm *Dlg = nullptr;
};

TEST_F(BootpRelayAgent, ListsTheServersAndLeavesTheBoundEditsDisabledAfterTheRead)
{
    Open();
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"beta", "beta", "alpha", "alpha"}));
    EXPECT_EQ(Form->ListView1->Items()->Items(1)->SubItems()->Strings(0), "10.90.90.2");
    EXPECT_FALSE(Dlg->Edit1->Enabled());
    EXPECT_FALSE(Form->ComboBox1->Visible());
    EXPECT_NE(Form->Memo1->Lines()->Text().find("(VtSNMP++) Ok!"), std::string::npos);
    SelectRow(Form->ListView1, 2);
    EXPECT_TRUE(Dlg->Edit1->Enabled());
    EXPECT_EQ(Dlg->Edit1->Text(), "alpha");
}

TEST_F(BootpRelayAgent, AddWritesValidForTheTypedPairAndReadsTheTableAgain)
{
    Open();
    ScriptedBoxes boxes;
    EXPECT_FALSE(Add("System", "10.1.1.1"));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Dlg->Caption(), "New DHCP Ctrl: 127.0.0.1");
    EXPECT_EQ(Dlg->Edit1->Text(), "");
    EXPECT_EQ(Dlg->Edit2->Text(), "");
    ASSERT_TRUE(Idle(5));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "6.83.121.115.116.101.109.10.1.1.1=3"});
    EXPECT_FALSE(Dlg->Edit1->Enabled());
}

// The refusal is said over the open add dialog, where the user types, not in the memo behind it.
TEST_F(BootpRelayAgent, AServerThatIsNoAddressIsRefusedOverTheDialogAndNothingSent)
{
    Open();
    for (const char *server : {"", "10.1.1", "abc", "10.1.1.1.1", "10.1.1.256", "10.1.1.1x"}) {
        SCOPED_TRACE(server);
        ScriptedBoxes boxes;
        const int lines = Form->Memo1->Lines()->Count();
        EXPECT_TRUE(Add("System", server));
        gui_test::PumpFor(100);
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Text, "Please input a valid ip");
        EXPECT_EQ(boxes.Shown[0].Owner, static_cast<TWinControl *>(Dlg));
        EXPECT_TRUE(Sets().empty());
        EXPECT_EQ(Form->Memo1->Lines()->Count(), lines);
    }
    EXPECT_EQ(Form->ListView1->Items()->Count(), 4);
}

TEST_F(BootpRelayAgent, AFifthServerForOneInterfaceIsRefusedAndNamesCountByExactCase)
{
    for (const char *server : {"10.90.90.3", "10.90.90.4"})
        Switch->setValue(State + Beta + "." + server, "integer", "3");
    Open(6);
    {
        ScriptedBoxes boxes;
        EXPECT_TRUE(Add("beta", "10.1.1.1"));
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Text, "One interface can support four bootp servers at most.");
        EXPECT_EQ(boxes.Shown[0].Flags, static_cast<unsigned>(MB_OK | MB_ICONWARNING));
        EXPECT_TRUE(Sets().empty());
    }
    ScriptedBoxes boxes;
    EXPECT_FALSE(Add("Beta", "10.1.1.1"));
    ASSERT_TRUE(Idle(7));
    EXPECT_FALSE(Add("alpha", "10.1.1.1"));
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(Idle(8));
    EXPECT_EQ(Sets(), (std::vector<std::string>{State + "4.66.101.116.97.10.1.1.1=3",
                                                State + "5.97.108.112.104.97.10.1.1.1=3"}));
}

TEST_F(BootpRelayAgent, TheLimitCountsTheRowsAsLastRead)
{
    Open();
    for (const char *server : {"10.90.90.3", "10.90.90.4"})
        Switch->setValue(State + Beta + "." + server, "integer", "3");
    ScriptedBoxes boxes;
    EXPECT_FALSE(Add("beta", "10.1.1.1"));
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(Idle(7));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + Beta + ".10.1.1.1=3"});
}

TEST_F(BootpRelayAgent, DeleteWritesInvalidForTheSelectedPair)
{
    Open();
    SelectRow(Form->ListView1, 3);
    Form->DeleteBtn->Click();
    ASSERT_TRUE(Idle(3));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "5.97.108.112.104.97.10.90.90.2=2"});
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"beta", "beta", "alpha"}));
}

// The dialog and the encoder test a server text alike, so the refusal the encoder alone makes is
// of the row's address: an interface name so long that the row's instance would make an object
// identifier longer than any may be. It is refused before anything is sent.
TEST_F(BootpRelayAgent, ARowAddressTheEncoderRefusesIsShownOverTheDialogAndTheDialogStaysOpen)
{
    Open();
    const int lines = Form->Memo1->Lines()->Count();
    ScriptedBoxes boxes;
    EXPECT_TRUE(Add(std::string(120, 'a'), "10.1.1.1"));
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Owner, static_cast<TWinControl *>(Dlg));
    EXPECT_NE(boxes.Shown[0].Text, "Please input a valid ip");
    EXPECT_FALSE(boxes.Shown[0].Text.empty());
    // The memo behind the dialog keeps the failed write's line.
    ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1) << Form->Memo1->Lines()->Text();
    const std::string line = Form->Memo1->Lines()->Get(lines);
    EXPECT_EQ(line.rfind("Set: ", 0), 0u) << line;
    EXPECT_NE(line.find(boxes.Shown[0].Text), std::string::npos) << line;
    EXPECT_TRUE(Switch->setRequests().empty());
    EXPECT_EQ(Form->ListView1->Items()->Count(), 4);
}

}  // namespace

namespace {

// A Refresh clicked while a read is still walking must not list the rows twice.
TEST_F(BootpRelayAgent, RefreshDuringAReadListsEachServerOnce)
{
    Open();
    Switch->setDelay(60);
    Form->RefreshBtn->Click();
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() >= 1; }));
    Form->RefreshBtn->Click();
    Switch->setDelay(0);
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
    gui_test::PumpFor(300);
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"beta", "beta", "alpha", "alpha"}));
    EXPECT_TRUE(Sets().empty());
}

// A delete that completes while a read is walking: the walk has already listed the pair, and
// the read the delete asks for follows it, so the list ends without the pair.
TEST_F(BootpRelayAgent, DeleteDuringAReadLeavesTheDeletedPairOut)
{
    Open();
    Form->Binder->Request->Timeout = 500;  // a slowed agent must not make the SET go twice
    Switch->setDelay(60);
    Form->RefreshBtn->Click();
    // Three pairs listed: the step that reads the fourth is under way. The Refresh cleared the
    // old selection, so the row is chosen from what this read has listed.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() >= 3; }));
    SelectRow(Form->ListView1, 2);
    Form->DeleteBtn->Click();
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
    Switch->setDelay(0);
    gui_test::PumpFor(300);
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "5.97.108.112.104.97.10.90.90.1=2"});
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"beta", "beta", "alpha"}));
    EXPECT_EQ(Form->ListView1->Items()->Items(2)->SubItems()->Strings(0), "10.90.90.2");
}

}  // namespace
