// The IGMP and MLD router-ports twins and the MLD group dialog on the simulated switch: the
// twins write the static and forbidden lists of one VLAN and gate Refresh on their ready flag.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/IGMPRouterPortsUnit.h"
#include "dialogs/layer2/MLD_SnoopingGroupUnit.h"
#include "dialogs/layer2/MLD_SnoopingRouterPortsUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanStpAgentSupport.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vsa_test::PumpUntil;

// The IGMP and MLD router-ports dialogs share TRouterPortsFormBase, so each test runs both through
// this table; Column is the entry prefix with its trailing dot, and the tests read column 2 as
// static ports and 4 as forbidden ones.
struct Twin {
    const char *Name;
    std::function<TRouterPortsFormBase *()> Make;
    std::string Column;  // the table's entry
};

const Twin Twins[] = {
    {"IGMP", [] { return new TIGMPRouterPortsForm(nullptr); }, "1.3.6.1.4.1.32473.11.70.9.2.11.6.1."},
    {"MLD", [] { return new TMLD_SnoopingRouterPortsForm(nullptr); }, "1.3.6.1.4.1.32473.12.34.3.4.1."},
};

// Builds the raw octet-string value a port list is compared against, one char per int.
std::string Octets(std::initializer_list<int> Bytes)
{
    std::string s;
    for (int b : Bytes)
        s += static_cast<char>(b);
    return s;
}

class SnoopingAgent : public vsa_test::DeviceFixture {
protected:
    // Waits until GetReady is 1, the opening read done, before clearing the set record, so the
    // record holds only the test's writes.
    std::unique_ptr<TRouterPortsFormBase> Open(const Twin &T)
    {
        std::unique_ptr<TRouterPortsFormBase> form(T.Make());
        EXPECT_TRUE(PumpUntil([&] { return form->GetReady == 1; }));
        Switch->clearSetRecord();
        return form;
    }
    static void SelectRow(TListView *Lv, int Row) { gui_test::MouseClickRow(Lv, Row); }
};

TEST_F(SnoopingAgent, TwinsReadEveryVlanAndLeaveTheBoxesEditable)
{
    for (const Twin &t : Twins) {
        SCOPED_TRACE(t.Name);
        auto form = Open(t);
        // The simulated switch has 12 VLANs; one unit gives 64 boxes per grid.
        EXPECT_EQ(form->ListView1->Items()->Count(), 12);
        ASSERT_EQ(form->StaticGrid->PortCheckBoxes.size(), 64u);  // one unit on a single switch
        // All three grids are editable after the read, the dynamic one too, though its boxes are
        // never written.
        for (TStackingPortUitForm *grid : {form->StaticGrid, form->DynamicGrid, form->ForbiddenGrid})
            EXPECT_TRUE(grid->PortCheckBoxes[5]->Enabled());
        EXPECT_TRUE(form->btnSet->Enabled());
    }
}

