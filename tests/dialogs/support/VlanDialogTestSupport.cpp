#include "support/VlanDialogTestSupport.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "main_window/StartupParameters.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace vlan_test {

TempCwd::TempCwd()
{
    char pattern[] = "/tmp/vt-vlandialogs-XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir)
        throw std::runtime_error("no temporary folder");
    FPath = dir;
    FOld = std::filesystem::current_path().string();
    std::filesystem::current_path(FPath);
    setenv("VT_REGISTRY_FILE", (FPath + "/no-registry.txt").c_str(), 1);
}

TempCwd::~TempCwd()
{
    std::error_code ignored;  // a folder already gone, or an old folder removed, is harmless
    std::filesystem::current_path(FOld, ignored);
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

void PumpFor(int Ms)
{
    const auto start = std::chrono::steady_clock::now();
    PumpUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(Ms); }, Ms + 1000);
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
    std::vector<std::string> texts;
    for (const TMessageBoxRequest &r : Shown)
        texts.push_back(r.Text);
    return texts;
}

WhenModal::WhenModal(std::function<void()> Body) : FTimer(new TTimer(nullptr)), FBody(std::move(Body))
{
    FTimer->SetInterval(1);
    FTimer->SetOnTimer([this](TObject *) {
        FTimer->SetEnabled(false);
        if (FRan)
            return;
        FRan = true;
        FBody();
    });
}

WhenModal::~WhenModal() = default;

std::unique_ptr<TMainForm> MakeMainWindow()
{
    SetProgramParameters({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    return std::make_unique<TMainForm>(nullptr);
}

void MakeStack(TMainForm *Main, const std::vector<std::pair<std::string, std::string>> &Units)
{
    Main->ST_StackMode->SetCaption("enabled");
    for (const auto &unit : Units) {
        TListItem *row = Main->UnitListView->Items()->Add();
        row->SetCaption(unit.first);
        int32_t n = 0;
        const bool number = TryStrToInt(unit.first, n);
        const std::string start = number ? std::to_string((n - 1) * 64 + 1) : "1";
        for (const std::string &s : {std::string("00AABB000001"), start, std::string("64"), std::string(""),
                                     std::string("1"), std::string("1.00"), unit.second})
            row->SubItems()->Add(s);
    }
}

void ClickRow(TListView *List, int Row)
{
    List->SetSelected(List->Items()->Items(Row));
    List->Click();
}

void ClickEmpty(TListView *List)
{
    List->SetSelected(nullptr);
    List->Click();
}

TListItem *FindRow(TListView *List, const std::string &Caption)
{
    for (int i = 0; i < List->Items()->Count(); ++i)
        if (List->Items()->Items(i)->Caption() == Caption)
            return List->Items()->Items(i);
    return nullptr;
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

AgentFixture::AgentFixture(const std::string &Profile)
{
    Switch = std::make_unique<vt_test::SimSwitch>(Profile);
    Main = MakeMainWindow();
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    Main->DeviceIP = "127.0.0.1";
}

AgentFixture::~AgentFixture() = default;

std::vector<std::string> AgentFixture::Sets() const
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch->setRecord()) {
        std::string value = r.value;
        if (r.type == "octet") {
            const std::string bytes = r.bytes();
            bool printable = !bytes.empty();
            for (unsigned char c : bytes)
                printable = printable && c >= 0x20 && c < 0x7f;
            value = printable ? bytes : "0x" + r.value;
        }
        out.push_back(r.oid + "=" + value);
    }
    return out;
}

std::vector<std::string> AgentFixture::SetOids() const
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch->setRecord())
        out.push_back(r.oid);
    return out;
}

}  // namespace vlan_test
