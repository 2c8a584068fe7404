// Helpers for the 802.1X, AAA, RADIUS, SSL, Ravelin and IP-MAC binding dialog tests: the SET
// record in short form and the texts a list view or a status bar shows.
#pragma once

#include "support/GuiTestSupport.h"
#include "support/SimSwitch.h"
#include "support/VlanStpAgentSupport.h"

#include <string>
#include <vector>

namespace aaa_test {

// "oid=value" per accepted SET varbind, the oid without the enterprise prefix
// "1.3.6.1.4.1.32473."; printable octet strings as their text, others as "0x" and hex.
inline std::vector<std::string> ShortSets(const vt_test::SimSwitch &Switch)
{
    return gui_test::SetLines(Switch, gui_test::OctetsAs::TextOrHexEmpty, "1.3.6.1.4.1.32473.");
}

// The same per SET request: each request's varbinds in order.
inline std::vector<std::vector<std::string>> ShortSetRequests(const vt_test::SimSwitch &Switch)
{
    return gui_test::SetRequestLines(Switch, gui_test::OctetsAs::TextOrHexEmpty, "1.3.6.1.4.1.32473.");
}

// Column texts of every row (caption first), the captions, a click on the row with a caption
// (selection, then OnClick) and the first status panel's text.
using gui_test::Captions;
using gui_test::ClickRow;
using gui_test::PanelText;
using gui_test::Rows;

// The fixture of these tests: the simulated switch, the main window and the session on it.
using DeviceFixture = vsa_test::DeviceFixture;
using vsa_test::ScriptedBoxes;
using vsa_test::WhenModal;
using vsa_test::PumpUntil;

}  // namespace aaa_test
