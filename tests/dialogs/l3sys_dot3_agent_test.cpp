// The EtherLike-MIB control and pause forms against the simulated switch: the interface list,
// the counters of a clicked interface and their timed reads, and the pause admin-mode write.
#include "dialogs/layer3_system/dot3ControlFormUnit.h"
#include "dialogs/layer3_system/dot3PauseFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::Captions;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

std::string Value(TDot3MonitorForm *Form, int Row)
{
    return Form->ListView2->Items()->Items(Row)->SubItems()->Strings(0);
}

bool MemoHas(TDot3MonitorForm *Form, const std::string &Line)
{
    for (int i = 0; i < Form->Memo1->Lines()->Count(); ++i)
        if (Form->Memo1->Lines()->Strings(i) == Line)
            return true;
    return false;
}

class Dot3Agent : public l3_test::L3Fixture {
protected:
    template <class F> std::unique_ptr<F> Open()
    {
        auto form = std::make_unique<F>(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return form->Ready && form->ListView1->Items()->Count() == 2; }));
        return form;
    }
};

TEST_F(Dot3Agent, ControlFormListsInterfacesAndWatchesTheClickedOne)
{
    auto form = Open<Tdot3ControlForm>();
    EXPECT_EQ(Captions(form->ListView1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(form->ListView2->Items()->Items(0)->Caption(), "Recived Unknown Opcodes");
    EXPECT_TRUE(form->CheckBox1->Visible());
    EXPECT_TRUE(form->CheckBox1->Enabled());
    EXPECT_FALSE(form->CheckBox2->Visible());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
    EXPECT_FALSE(form->Timer1->Enabled());

    SelectRow(form->ListView1, 1);
    EXPECT_EQ(Value(form.get(), 0), "2023");
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_EQ(form->cbxInterval->Text(), "5s");
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 5000u);

    // Each tick reads the counter again.
    Switch->setValue("1.3.6.1.2.1.10.7.9.1.2.2", "counter", "2100");
    form->Timer1->OnTimer(form->Timer1);
    EXPECT_EQ(Value(form.get(), 0), "2100");

    // Refresh stops watching and empties the values.
    form->btnGet->Click();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
    EXPECT_EQ(Value(form.get(), 0), "");
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_TRUE(Sets().empty());
}

TEST_F(Dot3Agent, AnIntervalChosenBeforeAnyClickFindsNoValueAndStops)
{
    auto form = Open<Tdot3ControlForm>();
    form->cbxInterval->UserSelect(1);  // 2s
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 2000u);
    form->Timer1->OnTimer(form->Timer1);
    EXPECT_TRUE(MemoHas(form.get(), "Get data not completed!"));
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
    form->cbxInterval->UserSelect(0);
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(Dot3Agent, ATickWhileTheCounterReadIsBusyIsSkipped)
{
    auto form = Open<Tdot3ControlForm>();
    SelectRow(form->ListView1, 0);
    ASSERT_EQ(Value(form.get(), 0), "1023");
    const int lines = form->Memo1->Lines()->Count();
    form->CounterBinder->Busy = 1;
    form->Timer1->OnTimer(form->Timer1);
    form->CounterBinder->Busy = 0;
    EXPECT_EQ(form->Memo1->Lines()->Count(), lines);
    EXPECT_EQ(form->lvChart->Items()->Count(), 1);
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(Dot3Agent, PauseFormSetsTheAdminModeOfTheClickedInterface)
{
    auto form = Open<Tdot3PauseForm>();
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_FALSE(form->edtIndex->Visible());
    SelectRow(form->ListView1, 1);
    EXPECT_TRUE(form->btnSet->Enabled());
    EXPECT_EQ(Value(form.get(), 0), "2015");
    EXPECT_EQ(Value(form.get(), 1), "2016");
    EXPECT_EQ(form->cbxAdminMode->Text(), "disabled");

    form->cbxAdminMode->SetItemIndex(form->cbxAdminMode->Items()->IndexOf("enabledXmitAndRcv"));
    form->btnSet->Click();
    // Watching stops and Set waits for the next row click.
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(Value(form.get(), 0), "");
    EXPECT_EQ(form->cbxAdminMode->ItemIndex(), -1);
    ASSERT_TRUE(PumpUntil([&] { return form->Ready && !Sets().empty(); }));
    EXPECT_EQ(Sets(), std::vector<std::string>{"1.3.6.1.2.1.10.7.10.1.1.2=4"});
}

TEST_F(Dot3Agent, RefreshAndSetWaitForTheTableRead)
{
    auto form = Open<Tdot3PauseForm>();
    SelectRow(form->ListView1, 0);
    form->btnGet->Click();
    EXPECT_FALSE(form->Ready);
    // While the read runs, neither a second Refresh nor Set starts anything.
    form->btnSet->SetEnabled(true);
    form->btnSet->Click();
    form->btnGet->Click();
    ASSERT_TRUE(PumpUntil([&] { return form->Ready; }));
    EXPECT_TRUE(Sets().empty());
}

TEST_F(Dot3Agent, ClosingStopsWatchingAndFreesBothBinders)
{
    auto form = Open<Tdot3PauseForm>();
    // The user picks a row in the shown form, then closes it.
    AfterActivate run(form.get(), [&] {
        SelectRow(form->ListView1, 0);
        form->Close();
    });
    form->ShowModal();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->TableBinder, nullptr);
    EXPECT_EQ(form->CounterBinder, nullptr);
}

// A counter read that fails stays the memo's last line past the timer's next read when the user's
// click asked for it, and gives way to that next read when the timer's own read failed; the
// user's next click on the interface answers in its place.
TEST_F(Dot3Agent, ACounterReadFailureGivesWayAsTheUserOrTheTimerAskedForIt)
{
    struct Case {
        const char *Name;
        bool ByClick;  // the failed read is the click's, else the timer's
    };
    const Case cases[] = {{"the user's click", true}, {"the timer's read", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        auto form = Open<Tdot3ControlForm>();
        form->Show();
        gui_test::MouseClickRow(form->ListView1, 0);
        ASSERT_EQ(Value(form.get(), 0), "1023");
        ASSERT_TRUE(form->Timer1->Enabled());
        {
            // The counters go unanswered.
            const vt_test::ProductTimeouts silent;
            Switch->stallSubtree("1.3.6.1.2.1.10.7");
            if (c.ByClick)
                gui_test::MouseClickRow(form->ListView1, 1);
            else
                form->Timer1->OnTimer(form->Timer1);
            Switch->clearFaults();
        }
        const std::string failure = form->Memo1->Lines()->ToVector().back();
        EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
        ASSERT_TRUE(form->Timer1->Enabled());

        form->Timer1->OnTimer(form->Timer1);
        const std::string afterTick = form->Memo1->Lines()->ToVector().back();
        if (c.ByClick)
            EXPECT_EQ(afterTick, failure);
        else
            EXPECT_EQ(afterTick.rfind("Get: (VtSNMP++) Ok!", 0), 0u) << afterTick;

        gui_test::MouseClickRow(form->ListView1, 1);
        const std::string answer = form->Memo1->Lines()->ToVector().back();
        EXPECT_EQ(answer.rfind("Get: (VtSNMP++) Ok!", 0), 0u) << answer;
        EXPECT_EQ(Value(form.get(), 0), "2023");
    }
}

}  // namespace
