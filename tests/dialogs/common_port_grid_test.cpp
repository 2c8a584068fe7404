// The port grids of the port-list dialogs: pages and visible ports per stacking mode and unit
// list, the bit-number text, the unit list some dialogs check typed ports against, and global
// port numbers as unit and port.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "platform/ComCtrls.h"
#include "platform/StdCtrls.h"
#include "support/VlanDialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using vlan_test::CheckedBoxes;
using vlan_test::ShownBoxes;
using vlan_test::ShownTabs;

// Inclusive on both ends: Range(0, 11) is the twelve indexes 0 to 11; empty when From is above To.
std::vector<int> Range(int From, int To)
{
    std::vector<int> v;
    for (int i = From; i <= To; ++i)
        v.push_back(i);
    return v;
}

// Each test gets a main window and a dialog holding a memo and three scroll boxes, one panel per
// grid.
class PortGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main = vlan_test::MakeMainWindow();
        Dialog = std::make_unique<TForm>(nullptr);
        Memo = new TMemo(Dialog.get());
        Memo->SetParent(Dialog.get());
        // The panels stand at y 0, 200 and 400, each 500 by 200.
        for (int i = 0; i < 3; ++i) {
            auto *box = new TScrollBox(Dialog.get());
            box->SetParent(Dialog.get());
            box->SetBounds(0, i * 200, 500, 200);
            Panels.push_back(box);
        }
    }

    // Options(n) takes the first n panels, so n grids are built; n above 3 runs past Panels.
    // Messages go to the memo.
    TStackPortGridOptions Options(int Grids)
    {
        TStackPortGridOptions o;
        o.Panels.assign(Panels.begin(), Panels.begin() + Grids);
        o.MessageMemo = Memo;
        return o;
    }

    vlan_test::TempCwd Cwd;
    std::unique_ptr<TMainForm> Main;
    std::unique_ptr<TForm> Dialog;
    TMemo *Memo = nullptr;
    std::vector<TWinControl *> Panels;
};

TEST_F(PortGrid, StandaloneShowsTwelvePortsWithoutTabsOnEveryGrid)
{
    TUnitInformationList units;
    TStackPortGridOptions o = Options(3);
    o.UnitList = &units;
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(Dialog.get(), o);
    ASSERT_EQ(pickers.size(), 3u);
    for (size_t g = 0; g < pickers.size(); ++g) {
        TStackingPortUitForm *p = pickers[g];
        EXPECT_EQ(p->Parent(), Panels[g]);
        EXPECT_EQ(p->Align(), alClient);
        // 64 boxes per grid, of which only indexes 0 to 11 show; box 11 is captioned "12", as
        // captions count from 1.
        EXPECT_EQ(p->PortCheckBoxes.size(), 64u);
        EXPECT_EQ(ShownBoxes(p), Range(0, 11));
        EXPECT_TRUE(ShownTabs(p).empty());
        EXPECT_EQ(p->PortCheckBoxes[11]->Caption(), "12");
    }
    // The list passed in gets one node: unit 1 with 12 ports of the stand-alone model.
    ASSERT_EQ(units.Nodes().size(), 1u);
    EXPECT_EQ(units.Nodes()[0].UnitNumber, 1);
    EXPECT_EQ(units.Nodes()[0].PortCount, 12);
    EXPECT_EQ(units.Nodes()[0].ModuleName, "NX-812G");
    // After a stand-alone build the bit text equals the 64-port text.
    EXPECT_EQ(PortBitNumberText(), PortBitNumberText(64));
    EXPECT_TRUE(Memo->Lines()->ToVector().empty());
}

TEST_F(PortGrid, StandaloneWithTwelvePagesStillShowsUnitOneOnly)
{
    TStackPortGridOptions o = Options(2);
    // 12 pages make 12 × 64 = 768 boxes, yet only unit 1's twelve show.
    o.StandalonePages = 12;
    for (TStackingPortUitForm *p : BuildStackPortGrid(Dialog.get(), o)) {
        EXPECT_EQ(p->PortCheckBoxes.size(), 768u);
        EXPECT_EQ(ShownBoxes(p), Range(0, 11));
        EXPECT_TRUE(ShownTabs(p).empty());
    }
}

