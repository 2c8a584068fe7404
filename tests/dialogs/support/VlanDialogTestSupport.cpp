/*
 * Sets up a stacked device for the dialogs and reads back what a port picker shows. MakeStack
 * changes the main window's stack caption and appends to the global DeviceContext, so the tests
 * call it before they build a dialog that reads the units. The three picker queries only read the
 * boxes and pages, and return indices or captions in picker order.
 */
#include "support/VlanDialogTestSupport.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "platform/DateTime.h"

namespace vlan_test {

void MakeStack(TMainForm *Main, const std::vector<std::pair<std::string, std::string>> &Units)
{
    Main->ST_StackMode->SetCaption("enabled");
    for (const auto &unit : Units) {
        int32_t n = 0;
        const bool number = TryStrToInt(unit.first, n);
        // The first port of a unit is placed 64 ports per unit number. For example, unit "12"
        // starts at (12-1)*64+1 = 705. A unit text that TryStrToInt rejects starts at "1".
        const std::string start = number ? std::to_string((n - 1) * 64 + 1) : "1";
        DeviceContext.Units.push_back({unit.first, start, unit.second});
    }
}

std::vector<int> ShownBoxes(const TStackingPortUitForm *Picker)
{
    std::vector<int> shown;
    for (size_t i = 0; i < Picker->PortCheckBoxes.size(); ++i)
        if (Picker->PortCheckBoxes[i]->Visible())
            shown.push_back(static_cast<int>(i));
    return shown;
}

std::vector<int> CheckedBoxes(const TStackingPortUitForm *Picker)
{
    std::vector<int> checked;
    for (size_t i = 0; i < Picker->PortCheckBoxes.size(); ++i)
        if (Picker->PortCheckBoxes[i]->Checked())
            checked.push_back(static_cast<int>(i));
    return checked;
}

std::vector<std::string> ShownTabs(const TStackingPortUitForm *Picker)
{
    std::vector<std::string> tabs;
    for (TTabSheet *page : Picker->UnitPages)
        if (page->TabVisible())
            tabs.push_back(page->Caption());
    return tabs;
}

std::vector<std::string> AgentFixture::SetOids() const
{
    std::vector<std::string> out;
    // This keeps the record's order of arrival and copies only each varbind's oid, dropping its
    // value.
    for (const vt_test::SimSetRecord &r : Switch->setRecord())
        out.push_back(r.oid);
    return out;
}

}  // namespace vlan_test