TEST_F(SnoopingAgent, SetSendsTheStaticAndForbiddenListsOfTheSelectedVlan)
{
    for (const Twin &t : Twins) {
        SCOPED_TRACE(t.Name);
        auto form = Open(t);
        // Row 1 is VLAN 2, whose static list already has box 0 checked.
        SelectRow(form->ListView1, 1);
        EXPECT_EQ(form->stVlanID->Caption(), "2");
        EXPECT_TRUE(form->StaticGrid->PortCheckBoxes[0]->Checked());
        form->StaticGrid->PortCheckBoxes[5]->SetChecked(true);
        form->ForbiddenGrid->PortCheckBoxes[0]->SetChecked(false);
        form->DynamicGrid->PortCheckBoxes[9]->SetChecked(true);  // never written
        form->btnSetClick(nullptr);
        // btnSetClick returns before the write ends; Busy falling to 0 marks its answer.
        ASSERT_TRUE(PumpUntil([&] { return form->RouterPortsRequest->Busy == 0; }));
        const auto record = Switch->setRecord();
        // Only two writes, static (column 2) and forbidden (column 4) of row 2; the dynamic change
        // is left out.
        ASSERT_EQ(record.size(), 2u);
        EXPECT_EQ(record[0].oid, t.Column + "2.2");
        // Eight octets for all 64 boxes, not just the changed ones.
        EXPECT_EQ(record[0].bytes(), Octets({0xF4, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(record[1].oid, t.Column + "4.2");
        EXPECT_EQ(record[1].bytes(), Octets({0x70, 0, 0, 0, 0, 0, 0, 0}));
        // A successful write clears the chosen VLAN, so another Set needs a new choice.
        EXPECT_EQ(form->stVlanID->Caption(), "");
    }
}

TEST_F(SnoopingAgent, SetWithoutAChosenVlanSendsNothingAndSaysSo)
{
    for (const Twin &t : Twins) {
        SCOPED_TRACE(t.Name);
        auto form = Open(t);
        form->StaticGrid->PortCheckBoxes[5]->SetChecked(true);
        ASSERT_TRUE(form->btnSet->Enabled());
        // The real button is clicked, so the form's own event path runs; PumpFor lets it run
        // before the wait of up to 30000 for the binder.
        form->btnSet->Click();
        gui_test::PumpFor(200);
        ASSERT_TRUE(PumpUntil([&] { return form->RouterPortsRequest->Busy == 0; }, 30000));
        EXPECT_TRUE(Switch->setRecord().empty());
        // The IGMP form shows the message as its memo's last line; the MLD form has no memo and
        // uses its status bar.
        const std::string said = form->Memo1 ? form->Memo1->Lines()->Strings(form->Memo1->Lines()->Count() - 1)
                                             : gui_test::PanelText(form->StatusBar1);
        EXPECT_EQ(said, "Choose the item first.");
    }
}

// Where each twin shows its failures: the IGMP memo's last line, the MLD bar's panel 0.
std::string ShownFailure(TRouterPortsFormBase *Form)
{
    if (Form->Memo1) {
        const int n = Form->Memo1->Lines()->Count();
        // An empty memo yields an empty string rather than reading line -1.
        return n ? Form->Memo1->Lines()->Get(n - 1) : std::string();
    }
    return Form->StatusBar1->Panels()->Items(0)->Text();
}

TEST_F(SnoopingAgent, ARefusedSetIsShownAndTheGridsKeepWhatWasChosen)
{
    for (const Twin &t : Twins) {
        SCOPED_TRACE(t.Name);
        Switch->clearFaults();
        auto form = Open(t);
        // Strips the trailing dot to fault the whole table entry, so both written columns are
        // refused.
        Switch->genErrSubtree(t.Column.substr(0, t.Column.size() - 1));
        SelectRow(form->ListView1, 1);
        form->StaticGrid->PortCheckBoxes[5]->SetChecked(true);
        form->btnSetClick(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return form->RouterPortsRequest->Busy == 0; }));
        const std::string shown = ShownFailure(form.get());
        // rfind at position 0 returns 0 only when the text starts with "Set: "; the line must also
        // lack "Ok!".
        EXPECT_EQ(shown.rfind("Set: ", 0), 0u) << shown;
        EXPECT_EQ(shown.find("Ok!"), std::string::npos) << shown;
        // The VLAN choice and both the old and new boxes stay as they were, ready for a retry.
        EXPECT_EQ(form->stVlanID->Caption(), "2");
        EXPECT_TRUE(form->StaticGrid->PortCheckBoxes[0]->Checked());
        EXPECT_TRUE(form->StaticGrid->PortCheckBoxes[5]->Checked());
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

TEST_F(SnoopingAgent, AFailedReadOfAnMldDialogIsShownOnPanelZero)
{
    // Type-erased accessors let one loop drive two unrelated forms: Binder gives the request
    // binder, Bar the status bar, Refresh starts a read, Table the subtree to stall.
    struct Case {
        const char *Name;
        std::function<TForm *()> Make;
        std::function<VtSNMPRequest2Edits *(TForm *)> Binder;
        std::function<TStatusBar *(TForm *)> Bar;
        std::function<void(TForm *)> Refresh;
        std::string Table;
    };
    const Case cases[] = {
        {"router ports", [] { return new TMLD_SnoopingRouterPortsForm(nullptr); },
         [](TForm *F) { return static_cast<TRouterPortsFormBase *>(F)->RouterPortsRequest; },
         [](TForm *F) { return static_cast<TRouterPortsFormBase *>(F)->StatusBar1; },
         [](TForm *F) { static_cast<TRouterPortsFormBase *>(F)->btnGetClick(nullptr); },
         "1.3.6.1.4.1.32473.12.34.3.4"},
        {"group", [] { return new TMLD_SnoopingGroupForm(nullptr); },
         [](TForm *F) { return static_cast<TMLD_SnoopingGroupForm *>(F)->GroupRequest; },
         [](TForm *F) { return static_cast<TMLD_SnoopingGroupForm *>(F)->StatusBar1; },
         [](TForm *F) { static_cast<TMLD_SnoopingGroupForm *>(F)->btnGetClick(nullptr); },
         "1.3.6.1.4.1.32473.12.34.3.3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Switch->clearFaults();
        std::unique_ptr<TForm> form(c.Make());
        VtSNMPRequest2Edits *binder = c.Binder(form.get());
        // The opening read must end before its time-out is shortened and the table stalled.
        ASSERT_TRUE(PumpUntil([&] { return binder->Busy == 0; }));
        // A short time-out makes the stalled read fail soon.
        binder->Request->Timeout = 100;
        const vt_test::ProductTimeouts silent;  // the stalled read goes unanswered
        Switch->stallSubtree(c.Table);
        c.Refresh(form.get());
        ASSERT_TRUE(PumpUntil([&] { return binder->Busy == 0; }, 30000));
        const std::string shown = c.Bar(form.get())->Panels()->Items(0)->Text();
        // Panel 0 begins with "Get: " and lacks "Ok!": the failure line, not a success.
        EXPECT_EQ(shown.rfind("Get: ", 0), 0u) << shown;
        EXPECT_EQ(shown.find("Ok!"), std::string::npos) << shown;
        // Cleared again so the next case's opening read is answered.
        Switch->clearFaults();
    }
}

TEST_F(SnoopingAgent, SecondRefreshWhileReadingIsIgnored)
{
    // Twins[0] is the IGMP form, which has the memo counted here.
    auto form = Open(Twins[0]);
    const int lines = form->Memo1->Lines()->Count();
    form->btnGetClick(nullptr);
    // A click starts a read and drops GetReady to 0; a second click while it is 0 must start
    // nothing.
    EXPECT_EQ(form->GetReady, 0);
    form->btnGetClick(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->GetReady == 1 && form->RouterPortsRequest->Busy == 0; }));
    // Exactly one new memo line shows a single read ran.
    EXPECT_EQ(form->Memo1->Lines()->Count(), lines + 1);
}

TEST_F(SnoopingAgent, FailedReadStillReopensRefreshAndTheBoxes)
{
    for (const Twin &t : Twins) {
        SCOPED_TRACE(t.Name);
        auto form = Open(t);
        const vt_test::ProductTimeouts silent;  // the stalled read goes unanswered
        // A very short time-out so the stalled read fails quickly.
        form->RouterPortsRequest->Request->Timeout = 20;
        Switch->stallSubtree(t.Column.substr(0, t.Column.size() - 1));
        form->btnGetClick(nullptr);
        // GetReady returns to 1 even after the failure, so Refresh works again and the boxes stay
        // enabled.
        ASSERT_TRUE(PumpUntil([&] { return form->GetReady == 1; }));
        EXPECT_TRUE(form->StaticGrid->PortCheckBoxes[0]->Enabled());
        // Cleared so the next twin's opening read is answered.
        Switch->clearFaults();
    }
}

TEST_F(SnoopingAgent, GroupDialogShowsAGroupAndWritesNothing)
{
    auto form = std::make_unique<TMLD_SnoopingGroupForm>(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->GroupRequest->Busy == 0; }));
    // The simulated switch holds two groups; row 1 is in VLAN 1, with box 3 a member and box 4
    // not.
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    SelectRow(form->ListView1, 1);
    EXPECT_EQ(form->stVID->Caption(), "1");
    EXPECT_FALSE(form->edtMAC->Text().empty());
    EXPECT_EQ(form->edtCount->Text().empty(), false);
    EXPECT_TRUE(form->MemberGrid->PortCheckBoxes[3]->Checked());
    EXPECT_FALSE(form->MemberGrid->PortCheckBoxes[4]->Checked());
    form->btnGetClick(nullptr);
    // A refresh clears the shown VID at once, before its read ends.
    EXPECT_EQ(form->stVID->Caption(), "");
    ASSERT_TRUE(PumpUntil([&] { return form->GroupRequest->Busy == 0; }));
    // The group dialog only reads: no write reached the switch.
    EXPECT_TRUE(Sets().empty());
}

}  // namespace
