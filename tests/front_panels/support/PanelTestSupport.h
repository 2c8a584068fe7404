#pragma once
// A main window started against the simulated switch, activated as the user's first look at
// it would: the waiting dialog runs the device initialisation and builds the panels.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "front_panels/FrontPanelForm.h"
#include "main_window/MainUnit.h"
#include "platform/Dialogs.h"
#include "support/SimSwitch.h"

namespace fp_test {

extern const char *const StandaloneLedOid;  // the stand-alone LED object, ".0" included
extern const char *const StackLedColumn;     // the stack LED column, without instance
extern const char *const LinkStatusColumn;   // the port table's link status column
extern const char *const UnitTableEntry;     // the stack-unit table's entry

// "03 00 ..." for the bytes given.
std::string HexBytes(const std::string &bytes);

class PanelWindowTest : public ::testing::Test {
protected:
    PanelWindowTest();
    ~PanelWindowTest() override;
    void SetUp() override;
    void TearDown() override;

    // Starts the switch with profile (the test may change it before Activate).
    void StartSwitch(const std::string &profile);
    // Opens the main window on the switch and runs its first activation; Version as the
    // configuration file holds it ("0" SNMPv1, "1" SNMPv2c).
    TMainForm *OpenAndActivate(const char *Version = "1");

    TFrontPanelForm *Panel(int i) const;
    // Lets window messages run until the condition holds or the time is up.
    bool PumpUntil(const std::function<bool()> &condition, int milliseconds = 30000);
    // Waits until the panel's LED poller has no read out.
    bool WaitForLeds(TFrontPanelForm *panel);
    // The colour the LED with this key shows now (its shape's brush); -1 when there is none.
    int32_t LedColour(TFrontPanelForm *panel, int key) const;
    // The host panel the LED with this key sits in, or "".
    std::string LedHostName(TFrontPanelForm *panel, int key) const;
    // Writes a PNG of the window when VT_PANEL_PNG_DIR names a folder.
    void SavePicture(const std::string &name);

    // Answer for message boxes (a box nobody expected fails the test).
    std::function<int(const TMessageBoxRequest &)> Answer;

    std::unique_ptr<vt_test::SimSwitch> Sim;
    TMainForm *Window = nullptr;

private:
    struct Env;
    std::unique_ptr<Env> E;
    TMessageBoxHandler OldHandler;
};

}  // namespace fp_test
