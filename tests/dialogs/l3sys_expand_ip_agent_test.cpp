// The routing table view against the simulated switch: it reads and counts the routes, shows the
// selected route's index values, clears them on refresh and writes nothing.
#include "dialogs/layer3_system/ExpandIPUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using l3_test::PumpUntil;
using l3_test::SelectRow;

class ExpandIPAgent : public l3_test::L3Fixture {
protected:
    // The form, and its binder with it, is freed before the base fixture's own teardown runs.
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }
    std::unique_ptr<TExpandIPForm> Form;
};

TEST_F(ExpandIPAgent, ListsAndCountsTheRoutesAndShowsTheSelectedIndex)
{
    Form = std::make_unique<TExpandIPForm>(nullptr);
    EXPECT_EQ(Form->Caption(), "Routing Table");
    // The simulated switch holds eight routes, and the counter caption matches the listed rows.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 8 && !Form->Binder->Busy; }));
    EXPECT_EQ(Form->StaticText1->Caption(), "8");
    EXPECT_NE(Form->StatusBar1->Panels()->Items(0)->Text().find("(VtSNMP++) Ok!"), std::string::npos);
    EXPECT_EQ(Form->ListView1->Columns()->Count(), 16);

    SelectRow(Form->ListView1, 2);
    // The selected route fills the four index edits: destination, mask, TOS and next hop.
    EXPECT_EQ(Form->IPEdit->Text(), "10.90.90.1");
    EXPECT_EQ(Form->NetMaskEdit->Text(), "255.255.255.0");
    EXPECT_EQ(Form->TOSEdit->Text(), "2");
    EXPECT_EQ(Form->NextHopEdit->Text(), "10.90.90.1");

    Form->GetButton->Click();
    // Refresh empties the edits at once, before the new read has ended.
    EXPECT_EQ(Form->IPEdit->Text(), "");
    EXPECT_EQ(Form->NextHopEdit->Text(), "");
    ASSERT_TRUE(PumpUntil([&] { return Form->ListView1->Items()->Count() == 8 && !Form->Binder->Busy; }));
    EXPECT_TRUE(Sets().empty());
}

TEST_F(ExpandIPAgent, AnEmptyTableShowsACountOfZero)
{
    // With the route table's subtree removed, the walk finds no rows, and the counter still shows
    // 0 rather than staying empty.
    Switch->removeSubtree("1.3.6.1.2.1.4.24.4");
    Form = std::make_unique<TExpandIPForm>(nullptr);
    ASSERT_TRUE(l3_test::WaitIdle(Form->Binder));
    EXPECT_EQ(Form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(Form->StaticText1->Caption(), "0");
}

}  // namespace
