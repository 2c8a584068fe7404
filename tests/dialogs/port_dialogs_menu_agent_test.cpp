// The menu commands of the trunking, aggregation, mirroring, storm-control, segmentation and
// port-security delete dialogs: each opens its form modally with its caption, holds it in its
// form variable while it is shown (where it has one) and frees it after.
#include "dialogs/layer2/AggregatorPortTableFormUnit.h"
#include "dialogs/layer2/PacketStormControlFormUnit.h"
#include "dialogs/layer2/PortSercurityDeleteFormUnit.h"

#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPRequest2Controls.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/PortDialogsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// Every binder of the form is idle and no request of the session waits for its reply.
bool ReadsEnded(TForm *Form)
{
    std::vector<TComponent *> todo{Form};
    while (!todo.empty()) {
        TComponent *c = todo.back();
        todo.pop_back();
        if (auto *binder = dynamic_cast<VtSNMPRequest2Controls *>(c); binder && binder->Busy)
            return false;
        for (int i = 0; i < c->ComponentCount(); ++i)
            todo.push_back(c->Components(i));
    }
    return VtSNMPSession->pending() == 0;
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
        gui_test::WhenModal script([&] {
            TForm *form = ModalLoops().back().Form;
            caption = form->Caption();
            held = c.Held ? c.Held() == form : true;
            // Let an asynchronous first read end before the form goes.
            EXPECT_TRUE(port_test::PumpUntil([form] { return ReadsEnded(form); }));
            form->Close();
        });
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
