// A write pressed with the keyboard is the user's act like a click: its answer takes the place
// of a failure the form shows, in the bar's panel and in the memo.
#include "dialogs/layer2/VlanStaticFormUnit.h"
#include "dialogs/security/GuestVlanFormUnit.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using gui_test::PanelText;
using gui_test::PumpUntil;

// Space on the focused button, pressed and released as the window system delivers them.
void PressWithSpace(TButton *Button)
{
    // Focus is requested, then the event loop runs until Qt reports the button as the focus
    // widget, up to the 10000 limit; only then does keyClick send the press and release.
    Button->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == Button->Widget(); }, 10000));
    QTest::keyClick(Button->Widget(), Qt::Key_Space);
}

class KeyboardAct : public vsa_test::DeviceFixture {};

TEST_F(KeyboardAct, ASetPressedWithSpaceReplacesARefusedDeleteOnPanelZero)
{
    TGuestVlanForm form(nullptr);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()->window()));
    // The form counts as idle only when neither of its two binders is busy.
    const auto idle = [&] { return !form.GuestVlanBinder->Busy && !form.DeleteBinder->Busy; };
    Switch->clearSetRecord();
    // Makes the delete fail so the panel holds a refusal with no Ok before the keyboard Set.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.30.1.3");
    gui_test::MouseClickControl(form.DelBtn);
    ASSERT_TRUE(PumpUntil(idle));
    ASSERT_EQ(PanelText(form.StatusBar1).find("Ok!"), std::string::npos) << PanelText(form.StatusBar1);

    Switch->clearFaults();
    form.edtName->SetText("guests");
    PressWithSpace(form.SetBtn);
    // Idleness also holds before the write begins, so a recorded set is awaited as well.
    ASSERT_TRUE(PumpUntil([&] { return idle() && !Sets().empty(); }));
    // Extra pumping lets any later answer reach the panel before it is read.
    gui_test::PumpFor(300);
    EXPECT_EQ(Sets().front(), "1.3.6.1.4.1.32473.12.30.1.1.0=guests");
    EXPECT_EQ(PanelText(form.StatusBar1).rfind("Set: (VtSNMP++) Ok!", 0), 0u) << PanelText(form.StatusBar1);
}

TEST_F(KeyboardAct, ASetPressedWithSpaceIsAnsweredInTheMemoAfterARefusal)
{
    const std::string table = "1.3.6.1.2.1.17.7.1.4.3.1";
    TVlanStaticForm form(nullptr);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()->window()));
    const auto idle = [&] { return !form.VlanStaticRequest->Busy && !form.NextFreeIndexRequest->Busy; };
    ASSERT_TRUE(PumpUntil(idle));
    Switch->clearSetRecord();
    const auto lines = [&] { return form.Memo1->Lines()->ToVector(); };

    gui_test::ClickRow(form.LV_dot1qVlanStaticEntry, 0);
    Switch->genErrSubtree(table);
    gui_test::MouseClickControl(form.DeleteBtn);
    // Waits until the memo's last line is a Set line, which is the delete's answer.
    ASSERT_TRUE(PumpUntil([&] { return idle() && !lines().empty() && lines().back().rfind("Set: ", 0) == 0; }));
    ASSERT_EQ(lines().back().find("Ok!"), std::string::npos) << lines().back();
    // The index of the refusal's line; only lines after it are searched for the Ok.
    const size_t refused = lines().size() - 1;

    Switch->clearFaults();
    // Selecting the row again enables Set for the keyboard press, as the next assertion checks.
    gui_test::ClickRow(form.LV_dot1qVlanStaticEntry, 0);
    ASSERT_TRUE(form.SetBtn->Enabled());
    PressWithSpace(form.SetBtn);
    ASSERT_TRUE(PumpUntil([&] { return idle() && Switch->setRecord().size() >= 2u; }));
    gui_test::PumpFor(300);
    ASSERT_TRUE(PumpUntil(idle));
    const std::vector<std::string> shown = lines();
    const std::vector<std::string> after(shown.begin() + static_cast<long>(refused) + 1, shown.end());
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [](const std::string &l) { return l.rfind("Set: (VtSNMP++) Ok!", 0) == 0; }))
        << (after.empty() ? std::string("no line after the refusal") : after.back());
}

}  // namespace
