/*
 * Guards each test against a modal window nobody answers: an appended gtest listener runs a 200 ms
 * timer during every test that looks at the innermost waiting window, and once the same window has
 * stood alone for kUnansweredLimitMs it records a failure and closes it. If that window is still
 * there kCloseGrace later, the whole process exits. Scripts mark their loop numbers in a shared
 * list through Answering, and an optional probe set with SetProgramWorking resets the clock while
 * a form that lets others close reports that the program is working.
 */
#include "support/ModalWatch.h"

#include "platform/Forms.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace modal_watch {

namespace {

std::vector<uint64_t> &AnsweredLoops()
{
    // A list built on first use and shared by Answering and the watchdog; a loop number can appear
    // more than once when scripts on the same loop nest.
    static std::vector<uint64_t> loops;
    return loops;
}

std::function<bool()> &ProgramWorking()
{
    static std::function<bool()> probe;
    return probe;
}

using Clock = std::chrono::steady_clock;

// After a window left alone is closed, how long it may take to go before the test is ended.
constexpr auto kCloseGrace = std::chrono::seconds(10);

// The window a modal loop waits on now: the innermost form in its loop, or a window system
// dialog running a loop of its own (a message box nobody scripted).
struct Waiting {
    uint64_t Loop = 0;
    QPointer<QWidget> Dialog;
    TForm *Form = nullptr;
    // Equal only when loop, dialog and form all match, so a new window in the same loop still
    // counts as a change.
    bool operator==(const Waiting &O) const { return Loop == O.Loop && Dialog == O.Dialog && Form == O.Form; }
    bool Any() const { return Form || Dialog; }
};

Waiting InnermostWaiting()
{
    Waiting w;
    const std::vector<TModalLoop> loops = ModalLoops();
    QWidget *modal = QApplication::activeModalWidget();
    // The active modal widget is reported as a dialog only when it belongs to no form's loop;
    // otherwise the innermost form's loop is used.
    const bool modalIsForm = std::any_of(loops.begin(), loops.end(),
                                         [modal](const TModalLoop &l) { return l.Form->Widget() == modal; });
    if (modal && !modalIsForm)
        w.Dialog = modal;
    else if (!loops.empty()) {
        w.Loop = loops.back().Number;
        w.Form = loops.back().Form;
    }
    return w;
}

std::string NameOf(const Waiting &W)
{
    if (W.Form)
        return WindowName(W.Form->Caption(), W.Form->Name);
    if (W.Dialog)
        return WindowName(W.Dialog->windowTitle().toStdString(), W.Dialog->metaObject()->className());
    return "(none)";
}

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // The state is reset and a fresh timer made at each test start; the timer is destroyed at
        // the end, so no ticks fall between tests.
        FCurrent = {};
        FClosedAt.reset();
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetInterval(200);
        FTimer->SetOnTimer([this](TObject *) { Tick(); });
        FTimer->SetEnabled(true);
    }
    void OnTestEnd(const ::testing::TestInfo &Info) override
    {
        FTimer.reset();
        // How far each test stays from the limit, for a run that asks (a file named by the variable).
        if (const char *log = std::getenv("VT_MODAL_WATCH_LOG"); log && FLongest > 1000)
            if (FILE *f = std::fopen(log, "a")) {
                std::fprintf(f, "%s.%s %lld ms %s\n", Info.test_suite_name(), Info.name(), (long long)FLongest, FLongestName.c_str());
                std::fclose(f);
            }
        FLongest = 0;
    }

private:
    void Tick()
    {
        const Waiting now = InnermostWaiting();
        const auto at = Clock::now();
        if (!now.Any()) {
            FCurrent = {};
            return;
        }
        // A different window restarts the alone clock and cancels any pending close from the
        // window before it.
        if (!(now == FCurrent)) {
            FCurrent = now;
            FAloneSince = at;
            FClosedAt.reset();
            return;
        }
        const auto &answered = AnsweredLoops();
        // The working probe is asked only for forms that let others close them, and only when one
        // has been set.
        const bool working = now.Form && now.Form->ModalLetsOthersClose && ProgramWorking() && ProgramWorking()();
        // An answered loop or a working program resets the clock, so the limit counts from the
        // last time the window was being handled.
        if (working || (now.Loop && std::find(answered.begin(), answered.end(), now.Loop) != answered.end())) {
            FAloneSince = at;
            return;
        }
        if (FClosedAt) {
            // After the close attempt the window gets kCloseGrace to go; _Exit then ends the
            // process at once, skipping destructors and exit handlers.
            if (at - *FClosedAt < kCloseGrace)
                return;
            std::fprintf(stderr, "The modal window %s would not close: the test is ended.\n", NameOf(now).c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        const auto alone = std::chrono::duration_cast<std::chrono::milliseconds>(at - FAloneSince).count();
        if (alone > FLongest) {
            FLongest = alone;
            FLongestName = NameOf(now);
        }
        if (alone < kUnansweredLimitMs)
            return;
        // The failure is non-fatal, so the test keeps running once the window is closed.
        ADD_FAILURE() << "The modal window " << NameOf(now) << " stayed open " << alone / 1000
                      << " s with no script answering it; it is closed so that the test goes on.";
        FClosedAt = at;
        // A dialog is rejected so that its own loop returns; any other widget is simply closed.
        if (now.Form)
            now.Form->Close();
        else if (auto *dialog = qobject_cast<QDialog *>(now.Dialog.data()))
            dialog->reject();
        else if (now.Dialog)
            now.Dialog->close();
    }

    std::unique_ptr<TTimer> FTimer;
    Waiting FCurrent;
    Clock::time_point FAloneSince;
    std::optional<Clock::time_point> FClosedAt;
    long long FLongest = 0;
    std::string FLongestName;
};

}  // namespace

Answering::Answering(uint64_t Loop) : FLoop(Loop) { AnsweredLoops().push_back(Loop); }

Answering::~Answering()
{
    auto &loops = AnsweredLoops();
    // Searching from the back erases the last matching entry, so when two Answering objects share
    // a loop, the outer one's entry remains; std::next(at).base() turns the reverse iterator into
    // one naming that same element.
    const auto at = std::find(loops.rbegin(), loops.rend(), FLoop);
    if (at != loops.rend())
        loops.erase(std::next(at).base());
}

void SetProgramWorking(std::function<bool()> Probe) { ProgramWorking() = std::move(Probe); }

uint64_t InnermostLoop()
{
    const std::vector<TModalLoop> loops = ModalLoops();
    return loops.empty() ? 0 : loops.back().Number;
}

std::string WindowName(const std::string &Caption, const std::string &Name)
{
    // A caption "Save" with the name "SaveDlg" gives "\"Save\" (SaveDlg)"; an empty name gives
    // only the quoted caption.
    return "\"" + Caption + "\"" + (Name.empty() ? std::string() : " (" + Name + ")");
}

// Each call appends another watchdog, so it is meant to be called once for the test run.
void InstallForEveryTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
}

}  // namespace modal_watch
