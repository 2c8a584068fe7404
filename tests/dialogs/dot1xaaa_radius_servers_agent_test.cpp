// The RADIUS server list and its add and edit dialog against the simulated switch.
#include "dialogs/security/RadiusServerEditUnit.h"
#include "dialogs/security/RadiusServerUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/Dot1xAaaTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using aaa_test::ClickRow;
using aaa_test::PumpUntil;
using aaa_test::Rows;
using aaa_test::ShortSetRequests;
using aaa_test::ShortSets;
using ::testing::ElementsAre;

class RadiusServers : public aaa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Form = std::make_unique<TRadiusServerForm>(nullptr);
        // The caption is set here because the edit dialog builds its own caption from it, as the
        // Add test checks.
        Form->SetCaption("RADIUS Server: 127.0.0.1");
        // The opening read must finish before the record is cleared, so later sets come only from
        // the tests.
        ASSERT_TRUE(Idle());
        Switch->clearSetRecord();
    }
    void TearDown() override
    {
        Form.reset();
        DeviceFixture::TearDown();
    }
    // Pumps messages until the binder has finished; a false result means the wait gave up first.
    bool Idle() { return PumpUntil([this] { return !Form->Binder->Busy; }); }
    // Shows the dialog through Button, runs Body inside it, waits for the binder and closes it.
    void InDialog(TButton *Button, const std::function<void(TRadiusServerEditForm *)> &Body)
    {
        // The body runs inside the dialog's modal loop. Waiting for the binder before Close lets
        // the dialog's writes and the following read finish.
        aaa_test::WhenModal modal([&] {
            Body(Form->EditDialog);
            Idle();
            Form->EditDialog->Close();
        });
        // Click returns only after the dialog has closed, so modal.Ran() can be checked straight
        // away.
        Button->Click();
        ASSERT_TRUE(modal.Ran());
        ASSERT_TRUE(Idle());
    }
    std::unique_ptr<TRadiusServerForm> Form;
    aaa_test::ScriptedBoxes Boxes;
};

TEST_F(RadiusServers, OpensWithTheServerAndItsKeyMasked)
{
    const auto rows = Rows(Form->ListView1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "RadiusServerIndex-1");
    EXPECT_EQ(rows[0][1], "10.90.90.10");
    // The key column always shows asterisks, never the device's key.
    EXPECT_EQ(rows[0][2], "********");
    EXPECT_EQ(Form->StaticText1->Caption(), "1");
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    // The RadiusServerEditForm global points at this form's own dialog while the form is open;
    // closing the form clears it.
    EXPECT_EQ(RadiusServerEditForm, Form->EditDialog);
}

TEST_F(RadiusServers, AddWithOnlyAnIndexCreatesTheRowThenActivatesIt)
{
    InDialog(Form->AddButton, [](TRadiusServerEditForm *d) {
        EXPECT_EQ(d->Caption(), "RADIUS Server: 127.0.0.1 (Add)");
        EXPECT_EQ(d->StatusComboBox->Text(), "createAndGo");
        EXPECT_FALSE(d->StatusComboBox->Enabled());
        // Index item 1 is index 2, the first free one, so every cell ends in .2.
        d->IndexComboBox->SetItemIndex(1);
        d->SetButton->Click();
    });
    EXPECT_TRUE(Boxes.Shown.empty());
    // Column 6 gets 4 and then 1: the creation goes alone in the first SET, and the activation
    // follows in a second.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.3.2.4.1.6.2=4", "12.3.2.4.1.6.2=1"));
    // One SET creates the row, a second one fills it.
    EXPECT_THAT(ShortSetRequests(*Switch), ElementsAre(ElementsAre("12.3.2.4.1.6.2=4"), ElementsAre("12.3.2.4.1.6.2=1")));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 2);
    EXPECT_FALSE(Form->EditButton->Enabled());
}

TEST_F(RadiusServers, ASecondAddInOneShowingCreatesItsRowToo)
{
    InDialog(Form->AddButton, [this](TRadiusServerEditForm *d) {
        d->IndexComboBox->SetItemIndex(1);
        d->SetButton->Click();
        // The second Add waits for the first one's read, so it runs only once the list shows two
        // rows.
        ASSERT_TRUE(PumpUntil([this] { return !Form->Binder->Busy && Form->ListView1->Items()->Count() == 2; },
                              30000));
        d->IndexComboBox->SetItemIndex(2);
        d->IpEdit->SetText("10.1.1.3");
        d->SetButton->Click();
    });
    EXPECT_TRUE(Boxes.Shown.empty());
    // The second Add follows the same two-step pattern, with the typed IP in column 2 sent before
    // the activation.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.3.2.4.1.6.2=4", "12.3.2.4.1.6.2=1", "12.3.2.4.1.6.3=4",
                                                "12.3.2.4.1.2.3=10.1.1.3", "12.3.2.4.1.6.3=1"));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 3);
}

