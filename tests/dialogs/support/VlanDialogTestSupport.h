// Helpers for the VLAN, filtering, forwarding and limited-multicast dialog tests: a private
// current folder, the main window as the device context (standalone or a stack), scripted
// message boxes, the message loop, and the simulated switch's SET record as text.
#pragma once
#include "main_window/MainUnit.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "support/SimSwitch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStackingPortUitForm;

namespace vlan_test {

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
void PumpFor(int Ms);

// Records every message box and takes its default answer.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<TMessageBoxRequest> Shown;
    std::vector<std::string> Texts() const;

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

// The main window as the dialogs read it (sets MainForm).
std::unique_ptr<TMainForm> MakeMainWindow();

// Marks the main window stacked and lists units: each as {unit number text, model name}.
void MakeStack(TMainForm *Main, const std::vector<std::pair<std::string, std::string>> &Units);

// A user's click on a row, or on empty space of the list.
void ClickRow(TListView *List, int Row);
void ClickEmpty(TListView *List);
// The first row with that caption, or null.
TListItem *FindRow(TListView *List, const std::string &Caption);

// The indices of the visible check boxes of a picker.
std::vector<int> ShownBoxes(const TStackingPortUitForm *Picker);
// The indices of the checked boxes.
std::vector<int> CheckedBoxes(const TStackingPortUitForm *Picker);
// The captions of the pages whose tab shows.
std::vector<std::string> ShownTabs(const TStackingPortUitForm *Picker);

// A test talking to the simulated switch through the main window's session.
class AgentFixture {
public:
    explicit AgentFixture(const std::string &Profile = "standalone");
    ~AgentFixture();
    // "oid=value" per accepted SET varbind; an octet string as its text when every byte is
    // printable, else "0x" and upper-case hex.
    std::vector<std::string> Sets() const;
    // The varbinds of the record, grouped as the SETs that carried them arrived, by column
    // prefix: the oids only.
    std::vector<std::string> SetOids() const;

    TempCwd Cwd;
    std::unique_ptr<vt_test::SimSwitch> Switch;
    std::unique_ptr<TMainForm> Main;
};

}  // namespace vlan_test
