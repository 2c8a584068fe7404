// Helpers for the VLAN, filtering, forwarding and limited-multicast dialog tests: the shared
// form-test helpers under the names these tests use, the main window as the device context
// (standalone or a stack), and what a port picker shows.
#pragma once
#include "support/GuiTestSupport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TStackingPortUitForm;

namespace vlan_test {

using gui_test::ClickEmpty;
using gui_test::ClickRow;
using gui_test::FindRow;
using gui_test::MakeMainWindow;
using gui_test::PumpFor;
using gui_test::PumpUntil;
using gui_test::ScriptedBoxes;
using gui_test::TempCwd;
using gui_test::WhenModal;

// Marks the main window stacked and puts the units into the device context: each as {unit
// number text, model name}.
void MakeStack(TMainForm *Main, const std::vector<std::pair<std::string, std::string>> &Units);

// The indices of the visible check boxes of a picker.
std::vector<int> ShownBoxes(const TStackingPortUitForm *Picker);
// The indices of the checked boxes.
std::vector<int> CheckedBoxes(const TStackingPortUitForm *Picker);
// The captions of the pages whose tab shows.
std::vector<std::string> ShownTabs(const TStackingPortUitForm *Picker);

// A test talking to the simulated switch through the main window's session.
class AgentFixture : public gui_test::SwitchSession {
public:
    explicit AgentFixture(const std::string &Profile = "standalone") { StartSession(Profile); }
    // "oid=value" per accepted SET varbind; an octet string as its text when every byte is
    // printable, else "0x" and upper-case hex.
    std::vector<std::string> Sets() const { return gui_test::SetLines(*Switch, gui_test::OctetsAs::TextOrHex); }
    // The same per SET request (as sent, whether accepted or not): each request's varbinds in order.
    std::vector<std::vector<std::string>> SetRequests() const
    {
        return gui_test::SetRequestLines(*Switch, gui_test::OctetsAs::TextOrHex);
    }
    // The varbinds of the record, grouped as the SETs that carried them arrived, by column
    // prefix: the oids only.
    std::vector<std::string> SetOids() const;
};

}  // namespace vlan_test
