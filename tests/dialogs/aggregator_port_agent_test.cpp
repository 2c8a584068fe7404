// The LACP port table dialog against the simulated switch: the asynchronous read with its ready
// flag, the write of the selected port's admin values, and the partner system ID check.
#include "dialogs/layer2/AggregatorPortTableFormUnit.h"

#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/PortDialogsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using port_test::PumpUntil;
using port_test::ScriptedBoxes;

// Prefix of the port table's columns; each test appends the column number and the row index, so
// "20.1" is column 20 of row 1.
const std::string Lacp = "1.3.6.1.4.1.32473.12.4.1.2.1.1.";

// Sets() gives the SET requests the simulated switch received, as "oid=value" text in the order
// they came.
class AggregatorPortAgent : public port_test::SwitchFixture {
protected:
    // Waits for both the ready flag and an idle binder; returns false when PumpUntil gives up, so
    // callers wrap it in ASSERT_TRUE.
    static bool ReadEnded(TAggregatorPortTableForm &Form)
    {
        return PumpUntil([&] { return Form.Ready && Form.Binder->Busy == 0; });
    }
    // A mouse press on the row, as the window system delivers it to the shown form.
    static void Select(TAggregatorPortTableForm &Form, int Row)
    {
        // Shown first, as the click goes through the window system to the form's list.
        Form.Show();
        gui_test::MouseClickRow(Form.ListView1, Row);
    }
    // Checked[0] goes to StateBoxes[First], Checked[1] to the next box, and so on for
    // Checked.size() boxes.
    static void SetBoxes(TAggregatorPortTableForm &Form, int First, const std::vector<bool> &Checked)
    {
        for (size_t b = 0; b < Checked.size(); ++b)
            Form.StateBoxes[First + static_cast<int>(b)]->SetChecked(Checked[b]);
    }
};

TEST_F(AggregatorPortAgent, EditWritesTheSelectedPortsAdminValues)
{
    // Seeds row 1's column 20 with the byte A0, 10100000, so after the row is selected boxes 0 and
    // 2 are checked and box 1 is not.
    Switch->setValue(Lacp + "20.1", "octet", "A0");
    TAggregatorPortTableForm form(nullptr);
    // While the first read runs the form is not ready and Edit stays disabled.
    EXPECT_FALSE(form.Ready);
    EXPECT_FALSE(form.btnEdit->Enabled());
    ASSERT_TRUE(ReadEnded(form));
    const int rows = form.ListView1->Items()->Count();
    ASSERT_GT(rows, 0);
    // The count caption equals the number of rows read.
    EXPECT_EQ(form.StaticText1->Caption(), std::to_string(rows));
    EXPECT_EQ(form.ListView1->Columns()->Count(), 24);
    EXPECT_TRUE(form.edtActorKey->Enabled());

    Select(form, 0);
    EXPECT_TRUE(form.btnEdit->Enabled());
    EXPECT_EQ(form.edtPartnerID->Text(), "001122AA0001");
    EXPECT_TRUE(form.StateBoxes[0]->Checked());
    EXPECT_FALSE(form.StateBoxes[1]->Checked());
    EXPECT_TRUE(form.StateBoxes[2]->Checked());

    form.edtActorKey->SetText("7");
    // Mixed case on purpose: the SET carries the ID upper-cased, 00A0C9FFEE01.
    form.edtPartnerID->SetText("00a0C9FFee01");
    form.edtPartnerKey->SetText("65535");
    // Boxes 0 to 7 make column 20's byte with box 0 as the highest bit: 01000001 is sent as "41".
    // Box 16 alone below gives 10000000, sent as "80" for column 22.
    SetBoxes(form, 0, {false, true, false, false, false, false, false, true});
    SetBoxes(form, 16, {true, false, false, false, false, false, false, false});
    form.btnEdit->Click();
    // Waits for all five SETs as well as the read that follows the write.
    ASSERT_TRUE(PumpUntil([&] { return form.Ready && form.Binder->Busy == 0 && Sets().size() == 5; }));
    // Order: actor key, partner ID, partner key, then the two state bytes.
    EXPECT_EQ(Sets(), (std::vector<std::string>{Lacp + "4.1=7", Lacp + "8.1=00A0C9FFEE01", Lacp + "10.1=65535",
                                                Lacp + "20.1=41", Lacp + "22.1=80"}));
    EXPECT_EQ(form.ListView1->Items()->Count(), rows);  // read again
    // After the new read no row is selected, so Edit is disabled again.
    EXPECT_FALSE(form.btnEdit->Enabled());
}

TEST_F(AggregatorPortAgent, APartnerIdThatIsNotTwelveHexDigitsIsRefused)
{
    TAggregatorPortTableForm form(nullptr);
    ASSERT_TRUE(ReadEnded(form));
    Select(form, 0);
    // Dashes, eleven digits, a non-hex digit and empty text: each shows the message once.
    for (const char *id : {"00-A0-C9-FF-EE-01", "00A0C9FFEE0", "00A0C9FFEE0G", ""}) {
        SCOPED_TRACE(id);
        // A fresh ScriptedBoxes per text, so each message is counted for its own text.
        ScriptedBoxes boxes;
        form.edtPartnerID->SetText(id);
        form.btnEdit->Click();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid MAC address"});
    }
    // Gives a late request up to 200 ms before checking that no SET went out; the result is not
    // asserted.
    port_test::PumpUntil([&] { return form.Binder->Busy == 0; }, 200);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(AggregatorPortAgent, RefreshWhileReadingDoesNothing)
{
    // Each step of the walk waits for the event timer, so the read is caught half-way.
    TAggregatorPortTableForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return form.ListView1->Items()->Count() >= 2; }));
    const int shown = form.ListView1->Items()->Count();
    form.GetBtn->Click();
    // A new read would have emptied the list at once.
    EXPECT_GE(form.ListView1->Items()->Count(), shown);
    EXPECT_FALSE(form.Ready);
    ASSERT_TRUE(ReadEnded(form)) << form.Ready << " " << int(form.Binder->Busy) << " "
                                 << form.ListView1->Items()->Count() << " " << form.Memo1->Lines()->Text();
}

TEST_F(AggregatorPortAgent, ClickOnNoRowClearsTheEditsAndDisablesEdit)
{
    TAggregatorPortTableForm form(nullptr);
    ASSERT_TRUE(ReadEnded(form));
    Select(form, 0);
    ASSERT_FALSE(form.edtPartnerID->Text().empty());
    // A y of 5000 lies below every row, a click on no row.
    form.ListView1->UserClick(1, 5000);
    EXPECT_FALSE(form.btnEdit->Enabled());
    EXPECT_EQ(form.edtPartnerID->Text(), "");
    EXPECT_EQ(form.edtActorKey->Text(), "");
    for (TCheckBox *box : form.StateBoxes)
        EXPECT_FALSE(box->Checked());
}

TEST_F(AggregatorPortAgent, TheOperStateTabsNeverShow)
{
    TAggregatorPortTableForm form(nullptr);
    EXPECT_TRUE(form.TabSheet1->TabVisible());
    EXPECT_FALSE(form.TabSheet2->TabVisible());
    EXPECT_TRUE(form.TabSheet3->TabVisible());
    EXPECT_FALSE(form.TabSheet4->TabVisible());
    EXPECT_EQ(form.StateBoxes[3]->Caption(), "synchronisation");
    // Lets the read end before the form is destroyed; its result is not checked.
    ReadEnded(form);
}

}  // namespace
