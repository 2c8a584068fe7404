/*
 * Joins a folder and a name with a backslash, and raises an integer to a power by repeated
 * unsigned 32-bit multiplication.
 */
#include "snmp_access/util/VtUtils.h"

std::string JoinPath(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '\\')
        return folder + name;
    return folder + "\\" + name;
}

int32_t IntPower(int32_t base, uint32_t exponent)
{
    uint32_t result = 1;
    // Runs exponent times, so for example IntPower(3, 4) multiplies 1 by 3 four times to give 81.
    for (uint32_t i = 0; i < exponent; ++i)
        result *= static_cast<uint32_t>(base);
    return static_cast<int32_t>(result);
}
