// The device context the protocol-VLAN, double-VLAN, snooping, spanning-tree, GARP and layer-2
// control dialogs read, over a simulated switch: the shared form-test helpers under the names
// these tests use, the main window, and progress dialogs sped up.
#pragma once

#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vsa_test {

using gui_test::PumpUntil;
using gui_test::ScriptedBoxes;
using gui_test::TempCwd;
using gui_test::WhenModal;

// While it lives, any progress dialog that comes up ticks every millisecond instead of every
// second; it records the captions and prompts of the ones it saw.
class FastProgress {
public:
    FastProgress();
    ~FastProgress();
    std::vector<std::string> Seen;  // caption + " / " + prompt

private:
    std::unique_ptr<TTimer> FTimer;
    const void *FLast = nullptr;
};

// The simulated switch, the main window (MainForm) with a fresh device context, the session on
// the switch.
class DeviceFixture : public ::testing::Test, protected gui_test::SwitchSession {
protected:
    explicit DeviceFixture(const std::string &Profile = "standalone") : FProfile(Profile) {}
    void SetUp() override;
    void TearDown() override;

    // Each SET varbind as "oid=value", octet strings as their bytes.
    std::vector<std::string> Sets() const { return gui_test::SetLines(*Switch, gui_test::OctetsAs::Bytes); }
    // The same per SET request (as sent, whether accepted or not): each request's varbinds in order.
    std::vector<std::vector<std::string>> SetRequests() const
    {
        return gui_test::SetRequestLines(*Switch, gui_test::OctetsAs::Bytes);
    }

    ScriptedBoxes Boxes;  // no test ever waits on a real message box

private:
    std::string FProfile;
};

}  // namespace vsa_test
