// The IPv6 neighbour table and its add dialog against the simulated switch: the synchronous
// read, an add on interface 5121, a delete, a refused creation, and the checks that refuse.
#include "dialogs/layer3_system/ARPIPV6ControlFormEditUnit.h"
#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::ScriptedBoxes;
using l3_test::SelectRow;

// Prefix of the neighbour table's columns. The expected SETs show column 3 carrying the MAC and
// column 4 the type. A row index is the interface followed by the sixteen address bytes.
const std::string Col = "1.3.6.1.4.1.32473.12.26.4.7.1.";
const std::string Fe80_5 = "FE800000000000000000000000000005";
// Fe80_5 written as sixteen decimal bytes: FE becomes 254, 80 becomes 128, the zero pairs become 0
// and the final 05 becomes 5.
const std::string Fe80_5Index = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.5";

class Ipv6NeighbourAgent : public l3_test::L3Fixture {
protected:
    void TearDown() override
    {
        Form.reset();
        L3Fixture::TearDown();
    }

    // No pumping is needed, because this form reads synchronously in its constructor. The global
    // pointers must still be set before the dialog can be used.
    void Open()
    {
        Form = std::make_unique<TARPIPV6ControlForm>(nullptr);
        ARPIPV6ControlForm = Form.get();
        Dlg = ARPIPv6ControlEditForm;
        ASSERT_NE(Dlg, nullptr);
    }

    // Unlike the route fixtures, this always opens the dialog through btnAdd, since only adding
    // uses it.
    bool InDialog(const std::function<void()> &Body)
    {
        bool open = false;
        AfterActivate run(Dlg, [&] {
            Body();
            open = Dlg->ModalResult() == mrNone;
        });
        Form->btnAdd->Click();
        EXPECT_TRUE(run.Ran());
        return open;
    }

    std::unique_ptr<TARPIPV6ControlForm> Form;
    TARPIPv6ControlEditForm *Dlg = nullptr;
};

TEST_F(Ipv6NeighbourAgent, ReadsBeforeItIsShownAndCountsTheEntries)
{
    Open();
    // The simulated switch starts with 24 neighbours. The first is on interface 1 with address
    // ...0001 and MAC 001122AA0001.
    EXPECT_EQ(Form->ListView1->Items()->Count(), 24);
    EXPECT_EQ(Form->StaticText1->Caption(), "24");
    TListItem *first = Form->ListView1->Items()->Items(0);
    EXPECT_EQ(first->Caption(), "1");
    EXPECT_EQ(first->SubItems()->Strings(0), "FE800000000000000000000000000001");
    EXPECT_EQ(first->SubItems()->Strings(1), "001122AA0001");
    EXPECT_FALSE(Form->btnDelete->Enabled());
    SelectRow(Form->ListView1, 3);
    EXPECT_TRUE(Form->btnDelete->Enabled());
}

TEST_F(Ipv6NeighbourAgent, AddWritesMacAndStaticTypeOnInterface5121WhateverRowWasSelected)
{
    Open();
    // A row is selected only to show the add ignores it and still uses interface 5121.
    SelectRow(Form->ListView1, 2);
    ScriptedBoxes boxes;
    const bool open = InDialog([&] {
        EXPECT_EQ(Dlg->edtIndex->Text(), "5121");
        EXPECT_FALSE(Dlg->edtIndex->Enabled());
        EXPECT_EQ(Dlg->cbxType->Text(), "static");
        EXPECT_FALSE(Dlg->cbxType->Enabled());
        EXPECT_EQ(Dlg->edtAddress->Text(), "");
        Dlg->edtAddress->SetText(Fe80_5);
        Dlg->edtMac->SetText("0011223344AB");
        Dlg->btnSet->Click();
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Dlg->Caption(), "ARP IPV6 Control(Add): 127.0.0.1");
    // The row index is interface 5121 followed by the address bytes.
    const std::string row = ".5121." + Fe80_5Index;
    // The twelve-character MAC text is sent as six raw bytes, for example 0011223344AB becomes 00
    // 11 22 33 44 AB. Type column 4 receives 4.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Col + "3" + row + "=" + std::string("\x00\x11\x22\x33\x44\xAB", 6),
                                                Col + "4" + row + "=4"}));
    // The new entry is added to the list locally, without a re-read, which takes it from 24 to 25
    // rows.
    EXPECT_EQ(Form->ListView1->Items()->Count(), 25);
    // The count stays the one read at creation.
    EXPECT_EQ(Form->StaticText1->Caption(), "24");
}

