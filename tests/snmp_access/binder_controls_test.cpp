// The binder base without a device: the status line, its targets, the modes
// that send nothing, and the error report without a target.
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest2Controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const VtSNMPVarDesc kScalars[] = {
    {"1.3.6.1.2.1.1.5", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

class Probe : public VtSNMPRequest2Controls {
public:
    using VtSNMPRequest2Controls::VtSNMPRequest2Controls;
    std::vector<std::string> Calls;
    void Fail(VtSNMPError &e) { OnGetError(e); }

protected:
    void BeforeGet() override { Calls.push_back("BeforeGet"); }
    void OnValues() override { Calls.push_back("OnValues"); }
    void AfterGet() override { Calls.push_back("AfterGet"); }
};

// The line with its "hh:nn:ss AM" (or PM) replaced by "TIME".
// The form writes its own failure text in act, as the security forms do.
void ShowInOwnWords(TStatusPanel *panel, const std::string &text, uint64_t act)
{
    TUserActScope scope(act);
    panel->SetText(text);
    VtSNMPRequest2Controls::ShowFormFailure(panel, text);
}

std::string WithoutTime(const std::string &line)
{
    for (size_t i = 0; i + 11 <= line.size(); ++i) {
        const std::string t = line.substr(i, 11);
        bool digits = true;
        for (size_t k : {0, 1, 3, 4, 6, 7})
            digits = digits && std::isdigit(static_cast<unsigned char>(t[k]));
        if (digits && t[2] == ':' && t[5] == ':' && (t.substr(8) == " AM" || t.substr(8) == " PM"))
            return line.substr(0, i) + "TIME" + line.substr(i + 11);
    }
    return line;
}

class ControlsBinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = std::make_unique<TForm>(nullptr);
        Binder = std::make_unique<Probe>(Form.get());
        Binder->Request->VarList = VtSNMPVarList(kScalars, SVT_SV, 0);
        Binder->Request->VarList.Name = "System";
    }
    void TearDown() override
    {
        VtStatusLineTemplates.Restore();
        SetMessageBoxHandler(nullptr);
    }
    std::unique_ptr<TForm> Form;
    std::unique_ptr<Probe> Binder;
};

TEST_F(ControlsBinder, StatusLineFillsTheTemplate)
{
    struct Case {
        int operation;
        std::string name;
        std::string expected;
    } cases[] = {
        {0, "System", "Get: (VtSNMP++) Ok! Request:System. Receive at TIME."},
        {1, "System", "Set: (VtSNMP++) Ok! Request:System. Receive at TIME."},
        {0, "", "Get: (VtSNMP++) Ok!. Receive at TIME."},
    };
    for (const Case &c : cases) {
        Binder->Operation = c.operation;
        Binder->Request->VarList.Name = c.name;
        const std::string line = Binder->StatusLine(VtMessageText(0));
        EXPECT_EQ(WithoutTime(line), c.expected);
    }
}

TEST_F(ControlsBinder, TemplateWithTheListBeforeTheErrorKeepsItWithoutAName)
{
    VtStatusLineTemplates.Replace(0, "[VARLIST] Get [ERROR] at [TIME]");
    Binder->Request->VarList.Name = "";
    const std::string line = Binder->StatusLine("boom [ERROR]");
    EXPECT_EQ(WithoutTime(line), "[VARLIST] Get boom [ERROR] at TIME");
}

TEST_F(ControlsBinder, MemoCollectsLinesStatusBarAndPanelShowTheLatest)
{
    auto *memo = new TMemo(Form.get());
    Binder->SetMessageTarget(memo);
    Binder->ShowResult("one");
    Binder->ShowResult("two");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_NE(memo->Lines()->Get(1).find("two"), std::string::npos);

    auto *bar = new TStatusBar(Form.get());
    Binder->SetMessageTarget(bar);
    Binder->ShowResult("one");
    Binder->ShowResult("two");
    EXPECT_NE(bar->SimpleText().find("Get: two"), std::string::npos);
    EXPECT_EQ(memo->Lines()->Count(), 2);  // the last call wins

    TStatusPanel *panel = bar->Panels()->Add();
    Binder->SetMessageTarget(panel);
    Binder->ShowResult("three");
    EXPECT_NE(panel->Text().find("Get: three"), std::string::npos);
}

