// The IPv4 access-control profile form against the simulated switch: which columns an Add
// leaves out by address state, protocol and options, its refusals and Delete.
#include "dialogs/security/IPMaskInformationFormUnit.h"
#include "support/AclTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
const std::string Root = "1.3.6.1.4.1.32473.12.9.2.2.1";

class IpMaskForm : public acl_test::AclAgentTest {
protected:
    void SetUp() override
    {
        AclAgentTest::SetUp();
        Form = std::make_unique<TIPMaskInformationForm>(nullptr);
        Switch->clearSetRecord();
    }
    void TearDown() override { Form.reset(); }
    std::unique_ptr<TIPMaskInformationForm> Form;
};

TEST_F(IpMaskForm, AddLeavesOutWhatProtocolAndOptionsMakeMeaningless)
{
    struct Case {
        std::string Id;
        int Protocol, Tcp, Udp, Flag, IdOption;
        Strings Expected;
    } cases[] = {
        // tcp, destination port only, flag bits off: no UDP option, source mask, flag mask or
        // protocol-ID column.
        {"5", 3, 1, 0, 1, 1, {"3.5=1", "6.5=2", "7.5=4", "10.5=2", "13.5=00FF", "14.5=2", "19.5=4"}},
        // udp with its option "other": neither option nor port mask.
        {"6", 4, 0, 0, 1, 1, {"3.6=1", "6.6=2", "7.6=5", "19.6=4"}},
        // icmp: nothing of TCP, UDP or protocol ID, whatever the edits hold.
        {"7", 1, 1, 1, 0, 0, {"3.7=1", "6.7=2", "7.7=2", "19.7=4"}},
        // protocol ID with its option off: the ID goes, its mask does not.
        {"8", 5, 0, 0, 1, 1, {"3.8=1", "6.8=2", "7.8=6", "16.8=2", "17.8=17", "19.8=4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Id);
        Switch->clearSetRecord();
        Form->IPIDEdit->SetText(c.Id);
        Form->IpAddMaskSrcEdit->SetText("255.255.0.0");  // not sent: the state is "other"
        Form->UseProTypeComBo->SetItemIndex(c.Protocol);
        Form->TCPOptionComBo->SetItemIndex(c.Tcp);
        Form->UDPOptionComBo->SetItemIndex(c.Udp);
        Form->TCPFlagBitOptionComBo->SetItemIndex(c.Flag);
        Form->ProOptionComBo->SetItemIndex(c.IdOption);
        Form->TCPUDPDstPortMaskEdit->SetText("00FF");
        Form->TCPFlagBitMaskEdit->SetText("7");
        Form->ProtoIDEdit->SetText("17");
        Form->ProIDMaskEdit->SetText("0000FFFF");
        Form->RowStatusComBo->SetItemIndex(3);
        Form->BT_AddClick(nullptr);
        EXPECT_TRUE(Boxes.Shown.empty());
        EXPECT_EQ(Sets(Root), c.Expected);
    }
    EXPECT_EQ(Form->ListView1->Items()->Count(), 6);
}

TEST_F(IpMaskForm, AddressStateSendsTheMasksItNames)
{
    Form->IPIDEdit->SetText("9");
    Form->IpAddMaskStateComboBox->SetItemIndex(1);  // dst-ip-addr
    Form->IpAddMaskSrcEdit->SetText("bad");         // neither tested nor sent
    Form->IpAddMaskDstEdit->SetText("255.255.255.0");
    Form->RowStatusComBo->SetItemIndex(3);
    Form->BT_AddClick(nullptr);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Sets(Root), (Strings{"3.9=2", "5.9=255.255.255.0", "6.9=2", "7.9=1", "19.9=4"}));
}

TEST_F(IpMaskForm, RefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *Name;
        std::string Id;
        int RowStatus, State, Protocol, Tcp, Flag;
        std::string Source, PortMask, FlagMask, ProtocolId;
        std::string Message;
    } cases[] = {
        {"row status as opened", "5", 0, 0, 0, 0, 1, "", "", "", "", "Row Status must be createAndGo."},
        {"empty id", "", 3, 0, 0, 0, 1, "", "", "", "", "IP Mask ID must be set."},
        {"duplicate", "1", 0, 0, 0, 0, 1, "", "", "", "",
         "There is already a record with the same IP Mask ID. Please modified it."},
        // The field check runs before the duplicate test.
        {"bad mask first", "1", 3, 2, 0, 0, 1, "1.1.1", "", "", "", "Please input a valid ip"},
        {"protocol id 256", "5", 3, 0, 5, 0, 1, "", "", "", "256", "Please input a valid value"},
        {"port mask of 3", "5", 3, 0, 3, 1, 1, "", "0FF", "", "", "Invalid Mask!"},
        {"flag mask 64", "5", 3, 0, 3, 0, 0, "", "", "64", "", "Please input a valid value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Shown.clear();
        Form->IPIDEdit->SetText(c.Id);
        Form->RowStatusComBo->SetItemIndex(c.RowStatus);
        Form->IpAddMaskStateComboBox->SetItemIndex(c.State);
        Form->UseProTypeComBo->SetItemIndex(c.Protocol);
        Form->TCPOptionComBo->SetItemIndex(c.Tcp);
        Form->TCPFlagBitOptionComBo->SetItemIndex(c.Flag);
        Form->IpAddMaskSrcEdit->SetText(c.Source);
        Form->TCPUDPDstPortMaskEdit->SetText(c.PortMask);
        Form->TCPFlagBitMaskEdit->SetText(c.FlagMask);
        Form->ProtoIDEdit->SetText(c.ProtocolId);
        Form->BT_AddClick(nullptr);
        EXPECT_EQ(Boxes.Texts(), Strings{c.Message});
        EXPECT_TRUE(Switch->setRecord().empty());
    }
}

TEST_F(IpMaskForm, DeleteSendsDestroyAlone)
{
    ClickRow(Form->ListView1, "1");
    EXPECT_FALSE(Form->BT_Add->Enabled());
    Form->BT_DeleteClick(nullptr);
    EXPECT_EQ(Sets(Root), Strings{"19.1=6"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 1);
    EXPECT_TRUE(Form->BT_Add->Enabled());
}

}  // namespace
