// The IP interface table and its add/edit dialog against the simulated switch: the read, an
// add, an edit and a delete with exactly the columns each sends, and the add checks that refuse.
#include "dialogs/layer3_system/IPCtrlEditUnit.h"
#include "dialogs/layer3_system/IPCtrlUnit.h"
#include "platform/Timer.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/L3SysTestSupport.h"
#include "support/ModalWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::Captions;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;
using l3_test::WaitIdle;

// Every interface-table OID used here is this prefix, then the column number, then the address as
// the row index. From the writes checked here: column 3 is the name, 4 the mask, 5 the VLAN, 6 the
// mode (manual 2, dhcp 4), 7 the secondary flag (1 true, 2 false) and 8 the row status.
const std::string Col = "1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.";

class IpCtrlAgent : public l3_test::L3Fixture {
protected:
    void SetUp() override
    {
        L3Fixture::SetUp();
        // Row 10.90.90.1: the system interface, primary on VlanName1; row 10.90.90.2: a
        // secondary interface on VlanName1; IF indexes 1 and 2.
        Switch->setValue(Col + "2.10.90.90.2", "integer", "2");
        Switch->setValue(Col + "3.10.90.90.1", "string", "System");
        Switch->setValue(Col + "5.10.90.90.2", "string", "VlanName1");
        Switch->setValue(Col + "7.10.90.90.1", "integer", "2");
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture's teardown runs.
        Form.reset();
        L3Fixture::TearDown();
    }

    void Open(int Rows = 2)
    {
        Form = std::make_unique<TIpCtrlForm>(nullptr);
        IpCtrlForm = Form.get();
        // Waiting for the row count and a binder that is no longer busy means the first read has
        // fully ended.
        ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == Rows && !Form->Binder->Busy; }));
        // The edit dialog comes from the IPCtrlEdtForm global, which must exist once the form has
        // loaded.
        Dlg = IPCtrlEdtForm;
        ASSERT_NE(Dlg, nullptr);
    }

    // Row 10.90.90.3: a primary interface alone on VlanName3, so that rows 1 and 2 both name an
    // interface that may be deleted and edited. Then the form, shown, with its three rows.
    void OpenShownWithThreeRows()
    {
        const std::string row = ".10.90.90.3";
        const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cells = {
            {"2", {"integer", "3"}}, {"3", {"string", "if3"}},   {"4", {"ipaddress", "255.255.255.0"}},
            {"5", {"string", "VlanName3"}}, {"6", {"integer", "1"}}, {"7", {"integer", "2"}},
            {"8", {"integer", "1"}}, {"9", {"integer", "2"}}};
        for (const auto &c : cells)
            Switch->setValue(Col + c.first + row, c.second.first, c.second.second);
        Open(3);
        // The form is shown because the tests that use this method drive it with mouse clicks on
        // visible controls.
        Form->Show();
        ASSERT_TRUE(PumpUntil([&] { return Form->Visible(); }));
    }

    // The edit of the selected row as the device gets it: mode dhcp, the row's secondary flag, active.
    std::vector<std::string> EditOf(const std::string &Address) const
    {
        const std::string secondary = Address == "10.90.90.2" ? "1" : "2";
        return {Col + "6." + Address + "=4", Col + "7." + Address + "=" + secondary, Col + "8." + Address + "=1"};
    }

    // Fills the add dialog; an empty choice text leaves that combo without a choice.
    void FillAdd(const std::string &Ip, const std::string &Index, const std::string &Name, const std::string &Mask,
                 const std::string &Vlan, const std::string &Mode, const std::string &Secondary,
                 const std::string &Oper)
    {
        Dlg->edtIPAddr->SetText(Ip);
        Dlg->edtIndex->SetText(Index);
        Dlg->edtInterface->SetText(Name);
        Dlg->edtMask->SetText(Mask);
        Dlg->edtVlan->SetText(Vlan);
        auto choose = [](TComboBox *c, const std::string &Text) {
            // An empty choice text maps to item index -1, which leaves that combo with nothing
            // chosen.
            c->SetItemIndex(Text.empty() ? -1 : c->Items()->IndexOf(Text));
        };
        choose(Dlg->cbxMode, Mode);
        choose(Dlg->cbxSecondary, Secondary);
        choose(Dlg->cbxOper, Oper);
    }

    std::unique_ptr<TIpCtrlForm> Form;
    TIPCtrlEdtForm *Dlg = nullptr;
};

