// A row key the user left empty or typed as no number: the dialogs that write a row under
// a typed or selected key refuse it with a message in their memo and send nothing, instead of
// writing to the row of the key's leading number (row 0 for an empty text, 7 for "7x"). The
// message names the field by the label the form shows beside it.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/DoubleVLANUnit.h"
#include "dialogs/layer2/MulticastFilterInformationFormUnit.h"
#include "dialogs/layer2/MulticastForwardingInformationFormUnit.h"
#include "dialogs/layer2/VlanStaticFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vsa_test::PumpUntil;

class RowKeys : public vsa_test::DeviceFixture {};

bool Idle(const VtSNMPRequest2Edits *Binder) { return Binder && Binder->Busy == 0; }

TEST_F(RowKeys, AnEmptyOrNonNumericKeyIsRefusedWithAMessageAndNothingIsSent)
{
    // Each case opens its dialog, types the key and presses the button; it gives back the
    // dialog's memo once the dialog is idle again. The filter and double VLAN ID edits take
    // digits only, so only the static VLAN ID can hold a text that is no number.
    struct Case {
        const char *what;
        std::function<std::vector<std::string>(const std::string &key)> run;
        const char *key;
        const char *message;
    };
    auto staticVlanAdd = [&](const std::string &key) {
        TVlanStaticForm form(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.VlanStaticRequest) && Idle(form.NextFreeIndexRequest); }));
        Switch->clearSetRecord();
        form.ED_VLANID->SetText(key);
        form.ED_VLANName->SetText("guests");
        form.PortGrids[0]->PortCheckBoxes[1]->SetChecked(true);
        form.AddBtn->Click();
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.VlanStaticRequest); }));
        return form.Memo1->Lines()->ToVector();
    };
    auto multicastFilterAdd = [&](const std::string &key) {
        TMulticastFilterInformationForm form(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.MulticastRequest); }));
        Switch->clearSetRecord();
        form.ED_MulticastVID->SetText(key);
        form.ED_MACAddress->SetText("01005E000001");
        form.Status->SetItemIndex(2);  // permanent
        form.PortGrids[0]->PortCheckBoxes[4]->SetChecked(true);
        form.AddBtn->Click();
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.MulticastRequest); }));
        return form.Memo1->Lines()->ToVector();
    };
    auto forwardAllSetWithoutRow = [&](const std::string &) {
        TMulticastForwardingInformationForm form(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.ForwardAllRequest); }));
        Switch->clearSetRecord();
        EXPECT_EQ(form.LV_dot1qForwardUnregisteredEntry->Selected(), nullptr);
        form.PortGrids[1]->PortCheckBoxes[2]->SetChecked(true);
        form.SetBtn->Click();
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.ForwardAllRequest); }));
        return form.Memo1->Lines()->ToVector();
    };
    auto doubleVlanAdd = [&](const std::string &key) {
        Switch->setValue("1.3.6.1.4.1.32473.12.28.1.1.0", "integer", "3");  // enabled: Add offered
        TDoubleVLANForm form(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.TableRequest); }));
        Switch->clearSetRecord();
        EXPECT_TRUE(form.AddBtn->Enabled());
        form.edtID->SetText(key);
        form.edtName->SetText("outer");
        form.edtTPID->SetText("8100");
        form.cbxStatus->SetItemIndex(form.cbxStatus->Items()->IndexOf("createAndGo"));
        form.AddBtn->Click();
        EXPECT_TRUE(PumpUntil([&] { return Idle(form.TableRequest); }));
        return form.Memo1->Lines()->ToVector();
    };
    const Case cases[] = {
        {"static VLAN Add, no VLAN ID", staticVlanAdd, "", "VLAN ID must be set"},
        {"static VLAN Add, VLAN ID 7x", staticVlanAdd, "7x", "VLAN ID must be a number"},
        {"static VLAN Add, VLAN ID -7", staticVlanAdd, "-7", "VLAN ID must be a number"},
        {"multicast filter Add, no VID", multicastFilterAdd, "", "VID must be set"},
        {"forwarding viewer Set, no row", forwardAllSetWithoutRow, "", "VLAN ID must be set"},
        {"double VLAN Add, no ID", doubleVlanAdd, "", "VLAN ID must be set"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> memo = c.run(c.key);
        EXPECT_EQ(SetRequests(), std::vector<std::vector<std::string>>{});
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo.back().rfind(std::string("Set: ") + c.message, 0), 0u) << memo.back();
        EXPECT_TRUE(Boxes.Shown.empty());
    }
}

}  // namespace