TEST_F(ControlsBinder, ABarWithPanelsShowsFailuresOnPanelZeroUntilALaterSuccessReplacesThem)
{
    auto *bar = new TStatusBar(Form.get());
    TStatusPanel *panel = bar->Panels()->Add();
    panel->SetText("form's own");
    Binder->SetMessageTarget(bar);
    const std::string ok = VtMessageText(0);
    struct Step {
        int operation;
        std::string message;
        std::string panel;  // what panel 0 shows after the step, time taken out
    } steps[] = {
        {0, ok, "form's own"},  // a success leaves the panel to the form
        {1, "refused", "Set: refused Request:System. Receive at TIME."},
        {0, ok, "Set: refused Request:System. Receive at TIME."},  // the read after the refusal
        {1, ok, "Set: (VtSNMP++) Ok! Request:System. Receive at TIME."},
        {0, ok, "Set: (VtSNMP++) Ok! Request:System. Receive at TIME."},
        {0, "timed out", "Get: timed out Request:System. Receive at TIME."},
        {0, ok, "Get: (VtSNMP++) Ok! Request:System. Receive at TIME."},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(std::to_string(s.operation) + " " + s.message);
        Binder->Operation = s.operation;
        Binder->ShowResult(s.message);
        EXPECT_EQ(WithoutTime(panel->Text()), s.panel);
        EXPECT_EQ(WithoutTime(bar->SimpleText()), WithoutTime(Binder->StatusLine(s.message)));
    }
    // A failure the form has covered with its own text is no longer the binder's to replace.
    Binder->Operation = 0;
    Binder->ShowResult("lost");
    panel->SetText("form's message");
    Binder->ShowResult(ok);
    EXPECT_EQ(panel->Text(), "form's message");
    // A bar in simple mode shows its simple text: its panels stay as they are.
    bar->SetSimplePanel(true);
    Binder->ShowResult("hidden");
    EXPECT_EQ(panel->Text(), "form's message");
}

