// Closes during start-up and during Refresh Panel, delivered as the window system delivers them,
// against the simulated switch. At the first start a close of either window ends the program at
// every stage, soon even where the device has fallen silent; during a refresh the waiting dialog
// (it has no close box) takes no close and the refresh runs to its end, while the main window's
// close still ends the program.
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>

#include "main_window/MainUnit.h"
#include "main_window/WaitingFormUnit.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "support/MainWindowTestSupport.h"
#include "support/SimSwitch.h"
#include "support/TestTimeouts.h"
#include "support/WindowSystemClose.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the device falls silent on (a stalled subtree): the read of the stage the close comes in.
const char *const UnitTableEntry = "1.3.6.1.4.1.32473.12.11.1.9.4";
const char *const StackModeObject = "1.3.6.1.4.1.32473.12.11.1.2";
const char *const RmonStateObject = "1.3.6.1.4.1.32473.11.70.9.2.1.2.4";
// The link state of the first combo port's fiber (port 9, medium 2), which the port walk does not read.
const char *const ComboLinkObject = "1.3.6.1.4.1.32473.11.70.9.2.3.1.1.5.9.2";
const char *const LedStatusObject = "1.3.6.1.4.1.32473.11.70.9.2.1.1.6";

const char *const RefreshQuestion = "Refresh panel may take a long time. Are you sure?";

bool PumpUntil(const std::function<bool()> &done, int limitMs = 30000)
{
    const auto start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > std::chrono::milliseconds(limitMs))
            return done();
        Application->ProcessMessages();
        Sleep(1);
    }
    return true;
}

void PumpFor(int ms)
{
    const auto start = Clock::now();
    PumpUntil([&] { return Clock::now() - start > std::chrono::milliseconds(ms); }, ms + 1000);
}

long MsSince(Clock::time_point t)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

class StartupCloseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every request the switch gets is in its log: a test sees when the program waits on one.
        Trace = std::make_unique<mw_test::ScopedEnv>("VT_SIMSWITCH_TRACE", "1");
        Sim = std::make_unique<vt_test::SimSwitch>("standalone");
        // The program keeps its own time-outs in some cases: no first answer may wait for a backend.
        Sim->startBackends();
        Cwd = std::make_unique<mw_test::ScopedCwd>(Folder.Path);
        Registry = std::make_unique<mw_test::ScopedEnv>(
            "VT_REGISTRY_FILE", Folder.Write("registry.txt", mw_test::RegistryFile("", Folder.Path + "/conf/")));
        OldHandler = SetMessageBoxHandler([](const TMessageBoxRequest &r) {
            return r.Text == RefreshQuestion ? IDOK : DefaultMessageBoxAnswer(r.Flags);
        });
        Folder.Write("conf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(Sim->port()) +
                                               "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=3\n"
                                               "SecurityLevel=0\nSecurityName=\nAuthProtocol=0\nPrivProtocol=0\n"
                                               "AuthPassword=\nPrivPassword=\n");
        SetProgramParameters({"/I127.0.0.1", std::string("/R") + vt_test::kSimReadCommunity,
                              std::string("/W") + vt_test::kSimWriteCommunity});
        Window = new TMainForm(Application);
        Window->Show();
    }
    void TearDown() override
    {
        if (Closer.joinable())
            Closer.join();
        // Whatever the queued close left to run finds the window it names, or none.
        Application->ProcessMessages();
        if (MainForm == Window)
            delete Window;
        SetMessageBoxHandler(OldHandler);
        Sim.reset();
    }

    // Once the switch has been asked for something under oid, which it does not answer (the
    // program waits for it now, maybe blocked in a synchronous read), queues a close of the
    // waiting dialog or of the main window: the program takes it at its next message, as a
    // close from the window system. With answerAgain the switch then answers again.
    void CloseWhenAsked(const std::string &oid, bool dialog, bool answerAgain = false)
    {
        const size_t seen = Sim->logs().size();
        Closer = std::thread([this, oid, dialog, answerAgain, seen] {
            const auto start = Clock::now();
            while (!Asked(oid, seen)) {
                if (Clock::now() - start > std::chrono::seconds(60))
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            ClosedAt = Clock::now();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, dialog] {
                    ClosedDuringSequence = WaitingForm != nullptr;
                    TForm *target = dialog ? static_cast<TForm *>(WaitingForm) : Window;
                    if (target)
                        mw_test::WindowManagerClose(target);
                },
                Qt::QueuedConnection);
            Queued = true;
            if (answerAgain)
                Sim->clearFaults();
        });
    }

    // Whether the switch's log names oid, or an object under it, after its first seen characters.
    bool Asked(const std::string &oid, size_t seen)
    {
        const std::string log = Sim->logs();
        for (size_t at = log.find(" ." + oid, seen); at != std::string::npos; at = log.find(" ." + oid, at + 1)) {
            const size_t end = at + 2 + oid.size();
            if (end == log.size() || log[end] == '.' || log[end] == '\n')
                return true;
        }
        return false;
    }

    // Pumps until the main window has freed itself; how long that took from the close, in ms,
    // or -1 when it did not within the limit.
    long WaitForTheWindowToGo()
    {
        if (!PumpUntil([] { return MainForm == nullptr; }, 30000))
            return -1;
        return MsSince(ClosedAt);
    }

    std::string Status() { return Window->StatusBar->Panels()->Items(0)->Text(); }

    mw_test::TempFolder Folder;
    std::unique_ptr<mw_test::ScopedEnv> Trace;
    std::unique_ptr<vt_test::SimSwitch> Sim;
    std::unique_ptr<mw_test::ScopedCwd> Cwd;
    std::unique_ptr<mw_test::ScopedEnv> Registry;
    TMessageBoxHandler OldHandler;
    TMainForm *Window = nullptr;
    std::thread Closer;
    std::atomic<bool> Queued{false};
    Clock::time_point ClosedAt;
    bool ClosedDuringSequence = false;
};

