// The device context the protocol-VLAN, double-VLAN, snooping, spanning-tree, GARP and layer-2
// control dialogs read, over a simulated switch: a private current folder, the main window with
// its hidden flag form, the session pointed at the switch, and scripted message boxes.
#pragma once

#include "main_window/MainUnit.h"
#include "main_window/Unit1.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vsa_test {

// A fresh folder made the current one for the test's life.
class TempCwd {
public:
    TempCwd();
    ~TempCwd();
    const std::string &Path() const { return FPath; }

private:
    std::string FPath;
    std::string FOld;
};

// Pumps the message loop until Done() or the limit; returns Done().
bool PumpUntil(const std::function<bool()> &Done, int LimitMs = 10000);

// Records every message box and answers from a script (then the default answer).
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<TMessageBoxRequest> Shown;
    std::vector<int> Answers;
    std::vector<std::string> Texts() const;

private:
    TMessageBoxHandler FSaved;
};

// Runs Body once from inside the next message loop (a modal show).
class WhenModal {
public:
    explicit WhenModal(std::function<void()> Body);
    bool Ran() const { return FRan; }

private:
    std::unique_ptr<TTimer> FTimer;
    std::function<void()> FBody;
    bool FRan = false;
};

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

// Each SET varbind as "oid=value", octet strings as their bytes.
std::vector<std::string> SetLines(const vt_test::SimSwitch &Switch);

// The simulated switch, the main window (MainForm) and Form1, the session on the switch.
class DeviceFixture : public ::testing::Test {
protected:
    explicit DeviceFixture(const std::string &Profile = "standalone") : FProfile(Profile) {}
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> Sets() const { return SetLines(*Switch); }

    TempCwd Cwd;
    ScriptedBoxes Boxes;  // no test ever waits on a real message box
    std::unique_ptr<vt_test::SimSwitch> Switch;
    std::unique_ptr<TMainForm> Main;
    std::unique_ptr<TForm1> Flags;

private:
    std::string FProfile;
};

}  // namespace vsa_test
