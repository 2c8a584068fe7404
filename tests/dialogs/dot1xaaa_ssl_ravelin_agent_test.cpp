// The SSL management and Ravelin control forms against the simulated switch.
#include "dialogs/security/RavelinCtrlFormUnit.h"
#include "dialogs/security/SSLManagementTable.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/Dot1xAaaTestSupport.h"
#include "support/TestTimeouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <QTest>
#include <QWidget>

namespace {

using aaa_test::PumpUntil;
using aaa_test::ShortSetRequests;
using aaa_test::ShortSets;
using ::testing::ElementsAre;

// The suite item's object identifier; the tests preload it as a hex octet string, and the form's
// Set writes it back under the same identifier.
const char *const CipherSuites = "1.3.6.1.4.1.32473.12.7.1.2.0";

class SslManagement : public aaa_test::DeviceFixture {
protected:
    // Builds the form, waits for its first read to finish, then clears the set record so that a
    // test sees only the writes its own actions cause.
    std::unique_ptr<TSSLManagementForm> Open()
    {
        auto form = std::make_unique<TSSLManagementForm>(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return !form->Binder->Busy; }));
        Switch->clearSetRecord();
        return form;
    }
    // The item indexes of the four suite combos, first to fourth; a combo the form left unset
    // reads -1.
    static std::vector<int> Suites(TSSLManagementForm *f)
    {
        return {f->cbxciphersuites1->ItemIndex(), f->cbxciphersuites2->ItemIndex(), f->cbxciphersuites3->ItemIndex(),
                f->cbxciphersuites4->ItemIndex()};
    }
    // Collects the message boxes the form shows, so tests can check their text and flags in Shown.
    aaa_test::ScriptedBoxes Boxes;
};

