/*
 * Reads delimited text into 32-bit numbers and answers lookups and range checks on them. Parse
 * sets Count and Values, which IndexOf and AllInRange then read, so Parse must run first. Only the
 * int32_t and uint32_t lists are built.
 */
#include "snmp_access/util/VtNumList.h"

#include <cmath>

template <typename T>
int32_t VtNumList<T>::CountItems(const char *text) const
{
    // A null or empty text has no items; any other text has one more item than it has delimiters,
    // so "1,,2" has 3.
    if (!text || !*text)
        return 0;
    int32_t n = 1;
    for (const char *p = text; *p; ++p)
        if (*p == Delimiter)
            ++n;
    return n;
}

template <typename T>
VtNumList<T> &VtNumList<T>::Parse(const char *text)
{
    Values.clear();
    Count = CountItems(text);
    if (Count == 0)
        return *this;
    // Computed in unsigned 32-bit arithmetic so that overflow wraps.
    std::vector<uint32_t> raw(static_cast<size_t>(Count), 0);
    size_t i = 0;
    bool fraction = false;
    double weight = 1.0;
    for (const char *p = text; *p; ++p) {
        const char c = *p;
        const int digit = static_cast<int>(static_cast<unsigned char>(c)) - '0';
        // The fraction state is cleared at each delimiter so the next number starts with whole
        // digits.
        if (c == Delimiter) {
            ++i;
            fraction = false;
        } else if (c == '.') {
            fraction = true;
            weight = 1.0;
        } else if (fraction) {
            // Added and cut back toward zero: a digit leaves a non-negative value unchanged.
            weight /= 10.0;
            const double current = std::is_signed<T>::value
                                       ? static_cast<double>(static_cast<int32_t>(raw[i]))
                                       : static_cast<double>(raw[i]);
            // For a non-negative value, the added part stays below 1 and trunc takes it off again,
            // so "12.9" reads as 12.
            const double sum = std::trunc(current + digit * weight);
            raw[i] = static_cast<uint32_t>(static_cast<int64_t>(sum));
        } else {
            // Unsigned arithmetic wraps modulo 2^32, so "4294967296" reads as 0.
            raw[i] = raw[i] * 10u + static_cast<uint32_t>(digit);
        }
    }
    Values.reserve(raw.size());
    for (uint32_t v : raw)
        Values.push_back(static_cast<T>(v));
    return *this;
}

template <typename T>
int32_t VtNumList<T>::IndexOf(T v) const
{
    for (size_t i = 0; i < Values.size(); ++i)
        if (Values[i] == v)
            return static_cast<int32_t>(i);
    return -1;
}

template <typename T>
bool VtNumList<T>::AllInRange(T min, T max) const
{
    for (T v : Values)
        if (v < min || v > max)
            return false;
    return true;
}

// Explicit instantiation lets other files use these two lists while the bodies stay in this file.
template class VtNumList<int32_t>;
template class VtNumList<uint32_t>;