TEST_F(PortGrid, StackShowsPresentUnitsWithTheirModelsOnEveryGrid)
{
    // Unit 2's NOT_EXIST model leaves it out of the shown tabs and of the unit list.
    vlan_test::MakeStack(Main.get(), {{"1", "NX-820"}, {"2", "NOT_EXIST"}, {"3", "NX-812G"}});
    TUnitInformationList units;
    TStackPortGridOptions o = Options(2);
    o.UnitList = &units;
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(Dialog.get(), o);
    // Unit 1 (NX-820) has 27 ports, indexes 0 to 26; unit 3 starts at (3 − 1) × 64 = 128 and shows
    // 12, indexes 128 to 139.
    std::vector<int> expected = Range(0, 26);
    for (int i : Range(128, 139))
        expected.push_back(i);
    ASSERT_EQ(pickers.size(), 2u);
    for (TStackingPortUitForm *p : pickers) {
        EXPECT_EQ(p->PortCheckBoxes.size(), 768u);
        EXPECT_EQ(ShownBoxes(p), expected);
        EXPECT_EQ(ShownTabs(p), (std::vector<std::string>{"Unit1 NX-820", "Unit3 NX-812G"}));
        // Unit 2's page still exists, captioned without a model, though its tab is not shown.
        EXPECT_EQ(p->UnitPages[1]->Caption(), "Unit2");
    }
    ASSERT_EQ(units.Nodes().size(), 2u);
    EXPECT_EQ(units.Find(1)->PortCount, 27);
    EXPECT_EQ(units.Find(3)->ModuleName, "NX-812G");
    EXPECT_EQ(units.Find(2), nullptr);
    // With stacking the bit text spans all 768 numbers.
    EXPECT_EQ(PortBitNumberText(), PortBitNumberText(768));
}

TEST_F(PortGrid, StackWithAnUnknownModelOrUnitNumberKeepsGoing)
{
    // "x" is not a number and NX-999 is no known model; neither stops the build. Unit 4 starts at
    // (4 − 1) × 64 = 192 and shows 26, indexes 192 to 217.
    vlan_test::MakeStack(Main.get(), {{"x", "NX-820G"}, {"2", "NX-999"}, {"4", "NX-710P"}});
    TUnitInformationList units;
    TStackPortGridOptions o = Options(1);
    o.UnitList = &units;
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(Dialog.get(), o);
    ASSERT_EQ(pickers.size(), 1u);
    // Unit 2's tab shows without boxes; unit 4 shows all of its 26.
    EXPECT_EQ(ShownTabs(pickers[0]), (std::vector<std::string>{"Unit2 NX-999", "Unit4 NX-710P"}));
    EXPECT_EQ(ShownBoxes(pickers[0]), Range(192, 217));
    ASSERT_EQ(units.Nodes().size(), 3u);
    // The unit number "x" is kept as -1.
    EXPECT_EQ(units.Nodes()[0].UnitNumber, -1);
    EXPECT_EQ(units.Find(2)->PortCount, 0);
}

TEST_F(PortGrid, FirstPortThatIsNotANumberEndsTheBuildIntoTheMemo)
{
    vlan_test::MakeStack(Main.get(), {{"1", "NX-812G"}, {"2", "NX-812G"}});
    // Unit 2's first port is not a number: the build stops there with unit 1's twelve shown and
    // the conversion message in the memo.
    DeviceContext.Units[1].FirstPort = "first";
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(Dialog.get(), Options(1));
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(ShownBoxes(pickers[0]), Range(0, 11));
    EXPECT_EQ(Memo->Lines()->ToVector(), std::vector<std::string>{"'first' is not a valid integer value"});
}

TEST_F(PortGrid, FailureGoesToAStatusPanelWhenThatIsTheSink)
{
    vlan_test::MakeStack(Main.get(), {{"1", "NX-812G"}});
    // With no memo the message goes to the status panel.
    DeviceContext.Units[0].FirstPort = "?";
    TStatusBar bar(Dialog.get());
    TStatusPanel *panel = bar.Panels()->Add();
    TStackPortGridOptions o = Options(1);
    o.MessageMemo = nullptr;
    o.MessagePanel = panel;
    BuildStackPortGrid(Dialog.get(), o);
    EXPECT_EQ(panel->Text(), "'?' is not a valid integer value");
}

