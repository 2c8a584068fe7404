// Walk benchmark: the request engine against Debian's snmptable on the same
// 1000-row, 5-column table of the simulated switch, in the same run.
//
// The engine walks asynchronously from the event timer and the socket
// notifier, one GET-NEXT per row carrying all five columns; snmptable -CB
// also walks row by row with plain GET-NEXT. The two take turns going first.
// Prints both times, the median of the per-round ratios and the engine's CPU
// time per request (its own thread's: user and kernel).
//
// The switch is reached as the program reaches it, at snmpd's own port (no relay of the
// tests in this process). Draws on the display when there is one, offscreen otherwise.
//
// Usage: engine_walk_bench [rounds]   (default 5)
#include "BenchPlatform.h"
#include "platform/Application.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/SimSwitch.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const VtSNMPVarDesc kBenchTable[] = {
    {"1.3.6.1.4.1.32473.99.1.1.1", "Index", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.2", "Name", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.3", "Counter", 65, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.4", "Address", 64, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.5", "MAC", 73, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The calling thread's CPU time: the engine runs on it, Qt's helper threads do not count.
double CpuSeconds(double *system = nullptr)
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    if (system)
        *system = u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct EngineRun {
    double Seconds = 0;
    double CpuSeconds = 0;
    double SystemSeconds = 0;  // of CpuSeconds, in the kernel
    int Rows = 0;
    int Requests = 0;
    int Code = 0;
};

struct Walk {
    VtSNMPRequest *Request = nullptr;
    EngineRun *Run = nullptr;
    bool Finished = false;

    static void Step(void *data, VtSNMPError &error, VtSNMPVarList &)
    {
        Walk *w = static_cast<Walk *>(data);
        ++w->Run->Requests;
        w->Run->Code = error.Code;
        if (error.Code == 0 && error.Done == 0) {
            ++w->Run->Rows;
            try {
                w->Request->GetAsync(&Walk::Step, w, false);
                return;
            } catch (const VtException &e) {
                w->Run->Code = e.HelpContext;
            }
        }
        w->Finished = true;
    }
};

EngineRun WalkWithEngine()
{
    EngineRun run;
    VtSNMPRequest request;
    request.VarList = VtSNMPVarList(kBenchTable, MVT_FMV, 1);
    Walk walk;
    walk.Request = &request;
    walk.Run = &run;
    double sys0 = 0, sys1 = 0;
    const double cpu0 = CpuSeconds(&sys0);
    const auto t0 = Clock::now();
    request.GetAsync(&Walk::Step, &walk, true);
    const auto limit = t0 + std::chrono::seconds(120);
    while (!walk.Finished && Clock::now() < limit)
        Application->HandleMessage();
    run.Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    run.CpuSeconds = CpuSeconds(&sys1) - cpu0;
    run.SystemSeconds = sys1 - sys0;
    return run;
}

struct ToolRun {
    double Seconds = 0;
    int Rows = 0;
    int Status = -1;
};

ToolRun WalkWithSnmptable(const vt_test::SimSwitch &sw)
{
    ToolRun run;
    const std::vector<std::string> args = {
        "snmptable", "-v2c", "-c", vt_test::kSimReadCommunity, "-M", VT_BENCH_MIB_DIR, "-m", "VT-BENCH-MIB",
        "-CB", "-Cf", ",", "-CH", "-t", "5", "-r", "1", sw.endpoint(), "VT-BENCH-MIB::benchTable"};
    std::vector<char *> argv;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    const auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        setenv("MIBS", "", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    char buf[65536];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        run.Rows += static_cast<int>(std::count(buf, buf + n, '\n'));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

template <class T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    bench::ChoosePlatform();
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    const std::string platform = bench::PlatformName();

    vt_test::SimSwitch sw("bench", false);
    char folder[] = "/tmp/vt-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    VtSNMPStartSession(folder);
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(sw.port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;

    // One walk each to warm up the agent's backend and the page cache.
    WalkWithEngine();
    WalkWithSnmptable(sw);

    std::vector<double> engineTimes, toolTimes, ratios, cpuPerRequest;
    int engineRows = 0, toolRows = 0;
    for (int r = 0; r < rounds; ++r) {
        // Whichever goes second finds the agent warm from the first; they take turns.
        const bool engineFirst = r % 2 == 0;
        EngineRun e;
        ToolRun t;
        if (engineFirst)
            e = WalkWithEngine();
        t = WalkWithSnmptable(sw);
        if (!engineFirst)
            e = WalkWithEngine();
        if (e.Code != 0 || e.Rows != 1000) {
            std::fprintf(stderr, "engine walk failed: code %d, %d rows\n", e.Code, e.Rows);
            return 1;
        }
        if (t.Status != 0 || t.Rows != 1000) {
            std::fprintf(stderr, "snmptable failed: status %d, %d rows\n", t.Status, t.Rows);
            return 1;
        }
        std::printf("round %d (%s first): engine %.3f s (%d requests, CPU %.3f s of which kernel %.3f s), "
                    "snmptable -CB %.3f s, ratio %.2f\n",
                    r + 1, engineFirst ? "engine" : "snmptable", e.Seconds, e.Requests, e.CpuSeconds, e.SystemSeconds,
                    t.Seconds, e.Seconds / t.Seconds);
        engineTimes.push_back(e.Seconds);
        toolTimes.push_back(t.Seconds);
        ratios.push_back(e.Seconds / t.Seconds);
        cpuPerRequest.push_back(e.CpuSeconds / e.Requests * 1e6);
        engineRows = e.Rows;
        toolRows = t.Rows;
    }
    // The best round of each shows what the code costs; the median shows the
    // spread a busy machine adds (both walks wait on the same agent).
    const double engineBest = *std::min_element(engineTimes.begin(), engineTimes.end());
    const double toolBest = *std::min_element(toolTimes.begin(), toolTimes.end());
    std::printf("table: 1000 rows x 5 columns, one GET-NEXT per row (v2c, loopback, straight to snmpd), "
                "%d rounds, platform %s\n",
                rounds, platform.c_str());
    std::printf("engine (asynchronous, event timer + socket notifier): best %.3f s, median %.3f s for %d rows\n",
                engineBest, Median(engineTimes), engineRows);
    std::printf("snmptable -CB:                                        best %.3f s, median %.3f s for %d rows\n",
                toolBest, Median(toolTimes), toolRows);
    // Both walks of a round see the same load; a ratio of medians would pair rounds that did not.
    std::printf("ratio engine / snmptable per round: min %.2f, median %.2f, max %.2f (goal <= 1.3) (%s)\n",
                *std::min_element(ratios.begin(), ratios.end()), Median(ratios),
                *std::max_element(ratios.begin(), ratios.end()), platform.c_str());
    std::printf("engine CPU per request, its own thread: best %.1f us, median %.1f us (goal < 50 us) (%s)\n",
                *std::min_element(cpuPerRequest.begin(), cpuPerRequest.end()), Median(cpuPerRequest),
                platform.c_str());
    return 0;
}
