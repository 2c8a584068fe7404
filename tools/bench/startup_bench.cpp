// Start-up benchmark: from process start to the first LED colours drawn on the
// front panels, for a stand-alone switch and a 12-unit stack of the simulated
// switch, next to Debian's tools doing the same requests in the same run.
//
// The program side: this binary exec's itself once per round ("--child"), so
// each round is a fresh process that loads the libraries, builds the main
// window, runs the first activation (waiting dialog, unit, port and stacking
// reads, one panel per unit with its link probe and first LED read) and stops
// the clock once every panel's first LED read has been painted. The clock starts
// in the parent just before the fork (steady clock, shared by both processes);
// the child reports its end time and its peak resident memory.
//
// The tools side: snmptable -CB (row-wise GET-NEXT) for the unit and port tables
// with our own MIB module, snmpget for the stacking mode, each panel's link
// probe and LED string: the requests the program sends, one process each, in
// the same order.
//
// Usage: startup_bench [rounds]   (default 5)
#include "main_window/MainUnit.h"
#include "main_window/StartupParameters.h"
#include "front_panels/FrontPanelForm.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Leds.h"
#include "support/SimSwitch.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

const char *const kPortTable = "1.3.6.1.4.1.32473.11.70.9.2.3.1.1";
const char *const kUnitTable = "1.3.6.1.4.1.32473.12.11.1.9.4.1";
const char *const kStackMode = "1.3.6.1.4.1.32473.12.11.1.2.0";
const char *const kStandaloneLeds = "1.3.6.1.4.1.32473.11.70.9.2.1.1.6.0";
const char *const kStackLeds = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5";
const char *const kRmonState = "1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0";
const char *const kDot1xState = "1.0.8802.1.1.1.1.1.1.0";

// ---------------------------------------------------------------- the program

struct ChildResult {
    bool Ok = false;
    double Seconds = 0;
    long PeakKb = 0;
    int Panels = 0;
    int MessageBoxes = 0;
};

