// The spanning-tree progress dialog sends the state dialog's pending SET to the device and
// runs its full time, also when the device refuses the SET.
#include "dialog_kit/Progress.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/KitTestSupport.h"
#include "support/SimSwitch.h"
#include "support/SpanningTreeStandIn.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const VtSNMPVarDesc kLocation[] = {
    {"1.3.6.1.2.1.1.6", "Location", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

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

    // Shows the progress dialog over the stand-in with fast ticks; returns the ticks seen.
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
    TSpanningTreeAlgorithmForm stp(nullptr, kLocation);
    stp.Edit1->SetText("Cellar");
    EXPECT_EQ(RunProgress(stp), 31);
    kit_test::PumpUntil([&] { return stp.Binder->Busy == 0; });
    const auto record = Switch->setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].oid, "1.3.6.1.2.1.1.6.0");
    EXPECT_EQ(record[0].bytes(), "Cellar");
    EXPECT_EQ(stp.StatusBar1->Panels()->Items(0)->Text().rfind("Set: (VtSNMP++) Ok!", 0), 0u);
}

TEST_F(ProgressAgent, RefusedSetShowsInTheStateDialogAndTheTimeRunsOut)
{
    Switch->genErrSubtree("1.3.6.1.2.1.1.6");
    TSpanningTreeAlgorithmForm stp(nullptr, kLocation);
    stp.Edit1->SetText("Cellar");
    EXPECT_EQ(RunProgress(stp), 31);
    kit_test::PumpUntil([&] { return stp.Binder->Busy == 0; });
    const std::string text = stp.StatusBar1->Panels()->Items(0)->Text();
    EXPECT_EQ(text.rfind("Set: ", 0), 0u) << text;
    EXPECT_EQ(text.find("(VtSNMP++) Ok!"), std::string::npos) << text;
}

}  // namespace
