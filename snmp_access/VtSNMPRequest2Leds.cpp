/*
 * Turns one status value of a request into a row of coloured, possibly blinking LED shapes.
 * StartPolling enables PollTimer and reads at once through RefreshLeds; each timer tick calls the
 * inherited Get again. OnValues decodes every LED and OnGetError repaints the defaults. UpdateLed
 * decodes each LED from the encoded bytes of its item, using its colour map, into Color and
 * Blinking. BlinkTimer runs every 60 ms from construction and flashes blinking LEDs until
 * BlinkTicks passes BlinkTickLimit; BlinkTicks is restarted by every read.
 */
#include "snmp_access/VtSNMPRequest2Leds.h"

#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtPartialData.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/util/VtNumList.h"
#include "snmp_access/util/VtOptionList.h"

#include <exception>

// Linear search that compares only the low byte of each stored Value, so a stored 0x102 matches 2.
// The first match wins when values repeat, and the result is -1 when nothing matches.
int32_t VtSNMPLedColorMapList::IndexOfColorValue(uint8_t value) const
{
    for (size_t i = 0; i < Colors.size(); ++i)
        if ((Colors[i]->Value & 0xFF) == value)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t VtSNMPLedColorMapList::ColorOf(uint8_t value) const
{
    const int32_t i = IndexOfColorValue(value);
    // A code that is missing from the map paints black (0), not the map's default colour.
    return i < 0 ? 0 : Colors[static_cast<size_t>(i)]->Color;
}

// Both timers are given the owner window as owner. The poll timer stays off until StartPolling,
// but the blink timer starts ticking here, before any value is read.
VtSNMPRequest2Leds::VtSNMPRequest2Leds(TWinControl *ownerWindow) : VtSNMPRequest2Controls(ownerWindow)
{
    PollTimer = new TTimer(ownerWindow);
    PollTimer->SetEnabled(false);
    PollTimer->SetOnTimer([this](TObject *sender) { OnPollTimer(sender); });
    BlinkTimer = new TTimer(ownerWindow);
    BlinkTimer->SetEnabled(false);
    BlinkTimer->SetOnTimer([this](TObject *sender) { OnBlinkTimer(sender); });
    BlinkTimer->SetInterval(60);
    BlinkTimer->SetEnabled(true);
}

VtSNMPRequest2Leds::~VtSNMPRequest2Leds()
{
    // StopPolling turns both timers off and repaints every LED with its default colour before the
    // timer callbacks are cleared.
    DetachCompletions();
    StopPolling();
    // The timers outlive us with their owner: they must not call back into this object.
    if (PollTimer)
        PollTimer->SetOnTimer(nullptr);
    if (BlinkTimer)
        BlinkTimer->SetOnTimer(nullptr);
    // With no owner window, nothing else deletes the timers, so they are deleted here.
    if (!OwnerWindow) {
        delete PollTimer;
        delete BlinkTimer;
    }
    // This frees only the VtSNMPLed records; shapes and colour maps are not owned by them.
    Leds.clear();
}

void VtSNMPRequest2Leds::Paint(VtSNMPLed &led, int32_t color)
{
    if (!led.Shape)
        return;
    // Brush and pen get the same colour, so the outline never shows a different colour than the
    // fill.
    led.Shape->Brush()->SetColor(static_cast<TColor>(color));
    led.Shape->Pen()->SetColor(static_cast<TColor>(color));
    led.Shape->Show();
}

void VtSNMPRequest2Leds::CreateLeds(int item, const std::string &keyList, const VtSNMPLedColorMapList *colorMap,
                                    TPanel *host, int left, int gap, int shapeKind, int width, int height)
{
    VtNumList<int32_t> keys;
    keys.Delimiter = ',';
    // keyList is a comma list of byte indices, one LED per entry; an empty list makes no LEDs, but
    // the host's bevels are still removed.
    keys.Parse(keyList);
    for (int i = 0; i < keys.Count; ++i) {
        auto *shape = new TShape(OwnerWindow);
        shape->SetParent(host);
        shape->SetShape(static_cast<TShapeType>(shapeKind));
        // LEDs sit side by side at y = 1: with left 4, gap 2 and width 10, their x positions are
        // 4, 16 and 28.
        shape->SetBounds(left + i * (gap + width), 1, width, height);
        shape->SetVisible(true);
        AddLed(item, keys[i], colorMap, shape);
    }
    if (host) {
        host->SetBevelInner(bvNone);
        host->SetBevelOuter(bvNone);
    }
}

void VtSNMPRequest2Leds::AddLed(int item, int byteIndex, const VtSNMPLedColorMapList *colorMap, TShape *shape)
{
    auto led = std::make_unique<VtSNMPLed>();
    led->ItemIndex = item;
    led->ByteIndex = byteIndex;
    led->ColorMap = colorMap;
    led->Shape = shape;
    led->Blinking = 0;
    // A new LED does not blink and shows the map's default colour (0 without a map) straight away.
    led->Color = colorMap ? colorMap->DefaultColor : 0;
    Paint(*led, led->Color);
    Leds.push_back(std::move(led));
}

void VtSNMPRequest2Leds::SetMode(int mode, int systemLedCount)
{
    // Values of zero or below fall back to one byte per LED and four system LEDs.
    DecodeMode = mode > 0 ? mode : 1;
    SystemLedCount = systemLedCount > 0 ? systemLedCount : 4;
}

void VtSNMPRequest2Leds::StartPolling(int interval)
{
    // The interval is in hundredths of a second, so 50 gives a 500 ms timer. RefreshLeds then
    // reads at once instead of waiting a whole period.
    PollTimer->SetInterval(static_cast<unsigned>(interval) * 10u);
    PollTimer->SetEnabled(true);
    RefreshLeds();
}

void VtSNMPRequest2Leds::StopPolling()
{
    if (PollTimer)
        PollTimer->SetEnabled(false);
    if (BlinkTimer)
        BlinkTimer->SetEnabled(false);
    ResetLeds();
}

void VtSNMPRequest2Leds::RefreshLeds()
{
    // Unlike OnPollTimer, a send failure here returns the LEDs to their defaults and passes the
    // exception on to the caller.
    try {
        Get();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void VtSNMPRequest2Leds::ResetLeds()
{
    for (auto &led : Leds) {
        led->Blinking = 0;
        led->Color = led->ColorMap ? led->ColorMap->DefaultColor : 0;
        Paint(*led, led->Color);
    }
}

void VtSNMPRequest2Leds::UpdateLeds()
{
    for (auto &led : Leds)
        UpdateLed(*led);
}

void VtSNMPRequest2Leds::UpdateLed(VtSNMPLed &led)
{
    const VtSNMPLedColorMapList *map = led.ColorMap;
    // LEDs without a map, or with an item index outside the variable list, keep their last colour.
    if (!map || led.ItemIndex < 0 || led.ItemIndex >= Request->VarList.GetCount())
        return;
    const VtSNMPVarItem *item = Request->VarList.Item(led.ItemIndex);
    std::string text = item->Value;
    // A value shown as an option caption is turned back into its value before it is encoded into
    // bytes by syntax.
    if (item->Options)
        text = item->Options->CaptionToValue(text);
    const std::string bytes = EncodePartialData(text, item->Syntax);
    const auto byteAt = [&bytes](size_t k) { return static_cast<uint8_t>(bytes[k]); };

    if (led.ByteIndex < 0 || static_cast<size_t>(led.ByteIndex) >= bytes.size()) {
        // A byte index beyond the encoded value is an error (-519) only when the map's
        // MissingColor is -1; otherwise the LED shows MissingColor and stops blinking.
        if (map->MissingColor == -1)
            VtRaise(-519);
        led.Color = map->MissingColor;
        led.Blinking = 0;
        return;
    }
    const size_t at = static_cast<size_t>(led.ByteIndex);
    // One byte carries both fields. With ColorMask 0x0F and BlinkMask 0x80, the byte 0x83 gives
    // colour code 3 and blinking.
    if (DecodeMode == 1 || (DecodeMode == 2 && led.ByteIndex < SystemLedCount)) {
        const uint8_t b = byteAt(at);
        led.Color = map->ColorOf(b & map->ColorMask);
        led.Blinking = (b & map->BlinkMask) != 0;
    } else if (DecodeMode == 2) {
        const uint8_t state = byteAt(at);
        if (state == 1) {  // no port there
            led.Blinking = 0;
            led.Color = map->MissingColor;
        } else {
            led.Blinking = (state & map->BlinkMask) != 0;
            if (at + 1 >= bytes.size()) {
                led.Color = map->MissingColor;
                led.Blinking = 0;
            } else {
                led.Color = map->ColorOf(byteAt(at + 1) & map->ColorMask);
            }
        }
    }
}

// Steady LEDs are repainted with their colour. A blinking LED alternates between its colour and
// the map default by reading back its brush colour. Once BlinkTicks exceeds BlinkTickLimit it
// stays on its colour: with the limit 6, ticks 0 to 6 flash (about 420 ms at 60 ms) and later
// ticks do not. An LED whose colour equals the default looks steady.
void VtSNMPRequest2Leds::BlinkTick()
{
    bool anyBlinking = false;
    for (auto &led : Leds) {
        const int32_t off = led->ColorMap ? led->ColorMap->DefaultColor : 0;
        if (!led->Blinking) {
            Paint(*led, led->Color);
        } else {
            anyBlinking = true;
            const bool isOff = led->Shape && static_cast<int32_t>(led->Shape->Brush()->Color()) == off;
            Paint(*led, (isOff || BlinkTicks > BlinkTickLimit) ? led->Color : off);
        }
    }
    // The count grows only while some LED blinks, so the flash window starts with the first
    // blinking read.
    if (anyBlinking)
        ++BlinkTicks;
}

void VtSNMPRequest2Leds::OnValues()
{
    // Clearing the count lets every new read flash again; painting at once avoids waiting up to
    // one blink period.
    BlinkTicks = 0;
    UpdateLeds();
    BlinkTick();
}

void VtSNMPRequest2Leds::OnGetError(VtSNMPError &result)
{
    Operation = 0;
    ResetLeds();
    ShowResult(result.Message);
}

void VtSNMPRequest2Leds::OnPollTimer(TObject *)
{
    try {
        Get();
    } catch (const std::exception &e) {
        // A poll that cannot be sent shows its error; polling goes on.
        ResetLeds();
        // A VtException's own message is preferred over what(); only exceptions derived from
        // std::exception are caught here.
        const auto *vt = dynamic_cast<const VtException *>(&e);
        ShowResult(vt ? vt->Message : std::string(e.what()));
    }
}

void VtSNMPRequest2Leds::OnBlinkTimer(TObject *) { BlinkTick(); }
