#pragma once
// Front-port counts of the switch models a stack may hold.

#include <cstdint>
#include <string>

// The number of front ports of a model, its name compared whole and without regard to
// case; 0 for a model the port pickers show no ports for.
int32_t GetModelPortCount(const std::string &Model);