TEST_F(IpCtrlAgent, OpensAndListsTheInterfaces)
{
    Open();
    EXPECT_EQ(Captions(Form->ListView1), (std::vector<std::string>{"10.90.90.1", "10.90.90.2"}));
    EXPECT_EQ(Form->stbResult->Panels()->Items(0)->Text(), "(VtSNMP++) Ok!");
    EXPECT_TRUE(Form->btnAdd->Enabled());
    EXPECT_FALSE(Form->btnDel->Enabled());
    EXPECT_FALSE(Form->btnEdit->Enabled());
    // The system row cannot be deleted; the other can.
    SelectRow(Form->ListView1, 0);
    // Selecting the system row disables Delete and also Add, while Edit stays enabled.
    EXPECT_FALSE(Form->btnDel->Enabled());
    EXPECT_TRUE(Form->btnEdit->Enabled());
    EXPECT_FALSE(Form->btnAdd->Enabled());
    // Selecting a row fills the dialog's fields before the dialog is opened.
    EXPECT_EQ(Dlg->edtInterface->Text(), "System");
    SelectRow(Form->ListView1, 1);
    EXPECT_TRUE(Form->btnDel->Enabled());
}

TEST_F(IpCtrlAgent, AddCreatesTheRowWithItsWritableColumns)
{
    Open();
    ScriptedBoxes boxes;
    AfterActivate run(Dlg, [&] {
        EXPECT_EQ(Dlg->btnSet->Caption(), "Add");
        EXPECT_EQ(Dlg->cbxState->Text(), "createAndGo");
        EXPECT_FALSE(Dlg->cbxState->Enabled());
        FillAdd("10.1.1.1", "7", "if7", "255.0.0.0", "v7", "manual", "false", "up");
        Dlg->btnSet->Click();
        EXPECT_NE(Dlg->ModalResult(), mrNone);  // closed once the device took the row
    });
    Form->btnAdd->Click();
    ASSERT_TRUE(run.Ran());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Dlg->Caption(), "IP Control Table(Add): 127.0.0.1");
    // The six writes are columns 3 to 8. The If Index typed, 7, is not among them.
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 6; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3.10.1.1.1=if7", Col + "4.10.1.1.1=255.0.0.0",
                                                Col + "5.10.1.1.1=v7", Col + "6.10.1.1.1=2", Col + "7.10.1.1.1=2",
                                                Col + "8.10.1.1.1=4"}));
    // Set with refresh reads the table again.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 3 && !Form->Binder->Busy; }));
}

