/*
 * Implements the test helpers. ScriptedBoxes and CountedBeeps each install a hook in their
 * constructor, keep the previous one, and put it back in their destructor, so the hook lasts one
 * scope. PumpUntil runs the application's message loop until a condition holds or a time limit
 * passes.
 */
#include "ToolkitTestHelpers.h"

#include <chrono>
#include <thread>

ScriptedBoxes::ScriptedBoxes()
{
    FSaved = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
        Shown.push_back(r);
        if (Answers.empty())
            return DefaultMessageBoxAnswer(r.Flags);
        const int a = Answers.front();
        // Answers are used from the front, in the order the boxes appear.
        Answers.erase(Answers.begin());
        return a;
    });
}

ScriptedBoxes::~ScriptedBoxes() { SetMessageBoxHandler(FSaved); }

CountedBeeps::CountedBeeps()
{
    FSaved = SetBeepHook([this](unsigned f, unsigned d) { Beeps.emplace_back(f, d); });
}

CountedBeeps::~CountedBeeps() { SetBeepHook(FSaved); }

bool PumpUntil(const std::function<bool()> &Done, int LimitMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimitMs);
    // Done is checked before the deadline, so a condition that already holds returns true even
    // when LimitMs is 0.
    while (!Done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Application->ProcessMessages();
        // The 1 ms sleep keeps the loop from spinning while it waits for events that other threads
        // or timers deliver.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
