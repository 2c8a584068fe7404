/*
 * Checks the path and file helpers, using a scratch folder from TempFolder. Backslashes in paths
 * are turned into slashes, FileExists is true only for regular files, GetCurrentDir follows chdir,
 * and Sleep waits at least the requested time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

#include "platform/Files.h"
#include "services_support.h"

namespace {

TEST(FilesService, BackslashesBecomeSlashes)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"errmsg\\common.err", "errmsg/common.err"},
        {"/opt/mod\\errmsg\\snmp.msg", "/opt/mod/errmsg/snmp.msg"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NativePath(c.in), c.out);
}

TEST(FilesService, FileExists)
{
    TempFolder dir;
    ASSERT_FALSE(dir.Path.empty());
    // The subfolder is made before the file inside it is written.
    ASSERT_EQ(mkdir((dir.Path + "/errmsg").c_str(), 0700), 0);
    dir.Write("errmsg/common.err", "x\n");
    EXPECT_TRUE(FileExists(dir.Path + "/errmsg/common.err"));
    // A Windows-style path with backslashes must find the same file.
    EXPECT_TRUE(FileExists(dir.Path + "\\errmsg\\common.err"));
    EXPECT_FALSE(FileExists(dir.Path + "/errmsg/missing.err"));
    EXPECT_FALSE(FileExists(dir.Path + "/errmsg"));  // a folder is not a file
    EXPECT_FALSE(FileExists(""));
}

TEST(FilesService, CurrentFolder)
{
    TempFolder dir;
    std::string before = GetCurrentDir();
    ASSERT_EQ(chdir(dir.Path.c_str()), 0);
    char real[4096];
    // GetCurrentDir is compared with realpath because the scratch path may contain links that the
    // current folder reports resolved.
    ASSERT_NE(realpath(dir.Path.c_str(), real), nullptr);
    EXPECT_EQ(GetCurrentDir(), real);
    // The old folder is restored so later tests run from where they started.
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_EQ(GetCurrentDir(), before);
}

TEST(FilesService, SleepWaitsAtLeastTheTime)
{
    // A steady clock is used so that changes to the wall clock cannot shorten the measured time.
    auto start = std::chrono::steady_clock::now();
    Sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
