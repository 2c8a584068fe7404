// Helpers for the access-control form tests: the shared form-test helpers under the names these
// tests use, and the main window as the device context over the simulated switch.
#pragma once
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace acl_test {

using gui_test::ScriptedBoxes;
using gui_test::TempCwd;

// Base of the agent tests: a simulated switch, the main window reading it, boxes scripted.
class AclAgentTest : public ::testing::Test, protected gui_test::SwitchSession {
protected:
    explicit AclAgentTest(const std::string &Profile = "standalone") : ProfileName(Profile) {}
    void SetUp() override { StartSession(ProfileName); }

    // Every SET varbind so far as "<oid suffix under Root>=<value>", octet strings in hex.
    std::vector<std::string> Sets(const std::string &Root) const
    {
        return gui_test::SetLines(*Switch, gui_test::OctetsAs::Hex, Root + ".");
    }
    // Clicks the list row with that caption (and first sub-item), as a user would.
    static void ClickRow(TListView *List, const std::string &Caption, const std::string &Second = "");
    // Clicks below the rows, which leaves none selected.
    static void ClickEmpty(TListView *List) { gui_test::ClickEmpty(List); }
    static std::string Panel0(TStatusBar *Bar) { return gui_test::PanelText(Bar); }

    std::string ProfileName;
    ScriptedBoxes Boxes;
};

}  // namespace acl_test
