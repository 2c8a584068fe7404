#pragma once
// The LED binder: reads one status string per unit, decodes each LED's byte(s)
// through a colour map into a colour and a blink flag, paints the LED shapes
// and lets blinking LEDs flash for a few ticks after every read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "snmp_access/VtSNMPRequest2Controls.h"

class TShape;
class TTimer;
class TPanel;
class TObject;

// One entry of a colour table: a colour code and its toolkit colour (red in the low byte).
struct VtLedColorDesc {
    int32_t Value;
    int32_t Color;  // -1 ends a table
};

struct VtLedColorItem {
    int32_t Value = 0;
    int32_t Color = 0;
};

class VtSNMPLedColorMapList {
public:
    // table: pairs up to the first colour -1. missingColor -1: an absent LED is an error.
    template <class Pair>
    VtSNMPLedColorMapList(const Pair *table, uint8_t colorMask, uint8_t blinkMask, int32_t defaultColor,
                          int32_t missingColor)
        : ColorMask(colorMask), BlinkMask(blinkMask), DefaultColor(defaultColor), MissingColor(missingColor)
    {
        AddColors(table);
    }
    // From a catalogue map record (colour table, masks, default and missing colours).
    template <class MapDesc>
    explicit VtSNMPLedColorMapList(const MapDesc &desc)
        : VtSNMPLedColorMapList(desc.Colors, desc.ColorMask, desc.BlinkMask, desc.DefaultColor, desc.MissingColor)
    {
    }
    ~VtSNMPLedColorMapList() { ClearColors(); }
    VtSNMPLedColorMapList(const VtSNMPLedColorMapList &) = delete;
    VtSNMPLedColorMapList &operator=(const VtSNMPLedColorMapList &) = delete;

    uint8_t ColorMask;
    uint8_t BlinkMask;
    int32_t DefaultColor;
    int32_t MissingColor;
    int32_t ColorCount = 0;
    std::vector<std::unique_ptr<VtLedColorItem>> Colors;

    template <class Pair>
    void AddColors(const Pair *table)
    {
        if (!table)
            return;
        for (const Pair *p = table; p->Color != -1; ++p) {
            auto item = std::make_unique<VtLedColorItem>();
            item->Value = p->Value;
            item->Color = p->Color;
            Colors.push_back(std::move(item));
        }
        ColorCount = static_cast<int32_t>(Colors.size());
    }
    void ClearColors()
    {
        Colors.clear();
        ColorCount = 0;
    }
    int32_t IndexOfColorValue(uint8_t value) const;
    int32_t ColorOf(uint8_t value) const;  // 0 (black) when the value is not in the map
};

struct VtSNMPLed {
    int32_t ItemIndex = 0;
    int32_t ByteIndex = 0;                        // the LED's key
    const VtSNMPLedColorMapList *ColorMap = nullptr;  // not owned
    TShape *Shape = nullptr;                      // owned by the owner window
    uint8_t Blinking = 0;
    int32_t Color = 0;
};

class VtSNMPRequest2Leds : public VtSNMPRequest2Controls {
public:
    explicit VtSNMPRequest2Leds(TWinControl *ownerWindow);
    ~VtSNMPRequest2Leds() override;

    std::vector<std::unique_ptr<VtSNMPLed>> Leds;
    TTimer *PollTimer = nullptr;   // owned by the owner window
    TTimer *BlinkTimer = nullptr;  // owned by the owner window
    int32_t BlinkTickLimit = 6;
    int32_t BlinkTicks = 0;
    int32_t DecodeMode = 1;     // 1: one byte per LED; 2: system bytes, then state and colour per port
    int32_t SystemLedCount = 4;

    void CreateLeds(int item, const std::string &keyList, const VtSNMPLedColorMapList *colorMap, TPanel *host,
                    int left, int gap, int shapeKind, int width, int height);
    void AddLed(int item, int byteIndex, const VtSNMPLedColorMapList *colorMap, TShape *shape);
    void SetMode(int mode, int systemLedCount);
    void StartPolling(int interval);  // hundredths of a second
    void StopPolling();
    void RefreshLeds();
    void ResetLeds();
    void UpdateLeds();
    void BlinkTick();
    void OnPollTimer(TObject *sender);
    void OnBlinkTimer(TObject *sender);

protected:
    void OnValues() override;
    void OnGetError(VtSNMPError &result) override;
    virtual void UpdateLed(VtSNMPLed &led);

private:
    static void Paint(VtSNMPLed &led, int32_t color);
};
