// The timed progress dialogs: their layout, their tick limits and that the user cannot close them.
#include "dialog_kit/Progress.h"
#include "dialog_kit/Progress2.h"
#include "support/KitTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kit_test::TempCwd;

// Counts the ticks the dialog sees; Extra runs on each tick before the dialog's own handler.
template <class Form> struct TickCounter {
    // Counts every tick that passes through Attach's handler, the closing tick included, so a form
    // that closes after limit L reports L + 1.
    int Ticks = 0;
    std::function<void(int)> Extra;
    // Replaces the form's timer handler with one that counts, runs Extra with the running count,
    // then calls the form's own ProgressTimerTimer, so the form still advances and closes itself.
    // The 1 ms interval keeps a 31-tick run short.
    void Attach(Form *F)
    {
        F->ProgressTimer->SetInterval(1);
        F->ProgressTimer->SetOnTimer([this, F](TObject *Sender) {
            ++Ticks;
            if (Extra)
                Extra(Ticks);
            F->ProgressTimerTimer(Sender);
        });
    }
};

// Each test runs in its own temporary current folder held by Cwd.
class ProgressDialogs : public ::testing::Test {
protected:
    void SetUp() override {}
    TempCwd Cwd;
};

TEST_F(ProgressDialogs, BothFormsShareTheLayout)
{
    TProgressForm one(nullptr, nullptr);
    TProgressForm2 two(nullptr, nullptr);
    struct Shown {
        TForm *Form;
        TLabel *Prompt;
        TProgressBar *Bar;
        TTimer *Timer;
        const char *Name;
    };
    // Both forms are checked against the same expected values; SCOPED_TRACE names the one that
    // failed.
    for (const Shown &s : {Shown{&one, one.LB_Prompt, one.ProgressBar, one.ProgressTimer, "ProgressForm"},
                           Shown{&two, two.LB_Prompt, two.ProgressBar, two.ProgressTimer, "ProgressForm2"}}) {
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(s.Form->Name, s.Name);
        EXPECT_EQ(s.Form->Caption(), "Progress");
        EXPECT_EQ(s.Form->ClientWidth(), 358);
        EXPECT_EQ(s.Form->ClientHeight(), 66);
        EXPECT_EQ(s.Form->BorderIcons(), 0u);  // no close box
        EXPECT_EQ(s.Form->BorderStyle(), bsDialog);
        EXPECT_EQ(s.Prompt->Caption(), "LB_Prompt");
        EXPECT_EQ(s.Prompt->Left(), 16);
        EXPECT_EQ(s.Prompt->Top(), 7);
        EXPECT_TRUE(s.Prompt->Font()->Style() & fsBold);
        EXPECT_EQ(s.Bar->Left(), 16);
        EXPECT_EQ(s.Bar->Top(), 32);
        EXPECT_EQ(s.Bar->Width(), 329);
        EXPECT_EQ(s.Bar->Height(), 16);
        EXPECT_EQ(s.Bar->Min(), 0);
        EXPECT_EQ(s.Bar->Max(), 76);
        EXPECT_EQ(s.Timer->Interval(), 1000u);
        EXPECT_TRUE(s.Timer->Enabled());  // started by the create handler
    }
    // Only TProgressForm2 has a CloseLimit, and it opens at 30.
    EXPECT_EQ(two.CloseLimit, 30);
}

TEST_F(ProgressDialogs, CloseOnTheTickAfterTheLimit)
{
    struct Case {
        const char *Name;
        int Limit;  // 0: TProgressForm
        int Ticks;
    };
    // Ticks is one more than the limit: with CloseLimit 15 the form closes on tick 16.
    // TProgressForm, with no limit field, runs the same 31 ticks as the default limit of 30.
    for (const Case &c : {Case{"TProgressForm", 0, 31}, Case{"TProgressForm2 default", 30, 31},
                          Case{"TProgressForm2 set config", 15, 16}}) {
        SCOPED_TRACE(c.Name);
        TForm parent(nullptr);
        int ticks = 0, position = -1;
        if (c.Limit == 0) {
            auto form = std::make_unique<TProgressForm>(nullptr, &parent);
            // The parent passed in is the parent window while the form is shown. Once the modal
            // loop ends, it is cleared and the timer is stopped.
            EXPECT_EQ(form->ParentWindow(), &parent);
            TickCounter<TProgressForm> counter;
            counter.Attach(form.get());
            form->ShowModal();
            ticks = counter.Ticks;
            position = form->ProgressBar->Position();
            EXPECT_EQ(form->ParentWindow(), nullptr);
            EXPECT_FALSE(form->ProgressTimer->Enabled());
        } else {
            auto form = std::make_unique<TProgressForm2>(nullptr, &parent);
            form->CloseLimit = c.Limit;
            TickCounter<TProgressForm2> counter;
            counter.Attach(form.get());
            form->ShowModal();
            ticks = counter.Ticks;
            position = form->ProgressBar->Position();
            EXPECT_EQ(form->ParentWindow(), nullptr);
            EXPECT_FALSE(form->ProgressTimer->Enabled());
        }
        EXPECT_EQ(ticks, c.Ticks);
        // The bar moves on each tick but the closing one, so 31 ticks leave it at 30, below its
        // maximum of 76.
        EXPECT_EQ(position, c.Ticks - 1);
    }
}

TEST_F(ProgressDialogs, TheUserCannotCloseThem)
{
    auto form = std::make_unique<TProgressForm2>(nullptr, nullptr);
    form->CloseLimit = 15;
    TickCounter<TProgressForm2> counter;
    bool stillShown = false;
    // The Close at tick 3 does not end the dialog: at tick 6 it is still visible and modal, and it
    // ends only at tick 16, one past its limit of 15.
    counter.Extra = [&](int tick) {
        if (tick == 3)
            form->Close();  // what the window's close box or Alt+F4 does
        if (tick == 6)
            stillShown = form->Visible() && form->Modal();
    };
    counter.Attach(form.get());
    form->ShowModal();
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(counter.Ticks, 16);
}

TEST_F(ProgressDialogs, BarWrapsAtItsMaximum)
{
    TProgressForm2 form(nullptr, nullptr);
    // A limit of 100 keeps this single tick from closing the form.
    form.CloseLimit = 100;
    form.ProgressBar->SetPosition(75);
    // One direct call is one tick: from 75 the bar would reach its maximum of 76, and it goes back
    // to 0 instead.
    form.ProgressTimerTimer(nullptr);
    EXPECT_EQ(form.ProgressBar->Position(), 0);
}

}  // namespace
