// The IPv4 static route table and its add dialog against the simulated switch: the read and
// the default-route button, an add, a default route, a delete, and the checks that refuse.
#include "dialogs/layer3_system/IPStaticRouteUnit.h"
#include "dialogs/layer3_system/IpStaticRouteEditUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

const std::string Col = "1.3.6.1.4.1.32473.11.70.9.3.2.5.1.";

class IpStaticRouteAgent : public l3_test::L3Fixture {
protected:
    // The form is destroyed before the base fixture's teardown runs, so nothing the form owns
    // outlives what L3Fixture releases.
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    // The form's first read is asynchronous, so Open pumps messages until the list holds Rows
    // entries and the binder is idle. The default of 2 matches the routes the simulated switch
    // starts with, and the first test's count caption "2" confirms it. The form is published
    // through the global pointer, and the edit dialog is taken from its global, which must be set
    // once the form exists.
    void Open(size_t Rows = 2)
    {
        Form = std::make_unique<TIpStaticRouteForm>(nullptr);
        IpStaticRouteForm = Form.get();
        ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == static_cast<int>(Rows) &&
                                           !Form->Binder->Busy; }));
        Dlg = IpStaticRouteEditForm;
        ASSERT_NE(Dlg, nullptr);
    }

    // Runs Body in the dialog opened by Button; returns whether the dialog was still open after.
    bool InDialog(TButton *Button, const std::function<void()> &Body)
    {
        bool open = false;
        AfterActivate run(Dlg, [&] {
            Body();
            // A ModalResult still at mrNone after Body means the Set click was refused and the
            // dialog stayed up. Any other result means it closed.
            open = Dlg->ModalResult() == mrNone;
        });
        Button->Click();
        // If the button never brought up Dlg, Body did not run and the test fails here instead of
        // silently reporting a closed dialog.
        EXPECT_TRUE(run.Ran());
        return open;
    }

    std::unique_ptr<TIpStaticRouteForm> Form;
    TIpStaticRouteEditForm *Dlg = nullptr;
};

TEST_F(IpStaticRouteAgent, OpensCountsRoutesAndOffersTheDefaultRouteOnlyWhileNoneIsListed)
{
    Open();
    EXPECT_EQ(Form->StaticText1->Caption(), "2");
    EXPECT_TRUE(Form->btnDefaultRoute->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    // The opening read must have reported success in the memo.
    EXPECT_NE(Form->Memo1->Lines()->Text().find("(VtSNMP++) Ok!"), std::string::npos);

    for (const char *c : {"4", "5", "6"})
        Switch->setValue(Col + c + ".0.0.0.0.0.0.0.0.1", c == std::string("4") ? "ipaddress" : "integer",
                         c == std::string("4") ? "10.90.90.254" : (c == std::string("5") ? "1" : "3"));
    // After a refresh, the listed default route must disable the default-route button and raise
    // the count to 3.
    Form->GetButton->Click();
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 3 && !Form->Binder->Busy; }));
    EXPECT_FALSE(Form->btnDefaultRoute->Enabled());
    EXPECT_EQ(Form->StaticText1->Caption(), "3");
}

TEST_F(IpStaticRouteAgent, AddSendsNextHopAndStatusAndLeavesAnEmptyMetricOut)
{
    Open();
    ScriptedBoxes boxes;
    const bool open = InDialog(Form->AddButton, [&] {
        // A plain add presets status to valid and does not let it be changed.
        EXPECT_EQ(Dlg->StatusComboBox->Text(), "valid");
        EXPECT_FALSE(Dlg->StatusComboBox->Enabled());
        Dlg->DesEdit->SetText("20.1.1.0");
        Dlg->MaskEdit->SetText("255.255.255.0");
        // A backup state must be picked. The later test shows that leaving it at -1 refuses the
        // add.
        Dlg->BakeupComboBox->SetItemIndex(0);
        Dlg->NextHopEdit->SetText("10.90.90.9");
        Dlg->SetButton->Click();
    });
    // A successful Set closes the dialog without any message box.
    EXPECT_FALSE(open);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Dlg->Caption(), "IP Static Route (Add)");
    // Only two SETs are expected: next hop and status. The metric was left empty, so column 5 is
    // absent.
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 2 && !Form->Binder->Busy; }));
    const std::string row = ".20.1.1.0.255.255.255.0.1";
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "4" + row + "=10.90.90.9", Col + "6" + row + "=3"}));
    // The add triggers a re-read that brings the list to three rows. Waiting for it also ensures
    // the binder is idle before its var-list flags are checked.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 3 && !Form->Binder->Busy; }));
    // The metric is sendable again.
    EXPECT_EQ(Form->Binder->Request->VarList.Item(4)->Access, VtAccess::readwrite);
}

