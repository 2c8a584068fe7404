#include "support/PortDialogsTestSupport.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "main_window/StartupParameters.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/StdCtrls.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace port_test {

TempCwd::TempCwd()
{
    char pattern[] = "/tmp/vt-portdialogs-XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir)
        throw std::runtime_error("no temporary folder");
    FPath = dir;
    char old[4096];
    FOld = getcwd(old, sizeof old) ? old : "/tmp";
    if (chdir(FPath.c_str()) != 0)
        throw std::runtime_error("cannot enter " + FPath);
    setenv("VT_REGISTRY_FILE", (FPath + "/no-registry.txt").c_str(), 1);
}

TempCwd::~TempCwd()
{
    if (chdir(FOld.c_str()) != 0) {
        // Nothing else to go back to; the next test makes its own folder anyway.
    }
    std::error_code ignored;  // a leftover temporary folder is harmless
    std::filesystem::remove_all(FPath, ignored);
}

bool PumpUntil(const std::function<bool()> &Done, int LimitMs)
{
    const auto start = std::chrono::steady_clock::now();
    while (!Done()) {
        Application->ProcessMessages();
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(LimitMs))
            return Done();
        usleep(500);
    }
    return true;
}

ScriptedBoxes::ScriptedBoxes()
{
    FSaved = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
        Shown.push_back(r);
        return DefaultMessageBoxAnswer(r.Flags);
    });
}

ScriptedBoxes::~ScriptedBoxes() { SetMessageBoxHandler(FSaved); }

std::vector<std::string> ScriptedBoxes::Texts() const
{
    std::vector<std::string> out;
    for (const TMessageBoxRequest &r : Shown)
        out.push_back(r.Text);
    return out;
}

void SwitchFixture::StartSwitch(const std::string &Profile)
{
    Switch = std::make_unique<vt_test::SimSwitch>(Profile);
    SetProgramParameters({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    Main = std::make_unique<TMainForm>(nullptr);  // starts the session in the private folder
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    Main->DeviceIP = "127.0.0.1";
    Main->ST_StackMode->SetCaption("disabled");
}

void SwitchFixture::TearDown()
{
    Main.reset();
    Switch.reset();
}

std::vector<std::string> SwitchFixture::Sets() const
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch->setRecord())
        out.push_back(r.oid + "=" + r.value);
    return out;
}

void SwitchFixture::MakeStacked(const std::vector<std::pair<std::string, std::string>> &Units)
{
    Main->ST_StackMode->SetCaption("enabled");
    TListItems *rows = Main->UnitListView->Items();
    rows->Clear();
    for (const auto &u : Units) {
        TListItem *row = rows->Add();
        row->SetCaption(u.first);
        const int unit = std::atoi(u.first.c_str());
        const std::vector<std::string> subs = {"", std::to_string((unit - 1) * 64 + 1), std::to_string(unit * 64),
                                               "", "", "", u.second};
        for (const std::string &s : subs)
            row->SubItems()->Add(s);
    }
}

std::string PortListHex(const std::vector<int> &Ports, int Octets)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(Octets), 0);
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
    Picker->ClearAllPorts();
    for (int p : Ports)
        Picker->PortCheckBoxes[static_cast<size_t>(p - 1)]->SetChecked(true);
}

}  // namespace port_test
