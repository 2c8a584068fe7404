/*
 * Builds the port-dialog fixture and port-list helpers: sessions start unstacked, stacking
 * rewrites the device context's units, and port lists convert between global port numbers,
 * checkbox positions and hex bitmaps.
 */
#include "support/PortDialogsTestSupport.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "platform/StdCtrls.h"

#include <cstdio>
#include <cstdlib>

namespace port_test {

void SwitchFixture::StartSwitch(const std::string &Profile)
{
    StartSession(Profile);
    Main->ST_StackMode->SetCaption("disabled");
}

void SwitchFixture::MakeStacked(const std::vector<std::pair<std::string, std::string>> &Units)
{
    Main->ST_StackMode->SetCaption("enabled");
    DeviceContext.Units.clear();
    for (const auto &u : Units) {
        const int unit = std::atoi(u.first.c_str());
        // Each unit's first global port is (unit - 1) * 64 + 1, so unit 2 starts at 65.
        DeviceContext.Units.push_back({u.first, std::to_string((unit - 1) * 64 + 1), u.second});
    }
}

std::string PortListHex(const std::vector<int> &Ports, int Octets)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(Octets), 0);
    // Port p sets bit (p-1)%8 from the top of octet (p-1)/8: port 12 gives octet 1 the mask 0x10.
    for (int p : Ports)
        bytes[static_cast<size_t>((p - 1) / 8)] |= static_cast<unsigned char>(0x80 >> ((p - 1) % 8));
    std::string hex;
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        hex += two;
    }
    return hex;
}

std::vector<int> CheckedPorts(const TStackingPortUitForm *Picker)
{
    std::vector<int> out;
    for (size_t i = 0; i < Picker->PortCheckBoxes.size(); ++i)
        if (Picker->PortCheckBoxes[i]->Checked())
            out.push_back(static_cast<int>(i) + 1);
    return out;
}

void CheckPorts(TStackingPortUitForm *Picker, const std::vector<int> &Ports)
{
    // Clearing first makes the picker hold exactly these ports, not these ports added to what was
    // already checked.
    Picker->ClearAllPorts();
    for (int p : Ports)
        Picker->PortCheckBoxes[static_cast<size_t>(p - 1)]->SetChecked(true);
}

}  // namespace port_test
