// The host's command line and the per-device configuration file, one table of cases.
#include "main_window/StartupParameters.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "support/MainWindowTestSupport.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Every field a case may look at, as text.
std::map<std::string, std::string> Describe(const TStartupParameters &p)
{
    // n turns every numeric field and flag into decimal text, so one string map holds them all and
    // a case writes each expected value as a string; a flag that is set reads "1".
    const auto n = [](int64_t v) { return std::to_string(v); };
    // A case names only the fields it checks. A name not among these keys stops the test at the
    // lookup instead of passing unnoticed.
    return {
        {"DeviceIP", p.DeviceIP},
        {"Address", p.Device.Address},
        {"Port", n(p.Device.Port)},
        {"Version", n(p.Security.Version)},
        {"ReadCommunity", p.Security.ReadCommunity},
        {"WriteCommunity", p.Security.WriteCommunity},
        {"SecurityModel", n(p.Security.SecurityModel)},
        {"SecurityLevel", n(p.Security.SecurityLevel)},
        {"SecurityName", p.Security.SecurityName},
        {"AuthPassword", p.Security.AuthPassword},
        {"PrivPassword", p.Security.PrivPassword},
        {"AuthProtocol", n(p.Security.AuthProtocol)},
        {"PrivProtocol", n(p.Security.PrivProtocol)},
        {"ContextName", p.Scope.ContextName},
        {"ContextEngineID", p.Scope.ContextEngineID},
        {"ReadCommunityText", p.ReadCommunityText},
        {"WriteCommunityText", p.WriteCommunityText},
        {"AgentPortText", p.AgentPortText},
        {"VersionText", p.VersionText},
        {"SecurityNameText", p.SecurityNameText},
        {"SecurityLevelText", p.SecurityLevelText},
        {"AuthProtocolText", p.AuthProtocolText},
        {"PrivProtocolText", p.PrivProtocolText},
        {"AuthPasswordText", p.AuthPasswordText},
        {"PrivPasswordText", p.PrivPasswordText},
        {"ContextNameText", p.ContextNameText},
        {"SecurityModelText", p.SecurityModelText},
        {"ConfigFileFound", n(p.Flags.ConfigFileFound)},
        {"ContextNameGiven", n(p.Flags.ContextNameGiven)},
        {"SecurityLevelGiven", n(p.Flags.SecurityLevelGiven)},
        {"AuthProtocolGiven", n(p.Flags.AuthProtocolGiven)},
        {"AuthPasswordGiven", n(p.Flags.AuthPasswordGiven)},
        {"PrivProtocolGiven", n(p.Flags.PrivProtocolGiven)},
        {"PrivPasswordGiven", n(p.Flags.PrivPasswordGiven)},
    };
}

// A configuration file that holds every key a valid one needs, with overrides.
std::string ConfigText(const Fields &overrides, const std::vector<std::string> &dropped = {})
{
    // The defaults form a complete version 3 file. A case reaches a single parse error by changing
    // one key through overrides or leaving one out through dropped.
    Fields keys = {
        {"AgentPort", "1161"},       {"Version", "3"},           {"ContextName", ""},
        {"ContextEngineID", ""},     {"SecurityModel", "3"},     {"SecurityLevel", "2"},
        {"SecurityName", "fileuser"}, {"AuthProtocol", "1"},     {"PrivProtocol", "1"},
        {"AuthPassword", "fileauth"}, {"PrivPassword", "filepriv"},
    };
    // An override whose name is not one of these keys matches nothing and is ignored; it cannot
    // add a key to the file.
    for (const auto &o : overrides)
        for (auto &k : keys)
            if (k.first == o.first)
                k.second = o.second;
    // Lines end in \r\n, so every passing case that reads a file shows that the reader copes with
    // a carriage return after a value such as "1161".
    std::string text = "[Program Information]\r\n";
    for (const auto &k : keys) {
        // A dropped key leaves no line at all, unlike an empty override, which leaves "Key=". The
        // cases show both read as an empty value and fail with the same message.
        bool drop = false;
        for (const auto &d : dropped)
            drop = drop || d == k.first;
        if (!drop)
            text += k.first + "=" + k.second + "\r\n";
    }
    return text;
}

