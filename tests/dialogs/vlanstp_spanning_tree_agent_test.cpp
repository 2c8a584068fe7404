// The spanning-tree state and bridge-parameter dialogs on the simulated switch: what each
// write sends, the timer checks that refuse a write, and when the device is given its time.
#include "dialog_kit/Progress.h"
#include "dialog_kit/Progress2.h"
#include "dialogs/layer2/DVStateUnit.h"
#include "dialogs/layer2/STPInfo.h"
#include "dialogs/layer2/SpanningTreeAlgorithmUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/TestTimeouts.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using vsa_test::FastProgress;
using vsa_test::PumpUntil;

// Scalars carry the .0 instance; Bridge is a prefix with its trailing dot, so Bridge + "2.0" is
// the version scalar. StpState 2 shows as disabled and 3 as enabled.
const std::string StpState = "1.3.6.1.4.1.32473.11.70.9.2.1.2.1.0";
const std::string Bridge = "1.3.6.1.4.1.32473.12.15.1.";
const std::string DoubleVlanState = "1.3.6.1.4.1.32473.12.28.1.1.0";

void Pick(TComboBox *Combo, const std::string &Caption) { Combo->SetItemIndex(Combo->Items()->IndexOf(Caption)); }
// Panel 0 is where these dialogs leave their refusal lines.
std::string Panel0(TStatusBar *Bar) { return Bar->Panels()->Items(0)->Text(); }

// While it lives, notes the furthest the bar of any progress dialog got (a wait that a refusal
// ends at once may close before it is seen). One still up after ten ticks is sped to its end,
// so a wait that nothing cut short costs seconds.
class ProgressWatch {
public:
    // Polls every 5 units and checks both progress-dialog globals, so it sees whichever one a
    // write opens; the poll ends with the watch, which owns its timer.
    ProgressWatch() : FTimer(new TTimer(nullptr))
    {
        FTimer->SetInterval(5);
        FTimer->SetOnTimer([this](TObject *) {
            auto watch = [this](TProgressBar *Bar, TTimer *Timer) {
                // Keeps the highest position of any poll, so a short-lived dialog still leaves its
                // mark.
                Furthest = std::max(Furthest, Bar->Position());
                // From 10 on, the dialog's own timer drops to interval 1; tests assert Furthest
                // below 10 to show a refusal closed the dialog before this speed-up.
                if (Bar->Position() >= 10)
                    Timer->SetInterval(1);
            };
            if (ProgressForm)
                watch(ProgressForm->ProgressBar, ProgressForm->ProgressTimer);
            if (ProgressForm2)
                watch(ProgressForm2->ProgressBar, ProgressForm2->ProgressTimer);
        });
        FTimer->SetEnabled(true);
    }
    // Highest bar position seen; 0 when no dialog appeared.
    int Furthest = 0;

private:
    std::unique_ptr<TTimer> FTimer;
};

// While it lives, notes the furthest the bar of any progress dialog got (after each of its ticks)
// and whether a dialog was still up after Answered() turned true; from then on the bar runs fast
// and Then() has run once (a silent device that a test makes answer again).
class AnswerWatch {
public:
    // Answered is polled each 5 units; Then runs on the first poll where it is true while a dialog
    // is up.
    AnswerWatch(std::function<bool()> Answered, std::function<void()> Then)
        : FTimer(new TTimer(nullptr)), FAnswered(std::move(Answered)), FThen(std::move(Then))
    {
        FTimer->SetInterval(5);
        FTimer->SetOnTimer([this](TObject *) {
            auto watch = [this](TForm *Form, TProgressBar *Bar, TTimer *Timer) {
                // A dialog not seen before has its timer handler wrapped once: the old tick runs
                // first and Furthest is read right after, so positions reached between polls are
                // not lost.
                if (Form != FLast) {
                    FLast = Form;
                    // Copied so the wrapper can still call it after OnTimer is replaced.
                    TNotifyEvent tick = Timer->OnTimer;
                    Timer->SetOnTimer([this, tick, Bar](TObject *Sender) {
                        tick(Sender);
                        Furthest = std::max(Furthest, Bar->Position());
                    });
                }
                // Until the binder has answered, the dialog keeps its own pace, so Furthest shows
                // how long the real wait ran.
                if (!FAnswered())
                    return;
                // Reaching here means a dialog was still open after the binder answered, so the
                // answer did not end the wait; Then runs only once though later polls see the same
                // state.
                if (!UpAfterAnswer) {
                    UpAfterAnswer = true;
                    FThen();
                }
                // From then on the dialog runs out fast.
                Timer->SetInterval(1);
            };
            if (ProgressForm)
                watch(ProgressForm, ProgressForm->ProgressBar, ProgressForm->ProgressTimer);
            if (ProgressForm2)
                watch(ProgressForm2, ProgressForm2->ProgressBar, ProgressForm2->ProgressTimer);
        });
        FTimer->SetEnabled(true);
    }
    int Furthest = 0;
    bool UpAfterAnswer = false;

private:
    std::unique_ptr<TTimer> FTimer;
    // Only compared by address, never dereferenced.
    const void *FLast = nullptr;
    std::function<bool()> FAnswered;
    std::function<void()> FThen;
};

