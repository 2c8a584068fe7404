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