// One row of the parameterised test. Files are written into a fresh folder, and Params go to
// ApplyCommandLine in order. Then either each Expected field is compared or Error must match the
// thrown message.
struct Case {
    // Also becomes the test's name through CaseName, so names must stay distinct once punctuation
    // turns into '_'.
    const char *Name;
    // Names are relative to the folder that is also the configuration directory, so
    // "<address>.cfg" is the file that the address given by /I selects.
    std::vector<std::pair<std::string, std::string>> Files;  // file name -> contents
    std::vector<std::string> Params;
    // Only the listed fields are compared; every other field may hold anything.
    Fields Expected;
    const char *Error;  // the failure's text, or null when start-up goes through
};

// Lets gtest show a failing case by its name rather than as a dump of the struct's bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.Name; }

// Sets the session's values before any parameter: version 0, two communities, port 161, and level
// and protocols at 1. These differ from the file's values, so a case can tell a value from a
// switch or the file apart from one that was left alone.
TStartupParameters SessionDefaults(const std::string &configDirectory)
{
    TStartupParameters p;
    p.Device.Address = "127.0.0.1";
    p.Device.Port = 161;
    p.Security.Version = 0;
    p.Security.ReadCommunity = "garnet";
    p.Security.WriteCommunity = "lattice";
    p.Security.SecurityModel = 1;
    p.Security.SecurityLevel = 1;
    p.Security.AuthProtocol = 1;
    p.Security.PrivProtocol = 1;
    // Callers supply the trailing "/"; the file name is this text joined to the address and
    // ".cfg", as ConfigurationFileNameIsFolderAddressAndCfg shows.
    p.ConfigurationDirectory = configDirectory;
    return p;
}

// The unchanged default file, with version 3 and port 1161, built once at namespace scope before
// any test runs.
const std::string V3File = ConfigText({});

