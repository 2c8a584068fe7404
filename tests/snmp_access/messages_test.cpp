/*
 * Checks the message layer of the SNMP access code. VtSNMPMapStatus turns raw statuses into
 * unified negative codes and texts, and VtMessageText looks a code up in its band's text table.
 * VtRaise and VtRaiseStatus throw a VtException carrying that code and text, and ReadTextLines
 * replaces table entries from a file. The tables are process-wide, so the MessageTables fixture
 * restores all seven of them around each test and gives each test its own temporary folder.
 * ReadTextLines returns an empty string when it reads a file or finds none, and a message naming
 * the path when it refuses one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/util/VtUtils.h"

namespace {

// Every test starts and ends with the built-in texts.
class MessageTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array,
        // not a string literal.
        char pattern[] = "/tmp/vt_messages_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Dir = pattern;
        RestoreAll();
    }
    void TearDown() override
    {
        RestoreAll();
        // Files go first because rmdir removes only empty folders; errmsg exists only after the
        // Windows-path test, and rmdir's failure is ignored otherwise.
        for (const std::string &f : Files)
            std::remove(f.c_str());
        rmdir((Dir + "/errmsg").c_str());
        rmdir(Dir.c_str());
    }
    static void RestoreAll()
    {
        // Restore puts back a table's built-in texts; a table left out of this list would carry
        // one test's replacement into the next.
        for (VtTextTable *t : {&VtCommonTexts, &VtSnmpStatusTexts, &VtSnmpV3Texts, &VtSnmpUsmTexts,
                               &VtSnmpClassTexts, &VtSNMPTexts, &VtStatusLineTemplates})
            t->Restore();
    }
    // Binary mode keeps "\r\n" pairs intact for the reader. The path is recorded so TearDown
    // deletes the file.
    std::string Write(const std::string &name, const std::string &contents)
    {
        std::string path = Dir + "/" + name;
        std::FILE *f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
        Files.push_back(path);
        return path;
    }
    std::string Dir;
    std::vector<std::string> Files;
};

// A raw status fed to VtSNMPMapStatus, with the unified code and text it must give.
struct StatusCase {
    int status;
    int code;
    const char *text;
};

TEST(MapStatus, GivesUnifiedCodeAndText)
{
    // Bands as the cases show them: statuses 1..18 map to -101..-118, -1..-23 to -401..-423,
    // 1401..1414 to -301..-314 and -1402..-1418 to -201..-217. For example -1418 is 17 past -1401
    // and gives -217. 0, 1400 and -1401 all mean success and give code 0. The values just outside
    // each band give -528.
    const StatusCase cases[] = {
        {0, 0, "(VtSNMP++) Ok!"},
        {1400, 0, "(VtSNMP++) Ok!"},
        {-1401, 0, "(VtSNMP++) Ok!"},
        {1, -101, "(SNMP) Response PDU Too Big!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {-1, -401, "(SNMPClass) Operation failed!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1413, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        // Just outside each band.
        {-1400, -528, "(VtSNMP++) Unknown error code!"},
        {19, -528, "(VtSNMP++) Unknown error code!"},
        {-24, -528, "(VtSNMP++) Unknown error code!"},
        {1415, -528, "(VtSNMP++) Unknown error code!"},
        {-1419, -528, "(VtSNMP++) Unknown error code!"},
        {1399, -528, "(VtSNMP++) Unknown error code!"},
    };
    for (const StatusCase &c : cases) {
        auto mapped = VtSNMPMapStatus(c.status);
        EXPECT_EQ(mapped.first, c.code) << "status " << c.status;
        EXPECT_EQ(mapped.second, c.text) << "status " << c.status;
    }
}

struct CodeCase {
    int code;
    const char *text;
};

TEST(MessageText, FirstAndLastOfEveryBand)
{
    const CodeCase cases[] = {
        {0, "(VtSNMP++) Ok!"},
        {-1, "Bad logic operand!"},
        {-3, "Empty value is not allowed!"},
        {-18, "Fail to read option data from file([FILENAME])!"},
        {-101, "(SNMP) Response PDU Too Big!"},
        {-118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {-201, "(SNMPv3) Unsupported Security Model!"},
        {-217, "(SNMPv3) Report sent!"},
        {-301, "(SNMPv3USM) error!"},
        {-314, "(SNMPv3USM) Address error!"},
        {-401, "(SNMPClass) Operation failed!"},
        {-409, "(SNMPClass)Unknown error code!"},
        {-420, "(SNMP Class) Transport is not supported!"},
        {-423, "(SNMPClass) Blocked Mode Shutdown!"},
        {-501, "(VtSNMP++) Fail to read SNMP variables from file([FILENAME])!"},
        {-511, "(VtSNMP++) Bad SNMP syntax!"},
        {-528, "(VtSNMP++) Unknown error code!"},
        // Gaps between bands read as unknown.
        {-19, "(VtSNMP++) Unknown error code!"},
        {-119, "(VtSNMP++) Unknown error code!"},
        {-218, "(VtSNMP++) Unknown error code!"},
        {-315, "(VtSNMP++) Unknown error code!"},
        {-424, "(VtSNMP++) Unknown error code!"},
        {-529, "(VtSNMP++) Unknown error code!"},
        {7, "(VtSNMP++) Unknown error code!"},
    };
    for (const CodeCase &c : cases)
        EXPECT_EQ(VtMessageText(c.code), c.text) << "code " << c.code;
}

TEST(MessageText, TableSizesAndTemplates)
{
    // Each count is the width of its band, plus one for the common and VtSNMP tables, whose index
    // 0 also holds a text.
    EXPECT_EQ(VtCommonTexts.Count(), 19);
    EXPECT_EQ(VtSnmpStatusTexts.Count(), 18);
    EXPECT_EQ(VtSnmpV3Texts.Count(), 17);
    EXPECT_EQ(VtSnmpUsmTexts.Count(), 14);
    EXPECT_EQ(VtSnmpClassTexts.Count(), 23);
    EXPECT_EQ(VtSNMPTexts.Count(), 29);
    EXPECT_EQ(VtStatusLineTemplates.Count(), 2);
    EXPECT_EQ(VtStatusLineTemplates[0], "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].");
    EXPECT_EQ(VtStatusLineTemplates[1], "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].");
    EXPECT_EQ(VtCommonTexts[9],
              "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
              "Here,the count of the number is less than [MAXCOUNT]!");
    // Text() returns an empty string for an index outside the table instead of raising.
    EXPECT_EQ(VtCommonTexts.Text(19), "");
    EXPECT_EQ(VtCommonTexts.Text(-1), "");
}

TEST(Raise, CarriesCodeAndText)
{
    try {
        // HelpContext holds the code; Message and what() give the same table text.
        VtRaise(-511);
        FAIL() << "no exception";
    } catch (const VtException &e) {
        EXPECT_EQ(e.HelpContext, -511);
        EXPECT_EQ(e.Message, "(VtSNMP++) Bad SNMP syntax!");
        EXPECT_STREQ(e.what(), "(VtSNMP++) Bad SNMP syntax!");
    }
}

TEST(Raise, CodeOutsideTheBandsBecomesUnknown)
{
    try {
        // -600 is in no band, so the exception carries -528 and the unknown-code text instead of
        // -600.
        VtRaise(-600);
        FAIL() << "no exception";
    } catch (const VtException &e) {
        EXPECT_EQ(e.HelpContext, -528);
        EXPECT_EQ(e.Message, "(VtSNMP++) Unknown error code!");
    }
}

TEST(Raise, StatusIsMappedFirst)
{
    try {
        // The raw status -5 is mapped to -405 first. Catching std::exception and casting back
        // shows that VtException derives from it.
        VtRaiseStatus(-5);
        FAIL() << "no exception";
    } catch (const std::exception &e) {
        auto *vt = dynamic_cast<const VtException *>(&e);
        ASSERT_NE(vt, nullptr);
        EXPECT_EQ(vt->HelpContext, -405);
        EXPECT_EQ(vt->Message, "(SNMPClass) SNMP request timed out!");
    }
}

TEST_F(MessageTables, ReplacementSkipsBlankLinesAndKeepsInnerBlanks)
{
    // The lines are "X", an empty line, three spaces, " Y " and "Z". Empty and all-space lines
    // take no slot, so " Y " lands at index 1 with its spaces kept. Index 3 onward keeps the
    // built-in text, and the count stays 18 because a file replaces entries but never resizes the
    // table.
    std::string path = Write("snmp.err", "X\r\n\r\n   \r\n Y \r\nZ\r\n");
    ReadTextLines(VtSnmpStatusTexts, path);
    EXPECT_EQ(VtSnmpStatusTexts[0], "X");
    EXPECT_EQ(VtSnmpStatusTexts[1], " Y ");
    EXPECT_EQ(VtSnmpStatusTexts[2], "Z");
    EXPECT_EQ(VtSnmpStatusTexts[3], "(SNMP) Cannot modify object, Read Only!");
    // Status n reads index n-1, so status 4 shows the untouched index 3 and status 2 the replaced
    // " Y ".
    EXPECT_EQ(VtSNMPMapStatus(4).second, "(SNMP) Cannot modify object, Read Only!");
    EXPECT_EQ(VtSNMPMapStatus(2).second, " Y ");
    EXPECT_EQ(VtSnmpStatusTexts.Count(), 18);
}

TEST_F(MessageTables, FilesThatChangeNothing)
{
    const struct {
        const char *name;
        const char *contents;
    } cases[] = {
        {"empty.err", ""},
        {"blank.err", "\n   \r\n\t\n \x01 \n"},
    };
    // The blank file holds only spaces, tabs and a line with a 0x01 byte, and all of them count as
    // blank, so neither file replaces anything.
    for (const auto &c : cases) {
        ReadTextLines(VtCommonTexts, Write(c.name, c.contents));
        EXPECT_EQ(VtCommonTexts[0], "Ok!") << c.name;
        EXPECT_EQ(VtCommonTexts[1], "Bad logic operand!") << c.name;
    }
    // A missing file leaves the table as it was.
    ReadTextLines(VtCommonTexts, Dir + "/missing.err");
    EXPECT_EQ(VtCommonTexts[1], "Bad logic operand!");
}

TEST_F(MessageTables, LinuxLineEndsAndLastLineWithoutEnd)
{
    // LF alone also ends a line, and the last line is taken without any line end.
    ReadTextLines(VtStatusLineTemplates, Write("snmp.msg", "A [ERROR]\nB [TIME]"));
    EXPECT_EQ(VtStatusLineTemplates[0], "A [ERROR]");
    EXPECT_EQ(VtStatusLineTemplates[1], "B [TIME]");
}

TEST_F(MessageTables, LinesBeyondTheTableAreIgnored)
{
    // Only as many lines as the table has entries are read; "three" is dropped.
    ReadTextLines(VtStatusLineTemplates, Write("long.msg", "one\ntwo\nthree\n"));
    EXPECT_EQ(VtStatusLineTemplates.Count(), 2);
    EXPECT_EQ(VtStatusLineTemplates[1], "two");
}

TEST_F(MessageTables, OverlongLineIsReadAsSeveralTexts)
{
    // A 1024-byte line buffer holds 1023 characters and the terminator.
    std::string first(1023, 'a');
    // The buffer takes 1023 'a's, so the rest of that line, "bc", becomes the next entry and
    // pushes "next" to index 2.
    ReadTextLines(VtCommonTexts, Write("common.err", first + "bc\nnext\n"));
    EXPECT_EQ(VtCommonTexts[0], first);
    EXPECT_EQ(VtCommonTexts[1], "bc");
    EXPECT_EQ(VtCommonTexts[2], "next");
}

TEST_F(MessageTables, RaiseReadsTheReplacedText)
{
    // "Fine" at index 0 is the text for status 0, and "R3" at index 3 is the text for code -503.
    // Entries past the file's four lines keep their built-in texts, including -528.
    ReadTextLines(VtSNMPTexts, Write("vtsnmp.err", "Fine\nR1\nR2\nR3\n"));
    EXPECT_EQ(VtSNMPMapStatus(0).second, "Fine");
    try {
        VtRaise(-503);
        FAIL() << "no exception";
    } catch (const VtException &e) {
        EXPECT_EQ(e.HelpContext, -503);
        EXPECT_EQ(e.Message, "R3");
    }
    EXPECT_EQ(VtMessageText(-528), "(VtSNMP++) Unknown error code!");
}

TEST_F(MessageTables, WindowsPathFromModuleFolder)
{
    ASSERT_EQ(mkdir((Dir + "/errmsg").c_str(), 0700), 0);
    Write("errmsg/snmpusm.err", "usm zero\n");
    // JoinPath adds a backslash, and the name has one too. The file on disk is errmsg/snmpusm.err,
    // so the read succeeds only because ReadTextLines treats backslashes as folder separators.
    ReadTextLines(VtSnmpUsmTexts, JoinPath(Dir, "errmsg\\snmpusm.err"));
    // Status 1401 maps to the first USM entry, index 0.
    EXPECT_EQ(VtSNMPMapStatus(1401).second, "usm zero");
}

}  // namespace

// A table file that is not a regular file of at most 1 MiB is neither read nor waited
// on: the table keeps its texts and the result names the file.
TEST_F(MessageTables, FilesThatAreNotSmallRegularFilesAreRefused)
{
    const std::string fifo = Dir + "/fifo.err";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Recorded so TearDown's std::remove deletes the FIFO and, below, the symlink itself.
    Files.push_back(fifo);
    const std::string zero = Dir + "/zero.err";
    // The link leads to a character device, so the check looks through the link rather than at the
    // link.
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    Files.push_back(zero);
    // 5 + 1048576 + 1 = 1048582 bytes, just over the 1048576-byte limit.
    const std::string huge = Write("huge.err", "Huge\n" + std::string(1024 * 1024, 'x') + "\n");
    const struct {
        std::string path;
        const char *why;
    } cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {"/dev/urandom", "is not a regular file"},
        {Dir, "is not a regular file"},
        {huge, "is larger than 1 MiB"},
    };
    // The folder Dir itself is refused too, and every refusal leaves entry 0 at its built-in
    // "Ok!".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // The result is the quoted path, a space and the reason.
        const std::string problem = ReadTextLines(VtCommonTexts, c.path);
        EXPECT_EQ(problem, "'" + c.path + "' " + c.why);
        EXPECT_EQ(VtCommonTexts[0], "Ok!");
    }
    // A file just under the limit is read, and a missing one is no problem.
    const std::string large = Write("large.err", "Large\n" + std::string(1024 * 1024 - 16, 'x') + "\n");
    // 5 + 1048560 + 1 = 1048566 bytes, under the limit. The long x line is split across later
    // entries, and only entry 0 is checked.
    EXPECT_EQ(ReadTextLines(VtCommonTexts, large), "");
    EXPECT_EQ(VtCommonTexts[0], "Large");
    // A missing file also returns an empty string, the same as a successful read.
    EXPECT_EQ(ReadTextLines(VtCommonTexts, Dir + "/missing.err"), "");
}