// The same rule on every kind of target, with two binders sharing it as the forms' binders do:
// a failure stays until the user acts again and that act's result comes; results no act asked
// for (polls, act 0) replace only a failure of the same read, or any once a write succeeds.
TEST_F(ControlsBinder, AFailureStaysOnEveryTargetUntilTheUsersNextActAnswers)
{
    const std::string ok = VtMessageText(0);
    Probe other(Form.get());
    other.Request->VarList = VtSNMPVarList(kScalars, SVT_SV, 0);
    other.Request->VarList.Name = "System";
    const std::string refusedSet = "Set: refused Request:System. Receive at TIME.";
    const std::string timedOut = "Get: timed out Request:System. Receive at TIME.";
    const std::string getOk = "Get: (VtSNMP++) Ok! Request:System. Receive at TIME.";
    const std::string setOk = "Set: (VtSNMP++) Ok! Request:System. Receive at TIME.";
    struct Step {
        uint64_t act;  // the user's act the result answers, 0 for none
        bool other;    // the second binder speaks
        int operation;
        std::string message;
        std::string shown;  // what the target shows after the step, time taken out
        bool added;         // a memo got a line
    } steps[] = {
        // Results no act asked for.
        {0, false, 1, "refused", refusedSet, true},
        {0, false, 0, ok, refusedSet, false},           // the read that follows the refused write
        {0, false, 0, "timed out", refusedSet, false},  // nor its failure
        {0, true, 0, ok, refusedSet, false},            // another binder's read
        {0, false, 1, ok, setOk, true},                 // a write's Ok
        {0, false, 0, "timed out", timedOut, true},
        {0, true, 0, ok, timedOut, false},  // another binder's read does not stand for this one
        {0, false, 0, ok, getOk, true},
        // The user's acts: a Set refused, its re-read, then the user's Refresh.
        {1, false, 1, "refused", refusedSet, true},
        {1, false, 0, ok, refusedSet, false},
        {1, true, 0, "timed out", refusedSet, false},  // the re-read's own failure
        {0, true, 0, ok, refusedSet, false},           // a poll meanwhile
        {2, false, 0, ok, getOk, true},                // Refresh: its answer is written
        {3, true, 0, "timed out", timedOut, true},
        {0, true, 0, ok, timedOut, false},  // a poll does not answer the user's Refresh
        {3, false, 1, ok, timedOut, false},
        {4, false, 1, ok, setOk, true},  // the next write the user asks for
        {5, false, 0, "timed out", timedOut, true},
        {5, false, 1, "refused", refusedSet, true},  // a write's failure over a read's
    };
    auto *memo = new TMemo(Form.get());
    auto *panelBar = new TStatusBar(Form.get());
    TStatusPanel *panel = panelBar->Panels()->Add();
    auto *simpleBar = new TStatusBar(Form.get());
    struct Target {
        const char *name;
        std::function<void(Probe &)> use;
        std::function<std::string()> shown;
    } targets[] = {
        {"memo", [&](Probe &b) { b.SetMessageTarget(memo); },
         [&] { return memo->Lines()->Get(memo->Lines()->Count() - 1); }},
        {"panel", [&](Probe &b) { b.SetMessageTarget(panel); }, [&] { return panel->Text(); }},
        {"simple bar", [&](Probe &b) { b.SetMessageTarget(simpleBar); }, [&] { return simpleBar->SimpleText(); }},
    };
    uint64_t actBase = CurrentUserAct() + 1000;
    for (const Target &t : targets) {
        t.use(*Binder);
        t.use(other);
        for (const Step &s : steps) {
            SCOPED_TRACE(std::string(t.name) + " act " + std::to_string(s.act) + (s.other ? " other " : " ") +
                         std::to_string(s.operation) + " " + s.message);
            Probe &b = s.other ? other : *Binder;
            const int lines = memo->Lines()->Count();
            TUserActScope act(s.act ? actBase + s.act : 0);
            b.Operation = s.operation;
            b.ShowResult(s.message);
            EXPECT_EQ(WithoutTime(t.shown()), s.shown);
            if (std::string(t.name) == "memo") {
                EXPECT_EQ(memo->Lines()->Count(), lines + (s.added ? 1 : 0));
            }
        }
        actBase += 1000;
    }
    // A poll's failure whose binder is gone (its panel was rebuilt) gives way to the next result.
    Binder->SetMessageTarget(panel);
    other.SetMessageTarget(panel);
    {
        TUserActScope act(actBase + 1);
        other.Operation = 1;
        other.ShowResult(ok);
    }
    EXPECT_EQ(WithoutTime(panel->Text()), setOk);
    {
        Probe gone(Form.get());
        gone.SetMessageTarget(panel);
        gone.Operation = 0;
        gone.ShowResult("its own");
    }
    EXPECT_EQ(WithoutTime(panel->Text()), "Get: its own. Receive at TIME.");
    other.Operation = 0;
    other.ShowResult(ok);
    EXPECT_EQ(WithoutTime(panel->Text()), getOk);
    // A failure the form shows in its own words gives way to the next act's result only.
    ShowInOwnWords(panel, "(SNMP) Cannot perform operation, General Error!", actBase + 2);
    {
        TUserActScope act(actBase + 2);
        other.ShowResult(ok);  // the form's re-read after its refused write
    }
    EXPECT_EQ(panel->Text(), "(SNMP) Cannot perform operation, General Error!");
    {
        TUserActScope act(actBase + 3);
        other.Operation = 1;
        other.ShowResult(ok);
    }
    EXPECT_EQ(WithoutTime(panel->Text()), setOk);
    // A bar with panels shows its line in panel 0: the form's words given through the bar and a
    // binder that writes the panel (or the other way round) share one place and one rule.
    TStatusPanel *panel0 = panelBar->Panels()->Items(0);
    const std::string refusal = "(SNMP) Cannot perform operation, General Error!";
    struct Pairing {
        const char *name;
        TPersistent *words;
        std::function<void(Probe &)> binderTarget;
    } pairings[] = {
        {"words on the bar, binder on its panel", panelBar, [&](Probe &b) { b.SetMessageTarget(panel0); }},
        {"words on the panel, binder on the bar", panel0, [&](Probe &b) { b.SetMessageTarget(panelBar); }},
    };
    for (const Pairing &p : pairings) {
        SCOPED_TRACE(p.name);
        actBase += 10;
        p.binderTarget(other);
        {
            TUserActScope act(actBase + 1);
            panel0->SetText(refusal);
            VtSNMPRequest2Controls::ShowFormFailure(p.words, refusal);
            other.Operation = 0;
            other.ShowResult(ok);  // the re-read in the same act
        }
        other.ShowResult(ok);  // a poll
        EXPECT_EQ(panel0->Text(), refusal);
        {
            TUserActScope act(actBase + 2);
            other.ShowResult(ok);  // the user's Refresh
        }
        EXPECT_EQ(WithoutTime(panel0->Text()), getOk);
    }
}

