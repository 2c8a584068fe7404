// The port mirroring dialog against the simulated switch: the target shown as unit and port,
// one SET of target, sources and state, and the target checks (present port, not a source,
// not a member of an enabled trunk) that refuse before anything is sent.
#include "dialogs/layer2/PortMirror.h"
#include "dialogs/layer2/PortTrunk.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/PortDialogsTestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using port_test::CheckedPorts;
using port_test::CheckPorts;
using port_test::PortListHex;
using port_test::ScriptedBoxes;

// Prefix of the mirror scalars; the tests append column and instance, and the expected SETs below
// put the target port in column 1, the ingress list in 2, the egress list in 3 and the state in 4.
const std::string Mirror = "1.3.6.1.4.1.32473.11.70.9.2.10.";
const std::string Trunk = "1.3.6.1.4.1.32473.11.70.9.2.9.3.1.";

class PortMirrorAgent : public port_test::SwitchFixture {
protected:
    // Sets only the port text and the two source grids and leaves the unit edit as the form last
    // showed it, so a test can see which unit the written target ends up on.
    static void Target(TPortMirrorForm *Form, const std::string &Port, const std::vector<int> &Ingress,
                       const std::vector<int> &Egress)
    {
        Form->PortEdit->SetText(Port);
        CheckPorts(Form->IngressGrid, Ingress);
        CheckPorts(Form->EgressGrid, Egress);
    }
};

// Tab and Shift+Tab in the digits-only Unit and Port edits of Port Mirror and Port Trunk move
// the focus on, as in any other control: no beep, the text unchanged.
TEST_F(PortMirrorAgent, TabLeavesTheUnitAndPortEdits)
{
    TPortMirrorForm mirror(nullptr);
    TPortTrunkForm trunk(nullptr);
    struct Case {
        TForm *Form;
        TEdit *Edit;
        Qt::Key Key;
    };
    // Every Unit and Port edit of both forms gets Tab, and the Port edits also get Shift+Tab; a
    // fresh beep vector per case shows whether that case's key was swallowed with a beep.
    const Case cases[] = {
        {&mirror, mirror.UnitEdit, Qt::Key_Tab}, {&mirror, mirror.PortEdit, Qt::Key_Tab},
        {&mirror, mirror.PortEdit, Qt::Key_Backtab}, {&trunk, trunk.UnitEdit, Qt::Key_Tab},
        {&trunk, trunk.PortEdit, Qt::Key_Tab}, {&trunk, trunk.PortEdit, Qt::Key_Backtab},
    };
    for (const Case &c : cases) {
        std::vector<unsigned> beeps;
        // The previous hook is put back at the end of each pass, because this lambda refers to a
        // vector that goes out of scope when the pass ends.
        const TBeepHook saved = SetBeepHook([&](unsigned f, unsigned) { beeps.push_back(f); });
        c.Form->Show();
        QWidget *edit = c.Edit->Widget();
        // Focus only moves inside the active window, so the window is activated and the test waits
        // for it before it focuses the edit.
        edit->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(edit->window()));
        const std::string before = c.Edit->Text();
        c.Edit->SetFocus();
        // The streamed details show why focus never arrived: the edit was disabled or hidden, or
        // another widget held the focus.
        ASSERT_TRUE(port_test::PumpUntil([&] { return QApplication::focusWidget() == edit; }, 3000))
            << c.Edit->Name << " enabled " << edit->isEnabled() << " visible " << edit->isVisible() << " focus "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the modifier is added
        // for that key only.
        QTest::keyClick(QApplication::focusWidget(), c.Key, c.Key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_TRUE(port_test::PumpUntil([&] { return QApplication::focusWidget() != edit; }, 2000))
            << c.Edit->Name << " " << c.Key;
        EXPECT_TRUE(beeps.empty()) << c.Edit->Name;
        // Text that stays the same shows the key was not typed into the digits-only edit.
        EXPECT_EQ(c.Edit->Text(), before);
        SetBeepHook(saved);
    }
}

