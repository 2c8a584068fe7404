/*
 * Checks IniReadString. Sections and keys are matched without regard to case, and names and values
 * are trimmed. When a key appears twice, the first one wins. Lines starting with # and lines
 * without "=" are not keys. A missing file or key gives the default, and values are cut to the
 * buffer size minus one.
 */
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "services_support.h"

namespace {

TEST(IniService, LooksUpSectionAndKey)
{
    TempFolder dir;
    // The file uses CRLF line endings and includes a section header with spaces inside and around
    // the brackets.
    const std::string file = dir.Write("device.cfg",
                                       "; device settings\r\n"
                                       "[SNMP]\r\n"
                                       "AgentPort = 161\r\n"
                                       "Version=3\r\n"
                                       "Version=1\r\n"
                                       "# comment=ignored\r\n"
                                       "Empty=\r\n"
                                       "Spaced Key = a b c \r\n"
                                       "  [ Other ]  \r\n"
                                       "AgentPort=1161\r\n"
                                       "NoEquals\r\n");
    const struct {
        const char *section, *key, *def, *expected;
    } cases[] = {
        {"SNMP", "AgentPort", "", "161"},
        {"snmp", "AGENTPORT", "", "161"},
        {"SNMP", "Version", "", "3"},  // the first wins
        {"SNMP", "Empty", "d", ""},
        {"SNMP", "Spaced Key", "", "a b c"},
        {"Other", "AgentPort", "", "1161"},
        {"other", "Version", "none", "none"},
        {"SNMP", "# comment", "none", "none"},
        {"Missing", "AgentPort", "def", "def"},
        {"SNMP", "NoEquals", "def", "def"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IniReadString(file, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
}

TEST(IniService, MissingFileAndWindowsPath)
{
    TempFolder dir;
    dir.Write("a.ini", "[S]\nK=v\n");
    EXPECT_EQ(IniReadString(dir.Path + "\\a.ini", "S", "K", ""), "v");
    EXPECT_EQ(IniReadString(dir.Path + "/b.ini", "S", "K", "default"), "default");
}

TEST(IniService, ValuesAreCutToTheBuffer)
{
    TempFolder dir;
    const std::string file = dir.Write("long.ini", "[S]\nK=" + std::string(5000, 'x') + "\n");
    // With no size given, the longest value returned is 4095 characters. With a size of 10 it is
    // 9, and the same cut applies to the default.
    EXPECT_EQ(IniReadString(file, "S", "K", "").size(), 4095u);
    EXPECT_EQ(IniReadString(file, "S", "K", "", 10), std::string(9, 'x'));
    EXPECT_EQ(IniReadString(file, "S", "Missing", std::string(20, 'd'), 10), std::string(9, 'd'));
}

}  // namespace
