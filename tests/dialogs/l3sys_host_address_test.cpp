// The address rules of the layer-3 dialogs: host addresses of the IP interface dialog, interface-mask
// subnet keys and IPv6 prefix masks.
#include "dialogs/layer3_system/HostAddressCheck.h"
#include "dialogs/layer3_system/IPCtrlEditUnit.h"
#include "dialogs/layer3_system/Ipv6StaticRouteEditUnit.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(L3HostAddress, InterfaceDialogAcceptsHostsOfClassesAToC)
{
    auto dlg = std::make_unique<TIPCtrlEdtForm>(nullptr);
    const struct {
        const char *Text;
        bool Accepted;
    } cases[] = {
        {"10.1.1.1", true},         {"223.1.1.1", true},        {"250.1.1.1", true},   {"1.0.0.0", true},
        {"0.0.0.0", false},         {"255.255.255.255", false}, {"127.0.0.1", false},  {"224.0.0.1", false},
        {"239.1.1.1", false},       {"240.1.1.1", false},       {"247.1.1.1", false},  {"1.2.3", false},
        {"1.2.3.4.5", false},       {"1..2.3", false},          {"1.2.3.256", false},  {"", false},
        {"1.2.3.4 ", false},        {"a.b.c.d", false},         {"10.1.1.1000", false}, {"010.001.001.001", true},
        {"10.1.1.00000000001", false},
    };
    for (const auto &c : cases) {
        dlg->edtIPAddr->SetText(c.Text);
        EXPECT_EQ(dlg->IsAcceptableHostIp(), c.Accepted) << c.Text;
    }
}

TEST(L3HostAddress, AllZeroAndUnixStyleFollowTheirFlags)
{
    // Each of the hicCount entries pairs a name with an Allowed flag, and an address is refused
    // when the flag of its category is false. The test changes the flags only through the hic
    // indexes.
    THostIpCategory table[hicCount] = {
        {"Unix Style", false}, {"All Zero", true}, {"All Boardcast", false}, {"LAN Boardcast", true},
        {"Local Host", false}, {"Class A", true},  {"Class B", true},        {"Class C", true},
        {"Class D", false},    {"Class E", false}, {"Zero Above Non-zero", true},
    };
    EXPECT_TRUE(IsAcceptableHostIpText("0.0.0.0", table));
    table[hicAllZero].Allowed = false;
    EXPECT_FALSE(IsAcceptableHostIpText("0.0.0.0", table));
    table[hicClassA].Allowed = false;
    EXPECT_FALSE(IsAcceptableHostIpText("10.1.1.1", table));
    EXPECT_TRUE(IsAcceptableHostIpText("128.1.1.1", table));
}

TEST(L3HostAddress, SubnetKeyKeepsTheOctetsOfTheMask)
{
    const struct {
        const char *Address, *Mask, *Key;
    } cases[] = {
        {"10.1.2.3", "255.0.0.0", "10.0.0.0"},
        {"10.1.2.3", "255.255.0.0", "10.1.0.0"},
        {"10.1.2.3", "255.255.255.0", "10.1.2.0"},
        {"10.1.2.3", "255.255.255.255", "10.1.2.3"},
        {"10.1.2.3", "", "10.1.2.3"},
        {"010.1.2.3", "255.0.0.0", "10.0.0.0"},
        {"x.1.2.3", "255.255.0.0", "0.1.0.0"},
        {"10.1", "255.255.255.0", "10.1.0.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TIPCtrlEdtForm::SubnetKey(c.Address, c.Mask), c.Key) << c.Address << " " << c.Mask;
}

TEST(L3Ipv6Mask, PrefixMasksInHexPass)
{
    l3_test::ScriptedBoxes boxes;
    const struct {
        std::string Mask;
        bool Valid;
    } cases[] = {
        {std::string(32, 'f'), true},
        {std::string(16, 'f') + std::string(16, '0'), true},
        {std::string(32, '0'), true},
        {"FFFE" + std::string(28, '0'), true},
        {"ffc" + std::string(29, '0'), true},
        {"f8" + std::string(30, '0'), true},
        {"f7" + std::string(30, '0'), false},
        {"f0f" + std::string(29, '0'), false},
        {"fe8" + std::string(29, '0'), false},
        {std::string(31, 'f'), false},
        {std::string(33, '0'), false},
    };
    // A valid mask has 32 hex digits, in either case, whose bits are all ones followed by all
    // zeros. For example, f8 is 11111000 and passes, but f7 is 11110111 and fails, and so do f0f
    // and fe8. A mask of 31 or 33 digits fails.
    for (const auto &c : cases)
        EXPECT_EQ(TIpv6StaticRouteEditForm::IsValidIpv6MaskText(c.Mask), c.Valid) << c.Mask;
    // Five of the cases are invalid, and each one shows a single box with the same text; the valid
    // cases show none.
    EXPECT_EQ(boxes.Shown.size(), 5u);
    for (const std::string &t : boxes.Texts())
        EXPECT_EQ(t, "Please input a valid Mask");
}

}  // namespace