TEST_F(PortMirrorAgent, OpensWithTheSettingShown)
{
    // 70 is a global port number: 70 - 64 = 6 on unit 2, which the edits must show.
    Switch->setValue(Mirror + "1.0", "integer", "70");
    TPortMirrorForm form(nullptr);
    EXPECT_EQ(form.UnitEdit->Text(), "2");
    EXPECT_EQ(form.PortEdit->Text(), "6");
    // The source lists, the enabled state and the two trunk rows come from the simulated switch's
    // defaults.
    EXPECT_EQ(CheckedPorts(form.IngressGrid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CheckedPorts(form.EgressGrid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(form.CK_Status->Checked());
    EXPECT_EQ(form.LV_PortTrunk->Items()->Count(), 2);
    // rfind at position 0 checks that the status text begins with the GET success line.
    EXPECT_EQ(form.StatusBar1->Panels()->Items(0)->Text().rfind("Get: (VtSNMP++) Ok!", 0), 0u);
    EXPECT_FALSE(form.btnRemove->Visible());
}

TEST_F(PortMirrorAgent, SetMemberWritesTargetSourcesAndStateOnUnitOne)
{
    ScriptedBoxes boxes;
    Switch->setValue(Mirror + "1.0", "integer", "70");
    TPortMirrorForm form(nullptr);
    // The unit edit still shows 2 from the read, yet the SET carries target 9 and the edit then
    // shows 1, so the typed port is taken on unit 1.
    Target(&form, "9", {5, 6}, {7});
    form.CK_Status->SetChecked(false);
    form.BT_Set->Click();
    EXPECT_TRUE(boxes.Shown.empty());
    // One record per varbind, in column order, with the unchecked state going out as 2.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Mirror + "1.0=9", Mirror + "2.0=" + PortListHex({5, 6}, 8),
                                                Mirror + "3.0=" + PortListHex({7}, 8), Mirror + "4.0=2"}));
    EXPECT_EQ(form.UnitEdit->Text(), "1");
    EXPECT_EQ(form.StatusBar1->Panels()->Items(0)->Text().rfind("Set: (VtSNMP++) Ok!", 0), 0u);
}

TEST_F(PortMirrorAgent, NoSourcePortGivesTheWarningAndSendsNothing)
{
    ScriptedBoxes boxes;
    TPortMirrorForm form(nullptr);
    // With both source grids empty, a warning box is the whole result, even though target 9 is
    // otherwise valid.
    Target(&form, "9", {}, {});
    form.BT_Set->Click();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Ingress Ports and Egress Ports can not be empty.");
    EXPECT_EQ(boxes.Shown[0].Flags, MB_OK | MB_ICONWARNING);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PortMirrorAgent, TargetRefusalsShowTheirMessagesAndSendNothing)
{
    // Trunk 1 (ports 1 to 4) is disabled, trunk 2 (ports 5 and 6) enabled.
    Switch->setValue(Trunk + "7.1", "integer", "2");
    Switch->setValue(Trunk + "4.2", "octet", "0C 00 00 00 00 00 00 00");
    struct Case {
        const char *Name;
        std::string Port;
        std::vector<int> Ingress, Egress;
        std::vector<std::string> Messages;
    };
    // Ports 10 and 11 are refused as sources on either side, 5 as a member of the enabled trunk
    // and 13 as past the stand-alone model's 12 ports; port 0 fails two checks in turn, so two
    // boxes appear in that order.
    const std::vector<Case> cases = {
        {"a source port", "10", {10}, {11}, {"Target port can not be member port!"}},
        {"an egress source", "11", {10}, {11}, {"Target port can not be member port!"}},
        {"member of an enabled trunk", "5", {10}, {}, {"Target port can not be Trunk port!"}},
        {"past the model's ports", "13", {10}, {}, {"Set valid target port"}},
        {"port 0", "0", {10}, {}, {"set valid master port", "Set valid target port"}},
    };
    TPortMirrorForm form(nullptr);
    // All cases share one form, and Target resets the port and both grids each time.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedBoxes boxes;
        Target(&form, c.Port, c.Ingress, c.Egress);
        form.BT_Set->Click();
        EXPECT_EQ(boxes.Texts(), c.Messages);
    }
    // Checked once after every case: no refusal may have let a SET through.
    EXPECT_TRUE(Sets().empty());

    // A member of the disabled trunk is accepted.
    ScriptedBoxes boxes;
    // Port 3 belongs to trunk 1, which was disabled above, so it passes and becomes the first
    // column written.
    Target(&form, "3", {10}, {});
    form.BT_Set->Click();
    EXPECT_TRUE(boxes.Shown.empty());
    ASSERT_FALSE(Sets().empty());
    EXPECT_EQ(Sets()[0], Mirror + "1.0=3");
}

