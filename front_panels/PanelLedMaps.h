#pragma once
// The two LED colour maps of the front panels, built once from the catalogue's numbers.

class VtSNMPLedColorMapList;

// Power, console and redundant-power LEDs (and the PoE model's link and PoE LEDs).
const VtSNMPLedColorMapList *SystemLedMap();
// Port LEDs.
const VtSNMPLedColorMapList *PortLedMap();
