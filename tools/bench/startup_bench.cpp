// Start-up benchmark: from process start to the first LED colours drawn on the
// front panels, for a stand-alone switch and a 12-unit stack of the simulated
// switch, next to one process of ours over net-snmp's library sending the same
// requests in the same run.
//
// The program side: this binary exec's itself once per round ("--child"), so
// each round is a fresh process that loads the libraries, builds the main
// window, runs the first activation (waiting dialog, unit, port and stacking
// reads, one panel per unit with its link probe and first LED read) and stops
// the clock once every panel's first LED read has been painted. The clock starts
// in the parent just before the fork (steady clock, shared by both processes);
// the child reports its end time and its peak resident memory.
//
// The peer side (startup_peer): a fresh process that sends the requests of the
// program's start-up, built here from the same catalogue rows and instances the
// program's binders use, in the program's order and pacing (one request out at a
// time; a walk is one GET-NEXT per row carrying the columns the program reads).
// Its clock also runs from just before the fork to its exit.
//
// Both reach the switch at snmpd's own port, as the program does (no relay of the tests).
// The program draws on the display when there is one (xvfb-run gives one), offscreen
// otherwise; the figure lines name the platform, and where the program's time went:
// process and Qt start, the main window built and shown, the first activation (waiting
// dialog, unit, port and stacking reads, the panels with their probes), the LED reads
// answered, and the LEDs painted.
//
// Usage: startup_bench [rounds]   (default 5)
#include "BenchPlatform.h"
#include "main_window/MainUnit.h"
#include "main_window/StartupParameters.h"
#include "front_panels/FrontPanelForm.h"
#include "front_panels/PanelGeometry.h"
#include "mib_catalogue/MibCatalogue.h"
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

const char *const kRmonState = "1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0";
const char *const kDot1xState = "1.0.8802.1.1.1.1.1.1.0";

// ---------------------------------------------------------------- the program

struct ChildResult {
    bool Ok = false;
    double Seconds = 0;
    long PeakKb = 0;
    int Panels = 0;
    int MessageBoxes = 0;
    double Phases[5] = {};  // Qt up, window shown, activation done, LEDs read, painted: each since the one before
    std::string Platform;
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
    const int64_t qtUp = NowNs();
    int boxes = 0;
    SetMessageBoxHandler([&boxes](const TMessageBoxRequest &r) {
        ++boxes;
        std::fprintf(stderr, "message box: %s\n", r.Text.c_str());
        return DefaultMessageBoxAnswer(r.Flags);
    });

    auto *window = new TMainForm(Application);
    window->Show();
    const int64_t shown = NowNs();
    window->FormActivate(window);
    const int64_t activated = NowNs();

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
    const int64_t ledsRead = NowNs();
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
    std::printf("RESULT %d %lld %ld %zu %d %lld %lld %lld %lld %s\n", ok ? 1 : 0, static_cast<long long>(end - start),
                u.ru_maxrss, panels().size(), boxes, static_cast<long long>(qtUp - start),
                static_cast<long long>(shown - start), static_cast<long long>(activated - start),
                static_cast<long long>(ledsRead - start), bench::PlatformName().c_str());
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
    long long ns = 0, marks[4] = {};
    long kb = 0;
    char platform[64] = "";
    const size_t at = out.find("RESULT ");
    if (at == std::string::npos ||
        std::sscanf(out.c_str() + at, "RESULT %d %lld %ld %d %d %lld %lld %lld %lld %63s", &ok, &ns, &kb, &panels,
                    &boxes, &marks[0], &marks[1], &marks[2], &marks[3], platform) != 10)
        return r;
    for (int i = 0; i < 5; ++i)
        r.Phases[i] = ((i < 4 ? marks[i] : ns) - (i > 0 ? marks[i - 1] : 0)) / 1e9;
    r.Platform = platform;
    r.Ok = ok == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.Seconds = ns / 1e9;
    r.PeakKb = kb;
    r.Panels = panels;
    r.MessageBoxes = boxes;
    return r;
}

// ---------------------------------------------------------------- the peer

struct PeerRun {
    double Seconds = 0;
    int Requests = 0;
    bool Ok = false;
};

// The identifiers a binder over Rows sends: its readable items, with the instance appended.
std::string Readable(const char *Rows, uint8_t Kind, int Keys, const std::string &Instance = "")
{
    const VtSNMPVarList list(CatalogueRows(Rows), Kind, Keys);
    std::string out;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (!list.IsReadable(i))
            continue;
        out += " " + list.Item(i)->OID;
        if (!Instance.empty())
            out += "." + Instance;
        if (Kind == SVT_SV)
            out += ".0";
    }
    return out;
}