TEST_F(IpCtrlAgent, AddChecksRefuseWithTheirMessageAndSendNothing)
{
    Open();
    struct Case {
        const char *Ip, *Index, *Name, *Mask, *Vlan, *Mode, *Secondary, *Oper;
        const char *Message;
    };
    const Case cases[] = {
        {"0.0.0.0", "7", "n", "255.0.0.0", "v7", "manual", "false", "up", "Please input valid IP Address."},
        {"127.0.0.1", "7", "n", "255.0.0.0", "v7", "manual", "false", "up", "Please input valid IP Address."},
        {"224.0.0.1", "7", "n", "255.0.0.0", "v7", "manual", "false", "up", "Please input valid IP Address."},
        {"1.2.3", "7", "n", "255.0.0.0", "v7", "manual", "false", "up", "Please input valid IP Address."},
        {"11.1.1.1", "7", "n", "255.255.255.255", "v7", "manual", "false", "up", "Please input valid Subnet Mask."},
        {"11.1.1.1", "7", "n", "", "v7", "manual", "false", "up", "Please input valid Subnet Mask."},
        {"10.90.90.77", "7", "n", "255.255.255.0", "v7", "manual", "false", "up",
         "There is an same interface, please modify IP or Subnet Mask!"},
        {"11.1.1.1", "", "n", "255.0.0.0", "v7", "manual", "false", "up", "Please input If Index."},
        {"11.1.1.1", "2", "n", "255.0.0.0", "v7", "manual", "false", "up", "Please input different If Index."},
        {"11.1.1.1", "7", "", "255.0.0.0", "v7", "manual", "false", "up", "Please input Interface Name."},
        {"11.1.1.1", "7", "System", "255.0.0.0", "v7", "manual", "false", "up",
         "Please input different Interface Name."},
        {"11.1.1.1", "7", "n", "255.0.0.0", "v7", "manual", "", "up", "Please choose Secondary."},
        {"11.1.1.1", "7", "n", "255.0.0.0", "VlanName1", "manual", "false", "up",
         "This vlan has been used to create primary interface.\nPlease choose true in Secondary"},
        {"11.1.1.1", "7", "n", "255.0.0.0", "VlanName1", "manual", "true", "up",
         "A VLAN can just create two interface."},
        {"11.1.1.1", "7", "n", "255.0.0.0", "v7", "manual", "true", "up",
         "You should create primary interface at first."},
        {"11.1.1.1", "7", "n", "255.0.0.0", "v7", "", "false", "up", "Please choose Mode"},
        {"11.1.1.1", "7", "n", "255.0.0.0", "v7", "manual", "false", "", "Please choose Link State"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message);
        ScriptedBoxes boxes;
        bool stayedOpen = false;
        AfterActivate run(Dlg, [&] {
            FillAdd(c.Ip, c.Index, c.Name, c.Mask, c.Vlan, c.Mode, c.Secondary, c.Oper);
            Dlg->btnSet->Click();
            stayedOpen = Dlg->ModalResult() == mrNone;
            // What was typed stays in place after the refusal.
            EXPECT_EQ(Dlg->edtIPAddr->Text(), c.Ip);
        });
        Form->btnAdd->Click();
        ASSERT_TRUE(run.Ran());
        // A refusal keeps the dialog open, so each case is its own modal session.
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    // No refused case sends anything.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(IpCtrlAgent, WithAnEmptyTableASecondaryIsRefusedAndTheIfIndexNotTested)
{
    // Removing columns 2 to 9 of both rows leaves the switch with an empty table.
    for (const char *ip : {"10.90.90.1", "10.90.90.2"})
        for (int column = 2; column <= 9; ++column)
            Switch->removeSubtree(Col + std::to_string(column) + "." + ip);
    Form = std::make_unique<TIpCtrlForm>(nullptr);
    IpCtrlForm = Form.get();
    // There is no row count to wait for, so the wait is only for the binder to go idle.
    ASSERT_TRUE(WaitIdle(Form->Binder));
    Dlg = IPCtrlEdtForm;
    ASSERT_EQ(Form->ListView1->Items()->Count(), 0);
    ScriptedBoxes boxes;
    AfterActivate run(Dlg, [&] {
        FillAdd("11.1.1.1", "", "n", "255.0.0.0", "v7", "manual", "true", "up");
        Dlg->btnSet->Click();
    });
    Form->btnAdd->Click();
    // The If Index is empty in this case, yet the refusal comes from the secondary check and not
    // from the If Index check.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"You should create primary interface at first."});
    EXPECT_TRUE(Sets().empty());
}

TEST_F(IpCtrlAgent, EditSendsModeSecondaryAndStateOnly)
{
    Open();
    SelectRow(Form->ListView1, 1);
    ScriptedBoxes boxes;
    AfterActivate run(Dlg, [&] {
        EXPECT_EQ(Dlg->btnSet->Caption(), "Edit");
        // In an edit, the address and the link state are locked and the mode can be changed.
        EXPECT_FALSE(Dlg->edtIPAddr->Enabled());
        EXPECT_FALSE(Dlg->cbxOper->Enabled());
        EXPECT_TRUE(Dlg->cbxMode->Enabled());
        Dlg->cbxMode->SetItemIndex(3);  // dhcp
        Dlg->btnSet->Click();
    });
    Form->btnEdit->Click();
    ASSERT_TRUE(run.Ran());
    EXPECT_EQ(Dlg->Caption(), "IP Control Table(Edit): 127.0.0.1");
    // An edit writes only three columns: mode, secondary and status. The status is 1 (active), not
    // createAndGo.
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() == 3 && !Form->Binder->Busy; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "6.10.90.90.2=4", Col + "7.10.90.90.2=1",
                                                Col + "8.10.90.90.2=1"}));
    // After the edit no row is selected, so Edit and Delete are disabled.
    EXPECT_FALSE(Form->btnEdit->Enabled());
    EXPECT_FALSE(Form->btnDel->Enabled());
    // The flags are back: a later add sends every writable column again.
    for (int i = 0; i < Form->Binder->Request->VarList.GetCount(); ++i)
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, Form->SavedAccessFlags[static_cast<size_t>(i)]);
}

