// The configuration slot table and its edit dialog against the simulated switch: one SET of the
// action for the selected slot, and the progress dialog that follows "active" only.
#include "dialog_kit/Progress2.h"
#include "dialogs/layer3_system/MultiConfigControlEditFormUnit.h"
#include "dialogs/layer3_system/MultiConfigControlFormUnit.h"
#include "platform/Forms.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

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

// Prefix of the slot table's columns. Column 2 of slot n, as in Col + "2.2", holds that slot's
// action.
const std::string Col = "1.3.6.1.4.1.32473.12.1.2.8.4.1.";

class MultiConfigAgent : public l3_test::L3Fixture {
protected:
    void SetUp() override
    {
        L3Fixture::SetUp();
        // Slot 2's action is seeded as integer 4 before the form reads. The tests show it appears
        // as "none".
        Switch->setValue(Col + "2.2", "integer", "4");
    }
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }
    void Open()
    {
        Form = std::make_unique<TMultipleConfigControlForm>(nullptr);
        MultipleConfigControlForm = Form.get();
        // The list is read asynchronously. Two slots are expected once the binder is idle.
        ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 2 && !Form->Binder->Busy; }));
        Dlg = MultiConfigControlEditForm;
        ASSERT_NE(Dlg, nullptr);
    }
    // Edits the selected row's action in the dialog; returns whether a progress dialog came up,
    // and what it showed.
    bool SetAction(const std::string &Action, std::string *Caption = nullptr, std::string *Prompt = nullptr,
                   int *Limit = nullptr)
    {
        // Set at most once, the first time the progress dialog is seen as the innermost modal
        // loop.
        bool progress = false;
        // The progress dialog waits a second a tick; the test lets it tick at once. It is read
        // as shown, from inside its modal loop.
        TTimer watch(nullptr);
        // A 1-interval timer polls from inside whichever modal loop is running, so it can observe
        // the progress dialog while that dialog blocks.
        watch.SetInterval(1);
        watch.SetOnTimer([&](TObject *) {
            const std::vector<TModalLoop> loops = ModalLoops();
            if (ProgressForm2 && !progress && !loops.empty() && loops.back().Form == ProgressForm2) {
                progress = true;
                if (Caption)
                    *Caption = ProgressForm2->Caption();
                if (Prompt)
                    *Prompt = ProgressForm2->LB_Prompt->Caption();
                if (Limit)
                    *Limit = ProgressForm2->CloseLimit;
                // Shortening the progress dialog's own timer lets it count out its limit quickly
                // instead of in seconds.
                ProgressForm2->ProgressTimer->SetInterval(1);
            }
        });
        watch.SetEnabled(true);
        AfterActivate run(Dlg, [&] {
            EXPECT_FALSE(Dlg->cbxCtrlID->Enabled());
            // The action is chosen by its text in the combo, so an unknown text would select index
            // -1.
            Dlg->cbxCfgAction->SetItemIndex(Dlg->cbxCfgAction->Items()->IndexOf(Action));
            Dlg->btnSet->Click();
        });
        Form->btnEdit->Click();
        EXPECT_TRUE(run.Ran());
        // The watch is stopped before returning, so it never fires outside this call.
        watch.SetEnabled(false);
        return progress;
    }

    std::unique_ptr<TMultipleConfigControlForm> Form;
    TMultiConfigControlEditForm *Dlg = nullptr;
};

TEST_F(MultiConfigAgent, ListsTheSlotsAndEditNeedsASelection)
{
    Open();
    EXPECT_EQ(Captions(Form->ListView1), (std::vector<std::string>{"cfgId-1", "cfgId-2"}));
    EXPECT_FALSE(Form->btnEdit->Enabled());
    EXPECT_EQ(Dlg->Caption(), "Multiple Config Control Edit");
    SelectRow(Form->ListView1, 1);
    EXPECT_TRUE(Form->btnEdit->Enabled());
    EXPECT_EQ(Dlg->cbxCtrlID->Text(), "cfgId-2");
    EXPECT_EQ(Dlg->cbxCfgAction->Text(), "none");
    Form->btnGet->Click();
    // A fresh read clears the selection, so Edit turns off again.
    EXPECT_FALSE(Form->btnEdit->Enabled());
}

TEST_F(MultiConfigAgent, OtherActionsAreSetWithoutWaiting)
{
    Open();
    for (const char *action : {"delete", "bootup", "none"}) {
        SCOPED_TRACE(action);
        Switch->clearSetRecord();
        SelectRow(Form->ListView1, 1);
        EXPECT_FALSE(SetAction(action));
        ASSERT_TRUE(PumpUntil([&] { return !Sets().empty() && !Form->Binder->Busy; }));
        // delete maps to 2, bootup to 3 and none to 4. The value is written to column 2 of slot 2,
        // one SET each.
        const std::string value = std::string(action) == "delete" ? "2" : std::string(action) == "bootup" ? "3" : "4";
        EXPECT_EQ(Sets(), std::vector<std::string>{Col + "2.2=" + value});
    }
    // The list is not read again after the SET.
    EXPECT_EQ(Form->ListView1->Items()->Items(1)->SubItems()->Strings(0), "none");
}

TEST_F(MultiConfigAgent, ActivatingWaitsOutTheProgressDialog)
{
    Open();
    SelectRow(Form->ListView1, 0);
    std::string caption, prompt;
    int limit = 0;
    // Only active brings up the progress dialog, with a close limit of 15. It writes 1 to column 2
    // of slot 1.
    EXPECT_TRUE(SetAction("active", &caption, &prompt, &limit));
    EXPECT_EQ(caption, "Set Config");
    EXPECT_EQ(prompt, "Active Config is doing...");
    EXPECT_EQ(limit, 15);
    // The progress dialog is freed and its global cleared once it finishes.
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !Sets().empty() && !Form->Binder->Busy; }));
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "2.1=1"});
}

TEST_F(MultiConfigAgent, ClosingFreesTheDialog)
{
    Open();
    // Closing the form from inside its own modal loop must free the edit dialog and drop the
    // binder.
    AfterActivate run(Form.get(), [&] { Form->Close(); });
    Form->ShowModal();
    EXPECT_EQ(MultiConfigControlEditForm, nullptr);
    EXPECT_EQ(Form->Binder, nullptr);
}

}  // namespace
