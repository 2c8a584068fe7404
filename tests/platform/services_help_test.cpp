/*
 * Checks OpenHelpFile. The fixture swaps in a message-box handler that records each box instead of
 * showing it, and afterwards restores the old handler and environment. The viewer program is
 * chosen through VT_HELP_VIEWER. A missing file or viewer must produce exactly one box that names
 * the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "services_support.h"

namespace {

class HelpFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Answering IDOK at once keeps a box from blocking the test.
        Previous = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
            Boxes.push_back(r);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // Restoring the old handler and clearing both variables keeps these settings out of later
        // tests.
        SetMessageBoxHandler(Previous);
        unsetenv("VT_HELP_VIEWER");
        unsetenv("VT_ARGV_OUT");
    }
    TMessageBoxHandler Previous;
    std::vector<TMessageBoxRequest> Boxes;
    TempFolder Dir;
};

TEST_F(HelpFile, MissingFileIsNamed)
{
    const std::string file = Dir.Path + "/NX-812Gdr2.hlp";
    EXPECT_FALSE(OpenHelpFile(file));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_NE(Boxes[0].Text.find(file), std::string::npos) << Boxes[0].Text;
}

TEST_F(HelpFile, OpensWithTheViewer)
{
    // The viewer script writes its arguments to a temporary file, then renames it into place, so
    // the reader never sees a half-written file.
    const std::string viewer = Dir.Write("viewer",
                                         "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$VT_ARGV_OUT.tmp\"\n"
                                         "mv \"$VT_ARGV_OUT.tmp\" \"$VT_ARGV_OUT\"\n",
                                         true);
    // The space in the name checks that the path reaches the viewer as one argument.
    const std::string file = Dir.Write("my help.hlp", "help");
    const std::string out = Dir.Path + "/args.txt";
    setenv("VT_HELP_VIEWER", viewer.c_str(), 1);
    setenv("VT_ARGV_OUT", out.c_str(), 1);
    ASSERT_TRUE(OpenHelpFile(file));
    EXPECT_TRUE(Boxes.empty());
    std::string line;
    // The viewer runs as a separate process, so the output file is polled up to 1000 times at 10
    // ms, about 10 seconds in all.
    for (int i = 0; i < 1000 && line.empty(); ++i) {
        std::ifstream in(out);
        if (!std::getline(in, line))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(line, file);
}

TEST_F(HelpFile, NoViewerIsReported)
{
    const std::string file = Dir.Write("x.hlp", "help");
    setenv("VT_HELP_VIEWER", "vt_no_such_viewer", 1);
    EXPECT_FALSE(OpenHelpFile(file));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_NE(Boxes[0].Text.find(file), std::string::npos);
}

}  // namespace
