// Helpers for the layer-3 and system-management dialog tests: a private current folder, the
// main window as the device context over the simulated switch, scripted message boxes, running
// code inside a dialog's modal loop and the SET record as text.
#pragma once
#include "main_window/MainUnit.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Timer.h"
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TListView;
class VtSNMPRequest2Controls;

namespace l3_test {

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
// Pumps until the binder is idle.
bool WaitIdle(const VtSNMPRequest2Controls *Binder, int LimitMs = 10000);

// Records every message box and answers from a script (then the default answer).
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<std::string> Texts() const;
    std::vector<TMessageBoxRequest> Shown;
    std::vector<int> Answers;

private:
    TMessageBoxHandler FSaved;
};

// Runs Body once from the message loop right after the form's next activation (its modal
// show has prepared it), then closes the form if Body left it open.
class AfterActivate {
public:
    AfterActivate(TForm *Form, std::function<void()> Body);
    ~AfterActivate();
    bool Ran() const { return FRan; }

private:
    TForm *FForm;
    TNotifyEvent FSaved;
    std::unique_ptr<TTimer> FTimer;
    std::function<void()> FBody;
    bool FRan = false;
};

// The row captions of a list view, in order.
std::vector<std::string> Captions(TListView *List);
// Selects row Index as a user's click does.
void SelectRow(TListView *List, int Index);

// The simulated switch, the main window (MainForm) and the session on the switch.
class L3Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every SET varbind as "oid=value" (octet strings as their bytes).
    std::vector<std::string> Sets() const;

    TempCwd Cwd;
    std::unique_ptr<vt_test::SimSwitch> Switch;
    std::unique_ptr<TMainForm> Main;
};

}  // namespace l3_test
