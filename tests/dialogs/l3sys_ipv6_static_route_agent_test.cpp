// The IPv6 static route table and its add dialog against the simulated switch: the synchronous
// read, an add, the default route, a delete, the checks that refuse and the mask rule.
#include "dialogs/layer3_system/Ipv6StaticRouteEditUnit.h"
#include "dialogs/layer3_system/Ipv6StaticRouteUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

// Prefix of the IPv6 route table's columns. The expected SETs show column 4 carrying the metric
// and column 5 the status. A row index is destination, mask and next hop, sixteen decimal bytes
// each.
const std::string Col = "1.3.6.1.4.1.32473.12.26.3.1.1.";
// The all-zero address as the dialog shows it: 32 hex zeros.
const std::string Zeros(32, '0');
const std::string Fe80_1 = "FE800000000000000000000000000001";
const std::string Fe80_1Index = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";

class Ipv6StaticRouteAgent : public l3_test::L3Fixture {
protected:
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    // The read happens inside the constructor, so no pumping is needed before the rows can be
    // checked.
    void Open()
    {
        Form = std::make_unique<TIpv6StaticRouteForm>(nullptr);
        Ipv6StaticRouteForm = Form.get();
        Dlg = Ipv6StaticRouteEditForm;
        ASSERT_NE(Dlg, nullptr);
    }

    bool InDialog(TButton *Button, const std::function<void()> &Body)
    {
        bool open = false;
        AfterActivate run(Dlg, [&] {
            Body();
            open = Dlg->ModalResult() == mrNone;
        });
        Button->Click();
        EXPECT_TRUE(run.Ran());
        return open;
    }

    std::unique_ptr<TIpv6StaticRouteForm> Form;
    TIpv6StaticRouteEditForm *Dlg = nullptr;
};

TEST_F(Ipv6StaticRouteAgent, ReadsBeforeItIsShownAndCountsTheRoutes)
{
    Open();
    // Synchronous: the rows are there when the constructor returns.
    EXPECT_EQ(Form->ListView1->Items()->Count(), 8);
    EXPECT_EQ(Form->StaticText1->Caption(), "8");
    EXPECT_EQ(Form->ListView1->Items()->Items(0)->Caption(), Fe80_1);
    EXPECT_FALSE(Form->btnDelete->Enabled());
}

TEST_F(Ipv6StaticRouteAgent, AddWithoutMetricSendsStatusAlone)
{
    Open();
    ScriptedBoxes boxes;
    const std::string dst = "20010DB8000000000000000000000000";
    const std::string mask = std::string(16, 'F') + std::string(16, '0');
    const bool open = InDialog(Form->btnAdd, [&] {
        EXPECT_EQ(Dlg->cbxStatus->Text(), "valid");
        Dlg->edtDst->SetText(dst);
        Dlg->edtMask->SetText(mask);
        Dlg->edtNextHop->SetText(Fe80_1);
        Dlg->btnSet->Click();
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Dlg->Caption(), "IPV6 Static Route(Add): 127.0.0.1");
    const std::string row = ".32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.0.255.255.255.255.255.255.255.255.0.0.0.0.0.0.0.0." +
                            Fe80_1Index;
    // With the metric empty, only the status is written: value 3 in column 5.
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "5" + row + "=3"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 9);
}

