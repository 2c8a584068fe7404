// Helpers for the 802.1X, AAA, RADIUS, SSL, Ravelin and IP-MAC binding dialog tests: the SET
// record in short form and the texts a list view or a status bar shows.
#pragma once

#include "platform/ComCtrls.h"
#include "support/SimSwitch.h"
#include "support/VlanStpAgentSupport.h"

#include <string>
#include <vector>

namespace aaa_test {

// "oid=value" per accepted SET varbind, the oid without the enterprise prefix
// "1.3.6.1.4.1.32473."; printable octet strings as their text, others as "0x" and hex.
inline std::vector<std::string> ShortSets(const vt_test::SimSwitch &Switch)
{
    std::vector<std::string> out;
    const std::string prefix = "1.3.6.1.4.1.32473.";
    for (const vt_test::SimSetRecord &r : Switch.setRecord()) {
        std::string oid = r.oid.compare(0, prefix.size(), prefix) == 0 ? r.oid.substr(prefix.size()) : r.oid;
        std::string value = r.value;
        if (r.type == "octet") {
            const std::string bytes = r.bytes();
            bool printable = true;
            for (unsigned char c : bytes)
                printable = printable && c >= 0x20 && c < 0x7F;
            value = printable ? bytes : "0x" + r.value;
        }
        out.push_back(oid + "=" + value);
    }
    return out;
}

// Column texts of every row: caption first.
inline std::vector<std::vector<std::string>> Rows(TListView *List)
{
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < List->Items()->Count(); ++r) {
        TListItem *item = List->Items()->Items(r);
        std::vector<std::string> row{item->Caption()};
        for (int k = 0; k < item->SubItems()->Count(); ++k)
            row.push_back(item->SubItems()->Get(k));
        out.push_back(row);
    }
    return out;
}

inline std::vector<std::string> Captions(TListView *List)
{
    std::vector<std::string> out;
    for (int r = 0; r < List->Items()->Count(); ++r)
        out.push_back(List->Items()->Items(r)->Caption());
    return out;
}

// Selects the row with that caption as a user's click does (selection, then OnClick).
inline TListItem *ClickRow(TListView *List, const std::string &Caption)
{
    for (int r = 0; r < List->Items()->Count(); ++r) {
        TListItem *item = List->Items()->Items(r);
        if (item->Caption() == Caption) {
            List->SetSelected(item);
            List->Click();
            return item;
        }
    }
    return nullptr;
}

inline std::string PanelText(TStatusBar *Bar) { return Bar->Panels()->Items(0)->Text(); }

// The fixture of these tests: the simulated switch, the main window and the session on it.
using DeviceFixture = vsa_test::DeviceFixture;
using vsa_test::ScriptedBoxes;
using vsa_test::WhenModal;
using vsa_test::PumpUntil;

}  // namespace aaa_test
