// Helpers for the trunking, aggregation, mirroring, storm-control, segmentation and
// port-security delete dialog tests: the shared form-test helpers under the names these tests
// use, the main window as the device context over the simulated switch, and port lists.
#pragma once
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class TStackingPortUitForm;

namespace port_test {

using gui_test::PumpUntil;
using gui_test::ScriptedBoxes;
using gui_test::TempCwd;

// The main window over a simulated switch (profile "standalone" unless given), with the
// session pointed at it; stack mode "disabled".
class SwitchFixture : public ::testing::Test, protected gui_test::SwitchSession {
protected:
    void StartSwitch(const std::string &Profile = "standalone");
    void SetUp() override { StartSwitch(); }
    void TearDown() override { StopSession(); }

    // Every SET varbind as "oid=value" (octet strings as upper-case hex).
    std::vector<std::string> Sets() const { return gui_test::SetLines(*Switch, gui_test::OctetsAs::Hex); }
    // The same per SET request (as sent, whether accepted or not): each request's varbinds in order.
    std::vector<std::vector<std::string>> SetRequests() const
    {
        return gui_test::SetRequestLines(*Switch, gui_test::OctetsAs::Hex);
    }
    // Stack mode "enabled" with these units in the device context: unit number and model
    // ("NOT_EXIST" for an empty slot).
    void MakeStacked(const std::vector<std::pair<std::string, std::string>> &Units);
};

// Hex text of a port list of Octets octets with the given global ports set.
std::string PortListHex(const std::vector<int> &Ports, int Octets);
// The checked boxes of a picker as global port numbers.
std::vector<int> CheckedPorts(const TStackingPortUitForm *Picker);
// Checks exactly these global ports.
void CheckPorts(TStackingPortUitForm *Picker, const std::vector<int> &Ports);

}  // namespace port_test
