// The system log host table and its add/edit dialog against the simulated switch: the read, an
// add, an edit and a delete with exactly the columns each sends, and the checks that refuse.
#include "dialogs/layer3_system/LogHostEditUnit.h"
#include "dialogs/layer3_system/SystemLogHostUnit.h"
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

// Column prefix of the host table: a cell's OID is this prefix, the column number, a dot and the
// row index, so Col + "2.2" is column 2 of the host at index 2.
const std::string Col = "1.3.6.1.4.1.32473.12.12.2.1.";

class SystemLogHostAgent : public l3_test::L3Fixture {
protected:
    // Runs after the fixture's setup, so the profile's host at index 1 exists and these cells add
    // a second row; Open waits for exactly two rows because of it.
    void SetUp() override
    {
        L3Fixture::SetUp();
        // A second host at index 2 beside the profile's host 10.90.90.10 at index 1.
        Switch->setValue(Col + "2.2", "ipaddress", "10.1.1.2");
        // Facility 5 is shown as "local5" in the dialog, as the selection test checks.
        Switch->setValue(Col + "3.2", "integer", "5");
        Switch->setValue(Col + "4.2", "integer", "2");
        Switch->setValue(Col + "5.2", "integer", "514");
        Switch->setValue(Col + "6.2", "integer", "2");
        Switch->setValue(Col + "7.2", "integer", "1");
    }
    // The form is destroyed before the fixture's own teardown runs, while everything the fixture
    // set up is still in place.
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    // Creates the form, sets the SystemLogHostForm global and pumps events until both rows are
    // listed and the binder is idle; the edit dialog is then taken from its global and must be set
    // by then. A failed ASSERT here leaves only Open, not the calling test.
    void Open()
    {
        Form = std::make_unique<TSystemLogHostForm>(nullptr);
        SystemLogHostForm = Form.get();
        ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 2 && !Form->Binder->Busy; }));
        Dlg = LogHostEditForm;
        ASSERT_NE(Dlg, nullptr);
    }

    // An empty text clears the selection with index -1; any other text selects the item whose text
    // matches exactly.
    static void Choose(TComboBox *Combo, const std::string &Text)
    {
        Combo->SetItemIndex(Text.empty() ? -1 : Combo->Items()->IndexOf(Text));
    }

    std::unique_ptr<TSystemLogHostForm> Form;
    TLogHostEditForm *Dlg = nullptr;
};

TEST_F(SystemLogHostAgent, OpensListsTheHostsAndFollowsTheSelection)
{
    Open();
    EXPECT_EQ(Captions(Form->ListView1),
              (std::vector<std::string>{"swSysLogServerIndex-1", "swSysLogServerIndex-2"}));
    EXPECT_EQ(Form->ListView1->Items()->Items(0)->SubItems()->Strings(0), "10.90.90.10");
    // StaticText1 holds the row count: 2 here, 3 after an add and 1 after a delete.
    EXPECT_EQ(Form->StaticText1->Caption(), "2");
    ASSERT_GT(Form->Memo1->Lines()->Count(), 0);
    EXPECT_NE(Form->Memo1->Lines()->Strings(0).find("(VtSNMP++) Ok!"), std::string::npos);
    // With no row selected, edit and delete start disabled.
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());

    // Each activation gives the form its own caption over the menu's; the user picks a row in it.
    Form->SetCaption("System Log Host Table: 127.0.0.1");
    // The checks run inside the modal loop once the form is active; run.Ran() afterwards proves
    // they did.
    AfterActivate run(Form.get(), [&] {
        SelectRow(Form->ListView1, 1);
        EXPECT_TRUE(Form->EditButton->Enabled());
        EXPECT_TRUE(Form->DeleteButton->Enabled());
        EXPECT_EQ(Dlg->IPAddrEdit->Text(), "10.1.1.2");
        EXPECT_EQ(Dlg->FacComboBox->Text(), "local5");
        EXPECT_EQ(Dlg->PortEdit->Text(), "514");
    });
    Form->ShowModal();
    EXPECT_TRUE(run.Ran());
    // Activation replaced the caption set above, turning "System Log Host Table" into "System Log
    // Host".
    EXPECT_EQ(Form->Caption(), "System Log Host: 127.0.0.1");
}