struct StageCase {
    const char *Name;
    const char *Silent;  // the device stops answering at the read of this stage
    long WithinMs;       // from the close to the window gone
};

void PrintTo(const StageCase &c, std::ostream *os) { *os << c.Name; }

// The read in flight is let go at once, well before its time-out and retry (2 s) could end it.
const StageCase Stages[] = {
    {"unit walk", UnitTableEntry, 1500},
    {"stacking-mode read", StackModeObject, 1500},
    {"combo link probe, panel being built", ComboLinkObject, 1500},
    {"RMON state read, panels built", RmonStateObject, 1500},
};

class StartupStageCloseTest : public StartupCloseTest,
                              public ::testing::WithParamInterface<std::tuple<StageCase, bool>> {};

std::string StageName(const ::testing::TestParamInfo<std::tuple<StageCase, bool>> &info)
{
    std::string name = std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) ? " dialog" : " window");
    for (char &c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

}  // namespace

// The device falls silent at one stage of start-up and the user closes the waiting dialog or
// the main window meanwhile: the program ends, nothing being written at start-up, without
// waiting out the time-outs of the reads that remain.
TEST_P(StartupStageCloseTest, ACloseWhileTheDeviceIsSilentEndsTheProgramSoon)
{
    const StageCase &stage = std::get<0>(GetParam());
    const bool dialog = std::get<1>(GetParam());
    const vt_test::ProductTimeouts product;  // the silent read ends as the program's would
    Sim->stallSubtree(stage.Silent);
    CloseWhenAsked(stage.Silent, dialog);
    Window->FormActivate(Window);
    const long ms = WaitForTheWindowToGo();
    ASSERT_TRUE(Queued) << "the switch was never asked under " << stage.Silent;
    EXPECT_TRUE(ClosedDuringSequence);
    EXPECT_EQ(MainForm, nullptr) << "the program goes on";
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, stage.WithinMs);
}

