// The OSPF host table and its add/edit dialog against the simulated switch: the read, adds and
// edits that carry only the ticked fields, a delete, and the checks that refuse.
#include "dialogs/layer3_system/HostTableFormEditUnit.h"
#include "dialogs/layer3_system/HostTableFormUnit.h"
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

// Every host-table OID used here is this prefix, then the column number, then the row index, which
// is the address followed by the type of service. Column 3 is the metric, 4 the area and 5 the row
// status, which takes the standard RowStatus values: 1 active, 4 createAndGo, 6 destroy.
const std::string Col = "1.3.6.1.4.1.32473.11.70.9.3.6.1.";

class HostTableAgent : public l3_test::L3Fixture {
protected:
    void TearDown() override
    {
        // The form and its binder are destroyed before the base fixture's own teardown runs.
        Form.reset();
        L3Fixture::TearDown();
    }

    void Open()
    {
        Form = std::make_unique<THostTableForm>(nullptr);
        Form->SetCaption("Host Table: 127.0.0.1");
        // The form is published through the HostTableForm global. Open then takes the edit dialog
        // from the HostTableEditForm global, which must exist once the first read has ended.
        HostTableForm = Form.get();
        // The simulated switch starts with four host entries, so the first read ends at four rows.
        ASSERT_TRUE(Idle(4));
        Dlg = HostTableEditForm;
        ASSERT_NE(Dlg, nullptr);
    }

    bool Idle(int Rows)
    {
        // Both conditions are needed, because the row count can already match while a read is
        // still running.
        return PumpUntil([&] { return Form->ListView1->Items()->Count() == Rows && !Form->Binder->Busy; });
    }

    // Runs Body in the dialog opened by Button; returns whether the dialog was still open after.
    bool InDialog(TButton *Button, const std::function<void()> &Body)
    {
        bool open = false;
        // AfterActivate runs the lambda when Dlg activates, which happens inside the modal loop
        // that Button->Click() enters. A ModalResult still at mrNone after Body means the Set was
        // refused and the dialog stayed open.
        AfterActivate run(Dlg, [&] {
            Body();
            open = Dlg->ModalResult() == mrNone;
        });
        Button->Click();
        // Ran stays false if the button never opened the dialog at all.
        EXPECT_TRUE(run.Ran());
        return open;
    }

    void ExpectFlagsRestored()
    {
        // Add and edit send only the ticked fields. After every operation the test expects request
        // variables 2 to 4 to be read-write again.
        for (int i : {2, 3, 4})
            EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
    }

    std::unique_ptr<THostTableForm> Form;
    THostTableEditForm *Dlg = nullptr;
};

TEST_F(HostTableAgent, OpensWithTheEntriesCountedAndNothingSelected)
{
    Open();
    EXPECT_EQ(l3_test::Captions(Form->ListView1),
              (std::vector<std::string>{"10.90.90.1", "10.90.90.1", "10.90.90.2", "10.90.90.2"}));
    // Row 1 has type of service 2; the add test below relies on this row.
    EXPECT_EQ(Form->ListView1->Items()->Items(1)->SubItems()->Strings(0), "2");
    // StaticText1 shows the entry count.
    EXPECT_EQ(Form->StaticText1->Caption(), "4");
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    EXPECT_NE(Form->Memo1->Lines()->Text().find("(VtSNMP++) Ok!"), std::string::npos);
    // Selecting any row enables Edit and Delete.
    SelectRow(Form->ListView1, 3);
    EXPECT_TRUE(Form->EditButton->Enabled());
    EXPECT_TRUE(Form->DeleteButton->Enabled());
}

