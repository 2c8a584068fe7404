// The stack-unit port picker: pages per unit, present ports only, the row layout, and the
// calling order the port-list dialogs use against the main window's stacking mode and unit list.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "front_panels/ModelPorts.h"
#include "platform/DateTime.h"
#include "support/KitTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kit_test::TempCwd;

class PortPicker : public ::testing::Test {
protected:
    // Builds the main window whose stacking-mode caption and unit list Fill reads, then fills a
    // host form with the picker and shows it.
    void SetUp() override
    {
        Main = kit_test::MakeMainWindow();
        Host = std::make_unique<TForm>(nullptr);
        Picker = new TStackingPortUitForm(Host.get());
        Picker->SetParent(Host.get());
        Picker->SetAlign(alClient);
        Picker->Show();
    }

    // One unit-list row: unit id, then MAC, start port, port range, LEDs, mode, version, module.
    void AddUnit(const std::string &Unit, const std::string &Module)
    {
        TListItem *row = Main->UnitListView->Items()->Add();
        row->SetCaption(Unit);
        // Start ports are 64 apart: unit "3" gives (3 - 1) * 64 + 1 = 129. Read by position, the
        // sub-items put the start port in column 2 and the module in column 7, which is what Fill
        // uses.
        const int start = (StrToInt(Unit) - 1) * 64 + 1;
        for (const std::string &s : {std::string("00AABB0000" + Unit), IntToStr(start), std::string("64"),
                                     std::string(""), std::string("1"), std::string("1.00"), Module})
            row->SubItems()->Add(s);
    }

    // What a port-list dialog does: stand-alone one page, else twelve with the present shown.
    void Fill()
    {
        // Any caption other than "enabled" counts as stand-alone, giving one 64-box page with the
        // NX-812G's ports shown. A stack gets twelve 64-port pages, and then each listed unit not
        // marked NOT_EXIST shows its model's port count from its start port.
        if (Main->ST_StackMode->Caption() != "enabled") {
            Picker->AddUnitPage("Unit1", 1, 64, 12);
            Picker->ShowUnitPorts("1", "NX-812G", 1, GetModelPortCount("NX-812G"), 12);
            return;
        }
        for (int n = 1; n <= 12; ++n)
            Picker->AddUnitPage("Unit" + IntToStr(n), (n - 1) * 64 + 1, 64, 12);
        TListItems *units = Main->UnitListView->Items();
        for (int r = 0; r < units->Count(); ++r) {
            const std::string module = units->Items(r)->ColumnText(7);
            if (module != "NOT_EXIST")
                Picker->ShowUnitPorts(units->Items(r)->Caption(), module, StrToInt(units->Items(r)->ColumnText(2)),
                                      GetModelPortCount(module), 12);
        }
    }

    std::vector<int> ShownBoxes() const
    {
        std::vector<int> shown;
        for (size_t i = 0; i < Picker->PortCheckBoxes.size(); ++i)
            if (Picker->PortCheckBoxes[i]->Visible())
                shown.push_back(static_cast<int>(i));
        return shown;
    }

    std::vector<std::string> Tabs() const
    {
        std::vector<std::string> tabs;
        for (TTabSheet *page : Picker->UnitPages)
            if (page->TabVisible())
                tabs.push_back(page->Caption());
        return tabs;
    }

    TempCwd Cwd;
    std::unique_ptr<TMainForm> Main;
    std::unique_ptr<TForm> Host;
    TStackingPortUitForm *Picker = nullptr;
};

// Returns Count consecutive integers starting at First.
std::vector<int> Range(int First, int Count)
{
    std::vector<int> r;
    for (int i = 0; i < Count; ++i)
        r.push_back(First + i);
    return r;
}

TEST_F(PortPicker, LayoutOfTheForm)
{
    EXPECT_EQ(Picker->Name, "StackingPortUitForm");
    EXPECT_EQ(Picker->BorderStyle(), bsNone);
    EXPECT_EQ(Picker->Caption(), "Form");
    EXPECT_EQ(Picker->UnitPageControl->Align(), alClient);
    EXPECT_TRUE(Picker->PortCheckBoxes.empty());
}

// The single page holds 64 boxes but shows only the NX-812G's 12. The page itself is visible even
// though no tab is.
TEST_F(PortPicker, StandAloneSwitchShowsTwelvePortsWithoutTab)
{
    Main->ST_StackMode->SetCaption("disabled");
    Fill();
    ASSERT_EQ(Picker->UnitPages.size(), 1u);
    ASSERT_EQ(Picker->PortCheckBoxes.size(), 64u);
    EXPECT_TRUE(Tabs().empty());
    EXPECT_TRUE(Picker->UnitPages[0]->Visible());
    EXPECT_EQ(Picker->UnitPages[0]->Caption(), "Unit1 NX-812G");
    EXPECT_EQ(ShownBoxes(), Range(0, 12));
    EXPECT_EQ(Picker->PortCheckBoxes[0]->Caption(), "1");
    EXPECT_EQ(Picker->PortCheckBoxes[63]->Caption(), "64");
}