INSTANTIATE_TEST_SUITE_P(Stages, StartupStageCloseTest,
                         ::testing::Combine(::testing::ValuesIn(Stages), ::testing::Bool()), StageName);

// The panel is built and polls its LEDs; the device falls silent on a poll and the user closes
// the window: the program ends without waiting out the poll's time-outs (3 s, twice).
TEST_F(StartupCloseTest, ACloseWhileALedPollWaitsOnASilentDeviceEndsTheProgramSoon)
{
    const vt_test::ProductTimeouts product;
    Sim->stallSubtree(LedStatusObject);
    CloseWhenAsked(LedStatusObject, false);
    Window->FormActivate(Window);
    const long ms = WaitForTheWindowToGo();
    ASSERT_TRUE(Queued) << "the switch was never asked under " << LedStatusObject;
    EXPECT_EQ(MainForm, nullptr) << "the program goes on";
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 1500);
}

struct RefreshCloseCase {
    const char *Name;
    bool Dialog;         // the waiting dialog is closed, else the main window
    const char *Blocks;  // the close comes while this read blocks the program; null: between two replies
    bool ProgramGoesOn;
};

void PrintTo(const RefreshCloseCase &c, std::ostream *os) { *os << c.Name; }

const RefreshCloseCase RefreshCloses[] = {
    {"waiting dialog between two replies", true, nullptr, true},
    {"waiting dialog during the stacking-mode read", true, StackModeObject, true},
    {"main window between two replies", false, nullptr, false},
};

class RefreshPanelCloseTest : public StartupCloseTest, public ::testing::WithParamInterface<RefreshCloseCase> {};

// During Refresh Panel the waiting dialog has no close box: a close of it from the window
// manager, whether it comes between two replies or while a synchronous read blocks, leaves the
// program running and the refresh goes to its end; the window then shows the rebuilt panel and
// its LED polls, and its own close ends the program. The main window's close during the refresh
// ends the program.
TEST_P(RefreshPanelCloseTest, OnlyTheMainWindowsCloseEndsTheProgram)
{
    const RefreshCloseCase &c = GetParam();
    Window->FormActivate(Window);
    ASSERT_EQ(MainForm, Window);
    ASSERT_EQ(Window->PanelForms->size(), 1u);

    bool closed = false;
    {
        mw_test::BeforeEachReply hook([&] {
            if (!c.Blocks && WaitingForm && !closed) {
                closed = ClosedDuringSequence = true;
                mw_test::WindowManagerClose(c.Dialog ? static_cast<TForm *>(WaitingForm) : Window);
            }
        });
        if (c.Blocks) {
            Sim->stallSubtree(c.Blocks);
            CloseWhenAsked(c.Blocks, c.Dialog, true);
        }
        Window->MenuItem("RefreshPanel2")->Action()->trigger();
        if (Closer.joinable())
            Closer.join();
    }
    EXPECT_TRUE(ClosedDuringSequence);
    EXPECT_EQ(WaitingForm, nullptr);
    if (!c.ProgramGoesOn) {
        EXPECT_TRUE(PumpUntil([] { return MainForm == nullptr; }, 30000)) << "the program goes on";
        return;
    }
    ASSERT_EQ(MainForm, Window) << "the program ended";
    PumpFor(7000);  // two LED polls
    ASSERT_EQ(MainForm, Window) << "the program ended";
    EXPECT_EQ(Window->UnitListView->Items()->Count(), 1);
    EXPECT_GT(Window->PortInfoListView->Items()->Count(), 0);
    ASSERT_TRUE(Window->PanelForms);
    EXPECT_EQ(Window->PanelForms->size(), 1u);
    EXPECT_NE(Status().find("Request: Led Status."), std::string::npos) << Status();

    mw_test::WindowManagerClose(Window);
    EXPECT_TRUE(PumpUntil([] { return MainForm == nullptr; }, 30000)) << "the main window's close was lost";
}

INSTANTIATE_TEST_SUITE_P(Closes, RefreshPanelCloseTest, ::testing::ValuesIn(RefreshCloses));
