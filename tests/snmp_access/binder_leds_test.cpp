// LED decoding through the front panels' colour maps, and blinking, without a device.
#include "mib_catalogue/LedColourMap.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest2Leds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sentinel with every field empty; it closes each descriptor table, as in kLedObject.
constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// One status-string object closed by End; Read writes its value as hex text, so no agent is ever
// contacted.
const VtSNMPVarDesc kLedObject[] = {
    {"1.3.6.1.4.1.32473.11.70.9.1.1", "LED", 4, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// Expected colours, compared with what the maps decode and the shapes paint; Black is also what an
// unknown code or a no-port state shows below.
constexpr int32_t White = LedRgb(255, 255, 255), Green = LedRgb(0, 255, 0), Black = LedRgb(0, 0, 0),
                  Orange = LedRgb(255, 128, 64), Red = LedRgb(255, 0, 0);

// The binder's steps, reachable for the test.
class LedProbe : public VtSNMPRequest2Leds {
public:
    using VtSNMPRequest2Leds::VtSNMPRequest2Leds;
    // OnValues is the step a finished read triggers; calling it directly decodes whatever Read
    // placed in the request.
    void Deliver() { OnValues(); }
};

class LedBinder : public ::testing::Test {
protected:
    // Host and Binder both take the form as owner, and the request holds a one-object list, so
    // Item(0) is the LED string.
    void SetUp() override
    {
        Form = std::make_unique<TForm>(nullptr);
        Host = new TPanel(Form.get());
        Host->SetParent(Form.get());
        Binder = std::make_unique<LedProbe>(Form.get());
        Binder->Request->VarList = VtSNMPVarList(kLedObject, MVT_SV, 0);
    }
    void TearDown() override
    {
        // The binder is released while the form that owns its timers and the host panel still
        // exists.
        Binder.reset();
        Form.reset();
    }
    // Hex text of the status string, as the request leaves it.
    void Read(const std::string &hex)
    {
        Binder->Request->VarList.Item(0)->Value = hex;
        Binder->Deliver();
    }
    // The colour actually painted, which blinking changes tick by tick while Leds[i]->Color keeps
    // the decoded one.
    int32_t Shown(int i) { return Binder->Leds[static_cast<size_t>(i)]->Shape->Brush()->Color(); }

    VtSNMPLedColorMapList SystemMap{SystemLedMapDesc};
    VtSNMPLedColorMapList PortMap{PortLedMapDesc};
    std::unique_ptr<TForm> Form;
    TPanel *Host = nullptr;
    std::unique_ptr<LedProbe> Binder;
};

TEST_F(LedBinder, ColourMapLooksUpTheLowByte)
{
    // Six codes in the system map; a code it lacks, 6 here, gives colour 0 and index -1 rather
    // than raising.
    EXPECT_EQ(SystemMap.ColorCount, 6);
    EXPECT_EQ(SystemMap.ColorOf(2), Green);
    EXPECT_EQ(SystemMap.ColorOf(6), 0);
    EXPECT_EQ(SystemMap.IndexOfColorValue(6), -1);
    EXPECT_EQ(PortMap.ColorOf(1), Orange);
}

TEST_F(LedBinder, CreateLedsPlacesShapesInTheHost)
{
    Binder->CreateLeds(0, "0,1,2", &SystemMap, Host, 5, 3, stCircle, 8, 8);
    ASSERT_EQ(Binder->Leds.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        TShape *s = Binder->Leds[static_cast<size_t>(i)]->Shape;
        EXPECT_EQ(s->Parent(), Host);
        // Shapes step 11 pixels apart from left 5, giving 5, 16 and 27, all at top 1 and painted
        // with the map default until a read arrives.
        EXPECT_EQ(s->Left(), 5 + i * 11);
        EXPECT_EQ(s->Top(), 1);
        EXPECT_EQ(s->Shape(), stCircle);
        EXPECT_EQ(s->Brush()->Color(), SystemMap.DefaultColor);
    }
    EXPECT_EQ(Host->BevelOuter(), bvNone);
    EXPECT_EQ(Binder->Leds[2]->ByteIndex, 2);
}

TEST_F(LedBinder, OneBytePerLed)
{
    Binder->CreateLeds(0, "0,1,2", &SystemMap, Host, 0, 2, stCircle, 8, 8);
    Read("8206");  // green blinking; 6 is not in the map; the third lies past the end
    // Byte 0x82 is code 2, green, with the 0x80 bit set, which the LED shows as blinking.
    EXPECT_EQ(Binder->Leds[0]->Color, Green);
    EXPECT_TRUE(Binder->Leds[0]->Blinking);
    EXPECT_EQ(Binder->Leds[1]->Color, Black);
    EXPECT_FALSE(Binder->Leds[1]->Blinking);
    EXPECT_EQ(Binder->Leds[2]->Color, White);  // the system map's absent colour
    EXPECT_FALSE(Binder->Leds[2]->Blinking);
}

TEST_F(LedBinder, SystemBytesThenStateAndColourPerPort)
{
    // Each port LED's ByteIndex points at a state byte with its colour in the next byte: LED 3
    // reads 80 and 03, blinking green; LED 4 reads state 01 and shows black; LED 5 reads 00 and
    // 01, steady orange; LED 6 has state 00 at byte 9 but no colour byte.
    Binder->SetMode(2, 3);
    Binder->CreateLeds(0, "0,1,2", &SystemMap, Host, 0, 2, stCircle, 8, 8);
    Binder->CreateLeds(0, "3,5,7,9", &PortMap, Host, 40, 2, stRectangle, 8, 8);
    // system: white, green, red; ports: blinking green, no port, steady orange, colour byte missing
    Read("010205" "8003" "0104" "0001" "00");
    const struct {
        int led;
        int32_t color;
        bool blinking;
    } expected[] = {
        {0, White, false}, {1, Green, false}, {2, Red, false},
        {3, Green, true},  {4, Black, false}, {5, Orange, false}, {6, Black, false},
    };
    for (const auto &e : expected) {
        EXPECT_EQ(Binder->Leds[static_cast<size_t>(e.led)]->Color, e.color) << e.led;
        EXPECT_EQ(Binder->Leds[static_cast<size_t>(e.led)]->Blinking, e.blinking) << e.led;
    }
}

TEST_F(LedBinder, AbsentLedWithoutMissingColourIsAnError)
{
    const VtLedColorDesc colors[] = {{2, Green}, {0, -1}};
    // The colour table ends at {0, -1}, and the final -1 leaves this map without an absent colour,
    // so LED 1 at byte 4, past the one-byte value, has nothing to show.
    VtSNMPLedColorMapList strict(colors, 7, 0x80, Black, -1);
    Binder->CreateLeds(0, "0,4", &strict, Host, 0, 2, stCircle, 8, 8);
    Binder->Request->VarList.Item(0)->Value = "02";
    try {
        // Called directly so the VtException reaches the test instead of being handled inside the
        // read step.
        Binder->UpdateLeds();
        FAIL() << "no error";
    } catch (const VtException &e) {
        EXPECT_EQ(e.HelpContext, -519);
    }
    EXPECT_EQ(Binder->Leds[0]->Color, Green);  // decoded before the failure
}

TEST_F(LedBinder, BlinkingAlternatesForSevenTicksThenStaysLit)
{
    Binder->CreateLeds(0, "0,1", &SystemMap, Host, 0, 2, stCircle, 8, 8);
    Read("8203");  // the first blinks green, the second is steady green
    std::vector<int32_t> seen{Shown(0)};
    for (int tick = 1; tick < 10; ++tick) {
        Binder->BlinkTimer->Fire();
        seen.push_back(Shown(0));
        EXPECT_EQ(Shown(1), Green);
    }
    // The first six fires alternate from the decoded green, and from the seventh the LED stays
    // green; the steady second LED never changes.
    const std::vector<int32_t> expected{Green, Black, Green, Black, Green, Black, Green, Green, Green, Green};
    EXPECT_EQ(seen, expected);

    // The next read starts the ticks again, from the colour the LED shows now.
    Read("8203");
    // The count restarts at 1 and the LED is already dark right after decoding; the next tick
    // brings green back.
    EXPECT_EQ(Shown(0), Black);
    EXPECT_EQ(Binder->BlinkTicks, 1);
    Binder->BlinkTick();
    EXPECT_EQ(Shown(0), Green);
}

TEST_F(LedBinder, ModesAndTimers)
{
    // Zero arguments fall back to mode 1 and four system LEDs; the blink timer runs at an interval
    // of 60 while polling stays off.
    Binder->SetMode(0, 0);
    EXPECT_EQ(Binder->DecodeMode, 1);
    EXPECT_EQ(Binder->SystemLedCount, 4);
    EXPECT_EQ(Binder->BlinkTimer->Interval(), 60u);
    EXPECT_TRUE(Binder->BlinkTimer->Enabled());
    EXPECT_FALSE(Binder->PollTimer->Enabled());

    Binder->CreateLeds(0, "0", &SystemMap, Host, 0, 2, stCircle, 8, 8);
    Read("02");
    Binder->StopPolling();
    EXPECT_FALSE(Binder->BlinkTimer->Enabled());
    // StopPolling halts blinking and returns both the decoded and the painted colour to the map
    // default.
    EXPECT_EQ(Binder->Leds[0]->Color, SystemMap.DefaultColor);
    EXPECT_EQ(Shown(0), SystemMap.DefaultColor);
}

TEST_F(LedBinder, TimersOutlivingTheBinderCallNothing)
{
    // Passes as long as firing the form-owned timer after the binder is gone reaches nothing of
    // the destroyed binder.
    TTimer *blink = Binder->BlinkTimer;
    Binder.reset();
    blink->Fire();  // owned by the form, which is still there
    SUCCEED();
}

}  // namespace
