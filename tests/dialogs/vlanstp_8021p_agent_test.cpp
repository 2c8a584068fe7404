// The GARP, port-capability and 802.1P dialogs on the simulated switch: they read, count their
// rows and gate Refresh on the device context's idle flags.
#include "device_context/DeviceContext.h"
#include "dialogs/layer2/GARPFormUnit.h"
#include "dialogs/layer2/PBridgeConfigFormUnit.h"
#include "dialogs/layer2/PortCapabilities8021dFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanStpAgentSupport.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using vsa_test::PumpUntil;

// Checks the GARP, 802.1D port-capability and bridge-configuration dialogs against the simulated
// switch: each form starts its reads on construction, and the tests pump until each request's Busy
// is 0 before checking row counts, captions and memo lines. DeviceContext's GetIdleFlag and
// SetIdleFlag are shared by every open form. A read clears GetIdleFlag and sets it back to 1 when
// it ends, whether answered or failed, and Refresh starts nothing while either flag is 0.
class Dot1pAgent : public vsa_test::DeviceFixture {};

TEST_F(Dot1pAgent, GarpListsEveryPortCountsThemAndOpensTheGate)
{
    auto form = std::make_unique<TGARPForm>(nullptr);
    // The read the constructor started has already cleared the shared get flag.
    EXPECT_EQ(DeviceContext.GetIdleFlag, 0);
    ASSERT_TRUE(PumpUntil([&] { return form->GarpRequest->Busy == 0; }));
    EXPECT_EQ(form->LV_dot1dPortGarpEntry->Items()->Count(), 12);
    EXPECT_EQ(form->ST_Count->Caption(), "12");
    EXPECT_EQ(DeviceContext.GetIdleFlag, 1);
    EXPECT_EQ(DeviceContext.SetIdleFlag, 1);
    // The GARP view is read-only, with no Set button and no edit panel.
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_FALSE(form->EditPanel->Visible());
}

TEST_F(Dot1pAgent, RefreshDuringARunningReadDoesNothing)
{
    // A 30 ms answer delay keeps the first read running while Refresh is called.
    Switch->setDelay(30);
    auto form = std::make_unique<TGARPForm>(nullptr);
    form->RefreshBtnClick(nullptr);  // the first read is still running
    auto caps = std::make_unique<TPortCapabilities8021dForm>(nullptr);  // the flags are shared
    ASSERT_TRUE(PumpUntil([&] { return form->GarpRequest->Busy == 0 && caps->CapabilitiesRequest->Busy == 0; }));
    Switch->setDelay(0);
    EXPECT_EQ(form->Memo1->Lines()->Count(), 1);  // one read only
    form->RefreshBtnClick(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->GarpRequest->Busy == 0; }));
    // Once both flags are back to 1, Refresh reads again and adds a second memo line.
    EXPECT_EQ(form->Memo1->Lines()->Count(), 2);
    EXPECT_EQ(form->ST_Count->Caption(), "12");
}

TEST_F(Dot1pAgent, GarpRefreshWaitsForTheWriteFlagToo)
{
    auto form = std::make_unique<TGARPForm>(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->GarpRequest->Busy == 0; }));
    DeviceContext.SetIdleFlag = 0;  // as at start-up, before any gated read ended
    form->RefreshBtnClick(nullptr);
    // The refused Refresh starts no request and logs no line.
    EXPECT_EQ(form->GarpRequest->Busy, 0);
    EXPECT_EQ(form->Memo1->Lines()->Count(), 1);
}

TEST_F(Dot1pAgent, FailedReadStillReopensTheGate)
{
    auto caps = std::make_unique<TPortCapabilities8021dForm>(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return caps->CapabilitiesRequest->Busy == 0; }));
    EXPECT_EQ(caps->ST_Count->Caption(), "12");
    const vt_test::ProductTimeouts silent;  // nothing answers here
    // With the switch stopped and product timeouts in force, the next read can only fail.
    Switch->stop();
    caps->RefreshBtnClick(nullptr);
    // The get flag is cleared as soon as the read starts.
    EXPECT_EQ(DeviceContext.GetIdleFlag, 0);
    ASSERT_TRUE(PumpUntil([&] { return caps->CapabilitiesRequest->Busy == 0; }, 15000));
    // The flag is reopened after the failure, so later Refreshes are not locked out.
    EXPECT_EQ(DeviceContext.GetIdleFlag, 1);
    const std::string last = caps->Memo1->Lines()->Strings(caps->Memo1->Lines()->Count() - 1);
    // The memo's last line is the failure, not a success.
    EXPECT_EQ(last.find("Ok!"), std::string::npos) << last;
}

TEST_F(Dot1pAgent, BridgeConfigShowsCapabilitiesAndTrafficClassState)
{
    auto form = std::make_unique<TPBridgeConfigForm>(nullptr);
    ASSERT_TRUE(PumpUntil(
        [&] { return form->CapabilitiesRequest->Busy == 0 && form->TrafficClassRequest->Busy == 0; }));
    EXPECT_EQ(form->Edit_DeviceCapabilities->Caption(), "F0");
    EXPECT_EQ(form->TrafficClassesState->Text(), "true");
    // The traffic-class state is shown but disabled, and BT_Set is hidden, so the dialog is
    // read-only.
    EXPECT_FALSE(form->TrafficClassesState->Enabled());
    EXPECT_FALSE(form->BT_Set->Visible());
    // Each of the two requests logs one memo line.
    EXPECT_EQ(form->Memo1->Lines()->Count(), 2);
}

}  // namespace