// Cases that go through come first, then failures. Every failure that names a file uses d1.cfg,
// because the test body puts only that path in place of {file}.
const Case Cases[] = {
    {"address and communities, no file", {}, {"/I192.0.2.1", "/Rpub", "/Wpriv"},
     {{"Address", "192.0.2.1"}, {"DeviceIP", "192.0.2.1"}, {"Port", "161"}, {"Version", "0"},
      {"ReadCommunity", "pub"}, {"WriteCommunity", "priv"}, {"ReadCommunityText", "pub"},
      {"ConfigFileFound", "0"}, {"AgentPortText", ""}, {"VersionText", ""}},
     nullptr},
    {"file re-read before every parameter, /n last wins", {{"192.0.2.1.cfg", V3File}},
     {"/I192.0.2.1", "/Rpub", "/Wpriv", "/nuser"},
     {{"Version", "3"}, {"VersionText", "3"}, {"Port", "1161"}, {"AgentPortText", "1161"},
      {"SecurityName", "user"}, {"SecurityNameText", "user"}, {"SecurityModel", "3"},
      {"SecurityLevel", "3"}, {"SecurityLevelText", "3"}, {"SecurityLevelGiven", "1"},
      {"AuthProtocol", "2"}, {"AuthProtocolText", "2"}, {"PrivProtocol", "2"}, {"PrivProtocolText", "2"},
      {"AuthPassword", "fileauth"}, {"AuthPasswordGiven", "1"}, {"PrivPasswordGiven", "1"},
      {"ReadCommunity", "pub"}, {"ConfigFileFound", "1"}, {"ContextNameGiven", "0"}},
     nullptr},
    {"a switch for a file key survives only as the last parameter", {{"d1.cfg", V3File}},
     {"/Id1", "/t2000", "/Rpub"}, {{"Port", "1161"}, {"AgentPortText", "1161"}}, nullptr},
    {"the last switch keeps its value", {{"d1.cfg", V3File}}, {"/Id1", "/Rpub", "/t2000"},
     {{"Port", "2000"}, {"AgentPortText", "2000"}}, nullptr},
    {"/v 3 opens the gate for a later /t", {}, {"/I192.0.2.1", "/v3", "/t5000"},
     {{"Version", "3"}, {"Port", "5000"}, {"AgentPortText", "5000"}, {"VersionText", ""}}, nullptr},
    {"/t before /v is ignored", {}, {"/I192.0.2.1", "/t5000", "/v3"},
     {{"Version", "3"}, {"Port", "161"}, {"AgentPortText", ""}}, nullptr},
    {"v3 switches ignored at SNMPv1", {}, {"/I192.0.2.1", "/nuser", "/Asecret", "/l3"},
     {{"SecurityName", ""}, {"AuthPassword", ""}, {"SecurityLevel", "1"}, {"AuthPasswordGiven", "0"}}, nullptr},
    {"/l /a /p taken unchanged", {}, {"/I192.0.2.1", "/v3", "/l3", "/a2", "/p2"},
     {{"SecurityLevel", "3"}, {"SecurityLevelText", "3"}, {"SecurityLevelGiven", "1"}, {"AuthProtocol", "2"},
      {"AuthProtocolText", "2"}, {"AuthProtocolGiven", "1"}, {"PrivProtocol", "2"}, {"PrivProtocolGiven", "1"}},
     nullptr},
    {"/l /a /p 0 leave the given flags alone", {}, {"/I192.0.2.1", "/v3", "/l0", "/a0", "/p0"},
     {{"SecurityLevel", "0"}, {"SecurityLevelGiven", "0"}, {"SecurityLevelText", ""}, {"AuthProtocol", "0"},
      {"AuthProtocolGiven", "0"}, {"PrivProtocol", "0"}, {"PrivProtocolGiven", "0"}},
     nullptr},
    {"file 0 keeps the level and protocols",
     {{"d1.cfg", ConfigText({{"SecurityLevel", "0"}, {"AuthProtocol", "0"}, {"PrivProtocol", "0"}})}},
     {"/Id1", "/Rpub"},
     {{"SecurityLevel", "1"}, {"SecurityLevelGiven", "0"}, {"AuthProtocol", "1"}, {"AuthProtocolGiven", "0"},
      {"PrivProtocol", "1"}, {"PrivProtocolGiven", "0"}},
     nullptr},
    {"file AuthProtocol 1 is MD5", {{"d1.cfg", ConfigText({{"AuthProtocol", "1"}})}}, {"/Id1", "/Rpub"},
     {{"AuthProtocol", "2"}, {"AuthProtocolText", "2"}, {"AuthProtocolGiven", "1"}}, nullptr},
    {"file context name and engine ID", {{"d1.cfg", ConfigText({{"ContextName", "ctx"}, {"ContextEngineID", "80001F88"}})}},
     {"/Id1", "/Rpub"},
     {{"ContextName", "ctx"}, {"ContextNameText", "ctx"}, {"ContextNameGiven", "1"}, {"ContextEngineID", "80001F88"}},
     nullptr},
    {"file Version other than 3 keeps the v3 switches out", {{"d1.cfg", ConfigText({{"Version", "1"}})}},
     {"/Id1", "/nuser"}, {{"Version", "1"}, {"VersionText", "1"}, {"SecurityName", "fileuser"}}, nullptr},
    {"empty /c and /A set the session only", {}, {"/I192.0.2.1", "/v3", "/c", "/A"},
     {{"ContextName", ""}, {"ContextNameGiven", "0"}, {"AuthPassword", ""}, {"AuthPasswordGiven", "0"}}, nullptr},
    {"second /I wins, earlier files named by the first", {{"first.cfg", V3File}},
     {"/Ifirst", "/Rpub", "/Isecond"},
     {{"DeviceIP", "second"}, {"Address", "second"}, {"VersionText", "3"}, {"Version", "3"}, {"ConfigFileFound", "1"}},
     nullptr},
    {"switch found anywhere in a parameter", {}, {"abc/I192.0.2.1", "xy/Rpub"},
     {{"DeviceIP", "192.0.2.1"}, {"ReadCommunity", "pub"}}, nullptr},
    {"a leading switch is taken before one inside the value", {},
     {"/I192.0.2.1", "/v3", "/Apa/tss", "/Rcomm/Wx", "/Wab/Icd"},
     {{"AuthPassword", "pa/tss"}, {"AuthPasswordText", "pa/tss"}, {"Port", "161"}, {"ReadCommunity", "comm/Wx"},
      {"WriteCommunity", "ab/Icd"}, {"DeviceIP", "192.0.2.1"}},
     nullptr},
    {"first switch in table order when none leads", {}, {"/I192.0.2.1", "x/Wa/Rb"},
     {{"ReadCommunity", "b"}, {"WriteCommunity", "lattice"}}, nullptr},
    {"a parameter without a switch only re-reads the file", {{"d1.cfg", V3File}}, {"/Id1", "hello"},
     {{"ConfigFileFound", "1"}, {"Version", "3"}, {"ReadCommunity", "garnet"}}, nullptr},
    {"communities with blanks and ;", {}, {"/I192.0.2.1", "/Rpub lic;x", "/W"},
     {{"ReadCommunity", "pub lic;x"}, {"WriteCommunity", ""}}, nullptr},

    {"/v not a number", {}, {"/I192.0.2.1", "/vx"}, {}, "'x' is not a valid integer value"},
    {"/t not a number", {}, {"/I192.0.2.1", "/v3", "/t16a"}, {}, "'16a' is not a valid integer value"},
    {"/m not a number", {}, {"/I192.0.2.1", "/v3", "/m"}, {}, "'' is not a valid integer value"},
    {"/l not a number", {}, {"/I192.0.2.1", "/v3", "/l 2"}, {}, "' 2' is not a valid integer value"},
    {"/a not a number", {}, {"/I192.0.2.1", "/v3", "/aMD5"}, {}, "'MD5' is not a valid integer value"},
    {"/p not a number", {}, {"/I192.0.2.1", "/v3", "/pDES"}, {}, "'DES' is not a valid integer value"},
    {"file AgentPort empty", {{"d1.cfg", ConfigText({{"AgentPort", ""}})}}, {"/Id1", "/Rpub"}, {},
     "'' is not a valid integer value (file '{file}', key AgentPort)"},
    {"file AgentPort missing", {{"d1.cfg", ConfigText({}, {"AgentPort"})}}, {"/Id1", "/Rpub"}, {},
     "'' is not a valid integer value (file '{file}', key AgentPort)"},
    {"file Version not a number", {{"d1.cfg", ConfigText({{"Version", "v3"}})}}, {"/Id1", "/Rpub"}, {},
     "'v3' is not a valid integer value (file '{file}', key Version)"},
    {"file SecurityModel not a number", {{"d1.cfg", ConfigText({{"SecurityModel", "usm"}})}}, {"/Id1", "/Rpub"},
     {}, "'usm' is not a valid integer value (file '{file}', key SecurityModel)"},
    {"file SecurityLevel missing", {{"d1.cfg", ConfigText({}, {"SecurityLevel"})}}, {"/Id1", "/Rpub"}, {},
     "'' is not a valid integer value (file '{file}', key SecurityLevel)"},
    {"file AuthProtocol not a number", {{"d1.cfg", ConfigText({{"AuthProtocol", "md5"}})}}, {"/Id1", "/Rpub"}, {},
     "'md5' is not a valid integer value (file '{file}', key AuthProtocol)"},
    {"file PrivProtocol not a number", {{"d1.cfg", ConfigText({{"PrivProtocol", "des"}})}}, {"/Id1", "/Rpub"}, {},
     "'des' is not a valid integer value (file '{file}', key PrivProtocol)"},
    {"file port beyond 16 bits", {{"d1.cfg", ConfigText({{"AgentPort", "70000"}})}}, {"/Id1", "/Rpub"}, {},
     "'70000' is not a valid port number (file '{file}', key AgentPort)"},
    // A NUL byte in a value is shown, not the end of the message.
    {"file value with a NUL byte", {{"d1.cfg", ConfigText({{"AgentPort", std::string("16\0" "1", 4)}})}},
     {"/Id1", "/Rpub"}, {}, "'16\\01' is not a valid integer value (file '{file}', key AgentPort)"},
    {"port beyond 16 bits refused", {}, {"/I192.0.2.1", "/v3", "/t65697"}, {}, "'65697' is not a valid port number"},
    {"version beyond 8 bits refused", {}, {"/I192.0.2.1", "/v259"}, {}, "'259' is not a valid SNMP version"},
    {"address with a slash refused", {}, {"/I../etc/x"}, {}, "'../etc/x' is not a valid device address"},
    {"address with a backslash refused", {}, {"/I..\\x"}, {}, "'..\\x' is not a valid device address"},
};