TEST_F(PortMirrorAgent, EveryEnabledTrunkWithTheTargetIsReported)
{
    ScriptedBoxes boxes;
    TPortMirrorForm form(nullptr);
    // In the default table port 2 lies in two enabled trunks, and each one gives its own box, so
    // the check does not stop at the first match.
    Target(&form, "2", {10}, {});
    form.BT_Set->Click();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Target port can not be Trunk port!",
                                                       "Target port can not be Trunk port!"}));
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PortMirrorAgent, APortThatIsNotANumberIsReportedInTheStatusBar)
{
    ScriptedBoxes boxes;
    TPortMirrorForm form(nullptr);
    // An empty port fails the integer conversion, and the error text goes to the status bar, not
    // to a box.
    Target(&form, "", {10}, {});
    form.BT_Set->Click();
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_TRUE(Sets().empty());
    EXPECT_NE(form.StatusBar1->Panels()->Items(0)->Text().find("'' is not a valid integer value"), std::string::npos)
        << form.StatusBar1->Panels()->Items(0)->Text();
}

TEST_F(PortMirrorAgent, RefreshReadsTheTargetAndTheTrunksAgain)
{
    TPortMirrorForm form(nullptr);
    // The value changes after the form has opened, so only a refresh can show it.
    Switch->setValue(Mirror + "1.0", "integer", "64");
    // Removing columns 1 to 8 of row 2 deletes trunk 2 entirely and leaves one row to list.
    Switch->removeSubtree(Trunk + "1.2");
    for (int column = 2; column <= 8; ++column)
        Switch->removeSubtree(Trunk + std::to_string(column) + ".2");
    // The button handler is called directly; a null sender is enough.
    form.BT_RefreshClick(nullptr);
    EXPECT_EQ(form.UnitEdit->Text(), "1");
    // 64 is the last port of unit 1, not port 0 of unit 2.
    EXPECT_EQ(form.PortEdit->Text(), "64");
    EXPECT_EQ(form.LV_PortTrunk->Items()->Count(), 1);
}

TEST_F(PortMirrorAgent, StackedTargetsMustLieOnAPresentUnit)
{
    // Unit 2 is listed but absent; units 1 and 3 carry the named models.
    MakeStacked({{"1", "NX-812G"}, {"2", "NOT_EXIST"}, {"3", "NX-820"}});
    ScriptedBoxes boxes;
    TPortMirrorForm form(nullptr);
    EXPECT_TRUE(form.IsMirrorUnitPresent(1));
    EXPECT_FALSE(form.IsMirrorUnitPresent(2));
    EXPECT_TRUE(form.IsMirrorUnitPresent(3));
    // 13 lies outside the listed units.
    EXPECT_FALSE(form.IsMirrorUnitPresent(13));
    // The NX-820 gives unit 3 its 27 ports, so 27 passes and 28 does not; the absent unit accepts
    // no port.
    EXPECT_TRUE(form.CheckMirrorPort(3, 27));
    EXPECT_FALSE(form.CheckMirrorPort(3, 28));
    EXPECT_FALSE(form.CheckMirrorPort(2, 1));
    EXPECT_TRUE(boxes.Shown.empty());  // no message for a port past the count
    // A stacked grid holds 768 slots, 64 for each of 12 units.
    ASSERT_EQ(form.IngressGrid->PortCheckBoxes.size(), 768u);
    // Slot 128 + 26 is port 27 of unit 3 (two units of 64 come before it), the model's last port,
    // so it is shown.
    EXPECT_TRUE(form.IngressGrid->PortCheckBoxes[128 + 26]->Visible());
}

}  // namespace
