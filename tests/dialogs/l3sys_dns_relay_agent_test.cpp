// The DNS relay static entries and their add dialog against the simulated switch: the read,
// an add (also while the first read is still walking), a delete (also during a read), and the
// error outlet.
#include "dialogs/layer3_system/DNSCtrlAddFormUnit.h"
#include "dialogs/layer3_system/DNSCtrlFormUnit.h"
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
using l3_test::SelectRow;

const std::string State = "1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1.3.";

class DnsRelayAgent : public l3_test::L3Fixture {
protected:
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    void Create()
    {
        Form = std::make_unique<TDNSCtrlForm>(nullptr);
        DNSCtrlForm = Form.get();
        Dlg = DNSCtrlAddForm;
        ASSERT_NE(Dlg, nullptr);
    }

    void Open()
    {
        Create();
        ASSERT_TRUE(Idle(4));
    }

    bool Idle(int Rows)
    {
        return PumpUntil([&] { return Form->ListView1->Items()->Count() == Rows && !Form->Binder->Busy; });
    }

    // Runs Body in the add dialog; returns whether the dialog was still open after.
    bool InDialog(const std::function<void()> &Body)
    {
        bool open = false;
        AfterActivate run(Dlg, [&] {
            Body();
            open = Dlg->ModalResult() == mrNone;
        });
        Form->btnAdd->Click();
        EXPECT_TRUE(run.Ran());
        return open;
    }

    std::unique_ptr<TDNSCtrlForm> Form;
    TDNSCtrlAddForm *Dlg = nullptr;
};

TEST_F(DnsRelayAgent, ListsTheEntriesWithTheStatusLineInTheBarsSimpleText)
{
    Open();
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"beta", "beta", "alpha", "alpha"}));
    EXPECT_NE(Form->StatusBar1->SimpleText().find("(VtSNMP++) Ok!"), std::string::npos);
    EXPECT_FALSE(Form->btnDelete->Enabled());
    SelectRow(Form->ListView1, 1);
    EXPECT_TRUE(Form->btnDelete->Enabled());
    EXPECT_EQ(Dlg->edtIP->Text(), "10.90.90.2");
    EXPECT_EQ(Dlg->edtIP->MaxLength(), 16);
}

TEST_F(DnsRelayAgent, AddWritesValidForTheTypedNameAndAddress)
{
    Open();
    SelectRow(Form->ListView1, 0);
    const bool open = InDialog([&] {
        EXPECT_EQ(Dlg->edtName->Text(), "");
        EXPECT_EQ(Dlg->cbxState->Text(), "valid");
        EXPECT_FALSE(Dlg->cbxState->Enabled());
        Dlg->edtName->SetText("www");
        Dlg->edtIP->SetText("10.1.1.9");
        Dlg->btnAdd->Click();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Dlg->Caption(), "DNS Control Add: 127.0.0.1");
    ASSERT_TRUE(Idle(5));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "3.119.119.119.10.1.1.9=3"});
}

TEST_F(DnsRelayAgent, AnAddressThatIsNoAddressIsRefusedInTheStatusBarAndNothingSent)
{
    Open();
    for (const char *ip : {"", "10.1.1", "abc", "10.1.1.1.1", "10.1.1.256", "10.1.1.1x"}) {
        SCOPED_TRACE(ip);
        Form->StatusBar1->SetSimpleText("");
        const bool open = InDialog([&] {
            Dlg->edtName->SetText("www");
            Dlg->edtIP->SetText(ip);
            Dlg->btnAdd->Click();
        });
        EXPECT_FALSE(open);
        gui_test::PumpFor(100);
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
        EXPECT_TRUE(Sets().empty());
        EXPECT_EQ(Form->StatusBar1->SimpleText(), "Please input a valid ip");
    }
    Form->btnGet->Click();
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 4 && !Form->Binder->Busy; }, 30000));
}

TEST_F(DnsRelayAgent, AddDuringTheFirstReadStopsTheWalkAndStillSendsTheEntry)
{
    Switch->setDelay(150);
    Create();
    ASSERT_TRUE(Form->Binder->Busy);
    InDialog([&] {
        // The stopped walk ends at its next step.
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
        EXPECT_LT(Form->ListView1->Items()->Count(), 4);
        Dlg->edtName->SetText("www");
        Dlg->edtIP->SetText("10.1.1.9");
        Dlg->btnAdd->Click();
    });
    Switch->setDelay(0);
    ASSERT_TRUE(Idle(5));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "3.119.119.119.10.1.1.9=3"});
}

