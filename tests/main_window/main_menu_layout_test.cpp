// The menu tree as data: well formed, names unique, captions and places exact.
#include "main_window/MainMenuLayout.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Menus.h"

namespace {

// The table is a flattened tree read top to bottom. The first row is at level 0, and each later
// row may go at most one level deeper than the row before it, though it may close any number of
// levels at once. For example, levels 0,1,2,0 pass and 0,2 fails.
TEST(MainMenuLayoutTest, RowsNestOneLevelAtATime)
{
    ASSERT_GT(MainMenuLayoutCount, 0u);
    EXPECT_EQ(MainMenuLayout[0].Level, 0);
    for (size_t i = 1; i < MainMenuLayoutCount; ++i)
        EXPECT_LE(MainMenuLayout[i].Level, MainMenuLayout[i - 1].Level + 1) << MainMenuLayout[i].Name;
}

TEST(MainMenuLayoutTest, ComponentNamesAreUniqueWithoutRegardToCase)
{
    // The set starts with four names already taken, so a row that reuses any of them, in any
    // letter case, fails as a duplicate.
    std::set<std::string> seen{"mainmenu1", "portinfopopupmenu", "portinformation2", "portconfiguration1"};
    for (size_t i = 0; i < MainMenuLayoutCount; ++i) {
        std::string lower = MainMenuLayout[i].Name;
        // std::tolower is given the byte as unsigned char because passing a negative char value to
        // it is undefined.
        for (char &c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // insert reports false for a name already seen, and the message names the row that
        // clashes.
        EXPECT_TRUE(seen.insert(lower).second) << MainMenuLayout[i].Name;
    }
}

TEST(MainMenuLayoutTest, TopLevelMenusInOrder)
{
    // Only level-0 captions are collected, in table order, and they must equal the ten menus
    // exactly, with none extra or missing.
    std::vector<std::string> top;
    for (size_t i = 0; i < MainMenuLayoutCount; ++i)
        if (MainMenuLayout[i].Level == 0)
            top.push_back(MainMenuLayout[i].Caption);
    EXPECT_EQ(top, (std::vector<std::string>{"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3",
                                             "Security Management", "Layer 2 Management", "Layer 3 Management",
                                             "Single IP", "Help"}));
}

// The path of captions from the top to an item, joined by " > ".
std::string PathOf(const TMenuItem *item)
{
    std::string path = item->Caption();
    // The loop stops before the parentless root, so the main menu itself never shows in the path
    // and a top-level item's path is just its own caption.
    for (const TMenuItem *p = item->Parent(); p && p->Parent(); p = p->Parent())
        path = p->Caption() + " > " + path;
    return path;
}

// One expected placement: the component name to look up, the caption path PathOf must give for it,
// and its visibility after the menu is built.
struct PlaceCase {
    const char *Name;
    const char *Path;
    bool Visible;
};

// Paths are compared byte for byte, so the trailing spaces and doubled spaces in some captions are
// part of what is checked. A separator's caption is "-", as in the N3 row.
const PlaceCase Places[] = {
    {"Information3", "Basic Configuration > Device Management > System Information", true},
    {"RefreshPanel1", "Basic Configuration > Device Management > Refresh Panel", false},
    {"RefreshPanel2", "Basic Configuration > Refresh Panel", true},
    {"Unitinformation1", "Basic Configuration > Equipment Management > Unit information", false},
    {"MultipleConfigControl1",
     "Basic Configuration > Agent Management > Multiple Config Management > Multiple Config Control", true},
    {"Multipleimagemanagement1", "Basic Configuration > Agent Management > Multiple Image Management", true},
    {"FileDelete1", "Basic Configuration > File System > File Control > File Delete", true},
    {"N3", "Basic Configuration > -", false},
    {"N8021d1", "Bridge > 802.1d ", true},
    {"Information2", "Bridge > Spanning Tree > STP Control ", true},
    {"PortTable", "Bridge > Spanning Tree > STP Port Table", false},
    {"DoubleVlanControlTable1", "VLAN > Double VLAN > Double VLAN Control  Table", true},
    {"DoubleVLAN1", "VLAN > Double VLAN", false},
    {"UnicastInformation1", "VLAN > 802.1Q > Static Filtering  > Unicast Information", true},
    {"PortOverFlow1", "VLAN > 802.1P > High Capacity > Port Overflow", false},
    {"MessageProcessingandDispatching1", "SNMP V3 > Message Processing and Dispatching", true},
    {"CommunityTargetAddressTable", "SNMP V3 > SNMP Target MIB > Target Address Table", true},
    {"TargetAddressTable1", "SNMP V3 > Community > Target Address Table", true},
    {"StatisticTable1",
     "Security Management > 802.1X > MAC Base Authentication > EAP Over Land  Frames Statistic Table", true},
    {"ServiceTable1", "Security Management > RADIUS Management > Accounting Control > Service Table", false},
    {"PortSercurityDelete1", "Layer 2 Management > Port Management > Port Security Management > Port Security Delete",
     true},
    {"TrafficSegmentationTable1", "Layer 2 Management > Traffic Segmentation Table ", true},
    {"PayloadRule1", "Layer 2 Management > Access Control Information > Payload Rule", false},
    {"Portinformation4", "Layer 2 Management > PoE > Port information", true},
    {"MD5Table1", "Layer 3 Management > MD5 Information ", true},
    {"LsdbInfo1", "Layer 3 Management > OSPF (RFC1850) > Lsdb  Info", true},
    {"PIMCandidateRPManagement1", "Layer 3 Management > PIM > PIM Candidate RP  Management", false},
    {"ARPControlIPv61", "Layer 3 Management > IPV6 Management > IPv6 Static ARP", true},
    {"MSTrapMessage1", "Single IP > MS Trap Message", false},
    {"Help2", "Help > Help", true},
    {"Test", "Help > Test", false},
};

// Parameterised cases are named in the output by component name instead of a byte dump of the
// struct.
void PrintTo(const PlaceCase &c, std::ostream *os) { *os << c.Name; }

class MainMenuPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MainMenuPlaceTest, ItemSitsWhereTheMenuShowsIt)
{
    // The menu is created with the stack owner and is not deleted here. Items are found by name
    // through that owner, so BuildMainMenu has to make them the owner's components.
    TComponent owner(nullptr);
    auto *menu = new TMainMenu(&owner);
    BuildMainMenu(menu, &owner);
    // The cast gives null both for a missing name and for a component that is not a menu item, and
    // the ASSERT ends the case before either is dereferenced.
    auto *item = dynamic_cast<TMenuItem *>(owner.FindComponent(GetParam().Name));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(PathOf(item), GetParam().Path);
    EXPECT_EQ(item->Visible(), GetParam().Visible);
}

// One test instance runs for each row of Places.
INSTANTIATE_TEST_SUITE_P(Places, MainMenuPlaceTest, ::testing::ValuesIn(Places));

TEST(MainMenuLayoutTest, SeparatorsAreMenuSeparators)
{
    TComponent owner(nullptr);
    auto *menu = new TMainMenu(&owner);
    BuildMainMenu(menu, &owner);
    // Each listed name must exist and carry the "-" caption. The ASSERT inside the loop ends the
    // whole test at the first missing name, so later names go unchecked.
    for (const char *name : {"N2", "N8", "N9", "N24", "N16", "N5", "N6", "N26", "N15", "N13", "N14", "N17"}) {
        auto *item = dynamic_cast<TMenuItem *>(owner.FindComponent(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->Caption(), "-") << name;
    }
}

}  // namespace
