// The address checks the dialogs run before a write, and leaving columns out of one SET.
#include "dialogs/common/TextValidators.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vlan_test::ScriptedBoxes;

struct IpCase {
    const char *Text;
    bool Accepted;
};

// Each refused text must show the message exactly once, each accepted one none.
const IpCase IpCases[] = {
    {"0.0.0.0", true}, {"255.255.255.255", true}, {"192.168.1.10", true}, {"01.1.1.1", true},
    {"1.2.3.0004", true},
    // Judged by its first fifteen characters.
    {"192.168.100.2001", true}, {"192.168.100.200 junk", true},
    {"", false}, {"256.1.1.1", false}, {"1.1.1", false}, {"1.1.1.1.1", false}, {".1.1.1", false},
    {"1.1.1.", false}, {"1..1.1", false}, {"00.1.1.1", false}, {"1.1.1.00", false}, {"1234.1.1.1", false},
    {"1.1.1.a", false}, {"1.1.1.256", false}, {" 1.1.1.1", false}, {"1.1.1.1 ", false},
};

TEST(IpTextCheck, AcceptsOrRefusesWithTheMessageOnce)
{
    for (const IpCase &c : IpCases) {
        // A fresh ScriptedBoxes per case, so one text's message never counts for the next.
        ScriptedBoxes boxes;
        EXPECT_EQ(IsValidIpText(c.Text), c.Accepted) << c.Text;
        if (c.Accepted)
            EXPECT_TRUE(boxes.Shown.empty()) << c.Text;
        else
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please input a valid ip"}) << c.Text;
    }
}

TEST(IpTextCheckLimits, FifteenthCharacterClosingTheLastOctetIsRefusedWithTheMessage)
{
    ScriptedBoxes boxes;
    // Four dots, the fifth octet begins at the sixteenth character: no conversion error escapes.
    EXPECT_FALSE(IsValidIpText("111.222.123.45.6"));
    // One message only for the whole refused text.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please input a valid ip"});
}

TEST(IpTextCheckLimits, LongDigitRunsAreRefusedWithoutOverflow)
{
    ScriptedBoxes boxes;
    // A 21-digit run and a nine-digit octet: two texts, two messages.
    EXPECT_FALSE(IsValidIpText("999999999999999999999"));
    EXPECT_FALSE(IsValidIpText("1.1.1.999999999"));
    EXPECT_EQ(boxes.Shown.size(), 2u);
}

TEST(IpTextVariant, DotFaultsAndOtherFaultsHaveTheirOwnMessages)
{
    struct Case {
        const char *Text;
        const char *Message;  // null: accepted
    } cases[] = {
        {"10.1.1.1", nullptr},
        {".1.1.1", "Please input a valid IP"},
        {"1..1.1", "Please input a valid IP"},
        {"1.1.1.", "Please input a valid IP"},
        {"1.1.1.300", "Please input a valid ip"},
        {"1.1.1", "Please input a valid ip"},
        // No test of its own for an empty text: the scan finds no octet.
        {"", "Please input a valid ip"},
    };
    for (const Case &c : cases) {
        ScriptedBoxes boxes;
        // The first message is for a dot fault (leading, doubled or trailing dot), the second for
        // every other fault.
        EXPECT_EQ(IsValidIpTextWith(c.Text, "Please input a valid IP", "Please input a valid ip"), c.Message == nullptr)
            << c.Text;
        if (c.Message)
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message}) << c.Text;
        else
            EXPECT_TRUE(boxes.Shown.empty()) << c.Text;
    }
}

TEST(HexTextCheck, ExactDigitCountOfHexDigits)
{
    struct Case {
        const char *Text;
        int Digits;
        bool Accepted;
    } cases[] = {
        {"00a0C9FFee01", 12, true},  {"00a0C9FFee0", 12, false},    {"00a0C9FFee011", 12, false},
        {"00-a0-C9-FF-ee-01", 12, false}, {"00a0C9FFee0g", 12, false}, {"", 12, false},
        {"86DD", 4, true},           {"86D", 4, false},             {"0000FFFF", 8, true},
        {"fe800000000000000000000000000001", 32, true}, {"fe80::1", 32, false},
    };
    for (const Case &c : cases) {
        ScriptedBoxes boxes;
        // Digits is the exact length asked; case does not matter, while separators, a non-hex
        // digit and empty text are refused.
        EXPECT_EQ(IsValidHexText(c.Text, c.Digits, "Invalid Mask!"), c.Accepted) << c.Text;
        if (c.Accepted)
            EXPECT_TRUE(boxes.Shown.empty()) << c.Text;
        else
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid Mask!"}) << c.Text;
    }
}