TEST_F(RadiusServers, AddSendsOnlyTheFieldsThatDifferFromTheDefaults)
{
    InDialog(Form->AddButton, [](TRadiusServerEditForm *d) {
        d->IndexComboBox->SetItemIndex(2);
        d->IpEdit->SetText("10.1.1.1");
        d->KeyEdit->SetText("secret7");
        // 1812 is not sent because it equals the default port, while the accounting port 1900
        // differs and goes to column 5.
        d->PortIndexEdit->SetText("1812");
        d->AccountPortEdit->SetText("1900");
        d->SetButton->Click();
    });
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.3.2.4.1.6.3=4", "12.3.2.4.1.2.3=10.1.1.1", "12.3.2.4.1.3.3=secret7",
                                                "12.3.2.4.1.5.3=1900", "12.3.2.4.1.6.3=1"));
    // Only the creation is sent alone; the changed fields share the second SET with the
    // activation.
    EXPECT_THAT(ShortSetRequests(*Switch),
                ElementsAre(ElementsAre("12.3.2.4.1.6.3=4"),
                            ElementsAre("12.3.2.4.1.2.3=10.1.1.1", "12.3.2.4.1.3.3=secret7",
                                                 "12.3.2.4.1.5.3=1900", "12.3.2.4.1.6.3=1")));
}

TEST_F(RadiusServers, AddRefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        int index;
        const char *ip;
        const char *message;
    };
    const Case cases[] = {
        {-1, "", "Index is needed!"},
        {0, "", "Index is already exist!"},
        {1, "255.255.255.255", "you can't input this ip address"},
        {1, "127.0.0.1", "you can't input ip address like 127.*.*.*"},
        {1, "224.0.0.1", "Ip address can not in class d"},
        {1, "239.1.1.1", "Ip address can not in class d"},
        {1, "247.0.0.1", "Ip address can not in class e"},
        {1, "1.2.3", "Please input a valid ip!"},
    };
    InDialog(Form->AddButton, [&](TRadiusServerEditForm *d) {
        for (const Case &c : cases) {
            Boxes.Shown.clear();
            // Index -1 leaves no index chosen; item 0 is the existing row 1.
            d->IndexComboBox->SetItemIndex(c.index);
            d->IpEdit->SetText(c.ip);
            d->SetButton->Click();
            ASSERT_EQ(Boxes.Shown.size(), 1u) << c.ip;
            EXPECT_EQ(Boxes.Shown[0].Text, c.message) << c.ip;
        }
    });
    // None of the refusals reached the switch.
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(RadiusServers, AddressesAboveClassEPassTheReservedCheck)
{
    InDialog(Form->AddButton, [](TRadiusServerEditForm *d) {
        for (const char *ip : {"248.1.1.1", "223.1.1.1"}) {
            d->IpEdit->SetText(ip);
            // IsReservedServerIp counts 247 as class E but not 248, and 223 falls below class D.
            EXPECT_FALSE(d->IsReservedServerIp()) << ip;
        }
    });
}

TEST_F(RadiusServers, AServerEqualToAnotherAtAnyIndexIsRefused)
{
    InDialog(Form->AddButton, [](TRadiusServerEditForm *d) {
        d->IndexComboBox->SetItemIndex(2);
        d->IpEdit->SetText("10.90.90.10");
        d->KeyEdit->SetText("ServerKey1");  // compared with the device's key, not the mask
        d->PortIndexEdit->SetText("1016");
        d->AccountPortEdit->SetText("1016");
        d->SetButton->Click();
    });
    // A new server whose address, key and ports match an existing server counts as a duplicate,
    // even at another index.
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "the variable is already exist");
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(RadiusServers, EditWithoutAChangeIsRefused)
{
    ASSERT_NE(ClickRow(Form->ListView1, "RadiusServerIndex-1"), nullptr);
    InDialog(Form->EditButton, [](TRadiusServerEditForm *d) {
        EXPECT_FALSE(d->IndexComboBox->Enabled());
        EXPECT_EQ(d->KeyEdit->Text(), "ServerKey1");
        // Set with nothing changed gives the same duplicate message, and the Edit ends with no row
        // selected.
        d->SetButton->Click();
    });
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "the variable is already exist");
    EXPECT_TRUE(Switch->setRecord().empty());
    EXPECT_EQ(Form->ListView1->Selected(), nullptr);
}