TEST_F(DnsRelayAgent, DeleteWritesInvalidForTheSelectedEntryAndNothingWithoutOne)
{
    Open();
    Form->btnDelete->Click();
    SelectRow(Form->ListView1, 2);
    Form->btnDelete->Click();
    ASSERT_TRUE(Idle(3));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "5.97.108.112.104.97.10.90.90.1=2"});
}

TEST_F(DnsRelayAgent, DeleteDuringARefreshWaitsForTheBinderAndThenSends)
{
    Open();
    Switch->setDelay(100);
    Form->btnGet->Click();
    // The first entry is listed again while the walk goes on; the user picks it.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() >= 1; }));
    ASSERT_TRUE(Form->Binder->Busy);
    SelectRow(Form->ListView1, 0);
    Form->btnDelete->Click();
    Switch->setDelay(0);
    ASSERT_TRUE(Idle(3));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "4.98.101.116.97.10.90.90.1=2"});
}

// A row the device holds whose index does not decode (a two-letter name and no whole address)
// sorts first; it is left out with a status line naming it, and every entry after it is listed
// and can be deleted.
TEST_F(DnsRelayAgent, AnEntryWithABadIndexIsSkippedAndTheRestListed)
{
    Switch->setValue(State + "2.97.98.10.0", "integer", "3");
    Open();
    EXPECT_EQ(l3_test::Captions(Form->ListView1), (std::vector<std::string>{"beta", "beta", "alpha", "alpha"}));
    const std::string line = Form->StatusBar1->SimpleText();
    EXPECT_NE(line.find("Bad key count of SNMP variable list! (row 2.97.98.10.0 skipped). Receive"), std::string::npos)
        << line;
    SelectRow(Form->ListView1, 2);
    Form->btnDelete->Click();
    ASSERT_TRUE(Idle(3));
    EXPECT_EQ(Sets(), std::vector<std::string>{State + "5.97.108.112.104.97.10.90.90.1=2"});
}

TEST_F(DnsRelayAgent, ARefusedAddReachesTheStatusBarAndClosesTheDialog)
{
    Open();
    Switch->genErrSubtree(State.substr(0, State.size() - 1));
    const bool open = InDialog([&] {
        Dlg->edtName->SetText("www");
        Dlg->edtIP->SetText("10.1.1.9");
        Dlg->btnAdd->Click();
    });
    EXPECT_FALSE(open);
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Form->StatusBar1->SimpleText().find("(VtSNMP++) Ok!"), std::string::npos);
    EXPECT_EQ(Form->ListView1->Items()->Count(), 4);
}

// An address that is no address is what the bar says once the Refresh the user pressed before
// has ended its walk; the user's next Refresh answers in its place.
TEST_F(DnsRelayAgent, ARefusedAddressStaysInTheBarOverTheEarlierRefreshUntilTheNextOne)
{
    Open();
    Form->Show();
    Switch->setDelay(1500);
    gui_test::MouseClickControl(Form->btnGet);
    ASSERT_TRUE(Form->Binder->Busy);
    bool readRunning = false;
    AfterActivate run(Dlg, [&] {
        Dlg->edtName->SetText("www");
        Dlg->edtIP->SetText("10.1.1");
        gui_test::MouseClickControl(Dlg->btnAdd);
        readRunning = Form->Binder->Busy != 0;
    });
    gui_test::MouseClickControl(Form->btnAdd);
    ASSERT_TRUE(run.Ran());
    ASSERT_TRUE(readRunning);
    EXPECT_EQ(Form->StatusBar1->SimpleText(), "Please input a valid ip");
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }));
    EXPECT_EQ(Form->StatusBar1->SimpleText(), "Please input a valid ip");
    EXPECT_TRUE(Sets().empty());

    Switch->setDelay(0);
    gui_test::MouseClickControl(Form->btnGet);
    ASSERT_TRUE(Idle(4));
    EXPECT_EQ(Form->StatusBar1->SimpleText().rfind("Get: (VtSNMP++) Ok!", 0), 0u) << Form->StatusBar1->SimpleText();
}

}  // namespace