// An empty fixture. Each case makes its own TempFolder inside the test body, so no file is shared
// between cases.
class StartupParametersTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartupParametersTest, AppliesCommandLineAndConfigurationFile)
{
    const Case &c = GetParam();
    // The folder and its files are removed when the body ends, including after an early return
    // from FAIL or ASSERT.
    mw_test::TempFolder folder;
    for (const auto &f : c.Files)
        folder.Write(f.first, f.second);
    TStartupParameters p = SessionDefaults(folder.Path + "/");

    // Error cases end at the first throw; their Expected list is not looked at.
    if (c.Error) {
        // "{file}" stands for the configuration file's path.
        std::string expected = c.Error;
        // Only the first "{file}" is replaced, always by d1.cfg's path. 6 is the length of
        // "{file}".
        const size_t at = expected.find("{file}");
        if (at != std::string::npos)
            expected.replace(at, 6, folder.Path + "/d1.cfg");
        try {
            // FAIL returns from the body, so a call that does not throw is reported once and the
            // comparison below is skipped.
            ApplyCommandLine(c.Params, p);
            FAIL() << "start-up went through";
        } catch (const std::exception &e) {
            // Only std::exception and types derived from it are caught here; anything else reaches
            // gtest as an uncaught exception.
            EXPECT_EQ(std::string(e.what()), expected);
        }
        return;
    }
    // In a success case a throw here fails the test through gtest's own handling.
    ApplyCommandLine(c.Params, p);
    const auto fields = Describe(p);
    for (const auto &e : c.Expected) {
        // ASSERT stops at a name Describe does not know, such as a misspelt one, before at would
        // throw for it.
        ASSERT_TRUE(fields.count(e.first)) << e.first;
        EXPECT_EQ(fields.at(e.first), e.second) << e.first;
    }
}

