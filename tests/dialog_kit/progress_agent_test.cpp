// The spanning-tree progress dialog sends the state dialog's pending SET to the device and
// runs its full time, also when the device refuses the SET.
#include "dialog_kit/Progress.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/KitTestSupport.h"
#include "support/SimSwitch.h"
#include "dialogs/layer2/SpanningTreeAlgorithmUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The spanning-tree state the state dialog edits and the progress dialog sends.
const char *const kStpState = "1.3.6.1.4.1.32473.11.70.9.2.1.2.1.0";

class ProgressAgent : public ::testing::Test {
protected:
    void SetUp() override
    {
        Switch = std::make_unique<vt_test::SimSwitch>("standalone");
        VtSNMPStartSession(Cwd.Path());
        VtSNMPDevice.Address = "127.0.0.1";
        VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
        VtSNMPSecurity.Version = SnmpVersion2c;
        VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
        VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    }
    void TearDown() override { SpanningTreeAlgorithmForm = nullptr; }

    // The state dialog with its first read done and "disabled" chosen.
    std::unique_ptr<TSpanningTreeAlgorithmForm> OpenStateDialog()
    {
        auto stp = std::make_unique<TSpanningTreeAlgorithmForm>(nullptr);
        kit_test::PumpUntil([&] { return stp->AlgorithmRequest->Busy == 0; });
        stp->ComboBox1->SetItemIndex(stp->ComboBox1->Items()->IndexOf("disabled"));
        return stp;
    }

    // Shows the progress dialog over the state dialog with fast ticks; returns the ticks seen.
    int RunProgress(TSpanningTreeAlgorithmForm &Stp)
    {
        SpanningTreeAlgorithmForm = &Stp;
        auto form = std::make_unique<TProgressForm>(nullptr, &Stp);
        form->LB_Prompt->SetCaption("Enable STP is doing...");
        form->SetCaption("Enable STP Progress");
        int ticks = 0;
        TProgressForm *f = form.get();
        form->ProgressTimer->SetInterval(10);
        form->ProgressTimer->SetOnTimer([&ticks, f](TObject *Sender) {
            ++ticks;
            f->ProgressTimerTimer(Sender);
        });
        form->ShowModal();
        return ticks;
    }

    kit_test::TempCwd Cwd;
    std::unique_ptr<vt_test::SimSwitch> Switch;
};

TEST_F(ProgressAgent, SendsThePendingSetWhileItRuns)
{
    auto stp = OpenStateDialog();
    EXPECT_EQ(RunProgress(*stp), 31);
    kit_test::PumpUntil([&] { return stp->AlgorithmRequest->Busy == 0; });
    const auto record = Switch->setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].oid, kStpState);
    EXPECT_EQ(record[0].value, "2");
    EXPECT_EQ(stp->StatusBar1->SimpleText().rfind("Set: (VtSNMP++) Ok!", 0), 0u);
}

TEST_F(ProgressAgent, RefusedSetShowsInTheStateDialogAndTheTimeRunsOut)
{
    Switch->genErrSubtree("1.3.6.1.4.1.32473.11.70.9.2.1.2.1");
    auto stp = OpenStateDialog();
    EXPECT_EQ(RunProgress(*stp), 31);
    kit_test::PumpUntil([&] { return stp->AlgorithmRequest->Busy == 0; });
    const std::string text = stp->StatusBar1->SimpleText();
    EXPECT_EQ(text.rfind("Set: ", 0), 0u) << text;
    EXPECT_EQ(text.find("(VtSNMP++) Ok!"), std::string::npos) << text;
    EXPECT_TRUE(Switch->setRecord().empty());
}

// A SET that fails before it is sent (the device address does not read) reports in the
// state dialog's status panel; the progress dialog still runs its full time.
TEST_F(ProgressAgent, SetThatCannotBeSentGoesToTheStatusPanel)
{
    auto stp = OpenStateDialog();
    stp->AlgorithmRequest->Request->Address = "not an address";
    EXPECT_EQ(RunProgress(*stp), 31);
    EXPECT_FALSE(stp->StatusBar1->Panels()->Items(0)->Text().empty());
    EXPECT_EQ(stp->AlgorithmRequest->Busy, 0);
    EXPECT_TRUE(Switch->setRecord().empty());
}

}  // namespace
