// Small helpers for toolkit tests: scripted message boxes and beeps, and pumping until a condition.
#pragma once
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <functional>
#include <string>
#include <vector>

// Records every message box and answers from a script (default answer when the script runs out).
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    std::vector<TMessageBoxRequest> Shown;
    std::vector<int> Answers;

private:
    TMessageBoxHandler FSaved;
};

class CountedBeeps {
public:
    CountedBeeps();
    ~CountedBeeps();
    std::vector<std::pair<unsigned, unsigned>> Beeps;

private:
    TBeepHook FSaved;
};

// Pumps messages until Done() holds or the wall-clock limit passes; returns Done().
bool PumpUntil(const std::function<bool()> &Done, int LimitMs = 5000);
