// The menu opens these dialogs only when their form classes are registered.
#include "main_window/MenuFamilies.h"

#include <gtest/gtest.h>

namespace {

// Each listed name must resolve through FindDedicatedFormClass to a class with a non-null Hold;
// the ASSERT ends the test at the first unknown name, which the streamed name identifies.
TEST(VlanStpRegistration, EveryFormClassIsKnownToTheMenu)
{
    for (const char *name :
         {"TProtocolVlanForm", "TDVStateForm", "TDoubleVLANForm", "TIGMPRouterPortsForm", "TMLD_SnoopingRouterPortsForm",
          "TMLD_SnoopingGroupForm", "TSpanningTreeAlgorithmForm", "TSTP_Info", "TMSTPPortStateForm", "TGARPForm",
          "TPBridgeConfigForm", "TPortCapabilities8021dForm", "TLayer2ControlForm"}) {
        const TDedicatedFormClass *c = FindDedicatedFormClass(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_NE(c->Hold, nullptr) << name;
    }
}

}  // namespace
