#pragma once
// Numbers parsed from a delimited text (index, bit and byte lists).

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

template <typename T>
class VtNumList {
    static_assert(std::is_same<T, int32_t>::value || std::is_same<T, uint32_t>::value,
                  "VtNumList holds 32-bit integers");

public:
    int32_t Count = 0;
    std::vector<T> Values;
    char Delimiter = '.';

    // Replaces the contents by the numbers of the text. The text is not validated:
    // callers pass digits, delimiters and points only. A point that is not the
    // delimiter starts a fraction, which is dropped.
    VtNumList &Parse(const char *text);
    VtNumList &Parse(const std::string &text) { return Parse(text.c_str()); }

    // 0 for a null or empty text, else 1 + the number of delimiters.
    int32_t CountItems(const char *text) const;
    int32_t CountItems(const std::string &text) const { return CountItems(text.c_str()); }

    // Index of the first value equal to v, or -1.
    int32_t IndexOf(T v) const;
    // Every value within [min, max]; true for an empty list.
    bool AllInRange(T min, T max) const;

    T operator[](int i) const { return Values[static_cast<size_t>(i)]; }
};

extern template class VtNumList<int32_t>;
extern template class VtNumList<uint32_t>;