TEST_F(IpCtrlAgent, DeleteSendsDestroyAloneAndKeepsPrimariesWithASecondary)
{
    Open();
    ScriptedBoxes boxes;
    // The primary of VlanName1 still carries a secondary.
    Switch->setValue(Col + "3.10.90.90.1", "string", "Primary");
    Form->btnRefresh->Click();
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 2 && !Form->Binder->Busy; }));
    SelectRow(Form->ListView1, 0);
    Form->btnDel->Click();
    // The refused delete sends nothing.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The secondary interface must be deleted first!"});
    EXPECT_TRUE(Sets().empty());

    SelectRow(Form->ListView1, 1);
    Form->btnDel->Click();
    ASSERT_TRUE(PumpUntil([&] { return !Sets().empty() && !Form->Binder->Busy; }));
    // Deleting sends status 6 (destroy) on column 8 alone.
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "8.10.90.90.2=6"});
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 1 && !Form->Binder->Busy; }));
    EXPECT_FALSE(Form->btnDel->Enabled());
}

TEST_F(IpCtrlAgent, ARefusedWriteKeepsTheDialogOpenAndItsErrorOnPanelZero)
{
    // The form's own asynchronous mode: the dialog waits for the device's answer.
    enum Action { Add, Edit, Delete };
    const struct {
        const char *Name;
        Action Act;
    } cases[] = {{"add", Add}, {"edit", Edit}, {"delete", Delete}};
    Open();
    // From here on the switch refuses writes under the interface table.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(Form->Binder->Mode, 1);
        // The panel is cleared so the check below reads only this case's text.
        Form->stbResult->Panels()->Items(0)->SetText("");
        ScriptedBoxes boxes;
        bool stayedOpen = false;
        if (c.Act == Delete) {
            SelectRow(Form->ListView1, 1);
            Form->btnDel->Click();
        } else {
            AfterActivate run(Dlg, [&] {
                if (c.Act == Add)
                    FillAdd("10.1.1.1", "7", "if7", "255.0.0.0", "v7", "manual", "false", "up");
                else
                    Dlg->cbxMode->SetItemIndex(3);  // dhcp
                Dlg->btnSet->Click();
                stayedOpen = Dlg->ModalResult() == mrNone;
                if (c.Act == Add) {
                    EXPECT_EQ(Dlg->edtInterface->Text(), "if7");  // kept for a retry
                }
            });
            if (c.Act == Add) {
                Form->btnAdd->Click();
            } else {
                SelectRow(Form->ListView1, 1);
                Form->btnEdit->Click();
            }
            ASSERT_TRUE(run.Ran());
            EXPECT_TRUE(stayedOpen);
        }
        // The binder must be idle before its panel text and access flags are read.
        ASSERT_TRUE(WaitIdle(Form->Binder, 30000));
        const std::string panel = Form->stbResult->Panels()->Items(0)->Text();
        // An rfind at position 0 tests that the panel text starts with "Set: ".
        EXPECT_EQ(panel.rfind("Set: ", 0), 0u) << panel;
        EXPECT_EQ(panel.find("Ok!"), std::string::npos) << panel;
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(Sets().empty());
        // A refused write leaves both rows listed as before.
        EXPECT_EQ(Captions(Form->ListView1), (std::vector<std::string>{"10.90.90.1", "10.90.90.2"}));
        // Every access flag must equal the one the form saved, or a later write would send a
        // different set of columns.
        for (int i = 0; i < Form->Binder->Request->VarList.GetCount(); ++i)
            EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access,
                      Form->SavedAccessFlags[static_cast<size_t>(i)]);
    }
}

