/*
 * Checks program launching. The fixture writes a probe script, points PATH at its folder followed
 * by /usr/bin and /bin, and restores PATH afterwards. StartProgram must pass each argument through
 * unchanged, without a shell. FindProgram looks first beside the running executable, then in
 * absolute PATH entries, and never in the current folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/Process.h"
#include "services_support.h"

namespace {

// A child that writes each argument on its own line, then renames the file into place
// so that the reader never sees half of it.
const char *ArgvScript =
    "#!/bin/sh\n"
    "out=\"$VT_ARGV_OUT\"\n"
    "for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
    "mv \"$out.tmp\" \"$out\"\n";

// Polls up to 1000 times at 10 ms. It returns as soon as the file opens, which is safe because the
// script renames the file into place only once it is complete. After a timeout it returns an empty
// list.
std::vector<std::string> WaitForLines(const std::string &file)
{
    for (int i = 0; i < 1000; ++i) {
        std::ifstream in(file);
        if (in) {
            std::vector<std::string> lines;
            std::string line;
            while (std::getline(in, line))
                lines.push_back(line);
            return lines;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Bin.Path.empty());
        Script = Bin.Write("vt_argv_probe", ArgvScript, true);
        Out = Bin.Path + "/argv.txt";
        setenv("VT_ARGV_OUT", Out.c_str(), 1);
        // The old PATH is saved here; TearDown puts it back.
        OldPath = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (Bin.Path + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", OldPath.c_str(), 1);
        unsetenv("VT_ARGV_OUT");
    }
    TempFolder Bin;
    std::string Script, Out, OldPath;
};

TEST_F(ProgramStart, EachArgumentArrivesWhole)
{
    // The arguments include a space, quotes, ";", "$(...)", "*" and an empty string. Each must
    // arrive whole, and no shell must run the commands hidden inside them, which the missing files
    // below confirm.
    const std::vector<std::string> argv = {
        "vt_argv_probe", "/I10.0.0.1", "a b", "it's \"quoted\"", "x;touch " + Bin.Path + "/pwned",
        "$(touch " + Bin.Path + "/pwned2)", "*", "",
    };
    ASSERT_TRUE(StartProgram(argv));
    std::vector<std::string> lines = WaitForLines(Out);
    ASSERT_EQ(lines.size(), argv.size());
    EXPECT_EQ(lines[0], Script);  // found on PATH
    for (size_t i = 1; i < argv.size(); ++i)
        EXPECT_EQ(lines[i], argv[i]);
    EXPECT_NE(access((Bin.Path + "/pwned").c_str(), F_OK), 0);
    EXPECT_NE(access((Bin.Path + "/pwned2").c_str(), F_OK), 0);
}

TEST_F(ProgramStart, MissingProgramIsReported)
{
    EXPECT_FALSE(StartProgram({"vt_no_such_program_here"}));
    EXPECT_FALSE(StartProgram({}));
    EXPECT_EQ(FindProgram(""), "");
}

TEST_F(ProgramStart, NeverFromTheCurrentFolder)
{
    TempFolder cwd;
    cwd.Write("vt_cwd_only", ArgvScript, true);
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    std::string before = buffer;
    ASSERT_EQ(chdir(cwd.Path.c_str()), 0);
    // Empty and relative PATH entries stand for the current folder.
    setenv("PATH", (std::string(".::bin:") + Bin.Path).c_str(), 1);
    // The relative "./" form is refused as well. Only the entry in Bin and an absolute path are
    // found.
    EXPECT_EQ(FindProgram("vt_cwd_only"), "");
    EXPECT_EQ(FindProgram("./vt_cwd_only"), "");
    EXPECT_FALSE(StartProgram({"vt_cwd_only"}));
    EXPECT_EQ(FindProgram("vt_argv_probe"), Script);
    EXPECT_EQ(FindProgram(cwd.Path + "/vt_cwd_only"), cwd.Path + "/vt_cwd_only");
    ASSERT_EQ(chdir(before.c_str()), 0);
}

TEST_F(ProgramStart, BesideOurExecutableComesFirst)
{
    // The process id in the name keeps parallel runs from sharing one file beside the executable.
    const std::string name = "vt_beside_probe_" + std::to_string(getpid());
    const std::string beside = ProgramFolder() + "/" + name;
    Bin.Write(name, ArgvScript, true);
    {
        std::ofstream f(beside);
        f << ArgvScript;
    }
    // The copy beside the executable must be executable to be found. Once it is removed, the
    // search falls back to the copy in Bin on PATH.
    ASSERT_EQ(chmod(beside.c_str(), 0755), 0);
    EXPECT_EQ(FindProgram(name), beside);
    unlink(beside.c_str());
    EXPECT_EQ(FindProgram(name), Bin.Path + "/" + name);
}

TEST(ProgramFiles, OwnExecutable)
{
    std::string exe = ProgramFileName();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe[0], '/');
    // ProgramFolder is the executable's path up to, but not including, the last slash.
    EXPECT_EQ(ProgramFolder(), exe.substr(0, exe.find_last_of('/')));
}

}  // namespace
