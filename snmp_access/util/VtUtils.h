#pragma once
// Small helpers of the access library.

#include <cstdint>
#include <string>

// The name alone for an empty folder; folder + name when the folder ends in a backslash;
// otherwise folder + "\" + name. Only the backslash counts as a separator.
std::string JoinPath(const std::string &folder, const std::string &name);

// base to the power exponent with 32-bit wrap-around; exponent 0 gives 1.
int32_t IntPower(int32_t base, uint32_t exponent);
