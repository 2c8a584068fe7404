// The menu commands of the system log host, summer time, time range, equipment, probe,
// multiple configuration and EtherLike-MIB forms: each is enabled, opens its form with its
// caption and holds the form (and a companion dialog) in their globals only while shown.
#include "dialogs/layer3_system/EquipmentBasicInfoFormUnit.h"
#include "dialogs/layer3_system/LogHostEditUnit.h"
#include "dialogs/layer3_system/MultiConfigControlEditFormUnit.h"
#include "dialogs/layer3_system/MultiConfigControlFormUnit.h"
#include "dialogs/layer3_system/ProbeBasicInformationFormUnit.h"
#include "dialogs/layer3_system/SummerTime.h"
#include "dialogs/layer3_system/SystemLogHostUnit.h"
#include "dialogs/layer3_system/TimeRangeFormUnit.h"
#include "dialogs/layer3_system/dot3ControlFormUnit.h"
#include "dialogs/layer3_system/dot3PauseFormUnit.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Application.h"
#include "support/L3SysTestSupport.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class SystemMenuAgent : public l3_test::L3Fixture {};

TEST_F(SystemMenuAgent, EachCommandOpensItsFormCaptionedAndHeldWhileShown)
{
    struct Case {
        const char *Item;
        const char *Caption;
        std::function<TForm *()> Shown;
        std::function<TForm *()> Companion;  // null for a form without one
    };
    const Case cases[] = {
        // This form captions itself again each time it is activated.
        {"SystemLogServerTable1", "System Log Host: 127.0.0.1", [] { return SystemLogHostForm; },
         [] { return LogHostEditForm; }},
        // Held by the command alone: found by its name.
        {"SummerTime1", "Summer Time: 127.0.0.1",
         [] { return dynamic_cast<TForm *>(Application->FindComponent("SummerTimeForm")); }, nullptr},
        {"TimeRange1", "Time Range: 127.0.0.1", [] { return TimeRangeForm; }, nullptr},
        {"Test1", "Equiment Basic Information: 127.0.0.1", [] { return EquipmentBasicInfoForm; }, nullptr},
        {"ProbeBasicInformation1", "Probe Basic Information: 127.0.0.1", [] { return ProbeBasicInformationForm; },
         nullptr},
        {"MultipleConfigControl1", "Multiple Config Control: 127.0.0.1", [] { return MultipleConfigControlForm; },
         [] { return MultiConfigControlEditForm; }},
        {"dot3ControlTable1", "Dot3 Control: 127.0.0.1", [] { return dot3ControlForm; }, nullptr},
        {"dot3PauseTable1", "Dot3 Pause: 127.0.0.1", [] { return dot3PauseForm; }, nullptr},
    };
    l3_test::ScriptedBoxes boxes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Item);
        const TMenuCommand &command = MenuCommand(c.Item);
        ASSERT_TRUE(DedicatedFormAvailable(command));
        std::string caption;
        vsa_test::WhenModal modal([&] {
            TForm *form = c.Shown();
            ASSERT_NE(form, nullptr);
            caption = form->Caption();
            if (c.Companion) {
                EXPECT_NE(c.Companion(), nullptr);
            }
            form->Close();
        });
        DedicatedFormDialog(Main.get(), command);
        EXPECT_TRUE(modal.Ran());
        EXPECT_EQ(caption, c.Caption);
        EXPECT_EQ(c.Shown(), nullptr);
        if (c.Companion) {
            EXPECT_EQ(c.Companion(), nullptr);
        }
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace
