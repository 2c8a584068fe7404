// The port-security delete dialog against the simulated switch: the delete port shown as unit
// and port, one SET of VLAN name, port, MAC address and "start", and the checks before it.
#include "dialogs/layer2/PortSercurityDeleteFormUnit.h"

#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/PortDialogsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using port_test::ScriptedBoxes;

// Prefix of the delete columns: 1 the VLAN name, 2 the port, 3 the MAC address and 4 the start
// value, as the SET expectations show.
const std::string Delete = "1.3.6.1.4.1.32473.11.70.9.2.7.2.";

class PortSecurityDeleteAgent : public port_test::SwitchFixture {
protected:
    // Fills the three inputs and leaves the unit edit as the form set it.
    static void Fill(TPrtSecDelCtrlForm &Form, const std::string &Vlan, const std::string &Port,
                     const std::string &Mac)
    {
        Form.edtVlan->SetText(Vlan);
        Form.PortEdit->SetText(Port);
        Form.edtMac->SetText(Mac);
    }
};

TEST_F(PortSecurityDeleteAgent, SetWritesNamePortMacAndStart)
{
    ScriptedBoxes boxes;
    TPrtSecDelCtrlForm form(nullptr);
    // The initial name and port 1 are read from the simulated switch when the form opens.
    EXPECT_EQ(form.edtVlan->Text(), "DeleteVlanNa1");
    EXPECT_EQ(form.PortEdit->Text(), "1");
    EXPECT_EQ(form.StatusBar1->Panels()->Items(0)->Text().rfind("Get: (VtSNMP++) Ok!", 0), 0u);
    Fill(form, "v10", "12", "00a0C9FFee01");
    form.btnSet->Click();
    EXPECT_TRUE(boxes.Shown.empty());
    // The name goes as the hex of its bytes ("v10" gives 76 31 30), the MAC goes upper-cased, and
    // column 4 gets 2.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Delete + "1.0=763130", Delete + "2.0=12",
                                                Delete + "3.0=00A0C9FFEE01", Delete + "4.0=2"}));
}

TEST_F(PortSecurityDeleteAgent, RefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *Name, *Vlan, *Port, *Mac, *Message, *PortAfter;
    };
    // The name is checked first, so an empty name leaves the bad port untouched. A numeric port
    // past the model (13) or 0 is reset to 0, while a non-number stays. The MAC must be twelve hex
    // digits with no separators.
    const Case cases[] = {
        {"no VLAN name, port not looked at", "", "13", "00A0C9FFEE01", "You should input VLAN name.", "13"},
        {"port past the model's", "v10", "13", "00A0C9FFEE01", "You should input valid port.", "0"},
        {"port 0", "v10", "0", "00A0C9FFEE01", "You should input valid port.", "0"},
        {"port not a number", "v10", "x", "00A0C9FFEE01", "You should input valid port.", "x"},
        {"MAC with separators", "v10", "3", "00-A0-C9-FF-EE-01", "You should input valid MAC address.", "3"},
        {"MAC too short", "v10", "3", "00A0C9FFEE0", "You should input valid MAC address.", "3"},
    };
    // All cases share one form, and each Fill overwrites the previous inputs.
    TPrtSecDelCtrlForm form(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedBoxes boxes;
        Fill(form, c.Vlan, c.Port, c.Mac);
        form.btnSet->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
        EXPECT_EQ(form.PortEdit->Text(), c.PortAfter);
    }
    // The unit edit stays at 1 through every refusal.
    EXPECT_EQ(form.UnitEdit->Text(), "1");
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PortSecurityDeleteAgent, APortReadOnUnitTwoIsWrittenOnUnitOne)
{
    // Global 70 reads as unit 2 port 6; pressing Set without edits writes 6, which is port 6 of
    // unit 1.
    Switch->setValue(Delete + "2.0", "integer", "70");
    TPrtSecDelCtrlForm form(nullptr);
    EXPECT_EQ(form.UnitEdit->Text(), "2");
    EXPECT_EQ(form.PortEdit->Text(), "6");
    form.btnSet->Click();
    ASSERT_EQ(Sets().size(), 4u);
    EXPECT_EQ(Sets()[1], Delete + "2.0=6");
}

TEST_F(PortSecurityDeleteAgent, DeletePortsShowAsUnitAndPort)
{
    struct Case {
        const char *Global, *Unit, *Port;
    };
    // For 1 to 768 the values fit unit (g - 1) / 64 + 1 and port (g - 1) % 64 + 1: 65 gives 2 and
    // 1, 768 gives 12 and 64, and 0 shows as 0 and 0.
    const Case cases[] = {{"0", "0", "0"}, {"64", "1", "64"}, {"65", "2", "1"}, {"768", "12", "64"}};
    TPrtSecDelCtrlForm form(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Global);
        Switch->setValue(Delete + "2.0", "integer", c.Global);
        // Each pass re-reads through the refresh button so the form picks up the new value.
        form.btnRefresh->Click();
        EXPECT_EQ(form.UnitEdit->Text(), c.Unit);
        EXPECT_EQ(form.PortEdit->Text(), c.Port);
    }
}

TEST_F(PortSecurityDeleteAgent, WithoutUnitOneInTheListPortsUpToFiftyPass)
{
    MakeStacked({{"1", "NOT_EXIST"}, {"2", "NX-820"}});
    TPrtSecDelCtrlForm form(nullptr);
    // -1 marks an absent or unlisted unit; 27 is the NX-820's port count.
    EXPECT_EQ(form.UnitPortCount(1), -1);
    EXPECT_EQ(form.UnitPortCount(2), 27);
    EXPECT_EQ(form.UnitPortCount(65), -1);
    ScriptedBoxes boxes;
    // Port 50 passes and 51 is refused, so with no unit 1 the limit is fifty; only the first press
    // sends its four varbinds.
    Fill(form, "v10", "50", "00A0C9FFEE01");
    form.btnSet->Click();
    Fill(form, "v10", "51", "00A0C9FFEE01");
    form.btnSet->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"You should input valid port."});
    ASSERT_EQ(Sets().size(), 4u);
    EXPECT_EQ(Sets()[1], Delete + "2.0=50");
}

TEST_F(PortSecurityDeleteAgent, AFailedWriteGoesToTheStatusBar)
{
    TPrtSecDelCtrlForm form(nullptr);
    // Every OID under the delete prefix answers with an error, so no SET is recorded.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.11.70.9.2.7.2");
    Fill(form, "v10", "3", "00A0C9FFEE01");
    form.btnSet->Click();
    EXPECT_TRUE(Sets().empty());
    const std::string line = form.StatusBar1->Panels()->Items(0)->Text();
    // The status line starts with the SET label but has no success text.
    EXPECT_EQ(line.rfind("Set: ", 0), 0u) << line;
    EXPECT_EQ(line.find("Ok!"), std::string::npos) << line;
}

}  // namespace
