// The layer-2 control dialog on the simulated switch: "Set Checked" writes the checked rows
// only, and the web and telnet ports follow their interface's state.
#include "dialogs/layer2/Layer2ControlUnit.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Tests the layer-2 control dialog against the simulated switch. The constructor reads the scalars
// under Group and the web and telnet ports, so the tests check fields straight after Open without
// pumping, and Open clears the write record afterwards. SetButtonClick checks the field of each
// ticked row, writes only the ticked rows, and then reads the fields again. An empty field under a
// ticked box stops it before any write or read. The web and telnet port rows, boxes 7 and 9, can
// be ticked only while their interface state is enabled.
const std::string Group = "1.3.6.1.4.1.32473.11.70.9.2.1.2.";

// Picks the item whose caption matches, setting the index directly rather than through UserSelect.
void Pick(TComboBox *Combo, const std::string &Caption) { Combo->SetItemIndex(Combo->Items()->IndexOf(Caption)); }

class Layer2ControlAgent : public vsa_test::DeviceFixture {
protected:
    std::unique_ptr<TLayer2ControlForm> Open()
    {
        auto form = std::make_unique<TLayer2ControlForm>(nullptr);
        Switch->clearSetRecord();
        return form;
    }
};

TEST_F(Layer2ControlAgent, OpensWithTheScalarsAndTheEnabledPorts)
{
    // The web port is the 13.2.0 scalar. A telnet state 14.1.0 of 2 is the disabled case.
    Switch->setValue(Group + "13.2.0", "integer", "8080");
    Switch->setValue(Group + "14.1.0", "integer", "2");  // telnet disabled
    auto form = Open();
    EXPECT_EQ(form->IGMPComBo->Text(), "enabled");
    EXPECT_EQ(form->CleanComBo->Text(), "active");
    EXPECT_EQ(form->WebPortEdit->Text(), "8080");
    EXPECT_TRUE(form->CheckBox7->Enabled());
    // With telnet disabled, its port field is left empty and disabled, and CheckBox9 cannot be
    // ticked.
    EXPECT_EQ(form->TelPortEdit->Text(), "");
    EXPECT_FALSE(form->TelPortEdit->Enabled());
    EXPECT_FALSE(form->CheckBox9->Enabled());
    EXPECT_EQ(form->Memo1->Lines()->Count(), 2);  // the scalars and the web port
}

TEST_F(Layer2ControlAgent, SetCheckedWritesExactlyTheCheckedScalars)
{
    auto form = Open();
    // CheckBox3 ticks the RMON row, so "disabled" goes to 4.0 as 2. CheckBox11 sends edtMVlanID to
    // 7.0, and CheckBox7 sends the web port to 13.2.0. Unticked rows such as IGMP are not written,
    // whatever their combo shows.
    form->CheckBox3->SetChecked(true);
    Pick(form->RmonComBo, "disabled");
    form->CheckBox11->SetChecked(true);
    form->edtMVlanID->SetText("42");
    form->CheckBox7->SetChecked(true);
    form->WebPortEdit->SetText("8081");
    form->SetButtonClick(nullptr);
    EXPECT_EQ(Sets(), (std::vector<std::string>{Group + "4.0=2", Group + "7.0=42", Group + "13.2.0=8081"}));
    EXPECT_EQ(form->RmonComBo->Text(), "disabled");  // read again
    EXPECT_EQ(form->WebPortEdit->Text(), "8081");
}

TEST_F(Layer2ControlAgent, NothingCheckedSendsAnEmptyWriteAndReadsAgain)
{
    Switch->setValue(Group + "14.1.0", "integer", "2");
    auto form = Open();
    // Clear unticks every row, and CheckBox7 is unticked too, so nothing is left to write.
    form->ClearButtonClick(nullptr);
    form->CheckBox7->SetChecked(false);
    // The device's web port changes behind the dialog, so the read after Set can be seen in the
    // field.
    Switch->setValue(Group + "13.2.0", "integer", "81");
    form->SetButtonClick(nullptr);
    EXPECT_TRUE(Sets().empty());
    // An unchecked web port is read, shown empty while the device settles, and read again.
    EXPECT_EQ(form->WebPortEdit->Text(), "81");
    EXPECT_FALSE(form->WebPortEdit->ReadOnly());
}

