#include "support/VlanStpAgentSupport.h"

#include "dialog_kit/Progress.h"
#include "dialog_kit/Progress2.h"
#include "main_window/StartupParameters.h"
#include "platform/Application.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace vsa_test {

TempCwd::TempCwd()
{
    char pattern[] = "/tmp/vt-dialogs-vsa-XXXXXX";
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
    std::error_code ignored;  // a folder already gone, or a cwd that cannot be restored, is harmless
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

ScriptedBoxes::ScriptedBoxes()
{
    FSaved = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
        Shown.push_back(r);
        if (Answers.empty())
            return DefaultMessageBoxAnswer(r.Flags);
        const int a = Answers.front();
        Answers.erase(Answers.begin());
        return a;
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

FastProgress::FastProgress() : FTimer(new TTimer(nullptr))
{
    FTimer->SetInterval(1);
    FTimer->SetOnTimer([this](TObject *) {
        auto shorten = [this](TForm *Form, TTimer *Timer, TLabel *Prompt) {
            if (!Form || Form == FLast)
                return;
            FLast = Form;
            Seen.push_back(Form->Caption() + " / " + Prompt->Caption());
            Timer->SetInterval(1);
        };
        if (ProgressForm)
            shorten(ProgressForm, ProgressForm->ProgressTimer, ProgressForm->LB_Prompt);
        if (ProgressForm2)
            shorten(ProgressForm2, ProgressForm2->ProgressTimer, ProgressForm2->LB_Prompt);
    });
    FTimer->SetEnabled(true);
}

FastProgress::~FastProgress() = default;

std::vector<std::string> SetLines(const vt_test::SimSwitch &Switch)
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch.setRecord())
        out.push_back(r.oid + "=" + (r.type == "octet" ? r.bytes() : r.value));
    return out;
}

void DeviceFixture::SetUp()
{
    Switch = std::make_unique<vt_test::SimSwitch>(FProfile);
    SetProgramParameters({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    Main = std::make_unique<TMainForm>(nullptr);  // starts the session in the private folder
    Flags = std::make_unique<TForm1>(nullptr);
    Form1 = Flags.get();
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    Main->DeviceIP = "127.0.0.1";
}

void DeviceFixture::TearDown()
{
    Flags.reset();
    Main.reset();
}

}  // namespace vsa_test