// gtest allows only letters, digits and '_' in parameter names, so every other character becomes
// '_'; "/v 3 opens the gate for a later /t" becomes "_v_3_opens_the_gate_for_a_later__t".
std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *s = info.param.Name; *s; ++s)
        name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
    return name;
}

// Each entry of Cases becomes one test, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, StartupParametersTest, ::testing::ValuesIn(Cases), CaseName);

// A configuration file that is there but cannot be read says so, rather than reading
// as a file of empty keys.
TEST(StartupParametersTest, UnreadableConfigurationFileSaysItCannotBeRead)
{
    mw_test::TempFolder folder;
    const std::string file = folder.Write("d1.cfg", V3File);
    // Mode 0 removes every permission bit, so a user other than root cannot open the file.
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    ASSERT_EQ(chmod(folder.Path.c_str(), 0755), 0);  // the file itself is found
    // Root reads any file: this thread checks access as an ordinary user meanwhile.
    const bool root = geteuid() == 0;
    // setfsuid changes only the ID used for file access checks, not the effective user. Its result
    // is not checked, so the open below decides whether the test can go on.
    if (root)
        setfsuid(65534);
    // The file still opens where the mode bits do not hold for this process. The unreadable case
    // cannot be reached then, so the test is skipped, with the root ID restored first because
    // GTEST_SKIP returns.
    if (std::ifstream(file)) {
        if (root)
            setfsuid(0);
        GTEST_SKIP() << "the file stays readable here";
    }
    TStartupParameters p = SessionDefaults(folder.Path + "/");
    std::string message;
    try {
        // If nothing is thrown, message stays empty and the comparison below fails, showing an
        // empty string.
        ApplyCommandLine({"/Id1", "/Rpub"}, p);
    } catch (const std::exception &e) {
        message = e.what();
    }
    // Restored whether or not the call threw, since the catch takes every std::exception.
    if (root)
        setfsuid(0);
    EXPECT_EQ(message, "'" + file + "' cannot be read");
}