TEST_F(SystemLogHostAgent, AddCreatesTheRowAndLeavesEmptyColumnsOut)
{
    Open();
    ScriptedBoxes boxes;
    AfterActivate run(Dlg, [&] {
        EXPECT_EQ(Dlg->Caption(), "Log Host Edit: 127.0.0.1 (Add)");
        EXPECT_EQ(Dlg->cbxIndex->ItemIndex(), -1);
        EXPECT_EQ(Dlg->FacComboBox->Text(), "local0");
        EXPECT_EQ(Dlg->RowComboBox->Text(), "active");
        EXPECT_TRUE(Dlg->cbxIndex->Enabled());
        Choose(Dlg->cbxIndex, "swSysLogServerIndex-3");
        Choose(Dlg->FacComboBox, "local3");
        Choose(Dlg->SevComboBox, "warning");
        Choose(Dlg->StateComboBox, "enabled");
        Choose(Dlg->RowComboBox, "createAndGo");
        // An all-zero address may be added; an empty port is not sent.
        Dlg->IPAddrEdit->SetText("0.0.0.0");
        Dlg->PortEdit->SetText("");
        Dlg->SetButton->Click();
    });
    Form->AddButton->Click();
    ASSERT_TRUE(run.Ran());
    EXPECT_TRUE(boxes.Texts().empty());
    // Five cells go out: address, facility 3 from "local3", severity, state and row status 4
    // (createAndGo in the SNMPv2 RowStatus values); column 5 is absent because the port was left
    // empty.
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 5; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "2.3=0.0.0.0", Col + "3.3=3", Col + "4.3=2", Col + "6.3=3",
                                                Col + "7.3=4"}));
    // After the SET the table is read again until the third row appears and the binder is idle.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 3 && !Form->Binder->Busy; }));
    EXPECT_EQ(Form->StaticText1->Caption(), "3");
    // The new row is not selected, so edit stays disabled.
    EXPECT_FALSE(Form->EditButton->Enabled());
    // The flags are back after the SET.
    for (int i = 0; i < Form->Binder->Request->VarList.GetCount(); ++i)
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access,
                  Dlg->SavedAccessFlags[static_cast<size_t>(i)]);
    // Item 4 of the request must not keep the invalid bit once the SET is over.
    EXPECT_EQ(Form->Binder->Request->VarList.Item(4)->Access & VtAccess::invalid, 0);
}

