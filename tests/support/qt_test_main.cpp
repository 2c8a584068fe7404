// gtest entry for tests that create windows: headless unless a display is asked for.
#include "platform/Application.h"
#include "support/ModalWatch.h"

#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    modal_watch::InstallForEveryTest();
    return RUN_ALL_TESTS();
}