TEST_F(SslManagement, TheSuiteOctetShowsAsFourCombos)
{
    // Each combo takes one bit of the octet's high half, and the first combo takes the top bit: A0
    // is 1010 0000, so the combos read 1, 0, 1, 0.
    Switch->setValue(CipherSuites, "octet", "A0");
    auto form = Open();
    EXPECT_THAT(Suites(form.get()), ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(form->cbxSSLVersion->Text(), "enabled");
    EXPECT_EQ(form->edtCacheTimeOut->Text(), "1017");
}

TEST_F(SslManagement, AValueOfAnotherLengthLeavesTheCombosAlone)
{
    // This value is eight octets where the form expects one, so none of the four combos gets an
    // index.
    Switch->setValue(CipherSuites, "octet", "F000000000000000");
    auto form = Open();
    EXPECT_THAT(Suites(form.get()), ElementsAre(-1, -1, -1, -1));
}

// The switch as its profile gives it: the device's one octet shows in the four combos, and Set
// writes it back as it is, with no complaint about an empty item.
TEST_F(SslManagement, TheSwitchsOwnSuitesShowAndSetAsTheyAre)
{
    auto form = Open();
    const std::vector<int> shown = Suites(form.get());
    EXPECT_THAT(shown, ::testing::Each(::testing::AnyOf(0, 1)));
    gui_test::MouseClickControl(form->btnSet);
    ASSERT_TRUE(PumpUntil([&] { return !form->Binder->Busy; }));
    EXPECT_TRUE(Boxes.Shown.empty());
    const std::vector<vt_test::SimSetRecord> record = Switch->setRecord();
    // Set writes three items in order, and the suites are the middle one.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[1].oid, "1.3.6.1.4.1.32473.12.7.1.2.0");
    EXPECT_EQ(record[1].value.size(), 2u) << record[1].value;  // one octet, as hex
    EXPECT_EQ(Suites(form.get()), shown);
}

TEST_F(SslManagement, SetWritesTheEncodedSuitesWithTheOtherTwoItems)
{
    struct Case {
        std::vector<int> suites;
        const char *octet;
    };
    // Worked: 0,1,1,1 are the bits 0111 in the high half, and 0111 0000 is 70 in hex; all clear
    // gives 00 and all set gives F0.
    const Case cases[] = {{{0, 1, 1, 1}, "70"}, {{0, 0, 0, 0}, "00"}, {{1, 1, 1, 1}, "F0"}};
    Switch->setValue(CipherSuites, "octet", "A0");
    auto form = Open();
    for (const Case &c : cases) {
        Switch->clearSetRecord();
        TComboBox *combos[4] = {form->cbxciphersuites1, form->cbxciphersuites2, form->cbxciphersuites3,
                                form->cbxciphersuites4};
        for (int k = 0; k < 4; ++k)
            combos[k]->SetItemIndex(c.suites[static_cast<size_t>(k)]);
        form->btnSet->Click();
        ASSERT_TRUE(PumpUntil([&] { return !form->Binder->Busy; }));
        const std::vector<vt_test::SimSetRecord> record = Switch->setRecord();
        ASSERT_EQ(record.size(), 3u);
        // The two other items go out unchanged with each suite pattern, one before the suites and
        // one after.
        EXPECT_EQ(ShortSets(*Switch)[0], "12.7.1.1.0=3");
        EXPECT_EQ(record[1].oid, "1.3.6.1.4.1.32473.12.7.1.2.0");
        EXPECT_EQ(record[1].value, c.octet);  // one octet, as hex
        EXPECT_EQ(ShortSets(*Switch)[2], "12.7.1.3.0=1017");
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(SslManagement, AnEmptyFieldIsRefusedWithAWarning)
{
    Switch->setValue(CipherSuites, "octet", "A0");
    auto form = Open();
    // Emptying the cache timeout stops Set before anything is sent: one warning box appears, the
    // binder stays idle and the set record stays empty.
    form->edtCacheTimeOut->SetText("");
    form->btnSet->Click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Some items are empty.");
    EXPECT_NE(Boxes.Shown[0].Flags & MB_ICONWARNING, 0u);
    EXPECT_FALSE(form->Binder->Busy);
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(SslManagement, AFailedReadOrARefusedWriteIsShownOnPanelZero)
{
    struct Case {
        const char *Name;
        bool Write;  // else the first read, which stalls
        const char *Line;
    };
    // Each case checks that the panel starts with the failed step's prefix and carries no Ok.
    const Case cases[] = {{"first read", false, "Get: "}, {"write", true, "Set: "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case's faults and records are cleared and the suite value is restored, so
        // each case starts alike.
        Switch->clearFaults();
        Switch->clearSetRecord();
        Switch->setValue(CipherSuites, "octet", "A0");
        std::unique_ptr<TSSLManagementForm> form;
        if (c.Write) {
            form = Open();
            // The error is armed after the form's first read, so only the write meets it; the
            // refused write leaves the set record empty.
            Switch->genErrSubtree("1.3.6.1.4.1.32473.12.7.1");
            // Moves the first combo from 1 to 0 so that Set has a changed pattern to write.
            form->cbxciphersuites1->SetItemIndex(0);
            form->btnSet->Click();
        } else {
            const vt_test::ProductTimeouts silent;  // the stalled read goes unanswered
            Switch->stallSubtree("1.3.6.1.4.1.32473.12.7.1");
            // The form is built after the stall, so its first read is the one left unanswered.
            form = std::make_unique<TSSLManagementForm>(nullptr);
        }
        // The long limit leaves room for the unanswered read to time out.
        ASSERT_TRUE(PumpUntil([&] { return !form->Binder->Busy; }, 30000));
        const std::string panel = aaa_test::PanelText(form->StatusBar1);
        // rfind at position zero matches the prefix only at the start, so this checks that the
        // panel begins with Get: or Set:.
        EXPECT_EQ(panel.rfind(c.Line, 0), 0u) << panel;
        EXPECT_EQ(panel.find("Ok!"), std::string::npos) << panel;
        EXPECT_TRUE(Switch->setRecord().empty());
        // Cleared again so the stall or error does not outlast the case.
        Switch->clearFaults();
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

class RavelinControl : public aaa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        // Preset before the form is built so its first read shows rising 80 and falling 60; the
        // set record is cleared afterwards, keeping only the tests' writes.
        Switch->setValue("1.3.6.1.4.1.32473.12.19.2.1.0", "integer", "80");
        Switch->setValue("1.3.6.1.4.1.32473.12.19.2.2.0", "integer", "60");
        Form = std::make_unique<TRavelinCtrlForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override
    {
        // The form goes first, while the fixture's own state is still in place.
        Form.reset();
        DeviceFixture::TearDown();
    }
    std::unique_ptr<TRavelinCtrlForm> Form;
    aaa_test::ScriptedBoxes Boxes;
};

TEST_F(RavelinControl, OpensWithTheValuesAndSetDisabled)
{
    EXPECT_EQ(Form->edtRising->Text(), "80");
    EXPECT_EQ(Form->lbFalling->Caption(), "60");
    EXPECT_EQ(Form->cbxAlarm->Text(), "enabled");
    // Set stays disabled until some check box is ticked: Check All enables it and Clear Check
    // disables it again.
    EXPECT_FALSE(Form->btnSet->Enabled());
    Form->btnCheckAll->Click();
    EXPECT_TRUE(Form->btnSet->Enabled());
    Form->btnClearCheck->Click();
    EXPECT_FALSE(Form->btnSet->Enabled());
}

TEST_F(RavelinControl, TheThresholdOrderFollowsTheDirectionOfTheChange)
{
    struct Case {
        const char *rising, *falling;
        std::vector<std::string> sets;
    };
    // Traced from 80/60: lowering to 50/30 writes falling first, passing through 80/30 to 50/30,
    // while raising to 90/70 writes rising first, through 90/60 to 90/70, so rising never drops
    // below falling on the way.
    const Case cases[] = {
        {"50", "30", {"12.19.2.2.0=30", "12.19.2.1.0=50"}},
        {"90", "70", {"12.19.2.1.0=90", "12.19.2.2.0=70"}},
    };
    for (const Case &c : cases) {
        // Both thresholds are restored and read back so that each case starts from 80/60.
        Switch->setValue("1.3.6.1.4.1.32473.12.19.2.1.0", "integer", "80");
        Switch->setValue("1.3.6.1.4.1.32473.12.19.2.2.0", "integer", "60");
        Form->btnGet->Click();
        Switch->clearSetRecord();
        Form->ckRising->SetChecked(true);
        Form->ckFalling->SetChecked(true);
        Form->edtRising->SetText(c.rising);
        Form->edtFalling->SetText(c.falling);
        Form->btnSet->Click();
        EXPECT_EQ(ShortSets(*Switch), c.sets) << c.rising;
        // Each threshold in a SET of its own.
        EXPECT_THAT(ShortSetRequests(*Switch), ElementsAre(ElementsAre(c.sets[0]), ElementsAre(c.sets[1])));
        // The flag is back to false once the Set is done, whichever order it used.
        EXPECT_FALSE(Form->FallingFirst);
    }
}

TEST_F(RavelinControl, OnlyTheCheckedFieldsAreSentEachAlone)
{
    Form->ckRising->SetChecked(true);
    Form->edtRising->SetText("70");
    Form->edtFalling->SetText("10");  // unchecked: neither checked nor sent
    Form->btnSet->Click();
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.19.2.1.0=70"));
    EXPECT_THAT(ShortSetRequests(*Switch), ElementsAre(ElementsAre("12.19.2.1.0=70")));
    // Unchecked so the second Set sends only the alarm and mode items.
    Form->ckRising->SetChecked(false);
    Switch->clearSetRecord();
    Form->ckAlarm->SetChecked(true);
    Form->ckMode->SetChecked(true);
    Form->cbxMode->SetItemIndex(1);
    Form->btnSet->Click();
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.19.2.3.0=2", "12.19.2.4.0=3"));
    EXPECT_THAT(ShortSetRequests(*Switch), ElementsAre(ElementsAre("12.19.2.3.0=2"), ElementsAre("12.19.2.4.0=3")));
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(RavelinControl, OutOfRangeThresholdsAreRefused)
{
    // 19 and 101 sit just outside the 20 to 100 range, and the empty text is no number; each is
    // refused with the same box.
    const char *const risings[] = {"19", "101", ""};
    Form->ckRising->SetChecked(true);
    for (const char *r : risings) {
        Boxes.Shown.clear();
        Form->edtRising->SetText(r);
        Form->btnSet->Click();
        ASSERT_EQ(Boxes.Shown.size(), 1u) << r;
        EXPECT_EQ(Boxes.Shown[0].Text, "Rising Threshold should between 20-100");
    }
    Form->ckRising->SetChecked(false);
    Form->ckFalling->SetChecked(true);
    Form->edtFalling->SetText("abc");
    Boxes.Shown.clear();
    Form->btnSet->Click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Falling Threshold should between 20-100");
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(RavelinControl, AFailureStopsTheSequenceAndTheFlagsComeBack)
{
    // The first item written fails, so the second is never sent and the set record stays empty.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.19.2.3");
    Form->ckMode->SetChecked(true);
    Form->ckAlarm->SetChecked(true);
    Form->btnSet->Click();
    EXPECT_TRUE(Switch->setRecord().empty());
    // After the failure, each of the request's first four variables is back to read-write access.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(Form->Binder->Request->VarList.Item(i)->Access, VtAccess::readwrite) << i;
}

// Every Set is followed by a Refresh into the same panel: once the form is idle the panel shows
// the refusal, not that read's Ok, whether the first or a later write was refused.
TEST_F(RavelinControl, ARefusedWriteStaysOnPanelZeroAfterTheReadThatFollows)
{
    struct Case {
        const char *Name;
        const char *Refused;  // the subtree that refuses
        const char *Rising;   // the rising threshold the device holds after
    };
    // In the first case the rising subtree refuses, and since raising writes rising first, the
    // sequence stops there and the device keeps 80. In the second case rising 90 goes through, the
    // falling write is refused, and rising stays at 90.
    const Case cases[] = {{"first write", "1.3.6.1.4.1.32473.12.19.2.1", "80"},
                          {"second write", "1.3.6.1.4.1.32473.12.19.2.2", "90"}};
    Form->Show();  // clicked as the user clicks it
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Switch->genErrSubtree(c.Refused);
        Form->ckRising->SetChecked(true);
        Form->ckFalling->SetChecked(true);
        Form->edtRising->SetText("90");
        Form->edtFalling->SetText("70");
        QTest::mouseClick(Form->btnSet->Widget(), Qt::LeftButton);
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
        // Extra pumping lets the Refresh that follows the Set land before the panel is read.
        gui_test::PumpFor(200);
        EXPECT_EQ(Form->edtRising->Text(), c.Rising);  // the read that followed did run
        const std::string panel = aaa_test::PanelText(Form->stbStatus);
        EXPECT_EQ(panel.rfind("Set: ", 0), 0u) << panel;
        EXPECT_EQ(panel.find("Ok!"), std::string::npos) << panel;
        // The user's Refresh is answered in its place; so is a write that goes through.
        QTest::mouseClick(Form->btnGet->Widget(), Qt::LeftButton);
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
        gui_test::PumpFor(200);
        EXPECT_EQ(aaa_test::PanelText(Form->stbStatus).rfind("Get: (VtSNMP++) Ok!", 0), 0u)
            << aaa_test::PanelText(Form->stbStatus);
        Switch->genErrSubtree(c.Refused);
        QTest::mouseClick(Form->btnSet->Widget(), Qt::LeftButton);
        ASSERT_TRUE(PumpUntil([&] { return !Form->Binder->Busy; }, 30000));
        gui_test::PumpFor(200);
        EXPECT_EQ(aaa_test::PanelText(Form->stbStatus).rfind("Set: ", 0), 0u) << aaa_test::PanelText(Form->stbStatus);
        Switch->clearFaults();
        Form->ckFalling->SetChecked(false);
        // With faults cleared and only rising checked, rising goes back to 80. The next case then
        // starts from 80/60, because falling stayed at 60: both refused Sets stopped at their
        // first write.
        Form->edtRising->SetText("80");
        QTest::mouseClick(Form->btnSet->Widget(), Qt::LeftButton);
        EXPECT_NE(aaa_test::PanelText(Form->stbStatus).find("(VtSNMP++) Ok!"), std::string::npos)
            << aaa_test::PanelText(Form->stbStatus);
        Form->ckRising->SetChecked(false);
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