TEST_F(IpStaticRouteAgent, DefaultRouteIsWrittenUnderZeroDestinationAndMask)
{
    Open();
    ScriptedBoxes boxes;
    InDialog(Form->btnDefaultRoute, [&] {
        EXPECT_EQ(Dlg->DesEdit->Text(), "0.0.0.0");
        EXPECT_FALSE(Dlg->DesEdit->Enabled());
        EXPECT_EQ(Dlg->BakeupComboBox->Text(), "primary");
        Dlg->NextHopEdit->SetText("10.90.90.9");
        Dlg->MetricEdit->SetText("5");
        Dlg->SetButton->Click();
    });
    EXPECT_EQ(Dlg->Caption(), "IP Static Route (Add Default Route)");
    // Three SETs are expected this time, because a metric of 5 was entered. Column 5 sits between
    // next hop and status in the order sent.
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 3 && !Form->Binder->Busy; }));
    // The zero destination and zero mask, followed by the final 1, form the row index.
    const std::string row = ".0.0.0.0.0.0.0.0.1";
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "4" + row + "=10.90.90.9", Col + "5" + row + "=5",
                                                Col + "6" + row + "=3"}));
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 3 && !Form->Binder->Busy; }));
    // Once the default route is listed, the button must turn off.
    EXPECT_FALSE(Form->btnDefaultRoute->Enabled());
}

TEST_F(IpStaticRouteAgent, AddChecksRefuseWithTheirMessageAndSendNothing)
{
    Open();
    struct Case {
        const char *Dest, *Mask, *Hop, *Metric, *Message;
    };
    // Every case must leave the dialog open and show exactly one message box with the case's text.
    // The first three cases check destination, the next three mask, then next hop and metric. 0
    // and 65536 bracket the accepted metric range from both sides.
    const Case cases[] = {
        {"", "255.0.0.0", "10.1.1.1", "", "Destination Ip should be Set!"},
        {"20.1.1.10000000000", "255.0.0.0", "10.1.1.1", "", "Ip should be 16 bit"},
        {"255.255.255.255", "255.0.0.0", "10.1.1.1", "", "Destination ip can not be 255.255.255.255"},
        {"20.1.1.256", "255.0.0.0", "10.1.1.1", "", "Please input a valid ip"},
        {"20.1.1.0", "", "10.1.1.1", "", "Mask should be Set"},
        {"20.1.1.0", "255.255.255.128", "10.1.1.1", "", "Please input a valid mask"},
        {"20.1.1.0", "0.0.0.0", "10.1.1.1", "", "Please input a valid mask"},
        {"20.1.1.0", "255.0.0.0", "", "", "Next Hop should be Set"},
        {"20.1.1.0", "255.0.0.0", "10.1.1.1000000000", "", "Next Hop should be 16 bit"},
        {"20.1.1.0", "255.0.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0"},
        {"20.1.1.0", "255.0.0.0", "127.0.0.1", "", "Next Hop can not be itself"},
        {"20.1.1.0", "255.0.0.0", "10.1.1", "", "Please input a valid ip"},
        {"20.1.1.0", "255.0.0.0", "10.1.1.1", "0", "Metric should between 1-65535"},
        {"20.1.1.0", "255.0.0.0", "10.1.1.1", "65536", "Metric should between 1-65535"},
    };
    // A fresh ScriptedBoxes per case starts each case's recorded messages empty. SCOPED_TRACE
    // labels any failure with the expected message.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message);
        ScriptedBoxes boxes;
        const bool open = InDialog(Form->AddButton, [&] {
            Dlg->DesEdit->SetText(c.Dest);
            Dlg->MaskEdit->SetText(c.Mask);
            Dlg->BakeupComboBox->SetItemIndex(0);
            Dlg->NextHopEdit->SetText(c.Hop);
            Dlg->MetricEdit->SetText(c.Metric);
            Dlg->SetButton->Click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    // A 255.255.255.255 mask is a host route and passes.
    ScriptedBoxes boxes;
    // With no message box and at least two SETs, the host route is shown to be accepted and sent.
    InDialog(Form->AddButton, [&] {
        Dlg->DesEdit->SetText("20.1.1.1");
        Dlg->MaskEdit->SetText("255.255.255.255");
        Dlg->BakeupComboBox->SetItemIndex(0);
        Dlg->NextHopEdit->SetText("10.1.1.1");
        Dlg->SetButton->Click();
    });
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= 2; }));
}

TEST_F(IpStaticRouteAgent, AddWithoutABackupStateSendsNothingAndSaysSoInTheMemo)
{
    Open();
    ScriptedBoxes boxes;
    const int lines = Form->Memo1->Lines()->Count();
    InDialog(Form->AddButton, [&] {
        // A plain add starts with no backup state chosen, unlike the default-route dialog, which
        // presets primary.
        ASSERT_EQ(Dlg->BakeupComboBox->ItemIndex(), -1);
        Dlg->DesEdit->SetText("20.1.1.0");
        Dlg->MaskEdit->SetText("255.255.255.0");
        Dlg->NextHopEdit->SetText("10.90.90.9");
        Dlg->SetButton->Click();
    });
    // Pumps a fixed 200 first so a refused add can reach the memo. It then waits, with a longer
    // limit of 30000, until the binder is idle.
    gui_test::PumpFor(200);
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(boxes.Texts().empty());
    // The refusal is reported as exactly one memo line rather than a message box. No SET is sent,
    // and the list keeps its two rows.
    ASSERT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
    EXPECT_EQ(Form->Memo1->Lines()->Strings(lines), "Bakeup State should be Set");
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
}

