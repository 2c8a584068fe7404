// Dialogs built and driven with no main window: the test sets the device context itself, the
// dialogs read it, change it where they do and tell the context's listeners.
#include "device_context/DeviceContext.h"
#include "dialogs/layer2/Layer2ControlUnit.h"
#include "dialogs/layer2/STPInfo.h"
#include "main_window/MainUnit.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/GuiTestSupport.h"
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string StpState = "1.3.6.1.4.1.32473.11.70.9.2.1.2.1.0";
const std::string Bridge = "1.3.6.1.4.1.32473.12.15.1.";

void Pick(TComboBox *Combo, const std::string &Caption) { Combo->SetItemIndex(Combo->Items()->IndexOf(Caption)); }

// The session on the simulated switch and a device context filled by the test alone.
class ContextOnly : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MainForm, nullptr);
        Switch = std::make_unique<vt_test::SimSwitch>("standalone");
        VtSNMPStartSession(Cwd.Path());
        VtSNMPDevice.Address = "127.0.0.1";
        VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
        VtSNMPSecurity.Version = SnmpVersion2c;
        VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
        VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
        DeviceContext = TDeviceContext();
        DeviceContext.DeviceIP = "127.0.0.1";
    }
    void TearDown() override { DeviceContext = TDeviceContext(); }

    std::vector<std::string> Sets() const { return gui_test::SetLines(*Switch, gui_test::OctetsAs::Bytes); }

    gui_test::TempCwd Cwd;
    gui_test::ScriptedBoxes Boxes;
    std::unique_ptr<vt_test::SimSwitch> Switch;
};

// The bridge parameters go by the context's spanning-tree version (MSTP has no hello time); a
// confirmed write of another version goes into the context and its listener hears of it, a
// refused one leaves both alone.
TEST_F(ContextOnly, BridgeParametersReadTheVersionFromTheContextAndWriteItBack)
{
    Switch->setValue(StpState, "integer", "2");  // spanning tree off: no wait after a version change
    for (const char *value : {"3.0=2000", "4.0=200", "5.0=1500", "6.0=20", "7.0=6", "10.0=60"}) {
        const std::string v(value);
        Switch->setValue(Bridge + v.substr(0, v.find('=')), "integer", v.substr(v.find('=') + 1));
    }
    int told = 0;
    DeviceContext.STPVersionChanged = [&told] { ++told; };

    struct Case {
        const char *Held, *ContextVersion, *Chosen;
        bool Refused;
        bool HelloTime;  // whether the hello-time edit is open at first
    } cases[] = {
        {"2", "mstp", "mstp", false, false},
        {"1", "rstp", "stp", false, true},
        {"1", "rstp", "stp", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ContextVersion) + " to " + c.Chosen + (c.Refused ? ", refused" : ""));
        Switch->clearFaults();
        Switch->setValue(Bridge + "2.0", "integer", c.Held);
        DeviceContext.ST_STPVersion = c.ContextVersion;
        told = 0;
        auto form = std::make_unique<TSTP_Info>(nullptr);
        EXPECT_EQ(form->ET_HelloTime->Enabled(), c.HelloTime);
        Switch->clearSetRecord();
        if (c.Refused)
            Switch->genErrSubtree("1.3.6.1.4.1.32473.12.15.1");
        Pick(form->Combo_STPVersion, c.Chosen);
        form->BT_SetClick(nullptr);
        if (c.Refused) {
            EXPECT_TRUE(Sets().empty());
            EXPECT_EQ(DeviceContext.ST_STPVersion, c.ContextVersion);
            EXPECT_EQ(told, 0);
        } else {
            ASSERT_FALSE(Sets().empty());
            EXPECT_EQ(DeviceContext.ST_STPVersion, c.Chosen);
            EXPECT_EQ(told, 1);
        }
    }
    EXPECT_EQ(MainForm, nullptr);
}

// Closing the layer-2 control dialog tells the context's listener that the RMON state may have
// changed; with nobody listening the close goes on all the same.
TEST_F(ContextOnly, Layer2ControlCloseTellsTheRmonListener)
{
    int told = 0;
    DeviceContext.UpdateRmonMenuState = [&told] { ++told; };
    {
        auto form = std::make_unique<TLayer2ControlForm>(nullptr);
        TCloseAction action = caHide;
        form->FormClose(nullptr, action);
        EXPECT_EQ(action, caFree);
    }
    EXPECT_EQ(told, 1);
    DeviceContext.UpdateRmonMenuState = nullptr;
    auto form = std::make_unique<TLayer2ControlForm>(nullptr);
    TCloseAction action = caHide;
    form->FormClose(nullptr, action);
    EXPECT_EQ(action, caFree);
}

}  // namespace