TEST_F(HostTableAgent, AddWithBothBoxesTickedCreatesTheEntryWithMetricAndArea)
{
    Open();
    ScriptedBoxes boxes;
    const bool open = InDialog(Form->AddButton, [&] {
        EXPECT_EQ(Dlg->StatusComboBox->Text(), "createAndGo");
        EXPECT_FALSE(Dlg->TypeEdit->Enabled());
        EXPECT_TRUE(Dlg->CheckBox1->Visible());
        EXPECT_FALSE(Dlg->CheckBox3->Checked());
        Dlg->IpEdit->SetText("20.1.1.1");
        Dlg->MetricEdit->SetText("7");
        Dlg->AreaIdEdit->SetText("0.0.0.1");
        // CheckAllButton ticks both the metric and the area box, so both fields are sent.
        Dlg->CheckAllButton->Click();
        Dlg->SetButton->Click();
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(boxes.Texts().empty());
    // The add dialog's caption is the form caption with " (Add)" appended; an edit leaves it
    // without the suffix.
    EXPECT_EQ(Dlg->Caption(), "Host Table: 127.0.0.1 (Add)");
    ASSERT_TRUE(Idle(5));
    // No row was selected, so the type of service in the index is 0.
    const std::string row = ".20.1.1.1.0";
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3" + row + "=7", Col + "4" + row + "=0.0.0.1",
                                                Col + "5" + row + "=4"}));
    ExpectFlagsRestored();
}

TEST_F(HostTableAgent, AddWithNoBoxTickedSendsStatusAloneUnderTheTypeOfServiceLastShown)
{
    Open();
    // The add dialog takes the type of service of the last selected row, so the new index ends in
    // .2.
    SelectRow(Form->ListView1, 1);  // type of service 2
    ScriptedBoxes boxes;
    InDialog(Form->AddButton, [&] {
        EXPECT_EQ(Dlg->TypeEdit->Text(), "2");
        Dlg->IpEdit->SetText("222.1.1.1");
        Dlg->MetricEdit->SetText("9");
        Dlg->SetButton->Click();
    });
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(Idle(5));
    // With no box ticked, only the status column is written, even though a metric was typed.
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "5.222.1.1.1.2=4"});
    // The add leaves no row selected.
    EXPECT_FALSE(Form->EditButton->Enabled());
    ExpectFlagsRestored();
}

TEST_F(HostTableAgent, EditSendsTheTickedFieldsWithTheRowsOwnStatus)
{
    Open();
    struct Case {
        bool Metric, Area;
        std::vector<std::string> Sent;
    };
    const std::string row = ".10.90.90.2.1";
    const Case cases[] = {
        {false, false, {Col + "5" + row + "=1"}},
        {true, false, {Col + "3" + row + "=12", Col + "5" + row + "=1"}},
        {false, true, {Col + "4" + row + "=0.0.0.9", Col + "5" + row + "=1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Sent.front());
        // The record is cleared so that Sets() holds only this case's writes.
        Switch->clearSetRecord();
        SelectRow(Form->ListView1, 2);
        ScriptedBoxes boxes;
        const bool open = InDialog(Form->EditButton, [&] {
            EXPECT_FALSE(Dlg->CheckBox1->Visible());
            EXPECT_FALSE(Dlg->IpEdit->Enabled());
            EXPECT_EQ(Dlg->IpEdit->Text(), "10.90.90.2");
            EXPECT_EQ(Dlg->StatusComboBox->Text(), "active");
            Dlg->MetricEdit->SetText("12");
            Dlg->AreaIdEdit->SetText("0.0.0.9");
            Dlg->CheckBox3->SetChecked(c.Metric);
            Dlg->CheckBox4->SetChecked(c.Area);
            Dlg->SetButton->Click();
        });
        EXPECT_FALSE(open);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Dlg->Caption(), "Host Table: 127.0.0.1");
        // First wait for the expected number of writes, then for the re-read of four rows, so that
        // a read still running cannot end the wait early.
        ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= c.Sent.size() && !Form->Binder->Busy; }));
        ASSERT_TRUE(Idle(4));
        EXPECT_EQ(Sets(), c.Sent);
        ExpectFlagsRestored();
    }
}

