// List fill benchmark: a list dialog of the dialog kit bound to a table of N rows
// (N = 1000, 10 000, 50 000; 5 columns: index, name, counter, address, MAC) on the
// simulated switch, next to the bare walk of the same table by the request engine
// alone, in the same run. It draws on the display when there is one (xvfb-run gives
// one), offscreen otherwise, and reaches the switch at snmpd's own port, as the program
// does (no relay of the tests in this process).
//
// Per round: the list's rows are cleared (timed: the clear that every Refresh
// starts with), then the bare walk and the dialog's fill (Refresh until the last
// row is in and the list has painted it) run one after the other, in turns the
// walk first and the fill first. Prints per-round times, min/median/max, the
// median of the per-round ratios fill / walk, peak memory and, as its last line,
// the ratio at 10 000 rows and the platform it drew on.
//
// Usage: list_fill_bench [rounds [rows ...]]   (default 5 rounds of 1000, 10 000 and 50 000 rows)
#include "BenchPlatform.h"
#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/GUIGenerator.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/SimSwitch.h"

#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long PeakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The bench profile's table with Rows rows, written beside the system group.
std::string WriteProfile(const std::string &folder, int Rows)
{
    const std::string path = folder + "/list" + std::to_string(Rows) + ".txt";
    std::ofstream out(path);
    out << "1.3.6.1.2.1.1.1.0 string NX-812G Gigabit Ethernet Switch\n"
           "1.3.6.1.2.1.1.2.0 objectid 1.3.6.1.4.1.32473.10.812\n"
           "1.3.6.1.2.1.1.3.0 timeticks 123456\n"
           "1.3.6.1.2.1.1.5.0 string bench-switch\n";
    const std::string table = "1.3.6.1.4.1.32473.99.1.1.";
    for (int i = 1; i <= Rows; ++i)
        out << table << "1." << i << " integer " << i << "\n";
    char name[32];
    for (int i = 1; i <= Rows; ++i) {
        std::snprintf(name, sizeof name, "entry-%04d", i);
        out << table << "2." << i << " string " << name << "\n";
    }
    for (int i = 1; i <= Rows; ++i)
        out << table << "3." << i << " counter " << (7919u * static_cast<unsigned>(i)) << "\n";
    for (int i = 1; i <= Rows; ++i)
        out << table << "4." << i << " ipaddress 10." << (i >> 16) % 256 << "." << (i >> 8) % 256 << "." << i % 256
            << "\n";
    char mac[32];
    for (int i = 1; i <= Rows; ++i) {
        std::snprintf(mac, sizeof mac, "00 11 22 %02X %02X %02X", (i >> 16) & 255, (i >> 8) & 255, i & 255);
        out << table << "5." << i << " octet " << mac << "\n";
    }
    return path;
}

struct Run {
    double Seconds = 0;
    double Cpu = 0;
    int Rows = 0;
    bool Ok = false;
};

// The request engine alone: one GET-NEXT per row from the event timer and the socket notifier.
struct Walk {
    VtSNMPRequest *Request = nullptr;
    int Rows = 0;
    int Code = 0;
    bool Finished = false;

    static void Step(void *data, VtSNMPError &error, VtSNMPVarList &)
    {
        Walk *w = static_cast<Walk *>(data);
        w->Code = error.Code;
        if (error.Code == 0 && error.Done == 0) {
            ++w->Rows;
            try {
                w->Request->GetAsync(&Walk::Step, w, false);
                return;
            } catch (const VtException &e) {
                w->Code = e.HelpContext;
            }
        }
        w->Finished = true;
    }
};

Run BareWalk(int Expected)
{
    Run run;
    VtSNMPRequest request;
    request.VarList = VtSNMPVarList(kBenchTable, MVT_FMV, 1);
    Walk walk;
    walk.Request = &request;
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    request.GetAsync(&Walk::Step, &walk, true);
    const auto limit = t0 + std::chrono::seconds(600);
    while (!walk.Finished && Clock::now() < limit)
        Application->HandleMessage();
    run.Seconds = Since(t0);
    run.Cpu = CpuSeconds() - cpu0;
    run.Rows = walk.Rows;
    run.Ok = walk.Finished && walk.Code == 0 && walk.Rows == Expected;
    return run;
}

// The dialog: a table list of the kit over the same table.
struct Dialog {
    std::unique_ptr<TConfigForm> Form;
    VtSNMPRequest2Edits *Binder = nullptr;
    TSNMPListViewPanel *Panel = nullptr;
    TListView *List() const { return Panel->ListViewPanel->ListView1; }

    Dialog()
    {
        Form = std::make_unique<TConfigForm>(nullptr);
        Binder = new VtSNMPRequest2Edits(Form.get());
        Binder->Request->VarList = VtSNMPVarList(kBenchTable, MVT_FMV, 1);
        Binder->Request->VarList.Name = "Bench";
        Panel = Form->AddListViewPanel(Binder, -1, nullptr, -1, nullptr);
        Form->SetCaption("Bench Table: 127.0.0.1");
        Form->Show();
    }