TEST_F(RadiusServers, EditSendsTheChangedFieldsWithTheRowsStatus)
{
    ASSERT_NE(ClickRow(Form->ListView1, "RadiusServerIndex-1"), nullptr);
    InDialog(Form->EditButton, [](TRadiusServerEditForm *d) {
        d->PortIndexEdit->SetText("1000");
        d->SetButton->Click();
    });
    EXPECT_TRUE(Boxes.Shown.empty());
    // Edit has no creation step: port 1000 goes to column 4 and column 6 gets 1, both in one
    // request.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.3.2.4.1.4.1=1000", "12.3.2.4.1.6.1=1"));
    EXPECT_THAT(ShortSetRequests(*Switch), ElementsAre(ElementsAre("12.3.2.4.1.4.1=1000", "12.3.2.4.1.6.1=1")));
}

TEST_F(RadiusServers, DeleteWritesDestroyAndRefusesWithoutARowOrWhileReading)
{
    // With no row selected, Delete refuses at once; with the binder flagged busy, it refuses with
    // the second message.
    Form->DeleteButton->Click();
    ASSERT_NE(ClickRow(Form->ListView1, "RadiusServerIndex-1"), nullptr);
    Form->Binder->Busy = 1;
    Form->DeleteButton->Click();
    Form->Binder->Busy = 0;
    EXPECT_THAT(Boxes.Texts(), ElementsAre("Choose the item first.", "Get data not complete"));
    EXPECT_TRUE(Switch->setRecord().empty());
    Form->DeleteButton->Click();
    ASSERT_TRUE(Idle());
    // With the binder idle, Delete writes 6 to column 6, and the following read leaves an empty
    // list and the counter at 0.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.3.2.4.1.6.1=6"));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(Form->StaticText1->Caption(), "0");
    // After the Delete and its read, items 1 to 4 of the binder's request are still marked
    // read-write.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
}

TEST_F(RadiusServers, RefreshWhileAWalkRunsDoesNothing)
{
    const int lines = Form->Memo1->Lines()->Count();
    Form->Binder->Busy = 1;
    // Refresh is ignored while the binder is flagged busy: no memo line is added and the one row
    // stays.
    Form->GetButton->Click();
    Form->Binder->Busy = 0;
    EXPECT_EQ(Form->Memo1->Lines()->Count(), lines);
    EXPECT_EQ(Form->ListView1->Items()->Count(), 1);
}

TEST_F(RadiusServers, ClosingFreesTheDialogAndTheBinder)
{
    bool canClose = false;
    // FormCloseQuery allows the close and frees the binder and the dialog, which clears both
    // pointers.
    Form->FormCloseQuery(Form.get(), canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(Form->Binder, nullptr);
    EXPECT_EQ(RadiusServerEditForm, nullptr);
}

// An add whose second write is refused before it is sent: the refusal is the memo's last line
// once the first write's answer has come in, and the user's next Refresh answers in its place.
TEST_F(RadiusServers, AnAddRefusedBeforeItsSecondWriteStaysOverTheFirstWritesAnswer)
{
    Form->Show();
    std::string failure;
    aaa_test::WhenModal modal([&] {
        TRadiusServerEditForm *d = Form->EditDialog;
        d->IndexComboBox->SetItemIndex(1);
        // Sixteen characters: the check reads fifteen, the address does not encode.
        d->IpEdit->SetText("200.200.200.2001");
        // The memo's last line is taken right after the click, before the first write has been
        // answered.
        gui_test::MouseClickControl(d->SetButton);
        failure = Form->Memo1->Lines()->ToVector().back();
        Idle();
        d->Close();
    });
    gui_test::MouseClickControl(Form->AddButton);
    ASSERT_TRUE(modal.Ran());
    ASSERT_TRUE(Idle());
    // The row was created by the first write; the second was never sent.
    EXPECT_THAT(ShortSetRequests(*Switch), ElementsAre(ElementsAre("12.3.2.4.1.6.2=4")));
    // The refusal line has no "Ok!" and is still the last line after the first write's answer came
    // in.
    EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
    EXPECT_EQ(Form->Memo1->Lines()->ToVector().back(), failure);

    // A Refresh logs its own "Get:" Ok line after the refusal, and the list now includes the row
    // the first write created.
    gui_test::MouseClickControl(Form->GetButton);
    ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy && Form->ListView1->Items()->Count() == 2; }));
    const std::string answer = Form->Memo1->Lines()->ToVector().back();
    EXPECT_EQ(answer.rfind("Get: (VtSNMP++) Ok!", 0), 0u) << answer;
}

}  // namespace
