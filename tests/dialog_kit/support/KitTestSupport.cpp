/*
 * Implements the shared test helpers: a private temporary current folder, message pumping with a
 * time limit, scripted message boxes, a body run once from a timer, and the main window built from
 * fixed program parameters. The folder and the message-box handler are global state, and their
 * destructors put back what they replaced.
 */
#include "support/KitTestSupport.h"

#include "main_window/StartupParameters.h"
#include "platform/Application.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace kit_test {

TempCwd::TempCwd()
{
    // mkdtemp fills in the X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/vt-dialogkit-XXXXXX";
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

void TempCwd::WriteFile(const std::string &Name, const std::string &Bytes) const
{
    std::ofstream out(FPath + "/" + Name, std::ios::binary);
    out << Bytes;
}

bool PumpUntil(const std::function<bool()> &Done, int LimitMs)
{
    const auto start = std::chrono::steady_clock::now();
    // Done is checked before each turn, so a condition already met pumps nothing. Past the limit
    // Done is asked once more, so a condition met on the last turn still counts.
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
    // Every box is recorded. Answers are taken from the front in order, and once they run out the
    // default for the box's flags is returned.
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

WhenModal::WhenModal(std::function<void()> Body) : FTimer(new TTimer(nullptr)), FBody(std::move(Body))
{
    FTimer->SetInterval(1);
    FTimer->SetOnTimer([this](TObject *) {
        // Disabled first so the timer cannot fire again while FBody runs; FRan keeps the body to a
        // single run.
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

}  // namespace kit_test