    // Until the walk has ended, the rows are in and the list has painted what it holds.
    bool WaitFilled(int Expected, Clock::time_point Limit)
    {
        QWidget *view = List()->Widget();
        while (Clock::now() < Limit) {
            if (!Binder->Busy && List()->Items()->Count() == Expected && view->updatesEnabled()) {
                Application->ProcessMessages();
                return true;
            }
            Application->HandleMessage();
        }
        return false;
    }

    Run Fill(int Expected)
    {
        Run run;
        const double cpu0 = CpuSeconds();
        const auto t0 = Clock::now();
        Panel->BtnPanel->btnRefresh->Click();
        run.Ok = WaitFilled(Expected, t0 + std::chrono::seconds(900));
        run.Seconds = Since(t0);
        run.Cpu = CpuSeconds() - cpu0;
        run.Rows = List()->Items()->Count();
        return run;
    }
};

struct Stats {
    double Min, Median, Max;
};

Stats Of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

void Print(const char *what, const std::vector<double> &v, double scale, const char *unit)
{
    const Stats s = Of(v);
    std::printf("  %-26s min %8.3f, median %8.3f, max %8.3f %s\n", what, s.Min * scale, s.Median * scale,
                s.Max * scale, unit);
}

// Returns the median of the per-round ratios fill / walk, or a negative number on a failure.
double RunSize(const std::string &folder, int Rows, int Rounds)
{
    vt_test::SimSwitch sw(WriteProfile(folder, Rows), false);
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(sw.port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;

    // A large profile takes the agent a while to load: the first walks may time out.
    bool ready = false;
    for (int attempt = 0; attempt < 30 && !ready; ++attempt)
        ready = BareWalk(Rows).Ok;
    Dialog dialog;
    // The dialog's own first read (when its posted refresh runs) warms up the rest.
    if (!ready || !dialog.WaitFilled(Rows, Clock::now() + std::chrono::seconds(900))) {
        std::fprintf(stderr, "%d rows: the warm-up read failed (%d rows in the list)\n", Rows,
                     dialog.List()->Items()->Count());
        return -1;
    }
    std::printf("%d rows x 5 columns, one GET-NEXT per row (v2c, loopback, straight to snmpd), %d rounds, "
                "platform %s\n",
                Rows, Rounds, bench::PlatformName().c_str());
    std::vector<double> walks, fills, ratios, clears, walkCpu, fillCpu;
    for (int r = 0; r < Rounds; ++r) {
        const auto c0 = Clock::now();
        dialog.List()->Items()->Clear();
        const double clear = Since(c0);
        Run walk, fill;
        const bool walkFirst = r % 2 == 0;
        if (walkFirst)
            walk = BareWalk(Rows);
        fill = dialog.Fill(Rows);
        if (!walkFirst)
            walk = BareWalk(Rows);
        if (!walk.Ok || !fill.Ok) {
            std::fprintf(stderr, "%d rows, round %d: walk %d rows%s, fill %d rows%s\n", Rows, r + 1, walk.Rows,
                         walk.Ok ? "" : " (failed)", fill.Rows, fill.Ok ? "" : " (failed)");
            return -1;
        }
        std::printf("  round %d (%s first): walk %.3f s (CPU %.3f s), fill %.3f s (CPU %.3f s), ratio %.2f, "
                    "clear %.1f ms\n",
                    r + 1, walkFirst ? "walk" : "fill", walk.Seconds, walk.Cpu, fill.Seconds, fill.Cpu,
                    fill.Seconds / walk.Seconds, clear * 1e3);
        walks.push_back(walk.Seconds);
        fills.push_back(fill.Seconds);
        ratios.push_back(fill.Seconds / walk.Seconds);
        clears.push_back(clear);
        walkCpu.push_back(walk.Cpu);
        fillCpu.push_back(fill.Cpu);
    }
    Print("bare walk:", walks, 1, "s");
    Print("dialog fill:", fills, 1, "s");
    Print("fill CPU:", fillCpu, 1, "s");
    Print("fill/walk (per round):", ratios, 1, "");
    Print("clear of the rows:", clears, 1e3, "ms");
    std::printf("  added time per row (median fill - median walk): %.0f us; peak RSS so far %.1f MiB\n",
                (Of(fills).Median - Of(walks).Median) / Rows * 1e6, PeakKb() / 1024.0);
    std::fflush(stdout);
    return Of(ratios).Median;
}

}  // namespace

int main(int argc, char **argv)
{
    bench::ChoosePlatform();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    int qtArgc = 1;
    TApplication app(qtArgc, argv);

    char folder[] = "/tmp/vt-listbench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    VtSNMPStartSession(folder);

    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1000, 10000, 50000};
    double ratio10k = -1;
    for (int rows : sizes) {
        const double ratio = RunSize(folder, rows, rounds);
        if (ratio < 0)
            return 1;
        if (rows == 10000)
            ratio10k = ratio;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (ratio10k >= 0)
        std::printf("fill/walk ratio %.2f at 10000 rows (%s)\n", ratio10k, bench::PlatformName().c_str());
    return 0;
}