TEST_F(IpCtrlAgent, AFailedEditShowsItsErrorAndRestoresTheFlags)
{
    Open();
    Form->Binder->Mode = 0;  // so the failure arrives as an exception in the handler
    Switch->genErrSubtree("1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1");
    SelectRow(Form->ListView1, 1);
    ScriptedBoxes boxes;
    bool stayedOpen = false;
    AfterActivate run(Dlg, [&] {
        Dlg->btnSet->Click();
        stayedOpen = Dlg->ModalResult() == mrNone;
    });
    Form->btnEdit->Click();
    // The refused edit leaves the dialog open, and the error appears on panel 0.
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(Form->stbResult->Panels()->Items(0)->Text().empty());
    EXPECT_NE(Form->stbResult->Panels()->Items(0)->Text(), "(VtSNMP++) Ok!");
    for (int i = 0; i < Form->Binder->Request->VarList.GetCount(); ++i)
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, Form->SavedAccessFlags[static_cast<size_t>(i)]);
}

// Runs Body once, from the first turn of the message loop at which Ready holds (a user's second
// click while the first one waits). Run inside a modal window, it answers that window meanwhile.
class OnceReady {
public:
    OnceReady(std::function<bool()> Ready, std::function<void()> Body)
        : FTimer(new TTimer(nullptr)), FReady(std::move(Ready)), FBody(std::move(Body))
    {
        // The timer fires about every millisecond and checks Ready on each tick.
        FTimer->SetInterval(1);
        FTimer->SetOnTimer([this](TObject *) {
            // Ran, together with disabling the timer before Body, keeps Body to a single run.
            if (Ran || !FReady())
                return;
            FTimer->SetEnabled(false);
            std::optional<modal_watch::Answering> answering;
            // A zero result means no modal loop is running, so there is nothing to answer and
            // answering stays empty.
            if (const uint64_t loop = modal_watch::InnermostLoop())
                answering.emplace(loop);
            FBody();
            Ran = true;
        });
        FTimer->SetEnabled(true);
    }
    bool Ran = false;

private:
    std::unique_ptr<TTimer> FTimer;
    std::function<bool()> FReady;
    std::function<void()> FBody;
};

// The binder's SET has gone out and waits for the device's answer.
bool SetWaitsAtTheDevice(const VtSNMPRequest2Edits *Binder)
{
    // Busy alone would also hold during a read. A pending request on the session means the write
    // has gone out and has not been answered.
    return Binder && Binder->Busy && VtSNMPSession->pending() > 0;
}

