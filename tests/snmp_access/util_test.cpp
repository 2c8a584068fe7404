/*
 * Covers small helpers of the SNMP access code: delimited number lists, JoinPath, IntPower,
 * VtBinaryString, the eleven-byte VtDateTime and the VtIni reader. VtNumList parses text into
 * Values and Count and answers lookups and range checks on them. VtDateTime is compared byte for
 * byte, so its layout of year, date, time and zone octets matters to the tests. IniReader gives
 * each test a temporary file made by mkstemp and deletes it in TearDown.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "snmp_access/util/VtBinaryString.h"
#include "snmp_access/util/VtDateTime.h"
#include "snmp_access/util/VtIni.h"
#include "snmp_access/util/VtNumList.h"
#include "snmp_access/util/VtUtils.h"

namespace {

struct SignedListCase {
    char delimiter;
    const char *text;
    std::vector<int32_t> values;
};

TEST(NumList, ParsesDelimitedNumbers)
{
    // An empty item between or at either end of delimiters counts as 0, so "1," gives two values
    // and "" gives none. In "1:2.5:3" the '.' is not the delimiter and starts a dropped fraction.
    const SignedListCase cases[] = {
        {',', "0,2,3", {0, 2, 3}},
        {',', "", {}},
        {',', "1,", {1, 0}},
        {',', ",5", {0, 5}},
        {',', "12,,3", {12, 0, 3}},
        {',', "1.9", {1}},           // the fraction is dropped
        {',', "7.25,8", {7, 8}},     // a delimiter ends fraction mode
        {',', "42", {42}},
        {'.', "192.168.0.1", {192, 168, 0, 1}},
        {':', "1:2.5:3", {1, 2, 3}},
        {',', "2147483648", {INT_MIN}},  // overflow wraps
    };
    for (const SignedListCase &c : cases) {
        VtNumList<int32_t> list;
        list.Delimiter = c.delimiter;
        list.Parse(c.text);
        // Count must always match the size of Values.
        EXPECT_EQ(list.Count, static_cast<int32_t>(c.values.size())) << c.text;
        EXPECT_EQ(list.Values, c.values) << c.text;
    }
}

TEST(NumList, DefaultDelimiterIsPointAndParseReplaces)
{
    VtNumList<int32_t> list;
    EXPECT_EQ(list.Delimiter, '.');
    EXPECT_EQ(list.Count, 0);
    list.Parse("1.2.3");
    EXPECT_EQ(list.Count, 3);
    // Parse replaces the old values instead of appending, and a null pointer acts like empty text.
    list.Parse("");
    EXPECT_EQ(list.Count, 0);
    EXPECT_TRUE(list.Values.empty());
    list.Parse(static_cast<const char *>(nullptr));
    EXPECT_EQ(list.Count, 0);
}

TEST(NumList, CountItems)
{
    VtNumList<uint32_t> list;
    list.Delimiter = ',';
    // Non-empty text gives its delimiter count plus one: ",," gives 3, and "1.2" has no comma, so
    // 1.
    EXPECT_EQ(list.CountItems(static_cast<const char *>(nullptr)), 0);
    EXPECT_EQ(list.CountItems(""), 0);
    EXPECT_EQ(list.CountItems("5"), 1);
    EXPECT_EQ(list.CountItems(",,"), 3);
    EXPECT_EQ(list.CountItems("1.2"), 1);
}

TEST(NumList, IndexOfFindsTheFirst)
{
    VtNumList<int32_t> list;
    // An empty list gives -1; with repeated values, the first position is returned.
    EXPECT_EQ(list.IndexOf(0), -1);
    list.Delimiter = ',';
    list.Parse("4,9,4");
    EXPECT_EQ(list.IndexOf(4), 0);
    EXPECT_EQ(list.IndexOf(9), 1);
    EXPECT_EQ(list.IndexOf(5), -1);
}

TEST(NumList, RangeOfAnAddress)
{
    VtNumList<uint32_t> list;
    // An empty list is within any range. The default '.' delimiter splits the address, and the
    // unsigned parse wraps 4294967296 to 0.
    EXPECT_TRUE(list.AllInRange(0, 255));
    list.Parse("10.90.90.255");
    EXPECT_TRUE(list.AllInRange(0, 255));
    list.Parse("10.256.90.1");
    EXPECT_FALSE(list.AllInRange(0, 255));
    list.Parse("4294967295");
    EXPECT_EQ(list[0], 4294967295u);
    EXPECT_FALSE(list.AllInRange(0, 65535));
    list.Parse("4294967296");
    EXPECT_EQ(list[0], 0u);
}

TEST(JoinPath, OnlyBackslashSeparates)
{
    const struct {
        const char *folder, *name, *expected;
    } cases[] = {
        {"", "VtSNMP_PP_BootCounter", "VtSNMP_PP_BootCounter"},
        {"C:\\Mod\\", "errmsg\\snmp.err", "C:\\Mod\\errmsg\\snmp.err"},
        {"C:\\Mod", "errmsg\\snmp.err", "C:\\Mod\\errmsg\\snmp.err"},
        {"/opt/mod/", "a.txt", "/opt/mod/\\a.txt"},
    };
    // A backslash is added only between a non-empty folder and the name when the folder does not
    // already end in one; an ending '/' does not count.
    for (const auto &c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.name), c.expected) << c.folder;
}

TEST(IntPower, WrapsAtThirtyTwoBits)
{
    const struct {
        int32_t base;
        uint32_t exponent;
        int32_t expected;
    } cases[] = {
        {2, 0, 1}, {0, 0, 1}, {2, 7, 128}, {2, 7 - (9 % 8), 64}, {-3, 3, -27},
        {2, 31, INT_MIN}, {2, 32, 0}, {10, 9, 1000000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IntPower(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
}

TEST(BinaryString, StartsEmpty)
{
    VtBinaryString s;
    EXPECT_EQ(s.Length(), 0);
    // Data is a std::string, so embedded zero bytes count in Length.
    s.Data = std::string("\0\1", 2);
    EXPECT_EQ(s.Length(), 2);
}

std::vector<uint8_t> Octets(const VtDateTime &dt)
{
    // Copies the raw object, so comparisons see every octet, including the zone.
    std::vector<uint8_t> octets(sizeof dt);
    std::memcpy(octets.data(), &dt, sizeof dt);
    return octets;
}

TEST(DateTime, TextForms)
{
    const struct {
        const char *text;
        const char *printed;
        char direction;
        int zoneHours, zoneMinutes;
    } cases[] = {
        {"2006-9-22,10:5:30.0", "2006-9-22,10:5:30.0", '+', 0, 0},
        {"2006-9-22,10:5:30.0,+8:0", "2006-9-22,10:5:30.0,+8:0", '+', 8, 0},
        {"2006-9-22,10:5:30.0,-5:30", "2006-9-22,10:5:30.0,-5:30", '-', 5, 30},
        {"2006-09-22,10:05:30.7", "2006-9-22,10:5:30.7", '+', 0, 0},
        {"2006-9-22,10:5:30.0,+0:0", "2006-9-22,10:5:30.0", '+', 0, 0},
        {"2006-9-22", "2006-9-22,0:0:0.0", '+', 0, 0},   // missing fields read as 0
        {"garbage", "0-0-0,0:0:0.0", '+', 0, 0},
    };
    for (const auto &c : cases) {
        VtDateTime dt(c.text);
        EXPECT_EQ(dt.ToText(), c.printed) << c.text;
        EXPECT_EQ(dt.UtcDirection, c.direction) << c.text;
        EXPECT_EQ(dt.UtcHours, c.zoneHours) << c.text;
        EXPECT_EQ(dt.UtcMinutes, c.zoneMinutes) << c.text;
    }
}

TEST(DateTime, ReadsBackTheSameOctets)
{
    VtDateTime dt("2000-1-1,0:0:0.0");
    dt.Year = 2006;
    dt.Month = 9;
    dt.Day = 22;
    dt.Hour = 10;
    dt.Minute = 5;
    dt.Second = 30;
    dt.DeciSecond = 0;
    dt.UtcDirection = '+';
    dt.UtcHours = 8;
    EXPECT_EQ(dt.ToText(), "2006-9-22,10:5:30.0,+8:0");
    // Parsing the printed text must rebuild the same eleven octets as the fields set by hand.
    EXPECT_EQ(Octets(VtDateTime(dt.ToText())), Octets(dt));
}

TEST(DateTime, EightReceivedOctetsKeepTheDefaultZone)
{
    static_assert(sizeof(VtDateTime) == 11, "layout");
    const uint8_t received[8] = {0x07, 0xD6, 9, 22, 10, 5, 30, 0};  // year most significant first
    VtDateTime dt;
    // Only the eight received octets are copied, so the zone keeps the constructor's '+', 0, 0.
    std::memcpy(static_cast<void *>(&dt), received, sizeof received);
    // After the swap, Year reads 0x07D6 = 2006.
    dt.SwapYearBytes();
    EXPECT_EQ(dt.Year, 2006);
    EXPECT_EQ(dt.ToText(), "2006-9-22,10:5:30.0");

    // Swapping back restores the most-significant-first year for sending; octet 8 is still the
    // default '+'.
    dt.SwapYearBytes();
    std::vector<uint8_t> sent = Octets(dt);
    EXPECT_EQ(sent[0], 0x07);
    EXPECT_EQ(sent[1], 0xD6);
    EXPECT_EQ(sent[7], 0);
    EXPECT_EQ(sent[8], '+');
}

TEST(DateTime, DefaultIsNowWithoutZone)
{
    VtDateTime dt;
    // The default is taken from the clock, so only bounds are checked, along with the zero
    // decisecond and zone.
    EXPECT_GE(dt.Year, 2020);
    EXPECT_GE(dt.Month, 1);
    EXPECT_LE(dt.Month, 12);
    EXPECT_GE(dt.Day, 1);
    EXPECT_LE(dt.Day, 31);
    EXPECT_LE(dt.Hour, 23);
    EXPECT_EQ(dt.DeciSecond, 0);
    EXPECT_EQ(dt.UtcDirection, '+');
    EXPECT_EQ(dt.UtcHours, 0);
    EXPECT_EQ(dt.UtcMinutes, 0);
}

class IniReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vt_ini_XXXXXX";
        // mkstemp creates and opens the file; closing the descriptor at once leaves an empty file
        // for Write to fill.
        int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        Path = pattern;
    }
    void TearDown() override { std::remove(Path.c_str()); }
    void Write(const std::string &contents)
    {
        std::FILE *f = std::fopen(Path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    }
    std::string Path;
};

TEST_F(IniReader, ValuesTrimmedDefaultsUnchanged)
{
    // Section and key names match in any case, and equal keys in other sections stay apart. "\t a
    // b \x01" trims to "a b", which drops leading blanks and a trailing blank and control byte.
    const std::string text = "[SNMP]\r\nAgentPort = 161 \r\nVersion=\r\nName=\t a b \x01\r\n[Other]\r\nAgentPort=9\r\n";
    Write(text);
    // Read from the file at each call, or from its text read once: the same values.
    const VtIni fromFile(Path), fromText(Path + ".unread", text);
    const struct {
        const char *section, *key, *def, *expected;
    } cases[] = {
        {"SNMP", "AgentPort", "", "161"},
        {"snmp", "agentport", "", "161"},
        {"Other", "AgentPort", "", "9"},
        {"SNMP", "Name", "", "a b"},
        {"SNMP", "Missing", "", ""},
        {"SNMP", "Missing", "1", "1"},
        {"SNMP", "Version", " 3 ", " 3 "},  // empty value: the default, unchanged
        {"Absent", "AgentPort", "x", "x"},
    };
    for (const VtIni *ini : {&fromFile, &fromText})
        for (const auto &c : cases)
            EXPECT_EQ(ini->ReadString(c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
}

TEST_F(IniReader, MissingFileGivesDefault)
{
    VtIni ini(Path + ".absent");
    EXPECT_EQ(ini.ReadString("SNMP", "Version", "1"), "1");
    // FileName keeps the path it was given even when no file is there.
    EXPECT_EQ(ini.FileName, Path + ".absent");
}

TEST_F(IniReader, LongValueIsCut)
{
    Write("[S]\nK=" + std::string(5000, 'v') + "\n");
    // A 5000-character value comes back as its first 4095 characters.
    EXPECT_EQ(VtIni(Path).ReadString("S", "K", "").size(), 4095u);
}

}  // namespace