// With no main window the grids go by the device context alone: its stacking mode and units,
// and a context without units asks its listener for a read of the unit table.
class PortGridContextOnly : public ::testing::Test {
protected:
    // Reset before and after so no context state passes between tests.
    void SetUp() override { DeviceContext = TDeviceContext(); }
    void TearDown() override { DeviceContext = TDeviceContext(); }
};

TEST_F(PortGridContextOnly, StackFromTheContextAndAReadAskedWhenItHasNoUnits)
{
    ASSERT_EQ(MainForm, nullptr);
    DeviceContext.ST_StackMode = "enabled";
    // The middle strings 1, 65 and 129 match the global first ports (unit − 1) × 64 + 1.
    DeviceContext.Units = {{"1", "1", "NX-812G"}, {"2", "65", "NOT_EXIST"}, {"3", "129", "NX-710P"}};
    int reads = 0;
    DeviceContext.ReadUnitTable = [&reads] { ++reads; };
    TForm first(nullptr);
    TStackPortGridOptions options;
    options.Panels = {&first};
    options.CheckUnitListFirst = true;
    std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(&first, options);
    ASSERT_EQ(pickers.size(), 1u);
    // Unit 1 (NX-812G) shows 0 to 11; unit 3 (NX-710P) shows 26 from 128, up to 153.
    std::vector<int> expected = Range(0, 11);
    for (int i : Range(128, 153))
        expected.push_back(i);
    EXPECT_EQ(ShownBoxes(pickers[0]), expected);
    EXPECT_EQ(ShownTabs(pickers[0]), (std::vector<std::string>{"Unit1 NX-812G", "Unit3 NX-710P"}));
    // Units are present, so no read is asked.
    EXPECT_EQ(reads, 0);

    // With no units the grid shows no tabs and ReadUnitTable is called once.
    DeviceContext.Units.clear();
    TForm second(nullptr);
    options.Panels = {&second};
    pickers = BuildStackPortGrid(&second, options);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_TRUE(ShownTabs(pickers[0]).empty());
    EXPECT_EQ(reads, 1);

    // Stand-alone: one unit of the stand-alone model, whatever the units say.
    DeviceContext.ST_StackMode = "disabled";
    TForm third(nullptr);
    options.Panels = {&third};
    pickers = BuildStackPortGrid(&third, options);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(ShownBoxes(pickers[0]), Range(0, 11));
    // Stand-alone asks no read, though the unit list is still empty.
    EXPECT_EQ(reads, 1);
}

TEST(PortBitNumbers, SixtyFourNumbersWithoutBlanks)
{
    // 64 numbers 0 to 63, comma separated without spaces: 63 commas; the 768-port text ends with
    // ",767".
    const std::string text = PortBitNumberText(64);
    EXPECT_EQ(text.rfind("0,1,2,", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 6), ",62,63");
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 63);
    EXPECT_EQ(text.find(' '), std::string::npos);
    const std::string stacked = PortBitNumberText(768);
    EXPECT_EQ(std::count(stacked.begin(), stacked.end(), ','), 767);
    EXPECT_EQ(stacked.substr(stacked.size() - 4), ",767");
}

TEST(GlobalPorts, UnitAndPortBothWays)
{
    struct Case {
        int Global, Unit, Port;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {12, 1, 12}, {64, 1, 64}, {65, 2, 1}, {128, 2, 64}, {700, 11, 60}, {768, 12, 64}};
    for (const Case &c : cases) {
        // Starting at -9, a call that writes nothing fails the checks.
        int32_t u = -9, p = -9;
        GlobalPortToUnitPort(c.Global, u, p);
        EXPECT_EQ(u, c.Unit) << c.Global;
        EXPECT_EQ(p, c.Port) << c.Global;
        // Zero is checked one way only.
        if (c.Global) {
            EXPECT_EQ(UnitPortToGlobalPort(c.Unit, c.Port), c.Global);
        }
    }
}

}  // namespace