TEST_F(PortPicker, StackOfUnitsOneAndThree)
{
    Main->ST_StackMode->SetCaption("enabled");
    AddUnit("1", "NX-840");
    AddUnit("2", "NOT_EXIST");
    AddUnit("3", "NX-812G");
    Fill();
    // Twelve pages of 64 make 768 boxes. Unit 2 is NOT_EXIST, so its page keeps no tab.
    ASSERT_EQ(Picker->UnitPages.size(), 12u);
    ASSERT_EQ(Picker->PortCheckBoxes.size(), 768u);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Unit1 NX-840", "Unit3 NX-812G"}));
    std::vector<int> expected = Range(0, 50);       // unit 1: the NX-840's 50 front ports
    for (int i : Range(128, 12))                     // unit 3: from the 129th box on
        expected.push_back(i);
    EXPECT_EQ(ShownBoxes(), expected);
    // Unit 3's first box is its port 1, global port 129, bit 128 of the port list.
    EXPECT_EQ(Picker->PortCheckBoxes[128]->Caption(), "1");
    // A box's grandparent is its page, and unit 3's page is index 2.
    EXPECT_EQ(Picker->PortCheckBoxes[128]->Parent()->Parent(), Picker->UnitPages[2]);
}

// With twelve to a row, port 13 (index 12) starts row two at column 0. With ten to a row it lands
// at column 2. A box is as wide as its digit count times the font size plus 3 sizes, so port 1 is
// 4s wide and port 13 is 5s.
TEST_F(PortPicker, RowsOfTwelveOrOfTenWithDeviceInfo)
{
    struct Case {
        const char *Name;
        bool DeviceInfo;
        int Column;  // of port 13, counted from 0
    };
    for (const Case &c : {Case{"twelve to a row", false, 0}, Case{"ten to a row", true, 2}}) {
        SCOPED_TRACE(c.Name);
        if (c.DeviceInfo)
            Cwd.WriteFile("DeviceInfo.ini", "");  // its presence alone counts
        // A separate picker is built after the file check so each case reads the working directory
        // afresh. The file-free case runs first because the written file stays for later cases.
        TStackingPortUitForm picker(nullptr);
        picker.AddUnitPage("Unit1", 1, 64, 12);
        TCheckBox *first = picker.PortCheckBoxes[0];
        TCheckBox *port13 = picker.PortCheckBoxes[12];
        const int s = first->Font()->Size();
        EXPECT_EQ(first->Left(), 20);
        EXPECT_EQ(first->Top(), 4);
        EXPECT_EQ(first->Width(), 1 * s + 3 * s);
        EXPECT_EQ(port13->Left(), c.Column * s * 5 + 20);
        EXPECT_EQ(port13->Top(), first->Height() + 4);
        EXPECT_EQ(port13->Width(), 2 * s + 3 * s);
        // Boxes and tabs stay hidden until ShowUnitPorts is called.
        EXPECT_FALSE(port13->Visible());
        EXPECT_FALSE(picker.UnitPages[0]->TabVisible());
    }
}

TEST_F(PortPicker, BadUnitsChangeNothing)
{
    Main->ST_StackMode->SetCaption("enabled");
    for (int n = 1; n <= 2; ++n)
        Picker->AddUnitPage("Unit" + IntToStr(n), (n - 1) * 64 + 1, 64, 12);
    Picker->ShowUnitPorts("x1", "NX-812G", 1, 12, 12);   // not a number
    Picker->ShowUnitPorts("5", "NX-812G", 1, 12, 12);    // no such page
    EXPECT_TRUE(Tabs().empty());
    EXPECT_TRUE(ShownBoxes().empty());
    // A count past the last box shows what there is and stops quietly.
    Picker->ShowUnitPorts("2", "NX-840", 65, 100, 12);
    EXPECT_EQ(Tabs(), std::vector<std::string>{"Unit2 NX-840"});
    EXPECT_EQ(ShownBoxes(), Range(64, 64));
}

// ClearAllPorts also unchecks box 40, which a 12-port switch never shows.
TEST_F(PortPicker, ClearAllPortsUnchecksHiddenBoxesToo)
{
    Main->ST_StackMode->SetCaption("disabled");
    Fill();
    Picker->PortCheckBoxes[3]->SetChecked(true);
    Picker->PortCheckBoxes[40]->SetChecked(true);  // not shown on a 12-port switch
    Picker->ClearAllPorts();
    for (TCheckBox *box : Picker->PortCheckBoxes)
        EXPECT_FALSE(box->Checked());
}

// Model names match regardless of case, but a trailing space, an unlisted model or an empty name
// gives 0 ports.
TEST(ModelPorts, FrontPortsByModelName)
{
    struct Case {
        const char *Model;
        int Ports;
    };
    for (const Case &c : {Case{"NX-710P", 26}, Case{"NX-820G", 27}, Case{"NX-820", 27}, Case{"NX-840", 50},
                          Case{"nx-840", 50}, Case{"NX-840 ", 0}, Case{"NX-812G", 12}, Case{"nx-812g", 12},
                          Case{"NX-710", 0}, Case{"NX-711", 0}, Case{"NX-730", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.Model);
        EXPECT_EQ(GetModelPortCount(c.Model), c.Ports);
    }
}

}  // namespace