// A refusal's line on panel 0: a Set line without the Ok.
void ExpectRefusalOnPanel0(TStatusBar *Bar)
{
    // rfind at position 0 returns 0 only when the text starts with "Set: ".
    EXPECT_EQ(Panel0(Bar).rfind("Set: ", 0), 0u) << Panel0(Bar);
    EXPECT_EQ(Panel0(Bar).find("Ok!"), std::string::npos) << Panel0(Bar);
}

class SpanningTreeAgent : public vsa_test::DeviceFixture {
protected:
    // OpenState stores the test's form in the global, and the form dies with the test, so the
    // global is cleared first rather than left pointing at a destroyed form.
    void TearDown() override
    {
        SpanningTreeAlgorithmForm = nullptr;
        DeviceFixture::TearDown();
    }
    std::unique_ptr<TSpanningTreeAlgorithmForm> OpenState()
    {
        auto form = std::make_unique<TSpanningTreeAlgorithmForm>(nullptr);
        SpanningTreeAlgorithmForm = form.get();
        // Waits out the read the form starts on opening.
        EXPECT_TRUE(PumpUntil([&] { return form->AlgorithmRequest->Busy == 0; }));
        return form;
    }
};

TEST_F(SpanningTreeAgent, StateDialogReadsTheStateOnOpening)
{
    Switch->setValue(StpState, "integer", "2");
    auto form = OpenState();
    // The held 2 shows as disabled.
    EXPECT_EQ(form->ComboBox1->Text(), "disabled");
    // The whole bar is the target: it keeps the line as its simple text.
    EXPECT_EQ(form->StatusBar1->SimpleText().rfind("Get: (VtSNMP++) Ok!", 0), 0u) << form->StatusBar1->SimpleText();
}

TEST_F(SpanningTreeAgent, DisablingSendsAtOnceWithoutAQuestion)
{
    auto form = OpenState();
    Pick(form->ComboBox1, "disabled");
    // FastProgress keeps each progress dialog as "caption / text" in Seen; disabling opens none.
    FastProgress progress;
    form->SetButtonClick(nullptr);
    // Waits for the binder to go idle and the single SET to be recorded.
    EXPECT_TRUE(PumpUntil([&] { return form->AlgorithmRequest->Busy == 0 && Sets().size() == 1; }));
    EXPECT_EQ(Sets(), std::vector<std::string>{StpState + "=2"});
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(progress.Seen.empty());
}