TEST_F(IpStaticRouteAgent, AZeroDestinationOffersTheDefaultRouteButtonAndSendsNothing)
{
    Open();
    // Cancel is answered first, then OK. Each time a zero destination raises one OK/Cancel
    // question. Cancel keeps the dialog open and OK closes it, yet neither sends anything.
    for (int answer : {IDCANCEL, IDOK}) {
        ScriptedBoxes boxes;
        boxes.Answers = {answer};
        const bool open = InDialog(Form->AddButton, [&] {
            Dlg->DesEdit->SetText("0.0.0.0");
            Dlg->SetButton->Click();
        });
        ASSERT_EQ(boxes.Shown.size(), 1u);
        // The low four bits of the box flags select its button set.
        EXPECT_EQ(boxes.Shown[0].Flags & 0xF, static_cast<unsigned>(MB_OKCANCEL));
        EXPECT_EQ(open, answer == IDCANCEL);
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(IpStaticRouteAgent, DeleteSendsInvalidStatusAloneForTheSelectedRoute)
{
    Open();
    {
        ScriptedBoxes boxes;
        // With no row selected, Delete only shows a message.
        Form->DeleteButton->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Choose the item first."});
    }
    SelectRow(Form->ListView1, 1);
    EXPECT_TRUE(Form->DeleteButton->Enabled());
    Form->DeleteButton->Click();
    ASSERT_TRUE(PumpUntil([&] { return !Sets().empty() && !Form->Binder->Busy; }));
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "6.10.90.90.2.255.255.255.0.1=2"});
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 1 && !Form->Binder->Busy; }));
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    // The delete sends only the status, so var-list items 3 and 4 must be back to readwrite once
    // it and the following re-read are done.
    for (int i : {3, 4})
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, VtAccess::readwrite);
}

// What the user is told about an add that goes nowhere (the form's words, or the write refused
// before it is sent) is what the memo ends with once the read the user asked for earlier has
// come in; the user's next Refresh answers in its place.
TEST_F(IpStaticRouteAgent, AnAddThatGoesNowhereStaysOverTheEarlierRefreshUntilTheNextOne)
{
    struct Case {
        const char *Name;
        const char *Dest;
        int Backup;
    };
    // Two ways an add can fail without anything reaching the switch. The first is refused by the
    // form itself; the second is refused while building the write.
    const Case cases[] = {
        {"no backup state", "20.1.1.0", -1},
        // Sixteen characters: the check reads fifteen, the address does not encode.
        {"refused before sending", "200.200.200.2001", 0},
    };
    Open();
    Form->Show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedBoxes boxes;
        // A one-second delay keeps the Get in flight while the add dialog is used.
        Switch->setDelay(1000);
        gui_test::MouseClickControl(Form->GetButton);
        // A read must be running before the dialog opens, or the case does not test the overlap.
        ASSERT_TRUE(Form->Binder->Busy);
        std::string failure;
        bool readRunning = false;
        AfterActivate run(Dlg, [&] {
            Dlg->DesEdit->SetText(c.Dest);
            Dlg->MaskEdit->SetText("255.255.255.0");
            Dlg->BakeupComboBox->SetItemIndex(c.Backup);
            Dlg->NextHopEdit->SetText("10.90.90.9");
            gui_test::MouseClickControl(Dlg->SetButton);
            // The memo's last line right after Set is the add's own failure report.
            failure = Form->Memo1->Lines()->ToVector().back();
            // The read still being busy here proves the failure was written before the earlier
            // read answered.
            readRunning = Form->Binder->Busy != 0;
        });
        gui_test::MouseClickControl(Form->AddButton);
        ASSERT_TRUE(run.Ran());
        ASSERT_TRUE(readRunning);
        EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
        ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 2 && !Form->Binder->Busy; }));
        // After the earlier read completes, its result must not replace the failure line at the
        // end of the memo.
        EXPECT_EQ(Form->Memo1->Lines()->ToVector().back(), failure);
        EXPECT_TRUE(Sets().empty());
        EXPECT_TRUE(boxes.Texts().empty());

        // With the delay removed, a new Get answers at once. Its memo line must start with "Get:
        // (VtSNMP++) Ok!", which rfind with position 0 checks as a prefix.
        Switch->setDelay(0);
        gui_test::MouseClickControl(Form->GetButton);
        ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 2 && !Form->Binder->Busy; }));
        const std::string answer = Form->Memo1->Lines()->ToVector().back();
        EXPECT_EQ(answer.rfind("Get: (VtSNMP++) Ok!", 0), 0u) << answer;
    }
}

}  // namespace
