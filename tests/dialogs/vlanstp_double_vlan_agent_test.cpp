// The double VLAN table dialog on the simulated switch: what it lets the user do follows the
// global state read when it opens, and its writes send the whole row.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/DoubleVLANUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/VlanStpAgentSupport.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vsa_test::PumpUntil;

// Tests the double VLAN table dialog against the simulated switch. Open sets the global state
// scalar State before the form exists, because the constructor reads it first. Only when it is
// readable does the constructor create TableRequest and the port grids and read the table. Open
// then clears the switch's write record so each test sees only its own writes. Row writes go to
// the table columns under Col with the row index appended. Sent shows each written value as raw
// bytes, so bitmaps and TPIDs can be compared with Octets.
const std::string State = "1.3.6.1.4.1.32473.12.28.1.1.0";
const std::string Col = "1.3.6.1.4.1.32473.12.28.3.1.1.";

// Each int becomes one char, so Octets({0x81, 0x00}) is the two-byte string for TPID 8100.
std::string Octets(std::initializer_list<int> Bytes)
{
    std::string s;
    for (int b : Bytes)
        s += static_cast<char>(b);
    return s;
}

class DoubleVlanAgent : public vsa_test::DeviceFixture {
protected:
    std::unique_ptr<TDoubleVLANForm> Open(const char *GlobalState)
    {
        Switch->setValue(State, "integer", GlobalState);
        auto form = std::make_unique<TDoubleVLANForm>(nullptr);
        // TableRequest stays null when the state could not be read, and then there is no table
        // read to wait for.
        if (form->TableRequest) {
            EXPECT_TRUE(PumpUntil([&] { return form->TableRequest->Busy == 0; }));
        }
        Switch->clearSetRecord();
        return form;
    }
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> out;
        // bytes() gives the raw encoded value, unlike the value field that Sets() uses.
        for (const auto &r : Switch->setRecord())
            out.push_back(r.oid + "=" + r.bytes());
        return out;
    }
};

TEST_F(DoubleVlanAgent, TheGlobalStateDecidesTabsAndButtons)
{
    struct Case {
        const char *State;
        const char *Shown, *Message;
        bool Uplink, Access, Unknown, Add;
    };
    // State 3 (enabled) shows the uplink and access tabs and allows Add. State 2 (disabled) shows
    // only the unknown tab. State 1 (other) shows none of them and disables Add.
    const Case cases[] = {
        {"3", "enabled", ", you can config!", true, true, false, true},
        {"2", "disabled", ", you can't config!", false, false, true, false},
        {"1", "other", ", you can't config!", false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.State);
        auto form = Open(c.State);
        EXPECT_EQ(form->lbState->Caption(), c.Shown);
        EXPECT_EQ(form->lbmsg->Caption(), c.Message);
        EXPECT_EQ(form->tbsUplink->TabVisible(), c.Uplink);
        EXPECT_EQ(form->tbsAccess->TabVisible(), c.Access);
        EXPECT_EQ(form->tbsUnknow->TabVisible(), c.Unknown);
        EXPECT_EQ(form->AddBtn->Enabled(), c.Add);
        // In every state, Set and Delete wait for a selected row.
        EXPECT_FALSE(form->SetBtn->Enabled());
        EXPECT_FALSE(form->DeleteBtn->Enabled());
        EXPECT_EQ(form->lvDoubleVLAN->Items()->Count(), 1);
        // The grid holds 64 boxes, one per bit of the 8-byte port bitmaps sent below.
        EXPECT_EQ(form->UplinkGrid->PortCheckBoxes.size(), 64u);
    }
}

TEST_F(DoubleVlanAgent, AddSendsTheWholeRowWhateverTheStatusShows)
{
    auto form = Open("3");
    form->edtID->SetText("7");
    form->edtName->SetText("outer7");
    // The TPID text is hex: "8100" is sent as the bytes 0x81 0x00.
    form->edtTPID->SetText("8100");
    // Box 1 is the second port, counted from the top bit, so the first byte is 0x40. Access box 2
    // gives 0x20.
    form->UplinkGrid->PortCheckBoxes[1]->SetChecked(true);
    form->AccessGrid->PortCheckBoxes[2]->SetChecked(true);
    form->cbxStatus->SetItemIndex(form->cbxStatus->Items()->IndexOf("createAndGo"));
    // Add writes columns 2, 3, 4, 5 and 9 at index 7, taken from edtID, with 4 in column 9. The
    // table read that follows shows a second row.
    form->AddBtnClick(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->TableRequest->Busy == 0 && form->lvDoubleVLAN->Items()->Count() == 2; }));
    EXPECT_EQ(Sent(), (std::vector<std::string>{Col + "2.7=outer7", Col + "3.7=" + Octets({0x81, 0x00}),
                                                Col + "4.7=" + Octets({0x40, 0, 0, 0, 0, 0, 0, 0}),
                                                Col + "5.7=" + Octets({0x20, 0, 0, 0, 0, 0, 0, 0}),
                                                Col + "9.7=4"}));
}

TEST_F(DoubleVlanAgent, DeleteSendsTheCompleteRowWithDestroy)
{
    auto form = Open("3");
    TListView *lv = form->lvDoubleVLAN;
    // Selecting the row enables Delete and locks the ID field, because the index comes from the
    // row.
    gui_test::MouseClickRow(lv, 0);
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->edtID->Enabled());
    form->DeleteBtnClick(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form->TableRequest->Busy == 0 && lv->Items()->Count() == 0; }));
    const auto record = Switch->setRecord();
    // Delete sends the same five columns for row 1, from column 2 first to column 9 last, with 6
    // in column 9.
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[0].oid, Col + "2.1");
    EXPECT_EQ(record[4].oid, Col + "9.1");
    EXPECT_EQ(record[4].value, "6");
}

TEST_F(DoubleVlanAgent, UnreadableStateLeavesTheDialogInert)
{
    const vt_test::ProductTimeouts silent;  // the stalled read goes unanswered
    // The stalled subtree covers the global state scalar, so the constructor's read goes
    // unanswered.
    Switch->stallSubtree("1.3.6.1.4.1.32473.12.28.1");
    auto form = std::make_unique<TDoubleVLANForm>(nullptr);
    // The constructor reports the unreadable state in a single box.
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Can't get the global state.Can not config"});
    EXPECT_EQ(form->TableRequest, nullptr);
    EXPECT_EQ(form->UplinkGrid, nullptr);
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->tbsUnknow->TabVisible());
    EXPECT_EQ(form->lbState->Caption(), "");
    form->RefreshBtnClick(nullptr);  // no table binder: nothing to read
    TCloseAction action = caHide;
    // Closing the form releases StateRequest, leaving it null.
    form->FormClose(nullptr, action);
    EXPECT_EQ(form->StateRequest, nullptr);
}

}  // namespace
