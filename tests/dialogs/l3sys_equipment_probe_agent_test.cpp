// The equipment and RMON probe information forms against the simulated switch: what they read,
// the one write of the probe form, and the stacking-mode read when the equipment form closes.
#include "dialogs/layer3_system/EquipmentBasicInfoFormUnit.h"
#include "dialogs/layer3_system/ProbeBasicInformationFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Menus.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::ScriptedBoxes;

class EquipmentProbeAgent : public l3_test::L3Fixture {};

TEST_F(EquipmentProbeAgent, EquipmentFormShowsTheModeAndNeverWrites)
{
    // Nothing is pumped before the checks, so the form's first read has already ended when its
    // constructor returns.
    auto form = std::make_unique<TEquipmentBasicInfoForm>(nullptr);
    EXPECT_EQ(form->cbxStackMode->Text(), "disabled");
    EXPECT_FALSE(form->cbxStackMode->Enabled());
    EXPECT_FALSE(form->bbtnSet->Visible());
    EXPECT_EQ(form->Edit1->Text(), "Fan, Redundant Power");
    ASSERT_GT(form->Memo1->Lines()->Count(), 0);
    EXPECT_NE(form->Memo1->Lines()->Strings(0).find("(VtSNMP++) Ok!"), std::string::npos);
    // The second read adds one line to the memo, and still nothing is written.
    form->BitBtn1->Click();
    EXPECT_EQ(form->Memo1->Lines()->Count(), 2);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(EquipmentProbeAgent, ClosingTheEquipmentFormReadsTheStackingModeAgain)
{
    // The main window's stacking-mode reader, as its start-up makes it.
    Main->StackModeRequest = new VtSNMPRequest2Edits(Main.get());
    // The reader binds the first variable of catalogue row "MibEquipment#6" to the main window's
    // stack-mode label.
    Main->StackModeRequest->Request->VarList = VtSNMPVarList(CatalogueRows("MibEquipment#6"), SVT_SV, 0);
    Main->StackModeRequest->BindLabel(0, Main->ST_StackMode);
    Main->StackModeRequest->Mode = 0;
    auto form = std::make_unique<TEquipmentBasicInfoForm>(nullptr);
    // The value changes on the switch after the form has read it, so "enabled" can only come from
    // a read made when the form closes.
    Switch->setValue("1.3.6.1.4.1.32473.12.11.1.2.0", "integer", "1");  // enabled meanwhile
    // The menu item is hidden first, so that its being visible afterwards shows that closing the
    // form turned it on.
    Main->MenuItem("Unitinformation1")->SetVisible(false);
    AfterActivate run(form.get(), [&] { form->Close(); });
    // ShowModal returns once the activation handler has closed the form.
    form->ShowModal();
    EXPECT_EQ(Main->ST_StackMode->Caption(), "enabled");
    EXPECT_TRUE(Main->MenuItem("Unitinformation1")->Visible());
}

TEST_F(EquipmentProbeAgent, AFailedFirstEquipmentReadIsShownAndTheLayoutTextStays)
{
    const vt_test::ProductTimeouts silent;  // nothing answers here
    // With the switch stopped, the read made during construction fails: one message box reports
    // it, and Edit1 keeps its longer layout text instead of the "Fan, Redundant Power" shown after
    // a good read.
    Switch->stop();
    ScriptedBoxes boxes;
    auto form = std::make_unique<TEquipmentBasicInfoForm>(nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(boxes.Texts()[0].empty());
    EXPECT_EQ(form->Edit1->Text(), "Fan, Redundant Power and Stacking");
}

TEST_F(EquipmentProbeAgent, ProbeFormShowsRevisionsAndTheFixedCapabilities)
{
    // The hidden edit holds the capability octets without the space, while the caption shows its
    // fixed list whatever the device sends.
    Switch->setValue("1.3.6.1.2.1.16.19.1.0", "octet", "FF FF");
    auto form = std::make_unique<TProbeBasicInformationForm>(nullptr);
    EXPECT_EQ(form->stCap->Caption(), "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
    EXPECT_FALSE(form->edtCap->Visible());
    EXPECT_EQ(form->edtCap->Text(), "FFFF");
    EXPECT_EQ(form->stSoftware->Caption(), "SoftwareRevi1");
    EXPECT_EQ(form->stHardware->Caption(), "HardwareRevi1");
    EXPECT_EQ(form->cbxReset->Text(), "running");
    EXPECT_NE(form->StatusBar1->SimpleText().find("(VtSNMP++) Ok!"), std::string::npos);
}

TEST_F(EquipmentProbeAgent, ProbeSetWritesTheResetControlAlone)
{
    auto form = std::make_unique<TProbeBasicInformationForm>(nullptr);
    for (const char *choice : {"coldBoot", "running"}) {
        SCOPED_TRACE(choice);
        // The record is cleared for each choice, so Sets() holds only this click's single write;
        // by the expected line, running writes 1 and coldBoot writes 3.
        Switch->clearSetRecord();
        form->cbxReset->SetItemIndex(form->cbxReset->Items()->IndexOf(choice));
        ScriptedBoxes boxes;
        form->btnSet->Click();
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Sets(), std::vector<std::string>{std::string("1.3.6.1.2.1.16.19.5.0=") +
                                                   (std::string(choice) == "running" ? "1" : "3")});
    }
}

TEST_F(EquipmentProbeAgent, AFailedProbeSetGoesToTheStatusBar)
{
    auto form = std::make_unique<TProbeBasicInformationForm>(nullptr);
    // Writes under the probe group now fail; the failure is shown in the status bar and not in a
    // message box.
    Switch->genErrSubtree("1.3.6.1.2.1.16.19");
    form->cbxReset->SetItemIndex(1);
    ScriptedBoxes boxes;
    form->btnSet->Click();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(form->StatusBar1->SimpleText().empty());
    EXPECT_EQ(form->StatusBar1->SimpleText().find("(VtSNMP++) Ok!"), std::string::npos);
}

}  // namespace
