#pragma once
// The layout of each switch model's front panel as data: LED host panels, which LED keys go
// into which host, the combo ports' two hosts, and the port buttons. The panel forms build
// themselves from it and the picture tool draws the device pictures from it, so a picture,
// its LEDs and its buttons always line up. No toolkit types here: the tool links it alone.

#include <cstdint>
#include <string>

// A panel that hosts LED shapes (a single LED or a strip of them).
struct PanelHostDesc {
    const char *Name;  // component name; a row without a name ends a table
    int Left, Top, Width, Height;
};

enum PanelLedMapKind { PanelSystemLeds, PanelPortLeds };

// One CreateLeds call: its keys go into one host, side by side.
struct PanelLedGroupDesc {
    const char *Keys;  // comma-separated byte indexes; a row without keys ends a table
    const char *Host;
    PanelLedMapKind Map;
    int LeftOffset, Gap, Size;  // shapes are Size x Size
};

// A combo port: its one LED goes into LinkHost when the fiber side had link at set-up,
// else into NoLinkHost; the other host is painted black.
struct PanelComboLedDesc {
    const char *Key;
    const char *LinkHost;
    int LinkLeftOffset;
    const char *NoLinkHost;
    int NoLinkLeftOffset;
};

// A port button; its name is "SpeedButton" followed by its position in the table, from 1.
struct PanelButtonDesc {
    int Left, Top, Width, Height;  // a row of width 0 ends a table
    int Port;                      // port of the unit
    int Medium;                    // 1 copper, 2 fiber: the hint's suffix and the glyph
};

struct PanelModelDesc {
    const char *Model;     // "NX-812G"
    const char *FormName;  // "PanelNX812GForm"
    int ClientWidth, ClientHeight;
    int DecodeMode, SystemLedCount;
    int FirstComboPort;  // the four combo ports follow it
    const PanelHostDesc *Hosts;
    const PanelLedGroupDesc *LedGroups;  // in the order the LEDs are created
    const PanelComboLedDesc *Combos;     // four, created after the strips
    const PanelLedGroupDesc *FurtherLeds;  // created after the combo LEDs
    const PanelButtonDesc *Buttons;
    bool HasImage2;         // the small picture in Panel1 near the right edge
    int Image2Left, Image2Top;  // Panel1's position
    bool HasPoeExtras;      // the second host set, cmbxPOE, Image3 and Timer1 of the PoE model
};

// Where the hidden link-status label sits on every panel.
constexpr int ComboLinkLabelLeft = 128;
constexpr int ComboLinkLabelTop = 24;

// The NX-710P's picture Image3 and its PoE host suffix.
constexpr int PoeImageLeft = 199, PoeImageTop = 33, PoeImageSize = 23;
extern const char *const PoeHostSuffix;  // "_Poe"
// The hosts the PoE model duplicates above its first set.
extern const char *const PoeHostNames[15];

// The eight models, in no particular order.
extern const PanelModelDesc *const PanelModels[8];

// The model with this form name ("PanelNX812GForm") or model name ("NX-812G"); null if none.
const PanelModelDesc *FindPanelModel(const std::string &NameOrFormName);

// Counts of a model's tables.
int PanelButtonCount(const PanelModelDesc &Model);
const PanelHostDesc *FindPanelHost(const PanelModelDesc &Model, const std::string &Name);