// A configuration file that is not one ends start-up with a message naming it, before
// anything of it is read: a file beyond any configuration's size (up to a 2 GB sparse
// one, whose reading would take the memory), and a FIFO (whose opening would wait for a
// writer that never comes).
TEST(StartupParametersTest, ConfigurationFileThatIsNotOneEndsStartUpNamingIt)
{
    // size doubles as the kind: a positive size makes a regular file of that length, and 0 makes a
    // FIFO.
    const struct {
        const char *name;
        off_t size;  // 0: a FIFO
        const char *message;
    } cases[] = {
        {"one byte beyond 1 MiB", 1024 * 1024 + 1, "' is larger than 1 MiB"},
        {"2 GB, sparse", off_t{2} * 1024 * 1024 * 1024, "' is larger than 1 MiB"},
        {"a FIFO", 0, "' is not a regular file"},
    };
    // Each iteration gets a fresh folder, and SCOPED_TRACE adds its name to every failure inside
    // it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        mw_test::TempFolder folder;
        const std::string file = folder.Path + "/d1.cfg";
        if (c.size > 0) {
            // A sound configuration first, the rest of the size behind it.
            folder.Write("d1.cfg", V3File);
            // truncate lengthens the file with a hole, so the 2 GB case takes almost no disk. 1024
            // * 1024 + 1 is one byte past the 1 MiB in the message, so a file of exactly 1 MiB is
            // not covered here.
            ASSERT_EQ(truncate(file.c_str(), c.size), 0);
        } else {
            // The name then exists without a regular file behind it. The check has to come from
            // the file's type, since opening it for reading would block with no writer.
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        }
        TStartupParameters p = SessionDefaults(folder.Path + "/");
        std::string message;
        try {
            ApplyCommandLine({"/Id1", "/Rpub"}, p);
        } catch (const std::exception &e) {
            message = e.what();
        }
        // c.message begins with the closing quote, so the full text is a quote, the path, a quote,
        // then the reason.
        EXPECT_EQ(message, "'" + file + c.message);
    }
}

// Every key of one reading comes from one opening of the file, whatever keys are missing.
TEST(StartupParametersTest, ConfigurationFileIsOpenedOncePerReading)
{
    mw_test::TempFolder folder;
    // Two keys are left out, so a key missing from the file must not make a reading open the file
    // again to look for it.
    const std::string file = folder.Write("d1.cfg", ConfigText({}, {"ContextName", "ContextEngineID"}));
    // IN_NONBLOCK makes read return -1 once the queue is empty, which ends the loop below instead
    // of waiting.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Opens and closes alternate, so that no two events in a row are alike and merged.
    ASSERT_GE(inotify_add_watch(watch, file.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
    TStartupParameters p = SessionDefaults(folder.Path + "/");
    // The file is read before each parameter after the address: twice here.
    ApplyCommandLine({"/Id1", "/Rpub", "/Wpriv"}, p);
    // Both values come only from the file, which shows that the opens counted were real readings.
    EXPECT_EQ(p.Security.Version, 3);
    EXPECT_EQ(p.Security.SecurityName, "fileuser");
    int opens = 0;
    // alignas lets the bytes be read as inotify_event records without a misaligned access.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = read(watch, buffer, sizeof buffer);
        // 0, or -1 once nothing more is queued, ends the draining.
        if (n <= 0)
            break;
        // Each record is a fixed header followed by len bytes of name, so at steps over both to
        // reach the next record.
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Only opens are counted; closes are watched just to keep successive opens from being
            // merged.
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    // A count above 2 would mean that one reading opened the file more than once.
    EXPECT_EQ(opens, 2);
}

TEST(StartupParametersTest, ConversionFailuresAreTheToolkitsConversionError)
{
    // The case table checks only the message text; this test checks that the thrown type is the
    // toolkit's EConvertError.
    TStartupParameters p = SessionDefaults("");
    EXPECT_THROW(ApplyCommandLine({"/I192.0.2.1", "/vthree"}, p), EConvertError);
}

TEST(StartupParametersTest, ConfigurationFileNameIsFolderAddressAndCfg)
{
    // The directory is joined exactly as given, with no normalising of backslashes or "..".
    TStartupParameters p = SessionDefaults("/opt/host/bin/..\\Conf\\MBF\\");
    p.DeviceIP = "192.0.2.7";
    EXPECT_EQ(DeviceConfigFileName(p), "/opt/host/bin/..\\Conf\\MBF\\192.0.2.7.cfg");
}

TEST(StartupParametersTest, WindowsStyleConfigurationFolderIsFound)
{
    mw_test::TempFolder folder;
    // The file is reached only if the backslashes after "bin/.." work as separators. bin must
    // exist for the ".." to pass through it, hence the .keep file.
    folder.Write("Conf/MBF/d1.cfg", V3File);
    folder.Write("bin/.keep", "");
    TStartupParameters p = SessionDefaults(folder.Path + "/bin/..\\Conf\\MBF\\");
    ApplyCommandLine({"/Id1", "/Rpub"}, p);
    // Both values show that the file was found through the mixed path and read.
    EXPECT_EQ(p.Flags.ConfigFileFound, 1);
    EXPECT_EQ(p.Security.Version, 3);
}

}  // namespace