TEST_F(SpanningTreeAgent, EnablingAsksAndSendsOnlyWhenConfirmed)
{
    Switch->setValue(StpState, "integer", "2");
    auto form = OpenState();
    Pick(form->ComboBox1, "enabled");
    FastProgress progress;

    // Answers holds the reply for each message box shown, in turn.
    Boxes.Answers = {IDCANCEL};
    form->SetButtonClick(nullptr);
    ASSERT_EQ(Boxes.Texts(), std::vector<std::string>{"To enable STP may take a long time. Do you want to go on?"});
    // The low four bits of the box flags hold its button set, which must be OK/Cancel.
    EXPECT_EQ(Boxes.Shown[0].Flags & 0xF, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_TRUE(PumpUntil([&] { return form->AlgorithmRequest->Busy == 0; }));
    // Cancel sends nothing and opens no progress dialog; the form rereads the state, which the
    // combo shows.
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(progress.Seen.empty());
    EXPECT_EQ(form->ComboBox1->Text(), "disabled");  // read again

    Pick(form->ComboBox1, "enabled");
    Boxes.Answers = {IDOK};
    form->SetButtonClick(nullptr);
    EXPECT_TRUE(PumpUntil([&] { return form->AlgorithmRequest->Busy == 0; }));
    // Confirmed, exactly one progress dialog runs, 3 is sent and the dialog is closed by the end.
    EXPECT_EQ(progress.Seen, std::vector<std::string>{"Enable STP Progress / Enable STP is doing..."});
    EXPECT_EQ(Sets(), std::vector<std::string>{StpState + "=3"});
    EXPECT_EQ(ProgressForm, nullptr);
    EXPECT_EQ(form->ComboBox1->Text(), "enabled");
}

TEST_F(SpanningTreeAgent, ARefusedChangeStaysOnPanelZeroAfterTheReadThatFollowsIt)
{
    struct Case {
        const char *Chosen, *Held;  // the state chosen, the state the device holds
        bool Waits;                 // asked first, then a progress dialog sends it
    };
    // Disabling from a held 3 asks nothing; enabling from a held 2 asks once and waits in a
    // progress dialog.
    const Case cases[] = {{"disabled", "3", false}, {"enabled", "2", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Chosen);
        Switch->clearFaults();
        Switch->setValue(StpState, "integer", c.Held);
        auto form = OpenState();
        Switch->clearSetRecord();
        // Faults only the state scalar, after the opening read.
        Switch->genErrSubtree(StpState);
        Pick(form->ComboBox1, c.Chosen);
        ProgressWatch progress;
        Boxes.Shown.clear();
        Boxes.Answers = {IDOK};
        form->SetButtonClick(nullptr);
        // One question when enabling, none when disabling.
        EXPECT_EQ(Boxes.Texts().size(), c.Waits ? 1u : 0u);
        EXPECT_LT(progress.Furthest, 10);  // the refusal ended the wait, not its time
        EXPECT_EQ(ProgressForm, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return form->AlgorithmRequest->Busy == 0; }));
        // The refusal stays on panel 0 while the read after it writes its Get line to the simple
        // text.
        ExpectRefusalOnPanel0(form->StatusBar1);
        EXPECT_EQ(form->StatusBar1->SimpleText().rfind("Get: (VtSNMP++) Ok!", 0), 0u);  // the read came after
        // The combo shows the held value again: 3 as enabled, 2 as disabled.
        EXPECT_EQ(form->ComboBox1->Text(), std::string(c.Held) == "3" ? "enabled" : "disabled");
        EXPECT_TRUE(Sets().empty());
    }
}

TEST_F(SpanningTreeAgent, ASilentDeviceKeepsTheFullWaitAndItsFailureStaysOnPanelZero)
{
    Switch->setValue(StpState, "integer", "2");
    auto form = OpenState();
    // Shown so the mouse click below reaches the Set button.
    form->Show();
    Pick(form->ComboBox1, "enabled");
    Boxes.Answers = {IDOK};
    // The device takes the SET and says nothing: it may still be carrying out the change.
    vt_test::ProductTimeouts productTimeouts;
    // The SET is taken and never answered, so the binder times out.
    Switch->stallSubtree(StpState);
    bool sent = false;  // the SET went out: the binder waits for its answer
    // sent latches once the binder is seen busy, and the answer is its return to idle by time-out;
    // clearing faults then lets the read after the wait be answered.
    AnswerWatch progress(
        [&] {
            sent = sent || form->AlgorithmRequest->Busy != 0;
            return sent && form->AlgorithmRequest->Busy == 0;
        },
        [&] { Switch->clearFaults(); });
    // The real click runs the question, the progress dialog and the wait before it returns, so the
    // checks below see the finished wait.
    gui_test::MouseClickControl(form->SetButton);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(progress.UpAfterAnswer);  // the time-out did not end the wait
    EXPECT_GE(progress.Furthest, 30);     // it ran its full time
    EXPECT_EQ(ProgressForm, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->AlgorithmRequest->Busy == 0; }));
    ExpectRefusalOnPanel0(form->StatusBar1);
    // The read ran after faults were cleared, so it succeeded.
    EXPECT_EQ(form->StatusBar1->SimpleText().rfind("Get: (VtSNMP++) Ok!", 0), 0u);  // the read came after
}

