/*
 * Checks a host address text against a table of allowed categories, without showing any message.
 * The text must be a dotted quad of decimal parts, each 0 to 255. Special values and first-octet
 * classes are then refused when their category is not allowed.
 */
#include "dialogs/layer3_system/HostAddressCheck.h"

#include <vector>

bool IsAcceptableHostIpText(const std::string &Text, const THostIpCategory (&Categories)[hicCount])
{
    // Only digits and dots may appear, and the text can be at most 16 characters long.
    if (Text.empty() || Text.size() > 16)
        return false;
    int dots = 0;
    for (char c : Text) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    if (!Categories[hicUnixStyle].Allowed && dots != 3)
        return false;
    // Without three dots there are not four parts to judge.
    if (dots != 3)
        return false;

    std::vector<int> octets;
    std::string part;
    for (size_t i = 0; i <= Text.size(); ++i) {
        if (i == Text.size() || Text[i] == '.') {
            // At most 16 characters, so a part has at most 15 digits and fits.
            if (part.empty() || std::stoll(part) > 255)
                return false;
            octets.push_back(static_cast<int>(std::stoll(part)));
            part.clear();
        } else {
            part += Text[i];
        }
    }

    const bool allZero = octets[0] == 0 && octets[1] == 0 && octets[2] == 0 && octets[3] == 0;
    const bool allOnes = octets[0] == 255 && octets[1] == 255 && octets[2] == 255 && octets[3] == 255;
    if (!Categories[hicAllZero].Allowed && allZero)
        return false;
    if (!Categories[hicAllBroadcast].Allowed && allOnes)
        return false;
    // A first octet of 127 is tested here as local host and again below as class A; both
    // categories must be allowed.
    if (!Categories[hicLocalHost].Allowed && octets[0] == 127)
        return false;

    struct Range {
        THostIpCategoryIndex Category;
        int Low, High;
    };
    static const Range classes[] = {
        {hicClassA, 0, 127}, {hicClassB, 128, 191}, {hicClassC, 192, 223}, {hicClassD, 224, 239}, {hicClassE, 240, 247},
    };
    // A first octet of 248 to 255 falls in no range, so it passes these checks.
    for (const Range &r : classes)
        if (!Categories[r.Category].Allowed && octets[0] >= r.Low && octets[0] <= r.High)
            return false;
    return true;
}
