/*
 * Tests the platform layer's application loop, timers, tick clock, screen resolution and message
 * boxes. Message pumping must work again from inside a timer handler, where both timers and posted
 * messages are still delivered. An exception from a timer ends up as a message box, captured
 * through ScriptedBoxes. MessageBox answers with its default button in the VT_MSGBOX_AUTO mode and
 * follows scripted answers otherwise, while Beep goes through a hook that CountedBeeps records.
 */
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Timer.h"
#include "support/ToolkitTestHelpers.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace {

TEST(Application, NestedProcessMessagesRunsTimersAndPostedMessages)
{
    TForm form(nullptr);
    std::vector<std::string> seen;
    form.OnMessage = [&](TMessage &m) { seen.push_back("msg " + std::to_string(m.Msg)); };
    TTimer outer(nullptr), inner(nullptr);
    outer.SetInterval(1);
    inner.SetInterval(1);
    inner.SetEnabled(false);
    int innerTicks = 0;
    inner.OnTimer = [&](TObject *) { ++innerTicks; };
    bool nestedDone = false;
    outer.OnTimer = [&](TObject *) {
        // The outer timer disables itself first, so its handler runs only once while it pumps
        // messages itself.
        outer.SetEnabled(false);
        inner.SetEnabled(true);
        PostMessage(&form, WM_APP + 1);
        // A handler that pumps while it works still sees timers and posted messages.
        EXPECT_TRUE(PumpUntil([&] { return innerTicks >= 2 && !seen.empty(); }));
        nestedDone = true;
    };
    EXPECT_TRUE(PumpUntil([&] { return nestedDone; }));
    // The posted message arrived exactly once, even though it was posted from inside a nested
    // pump.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "msg " + std::to_string(WM_APP + 1));
}

TEST(Application, ExceptionFromATimerGoesToTheExceptionDisplay)
{
    ScriptedBoxes boxes;
    TTimer t(nullptr);
    t.SetInterval(1);
    t.OnTimer = [&](TObject *) {
        // Disabling the timer before throwing keeps it from firing again after the box is shown.
        t.SetEnabled(false);
        throw std::runtime_error("table read failed");
    };
    ASSERT_TRUE(PumpUntil([&] { return !boxes.Shown.empty(); }));
    EXPECT_EQ(boxes.Shown[0].Text, "table read failed");
    // The exception's text becomes the box text and the application's title becomes its caption.
    EXPECT_EQ(boxes.Shown[0].Caption, Application->Title);
}

TEST(Application, TerminateBeforeRunIsHonoured)
{
    int argc = 1;
    char name[] = "x";
    char *argv[] = {name, nullptr};
    // A second application object shares the window system's one; it only adds its own state.
    TApplication *saved = Application;
    {
        TApplication app(argc, argv);
        app.Terminate();
        app.Run();  // returns at once
        EXPECT_TRUE(app.Terminated());
    }
    // The global Application pointer is put back once the second object has been destroyed.
    Application = saved;
}

TEST(Application, ExeNameAndFileName)
{
    EXPECT_FALSE(Application->ExeName().empty());
    // ExeFileName holds no '/', so it is a bare file name, and that name appears within the full
    // ExeName.
    EXPECT_EQ(ExeFileName().find('/'), std::string::npos);
    EXPECT_NE(Application->ExeName().find(ExeFileName()), std::string::npos);
}

TEST(Application, ScreenDpiOverride)
{
    Screen->SetPixelsPerInchOverride(120);
    EXPECT_EQ(Screen->PixelsPerInch(), 120);
    // An override of 0 clears the override, and the reported value is then the screen's own, which
    // is positive.
    Screen->SetPixelsPerInchOverride(0);
    EXPECT_GT(Screen->PixelsPerInch(), 0);
}

TEST(TickCount, InjectedClockDrivesGetTickCount)
{
    // The start value wraps: 0xFFFFFFF0 + 0x20 is 0x10, and the unsigned difference 0x10 -
    // 0xFFFFFFF0 is 0x20.
    uint32_t now = 0xFFFFFFF0u;
    TickClock saved = SetTickCountClock([&] { return now; });
    const uint32_t start = GetTickCount();
    now += 0x20;  // wraps like the system's count
    EXPECT_EQ(GetTickCount() - start, 0x20u);
    SetTickCountClock(saved);
    const uint32_t a = GetTickCount();
    EXPECT_GE(GetTickCount() - a, 0u);
}

TEST(Timer, IntervalEnabledAndFreeingStopsTicks)
{
    auto *t = new TTimer(nullptr);
    // Timers default to a 1000 interval and enabled. Running needs both enabled and a nonzero
    // interval.
    EXPECT_EQ(t->Interval(), 1000u);
    EXPECT_TRUE(t->Enabled());
    t->SetInterval(0);
    EXPECT_FALSE(t->Running());
    t->SetInterval(5);
    EXPECT_TRUE(t->Running());
    t->SetEnabled(false);
    EXPECT_FALSE(t->Running());
    int ticks = 0;
    t->OnTimer = [&](TObject *) { ++ticks; };
    t->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return ticks > 0; }));
    // Deleting the timer stops it, so pumping afterwards adds no tick.
    delete t;
    const int after = ticks;
    Application->ProcessMessages();
    EXPECT_EQ(ticks, after);
}

struct BoxCase {
    unsigned flags;
    int expected;
};

class MessageBoxDefaults : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxDefaults, AutoModeTakesTheDefaultButton)
{
    // The environment variable switches MessageBox to answer without a user and to print its
    // caption and text to stderr. The variable is removed again before the checks.
    setenv("VT_MSGBOX_AUTO", "1", 1);
    testing::internal::CaptureStderr();
    const int answer = MessageBox(nullptr, "Are you sure to delete it?", "switchmgr", GetParam().flags);
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("VT_MSGBOX_AUTO");
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_NE(err.find("switchmgr"), std::string::npos);
    EXPECT_NE(err.find("Are you sure to delete it?"), std::string::npos);
}

// The first button is the default unless MB_DEFBUTTON2 is given: MB_OKCANCEL answers IDOK, while
// adding MB_DEFBUTTON2 answers IDCANCEL. Icon flags do not change the answer.
INSTANTIATE_TEST_SUITE_P(Flags, MessageBoxDefaults,
                         ::testing::Values(BoxCase{MB_OK, IDOK}, BoxCase{MB_OKCANCEL, IDOK},
                                           BoxCase{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                                           BoxCase{MB_YESNO | MB_ICONQUESTION, IDYES},
                                           BoxCase{MB_YESNO | MB_DEFBUTTON2, IDNO},
                                           BoxCase{MB_OK | MB_ICONWARNING, IDOK}));

TEST(MessageBox, HandlerScriptsTheAnswerAndBeepGoesThroughTheHook)
{
    // The scripted IDCANCEL answers the first box. ShowMessage goes through the same handler as a
    // second box with MB_OK. CountedBeeps records each Beep as a frequency and duration pair.
    ScriptedBoxes boxes;
    boxes.Answers = {IDCANCEL};
    EXPECT_EQ(MessageBox(nullptr, "q", "c", MB_OKCANCEL), IDCANCEL);
    ShowMessage("Please initial close form");
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[1].Text, "Please initial close form");
    EXPECT_EQ(boxes.Shown[1].Flags, static_cast<unsigned>(MB_OK));
    CountedBeeps beeps;
    Beep(1000, 200);
    ASSERT_EQ(beeps.Beeps.size(), 1u);
    EXPECT_EQ(beeps.Beeps[0], std::make_pair(1000u, 200u));
}

} // namespace