// The program's start-up requests in its order: the unit and port table walks and the
// stacking mode; for each panel the link probe of its four combo ports (the fiber
// instances; it stops at the first refusal) and its LED string, read twice (the panel
// starts its poller, then the window starts it again); then the RMON and 802.1X states
// and the stacking mode for the menus.
std::string WritePlan(const std::string &Folder, const std::vector<int> &Units)
{
    const bool stacked = !Units.empty();
    const PanelModelDesc *model = FindPanelModel("NX-812G");
    std::string plan;
    plan += "walk" + Readable("MibEquipment#8", MVT_FMV, 1) + "\n";
    plan += "walk" + Readable("MibSwitch#39", MVT_FMV, 1) + "\n";
    plan += "get" + Readable("MibEquipment#6", SVT_SV, 0) + "\n";
    for (int unit : stacked ? Units : std::vector<int>{1}) {
        for (int k = 0; k < 4; ++k)
            plan += "probe" + Readable("MibSwitch#41", MVT_SV, 0, PortInstance(unit, model->FirstComboPort + k, 2)) +
                    "\n";
        const std::string leds =
            Readable(stacked ? "MibEquipment#10" : "MibEquipment#9", MVT_SV, 0, LedStatusInstance(stacked, unit));
        plan += "get" + leds + "\nget" + leds + "\n";
    }
    plan += std::string("get ") + kRmonState + "\nget " + kDot1xState + "\nget" + Readable("MibEquipment#6", SVT_SV, 0) +
            "\n";
    const std::string path = Folder + "/startup-plan.txt";
    std::ofstream(path) << plan;
    return path;
}

PeerRun RunPeer(const std::string &Peer, const vt_test::SimSwitch &sw, const std::string &Plan)
{
    PeerRun run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    const std::string port = std::to_string(sw.port());
    std::fflush(stdout);
    const auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        execl(Peer.c_str(), Peer.c_str(), port.c_str(), Plan.c_str(), static_cast<char *>(nullptr));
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
    run.Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    int failures = -1;
    const size_t at = out.find("PEER ");
    run.Ok = at != std::string::npos && std::sscanf(out.c_str() + at, "PEER %d %d", &run.Requests, &failures) == 2 &&
             failures == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

int RunCase(const char *self, const std::string &peer, const std::string &folder, const Case &c, int rounds)
{
    vt_test::SimSwitch sw(c.Profile, false);
    const std::string plan = WritePlan(folder, c.Units);
    // One of each to warm up the agent's backend and the page cache.
    RunProgram(self, sw);
    RunPeer(peer, sw, plan);

    std::vector<double> programTimes, peerTimes, ratios, phases[5];
    std::string platform;
    long peakKb = 0;
    int panels = 0, requests = 0;
    for (int r = 0; r < rounds; ++r) {
        // Whichever goes second finds the agent warm from the first; they take turns.
        const bool programFirst = r % 2 == 0;
        ChildResult p;
        PeerRun t;
        if (programFirst)
            p = RunProgram(self, sw);
        t = RunPeer(peer, sw, plan);
        if (!programFirst)
            p = RunProgram(self, sw);
        if (!p.Ok) {
            std::fprintf(stderr, "%s: the program did not show its LEDs (%d panels, %d message boxes)\n", c.Title,
                         p.Panels, p.MessageBoxes);
            return 1;
        }
        if (!t.Ok) {
            std::fprintf(stderr, "%s: the peer's requests failed (%d sent)\n", c.Title, t.Requests);
            return 1;
        }
        std::printf("  round %d (%s first): program %.3f s (%d panels, peak RSS %ld KiB), peer %.3f s (%d requests), "
                    "ratio %.2f\n",
                    r + 1, programFirst ? "program" : "peer", p.Seconds, p.Panels, p.PeakKb, t.Seconds, t.Requests,
                    p.Seconds / t.Seconds);
        programTimes.push_back(p.Seconds);
        for (int i = 0; i < 5; ++i)
            phases[i].push_back(p.Phases[i]);
        platform = p.Platform;
        peerTimes.push_back(t.Seconds);
        ratios.push_back(p.Seconds / t.Seconds);
        peakKb = std::max(peakKb, p.PeakKb);
        panels = p.Panels;
        requests = t.Requests;
    }
    std::printf("%s: %d panels, %d requests, %d rounds\n", c.Title, panels, requests, rounds);
    std::printf("  program, start to first LEDs drawn: min %.3f s, median %.3f s, max %.3f s; peak RSS %.1f MiB (%s)\n",
                *std::min_element(programTimes.begin(), programTimes.end()), Median(programTimes),
                *std::max_element(programTimes.begin(), programTimes.end()), peakKb / 1024.0, platform.c_str());
    std::printf("  program's time, medians: process and Qt start %.3f s, main window shown %.3f s, first activation "
                "(reads, panels) %.3f s, LED reads %.3f s, LED paint %.3f s\n",
                Median(phases[0]), Median(phases[1]), Median(phases[2]), Median(phases[3]), Median(phases[4]));
    std::printf("  peer (one process, net-snmp's library, same requests): min %.3f s, median %.3f s, max %.3f s\n",
                *std::min_element(peerTimes.begin(), peerTimes.end()), Median(peerTimes),
                *std::max_element(peerTimes.begin(), peerTimes.end()));
    std::printf("  ratio program / peer per round: min %.2f, median %.2f, max %.2f\n",
                *std::min_element(ratios.begin(), ratios.end()), Median(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    bench::ChoosePlatform();  // the children inherit it
    if (argc == 5 && std::string(argv[1]) == "--child")
        return RunChild(argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string peer = (std::filesystem::path(self).parent_path() / "startup_peer").string();
    char folder[] = "/tmp/vt-startup-plan-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    std::vector<int> stack12;
    for (int u = 1; u <= 12; ++u)
        stack12.push_back(u);
    const Case cases[] = {
        {"stand-alone NX-812G", "standalone", {}},
        {"stack of 12 NX-812G units", "bench-stack12", stack12},
    };
    int status = 0;
    for (const Case &c : cases)
        if (RunCase(self.c_str(), peer, folder, c, rounds) != 0) {
            status = 1;
            break;
        }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
