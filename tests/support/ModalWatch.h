// Keeps a test from hanging on a modal window: a window no script answers, or a script whose
// window never opens, ends the test with a failure that names it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace modal_watch {

// While it lives, a script answers the modal loop numbered Loop from inside it: that window is
// not left alone however long the script takes.
class Answering {
public:
    explicit Answering(uint64_t Loop);
    ~Answering();
    Answering(const Answering &) = delete;
    Answering &operator=(const Answering &) = delete;

private:
    uint64_t FLoop;
};

// The innermost modal loop's number, 0 when none runs.
uint64_t InnermostLoop();

// How a window is named in a failure: its caption and its component name.
std::string WindowName(const std::string &Caption, const std::string &Name);

// Whether the program has work out (a request to the device). A work window, one the program
// closes itself when its work ends (shown letting others close), counts as answered while the
// program works. Test binaries that talk to a device set it.
void SetProgramWorking(std::function<bool()> Probe);

// Fails the running test when a modal window stays open this long with no script answering it,
// and closes that window so the test goes on.
inline constexpr int kUnansweredLimitMs = 30000;

// Watches every test of the program from its start to its end (the Qt test main calls it).
void InstallForEveryTest();

}  // namespace modal_watch
