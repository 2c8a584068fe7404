/*
 * Reads one ini value, either from the named file at each call or from text held in memory, and
 * returns the caller's default when the raw value is empty.
 */
#include "snmp_access/util/VtIni.h"

#include "platform/IniFile.h"

namespace {

// Blank covers every byte up to the space, and DEL.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7F; }

std::string Trim(const std::string &s)
{
    size_t first = 0, last = s.size();
    while (first < last && IsBlankOrControl(static_cast<unsigned char>(s[first])))
        ++first;
    while (last > first && IsBlankOrControl(static_cast<unsigned char>(s[last - 1])))
        --last;
    return s.substr(first, last - first);
}

}  // namespace

std::string VtIni::ReadString(const std::string &section, const std::string &key,
                              const std::string &def) const
{
    std::string value = FromText ? IniTextReadString(Text, section, key, def, 4096)
                                 : IniReadString(FileName, section, key, def, 4096);
    // The empty test comes before trimming, so a value of only blanks comes back as "".
    if (value.empty())
        return def;
    return Trim(value);
}
