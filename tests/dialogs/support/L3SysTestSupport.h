// Helpers for the layer-3 and system-management dialog tests: the shared form-test helpers under
// the names these tests use, and the main window as the device context over the simulated switch.
#pragma once
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l3_test {

using gui_test::AfterActivate;
using gui_test::Captions;
using gui_test::PumpUntil;
using gui_test::ScriptedBoxes;
using gui_test::SelectRow;
using gui_test::TempCwd;
using gui_test::WaitIdle;

// The simulated switch, the main window (MainForm) and the session on the switch; stack mode
// "disabled".
class L3Fixture : public ::testing::Test, protected gui_test::SwitchSession {
protected:
    void SetUp() override;
    void TearDown() override { StopSession(); }

    // Every SET varbind as "oid=value" (octet strings as their bytes).
    std::vector<std::string> Sets() const { return gui_test::SetLines(*Switch, gui_test::OctetsAs::Bytes); }
    // The same per SET request (as sent, whether accepted or not): each request's varbinds in order.
    std::vector<std::vector<std::string>> SetRequests() const
    {
        return gui_test::SetRequestLines(*Switch, gui_test::OctetsAs::Bytes);
    }
};

}  // namespace l3_test
