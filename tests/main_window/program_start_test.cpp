// The built program started as the host starts it, without a switch to talk to.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "support/MainWindowTestSupport.h"
#include "support/ProgramRunner.h"

namespace {

struct StartCase {
    const char *Name;
    std::vector<std::string> Params;
    const char *ConfigFile;  // the per-device file "d1.cfg" in the configuration folder, or null
    const char *Message;     // what the message box said
};

const StartCase StartCases[] = {
    {"no parameters", {}, nullptr, "No parameter input"},
    {"bad AgentPort in the configuration file", {"/Id1", "/Rpub", "/Wpriv"},
     "[Program Information]\nAgentPort=16x1\nVersion=1\nSecurityModel=1\n",
     "'16x1' is not a valid integer value (file '{folder}/conf/d1.cfg', key AgentPort)"},
    {"non-numeric version switch", {"/I192.0.2.1", "/vtwo"}, nullptr, "'two' is not a valid integer value"},
    {"device address with a slash", {"/I../../etc/passwd"}, nullptr,
     "'../../etc/passwd' is not a valid device address"},
};

void PrintTo(const StartCase &c, std::ostream *os) { *os << c.Name; }

class ProgramStartTest : public ::testing::TestWithParam<StartCase> {};

// Each of these ends start-up with one message and exit status 0, before the message
// loop runs; the boots file is written all the same.
TEST_P(ProgramStartTest, EndsWithItsMessage)
{
    const StartCase &c = GetParam();
    mw_test::TempFolder folder;
    std::string registry = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\nPath=" + folder.Path + "/conf/\n";
    if (c.ConfigFile)
        folder.Write("conf/d1.cfg", c.ConfigFile);
    const std::string registryFile = folder.Write("registry.txt", registry);

    mw_test::ProgramRun run(folder.Path, c.Params, {{"VT_REGISTRY_FILE", registryFile}});
    int status = -1;
    ASSERT_TRUE(run.WaitForExit(30000, status)) << "still running; stderr: " << run.Stderr();
    EXPECT_EQ(status, 0);
    const std::string err = run.Stderr();
    // "{folder}" stands for the test's folder.
    std::string message = c.Message;
    if (message.find("{folder}") != std::string::npos)
        message.replace(message.find("{folder}"), 8, folder.Path);
    EXPECT_NE(err.find("] " + message + "\n"), std::string::npos) << err;
    const std::string boots = folder.Read("VtSNMP_PP_BootCounter");
    EXPECT_EQ(boots.substr(boots.find(' ')), " 1\n") << boots;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramStartTest, ::testing::ValuesIn(StartCases));

// A per-device file that is not a configuration file ends start-up with a message naming
// it, and nothing of it is read: a FIFO, whose opening would wait for a writer, and a 2 GB
// sparse file behind a configuration that leaves optional keys out.
TEST(ProgramStartConfigFile, FileThatIsNotAConfigurationEndsStartUpNamingIt)
{
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "2 GB sparse");
        mw_test::TempFolder folder;
        const std::string registry =
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\nPath=" + folder.Path + "/conf/\n";
        const std::string registryFile = folder.Write("registry.txt", registry);
        const std::string file = folder.Path + "/conf/d1.cfg";
        if (fifo) {
            folder.Write("conf/.keep", "");
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        } else {
            folder.Write("conf/d1.cfg", "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=1\n");
            ASSERT_EQ(truncate(file.c_str(), off_t{2} * 1024 * 1024 * 1024), 0);
        }
        mw_test::ProgramRun run(folder.Path, {"/Id1", "/Rpub", "/Wpriv"}, {{"VT_REGISTRY_FILE", registryFile}});
        int status = -1;
        ASSERT_TRUE(run.WaitForExit(30000, status)) << "still running; stderr: " << run.Stderr();
        EXPECT_EQ(status, 0);
        const std::string message = "'" + file + (fifo ? "' is not a regular file" : "' is larger than 1 MiB");
        EXPECT_NE(run.Stderr().find("] " + message + "\n"), std::string::npos) << run.Stderr();
        // Far below the file's size: it was never read.
        EXPECT_LT(run.PeakMemoryKilobytes(), 1024L * 1024L);
    }
}

// A boots file the new counter would take past the 1 MiB the program reads at start is
// left as it was, and the message names it; the next start says the same and still reads
// it, never that the file cannot be loaded.
TEST(ProgramStartBootsFile, AFileTheNewCounterWouldTakePastItsLimitIsKept)
{
    mw_test::TempFolder folder;
    const std::string registryFile = folder.Write(
        "registry.txt", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\nPath=" + folder.Path + "/conf/\n");
    // Another device's counter and a long line of a third, 10 octets short of 1 MiB.
    std::string boots = "4F74686572 7\n";
    boots += std::string(1024 * 1024 - 10 - boots.size() - 3, 'A') + " 5\n";
    folder.Write("VtSNMP_PP_BootCounter", boots);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        // Without parameters a start ends once the file is dealt with.
        mw_test::ProgramRun run(folder.Path, {}, {{"VT_REGISTRY_FILE", registryFile}});
        int status = -1;
        ASSERT_TRUE(run.WaitForExit(30000, status)) << "still running; stderr: " << run.Stderr();
        EXPECT_EQ(status, 0);
        const std::string err = run.Stderr();
        EXPECT_NE(err.find("] (VtSNMP++) Error when saving SNMP engine boots counter! ('VtSNMP_PP_BootCounter')\n"),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find("Error when loading"), std::string::npos) << err;
        // Compared whole, not printed: a megabyte says nothing in a failure.
        EXPECT_TRUE(folder.Read("VtSNMP_PP_BootCounter") == boots);
    }
}

}  // namespace