class BridgeParametersAgent : public vsa_test::DeviceFixture {
protected:
    // Seeds the scalars the dialog reads: version 1 (rstp), aging time 2000, hello 200, forward
    // delay 1500, 6.0 at 20, 7.0 at 6 and LBD recover time 60 at 10.0.
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Switch->setValue(Bridge + "2.0", "integer", "1");  // rstp
        Switch->setValue(Bridge + "3.0", "integer", "2000");
        Switch->setValue(Bridge + "4.0", "integer", "200");
        Switch->setValue(Bridge + "5.0", "integer", "1500");
        Switch->setValue(Bridge + "6.0", "integer", "20");
        Switch->setValue(Bridge + "7.0", "integer", "6");
        Switch->setValue(Bridge + "10.0", "integer", "60");
    }
    std::unique_ptr<TSTP_Info> Open(const std::string &DeviceVersion)
    {
        // The tests pass the device's version through the main window's caption, so it is set
        // before the form is built; the record is cleared after the opening read.
        Main->ST_STPVersion->SetCaption(DeviceVersion);
        auto form = std::make_unique<TSTP_Info>(nullptr);
        Switch->clearSetRecord();
        return form;
    }
};

TEST_F(BridgeParametersAgent, OpensWithTheParametersAndTheState)
{
    // Each edit shows its seeded scalar: 3.0 aging, 4.0 hello, 5.0 forward delay, 6.0 priority.
    auto form = Open("rstp");
    EXPECT_EQ(form->Combo_STPVersion->Text(), "rstp");
    EXPECT_EQ(form->ET_AgingTime->Text(), "2000");
    EXPECT_EQ(form->ET_HelloTime->Text(), "200");
    EXPECT_EQ(form->ET_ForwardDelay->Text(), "1500");
    EXPECT_EQ(form->ET_Priority->Text(), "20");
    EXPECT_EQ(form->lbMSTPState->Caption(), "enabled");
    EXPECT_EQ(form->ListView1->Items()->Count(), 1);
    EXPECT_TRUE(form->ET_HelloTime->Enabled());
}

// Inputs of one attempt; Hops goes to ET_Priority, and LbdBox says whether the LBD range box
// appears.
struct Check {
    const char *Version, *MaxAge, *Hello, *Forward, *Hops, *Lbd;
    const char *Panel;  // "" when the write goes through
    bool LbdBox;
};

TEST_F(BridgeParametersAgent, TimerChecksRefuseBeforeAnyRequest)
{
    // With max age 2000 and hello 200, forward delay 1000 is refused and 1100 taken; under stp
    // with max age 600, hello 200 passes and 250 is refused. An empty max age, hello or LBD time
    // gives the empty-fields line. LBD takes 0 and 60 to 1000000 and refuses 59, 1000001 and -5,
    // with a box too. Under mstp the empty hello is not reported as empty, yet the write is still
    // refused.
    const Check checks[] = {
        {"rstp", "2000", "200", "1000", "20", "60", "Data Error !", false},
        {"rstp", "2000", "200", "1100", "20", "60", "", false},
        {"stp", "600", "200", "1100", "20", "0", "", false},
        {"stp", "600", "250", "1100", "20", "0", "Data Error !", false},
        {"rstp", "", "200", "1100", "20", "60", "Don't Leave Empty Fileds !", false},
        {"rstp", "2000", "", "1100", "20", "60", "Don't Leave Empty Fileds !", false},
        {"rstp", "2000", "200", "1100", "20", "", "Don't Leave Empty Fileds !", false},
        {"rstp", "2000", "200", "1100", "20", "59", "LBD recover time value is wrong!", true},
        {"rstp", "2000", "200", "1100", "20", "1000001", "LBD recover time value is wrong!", true},
        {"rstp", "2000", "200", "1100", "20", "-5", "LBD recover time value is wrong!", true},
        {"rstp", "2000", "200", "1100", "20", "1000000", "", false},
        {"mstp", "2000", "", "1000", "20", "60", "Data Error !", false},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(std::string(c.Version) + " age " + c.MaxAge + " hello " + c.Hello + " fwd " + c.Forward +
                     " lbd " + c.Lbd);
        auto form = Open(c.Version);
        Boxes.Shown.clear();
        Pick(form->Combo_STPVersion, c.Version);
        form->ET_AgingTime->SetText(c.MaxAge);
        form->ET_HelloTime->SetText(c.Hello);
        form->ET_ForwardDelay->SetText(c.Forward);
        form->ET_Priority->SetText(c.Hops);
        form->ET_LBDRecover->SetText(c.Lbd);
        form->BT_SetClick(nullptr);
        // A non-empty Panel means the write must be refused with that line and nothing sent.
        if (*c.Panel) {
            EXPECT_EQ(Panel0(form->StatusBar1), c.Panel);
            EXPECT_TRUE(Sets().empty());
        } else {
            EXPECT_FALSE(Sets().empty());
        }
        // Only LBD range failures show a box; every other case shows none.
        EXPECT_EQ(Boxes.Texts(), c.LbdBox ? std::vector<std::string>{"LBD recover time should be equal to 0 or between "
                                                                     "60-1000000"}
                                          : std::vector<std::string>{});
    }
}

