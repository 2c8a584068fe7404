/*
 * Holds the front-panel geometry of every model as constant tables: where each LED host sits,
 * which LED status instances light which host, which instance drives each pair of combo hosts, and
 * where each port button sits with its port and medium. Each model's PanelModelDesc row ties its
 * tables to its client size, Image2 placement and PoE flag, and PanelModels lists the eight rows
 * for FindPanelModel. Host, LED group and button tables end with a value-initialized entry that
 * the lookups stop at. Combo tables have exactly four rows and no end entry. Rows name hosts by
 * string, and FindPanelHost resolves them within the same model's host table.
 */
#include "front_panels/PanelGeometry.h"

// Positions are pixels in the panel's client area. Hosts are 7 x 7 unless given; strips
// are 7 high and stand at the top of the panel like the single port LEDs.

namespace {

// NX-812G hosts: twelve single port hosts, Port1Panel to Port12Panel, on the top row, plus four
// Combo hosts. It is the only model with no LedPanel strips, so each of its port LEDs gets its own
// host. The final {} leaves Name null, which ends FindPanelHost's walk.
const PanelHostDesc NX812GHosts[] = {
    {"PowerLedPanel", 66, 33, 7, 7},
    {"ConsoleLedPanel", 66, 45, 7, 7},
    {"RPSPanel", 66, 58, 7, 7},
    {"Port1Panel", 292, 6, 7, 7},
    {"Port2Panel", 319, 6, 7, 7},
    {"Port3Panel", 346, 6, 7, 7},
    {"Port4Panel", 372, 6, 7, 7},
    {"Port5Panel", 410, 6, 7, 7},
    {"Port6Panel", 437, 6, 7, 7},
    {"Port7Panel", 464, 6, 7, 7},
    {"Port8Panel", 490, 6, 7, 7},
    {"Port9Panel", 532, 6, 7, 7},
    {"Port10Panel", 559, 6, 7, 7},
    {"Port11Panel", 586, 6, 7, 7},
    {"Port12Panel", 612, 6, 7, 7},
    {"Combo1Panel", 687, 7, 7, 7},
    {"Combo2Panel", 701, 7, 7, 7},
    {"Combo3Panel", 714, 7, 7, 7},
    {"Combo4Panel", 727, 8, 7, 7},
    {},
};

// NX-730 hosts: three strips carry the port LEDs of ports 1 to 44, and Port45Panel to Port48Panel
// are paired with the four Combo hosts by NX730Combos. NX840Hosts repeats these names at other
// positions, which lets NX-840 reuse NX730Leds and NX730Combos.
const PanelHostDesc NX730Hosts[] = {
    {"PowerLedPanel", 4, 27, 7, 7},
    {"ConsoleLedPanel", 4, 37, 7, 7},
    {"RPSPanel", 4, 47, 7, 7},
    {"LedPanel1", 46, 7, 201, 7},
    {"LedPanel2", 264, 7, 201, 7},
    {"LedPanel3", 481, 7, 151, 7},
    {"Port45Panel", 635, 7, 7, 7},
    {"Port46Panel", 648, 7, 7, 7},
    {"Port47Panel", 661, 7, 7, 7},
    {"Port48Panel", 674, 7, 7, 7},
    {"Combo1Panel", 702, 7, 7, 7},
    {"Combo2Panel", 714, 7, 7, 7},
    {"Combo3Panel", 737, 7, 7, 7},
    {"Combo4Panel", 750, 7, 7, 7},
    {},
};

// NX-840: the NX-730 names moved a few pixels left, plus Port49Panel and Port50Panel at 6 x 6 low
// on the left. The shared NX730Leds names neither of these two, so only NX840FurtherLeds lights
// them.
const PanelHostDesc NX840Hosts[] = {
    {"PowerLedPanel", 4, 27, 7, 7},
    {"ConsoleLedPanel", 4, 37, 7, 7},
    {"RPSPanel", 4, 47, 7, 7},
    {"LedPanel1", 45, 7, 201, 7},
    {"LedPanel2", 257, 7, 201, 7},
    {"LedPanel3", 474, 7, 151, 7},
    {"Port45Panel", 628, 7, 7, 7},
    {"Port46Panel", 641, 7, 7, 7},
    {"Port47Panel", 654, 7, 7, 7},
    {"Port48Panel", 667, 7, 7, 7},
    {"Port49Panel", 5, 57, 6, 6},
    {"Port50Panel", 21, 57, 6, 6},
    {"Combo1Panel", 695, 7, 7, 7},
    {"Combo2Panel", 707, 7, 7, 7},
    {"Combo3Panel", 730, 7, 7, 7},
    {"Combo4Panel", 743, 7, 7, 7},
    {},
};

// NX-711 hosts. NX-710 and NX-820 also use NX711Leds and NX711Combos, so their host tables must
// keep these names: two strips for ports 1 to 20, Port21Panel to Port24Panel, and the four Combo
// hosts.
const PanelHostDesc NX711Hosts[] = {
    {"PowerLedPanel", 99, 30, 7, 7},
    {"ConsoleLedPanel", 99, 41, 7, 7},
    {"RPSPanel", 99, 51, 7, 7},
    {"LedPanel1", 360, 7, 150, 7},
    {"LedPanel2", 531, 7, 99, 7},
    {"Port21Panel", 635, 7, 7, 7},
    {"Port22Panel", 648, 7, 7, 7},
    {"Port23Panel", 661, 7, 7, 7},
    {"Port24Panel", 674, 7, 7, 7},
    {"Combo1Panel", 702, 7, 7, 7},
    {"Combo2Panel", 714, 7, 7, 7},
    {"Combo3Panel", 737, 7, 7, 7},
    {"Combo4Panel", 750, 7, 7, 7},
    {},
};

// NX-710P: the NX-711 layout plus LinkLedPanel and POELedPanel at x 226 for its two extra system
// LEDs. Its fifteen names are the same set that PoeHostNames lists below, in a different order.
const PanelHostDesc NX710PHosts[] = {
    {"PowerLedPanel", 99, 30, 7, 7},
    {"ConsoleLedPanel", 99, 41, 7, 7},
    {"RPSPanel", 99, 51, 7, 7},
    {"LedPanel1", 360, 7, 150, 7},
    {"LedPanel2", 531, 7, 99, 7},
    {"Port21Panel", 635, 7, 7, 7},
    {"Port22Panel", 648, 7, 7, 7},
    {"Port23Panel", 661, 7, 7, 7},
    {"Port24Panel", 674, 7, 7, 7},
    {"LinkLedPanel", 226, 30, 7, 7},
    {"POELedPanel", 226, 50, 7, 7},
    {"Combo1Panel", 702, 7, 7, 7},
    {"Combo2Panel", 714, 7, 7, 7},
    {"Combo3Panel", 737, 7, 7, 7},
    {"Combo4Panel", 750, 7, 7, 7},
    {},
};

// NX-710: the NX-711 names with positions moved by a pixel or two. Its LED and combo rows come
// from NX711Leds and NX711Combos.
const PanelHostDesc NX710Hosts[] = {
    {"PowerLedPanel", 99, 30, 7, 7},
    {"ConsoleLedPanel", 99, 41, 7, 7},
    {"RPSPanel", 99, 52, 7, 7},
    {"LedPanel1", 360, 7, 150, 7},
    {"LedPanel2", 533, 7, 100, 7},
    {"Port21Panel", 636, 7, 7, 7},
    {"Port22Panel", 648, 7, 7, 7},
    {"Port23Panel", 661, 7, 7, 7},
    {"Port24Panel", 673, 7, 7, 7},
    {"Combo1Panel", 701, 6, 7, 7},
    {"Combo2Panel", 714, 6, 7, 7},
    {"Combo3Panel", 736, 6, 7, 7},
    {"Combo4Panel", 750, 6, 7, 7},
    {},
};

// NX-820: the NX-711 layout plus Port25Panel to Port27Panel stacked at x 145, which only
// NX820FurtherLeds lights.
const PanelHostDesc NX820Hosts[] = {
    {"PowerLedPanel", 99, 30, 7, 7},
    {"ConsoleLedPanel", 99, 41, 7, 7},
    {"RPSPanel", 99, 51, 7, 7},
    {"LedPanel1", 360, 7, 150, 7},
    {"LedPanel2", 531, 7, 99, 7},
    {"Port21Panel", 635, 7, 7, 7},
    {"Port22Panel", 648, 7, 7, 7},
    {"Port23Panel", 661, 7, 7, 7},
    {"Port24Panel", 674, 7, 7, 7},
    {"Port25Panel", 145, 31, 7, 7},
    {"Port26Panel", 145, 41, 7, 7},
    {"Port27Panel", 145, 51, 7, 7},
    {"Combo1Panel", 702, 7, 7, 7},
    {"Combo2Panel", 714, 7, 7, 7},
    {"Combo3Panel", 737, 7, 7, 7},
    {"Combo4Panel", 750, 7, 7, 7},
    {},
};

// NX-820G: three strips instead of two, matching the 8, 8 and 4 port lists of NX820GLeds, plus the
// Port25Panel to Port27Panel hosts that share NX820FurtherLeds with NX-820.
const PanelHostDesc NX820GHosts[] = {
    {"PowerLedPanel", 99, 30, 7, 7},
    {"ConsoleLedPanel", 99, 41, 7, 7},
    {"RPSPanel", 99, 52, 7, 7},
    {"LedPanel1", 347, 7, 98, 7},
    {"LedPanel2", 465, 7, 100, 7},
    {"LedPanel3", 587, 7, 46, 7},
    {"Port21Panel", 638, 7, 7, 7},
    {"Port22Panel", 651, 7, 7, 7},
    {"Port23Panel", 664, 7, 7, 7},
    {"Port24Panel", 677, 7, 7, 7},
    {"Port25Panel", 145, 32, 7, 7},
    {"Port26Panel", 145, 42, 7, 7},
    {"Port27Panel", 145, 52, 7, 7},
    {"Combo1Panel", 702, 6, 7, 7},
    {"Combo2Panel", 714, 6, 7, 7},
    {"Combo3Panel", 737, 6, 7, 7},
    {"Combo4Panel", 750, 6, 7, 7},
    {},
};

// Each LED group row gives a comma list of instances, the host it lights by name, its kind and
// three further values. NX-812G lights ports 1 to 8 here, one host each, at instances 3 to 17.
// Ports 9 to 12 continue through NX812GCombos at 19 to 25, so port n takes instance 2n+1
// throughout.
const PanelLedGroupDesc NX812GLeds[] = {
    {"0", "PowerLedPanel", PanelSystemLeds, 1, 10, 6},
    {"1", "ConsoleLedPanel", PanelSystemLeds, 1, 10, 6},
    {"2", "RPSPanel", PanelSystemLeds, 1, 10, 6},
    {"3", "Port1Panel", PanelPortLeds, 0, 10, 6},
    {"5", "Port2Panel", PanelPortLeds, 0, 10, 6},
    {"7", "Port3Panel", PanelPortLeds, 0, 10, 6},
    {"9", "Port4Panel", PanelPortLeds, 0, 10, 6},
    {"11", "Port5Panel", PanelPortLeds, 0, 10, 6},
    {"13", "Port6Panel", PanelPortLeds, 0, 10, 6},
    {"15", "Port7Panel", PanelPortLeds, 0, 10, 6},
    {"17", "Port8Panel", PanelPortLeds, 0, 10, 6},
    {},
};

// NX-730 groups, shared with NX-840. The three lists hold 16, 16 and 12 instances, one per port
// for ports 1 to 44 at 2n+1, so port 44 gives 89. Ports 45 to 48 continue at 91 in NX730Combos.
const PanelLedGroupDesc NX730Leds[] = {
    {"0", "PowerLedPanel", PanelSystemLeds, 1, 10, 6},
    {"1", "ConsoleLedPanel", PanelSystemLeds, 1, 10, 6},
    {"2", "RPSPanel", PanelSystemLeds, 1, 10, 6},
    {"3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33", "LedPanel1", PanelPortLeds, 0, 7, 6},
    {"35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65", "LedPanel2", PanelPortLeds, 0, 7, 6},
    {"67,69,71,73,75,77,79,81,83,85,87,89", "LedPanel3", PanelPortLeds, 0, 7, 6},
    {},
};

// NX-711 groups, shared with NX-710 and NX-820. Ports 1 to 12 go on LedPanel1 and ports 13 to 20
// on LedPanel2, still at 2n+1, and the combo ports follow at 43. The value after the kind is 1
// here, but 0 on the NX-730 and NX-812G port rows.
const PanelLedGroupDesc NX711Leds[] = {
    {"0", "PowerLedPanel", PanelSystemLeds, 1, 10, 6},
    {"1", "ConsoleLedPanel", PanelSystemLeds, 1, 10, 6},
    {"2", "RPSPanel", PanelSystemLeds, 1, 10, 6},
    {"3,5,7,9,11,13,15,17,19,21,23,25", "LedPanel1", PanelPortLeds, 1, 7, 6},
    {"27,29,31,33,35,37,39,41", "LedPanel2", PanelPortLeds, 1, 7, 6},
    {},
};

// NX-820G splits the same 20 ports, instances 3 to 41, over three lists of 8, 8 and 4, one per
// LedPanel host of its layout.
const PanelLedGroupDesc NX820GLeds[] = {
    {"0", "PowerLedPanel", PanelSystemLeds, 1, 10, 6},
    {"1", "ConsoleLedPanel", PanelSystemLeds, 1, 10, 6},
    {"2", "RPSPanel", PanelSystemLeds, 1, 10, 6},
    {"3,5,7,9,11,13,15,17", "LedPanel1", PanelPortLeds, 1, 7, 6},
    {"19,21,23,25,27,29,31,33", "LedPanel2", PanelPortLeds, 1, 7, 6},
    {"35,37,39,41", "LedPanel3", PanelPortLeds, 1, 7, 6},
    {},
};

// NX-710P gives instances 3 and 4 to LinkLedPanel and POELedPanel, so its ports start at 5 and
// port n uses 2n+3. Port 20 therefore ends at 43, and NX710PCombos continues at 45.
const PanelLedGroupDesc NX710PLeds[] = {
    {"0", "PowerLedPanel", PanelSystemLeds, 1, 10, 6},
    {"1", "ConsoleLedPanel", PanelSystemLeds, 1, 10, 6},
    {"2", "RPSPanel", PanelSystemLeds, 1, 10, 6},
    {"3", "LinkLedPanel", PanelSystemLeds, 1, 10, 6},
    {"4", "POELedPanel", PanelSystemLeds, 1, 10, 6},
    {"5,7,9,11,13,15,17,19,21,23,25,27", "LedPanel1", PanelPortLeds, 1, 7, 6},
    {"29,31,33,35,37,39,41,43", "LedPanel2", PanelPortLeds, 1, 7, 6},
    {},
};

// Rows for hosts that the model's shared group table doesn't name. NX-840's ports 49 and 50
// continue the NX-730 numbering at 99 and 101. Their last value is 5, matching the 6 x 6 hosts,
// where every other row has 6.
const PanelLedGroupDesc NX840FurtherLeds[] = {
    {"99", "Port49Panel", PanelPortLeds, 1, 10, 5},
    {"101", "Port50Panel", PanelPortLeds, 1, 10, 5},
    {},
};

// NX-820's ports 25 to 27 at 51, 53 and 55, right after the NX711Combos instances 43 to 49.
// NX-820G reuses these rows, and its own combos use the same 43 to 49.
const PanelLedGroupDesc NX820FurtherLeds[] = {
    {"51", "Port25Panel", PanelPortLeds, 1, 10, 6},
    {"53", "Port26Panel", PanelPortLeds, 1, 10, 6},
    {"55", "Port27Panel", PanelPortLeds, 1, 10, 6},
    {},
};

// Holds only the end entry, so a model with no further LEDs adds no rows.
const PanelLedGroupDesc NoFurtherLeds[] = {
    {},
};

// Combo rows: one instance, and two hosts each with a value. There are exactly four rows and no
// end entry, matching the four-element ComboFiberLink. NX-812G names Port9Panel to Port12Panel
// first, with both values 0, at instances 19 to 25, following Port8's 17.
const PanelComboLedDesc NX812GCombos[] = {
    {"19", "Port9Panel", 0, "Combo1Panel", 0},
    {"21", "Port10Panel", 0, "Combo2Panel", 0},
    {"23", "Port11Panel", 0, "Combo3Panel", 0},
    {"25", "Port12Panel", 0, "Combo4Panel", 0},
};

// NX-730 combos, shared with NX-840: the Combo host comes first with 0, and Port45Panel to
// Port48Panel come second with 1.
const PanelComboLedDesc NX730Combos[] = {
    {"91", "Combo1Panel", 0, "Port45Panel", 1},
    {"93", "Combo2Panel", 0, "Port46Panel", 1},
    {"95", "Combo3Panel", 0, "Port47Panel", 1},
    {"97", "Combo4Panel", 0, "Port48Panel", 1},
};

// NX-711 combos, also used by NX-710 and NX-820: ports 21 to 24 at instances 43 to 49, in the same
// order as NX-730.
const PanelComboLedDesc NX711Combos[] = {
    {"43", "Combo1Panel", 0, "Port21Panel", 1},
    {"45", "Combo2Panel", 0, "Port22Panel", 1},
    {"47", "Combo3Panel", 0, "Port23Panel", 1},
    {"49", "Combo4Panel", 0, "Port24Panel", 1},
};

// NX-710P has the same pairs as NX-711, moved up two instances to 45 to 51 because of its two
// extra system LEDs.
const PanelComboLedDesc NX710PCombos[] = {
    {"45", "Combo1Panel", 0, "Port21Panel", 1},
    {"47", "Combo2Panel", 0, "Port22Panel", 1},
    {"49", "Combo3Panel", 0, "Port23Panel", 1},
    {"51", "Combo4Panel", 0, "Port24Panel", 1},
};

// NX-820G swaps the order: the Port21Panel to Port24Panel host comes first with 1, and the Combo
// host second with 0. The instances are the same as NX-711's.
const PanelComboLedDesc NX820GCombos[] = {
    {"43", "Port21Panel", 1, "Combo1Panel", 0},
    {"45", "Port22Panel", 1, "Combo2Panel", 0},
    {"47", "Port23Panel", 1, "Combo3Panel", 0},
    {"49", "Port24Panel", 1, "Combo4Panel", 0},
};

// Button rows give left, top, width, height, port number and medium, and row i becomes
// SpeedButton(i+1). NX-812G has 16 rows: ports 9 to 12 appear twice, as medium 2 on SpeedButton9
// to 12 and as medium 1 on SpeedButton13 to 16. So port 9 gets two distinct hints, ending ".2" and
// ".1". The zero-width end row stops PanelButtonCount.
const PanelButtonDesc NX812GButtons[] = {
    {282, 45, 25, 21, 1, 1},  // SpeedButton1
    {309, 45, 25, 21, 2, 1},  // SpeedButton2
    {335, 45, 25, 21, 3, 1},  // SpeedButton3
    {362, 45, 25, 21, 4, 1},  // SpeedButton4
    {403, 45, 25, 21, 5, 1},  // SpeedButton5
    {430, 45, 25, 21, 6, 1},  // SpeedButton6
    {456, 45, 25, 21, 7, 1},  // SpeedButton7
    {483, 45, 25, 21, 8, 1},  // SpeedButton8
    {524, 45, 25, 21, 9, 2},  // SpeedButton9
    {551, 45, 25, 21, 10, 2},  // SpeedButton10
    {578, 45, 25, 21, 11, 2},  // SpeedButton11
    {605, 45, 25, 21, 12, 2},  // SpeedButton12
    {689, 21, 23, 26, 9, 1},  // SpeedButton13
    {689, 47, 23, 27, 10, 1},  // SpeedButton14
    {715, 21, 23, 26, 11, 1},  // SpeedButton15
    {715, 47, 24, 27, 12, 1},  // SpeedButton16
    {},
};

// NX-730: 48 buttons for ports 1 to 48 with medium 1, odd ports at y 21 and even ports at y 49.
// SpeedButton49 to 52 then give ports 45 to 48 again with medium 2, for 52 buttons in all.
const PanelButtonDesc NX730Buttons[] = {
    {43, 21, 25, 23, 1, 1},  // SpeedButton1
    {43, 49, 25, 23, 2, 1},  // SpeedButton2
    {68, 21, 25, 23, 3, 1},  // SpeedButton3
    {68, 49, 25, 23, 4, 1},  // SpeedButton4
    {94, 21, 25, 23, 5, 1},  // SpeedButton5
    {94, 49, 25, 23, 6, 1},  // SpeedButton6
    {120, 21, 25, 23, 7, 1},  // SpeedButton7
    {120, 49, 25, 23, 8, 1},  // SpeedButton8
    {147, 21, 25, 23, 9, 1},  // SpeedButton9
    {147, 49, 25, 23, 10, 1},  // SpeedButton10
    {172, 21, 25, 23, 11, 1},  // SpeedButton11
    {172, 49, 25, 23, 12, 1},  // SpeedButton12
    {198, 21, 25, 23, 13, 1},  // SpeedButton13
    {198, 49, 25, 23, 14, 1},  // SpeedButton14
    {223, 21, 25, 23, 15, 1},  // SpeedButton15
    {223, 49, 25, 23, 16, 1},  // SpeedButton16
    {262, 21, 25, 23, 17, 1},  // SpeedButton17
    {262, 49, 25, 23, 18, 1},  // SpeedButton18
    {289, 21, 25, 23, 19, 1},  // SpeedButton19
    {289, 49, 25, 23, 20, 1},  // SpeedButton20
    {314, 21, 25, 23, 21, 1},  // SpeedButton21
    {314, 49, 25, 23, 22, 1},  // SpeedButton22
    {339, 21, 25, 23, 23, 1},  // SpeedButton23
    {339, 49, 25, 23, 24, 1},  // SpeedButton24
    {364, 21, 25, 23, 25, 1},  // SpeedButton25
    {364, 49, 25, 23, 26, 1},  // SpeedButton26
    {390, 21, 25, 23, 27, 1},  // SpeedButton27
    {390, 49, 25, 23, 28, 1},  // SpeedButton28
    {416, 21, 25, 23, 29, 1},  // SpeedButton29
    {416, 49, 25, 23, 30, 1},  // SpeedButton30
    {441, 21, 25, 23, 31, 1},  // SpeedButton31
    {441, 49, 25, 23, 32, 1},  // SpeedButton32
    {480, 21, 25, 23, 33, 1},  // SpeedButton33
    {480, 49, 25, 23, 34, 1},  // SpeedButton34
    {505, 21, 25, 23, 35, 1},  // SpeedButton35
    {505, 49, 25, 23, 36, 1},  // SpeedButton36
    {530, 21, 25, 23, 37, 1},  // SpeedButton37
    {530, 49, 25, 23, 38, 1},  // SpeedButton38
    {557, 21, 25, 23, 39, 1},  // SpeedButton39
    {557, 49, 25, 23, 40, 1},  // SpeedButton40
    {583, 21, 25, 23, 41, 1},  // SpeedButton41
    {583, 49, 25, 23, 42, 1},  // SpeedButton42
    {609, 21, 25, 23, 43, 1},  // SpeedButton43
    {609, 49, 25, 23, 44, 1},  // SpeedButton44
    {635, 21, 25, 23, 45, 1},  // SpeedButton45
    {635, 49, 25, 23, 46, 1},  // SpeedButton46
    {659, 21, 25, 23, 47, 1},  // SpeedButton47
    {659, 49, 25, 23, 48, 1},  // SpeedButton48
    {696, 26, 29, 17, 45, 2},  // SpeedButton49
    {696, 54, 29, 17, 46, 2},  // SpeedButton50
    {731, 26, 29, 17, 47, 2},  // SpeedButton51
    {732, 55, 29, 17, 48, 2},  // SpeedButton52
    {},
};

// NX-840 has the same 52 rows of ports and media as NX-730 at shifted x. Ports 49 and 50 have LED
// hosts but no buttons.
const PanelButtonDesc NX840Buttons[] = {
    {43, 21, 25, 23, 1, 1},  // SpeedButton1
    {43, 49, 25, 23, 2, 1},  // SpeedButton2
    {68, 21, 25, 23, 3, 1},  // SpeedButton3
    {68, 49, 25, 23, 4, 1},  // SpeedButton4
    {94, 21, 25, 23, 5, 1},  // SpeedButton5
    {94, 49, 25, 23, 6, 1},  // SpeedButton6
    {120, 21, 25, 23, 7, 1},  // SpeedButton7
    {120, 49, 25, 23, 8, 1},  // SpeedButton8
    {140, 21, 25, 23, 9, 1},  // SpeedButton9
    {140, 49, 25, 23, 10, 1},  // SpeedButton10
    {165, 21, 25, 23, 11, 1},  // SpeedButton11
    {165, 49, 25, 23, 12, 1},  // SpeedButton12
    {190, 21, 25, 23, 13, 1},  // SpeedButton13
    {190, 49, 25, 23, 14, 1},  // SpeedButton14
    {216, 21, 25, 23, 15, 1},  // SpeedButton15
    {216, 49, 25, 23, 16, 1},  // SpeedButton16
    {256, 21, 25, 23, 17, 1},  // SpeedButton17
    {256, 49, 25, 23, 18, 1},  // SpeedButton18
    {282, 21, 25, 23, 19, 1},  // SpeedButton19
    {282, 49, 25, 23, 20, 1},  // SpeedButton20
    {307, 21, 25, 23, 21, 1},  // SpeedButton21
    {307, 49, 25, 23, 22, 1},  // SpeedButton22
    {332, 21, 25, 23, 23, 1},  // SpeedButton23
    {332, 49, 25, 23, 24, 1},  // SpeedButton24
    {357, 21, 25, 23, 25, 1},  // SpeedButton25
    {357, 49, 25, 23, 26, 1},  // SpeedButton26
    {383, 21, 25, 23, 27, 1},  // SpeedButton27
    {383, 49, 25, 23, 28, 1},  // SpeedButton28
    {409, 21, 25, 23, 29, 1},  // SpeedButton29
    {409, 49, 25, 23, 30, 1},  // SpeedButton30
    {434, 21, 25, 23, 31, 1},  // SpeedButton31
    {434, 49, 25, 23, 32, 1},  // SpeedButton32
    {473, 21, 25, 23, 33, 1},  // SpeedButton33
    {473, 49, 25, 23, 34, 1},  // SpeedButton34
    {498, 21, 25, 23, 35, 1},  // SpeedButton35
    {498, 49, 25, 23, 36, 1},  // SpeedButton36
    {523, 21, 25, 23, 37, 1},  // SpeedButton37
    {523, 49, 25, 23, 38, 1},  // SpeedButton38
    {550, 21, 25, 23, 39, 1},  // SpeedButton39
    {550, 49, 25, 23, 40, 1},  // SpeedButton40
    {576, 21, 25, 23, 41, 1},  // SpeedButton41
    {576, 49, 25, 23, 42, 1},  // SpeedButton42
    {602, 21, 25, 23, 43, 1},  // SpeedButton43
    {602, 49, 25, 23, 44, 1},  // SpeedButton44
    {628, 21, 25, 23, 45, 1},  // SpeedButton45
    {628, 49, 25, 23, 46, 1},  // SpeedButton46
    {652, 21, 25, 23, 47, 1},  // SpeedButton47
    {652, 49, 25, 23, 48, 1},  // SpeedButton48
    {689, 26, 29, 17, 45, 2},  // SpeedButton49
    {689, 54, 29, 17, 46, 2},  // SpeedButton50
    {724, 26, 29, 17, 47, 2},  // SpeedButton51
    {725, 55, 29, 17, 48, 2},  // SpeedButton52
    {},
};

// NX-711 buttons, also used by NX-710P: ports 1 to 24 with medium 1, and SpeedButton25 to 28 give
// ports 21 to 24 again with medium 2.
const PanelButtonDesc NX711Buttons[] = {
    {358, 21, 25, 23, 1, 1},  // SpeedButton1
    {358, 49, 25, 23, 2, 1},  // SpeedButton2
    {383, 21, 25, 23, 3, 1},  // SpeedButton3
    {383, 49, 25, 23, 4, 1},  // SpeedButton4
    {409, 21, 25, 23, 5, 1},  // SpeedButton5
    {409, 49, 25, 23, 6, 1},  // SpeedButton6
    {435, 21, 25, 23, 7, 1},  // SpeedButton7
    {435, 49, 25, 23, 8, 1},  // SpeedButton8
    {460, 21, 25, 23, 9, 1},  // SpeedButton9
    {460, 49, 25, 23, 10, 1},  // SpeedButton10
    {486, 21, 25, 23, 11, 1},  // SpeedButton11
    {486, 49, 25, 23, 12, 1},  // SpeedButton12
    {530, 21, 25, 23, 13, 1},  // SpeedButton13
    {530, 49, 25, 23, 14, 1},  // SpeedButton14
    {556, 21, 25, 23, 15, 1},  // SpeedButton15
    {556, 49, 25, 23, 16, 1},  // SpeedButton16
    {581, 21, 25, 23, 17, 1},  // SpeedButton17
    {581, 48, 25, 23, 18, 1},  // SpeedButton18
    {606, 21, 25, 23, 19, 1},  // SpeedButton19
    {606, 48, 25, 23, 20, 1},  // SpeedButton20
    {631, 21, 25, 23, 21, 1},  // SpeedButton21
    {631, 48, 25, 23, 22, 1},  // SpeedButton22
    {656, 21, 25, 23, 23, 1},  // SpeedButton23
    {656, 48, 25, 23, 24, 1},  // SpeedButton24
    {696, 27, 29, 17, 21, 2},  // SpeedButton25
    {696, 53, 29, 17, 22, 2},  // SpeedButton26
    {732, 27, 29, 17, 23, 2},  // SpeedButton27
    {732, 53, 29, 17, 24, 2},  // SpeedButton28
    {},
};

// NX-710 has the same port and medium pattern as NX711Buttons; only some y positions differ, such
// as 50 for 49.
const PanelButtonDesc NX710Buttons[] = {
    {358, 21, 25, 23, 1, 1},  // SpeedButton1
    {358, 50, 25, 23, 2, 1},  // SpeedButton2
    {384, 21, 25, 23, 3, 1},  // SpeedButton3
    {384, 50, 25, 23, 4, 1},  // SpeedButton4
    {410, 21, 25, 23, 5, 1},  // SpeedButton5
    {410, 50, 25, 23, 6, 1},  // SpeedButton6
    {435, 21, 25, 23, 7, 1},  // SpeedButton7
    {435, 50, 25, 23, 8, 1},  // SpeedButton8
    {461, 21, 25, 23, 9, 1},  // SpeedButton9
    {461, 50, 25, 23, 10, 1},  // SpeedButton10
    {487, 21, 25, 23, 11, 1},  // SpeedButton11
    {487, 50, 25, 23, 12, 1},  // SpeedButton12
    {530, 21, 25, 23, 13, 1},  // SpeedButton13
    {530, 50, 25, 23, 14, 1},  // SpeedButton14
    {556, 21, 25, 23, 15, 1},  // SpeedButton15
    {556, 50, 25, 23, 16, 1},  // SpeedButton16
    {582, 21, 25, 23, 17, 1},  // SpeedButton17
    {582, 49, 25, 23, 18, 1},  // SpeedButton18
    {609, 21, 25, 23, 19, 1},  // SpeedButton19
    {609, 49, 25, 23, 20, 1},  // SpeedButton20
    {634, 21, 25, 23, 21, 1},  // SpeedButton21
    {634, 49, 25, 23, 22, 1},  // SpeedButton22
    {659, 21, 25, 23, 23, 1},  // SpeedButton23
    {659, 49, 25, 23, 24, 1},  // SpeedButton24
    {696, 27, 29, 17, 21, 2},  // SpeedButton25
    {696, 53, 29, 17, 22, 2},  // SpeedButton26
    {732, 27, 29, 17, 23, 2},  // SpeedButton27
    {732, 53, 29, 17, 24, 2},  // SpeedButton28
    {},
};

// NX-820 swaps the media: SpeedButton21 to 24 carry medium 2 and SpeedButton25 to 28 carry medium
// 1. Ports 25 to 27 have LED hosts but no buttons.
const PanelButtonDesc NX820Buttons[] = {
    {358, 21, 25, 23, 1, 1},  // SpeedButton1
    {358, 49, 25, 23, 2, 1},  // SpeedButton2
    {383, 21, 25, 23, 3, 1},  // SpeedButton3
    {383, 49, 25, 23, 4, 1},  // SpeedButton4
    {409, 21, 25, 23, 5, 1},  // SpeedButton5
    {409, 49, 25, 23, 6, 1},  // SpeedButton6
    {435, 21, 25, 23, 7, 1},  // SpeedButton7
    {435, 49, 25, 23, 8, 1},  // SpeedButton8
    {460, 21, 25, 23, 9, 1},  // SpeedButton9
    {460, 49, 25, 23, 10, 1},  // SpeedButton10
    {486, 21, 25, 23, 11, 1},  // SpeedButton11
    {486, 49, 25, 23, 12, 1},  // SpeedButton12
    {530, 21, 25, 23, 13, 1},  // SpeedButton13
    {530, 49, 25, 23, 14, 1},  // SpeedButton14
    {556, 21, 25, 23, 15, 1},  // SpeedButton15
    {556, 49, 25, 23, 16, 1},  // SpeedButton16
    {581, 21, 25, 23, 17, 1},  // SpeedButton17
    {581, 48, 25, 23, 18, 1},  // SpeedButton18
    {606, 21, 25, 23, 19, 1},  // SpeedButton19
    {606, 48, 25, 23, 20, 1},  // SpeedButton20
    {631, 21, 25, 23, 21, 2},  // SpeedButton21
    {631, 48, 25, 23, 22, 2},  // SpeedButton22
    {656, 21, 25, 23, 23, 2},  // SpeedButton23
    {656, 48, 25, 23, 24, 2},  // SpeedButton24
    {696, 27, 29, 17, 21, 1},  // SpeedButton25
    {696, 53, 29, 17, 22, 1},  // SpeedButton26
    {732, 27, 29, 17, 23, 1},  // SpeedButton27
    {732, 53, 29, 17, 24, 1},  // SpeedButton28
    {},
};

// NX-820G has the same media as NX-820. Its buttons are 21 high (22 for SpeedButton17 and 18), and
// its combo buttons are 23 x 23.
const PanelButtonDesc NX820GButtons[] = {
    {345, 28, 25, 21, 1, 1},  // SpeedButton1
    {345, 51, 25, 21, 2, 1},  // SpeedButton2
    {371, 28, 25, 21, 3, 1},  // SpeedButton3
    {371, 51, 25, 21, 4, 1},  // SpeedButton4
    {397, 28, 25, 21, 5, 1},  // SpeedButton5
    {397, 51, 25, 21, 6, 1},  // SpeedButton6
    {423, 28, 25, 21, 7, 1},  // SpeedButton7
    {423, 51, 25, 21, 8, 1},  // SpeedButton8
    {463, 28, 25, 21, 9, 1},  // SpeedButton9
    {463, 51, 25, 21, 10, 1},  // SpeedButton10
    {489, 28, 25, 21, 11, 1},  // SpeedButton11
    {489, 51, 25, 21, 12, 1},  // SpeedButton12
    {515, 28, 25, 21, 13, 1},  // SpeedButton13
    {515, 51, 25, 21, 14, 1},  // SpeedButton14
    {542, 28, 25, 21, 15, 1},  // SpeedButton15
    {542, 51, 25, 21, 16, 1},  // SpeedButton16
    {583, 28, 25, 22, 17, 1},  // SpeedButton17
    {583, 52, 25, 22, 18, 1},  // SpeedButton18
    {610, 28, 25, 21, 19, 1},  // SpeedButton19
    {610, 51, 25, 21, 20, 1},  // SpeedButton20
    {636, 28, 25, 21, 21, 2},  // SpeedButton21
    {636, 51, 25, 21, 22, 2},  // SpeedButton22
    {662, 28, 25, 21, 23, 2},  // SpeedButton23
    {662, 51, 25, 21, 24, 2},  // SpeedButton24
    {705, 23, 23, 23, 21, 1},  // SpeedButton25
    {705, 49, 23, 23, 22, 1},  // SpeedButton26
    {732, 23, 23, 23, 23, 1},  // SpeedButton27
    {733, 48, 23, 23, 24, 1},  // SpeedButton28
    {},
};

//                          model      form name           client    mode  combo  hosts        LEDs          combos        further            buttons         Image2          PoE
const PanelModelDesc NX812G{"NX-812G", "PanelNX812GForm", 800, 90, 2, 3, 9,  NX812GHosts, NX812GLeds, NX812GCombos, NoFurtherLeds,    NX812GButtons, false, 0, 0,    false};
// The combo value, 45 here, equals the lowest port that the button table lists under two media, so
// ports 45 to 48 here. Image2 sits at 765,46 in the 800-wide client. The NX-812G row above has no
// Image2, and its position is 0,0.
const PanelModelDesc NX730{"NX-730",   "PanelNX730Form",  800, 90, 2, 3, 45, NX730Hosts,  NX730Leds,  NX730Combos,  NoFurtherLeds,    NX730Buttons,  true, 765, 46,  false};
// NX-840 borrows NX730Leds and NX730Combos, which resolve only because NX840Hosts keeps the NX-730
// host names. Its client is 792 wide, with Image2 at 756.
const PanelModelDesc NX840{"NX-840",   "PanelNX840Form",  792, 90, 2, 3, 45, NX840Hosts,  NX730Leds,  NX730Combos,  NX840FurtherLeds, NX840Buttons,  true, 756, 47,  false};
// NX-711: combo value 21, because ports 21 to 24 are the ones NX711Buttons lists under both media.
const PanelModelDesc NX711{"NX-711",   "PanelNX711Form",  800, 89, 2, 3, 21, NX711Hosts,  NX711Leds,  NX711Combos,  NoFurtherLeds,    NX711Buttons,  true, 765, 46,  false};
// NX-710 pairs its own hosts and buttons with the NX-711 LED and combo rows.
const PanelModelDesc NX710{"NX-710",   "PanelNX710Form",  800, 90, 2, 3, 21, NX710Hosts,  NX711Leds,  NX711Combos,  NoFurtherLeds,    NX710Buttons,  true, 765, 47,  false};
// NX-820 takes the NX-711 LED and combo rows and adds NX820FurtherLeds for ports 25 to 27.
const PanelModelDesc NX820{"NX-820",   "PanelNX820Form",  800, 89, 2, 3, 21, NX820Hosts,  NX711Leds,  NX711Combos,  NX820FurtherLeds, NX820Buttons,  true, 765, 46,  false};
// NX-820G has its own LED, combo and button tables and shares NX820FurtherLeds with NX-820.
const PanelModelDesc NX820G{"NX-820G", "PanelNX820GForm", 800, 90, 2, 3, 21, NX820GHosts, NX820GLeds, NX820GCombos, NX820FurtherLeds, NX820GButtons, true, 765, 47,  false};
// NX-710P is the only row with the PoE flag set. It is also the only row whose sixth value is 5
// rather than 3, and it has five system LED rows where the others have three. It reuses
// NX711Buttons.
const PanelModelDesc NX710P{"NX-710P", "PanelNX710PForm", 800, 89, 2, 5, 21, NX710PHosts, NX710PLeds, NX710PCombos, NoFurtherLeds,    NX711Buttons,  true, 765, 46,  true};

}  // namespace

