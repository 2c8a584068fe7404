#pragma once
// The data of the front panels' two LED colour maps. The LED binder builds its colour-map
// objects from these; the catalogue holds only the numbers.

#include <cstdint>

// A toolkit colour: red in the low byte, then green, then blue.
constexpr int32_t LedRgb(int red, int green, int blue)
{
    return static_cast<int32_t>(static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
                                static_cast<uint32_t>(blue) << 16);
}

// The colour that ends a colour table; also "absence is an error" as a missing colour.
constexpr int32_t LedColourEnd = -1;

// One entry of a colour table: the colour code of a status byte (after the colour mask)
// and the colour it shows. A table ends at the first entry whose Color is LedColourEnd.
struct LedColourDesc {
    int32_t Value;
    int32_t Color;
};

// Everything a colour map is built from.
struct LedColourMapDesc {
    const LedColourDesc *Colors;
    uint8_t ColorMask;     // AND-ed with a colour byte before the look-up
    uint8_t BlinkMask;     // a state byte with this bit blinks
    int32_t DefaultColor;  // an LED without data, and the off phase of blinking
    int32_t MissingColor;  // an absent LED; LedColourEnd makes absence an error
};

// System LEDs (power, console, redundant power) and port LEDs.
extern const LedColourMapDesc SystemLedMapDesc;
extern const LedColourMapDesc PortLedMapDesc;