TEST_F(BridgeParametersAgent, MstpWritesEightVariablesWithoutHelloTime)
{
    // The device holds version 2, mstp.
    Switch->setValue(Bridge + "2.0", "integer", "2");
    auto form = Open("mstp");
    // Under mstp the hello edit is disabled and empty, and 4.0 is left out of the write.
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_HelloTime->Text(), "");
    form->ET_AgingTime->SetText("1800");
    form->ET_ForwardDelay->SetText("1200");
    form->ET_Priority->SetText("9");
    form->ED_TxHoldCount->SetText("3");
    Pick(form->Combo_BPDU, "disabled");
    form->ET_LBDRecover->SetText("0");
    FastProgress progress;
    form->BT_SetClick(nullptr);
    // Eight variables in column order; BPDU disabled is written as 8.0=2.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Bridge + "2.0=2", Bridge + "3.0=1800", Bridge + "5.0=1200",
                                                Bridge + "6.0=9", Bridge + "7.0=3", Bridge + "8.0=2", Bridge + "9.0=3",
                                                Bridge + "10.0=0"}));
    // SetRequests lists each SET's variables; a single entry equal to Sets() means one request
    // carried all eight.
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{Sets()});  // all in one SET
    EXPECT_TRUE(progress.Seen.empty());  // the version did not change
    // The main window's caption follows the written version.
    EXPECT_EQ(Main->ST_STPVersion->Caption(), "mstp");
}

TEST_F(BridgeParametersAgent, RstpWritesNineVariables)
{
    auto form = Open("rstp");
    form->ET_HelloTime->SetText("300");
    form->BT_SetClick(nullptr);
    // rstp adds hello as 4.0=300; the other values echo those read on opening.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Bridge + "2.0=1", Bridge + "3.0=2000", Bridge + "4.0=300",
                                                Bridge + "5.0=1500", Bridge + "6.0=20", Bridge + "7.0=6",
                                                Bridge + "8.0=3", Bridge + "9.0=3", Bridge + "10.0=60"}));
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{Sets()});  // all in one SET
}

TEST_F(BridgeParametersAgent, ChangingTheVersionWaitsOnlyWhileSpanningTreeRuns)
{
    // State 3 (enabled) and 2 (disabled): only 3 opens the progress dialog for a version change.
    for (const char *state : {"3", "2"}) {
        SCOPED_TRACE(state);
        Switch->setValue(StpState, "integer", state);
        auto form = Open("rstp");
        Pick(form->Combo_STPVersion, "stp");
        FastProgress progress;
        form->BT_SetClick(nullptr);
        // The version goes first; stp is written as 0.
        EXPECT_EQ(Sets().front(), Bridge + "2.0=0");
        EXPECT_EQ(progress.Seen, std::string(state) == "3"
                                     ? std::vector<std::string>{"Set STP Progress / Change STP Version is doing..."}
                                     : std::vector<std::string>{});
        // The dialog is closed by the end.
        EXPECT_EQ(ProgressForm2, nullptr);
        EXPECT_EQ(Main->ST_STPVersion->Caption(), "stp");
    }
}

TEST_F(BridgeParametersAgent, VersionChoiceSwitchesTheHelloTimeEdit)
{
    auto form = Open("rstp");
    form->Combo_STPVersion->UserSelect(form->Combo_STPVersion->Items()->IndexOf("mstp"));
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_HelloTime->Text(), "");
    form->Combo_STPVersion->UserSelect(form->Combo_STPVersion->Items()->IndexOf("rstp"));
    EXPECT_TRUE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_HelloTime->Text(), "200");
}