TEST_F(SystemLogHostAgent, AddChecksRefuseWithTheirMessageAndSendNothing)
{
    Open();
    struct Case {
        const char *Index, *Port, *Ip, *Row;
        const char *Message;
    };
    // Shared by every port case: 513, 515 and 5999 fall in the gaps around 514 and 6000, 65536 is
    // above the top and 0 is below the bottom.
    const char *const portMessage = "The range of UDP Port for syslog is 514 or 6000-65535.";
    const Case cases[] = {
        {"", "514", "10.2.2.2", "createAndGo", "Index is needed."},
        {"swSysLogServerIndex-3", "513", "10.2.2.2", "createAndGo", portMessage},
        {"swSysLogServerIndex-3", "515", "10.2.2.2", "createAndGo", portMessage},
        {"swSysLogServerIndex-3", "5999", "10.2.2.2", "createAndGo", portMessage},
        {"swSysLogServerIndex-3", "65536", "10.2.2.2", "createAndGo", portMessage},
        {"swSysLogServerIndex-3", "0", "10.2.2.2", "createAndGo", portMessage},
        {"swSysLogServerIndex-3", "514", "", "createAndGo", "IP Address should be set."},
        {"swSysLogServerIndex-3", "514", "224.0.0.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "127.0.0.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "255.255.255.255", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "10.1.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "10.90.90.10", "createAndGo", "IP Address must be different."},
        {"swSysLogServerIndex-3", "514", "10.2.2.2", "active", "State should be createAndGo."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message);
        ScriptedBoxes boxes;
        bool stayedOpen = false;
        AfterActivate run(Dlg, [&] {
            Choose(Dlg->cbxIndex, c.Index);
            Dlg->PortEdit->SetText(c.Port);
            Dlg->IPAddrEdit->SetText(c.Ip);
            Choose(Dlg->RowComboBox, c.Row);
            Dlg->SetButton->Click();
            // A ModalResult still at mrNone means the refusal kept the dialog open.
            stayedOpen = Dlg->ModalResult() == mrNone;
            EXPECT_EQ(Dlg->IPAddrEdit->Text(), c.Ip);
        });
        Form->AddButton->Click();
        ASSERT_TRUE(run.Ran());
        EXPECT_TRUE(stayedOpen);
        // Exactly one box per case, carrying that case's text.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    // No case reached the switch.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(SystemLogHostAgent, SyslogPortRange)
{
    Open();
    const struct {
        const char *Text;
        bool Valid;
    } cases[] = {
        {"514", true},  {"6000", true},   {"65535", true}, {"513", false}, {"515", false},
        {"5999", false}, {"65536", false}, {"abc", false}, {"-1", false},  {"", false},
    };
    // Only 514 and 6000 to 65535 pass; text that is not a number, a negative value and an empty
    // field are all invalid.
    for (const auto &c : cases) {
        Dlg->PortEdit->SetText(c.Text);
        EXPECT_EQ(Dlg->IsValidSyslogPort(), c.Valid) << c.Text;
    }
}

TEST_F(SystemLogHostAgent, EditSendsTheValuesButNotTheStatusNorAnAllZeroAddress)
{
    Open();
    // Row 1 is the host at index 2, so the edit works on that row.
    SelectRow(Form->ListView1, 1);
    ScriptedBoxes boxes;
    AfterActivate run(Dlg, [&] {
        EXPECT_EQ(Dlg->Caption(), "Log Host Edit: 127.0.0.1");
        // In edit mode neither the index nor the row status can be changed.
        EXPECT_FALSE(Dlg->cbxIndex->Enabled());
        EXPECT_FALSE(Dlg->RowComboBox->Enabled());
        EXPECT_EQ(Dlg->IPAddrEdit->Text(), "10.1.1.2");
        Dlg->IPAddrEdit->SetText("0.0.0.0");
        Dlg->PortEdit->SetText("6000");
        Dlg->SetButton->Click();
    });
    Form->EditButton->Click();
    ASSERT_TRUE(run.Ran());
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 4 && !Form->Binder->Busy; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3.2=5", Col + "4.2=2", Col + "5.2=6000", Col + "6.2=2"}));
}

TEST_F(SystemLogHostAgent, EditKeepsItsOwnAddressButNotAnotherHosts)
{
    Open();
    SelectRow(Form->ListView1, 1);
    {
        ScriptedBoxes boxes;
        bool stayedOpen = false;
        AfterActivate run(Dlg, [&] {
            // The address of the other host, at index 1, is refused as a duplicate and nothing is
            // sent.
            Dlg->IPAddrEdit->SetText("10.90.90.10");
            Dlg->SetButton->Click();
            stayedOpen = Dlg->ModalResult() == mrNone;
        });
        Form->EditButton->Click();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"IP Address must be different."});
        EXPECT_TRUE(Sets().empty());
    }
    ScriptedBoxes boxes;
    AfterActivate run(Dlg, [&] {
        // Its own address passes the duplicate check and, not being all zeros, is sent first in
        // column 2, five cells in all.
        Dlg->IPAddrEdit->SetText("10.1.1.2");
        Dlg->SetButton->Click();
    });
    Form->EditButton->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 5 && !Form->Binder->Busy; }));
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "2.2=10.1.1.2", Col + "3.2=5", Col + "4.2=2", Col + "5.2=514",
                                                Col + "6.2=2"}));
}

TEST_F(SystemLogHostAgent, DeleteNeedsASelectionAndSendsTheRowStatusAlone)
{
    Open();
    {
        ScriptedBoxes boxes;
        // Without a selection, delete refuses with a message and sends nothing.
        Form->DeleteButton->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Choose the item first."});
        EXPECT_TRUE(Sets().empty());
    }
    ScriptedBoxes boxes;
    SelectRow(Form->ListView1, 1);
    Form->DeleteButton->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    // The selection is dropped after the delete.
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 1 && !Form->Binder->Busy; }));
    // Only the row status is written, value 6 (destroy), and the reread leaves one row.
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "7.2=6"});
    EXPECT_EQ(Form->StaticText1->Caption(), "1");
}

TEST_F(SystemLogHostAgent, ClosingFreesTheDialog)
{
    Open();
    AfterActivate run(Form.get(), [&] { Form->Close(); });
    Form->ShowModal();
    // Closing the modal form clears the dialog's global and the form's binder.
    EXPECT_EQ(LogHostEditForm, nullptr);
    EXPECT_EQ(Form->Binder, nullptr);
}

}  // namespace