TEST_F(Ipv6StaticRouteAgent, DefaultRouteTakesZerosAndRefusesAZeroNextHop)
{
    Open();
    {
        ScriptedBoxes boxes;
        // The default dialog presets a zero destination and locks the mask. A zero next hop then
        // equals the destination and is refused as a duplicate.
        const bool open = InDialog(Form->btnAddDefault, [&] {
            EXPECT_EQ(Dlg->edtDst->Text(), Zeros);
            EXPECT_FALSE(Dlg->edtMask->Enabled());
            Dlg->edtNextHop->SetText(Zeros);
            Dlg->btnSet->Click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Duplicate IP address, Please input a valid Next Hop"});
        EXPECT_TRUE(Sets().empty());
    }
    ScriptedBoxes boxes;
    InDialog(Form->btnAddDefault, [&] {
        Dlg->edtNextHop->SetText(Fe80_1);
        Dlg->edtMetric->SetText("3");
        Dlg->btnSet->Click();
    });
    EXPECT_EQ(Dlg->Caption(), "IPV6 Static Route(Add default): 127.0.0.1");
    const std::string zeroIndex = "0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0";
    const std::string row = "." + zeroIndex + "." + zeroIndex + "." + Fe80_1Index;
    // Metric 3 goes to column 4 and status 3 to column 5. The index is zero destination, zero mask
    // and Fe80_1.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "4" + row + "=3", Col + "5" + row + "=3"}));
}

TEST_F(Ipv6StaticRouteAgent, AddChecksRefuseWithTheirMessage)
{
    Open();
    // A lowercase all-f mask is accepted, as the cases below that fail elsewhere show.
    const std::string mask = std::string(32, 'f');
    struct Case {
        std::string Dst, Mask, Hop, Metric, Message;
    };
    // A mask of "7" followed by zeros is refused. A next hop equal to the destination gets the
    // same duplicate message as in the default-route test. Metric 0 is below the range.
    const Case cases[] = {
        {"", mask, Fe80_1, "", "Please Set Destination Address"},
        {std::string(31, '1'), mask, Fe80_1, "", "Please input a valid IPv6 address"},
        {"2001:0db8:0000:0000:0000:0000:00", mask, Fe80_1, "", "Please input a valid IPv6 address"},
        {std::string(32, '1'), "", Fe80_1, "", "Please Set Mask"},
        {std::string(32, '1'), "7" + std::string(31, '0'), Fe80_1, "", "Please input a valid Mask"},
        {std::string(32, '1'), mask, "", "", "Please Set Next Hop Address"},
        {std::string(32, '1'), mask, std::string(33, '1'), "", "Please input a valid IPv6 address"},
        {std::string(32, '1'), mask, std::string(32, '1'), "", "Duplicate IP address, Please input a valid Next Hop"},
        {std::string(32, '1'), mask, Fe80_1, "0", "Metric should between 1-65535"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message);
        ScriptedBoxes boxes;
        const bool open = InDialog(Form->btnAdd, [&] {
            Dlg->edtDst->SetText(c.Dst);
            Dlg->edtMask->SetText(c.Mask);
            Dlg->edtNextHop->SetText(c.Hop);
            Dlg->edtMetric->SetText(c.Metric);
            Dlg->btnSet->Click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(Ipv6StaticRouteAgent, DeleteSendsInvalidStatusAloneAndAFailureGoesToTheMemo)
{
    Open();
    SelectRow(Form->ListView1, 0);
    ASSERT_TRUE(Form->btnDelete->Enabled());
    Form->btnDelete->Click();
    // Row 0 has destination, mask and next hop all equal to Fe80_1. A delete writes status 2 in
    // column 5 and removes the row locally, leaving 7.
    const std::string row = "." + Fe80_1Index + "." + Fe80_1Index + "." + Fe80_1Index;
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "5" + row + "=2"});
    EXPECT_EQ(Form->ListView1->Items()->Count(), 7);
    EXPECT_FALSE(Form->btnDelete->Enabled());

    Switch->clearSetRecord();
    // With the whole table failing, a second delete sends nothing. It adds one memo line, and
    // var-list item 3 must be writable again.
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.26.3.1.1");
    const int lines = Form->Memo1->Lines()->Count();
    SelectRow(Form->ListView1, 0);
    Form->btnDelete->Click();
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
    EXPECT_EQ(Form->Binder->Request->VarList.Item(3)->Access, VtAccess::readwrite);
}

}  // namespace
