#pragma once
// An owned byte buffer.

#include <cstdint>
#include <string>

class VtBinaryString {
public:
    std::string Data;  // binary-safe
    int32_t Length() const { return static_cast<int32_t>(Data.size()); }
};