TEST_F(Layer2ControlAgent, CheckedEmptyFieldIsRefusedBeforeAnyRequest)
{
    auto form = Open();
    const size_t linesBefore = static_cast<size_t>(form->Memo1->Lines()->Count());
    // CheckBox13 ticks the notify-size row while its field is empty.
    form->CheckBox13->SetChecked(true);
    form->edtNotifySize->SetText("");
    form->SetButtonClick(nullptr);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Some Checked fields are empty."});
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(static_cast<size_t>(form->Memo1->Lines()->Count()), linesBefore);  // nothing read either

    // Resets the captured boxes so the second refusal is counted on its own.
    Boxes.Shown.clear();
    form->CheckBox13->SetChecked(false);
    form->CheckBox7->SetChecked(true);
    form->WebPortEdit->SetText("");
    // A ticked web-port row with an empty port is refused in the same way.
    form->SetButtonClick(nullptr);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Some Checked fields are empty."});
    EXPECT_TRUE(Sets().empty());
}

TEST_F(Layer2ControlAgent, DisabledInterfaceKeepsItsPortOutOfChecksAndWrites)
{
    Switch->setValue(Group + "14.1.0", "integer", "2");
    auto form = Open();
    // CheckButton ticks only enabled rows: 7 is ticked, but 9 is not, because telnet is disabled.
    form->CheckButtonClick(nullptr);
    EXPECT_TRUE(form->CheckBox7->Checked());
    EXPECT_FALSE(form->CheckBox9->Checked());
    // Enabling telnet makes CheckBox9 usable. Disabling web unticks and disables CheckBox7 and
    // empties its port field.
    form->TelStateComBo->UserSelect(form->TelStateComBo->Items()->IndexOf("enabled"));
    EXPECT_TRUE(form->CheckBox9->Enabled());
    form->WebStateComBo->UserSelect(form->WebStateComBo->Items()->IndexOf("disabled"));
    EXPECT_FALSE(form->CheckBox7->Enabled());
    EXPECT_FALSE(form->CheckBox7->Checked());
    EXPECT_EQ(form->WebPortEdit->Text(), "");
    form->ClearButtonClick(nullptr);
    // RowChecks lists every row box, and Clear must leave all of them unticked.
    for (TCheckBox *box : form->RowChecks())
        EXPECT_FALSE(box->Checked());
}

TEST_F(Layer2ControlAgent, RefusedScalarWriteGoesToTheMemoAndTheDialogReadsOn)
{
    auto form = Open();
    // Errors under Group+"2" cover the IGMP scalar 2.0 that the ticked row writes.
    Switch->genErrSubtree(Group + "2");
    form->CheckBox1->SetChecked(true);
    Pick(form->IGMPComBo, "disabled");
    form->SetButtonClick(nullptr);
    EXPECT_TRUE(Sets().empty());
    bool refused = false;
    for (const std::string &line : form->Memo1->Lines()->ToVector())
        refused = refused || line.find("Ok!") == std::string::npos;
    EXPECT_TRUE(refused) << form->Memo1->Lines()->Text();
    EXPECT_EQ(form->IGMPComBo->Text(), "enabled");  // read again after the failure
    // With the faults cleared, the same write goes through.
    Switch->clearFaults();
    Pick(form->IGMPComBo, "disabled");
    form->SetButtonClick(nullptr);
    EXPECT_EQ(Sets(), std::vector<std::string>{Group + "2.0=2"});
}

}  // namespace