// A failure the form words itself for the binder's read or write is shown as it is and kept by
// the same rule as the binder's own lines: a poll's failure gives way to the poll's next Ok, the
// user's failure stays until the user acts again, and a read's failure does not cover a write's.
TEST_F(ControlsBinder, AFailureInTheFormsWordsIsKeptAsTheBindersOwn)
{
    const std::string ok = VtMessageText(0);
    const std::string getOk = "Get: (VtSNMP++) Ok! Request:System. Receive at TIME.";
    Probe other(Form.get());
    auto *memo = new TMemo(Form.get());
    Binder->SetMessageTarget(memo);
    other.SetMessageTarget(memo);
    struct Step {
        uint64_t act;  // the user's act, 0 for none
        bool other;
        int operation;
        bool wordedByForm;  // a failure line in the form's words, else the binder's ShowResult
        std::string message;
        std::string shown;  // the memo's last line after the step, time taken out
        bool kept;          // a failure is kept there
    } steps[] = {
        {0, false, 0, true, "poll failed", "poll failed", true},
        {0, true, 0, false, ok, "poll failed", true},  // another binder's poll
        {0, false, 0, false, ok, getOk, false},        // the same poll's next Ok
        {1, false, 1, true, "refused", "refused", true},
        {1, false, 0, true, "read failed", "refused", true},  // the re-read's failure
        {1, false, 0, false, ok, "refused", true},
        {0, false, 0, false, ok, "refused", true},  // a poll meanwhile
        {2, false, 0, false, ok, getOk, false},     // the user's Refresh
    };
    const uint64_t actBase = CurrentUserAct() + 1000;
    for (const Step &s : steps) {
        SCOPED_TRACE(std::to_string(s.act) + " " + s.message);
        Probe &b = s.other ? other : *Binder;
        TUserActScope act(s.act ? actBase + s.act : 0);
        b.Operation = s.operation;
        if (s.wordedByForm)
            b.ShowFailureLine(s.message);
        else
            b.ShowResult(s.message);
        EXPECT_EQ(WithoutTime(memo->Lines()->Get(memo->Lines()->Count() - 1)), s.shown);
        EXPECT_EQ(VtSNMPRequest2Controls::ShowsKeptFailure(memo), s.kept);
    }
    // A line the form writes there itself ends the kept failure.
    Binder->ShowFailureLine("refused");
    memo->Lines()->Add("the form's line");
    EXPECT_FALSE(VtSNMPRequest2Controls::ShowsKeptFailure(memo));
}

TEST_F(ControlsBinder, WithoutTargetNothingIsShownButErrorsGetAMessageBox)
{
    std::vector<TMessageBoxRequest> boxes;
    SetMessageBoxHandler([&](const TMessageBoxRequest &r) {
        boxes.push_back(r);
        return IDOK;
    });
    Binder->ShowResult("quiet");
    EXPECT_TRUE(boxes.empty());
    VtSNMPError e;
    e.Code = -405;
    e.Message = VtMessageText(-405);
    Binder->Fail(e);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, e.Message);
    EXPECT_EQ(boxes[0].Caption, ExeFileName());
    EXPECT_EQ(boxes[0].Owner, Form.get());
}

TEST_F(ControlsBinder, ModesThatSendNothing)
{
    auto *memo = new TMemo(Form.get());
    Binder->SetMessageTarget(memo);
    // Any mode but 0 and 1 prepares only.
    Binder->Mode = 2;
    Binder->RowCount = 5;
    Binder->Get();
    EXPECT_EQ(Binder->Calls, std::vector<std::string>{"BeforeGet"});
    EXPECT_EQ(Binder->RowCount, 0);
    EXPECT_EQ(Binder->Busy, 0);

    // Asynchronous with the request stopped: nothing sent, not busy, no line.
    Binder->Mode = 1;
    Binder->Request->Alive = 0;
    Binder->Get();
    Binder->Set(1, 0);
    EXPECT_EQ(Binder->Busy, 0);
    EXPECT_EQ(Binder->Request->Outstanding, 0);
    EXPECT_EQ(memo->Lines()->Count(), 0);
    EXPECT_EQ(Binder->RefreshAfterSet, 1);
}

}  // namespace
