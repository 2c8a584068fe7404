#pragma once
// What every front-panel form does alike: its layout built from the model's geometry, the
// link probe of the four combo ports, the LED poller, the port buttons' hints and their
// registration with the window that hosts the panel, and closing. Each model's form class only names its
// geometry (and the PoE model adds its extra components).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "front_panels/PanelGeometry.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStatusBar;
class VtSNMPRequest2Leds;
class VtSNMPRequest2Edits;

// What the window that creates a panel lends it: the list its port buttons join, the status
// bar whose first panel shows the LED poller's result and, while a close may end the program
// as the panel is built, the test of that close: the link probe is let go once it holds. Null: none.
struct TFrontPanelHost {
    std::vector<TSpeedButton *> *PortButtons = nullptr;
    TStatusBar *StatusBar = nullptr;
    std::function<bool()> Stopped;
};

class TFrontPanelForm : public TForm {
public:
    TFrontPanelForm(TComponent *AOwner, const PanelModelDesc &Model);
    ~TFrontPanelForm() override;

    // Layout.
    TImage *Image1 = nullptr;
    TLabel *ST_ComboPortLinkStatus = nullptr;
    TPanel *Panel1 = nullptr;  // holds Image2; not on every model
    TImage *Image2 = nullptr;

    // Fields, in the order every panel has them.
    int32_t UnitNumber = 0;
    VtSNMPRequest2Leds *LedPoller = nullptr;
    VtSNMPRequest2Edits *LinkProbe = nullptr;
    uint8_t ComboFiberLink[4] = {0, 0, 0, 0};
    // Set by the window that creates the panel, before the LEDs and the port buttons.
    TFrontPanelHost Host;

    // Runs the link probe, then sets up the LEDs and starts polling. Never throws.
    void InitPanelLeds();
    // Writes each button's port instance into its hint and registers the buttons with the
    // host, in name order.
    void InitPortButtons();
    void FormClose(TObject *Sender, TCloseAction &Action);

    const PanelModelDesc &Model() const { return FModel; }
    // A LED host panel of the layout by name; null when the model has none.
    TPanel *LedHost(const std::string &Name) const;
    // "SpeedButton<n>", n from 1.
    TSpeedButton *SpeedButton(int n) const;
    int SpeedButtonCount() const { return static_cast<int>(FButtons.size()); }

protected:
    // The PoE model shows its first host set once polling runs, and stops its timer on close.
    virtual void LedsStarted() {}
    virtual void Closing() {}

private:
    void BuildLayout();
    void ProbeComboLinks();
    void StartLeds();
    const PanelModelDesc &FModel;
    std::vector<TPanel *> FHosts;
    std::vector<TSpeedButton *> FButtons;
};

// The instance of the LED status object a panel of unit UnitNumber reads. Stand-alone: the
// scalar's "0". Stacked: the stack-unit table's row, which is keyed by the unit id itself.
std::string LedStatusInstance(bool Stacked, int32_t UnitNumber);

// The port instance of a button: global port number, a point and the medium ("129.1").
std::string PortInstance(int32_t UnitNumber, int Port, int Medium);
