// A script that answers a modal window runs inside that window's modal loop, in either way a form
// is shown modally, however often the message loop turns before the window opens.
#include "platform/Forms.h"
#include "platform/Timer.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(WhenModal, WaitsThroughEarlierTurnsOfTheLoopAndRunsInsideTheModalForm)
{
    for (const bool othersClose : {false, true}) {
        SCOPED_TRACE(othersClose ? "other windows disabled" : "application modal");
        TForm form(nullptr);
        form.ModalLetsOthersClose = othersClose;
        bool inside = false;
        gui_test::WhenModal script([&] {
            const std::vector<TModalLoop> loops = ModalLoops();
            inside = form.Visible() && loops.size() == 1 && loops.back().Form == &form;
            form.Close();
        });
        // The loop turns as a test's own waits turn it, timers and all, before the window opens.
        int ticks = 0;
        TTimer busy(nullptr);
        busy.SetInterval(1);
        busy.SetOnTimer([&](TObject *) { ++ticks; });
        ASSERT_TRUE(gui_test::PumpUntil([&] { return ticks >= 20; }));
        busy.SetEnabled(false);
        ASSERT_FALSE(script.Ran()) << "the script ran before its window opened";

        form.ShowModal();
        EXPECT_TRUE(script.Ran());
        EXPECT_TRUE(inside);
        EXPECT_FALSE(form.Visible());
    }
}

}  // namespace
