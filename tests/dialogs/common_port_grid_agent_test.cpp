// The port grids of a stack whose unit list is still empty: the list is read again, and a
// dialog built after the read shows the units.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "main_window/MenuFamilies.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vlan_test::PumpUntil;

TEST(PortGridStack, EmptyUnitListIsReadAgainAndALaterDialogShowsTheUnits)
{
    vlan_test::AgentFixture agent("stack2");
    TMainForm *main = agent.Main.get();
    main->LoadDeviceInformation();
    ASSERT_EQ(main->ST_StackMode->Caption(), "enabled");
    ASSERT_GT(main->UnitListView->Items()->Count(), 0);
    // The device context follows the unit list the start-up read filled.
    ASSERT_EQ(DeviceContext.Units.size(), static_cast<size_t>(main->UnitListView->Items()->Count()));
    main->UnitListView->Items()->Clear();
    DeviceContext.Units.clear();

    for (bool checkFirst : {false, true}) {
        SCOPED_TRACE(checkFirst);
        main->UnitListView->Items()->Clear();
        DeviceContext.Units.clear();
        TForm first(nullptr);
        TMemo memo(&first);
        TStackPortGridOptions options;
        options.Panels = {&first};
        options.MessageMemo = &memo;
        options.CheckUnitListFirst = checkFirst;
        const std::vector<TStackingPortUitForm *> before = BuildStackPortGrid(&first, options);
        ASSERT_EQ(before.size(), 1u);
        EXPECT_TRUE(vlan_test::ShownTabs(before[0]).empty());
        EXPECT_TRUE(vlan_test::ShownBoxes(before[0]).empty());
        ASSERT_TRUE(PumpUntil([&] { return !main->UnitTableRequest->Busy && main->UnitListView->Items()->Count() > 0; }));
        // The grids do not follow the list; a dialog built now shows units 1 and 3.
        EXPECT_TRUE(vlan_test::ShownTabs(before[0]).empty());
        TForm second(nullptr);
        options.Panels = {&second};
        const std::vector<TStackingPortUitForm *> after = BuildStackPortGrid(&second, options);
        EXPECT_EQ(vlan_test::ShownTabs(after[0]), (std::vector<std::string>{"Unit1 NX-812G", "Unit3 NX-812G"}));
        EXPECT_TRUE(memo.Lines()->ToVector().empty());
    }
}

TEST(VlanFormsInTheMenu, EveryBuiltClassIsListed)
{
    for (const char *name : {"TVlanStaticForm", "TVLanCurrentTableForm", "TVLanGeneralInfoForm", "TVLanPortInfomationForm",
                             "TUnicastFilterInformationForm", "TMulticastFilterInformationForm",
                             "TMulticastForwardingInformationForm", "TForwardUnregisteredInformationForm",
                             "TTpGroupDestinationForwardedForm", "TIpLimitedMulticastForm"})
        EXPECT_NE(FindDedicatedFormClass(name), nullptr) << name;
}

}  // namespace
