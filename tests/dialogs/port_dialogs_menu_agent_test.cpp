// The menu commands of the trunking, aggregation, mirroring, storm-control, segmentation and
// port-security delete dialogs: each opens its form modally with its caption, holds it in its
// form variable while it is shown (where it has one) and frees it after.
#include "dialogs/layer2/AggregatorPortTableFormUnit.h"
#include "dialogs/layer2/PacketStormControlFormUnit.h"
#include "dialogs/layer2/PortSercurityDeleteFormUnit.h"

#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Application.h"
#include "platform/Timer.h"
#include "support/PortDialogsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using PortDialogsMenuAgent = port_test::SwitchFixture;

// The modal form among those the application and the main window own.
TForm *ShownModalForm(TMainForm *Main)
{
    for (TComponent *owner : {static_cast<TComponent *>(Application), static_cast<TComponent *>(Main)})
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (auto *form = dynamic_cast<TForm *>(owner->Components(i)))
                if (form->Modal())
                    return form;
    return nullptr;
}

TEST_F(PortDialogsMenuAgent, EachCommandOpensItsFormWithItsCaption)
{
    struct Case {
        const char *Item, *Caption;
        std::function<TForm *()> Held;  // the form variable, or null for a form held locally
    };
    const Case cases[] = {
        {"PortTrunk2", "Port Trunk: 127.0.0.1", nullptr},
        {"PortMirrorTable1", "Port Mirror: 127.0.0.1", nullptr},
        {"PacketStormControl1", "Packet Storm Control: 127.0.0.1", [] { return PacketStormControlForm; }},
        {"TrafficSegmentationTable1", "Traffic Segmentation Table: 127.0.0.1", nullptr},
        {"AggreatorPortTable1", "Aggregator Port: 127.0.0.1", [] { return AggregatorPortTableForm; }},
        {"PortSercurityDelete1", "Port Security Delete: 127.0.0.1", [] { return PrtSecDelCtrlForm; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Item);
        const TMenuCommand &command = MenuCommand(c.Item);
        ASSERT_TRUE(DedicatedFormAvailable(command));
        std::string caption;
        bool held = false;
        TTimer timer(nullptr);
        timer.SetInterval(1);
        timer.SetOnTimer([&](TObject *) {
            TForm *form = ShownModalForm(Main.get());
            if (!form)
                return;
            timer.SetEnabled(false);
            caption = form->Caption();
            held = c.Held ? c.Held() == form : true;
            // Let an asynchronous first read end before the form goes.
            port_test::PumpUntil([] { return false; }, 300);
            form->Close();
        });
        timer.SetEnabled(true);
        RunMenuCommand(Main.get(), command);
        EXPECT_EQ(caption, c.Caption);
        EXPECT_TRUE(held);
        if (c.Held) {
            EXPECT_EQ(c.Held(), nullptr);
        }
        EXPECT_EQ(ShownModalForm(Main.get()), nullptr);
    }
}

}  // namespace
