// The MSTP port dialog and its edit dialog on the simulated switch: an edit sends the port's
// writable settings, with the admin hello time only under MSTP.
#include "dialogs/layer2/MSTPPortStateEditFormUnit.h"
#include "dialogs/layer2/MSTPPortStateFormUnit.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using vsa_test::PumpUntil;
using vsa_test::WhenModal;

// Tests the MSTP port state dialog and its modal edit dialog against the simulated switch. Open
// builds the port form, points the global MSTPPortStateForm at it, waits for the port table read
// and clears the write record. TearDown nulls that pointer before the fixture's own teardown,
// because the form has been destroyed by then. Selecting a row fills the global
// MSTPPortStateEditForm. WhenModal and AfterActivate run scripted clicks inside the edit dialog
// while the btnEdit handler waits on it. Port is the prefix of the port table columns, with the
// port index appended, and Version is the spanning-tree version scalar, whose value 2 is shown as
// mstp.
const std::string Port = "1.3.6.1.4.1.32473.12.15.2.4.1.";
const std::string Version = "1.3.6.1.4.1.32473.12.15.1.2.0";

class MstpPortAgent : public vsa_test::DeviceFixture {
protected:
    std::unique_ptr<TMSTPPortStateForm> Open()
    {
        auto form = std::make_unique<TMSTPPortStateForm>(nullptr);
        MSTPPortStateForm = form.get();
        EXPECT_TRUE(PumpUntil([&] { return form->PortRequest->Busy == 0; }));
        Switch->clearSetRecord();
        return form;
    }
    void TearDown() override
    {
        MSTPPortStateForm = nullptr;
        DeviceFixture::TearDown();
    }
    // Clicks the row with the mouse so the selection handlers run as they would for a user.
    static void SelectRow(TListView *Lv, int Row) { gui_test::MouseClickRow(Lv, Row); }
};

TEST_F(MstpPortAgent, ListsEveryPortAndEnablesEditOnlyWithASelection)
{
    auto form = Open();
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 12);
    // With the version left at its default, the label reads stp.
    EXPECT_EQ(form->lblSTPVersion->Caption(), "stp");
    EXPECT_FALSE(form->btnEdit->Enabled());
    SelectRow(form->lvMSTPPortState, 2);
    EXPECT_TRUE(form->btnEdit->Enabled());
    // Selecting row 2 puts port index 3 into the edit dialog.
    EXPECT_EQ(MSTPPortStateEditForm->edtPortIndex->Text(), "3");
}

