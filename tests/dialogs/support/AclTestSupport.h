// Helpers for the access-control form tests: a private current folder, the main window as the
// device context over the simulated switch, scripted message boxes, and the SET record as text.
#pragma once
#include "main_window/MainUnit.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace acl_test {

// A fresh folder made the current one for the test's life.
class TempCwd {
public:
    TempCwd();
    ~TempCwd();

private:
    std::string FPath;
    std::string FOld;
};

// Records every message box and gives its default answer.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<std::string> Texts() const;
    std::vector<TMessageBoxRequest> Shown;

private:
    TMessageBoxHandler FSaved;
};

// Base of the agent tests: a simulated switch, the main window reading it, boxes scripted.
class AclAgentTest : public ::testing::Test {
protected:
    explicit AclAgentTest(const std::string &Profile = "standalone");
    void SetUp() override;

    // Every SET varbind so far as "<oid suffix under Root>=<value>", octet strings in hex.
    std::vector<std::string> Sets(const std::string &Root) const;
    // Clicks the list row with that caption (and first sub-item), as a user would.
    static void ClickRow(TListView *List, const std::string &Caption, const std::string &Second = "");
    // Clicks below the rows, which leaves none selected.
    static void ClickEmpty(TListView *List);
    static std::string Panel0(TStatusBar *Bar) { return Bar->Panels()->Items(0)->Text(); }

    TempCwd Cwd;
    std::string ProfileName;
    std::unique_ptr<vt_test::SimSwitch> Switch;
    std::unique_ptr<TMainForm> Main;
    ScriptedBoxes Boxes;
};

}  // namespace acl_test
