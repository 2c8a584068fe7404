#include "support/L3SysTestSupport.h"

#include "main_window/StartupParameters.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "snmp_access/VtSNMPRequest2Controls.h"
#include "snmp_access/VtSNMPSession.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace l3_test {

TempCwd::TempCwd()
{
    char pattern[] = "/tmp/vt-l3dialogs-XXXXXX";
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
    const std::string command = "rm -rf '" + FPath + "'";
    if (std::system(command.c_str()) != 0) {
        // A leftover temporary folder is harmless.
    }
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

bool WaitIdle(const VtSNMPRequest2Controls *Binder, int LimitMs)
{
    return PumpUntil([Binder] { return !Binder || !Binder->Busy; }, LimitMs);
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

AfterActivate::AfterActivate(TForm *Form, std::function<void()> Body)
    : FForm(Form), FSaved(Form->OnActivate), FTimer(new TTimer(nullptr)), FBody(std::move(Body))
{
    FTimer->SetEnabled(false);
    FTimer->SetInterval(1);
    FTimer->SetOnTimer([this](TObject *) {
        FTimer->SetEnabled(false);
        if (FRan)
            return;
        FRan = true;
        FBody();
        if (FForm->Visible() && FForm->ModalResult() == mrNone)
            FForm->Close();
    });
    Form->OnActivate = [this](TObject *Sender) {
        if (FSaved)
            FSaved(Sender);
        if (!FRan)
            FTimer->SetEnabled(true);
    };
}

AfterActivate::~AfterActivate() { FForm->OnActivate = FSaved; }

std::vector<std::string> Captions(TListView *List)
{
    std::vector<std::string> out;
    for (int i = 0; i < List->Items()->Count(); ++i)
        out.push_back(List->Items()->Items(i)->Caption());
    return out;
}

void SelectRow(TListView *List, int Index)
{
    const TPoint p = List->ItemPosition(List->Items()->Items(Index));
    List->UserClick(p.X, p.Y);
}

void L3Fixture::SetUp()
{
    Switch = std::make_unique<vt_test::SimSwitch>("standalone");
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

void L3Fixture::TearDown()
{
    Main.reset();
    Switch.reset();
}

std::vector<std::string> L3Fixture::Sets() const
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch->setRecord())
        out.push_back(r.oid + "=" + (r.type == "octet" ? r.bytes() : r.value));
    return out;
}

}  // namespace l3_test
