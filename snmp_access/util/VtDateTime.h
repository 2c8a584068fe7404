#pragma once
// An SNMP DateAndTime value: eleven octets, laid out as they travel, so that the
// codecs copy it to and from an octet string as it lies.

#include <cstdint>
#include <string>

#pragma pack(push, 1)
class VtDateTime {
public:
    // The current local date and time, deci-seconds 0, zone "+" 0:0.
    VtDateTime();
    // "y-m-d,h:n:s.d" with an optional ",+h:m" or ",-h:m" zone. Fields the text does not
    // give are 0; the zone is "+" 0:0 unless the text gives it.
    explicit VtDateTime(const std::string &text);

    // "y-m-d,h:n:s.d", with ",<dir>h:m" when the zone is not 0:0.
    std::string ToText() const;
    // Year is kept in host order while in use; swapped right after copying from the
    // network and right before copying out, so it travels most significant octet first.
    void SwapYearBytes();

    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t Second = 0;
    uint8_t DeciSecond = 0;
    char UtcDirection = '+';
    uint8_t UtcHours = 0;
    uint8_t UtcMinutes = 0;
};
#pragma pack(pop)

static_assert(sizeof(VtDateTime) == 11, "VtDateTime must be the eleven DateAndTime octets");