TEST_F(IpCtrlAgent, ARowSelectedDuringTheReadIsNoLongerSelectedOnceTheAddDialogCloses)
{
    OpenShownWithThreeRows();
    TListView *list = Form->ListView1;
    // The row is chosen while the table is read again, slowly (each object waits); the read's
    // end enables Add.
    Switch->setDelay(150);
    gui_test::MouseClickControl(Form->btnRefresh);
    // The list already shows three rows while the slowed walk is still busy, so the row below is
    // clicked during the read.
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() == 3 && Form->Binder->Busy; }, 60000));
    gui_test::MouseClickRow(list, 2);
    ASSERT_TRUE(Form->Binder->Busy);
    // The delay is removed once the click is made, so the walk can end.
    Switch->setDelay(0);
    ASSERT_NE(list->Selected(), nullptr);
    ASSERT_TRUE(WaitIdle(Form->Binder));
    ASSERT_NE(list->Selected(), nullptr);
    // The selection survives the end of the read, and the read's end enables Add even though a row
    // is selected.
    ASSERT_TRUE(Form->btnAdd->Enabled());

    ScriptedBoxes boxes;
    {
        // Another interface is typed in the add dialog, which is then closed.
        AfterActivate add(Dlg, [&] {
            FillAdd("10.5.5.5", "5", "if5", "255.0.0.0", "v5", "manual", "false", "up");
            gui_test::MouseClickControl(Dlg->btnClose);
        });
        gui_test::MouseClickControl(Form->btnAdd);
        ASSERT_TRUE(add.Ran());
    }
    // Closing the add dialog clears the selection, so the row chosen during the read is no longer
    // selected.
    EXPECT_EQ(list->Selected(), nullptr);
    EXPECT_FALSE(Form->btnEdit->Enabled());
    EXPECT_FALSE(Form->btnDel->Enabled());
    EXPECT_TRUE(Form->btnAdd->Enabled());
    {
        // Nothing to edit: no dialog, no write of what the add dialog held. A dialog that came
        // all the same is noted and closed from inside its loop.
        struct NotedIfShown {
            TForm *Form;
            TNotifyEvent Saved;
            bool Shown = false;
            // The dialog's own OnActivate is kept and put back by the destructor. Until then, any
            // activation is recorded and the dialog is closed from inside its own loop.
            explicit NotedIfShown(TForm *F) : Form(F), Saved(F->OnActivate)
            {
                Form->OnActivate = [this](TObject *) {
                    Shown = true;
                    Form->Close();
                };
            }
            ~NotedIfShown() { Form->OnActivate = Saved; }
        } edit(Dlg);
        gui_test::MouseClickControl(Form->btnEdit);
        // Wait for the session to have nothing pending as well as for the binder, so that a late
        // write would still be recorded before the check below.
        ASSERT_TRUE(PumpUntil([] { return VtSNMPSession->pending() == 0; }));
        ASSERT_TRUE(WaitIdle(Form->Binder));
        EXPECT_FALSE(edit.Shown);
    }
    // Nothing was written: not the edit, and not what the add dialog held.
    EXPECT_TRUE(SetRequests().empty());

    // A row chosen now is the one edited.
    gui_test::MouseClickRow(list, 2);
    ASSERT_NE(list->Selected(), nullptr);
    const std::string chosen = list->Selected()->Caption();
    ASSERT_TRUE(Form->btnEdit->Enabled());
    {
        AfterActivate edit(Dlg, [&] {
            EXPECT_EQ(Dlg->edtIPAddr->Text(), chosen);
            Dlg->cbxMode->SetItemIndex(3);  // dhcp
            gui_test::MouseClickControl(Dlg->btnSet);
        });
        gui_test::MouseClickControl(Form->btnEdit);
        ASSERT_TRUE(edit.Ran());
    }
    ASSERT_TRUE(PumpUntil([&] { return !SetRequests().empty() && !Form->Binder->Busy; }));
    ASSERT_TRUE(WaitIdle(Form->Binder));
    // The only write is the edit of the row chosen after the add dialog closed.
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{EditOf(chosen)});
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(IpCtrlAgent, ASecondSetWhileTheEditWaitsLeavesEveryColumnInTheNextWrites)
{
    OpenShownWithThreeRows();
    TListView *list = Form->ListView1;
    const auto before = gui_test::Rows(list);
    gui_test::MouseClickRow(list, 2);
    ASSERT_NE(list->Selected(), nullptr);
    const std::string chosen = list->Selected()->Caption();
    ScriptedBoxes boxes;
    // Each object of the SET waits: the second click comes while the first SET does.
    Switch->setDelay(500);
    {
        AfterActivate edit(Dlg, [&] {
            Dlg->cbxMode->SetItemIndex(3);  // dhcp
            // The second click is made from inside the dialog's modal loop, once the first SET
            // waits at the device.
            OnceReady second([&] { return SetWaitsAtTheDevice(Form->Binder); }, [&] {
                EXPECT_TRUE(Form->Binder->Busy);
                gui_test::MouseClickControl(Dlg->btnSet);
                // Clearing the delay lets the first SET complete.
                Switch->setDelay(0);
            });
            gui_test::MouseClickControl(Dlg->btnSet);
            // Ran is already true when the first click returns, so messages were handled while
            // that click waited for the device.
            EXPECT_TRUE(second.Ran);
        });
        gui_test::MouseClickControl(Form->btnEdit);
        ASSERT_TRUE(edit.Ran());
    }
    ASSERT_TRUE(PumpUntil([&] { return !SetRequests().empty() && !Form->Binder->Busy; }));
    ASSERT_TRUE(WaitIdle(Form->Binder));
    // The second click sent no write of its own; only one edit went out.
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{EditOf(chosen)});
    // The read after the edit shows every column where it was.
    auto after = gui_test::Rows(list);
    ASSERT_EQ(after.size(), before.size());
    for (size_t r = 0; r < after.size(); ++r) {
        SCOPED_TRACE(before[r][0]);
        ASSERT_EQ(after[r].size(), before[r].size());
        for (size_t c = 0; c < after[r].size(); ++c)
            if (c != 5) {  // the mode, which the edit changed
                EXPECT_EQ(after[r][c], before[r][c]) << "column " << c;
            }
    }

    // The next add carries the name, the mask and the VLAN.
    Switch->clearSetRecord();
    // The edit leaves no row selected, and Add is enabled.
    ASSERT_EQ(list->Selected(), nullptr);
    ASSERT_TRUE(Form->btnAdd->Enabled());
    {
        AfterActivate add(Dlg, [&] {
            FillAdd("10.1.1.1", "7", "if7", "255.0.0.0", "v7", "manual", "false", "up");
            gui_test::MouseClickControl(Dlg->btnSet);
        });
        gui_test::MouseClickControl(Form->btnAdd);
        ASSERT_TRUE(add.Ran());
    }
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() == 4 && !Form->Binder->Busy; }));
    EXPECT_EQ(SetRequests(), (std::vector<std::vector<std::string>>{
                                 {Col + "3.10.1.1.1=if7", Col + "4.10.1.1.1=255.0.0.0", Col + "5.10.1.1.1=v7",
                                  Col + "6.10.1.1.1=2", Col + "7.10.1.1.1=2", Col + "8.10.1.1.1=4"}}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(IpCtrlAgent, DeleteAfterStopDestroysTheSelectedRow)
{
    OpenShownWithThreeRows();
    TListView *list = Form->ListView1;
    ScriptedBoxes boxes;
    // Stop comes before the selection; the delete still goes out and succeeds.
    gui_test::MouseClickControl(Form->btnStop);
    gui_test::MouseClickRow(list, 2);
    ASSERT_NE(list->Selected(), nullptr);
    const std::string chosen = list->Selected()->Caption();
    ASSERT_TRUE(Form->btnDel->Enabled());
    gui_test::MouseClickControl(Form->btnDel);
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() == 2 && !Form->Binder->Busy; }));
    // Status 6 (destroy) is the only column written for the chosen row.
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{{Col + "8." + chosen + "=6"}});
    EXPECT_EQ(gui_test::FindRow(list, chosen), nullptr);
    EXPECT_EQ(gui_test::PanelText(Form->stbResult), "(VtSNMP++) Ok!");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(IpCtrlAgent, ASecondDeleteClickWhileTheFirstWaitsSendsNothing)
{
    OpenShownWithThreeRows();
    TListView *list = Form->ListView1;
    ScriptedBoxes boxes;
    gui_test::MouseClickRow(list, 2);
    ASSERT_NE(list->Selected(), nullptr);
    const std::string chosen = list->Selected()->Caption();
    // The SET waits at the device: the second click comes while it does.
    Switch->setDelay(1000);
    // The second click happens only once the first delete's SET is out and unanswered.
    OnceReady second([&] { return SetWaitsAtTheDevice(Form->Binder); }, [&] {
        EXPECT_TRUE(Form->Binder->Busy);
        gui_test::MouseClickControl(Form->btnDel);
        Switch->setDelay(0);
    });
    gui_test::MouseClickControl(Form->btnDel);
    ASSERT_TRUE(PumpUntil([&] { return second.Ran; }));
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() == 2 && !Form->Binder->Busy; }));
    // Waiting for the session to have nothing pending means a write from the second click would
    // already be recorded.
    ASSERT_TRUE(PumpUntil([] { return VtSNMPSession->pending() == 0; }));
    ASSERT_TRUE(WaitIdle(Form->Binder));
    // Only one destroy went out, so the second click sent nothing.
    EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{{Col + "8." + chosen + "=6"}});
    EXPECT_EQ(gui_test::FindRow(list, chosen), nullptr);
    EXPECT_EQ(list->Items()->Count(), 2);
    // With the chosen row gone, nothing is selected and Delete is disabled.
    EXPECT_FALSE(Form->btnDel->Enabled());
    EXPECT_TRUE(boxes.Texts().empty());
}

