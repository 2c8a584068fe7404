/*
 * Builds, parses, prints and byte-swaps the eleven-octet date value declared alongside. The
 * default constructor reads the local clock. The text constructor tries a "+" zone, then a "-"
 * zone, then no zone, and ToText writes the same shape back, leaving out a 0:0 zone. SwapYearBytes
 * goes around copies to and from the wire.
 */
#include "snmp_access/util/VtDateTime.h"

#include <cstdio>
#include <ctime>

VtDateTime::VtDateTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; DeciSecond and the zone keep
    // their member defaults.
    Year = static_cast<uint16_t>(local.tm_year + 1900);
    Month = static_cast<uint8_t>(local.tm_mon + 1);
    Day = static_cast<uint8_t>(local.tm_mday);
    Hour = static_cast<uint8_t>(local.tm_hour);
    Minute = static_cast<uint8_t>(local.tm_min);
    // A leap second (60) is kept as the clock gives it.
    Second = static_cast<uint8_t>(local.tm_sec);
}

VtDateTime::VtDateTime(const std::string &text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ds = 0, zh = 0, zm = 0;
    const char *t = text.c_str();
    // sscanf returns how many fields it converted, so only a text with all nine, zone included, is
    // taken here; a text without a zone stops at 7 and falls through.
    if (std::sscanf(t, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", &y, &mo, &d, &h, &mi, &s, &ds, &zh, &zm) == 9) {
        UtcDirection = '+';
    } else {
        // The failed attempt may already have filled the first seven fields, so they are zeroed
        // before the next try.
        y = mo = d = h = mi = s = ds = zh = zm = 0;
        if (std::sscanf(t, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", &y, &mo, &d, &h, &mi, &s, &ds, &zh, &zm) == 9) {
            UtcDirection = '-';
        } else {
            // Fields the text does not give stay 0; the zone stays "+" 0:0.
            y = mo = d = h = mi = s = ds = zh = zm = 0;
            std::sscanf(t, "%d-%d-%d,%d:%d:%d.%d", &y, &mo, &d, &h, &mi, &s, &ds);
        }
    }
    Year = static_cast<uint16_t>(y);
    Month = static_cast<uint8_t>(mo);
    Day = static_cast<uint8_t>(d);
    Hour = static_cast<uint8_t>(h);
    Minute = static_cast<uint8_t>(mi);
    Second = static_cast<uint8_t>(s);
    DeciSecond = static_cast<uint8_t>(ds);
    UtcHours = static_cast<uint8_t>(zh);
    UtcMinutes = static_cast<uint8_t>(zm);
}

std::string VtDateTime::ToText() const
{
    char buffer[80];
    if ((UtcHours != 0 || UtcMinutes != 0) && (UtcDirection == '+' || UtcDirection == '-'))
        std::snprintf(buffer, sizeof buffer, "%u-%u-%u,%u:%u:%u.%u,%c%u:%u", unsigned(Year),
                      unsigned(Month), unsigned(Day), unsigned(Hour), unsigned(Minute),
                      unsigned(Second), unsigned(DeciSecond), UtcDirection, unsigned(UtcHours),
                      unsigned(UtcMinutes));
    else
        std::snprintf(buffer, sizeof buffer, "%u-%u-%u,%u:%u:%u.%u", unsigned(Year),
                      unsigned(Month), unsigned(Day), unsigned(Hour), unsigned(Minute),
                      unsigned(Second), unsigned(DeciSecond));
    return buffer;
}

void VtDateTime::SwapYearBytes()
{
    // The shifts run in int and the cast drops the high bits: 0x1234 gives 0x123412, which is cut
    // to 0x3412.
    Year = static_cast<uint16_t>((Year >> 8) | (Year << 8));
}
