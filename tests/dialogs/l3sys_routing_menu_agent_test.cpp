// The menu commands of the OSPF host, IPv6 neighbour, relay, DVMRP and route redistribution
// forms: each is enabled, opens its form captioned with the device address, holds the form and
// its companion dialog in their globals only while shown, and closes with a read under way.
#include "dialogs/layer3_system/ARPIPV6ControlFormEditUnit.h"
#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"
#include "dialogs/layer3_system/BOOTCtrlTableFormUnit.h"
#include "dialogs/layer3_system/DNSCtrlAddFormUnit.h"
#include "dialogs/layer3_system/DNSCtrlFormUnit.h"
#include "dialogs/layer3_system/DvmrpInterfaceEdit.h"
#include "dialogs/layer3_system/DvmrpInterfaceUnit.h"
#include "dialogs/layer3_system/HostTableFormEditUnit.h"
#include "dialogs/layer3_system/HostTableFormUnit.h"
#include "dialogs/layer3_system/NewBootpCtrlFormUnit.h"
#include "dialogs/layer3_system/RouteRedistributFormUnit.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Forms.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Opens each routing form through its main-window menu command and checks it from inside its modal
// loop. A second test builds each form and dialog twice to compare their sizes with and without
// the HighDpi flag. The first test relies on the form globals: the form and any companion dialog
// must be set while the form is shown, and null again once the command returns. The switch answers
// slowly, so each form is closed with its first read still under way. No message box may appear
// across all the cases.
class RoutingMenuAgent : public l3_test::L3Fixture {};

TEST_F(RoutingMenuAgent, EachCommandOpensItsFormCaptionedAndHeldWhileShown)
{
    struct Case {
        const char *Item;
        const char *Caption;
        // Held and Companion read the globals at call time, so the same lambda answers both while
        // the form is shown and after it closes.
        std::function<TForm *()> Held;
        std::function<TForm *()> Companion;  // null for a form without one
    };
    const Case cases[] = {
        {"HostTable1", "Host Table: 127.0.0.1", [] { return HostTableForm; }, [] { return HostTableEditForm; }},
        {"ARPControlIPv61", "ARP IPV6 Control: 127.0.0.1", [] { return ARPIPV6ControlForm; },
         [] { return ARPIPv6ControlEditForm; }},
        {"BOOTPCtrlTable1", "DHCP Ctrl Table: 127.0.0.1", [] { return BOOTCtrlTableForm; },
         [] { return NewBootpCtrlForm; }},
        {"DNSCtrlTable1", "DNS Control: 127.0.0.1", [] { return DNSCtrlForm; }, [] { return DNSCtrlAddForm; }},
        {"DVMRPInterface1", "DVMRP Interface: 127.0.0.1", [] { return DvmrpInterfaceForm; },
         [] { return DvrmpInterfaceEditForm; }},
        {"RouteRedistributionTable1", "Route Redistribute: 127.0.0.1", [] { return RouteRedistributForm; },
         nullptr},
    };
    // Slow answers keep each form's first read under way when it is closed.
    Switch->setDelay(30);
    l3_test::ScriptedBoxes boxes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Item);
        // The command is looked up by its menu item name and must report a dedicated form
        // available before it is run.
        const TMenuCommand &command = MenuCommand(c.Item);
        ASSERT_TRUE(DedicatedFormAvailable(command));
        std::string caption;
        // From inside the form's modal loop: its first read pumps messages while it is built.
        gui_test::WhenModal modal([&] {
            // The innermost modal loop belongs to the form the command just opened. Closing it
            // from here ends DedicatedFormDialog.
            TForm *form = ModalLoops().back().Form;
            EXPECT_EQ(c.Held(), form);
            caption = form->Caption();
            if (c.Companion) {
                EXPECT_NE(c.Companion(), nullptr);
            }
            form->Close();
        });
        // This returns only once the modal loop has ended, so the globals checked after it reflect
        // the closed form.
        DedicatedFormDialog(Main.get(), command);
        EXPECT_TRUE(modal.Ran());
        EXPECT_EQ(caption, c.Caption);
        // The global is cleared on close even though a read was still pending.
        EXPECT_EQ(c.Held(), nullptr);
        if (c.Companion) {
            EXPECT_EQ(c.Companion(), nullptr);
        }
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace

namespace {

TEST_F(RoutingMenuAgent, FormsAndTheirDialogsGrowByAQuarterOnHighDpiScreens)
{
    struct Case {
        const char *Name;
        std::function<TForm *()> Create;
    };
    const Case cases[] = {
        {"host table", [] { return new THostTableForm(nullptr); }},
        {"host table dialog", [] { return new THostTableEditForm(nullptr); }},
        {"IPv6 neighbours", [] { return new TARPIPV6ControlForm(nullptr); }},
        {"IPv6 neighbour dialog", [] { return new TARPIPv6ControlEditForm(nullptr); }},
        {"BOOTP relay", [] { return new TBOOTCtrlTableForm(nullptr); }},
        {"BOOTP relay dialog", [] { return new TNewBootpCtrlForm(nullptr); }},
        {"DNS relay", [] { return new TDNSCtrlForm(nullptr); }},
        {"DNS relay dialog", [] { return new TDNSCtrlAddForm(nullptr); }},
        {"DVMRP", [] { return new TDvmrpInterfaceForm(nullptr); }},
        {"DVMRP dialog", [] { return new TDvrmpInterfaceEditForm(nullptr); }},
        {"route redistribution", [] { return new TRouteRedistributForm(nullptr); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TForm> plain(c.Create());
        // HighDpi is read when a form is built, so only the second instance is scaled. Resetting
        // it before the next case keeps that case's plain form unscaled.
        Main->HighDpi = 1;
        std::unique_ptr<TForm> scaled(c.Create());
        Main->HighDpi = 0;
        // This uses integer division: a width of 402 gives 2010 / 4 = 502.
        EXPECT_EQ(scaled->Width(), (plain->Width() * 5) / 4);
        EXPECT_EQ(scaled->Height(), (plain->Height() * 5) / 4);
    }
}

}  // namespace
