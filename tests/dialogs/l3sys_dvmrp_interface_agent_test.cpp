// The DVMRP interface table and its edit dialog against the simulated switch: the read with its
// row counter, an edit of one interface, and the refusals of the edit and of Refresh.
#include "dialogs/layer3_system/DvmrpInterfaceEdit.h"
#include "dialogs/layer3_system/DvmrpInterfaceUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

// The tests append a column number and then the interface index to this prefix, so Col + "3.3"
// below is column 3 of interface 3, the row that shows "3" in its index edit.
const std::string Col = "1.3.6.1.4.1.32473.11.70.9.3.12.1.";

class DvmrpInterfaceAgent : public l3_test::L3Fixture {
protected:
    // The form, and its binder with it, is freed before the base fixture's own teardown runs.
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    void Open()
    {
        // The global form pointer is set to the test's form before the first read is waited for.
        Form = std::make_unique<TDvmrpInterfaceForm>(nullptr);
        DvmrpInterfaceForm = Form.get();
        ASSERT_TRUE(Idle());
        // The edit dialog is taken from its global pointer only after the first read has ended;
        // both asserts stop the test at once if the table never fills or the dialog does not
        // exist.
        Dlg = DvrmpInterfaceEditForm;
        ASSERT_NE(Dlg, nullptr);
    }

    bool Idle()
    {
        // Both conditions are needed: twelve rows can already be listed while the binder is still
        // busy ending its walk.
        return PumpUntil([&] { return Form->ListView1->Items()->Count() == 12 && !Form->Binder->Busy; });
    }

    // Runs Body in the edit dialog; returns whether the dialog was still open after.
    bool InDialog(const std::function<void()> &Body)
    {
        bool open = false;
        // Body runs once the dialog is active, inside the modal call that ButtonEdit starts, so
        // ModalResult still being mrNone means the dialog's own Set left it open, as it does on a
        // refusal.
        AfterActivate run(Dlg, [&] {
            Body();
            open = Dlg->ModalResult() == mrNone;
        });
        Form->ButtonEdit->Click();
        EXPECT_TRUE(run.Ran());
        return open;
    }

    std::unique_ptr<TDvmrpInterfaceForm> Form;
    TDvrmpInterfaceEditForm *Dlg = nullptr;
};

TEST_F(DvmrpInterfaceAgent, CountsTheInterfacesAsTheyArriveAndEditFollowsTheSelection)
{
    // A 20 ms delay on each answer slows the walk so the pump sees the caption several times; more
    // than three distinct values shows the count grows as rows arrive rather than being set once
    // at the end.
    Switch->setDelay(20);
    Form = std::make_unique<TDvmrpInterfaceForm>(nullptr);
    DvmrpInterfaceForm = Form.get();
    std::vector<std::string> counts;
    ASSERT_TRUE(PumpUntil([&] {
        if (counts.empty() || counts.back() != Form->StaticText1->Caption())
            counts.push_back(Form->StaticText1->Caption());
        return !Form->Binder->Busy && Form->ListView1->Items()->Count() == 12;
    }));
    EXPECT_EQ(Form->StaticText1->Caption(), "12");
    EXPECT_GT(counts.size(), 3u);
    EXPECT_FALSE(Form->ButtonEdit->Enabled());
    SelectRow(Form->ListView1, 4);
    EXPECT_TRUE(Form->ButtonEdit->Enabled());
    // Refresh turns Edit off at once, because the selection it followed is cleared.
    Form->GetButton->Click();
    EXPECT_FALSE(Form->ButtonEdit->Enabled());
}

TEST_F(DvmrpInterfaceAgent, EditSendsTheWritableColumnsOfTheRowAndReadsAgain)
{
    Open();
    SelectRow(Form->ListView1, 2);
    // The boxes' texts are collected instead of shown; an empty list means Set raised no refusal.
    ScriptedBoxes boxes;
    const bool open = InDialog([&] {
        EXPECT_EQ(Dlg->InterfaceIndexEdit->Text(), "3");
        EXPECT_FALSE(Dlg->InterfaceIndexEdit->Enabled());
        EXPECT_TRUE(Dlg->BadPacketsEdit->ReadOnly());
        EXPECT_EQ(Dlg->BadPacketsEdit->Text(), "3020");
        EXPECT_EQ(Dlg->MetricEdit->MaxLength(), 2);
        Dlg->MetricEdit->SetText("5");
        Dlg->ProbeEdit->SetText("30");
        Dlg->TimeoutEdit->SetText("90");
        Dlg->ButtonSet->Click();
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Dlg->Caption(), "DVRMP Interface Edit: 127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return !Sets().empty(); }));
    ASSERT_TRUE(Idle());
    // Set sends five columns of interface 3: the address in column 2 and 1 in column 6 go along
    // with the three typed values.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "2.3=10.90.90.12", Col + "3.3=5", Col + "4.3=30",
                                                Col + "5.3=90", Col + "6.3=1"}));
    EXPECT_EQ(Form->ListView1->Items()->Items(2)->SubItems()->Strings(1), "5");
}

TEST_F(DvmrpInterfaceAgent, AnEmptyMetricIsRefusedFirstAndABusyTableAfterIt)
{
    Open();
    SelectRow(Form->ListView1, 0);
    {
        ScriptedBoxes boxes;
        // The delay and the Get started inside the dialog keep the binder busy when Set is
        // pressed, yet the empty metric is the only message, so the metric check comes before the
        // busy check.
        Switch->setDelay(200);
        const bool open = InDialog([&] {
            Form->Binder->Get();
            Dlg->MetricEdit->SetText("");
            Dlg->ButtonSet->Click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Metric can not be null"});
    }
    Switch->setDelay(0);
    ASSERT_TRUE(Idle());
    SelectRow(Form->ListView1, 0);
    ScriptedBoxes boxes;
    Switch->setDelay(200);
    // With a valid metric and the binder still busy, Set refuses with the busy message, and the
    // dialog stays open.
    const bool open = InDialog([&] {
        Form->Binder->Get();
        Dlg->MetricEdit->SetText("4");
        Dlg->ButtonSet->Click();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Get data not complete"});
    Switch->setDelay(0);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Sets().empty());
}

TEST_F(DvmrpInterfaceAgent, RefreshDuringAReadChangesNothing)
{
    Open();
    Switch->setDelay(100);
    Form->GetButton->Click();
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() >= 1; }));
    SelectRow(Form->ListView1, 0);
    ASSERT_TRUE(Form->ButtonEdit->Enabled());
    const int rows = Form->ListView1->Items()->Count();
    // The second Refresh comes while the first walk runs and is ignored: Edit stays on and the
    // rows are not cleared.
    Form->GetButton->Click();
    EXPECT_TRUE(Form->ButtonEdit->Enabled());
    EXPECT_GE(Form->ListView1->Items()->Count(), rows);
    Switch->setDelay(0);
    ASSERT_TRUE(Idle());
}

}  // namespace
