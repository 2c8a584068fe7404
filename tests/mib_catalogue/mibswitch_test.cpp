// The device constants and the LED colour maps of the switch unit.
#include <gtest/gtest.h>

#include "mib_catalogue/LedColourMap.h"
#include "mib_catalogue/MibSwitch.h"

namespace {

TEST(DeviceConstants, ModelTokenAndFamily)
{
    EXPECT_EQ(ModelToken, "NX812G");
    EXPECT_EQ(DeviceFamilyOid, "1.3.6.1.4.1.32473.11.70.9");
}

// The colour of a status byte as the LED binder decodes it: masked, then looked up;
// a code with no entry shows black.
int32_t ColourOf(const LedColourMapDesc &map, int statusByte)
{
    const int code = statusByte & map.ColorMask;
    for (const LedColourDesc *entry = map.Colors; entry->Color != LedColourEnd; ++entry) {
        if ((entry->Value & 0xFF) == code)
            return entry->Color;
    }
    return 0;
}

bool HasEntry(const LedColourMapDesc &map, int code)
{
    for (const LedColourDesc *entry = map.Colors; entry->Color != LedColourEnd; ++entry) {
        if (entry->Value == code)
            return true;
    }
    return false;
}

TEST(LedColourMaps, ColoursByStatusCode)
{
    const int32_t white = LedRgb(255, 255, 255), black = LedRgb(0, 0, 0), green = LedRgb(0, 255, 0);
    const int32_t blue = LedRgb(0, 0, 255), red = LedRgb(255, 0, 0), orange = LedRgb(255, 128, 64);
    struct Case {
        int Status;
        int32_t System;
        int32_t Port;
    };
    const Case cases[] = {
        {0, white, black}, {1, white, orange}, {2, green, orange}, {3, green, green},
        {4, blue, green},  {5, red, red},
        // Only the low three bits choose the colour; the blink bit does not.
        {0x82, green, orange}, {0x0D, red, red},
        // Codes 6 and 7 are in neither map and show black.
        {6, black, black}, {7, black, black},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ColourOf(SystemLedMapDesc, c.Status), c.System) << c.Status;
        EXPECT_EQ(ColourOf(PortLedMapDesc, c.Status), c.Port) << c.Status;
    }
    for (int code : {6, 7}) {
        EXPECT_FALSE(HasEntry(SystemLedMapDesc, code));
        EXPECT_FALSE(HasEntry(PortLedMapDesc, code));
    }
}

TEST(LedColourMaps, MasksDefaultAndMissingColours)
{
    EXPECT_EQ(LedRgb(255, 0, 0), 0x0000FF);  // red in the low byte
    EXPECT_EQ(LedRgb(0, 0, 255), 0xFF0000);
    for (const LedColourMapDesc *map : {&SystemLedMapDesc, &PortLedMapDesc}) {
        EXPECT_EQ(map->ColorMask, 7);
        EXPECT_EQ(map->BlinkMask, 0x80);
        EXPECT_EQ(map->DefaultColor, LedRgb(0, 0, 0));
    }
    // An absent system LED shows white, an absent port LED black; neither is an error.
    EXPECT_EQ(SystemLedMapDesc.MissingColor, LedRgb(255, 255, 255));
    EXPECT_EQ(PortLedMapDesc.MissingColor, LedRgb(0, 0, 0));
}

}  // namespace
