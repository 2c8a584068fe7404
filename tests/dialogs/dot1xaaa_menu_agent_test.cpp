// The menu commands of the 802.1X, AAA, RADIUS, SSL, Ravelin and IP-MAC binding forms: each is
// enabled, opens its form captioned with the device address and holds it in its global only
// while it is shown.
#include "dialogs/security/DiagnosticsInformationFormUnit.h"
#include "dialogs/security/EnableMethodListUnit.h"
#include "dialogs/security/GuestVlanFormUnit.h"
#include "dialogs/security/IPMACBindingFormUnit.h"
#include "dialogs/security/IpMacBindBlockedFormUnitUnit.h"
#include "dialogs/security/LoginMethodListUnit.h"
#include "dialogs/security/MacStatisticTableFormUnit.h"
#include "dialogs/security/RadiusServerUnit.h"
#include "dialogs/security/RavelinCtrlFormUnit.h"
#include "dialogs/security/SSLManagementTable.h"
#include "dialogs/security/ServerInfoUnit.h"
#include "dialogs/security/TACACSServerControlUnit.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Forms.h"
#include "support/Dot1xAaaTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Dot1xAaaMenu : public aaa_test::DeviceFixture {};

TEST_F(Dot1xAaaMenu, EachCommandOpensItsFormCaptionedAndHeldWhileShown)
{
    struct Case {
        const char *item;
        const char *caption;
        // held reads the form's global each time it is called. The same case can therefore check
        // it while the form is shown and again after it has closed.
        std::function<TForm *()> held;
    };
    const Case cases[] = {
        {"DiagnosticsInformation1", "Diagnostics Information: 127.0.0.1", [] { return DiagnosticsInformationForm; }},
        {"StatisticTable1", "MAC Statistic: 127.0.0.1", [] { return MacStatisticTableForm; }},
        {"GuestVLAN1", "Guest VLAN: 127.0.0.1", [] { return GuestVlanForm; }},
        {"RadiusServerTabl1", "RADIUS Server: 127.0.0.1", [] { return RadiusServerForm; }},
        {"LoginMethodControl1", "Login Method List: 127.0.0.1", [] { return LoginMethodListForm; }},
        {"EnableMethodControl1", "Enable Method: 127.0.0.1", [] { return EnableMethodForm; }},
        {"ServerInformation1", "Server Information: 127.0.0.1", [] { return ServerInformationForm; }},
        {"ServerControl1", "Server Control: 127.0.0.1", [] { return AAASrvCtrlForm; }},
        {"SSLManagement1", "SSL Management: 127.0.0.1", [] { return SSLManagementForm; }},
        {"ProtectControl1", "Ravelin Control: 127.0.0.1", [] { return RavelinCtrlForm; }},
        {"BindingTable1", "IP-MAC Binding: 127.0.0.1", [] { return IPMACBindingForm; }},
        {"BindingBlockedTable1", "IP-MAC Binding Blocked: 127.0.0.1", [] { return IpMacBindBlockedForm; }},
    };
    // Any message box would be recorded in boxes; the check after the loop requires that no
    // command raised one.
    aaa_test::ScriptedBoxes boxes;
    for (const Case &c : cases) {
        const TMenuCommand &command = MenuCommand(c.item);
        // The command must be available before it is run, so a disabled command fails here rather
        // than timing out in the dialog.
        ASSERT_TRUE(DedicatedFormAvailable(command)) << c.item;
        std::string caption;
        // The forms read while they are built, and reads run messages: the form is answered
        // from inside its own modal loop.
        gui_test::WhenModal closer([&] {
            // The innermost modal loop belongs to the form just opened. Its caption is copied
            // before Close ends that loop.
            TForm *form = ModalLoops().back().Form;
            EXPECT_EQ(c.held(), form) << c.item;
            caption = form->Caption();
            form->Close();
        });
        // DedicatedFormDialog returns only after the form's modal loop has exited, so the global
        // must already be cleared when the checks below run.
        DedicatedFormDialog(Main.get(), command);
        EXPECT_TRUE(closer.Ran()) << c.item;
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(c.held(), nullptr) << c.item;
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace

namespace {

TEST_F(Dot1xAaaMenu, FormsGrowByAQuarterOnHighDpiScreens)
{
    auto plain = std::make_unique<TRavelinCtrlForm>(nullptr);
    // HighDpi is set only around the second construction, so a form's scale is fixed when it is
    // built. Resetting it keeps later forms unscaled.
    Main->HighDpi = 1;
    auto scaled = std::make_unique<TRavelinCtrlForm>(nullptr);
    Main->HighDpi = 0;
    // Integer arithmetic: a width of 402 must become 502, since 402 * 5 / 4 is 502.5, truncated.
    EXPECT_EQ(scaled->Width(), (plain->Width() * 5) / 4);
    EXPECT_EQ(scaled->Height(), (plain->Height() * 5) / 4);
}

}  // namespace