TEST_F(BridgeParametersAgent, RefusedWriteShowsTheErrorAsASetLineAndKeepsTheDevicesVersion)
{
    struct Case {
        const char *Held, *DeviceVersion, *Chosen;  // Held: the device's version value
    };
    // The MSTP write goes through its own binder, after the parameter binder's last read.
    const Case cases[] = {{"1", "rstp", "stp"}, {"1", "rstp", "mstp"}, {"2", "mstp", "mstp"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.DeviceVersion) + " to " + c.Chosen);
        Switch->clearFaults();
        Switch->setValue(Bridge + "2.0", "integer", c.Held);
        auto form = Open(c.DeviceVersion);
        // Faults the whole bridge subtree after the opening read.
        Switch->genErrSubtree("1.3.6.1.4.1.32473.12.15.1");
        Pick(form->Combo_STPVersion, c.Chosen);
        form->BT_SetClick(nullptr);
        ExpectRefusalOnPanel0(form->StatusBar1);
        EXPECT_TRUE(Sets().empty());
        // A refused write leaves the main window's caption at the device's version.
        EXPECT_EQ(Main->ST_STPVersion->Caption(), c.DeviceVersion);
    }
}

// Needs nothing beyond the device fixture.
class DoubleVlanStateAgent : public vsa_test::DeviceFixture {};

TEST_F(DoubleVlanStateAgent, CancelSendsNothingAndConfirmWaitsOutTheDevice)
{
    auto form = std::make_unique<TDVStateForm>(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    // The simulated device opens with double VLAN enabled.
    EXPECT_EQ(form->cbxState->Text(), "enabled");
    Pick(form->cbxState, "disabled");
    FastProgress progress;

    Boxes.Answers = {IDCANCEL};
    form->btnSetClick(nullptr);
    // Cancel on the reset question sends nothing and opens no progress dialog.
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Config Double VLAN need to reset system config, Are you sure?"});
    EXPECT_TRUE(progress.Seen.empty());
    EXPECT_TRUE(Sets().empty());

    Boxes.Answers = {IDOK};
    form->btnSetClick(nullptr);
    EXPECT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    // Confirmed, one progress dialog runs, 2 (disabled) is written and the dialog is closed by the
    // end.
    EXPECT_EQ(progress.Seen, std::vector<std::string>{"Set Double VLAN State / Change Double VLAN State is doing..."});
    EXPECT_EQ(Sets(), std::vector<std::string>{DoubleVlanState + "=2"});
    EXPECT_EQ(ProgressForm2, nullptr);
}

TEST_F(DoubleVlanStateAgent, ARefusedChangeEndsTheWaitAndStaysOnPanelZero)
{
    auto form = std::make_unique<TDVStateForm>(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    // Faults the state scalar after the opening read.
    Switch->genErrSubtree(DoubleVlanState);
    Pick(form->cbxState, "disabled");
    ProgressWatch progress;
    Boxes.Answers = {IDOK};
    form->btnSetClick(nullptr);
    // Below 10 means the refusal closed the dialog before the watch sped it up.
    EXPECT_LT(progress.Furthest, 10);  // the refusal ended the wait, not its time
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    ExpectRefusalOnPanel0(form->StatusBar1);
    EXPECT_EQ(form->cbxState->Text(), "disabled");  // as chosen, for a retry
    EXPECT_TRUE(Sets().empty());
    // A read shows what the device still holds and leaves the refusal in view.
    form->btnGetClick(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    // The read shows the held value, enabled, while panel 0 still holds the refusal.
    EXPECT_EQ(form->cbxState->Text(), "enabled");
    ExpectRefusalOnPanel0(form->StatusBar1);
}

TEST_F(DoubleVlanStateAgent, ASilentDeviceKeepsTheFullWaitAndItsFailureStaysOnPanelZero)
{
    auto form = std::make_unique<TDVStateForm>(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    form->Show();
    Pick(form->cbxState, "disabled");
    Boxes.Answers = {IDOK};
    vt_test::ProductTimeouts productTimeouts;
    // The SET is taken and never answered, so the binder times out.
    Switch->stallSubtree(DoubleVlanState);
    bool sent = false;  // the SET went out: the binder waits for its answer
    // sent latches once the binder is busy, and the answer is its return to idle by time-out;
    // clearing faults then lets later reads through.
    AnswerWatch progress(
        [&] {
            sent = sent || form->StateRequest->Busy != 0;
            return sent && form->StateRequest->Busy == 0;
        },
        [&] { Switch->clearFaults(); });
    // The real click runs the question, the progress dialog and the wait before it returns.
    gui_test::MouseClickControl(form->btnSet);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(progress.UpAfterAnswer);  // the time-out did not end the wait
    EXPECT_GE(progress.Furthest, 30);     // it ran its full time
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->StateRequest->Busy == 0; }));
    ExpectRefusalOnPanel0(form->StatusBar1);
    EXPECT_EQ(form->cbxState->Text(), "disabled");  // as chosen, for a retry
}

}  // namespace