// Runs in the fresh process: argv = --child <port> <start-ns> <folder>.
int RunChild(char **argv)
{
    const int port = std::atoi(argv[2]);
    const int64_t start = std::atoll(argv[3]);
    const std::string folder = argv[4];

    std::filesystem::current_path(folder);
    std::ofstream(folder + "/registry.txt")
        << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\nPath=" << folder << "/conf/\n";
    setenv("VT_REGISTRY_FILE", (folder + "/registry.txt").c_str(), 1);
    std::filesystem::create_directories(folder + "/conf");
    std::ofstream(folder + "/conf/127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << port
        << "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=3\nSecurityLevel=0\nSecurityName=\n"
           "AuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n";

    SetProgramParameters({"/I127.0.0.1", std::string("/R") + vt_test::kSimReadCommunity,
                          std::string("/W") + vt_test::kSimWriteCommunity});
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    int boxes = 0;
    SetMessageBoxHandler([&boxes](const TMessageBoxRequest &r) {
        ++boxes;
        std::fprintf(stderr, "message box: %s\n", r.Text.c_str());
        return DefaultMessageBoxAnswer(r.Flags);
    });

    auto *window = new TMainForm(Application);
    window->Show();
    window->FormActivate(window);

    // The first activation has built the panels and sent each one's first LED read.
    auto panels = [window] {
        std::vector<TFrontPanelForm *> out;
        for (TForm *f : *window->PanelForms)
            if (auto *p = dynamic_cast<TFrontPanelForm *>(f))
                out.push_back(p);
        return out;
    };
    auto pending = [&panels] {
        for (TFrontPanelForm *p : panels())
            if (!p->LedPoller || p->LedPoller->Busy)
                return true;
        return false;
    };
    const int64_t limit = NowNs() + 30'000'000'000LL;
    while (pending() && NowNs() < limit)
        Application->HandleMessage();
    // Paint what the reads set.
    Application->ProcessMessages();
    const int64_t end = NowNs();

    // Each panel shows at least one lit LED (the device lights ports 1, 2 and 5).
    bool ok = !pending() && !panels().empty();
    for (TFrontPanelForm *p : panels()) {
        bool lit = false;
        for (const auto &led : p->LedPoller->Leds)
            lit = lit || (led->Shape && led->Shape->Brush()->Color() != 0);
        ok = ok && lit;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("RESULT %d %lld %ld %zu %d\n", ok ? 1 : 0, static_cast<long long>(end - start), u.ru_maxrss,
                panels().size(), boxes);
    std::fflush(stdout);
    // The process ends here; tearing the window down is not part of the start-up.
    std::_Exit(0);
}

ChildResult RunProgram(const char *self, const vt_test::SimSwitch &sw)
{
    ChildResult r;
    char pattern[] = "/tmp/vt-startup-XXXXXX";
    if (!mkdtemp(pattern))
        return r;
    const std::string folder = pattern;
    int fds[2];
    if (pipe(fds) != 0)
        return r;
    const std::string port = std::to_string(sw.port());
    const int64_t start = NowNs();
    const std::string startText = std::to_string(start);
    std::fflush(stdout);  // nothing buffered may reach the child's copy of stdout
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        execl(self, self, "--child", port.c_str(), startText.c_str(), folder.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    int ok = 0, panels = 0, boxes = 0;
    long long ns = 0;
    long kb = 0;
    const size_t at = out.find("RESULT ");
    if (at == std::string::npos ||
        std::sscanf(out.c_str() + at, "RESULT %d %lld %ld %d %d", &ok, &ns, &kb, &panels, &boxes) != 5)
        return r;
    r.Ok = ok == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.Seconds = ns / 1e9;
    r.PeakKb = kb;
    r.Panels = panels;
    r.MessageBoxes = boxes;
    return r;
}

// ---------------------------------------------------------------- Debian's tools

struct ToolRun {
    double Seconds = 0;
    int Processes = 0;
    int Failures = 0;
};

// Runs one tool to its end, its output thrown away; true when it exits with 0.
bool RunTool(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0)
            _exit(126);
        dup2(null, 1);
        setenv("MIBS", "", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Common(const std::string &tool)
{
    return {tool, "-v2c", "-c", vt_test::kSimReadCommunity, "-t", "5", "-r", "1"};
}

// The program's requests in its order: unit table, port table, stacking mode; for each
// panel the link probe of its four combo ports (the fiber instances; a missing one is
// not a failure) and its LED string, read twice (the panel starts its poller, then the
// window starts it again); one process a request, as the program sends one PDU each;
// then the RMON and 802.1X states and the stacking mode for the menus.
ToolRun RunTools(const vt_test::SimSwitch &sw, const std::vector<int> &units)
{
    ToolRun run;
    const bool stacked = !units.empty();
    auto table = [&sw](const char *name) {
        std::vector<std::string> a = Common("snmptable");
        for (const char *s : {"-M", VT_BENCH_MIB_DIR, "-m", "VT-STARTUP-MIB", "-CB", "-Cf", ",", "-CH"})
            a.push_back(s);
        a.push_back(sw.endpoint());
        a.push_back(std::string("VT-STARTUP-MIB::") + name);
        return a;
    };
    auto get = [&sw](const std::string &oid) {
        std::vector<std::string> a = Common("snmpget");
        a.push_back("-On");
        a.push_back(sw.endpoint());
        a.push_back(oid);
        return a;
    };
    struct Command {
        std::vector<std::string> Args;
        bool MayFail;
    };
    std::vector<Command> commands = {{table("vtUnitTable"), false}, {table("vtPortTable"), false}, {get(kStackMode), false}};
    const std::vector<int> panelUnits = stacked ? units : std::vector<int>{1};
    for (int unit : panelUnits) {
        for (int k = 0; k < 4; ++k)
            commands.push_back({get(std::string(kPortTable) + ".5." + std::to_string(unit * 64 - 55 + k) + ".2"), true});
        const std::string leds = stacked ? std::string(kStackLeds) + "." + std::to_string(unit) : kStandaloneLeds;
        commands.push_back({get(leds), false});
        commands.push_back({get(leds), false});
    }
    for (const char *oid : {kRmonState, kDot1xState, kStackMode})
        commands.push_back({get(oid), false});
    const auto t0 = Clock::now();
    for (const Command &c : commands) {
        if (!RunTool(c.Args) && !c.MayFail)
            ++run.Failures;
        ++run.Processes;
    }
    run.Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return run;
}

template <class T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Case {
    const char *Title;
    const char *Profile;
    std::vector<int> Units;  // empty: stand-alone
};

int RunCase(const char *self, const Case &c, int rounds)
{
    vt_test::SimSwitch sw(c.Profile);
    // One of each to warm up the agent's backend and the page cache.
    RunProgram(self, sw);
    RunTools(sw, c.Units);

    std::vector<double> programTimes, toolTimes;
    long peakKb = 0;
    int panels = 0;
    for (int r = 0; r < rounds; ++r) {
        const ChildResult p = RunProgram(self, sw);
        const ToolRun t = RunTools(sw, c.Units);
        if (!p.Ok) {
            std::fprintf(stderr, "%s: the program did not show its LEDs (%d panels, %d message boxes)\n", c.Title,
                         p.Panels, p.MessageBoxes);
            return 1;
        }
        if (t.Failures) {
            std::fprintf(stderr, "%s: %d of %d tool runs failed\n", c.Title, t.Failures, t.Processes);
            return 1;
        }
        std::printf("  round %d: program %.3f s (%d panels, peak RSS %ld KiB), tools %.3f s (%d processes)\n", r + 1,
                    p.Seconds, p.Panels, p.PeakKb, t.Seconds, t.Processes);
        programTimes.push_back(p.Seconds);
        toolTimes.push_back(t.Seconds);
        peakKb = std::max(peakKb, p.PeakKb);
        panels = p.Panels;
    }
    const double pBest = *std::min_element(programTimes.begin(), programTimes.end());
    const double tBest = *std::min_element(toolTimes.begin(), toolTimes.end());
    std::printf("%s: %d panels, %d rounds\n", c.Title, panels, rounds);
    std::printf("  program, start to first LEDs drawn: best %.3f s, median %.3f s; peak RSS %.1f MiB\n", pBest,
                Median(programTimes), peakKb / 1024.0);
    std::printf("  snmptable -CB + snmpget, same requests: best %.3f s, median %.3f s\n", tBest, Median(toolTimes));
    std::printf("  ratio program / tools: best %.2f, median %.2f (goal <= 1.5)\n", pBest / tBest,
                Median(programTimes) / Median(toolTimes));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 5 && std::string(argv[1]) == "--child")
        return RunChild(argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<int> stack12;
    for (int u = 1; u <= 12; ++u)
        stack12.push_back(u);
    const Case cases[] = {
        {"stand-alone NX-812G", "standalone", {}},
        {"stack of 12 NX-812G units", "bench-stack12", stack12},
    };
    for (const Case &c : cases)
        if (RunCase(self.c_str(), c, rounds) != 0)
            return 1;
    return 0;
}
