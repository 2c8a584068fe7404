/*
 * Tests TRegistry against a text registry file whose path comes from VT_REGISTRY_FILE. The fixture
 * writes one small file with sections and values and points the variable at it before each test.
 * The tests check several behaviours: key and value names match without regard to case, escaped
 * values are decoded, each root key is separate, and opening with create never writes the file.
 * Further tests check how the file name is chosen and that a file which is not a small regular
 * file reads as an empty registry, with TRegistry::FileProblem giving the reason.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/Registry.h"
#include "services_support.h"

namespace {

class RegistryFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The contents mix CRLF and LF line endings and include a comment line. They also hold a
        // quoted value name, doubled backslashes, "@" for the default value, and spaces around "="
        // with escaped quotes, and the tests below rely on each of these.
        File = Dir.Write("registry.txt",
                         "# test registry\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Modules\\HelpPath]\r\n"
                         "\"1.3.6.1.4.1.32473.11.70.9\"=\"C:\\\\Mod\\\\help\\\\x.hlp\"\r\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\ExePath]\n"
                         "Path=/opt/host/bin/\n"
                         "@=default text\n"
                         "Quoted = \"a \\\"b\\\" c\"\n"
                         "[HKEY_CURRENT_USER\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\n"
                         "Path=/home/user/mib\n");
        // The third argument overwrites any value already set, so every test's TRegistry reads
        // this fixture's file.
        setenv("VT_REGISTRY_FILE", File.c_str(), 1);
    }
    // Unsetting the variable lets RegistryLocation see it absent, since it falls back to
    // XDG_CONFIG_HOME only then.
    void TearDown() override { unsetenv("VT_REGISTRY_FILE"); }
    TempFolder Dir;
    std::string File;
};

TEST_F(RegistryFile, ReadsStringValues)
{
    TRegistry reg;
    EXPECT_EQ(reg.RootKey, HKEY_LOCAL_MACHINE);
    // The second argument asks for the key to be created, and the key already exists here anyway.
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Veltra\\Modules\\HelpPath", true));
    // The doubled backslashes in the file come back as single ones.
    EXPECT_EQ(reg.ReadString("1.3.6.1.4.1.32473.11.70.9"), "C:\\Mod\\help\\x.hlp");
    // A missing value reads as an empty string rather than failing.
    EXPECT_EQ(reg.ReadString("missing"), "");
    reg.CloseKey();

    // The path is given in different case from the section header, and this section ends its lines
    // with LF where the first used CRLF.
    ASSERT_TRUE(reg.OpenKey("\\software\\VELTRA\\tessel5.1\\exepath", false));
    EXPECT_EQ(reg.ReadString("PATH"), "/opt/host/bin/");
    // An empty value name reads the value written as "@".
    EXPECT_EQ(reg.ReadString(""), "default text");
    // The spaces around "=" are dropped and each \" becomes a plain quote.
    EXPECT_EQ(reg.ReadString("Quoted"), "a \"b\" c");
    EXPECT_TRUE(reg.ValueExists("path"));
    EXPECT_FALSE(reg.ValueExists("other"));
}

TEST_F(RegistryFile, MissingKeys)
{
    TRegistry reg;
    // Other roots are separate.
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile", false));
    // After a failed open, reads still answer with an empty string.
    EXPECT_EQ(reg.ReadString("Path"), "");
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessel51.exe"));
    // A key with keys below it exists.
    EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\Veltra"));
    // The leading backslash is optional and a trailing one is ignored. The key has no section of
    // its own, but it has keys below it.
    EXPECT_TRUE(reg.OpenKey("SOFTWARE\\Veltra\\", false));
    // Keys match on whole path components, so "Velt" does not match the start of "Veltra".
    EXPECT_FALSE(reg.KeyExists("\\SOFTWARE\\Velt"));

    // The new root applies to the next OpenKey.
    reg.RootKey = HKEY_CURRENT_USER;
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile", false));
    EXPECT_EQ(reg.ReadString("Path"), "/home/user/mib");
}

TEST_F(RegistryFile, CreatingAMissingKeyWritesNothing)
{
    std::string before;
    {
        std::ifstream in(File);
        before.assign(std::istreambuf_iterator<char>(in), {});
    }
    TRegistry reg;
    // Creating succeeds, but the new key lives only in this object.
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Nobody\\New", true));
    EXPECT_EQ(reg.ReadString("x"), "");
    reg.CloseKey();
    std::ifstream in(File);
    std::string after((std::istreambuf_iterator<char>(in)), {});
    // The file is unchanged byte for byte.
    EXPECT_EQ(after, before);
    // The created key was never stored, so it still reads as missing.
    EXPECT_FALSE(reg.KeyExists("\\SOFTWARE\\Nobody\\New"));
}

TEST(RegistryLocation, EnvironmentOrConfigFolder)
{
    setenv("VT_REGISTRY_FILE", "/some/where.txt", 1);
    // The variable's value is returned exactly as given.
    EXPECT_EQ(TRegistry::FileName(), "/some/where.txt");
    unsetenv("VT_REGISTRY_FILE");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    std::string name = TRegistry::FileName();
    // An rfind at position 0 is a prefix test: the name must lie under the XDG_CONFIG_HOME folder.
    EXPECT_EQ(name.rfind("/cfg/", 0), 0u) << name;
    // 13 is the length of "/registry.txt", so this compares the name's tail.
    EXPECT_EQ(name.substr(name.size() - 13), "/registry.txt");
    unsetenv("XDG_CONFIG_HOME");

    // No file at all: every key is missing, opening with create still works.
    setenv("VT_REGISTRY_FILE", "/nonexistent/registry.txt", 1);
    TRegistry reg;
    // A file that does not exist behaves like an empty registry: opening without create fails.
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE", false));
    EXPECT_TRUE(reg.OpenKey("\\SOFTWARE", true));
    unsetenv("VT_REGISTRY_FILE");
}

}  // namespace

// A registry file that is not a regular file of at most 16 MiB reads as an empty
// registry, without waiting on it, and says why, naming the file.
TEST_F(RegistryFile, FilesThatAreNotSmallRegularFilesAreRefused)
{
    // Reading a FIFO with no writer would block, so it must be refused without being opened for
    // reading.
    const std::string fifo = Dir.Path + "/fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = Dir.Path + "/zero.txt";
    // The link leads to an endless character device, and a directory is also tried below.
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    std::string body;
    {
        std::ifstream in(File);
        body.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The file starts with the valid body and then adds a single comment line of 16 MiB. Only its
    // size can refuse it, because its content alone would open the ExePath key.
    const std::string huge = Dir.Write("huge.txt", body + std::string(16 * 1024 * 1024, '#') + "\n");
    const struct {
        std::string path;
        const char *why;
    } cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {Dir.Path, "is not a regular file"},
        {huge, "is larger than 16 MiB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        setenv("VT_REGISTRY_FILE", c.path.c_str(), 1);
        TRegistry reg;
        EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Veltra\\Tessel5.1\\ExePath", false));
        // The message is the path in single quotes, then a space, then the reason.
        EXPECT_EQ(TRegistry::FileProblem(), "'" + c.path + "' " + c.why);
        EXPECT_FALSE(reg.KeyExists("\\SOFTWARE\\Veltra"));
    }
    // The sound file is read again, and leaves no problem behind.
    setenv("VT_REGISTRY_FILE", File.c_str(), 1);
    TRegistry reg;
    // A new TRegistry reads the fixture file again, and FileProblem is cleared once that read
    // succeeds.
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Veltra\\Tessel5.1\\ExePath", false));
    EXPECT_EQ(reg.ReadString("Path"), "/opt/host/bin/");
    EXPECT_EQ(TRegistry::FileProblem(), "");
}
