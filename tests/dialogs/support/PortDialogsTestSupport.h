// Helpers for the trunking, aggregation, mirroring, storm-control, segmentation and
// port-security delete dialog tests: a private current folder, the main window as the device
// context over the simulated switch, scripted message boxes, the SET record as text.
#pragma once
#include "main_window/MainUnit.h"
#include "platform/Dialogs.h"
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStackingPortUitForm;

namespace port_test {

// A fresh folder made the current one for the test's life.
class TempCwd {
public:
    TempCwd();
    ~TempCwd();

private:
    std::string FPath;
    std::string FOld;
};

// Pumps the message loop until Done() or the limit; returns Done().
bool PumpUntil(const std::function<bool()> &Done, int LimitMs = 10000);

// Records every message box; each takes its default answer.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<std::string> Texts() const;
    std::vector<TMessageBoxRequest> Shown;

private:
    TMessageBoxHandler FSaved;
};

// The main window over a simulated switch (profile "standalone" unless given), with the
// session pointed at it.
class SwitchFixture : public ::testing::Test {
protected:
    void StartSwitch(const std::string &Profile = "standalone");
    void SetUp() override { StartSwitch(); }
    void TearDown() override;

    // Every SET varbind as "oid=value" (octet strings as upper-case hex).
    std::vector<std::string> Sets() const;
    // Stack mode "enabled" with these unit-list rows: unit number and model ("NOT_EXIST" for
    // an empty slot).
    void MakeStacked(const std::vector<std::pair<std::string, std::string>> &Units);

    TempCwd Cwd;
    std::unique_ptr<vt_test::SimSwitch> Switch;
    std::unique_ptr<TMainForm> Main;
};

// Hex text of a port list of Octets octets with the given global ports set.
std::string PortListHex(const std::vector<int> &Ports, int Octets);
// The checked boxes of a picker as global port numbers.
std::vector<int> CheckedPorts(const TStackingPortUitForm *Picker);
// Checks exactly these global ports.
void CheckPorts(TStackingPortUitForm *Picker, const std::vector<int> &Ports);

}  // namespace port_test