TEST(HexTextCheck, MacTextRefusesEmptyWithItsMessage)
{
    ScriptedBoxes boxes;
    EXPECT_FALSE(IsValidMacText(""));
    EXPECT_TRUE(IsValidMacText("0011223344AA"));
    // Only the empty text shows the message; the valid one shows none.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid MAC address"});
}

TEST(HexTextCheck, PrefixCheckLooksAtTwelveCharactersOnlyAndShowsNothing)
{
    ScriptedBoxes boxes;
    // Only the first 12 characters are checked, so trailing "zz" passes; no message is shown
    // either way.
    EXPECT_TRUE(HasHexDigitsPrefix("0011223344AA", 12));
    EXPECT_TRUE(HasHexDigitsPrefix("0011223344AAzz", 12));
    EXPECT_FALSE(HasHexDigitsPrefix("0011223344A", 12));
    EXPECT_FALSE(HasHexDigitsPrefix("00112233-4AA", 12));
    EXPECT_TRUE(boxes.Shown.empty());
}

// The null entry ends the table: an index column that is not accessible and two read-write
// columns.
const VtSNMPVarDesc ThreeColumns[] = {
    {"1.3.6.1.4.1.32473.99.1.1", "Index", VtSyntax::integer, VtAccess::notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.2", "Ports", VtSyntax::bitstr, VtAccess::readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.3", "Status", VtSyntax::integer, VtAccess::readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

TEST(ColumnExclusion, SavedFlagsComeBackItemByItem)
{
    VtSNMPRequest2Edits binder(nullptr);
    binder.Request->VarList = VtSNMPVarList(ThreeColumns, MVT_UMV, 1);
    std::vector<int32_t> saved;
    // Flags are saved in item order and put back by position.
    SaveAccessFlags(&binder, saved);
    EXPECT_EQ(saved, (std::vector<int32_t>{VtAccess::notaccess, VtAccess::readwrite, VtAccess::readwrite}));
    binder.Request->VarList.Item(1)->Access = VtAccess::invalid;
    binder.Request->VarList.Item(2)->Access = VtAccess::readonly;
    RestoreAccessFlags(&binder, saved);
    EXPECT_EQ(binder.Request->VarList.Item(1)->Access, VtAccess::readwrite);
    EXPECT_EQ(binder.Request->VarList.Item(2)->Access, VtAccess::readwrite);
}

TEST(ColumnExclusion, ExcludedColumnsComeBackWhenTheActionThrows)
{
    VtSNMPRequest2Edits binder(nullptr);
    binder.Request->VarList = VtSNMPVarList(ThreeColumns, MVT_UMV, 1);
    try {
        // While it lives, columns 1 and 2 take the given access; its destructor puts the saved
        // flags back, also when an exception unwinds the block.
        TExcludedColumns out(&binder, {1, 2}, VtAccess::invalid);
        EXPECT_EQ(binder.Request->VarList.Item(1)->Access, VtAccess::invalid);
        EXPECT_EQ(binder.Request->VarList.Item(2)->Access, VtAccess::invalid);
        throw std::runtime_error("set failed");
    } catch (const std::runtime_error &) {
        // The failure path is what is checked.
    }
    EXPECT_EQ(binder.Request->VarList.Item(1)->Access, VtAccess::readwrite);
    EXPECT_EQ(binder.Request->VarList.Item(2)->Access, VtAccess::readwrite);
    // Column 0 was not in the list and keeps its access.
    EXPECT_EQ(binder.Request->VarList.Item(0)->Access, VtAccess::notaccess);
}

}  // namespace