TEST_F(HostTableAgent, AddChecksRefuseWithTheirMessageAndSendNothing)
{
    Open();
    struct Case {
        const char *Address, *Metric, *Area;
        bool TickMetric, TickArea;
        const char *Message;
    };
    const Case cases[] = {
        {"", "", "", false, false, "IP Address can't be empty"},
        {"127.0.0.1", "", "", false, false, "you can't input ip address like 127.*.*.*"},
        {"0.0.0.0", "", "", false, false, "you can't input this ip address"},
        {"255.255.255.255", "", "", false, false, "you can't input this ip address"},
        {"223.1.1.1", "", "", false, false, "Please input a valid ip"},
        {"240.1.1.1", "", "", false, false, "Please input a valid ip"},
        {"host", "", "", false, false, "Please input a valid ip"},
        {"x.1.1.1", "", "", false, false, "Please input a valid ip"},
        {"10..1.1", "", "", false, false, "Please input a valid IP"},
        {"10.1.1.300", "", "", false, false, "Please input a valid ip"},
        {"10.1.1.1", "", "", true, false, "you have choosed the Metric,it can't be empty"},
        {"10.1.1.1", "1", "", false, true, "you have choosed the AreaID,it can't be empty"},
        {"10.1.1.1", "1", "0.0.1", false, true, "Please input a valid ip"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Address);
        ScriptedBoxes boxes;
        const bool open = InDialog(Form->AddButton, [&] {
            Dlg->IpEdit->SetText(c.Address);
            Dlg->MetricEdit->SetText(c.Metric);
            Dlg->AreaIdEdit->SetText(c.Area);
            Dlg->CheckBox3->SetChecked(c.TickMetric);
            Dlg->CheckBox4->SetChecked(c.TickArea);
            Dlg->SetButton->Click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    EXPECT_TRUE(Sets().empty());
    ExpectFlagsRestored();
}

TEST_F(HostTableAgent, AddressesOutsideTheRefusedRangesAndAnUntickedBadAreaPass)
{
    Open();
    int rows = 4;
    // Each address passes, and the unticked area text "not an area" is never checked. Each add
    // grows the table by one row.
    for (const char *address : {"222.1.1.1", "248.1.1.1", "1.2.3.4"}) {
        SCOPED_TRACE(address);
        ScriptedBoxes boxes;
        InDialog(Form->AddButton, [&] {
            Dlg->IpEdit->SetText(address);
            Dlg->AreaIdEdit->SetText("not an area");
            Dlg->SetButton->Click();
        });
        EXPECT_TRUE(boxes.Texts().empty());
        ASSERT_TRUE(Idle(++rows));
    }
    EXPECT_EQ(Sets().size(), 3u);
}

TEST_F(HostTableAgent, WhileTheTableIsReadEditIsRefusedWithAMessageAndAddSilently)
{
    Open();
    SelectRow(Form->ListView1, 0);
    // A 300 delay at the switch keeps the read started inside the dialog running when Set is
    // clicked.
    Switch->setDelay(300);
    ScriptedBoxes boxes;
    InDialog(Form->EditButton, [&] {
        Form->Binder->Get();
        Dlg->CheckBox3->SetChecked(true);
        Dlg->MetricEdit->SetText("3");
        Dlg->SetButton->Click();
    });
    // The edit is refused with a message.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Get data not completed, please wait"});
    InDialog(Form->AddButton, [&] {
        Form->Binder->Get();
        Dlg->IpEdit->SetText("20.1.1.1");
        Dlg->SetButton->Click();
    });
    // The add is refused silently: the count of boxes is still one.
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // The delay is removed so that the pending read can end.
    Switch->setDelay(0);
    ASSERT_TRUE(Idle(4));
    EXPECT_TRUE(Sets().empty());
}

TEST_F(HostTableAgent, DeleteSendsDestroyAloneForTheSelectedEntry)
{
    Open();
    {
        ScriptedBoxes boxes;
        Form->DeleteButton->Click();
        // Delete with no selection only asks for a choice.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Choose the item first."});
    }
    SelectRow(Form->ListView1, 1);
    Form->DeleteButton->Click();
    ASSERT_TRUE(Idle(3));
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "5.10.90.90.1.2=6"});
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_EQ(Form->StaticText1->Caption(), "3");
    ExpectFlagsRestored();
}

}  // namespace