// Not used by the lookups in this file.
const char *const PoeHostSuffix = "_Poe";

// The same fifteen names as NX710PHosts, in a different order. The bound is fixed at 15, so a host
// added to that table does not appear here.
const char *const PoeHostNames[15] = {
    "PowerLedPanel", "ConsoleLedPanel", "RPSPanel",    "LinkLedPanel", "POELedPanel",
    "LedPanel1",     "LedPanel2",       "Port21Panel", "Port22Panel",  "Port23Panel",
    "Port24Panel",   "Combo1Panel",     "Combo2Panel", "Combo3Panel",  "Combo4Panel",
};

// Search order for FindPanelModel. Its comparisons are exact, so NX-820 and NX-820G can't be
// confused, and order matters only if two rows share a name.
const PanelModelDesc *const PanelModels[8] = {&NX820, &NX820G, &NX840, &NX710, &NX711, &NX730, &NX710P, &NX812G};

// Finds a model by its model name or its form name, compared exactly and case-sensitively. For
// example, "NX-840" and "PanelNX840Form" both give NX840, but "nx-840" gives null, unlike
// GetModelPortCount, which compares without regard to case.
const PanelModelDesc *FindPanelModel(const std::string &NameOrFormName)
{
    for (const PanelModelDesc *m : PanelModels)
        if (NameOrFormName == m->Model || NameOrFormName == m->FormName)
            return m;
    // Null for a name that no row has, as either model name or form name.
    return nullptr;
}

// Counts button rows up to the zero-width end row: NX730Buttons gives 52, NX812GButtons 16 and
// NX711Buttons 28. The count depends on that end row being present.
int PanelButtonCount(const PanelModelDesc &Model)
{
    int n = 0;
    // Width marks the end because every real row has a nonzero width.
    while (Model.Buttons[n].Width != 0)
        ++n;
    return n;
}

// Linear search of the model's host table by exact name, with the first match winning. A name the
// model lacks, such as Port49Panel on NX-730, gives null.
const PanelHostDesc *FindPanelHost(const PanelModelDesc &Model, const std::string &Name)
{
    // Stops at the end entry, whose Name is null.
    for (const PanelHostDesc *h = Model.Hosts; h->Name; ++h)
        if (Name == h->Name)
            return h;
    // Null tells the caller that this model has no host of that name.
    return nullptr;
}
