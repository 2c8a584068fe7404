// Companion modules: the arguments they receive, the host check and the start itself.
#include "main_window/ModuleLauncher.h"

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/MainWindowTestSupport.h"

namespace {

using Args = std::vector<std::string>;

// There is no configuration file and no v3 switch, so with session version 0 or 1 the expected
// arguments are only the module name, /I, /R, /W and the /T text.
TStartupParameters V1Device()
{
    TStartupParameters p;
    p.DeviceIP = "192.0.2.1";
    p.ReadCommunityText = "pub";
    p.WriteCommunityText = "priv";
    return p;
}

// What a configuration file with "Version" 3 and the optional keys left at "0" or empty gives.
TStartupParameters V3DeviceFromFile()
{
    TStartupParameters p = V1Device();
    p.Flags.ConfigFileFound = 1;
    p.VersionText = "3";
    p.AgentPortText = "1161";
    p.ContextEngineIdText = "";
    p.SecurityModelText = "3";
    p.SecurityNameText = "md5des";
    return p;
}

// Module is the whole /T switch text, and SessionVersion is passed unchanged as the third
// argument. Expected is the exact argument vector, with the module name in front.
struct ArgCase {
    const char *Name;
    std::string Module;
    TStartupParameters Params;
    int SessionVersion;
    Args Expected;
};

// Each optional text comes with its Given flag. The expected vector appends them after /n in the
// order /c /l /a /A /p /P, and the blank in "auth pass" and the semicolon in "priv;pass" stay
// inside single arguments.
TStartupParameters WithAllOptional()
{
    TStartupParameters p = V3DeviceFromFile();
    p.ContextNameText = "ctx";
    p.SecurityLevelText = "3";
    p.AuthProtocolText = "2";
    p.AuthPasswordText = "auth pass";
    p.PrivProtocolText = "2";
    p.PrivPasswordText = "priv;pass";
    p.Flags.ContextNameGiven = p.Flags.SecurityLevelGiven = p.Flags.AuthProtocolGiven = 1;
    p.Flags.AuthPasswordGiven = p.Flags.PrivProtocolGiven = p.Flags.PrivPasswordGiven = 1;
    return p;
}

// There is no file, only the auth password switch. With session version 3 this yields /t /v /d /m
// /n with empty values, because the file texts are all empty, followed by /Asecret.
TStartupParameters V3FromSwitchOnly()
{
    TStartupParameters p = V1Device();
    p.AuthPasswordText = "secret";
    p.Flags.AuthPasswordGiven = 1;
    return p;
}

// All of the file's texts, version "3" included, are kept, but the found flag is cleared. Its case
// expects plain SNMPv1 arguments with session version 0.
TStartupParameters FileNotFoundAnyMore()
{
    TStartupParameters p = V3DeviceFromFile();
    p.Flags.ConfigFileFound = 0;
    return p;
}

TStartupParameters GivenButEmptyProtocol()
{
    TStartupParameters p = V3DeviceFromFile();
    p.Flags.AuthProtocolGiven = 1;  // given flag without a text: left out
    p.Flags.AuthPasswordGiven = 1;  // the password is passed even when empty
    return p;
}

// The module name is taken from the /T text after the switch, up to the first underscore. So
// "/TEthernetLike_dot3_Stats" gives "EthernetLike", and "/TMIBInfo" gives an empty name.
const ArgCase ArgCases[] = {
    {"SNMPv1", "/TMIB_Info", V1Device(), 0, {"MIB", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIB_Info"}},
    {"module name up to the first underscore", "/TRmon_Statistics", V1Device(), 1,
     {"Rmon", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TRmon_Statistics"}},
    {"two underscores", "/TEthernetLike_dot3_Stats", V1Device(), 0,
     {"EthernetLike", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TEthernetLike_dot3_Stats"}},
    {"no underscore gives an empty module name", "/TMIBInfo", V1Device(), 0,
     {"", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIBInfo"}},
    {"v3 from the file, nothing optional", "/TMIB_Info", V3DeviceFromFile(), 3,
     {"MIB", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIB_Info", "/t1161", "/v3", "/d", "/m3", "/nmd5des"}},
    {"v3 with every optional parameter", "/TLayer3_OSPF", WithAllOptional(), 3,
     {"Layer3", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TLayer3_OSPF", "/t1161", "/v3", "/d", "/m3", "/nmd5des", "/cctx",
      "/l3", "/a2", "/Aauth pass", "/p2", "/Ppriv;pass"}},
    {"v3 from /v only passes an empty version", "/TMIB_Info", V3FromSwitchOnly(), 3,
     {"MIB", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIB_Info", "/t", "/v", "/d", "/m", "/n", "/Asecret"}},
    {"file version 3 counts only while the file is found", "/TMIB_Info", FileNotFoundAnyMore(), 0,
     {"MIB", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIB_Info"}},
    {"a given protocol without text is left out", "/TMIB_Info", GivenButEmptyProtocol(), 3,
     {"MIB", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIB_Info", "/t1161", "/v3", "/d", "/m3", "/nmd5des", "/A"}},
};

// This makes gtest name each parameter by its Name instead of dumping the struct's bytes.
void PrintTo(const ArgCase &c, std::ostream *os) { *os << c.Name; }

class ModuleArgumentsTest : public ::testing::TestWithParam<ArgCase> {};

TEST_P(ModuleArgumentsTest, HandsTheParametersOn)
{
    const ArgCase &c = GetParam();
    EXPECT_EQ(BuildModuleArguments(c.Module, c.Params, c.SessionVersion), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleArgumentsTest, ::testing::ValuesIn(ArgCases));

// With V3FromSwitchOnly, each empty switch (/t, /v, /d, /m, /n) appears on its own between the
// single blanks.
TEST(ModuleArgumentsTest, CommandLineIsTheArgumentsJoinedByBlanks)
{
    EXPECT_EQ(BuildModuleCommandLine("/TMIB_Info", V1Device(), 0), "MIB /I192.0.2.1 /Rpub /Wpriv /TMIB_Info");
    EXPECT_EQ(BuildModuleCommandLine("/TMIB_Info", V3FromSwitchOnly(), 3),
              "MIB /I192.0.2.1 /Rpub /Wpriv /TMIB_Info /t /v /d /m /n /Asecret");
}

// Registry is the text of the file that VT_REGISTRY_FILE points to. Status is the text
// CheckModuleHost returns, which is empty when a host is found.
struct HostCase {
    const char *Name;
    const char *Registry;
    const char *Status;
};

// Either App Paths entry alone satisfies the check. An OpenView key counts only with a non-empty
// OV_PATH, and without one the OpenView message is returned.
const HostCase HostCases[] = {
    {"nothing registered", "", "No Path!"},
    {"host 5.1 registered",
     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessel51.exe]\n@=/opt/h\n", ""},
    {"host 5 registered",
     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessel5.exe]\n@=/opt/h\n", ""},
    {"OpenView without OV_PATH", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Hewlett-Packard\\OpenView]\nOther=1\n",
     "OpenView : File Path Error!"},
    {"OpenView with an empty OV_PATH", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Hewlett-Packard\\OpenView]\nOV_PATH=\n",
     "OpenView : File Path Error!"},
    {"OpenView with OV_PATH", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Hewlett-Packard\\OpenView]\nOV_PATH=/opt/ov\n", ""},
};

void PrintTo(const HostCase &c, std::ostream *os) { *os << c.Name; }

class ModuleHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(ModuleHostTest, ReportsAMissingHost)
{
    mw_test::TempFolder folder;
    mw_test::ScopedEnv registry("VT_REGISTRY_FILE", folder.Write("registry.txt", GetParam().Registry));
    EXPECT_EQ(CheckModuleHost(), GetParam().Status);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleHostTest, ::testing::ValuesIn(HostCases));

// A stand-in module on PATH that writes the arguments it received, one per line.
class ModuleStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Record = Folder.Path + "/argv.txt";
        Folder.Write("bin/MIB",
                     "#!/bin/sh\n"
                     "{ basename \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" + Record +
                         ".tmp\"\n"
                         "mv \"" + Record + ".tmp\" \"" + Record + "\"\n",
                     true);
        const char *path = std::getenv("PATH");
        Path = std::make_unique<mw_test::ScopedEnv>("PATH", Folder.Path + "/bin:" + (path ? path : "/usr/bin:/bin"));
    }

    std::vector<std::string> Received()
    {
        // The module runs on its own, so this polls for the record for up to 500 × 10 ms, about 5
        // s, before reading it one argument per line.
        for (int i = 0; i < 500 && access(Record.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::istringstream in(mw_test::TempFolder::ReadFile(Record));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    mw_test::TempFolder Folder;
    std::string Record;
    // This is held by pointer because the new PATH depends on Folder.Path and can only be set in
    // SetUp. Being declared last, it is destroyed first, so PATH is restored before the folder
    // goes.
    std::unique_ptr<mw_test::ScopedEnv> Path;
};

// The blank and the semicolon in the community reach the module inside one argument, not split or
// interpreted by a shell.
TEST_F(ModuleStartTest, SnmpV1ModuleGetsEachValueAsOneArgument)
{
    TStartupParameters p = V1Device();
    p.ReadCommunityText = "pub lic;ls";
    ASSERT_TRUE(StartModule(BuildModuleArguments("/TMIB_Info", p, 0)));
    EXPECT_EQ(Received(), (Args{"MIB", "/I192.0.2.1", "/Rpub lic;ls", "/Wpriv", "/TMIB_Info"}));
}

TEST_F(ModuleStartTest, SnmpV3ModuleGetsTheSecurityParameters)
{
    ASSERT_TRUE(StartModule(BuildModuleArguments("/TMIB_IFTable", WithAllOptional(), 3)));
    EXPECT_EQ(Received(), (Args{"MIB", "/I192.0.2.1", "/Rpub", "/Wpriv", "/TMIB_IFTable", "/t1161", "/v3", "/d", "/m3",
                                "/nmd5des", "/cctx", "/l3", "/a2", "/Aauth pass", "/p2", "/Ppriv;pass"}));
}

// The first call names a module that is nowhere on PATH. The second has no underscore, so its
// module name is empty. StartModule returns false for both.
TEST_F(ModuleStartTest, MissingModuleIsNotStartedAndNotReported)
{
    EXPECT_FALSE(StartModule(BuildModuleArguments("/TNoSuchModule_X", V1Device(), 0)));
    EXPECT_FALSE(StartModule(BuildModuleArguments("/TNoUnderscore", V1Device(), 0)));
}

}  // namespace