TEST_F(Ipv6NeighbourAgent, AnAddTheDeviceRefusesGoesToTheMemoAndClosesTheDialog)
{
    Open();
    // Passing the prefix without its trailing dot makes every SET under the table fail.
    Switch->genErrSubtree(Col.substr(0, Col.size() - 1));
    const int lines = Form->Memo1->Lines()->Count();
    const bool open = InDialog([&] {
        Dlg->edtAddress->SetText(Fe80_5);
        Dlg->edtMac->SetText("0011223344AB");
        Dlg->btnSet->Click();
    });
    // Even a refused add closes the dialog. The failure is reported as one memo line, and nothing
    // is recorded as set.
    EXPECT_FALSE(open);
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
}

TEST_F(Ipv6NeighbourAgent, AddChecksRefuseWithTheirMessage)
{
    Open();
    struct Case {
        std::string Address, Mac, Message;
    };
    // An address needs exactly 32 hex characters, so 31 or 33 characters and the colon form are
    // refused. A MAC needs twelve hex digits with no separators, so dashes and the letter G are
    // refused.
    const Case cases[] = {
        {"", "0011223344AB", "Please Set IPV6Address"},
        {std::string(31, 'A'), "0011223344AB", "Please input a valid IPv6 address"},
        {std::string(33, 'A'), "0011223344AB", "Please input a valid IPv6 address"},
        {"fe80:0000:0000:0000:0000:0000:01", "0011223344AB", "Please input a valid IPv6 address"},
        {Fe80_5, "", "Please Set MAC Address"},
        {Fe80_5, "00-11-22-33-44-AB", "Invalid MAC address"},
        {Fe80_5, "0011223344AG", "Invalid MAC address"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message + " " + c.Address + " " + c.Mac);
        ScriptedBoxes boxes;
        const bool open = InDialog([&] {
            Dlg->edtAddress->SetText(c.Address);
            Dlg->edtMac->SetText(c.Mac);
            Dlg->btnSet->Click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Message});
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(Ipv6NeighbourAgent, DeleteSendsInvalidTypeAloneForTheSelectedEntry)
{
    Open();
    {
        ScriptedBoxes boxes;
        Form->btnDelete->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Choose the item first."});
    }
    SelectRow(Form->ListView1, 1);
    Form->btnDelete->Click();
    // Deleting row 1 writes type 2 alone, indexed by interface 1 and the address ending in 2.
    EXPECT_EQ(Sets(), std::vector<std::string>{Col + "4.1.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.2=2"});
    EXPECT_FALSE(Form->btnDelete->Enabled());
    EXPECT_EQ(Form->Binder->Request->VarList.Item(2)->Access, VtAccess::readwrite);
}

TEST_F(Ipv6NeighbourAgent, AFailedDeleteGoesToTheMemoAndRestoresTheFlags)
{
    Open();
    // Only the type column fails, which is the one a delete writes.
    Switch->genErrSubtree(Col + "4");
    SelectRow(Form->ListView1, 0);
    const int lines = Form->Memo1->Lines()->Count();
    Form->btnDelete->Click();
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Form->Memo1->Lines()->Count(), lines + 1);
    // Var-list item 2 must be writable again even after the failure. The list keeps all 24 rows.
    EXPECT_EQ(Form->Binder->Request->VarList.Item(2)->Access, VtAccess::readwrite);
    EXPECT_EQ(Form->ListView1->Items()->Count(), 24);
}

}  // namespace