// An edit the device refuses while a Refresh still walks the table: panel 0 keeps the refusal once
// the walk has ended, and the user's next Refresh answers there with the read's own words.
TEST_F(IpCtrlAgent, ARefusedEditStaysInPanelZeroOverTheWalkRunningMeanwhile)
{
    OpenShownWithThreeRows();
    TListView *list = Form->ListView1;
    ScriptedBoxes boxes;
    // From here on the switch refuses writes under the interface table.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1");
    // Each value waits at the device (a row's step well within the request's time-out); the write
    // queues behind the walk's step then under way, the walk's next step behind the write.
    Switch->setDelay(250);
    gui_test::MouseClickControl(Form->btnRefresh);
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() >= 1; }));
    ASSERT_TRUE(Form->Binder->Busy);
    gui_test::MouseClickRow(list, 0);
    ASSERT_TRUE(Form->btnEdit->Enabled());
    bool readRunning = false;
    AfterActivate run(Dlg, [&] {
        Dlg->cbxMode->SetItemIndex(Dlg->cbxMode->Items()->IndexOf("dhcp"));
        gui_test::MouseClickControl(Dlg->btnSet);
        // This records that the walk was still running when the refused Set returned.
        readRunning = Form->Binder->Busy != 0;
    });
    gui_test::MouseClickControl(Form->btnEdit);
    ASSERT_TRUE(run.Ran());
    ASSERT_TRUE(readRunning);
    const std::string refused = gui_test::PanelText(Form->stbResult);
    EXPECT_EQ(refused.rfind("Set: ", 0), 0u) << refused;
    EXPECT_EQ(refused.find("Ok!"), std::string::npos) << refused;
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() == 3 && !Form->Binder->Busy; }));
    // The walk's own end does not overwrite the refusal on panel 0.
    EXPECT_EQ(gui_test::PanelText(Form->stbResult), refused);
    EXPECT_TRUE(Sets().empty());

    Switch->setDelay(0);
    // With the delay and the faults cleared, the next Refresh reads normally and writes its own
    // result to the panel.
    Switch->clearFaults();
    gui_test::MouseClickControl(Form->btnRefresh);
    ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() == 3 && !Form->Binder->Busy; }));
    EXPECT_EQ(gui_test::PanelText(Form->stbResult), "(VtSNMP++) Ok!");
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