TEST_F(MstpPortAgent, EditSendsTheAdminHelloTimeOnlyUnderMstp)
{
    struct Case {
        const char *Version;  // device value
        std::vector<std::string> Sent;
    };
    // Version 1 sends seven columns. Version 2 also sends column 3 first, the admin hello time.
    const Case cases[] = {
        {"1", {Port + "4.3=2", Port + "5.3=3", Port + "6.3=1", Port + "7.3=1", Port + "9.3=0", Port + "11.3=3",
               Port + "12.3=3"}},
        {"2", {Port + "3.3=3", Port + "4.3=2", Port + "5.3=3", Port + "6.3=1", Port + "7.3=1", Port + "9.3=0",
               Port + "11.3=3", Port + "12.3=3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Version);
        Switch->setValue(Version, "integer", c.Version);
        auto form = Open();
        SelectRow(form->lvMSTPPortState, 2);
        TMSTPPortStateEditForm *edit = MSTPPortStateEditForm;
        bool operDisabled = false;
        // Runs once the edit dialog is modal. It records whether all four oper fields are
        // disabled, picks "disabled" for the port, and clicks the dialog's Edit to send.
        WhenModal inside([&] {
            operDisabled = !edit->edtPortIndex->Enabled() && !edit->edtOperHelloTime->Enabled() &&
                           !edit->cbxOperEdgePort->Enabled() && !edit->cbxOperP2P->Enabled();
            edit->cbxPortEnable->SetItemIndex(edit->cbxPortEnable->Items()->IndexOf("disabled"));
            edit->btnEdit->Click();
        });
        // The call returns only after the modal dialog has closed, by which point the writes have
        // been started.
        form->btnEditClick(nullptr);
        EXPECT_TRUE(inside.Ran());
        EXPECT_TRUE(operDisabled);
        // The port request object survives the edit.
        EXPECT_EQ(form->PortRequest->Request->Alive, 1);
        EXPECT_TRUE(PumpUntil([&] { return form->PortRequest->Busy == 0; }));
        EXPECT_EQ(Sets(), c.Sent);
        // Edit is disabled again after the write, until a row is selected anew.
        EXPECT_FALSE(form->btnEdit->Enabled());
        // The table is read again, with the admin hello time taking part once more.
        EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 12);
        // The third variable of the request is read-write again after the write, so the read that
        // follows covers it.
        EXPECT_EQ(form->PortRequest->Request->VarList.Item(2)->Access, VtAccess::readwrite);
        Switch->clearSetRecord();
    }
}

TEST_F(MstpPortAgent, RefusedEditGoesToTheMemoAndLeavesNoColumnOut)
{
    Switch->setValue(Version, "integer", "1");
    auto form = Open();
    SelectRow(form->lvMSTPPortState, 0);
    // Errors on the whole port table refuse every column the edit writes.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.15.2.4");
    WhenModal inside([&] { MSTPPortStateEditForm->btnEdit->Click(); });
    form->btnEditClick(nullptr);
    EXPECT_TRUE(PumpUntil([&] { return form->PortRequest->Busy == 0; }));
    // A refused write is not recorded by the switch.
    EXPECT_TRUE(Sets().empty());
    // The failed write's line, followed by the read that the edit started at once.
    bool refused = false;
    for (const std::string &line : form->memMsg->Lines()->ToVector())
        refused = refused || (line.rfind("Set: ", 0) == 0 && line.find("Ok!") == std::string::npos);
    EXPECT_TRUE(refused) << form->memMsg->Lines()->Text();
    // Even after the failure, the third variable is read-write again.
    EXPECT_EQ(form->PortRequest->Request->VarList.Item(2)->Access, VtAccess::readwrite);
}

TEST_F(MstpPortAgent, DoubleClickWithoutARowOnlyDisablesEdit)
{
    auto form = Open();
    // A double-click with no row under it.
    form->lvMSTPPortStateDblClick(nullptr);
    EXPECT_FALSE(form->btnEdit->Enabled());
    // The request object is kept, and nothing is sent.
    EXPECT_EQ(form->PortRequest->Request->Alive, 1);
    EXPECT_TRUE(Sets().empty());
}

// The user's acts of this dialog that read the spanning-tree version; the last two read nothing else.
enum class VersionAct { Opening, Refresh, EditDialogClosed, DoubleClickBelowRows };

// Pairs the act whose version read fails with the later act that reads the version again.
struct VersionReadCase {
    const char *Name;
    VersionAct Fails;       // the act whose read of the version fails
    VersionAct ReadsAgain;  // a later act
};

// The third case repeats the same act, so the retry goes through the same path as the failure.
const VersionReadCase VersionReadCases[] = {
    {"opening, then a double click below the rows", VersionAct::Opening, VersionAct::DoubleClickBelowRows},
    {"Refresh, then the edit dialog closed", VersionAct::Refresh, VersionAct::EditDialogClosed},
    {"the edit dialog closed, then closed again", VersionAct::EditDialogClosed, VersionAct::EditDialogClosed},
};

// The version read writes no line of its own: its failure in the memo stays until the user's
// next read of it; a success there lets it go, a failure again stays.
TEST_F(MstpPortAgent, AFailedVersionReadGivesWayOnceTheUsersNextReadOfItSucceeds)
{
    // Over SNMPv1 a missing object is an error reply at once.
    VtSNMPSecurity.Version = SnmpVersion1;
    for (const VersionReadCase &c : VersionReadCases) {
        // Each case runs twice: once with the version answered at the second read, and once
        // failing again.
        for (const bool answersAgain : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (answersAgain ? ", then answered" : ", then failing again"));
            // Resets the version each pass, because the pass before may have removed or changed
            // it.
            Switch->setValue(Version, "integer", "1");
            // A failure at opening needs the object gone before the form exists.
            if (c.Fails == VersionAct::Opening)
                Switch->removeSubtree(Version);
            auto form = Open();
            form->Show();
            // The real mouse clicks below need the window on screen.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
            const auto idle = [&] { return !form->VersionRequest->Busy && !form->PortRequest->Busy; };
            const auto lines = [&] { return form->memMsg->Lines()->ToVector(); };
            int row = 0;  // a row still selected after an edit takes no press: each edit takes the next
            const auto act = [&](VersionAct a) {
                switch (a) {
                case VersionAct::Opening:
                    break;
                case VersionAct::Refresh:
                    gui_test::MouseClickControl(form->btnRefresh);
                    break;
                case VersionAct::EditDialogClosed: {
                    SelectRow(form->lvMSTPPortState, row++);
                    ASSERT_TRUE(form->btnEdit->Enabled());
                    // Clicks the edit dialog's Close button once it activates, so the dialog
                    // closes without writing.
                    gui_test::AfterActivate close(MSTPPortStateEditForm,
                                                  [] { gui_test::MouseClickControl(MSTPPortStateEditForm->btnClose); });
                    gui_test::MouseClickControl(form->btnEdit);
                    EXPECT_TRUE(close.Ran());
                    break;
                }
                case VersionAct::DoubleClickBelowRows:
                    gui_test::MouseClickBelowRows(form->lvMSTPPortState, true);
                    break;
                }
                // Each act waits until both requests are idle, then pumps for another 200 ms so
                // late memo updates land before the checks.
                ASSERT_TRUE(PumpUntil(idle));
                gui_test::PumpFor(200);
            };

            // For the other acts, the object is removed only after a successful opening.
            if (c.Fails != VersionAct::Opening)
                Switch->removeSubtree(Version);
            act(c.Fails);
            const std::vector<std::string> failed = lines();
            ASSERT_FALSE(failed.empty());
            const std::string failure = failed.back();
            EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
            // The failure line is marked as kept.
            EXPECT_TRUE(VtSNMPRequest2Controls::ShowsKeptFailure(form->memMsg));

            // Value 2 makes a successful read visible as mstp.
            if (answersAgain)
                Switch->setValue(Version, "integer", "2");
            act(c.ReadsAgain);
            if (answersAgain) {
                EXPECT_EQ(form->lblSTPVersion->Caption(), "mstp");
                // A successful read adds no line and leaves the text as it was, but the failure is
                // no longer kept.
                EXPECT_EQ(lines(), failed);
                EXPECT_FALSE(VtSNMPRequest2Controls::ShowsKeptFailure(form->memMsg));
            } else {
                // A second failure adds exactly one line, equal to the earlier failure, and it
                // stays kept.
                EXPECT_EQ(lines().size(), failed.size() + 1);
                EXPECT_EQ(lines().back(), failure);
                EXPECT_TRUE(VtSNMPRequest2Controls::ShowsKeptFailure(form->memMsg));
            }
        }
    }
}

}  // namespace
