// Helpers for the dialog-kit tests: a private current folder, the main window as the device
// context, scripted message boxes, and running code inside a modal loop.
#pragma once
#include "main_window/MainUnit.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit_test {

// A fresh folder made the current one for the test's life (button images, "DeviceInfo.ini",
// the boots-counter file and a registry file that does not exist all live there).
class TempCwd {
public:
    TempCwd();
    ~TempCwd();
    const std::string &Path() const { return FPath; }
    void WriteFile(const std::string &Name, const std::string &Bytes) const;

private:
    std::string FPath;
    std::string FOld;
};

// Pumps the message loop until Done() or the limit; returns Done().
bool PumpUntil(const std::function<bool()> &Done, int LimitMs = 10000);
void PumpFor(int Ms);

// Records every message box and answers from a script (then the default answer).
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<TMessageBoxRequest> Shown;
    std::vector<int> Answers;

private:
    TMessageBoxHandler FSaved;
};

// Runs Body once, from inside the message loop that runs next (a modal show).
class WhenModal {
public:
    explicit WhenModal(std::function<void()> Body);
    ~WhenModal();
    bool Ran() const { return FRan; }

private:
    std::unique_ptr<TTimer> FTimer;
    std::function<void()> FBody;
    bool FRan = false;
};

// The main window as the dialogs read it: built from a device address on the command line,
// in the current folder (which must be private to the test).
std::unique_ptr<TMainForm> MakeMainWindow();

}  // namespace kit_test
