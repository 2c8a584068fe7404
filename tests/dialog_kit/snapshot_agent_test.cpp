// Saves one picture of each dialog kind for a person to look at.
// Runs only with a display, from the build folder:
//   QT_QPA_PLATFORM=xcb xvfb-run -a ./tests/dialog_kit/dialog_kit_agent_tests --gtest_filter='DialogSnapshots.*'
#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/Progress2.h"
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/KitTables.h"
#include "support/KitTestSupport.h"
#include "support/SimSwitch.h"

#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Pictures go to VT_BINARY_DIR when it is set, and to the current folder otherwise.
std::string OutDir()
{
    const char *dir = std::getenv("VT_BINARY_DIR");
    return dir ? dir : ".";
}

// Shows the form, waits until it is on screen, then pumps 300 ms more so it is drawn. It then
// grabs the form's widget into a PNG named Name under OutDir and hides the form again. A failed
// wait or save marks the test failed and skips the rest of Save.
void Save(TForm &Form, const std::string &Name)
{
    Form.Show();
    ASSERT_TRUE(kit_test::PumpUntil([&] { return Form.Showing(); }));
    kit_test::PumpFor(300);  // let the window system draw
    const std::string path = OutDir() + "/" + Name;
    ASSERT_TRUE(Form.Widget()->grab().save(QString::fromStdString(path), "PNG"));
    std::printf("saved %s\n", path.c_str());
    Form.Hide();
}

using kit_test::NewBinder;

TEST(DialogSnapshots, EachDialogKind)
{
    // Grabbing a window needs a display, so without DISPLAY the test is skipped rather than
    // failed.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    kit_test::TempCwd cwd;
    vt_test::SimSwitch sim("standalone");
    auto main = kit_test::MakeMainWindow();
    // These device settings point every binder below at the simulated switch on this machine.
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(sim.port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;

    {
        TConfigForm form(nullptr);
        // The system group is opened with no index columns; the tables below use one.
        VtSNMPRequest2Edits *b = NewBinder(&form, kit_test::SystemGroup, SVT_SV, 0, "System");
        form.AddEditorPanel(b);
        form.SetCaption("System Information: 127.0.0.1");
        form.RefreshActive();
        // Waiting until the binder is no longer busy lets the picture show the values read from
        // the switch.
        kit_test::PumpUntil([&] { return b->Busy == 0; });
        Save(form, "dialog_kit_editor.png");
    }
    {
        TConfigForm form(nullptr);
        VtSNMPRequest2Edits *b = NewBinder(&form, kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
        TSNMPListViewPanel *panel = form.AddListViewPanel(b, kit_test::VlanStatusRow, "createAndGo",
                                                          kit_test::VlanStatusRow, "destroy");
        form.SetCaption("Static VLAN Table: 127.0.0.1");
        form.RefreshActive();
        kit_test::PumpUntil([&] { return b->Busy == 0; });
        Save(form, "dialog_kit_table.png");
        // The Add dialog, with its borrowed editor rows.
        kit_test::WhenModal shot([&] {
            TForm *dialog = panel->EditsPanel->ParentForm();
            Save(*dialog, "dialog_kit_add_row.png");
            dialog->Show();
            dialog->Close();
        });
        panel->BtnPanel->btnAdd->Click();
    }
    {
        TConfigForm form(nullptr);
        // The form is switched to pages before any page is added to it.
        form.MakePageForm();
        VtSNMPRequest2Edits *a = NewBinder(&form, kit_test::IfTable, MVT_FMV, 1, "Interfaces");
        VtSNMPRequest2Edits *b = NewBinder(&form, kit_test::SystemGroup, SVT_SV, 0, "System");
        form.AddListViewPage("Interfaces", a, -1, nullptr, -1, nullptr);
        form.AddEditorPage("System", b);
        form.SetCaption("Port Settings: 127.0.0.1");
        form.SetClientWidth(600);
        form.SetClientHeight(450);
        form.RefreshActive();
        kit_test::PumpUntil([&] { return a->Busy == 0; });
        Save(form, "dialog_kit_tabbed.png");
    }
    {
        main->ST_StackMode->SetCaption("enabled");
        TForm host(nullptr);
        host.SetCaption("Port picker");
        host.SetClientWidth(543);
        host.SetClientHeight(252);
        auto *picker = new TStackingPortUitForm(&host);
        picker->SetParent(&host);
        picker->SetAlign(alClient);
        picker->Show();
        // Twelve unit pages of 64 ports each; unit n starts at port (n - 1) * 64 + 1, so unit 1
        // starts at 1, unit 3 at 129 and unit 12 at 705.
        for (int n = 1; n <= 12; ++n)
            picker->AddUnitPage("Unit" + std::to_string(n), (n - 1) * 64 + 1, 64, 12);
        picker->ShowUnitPorts("1", "NX-840", 1, 50, 12);
        picker->ShowUnitPorts("3", "NX-812G", 129, 12, 12);
        picker->PortCheckBoxes[4]->SetChecked(true);
        Save(host, "dialog_kit_port_picker.png");
    }
    {
        TProgressForm2 form(nullptr, nullptr);
        form.SetCaption("Set Config");
        form.LB_Prompt->SetCaption("Active Config is doing...");
        form.ProgressBar->SetPosition(12);
        // The create handler starts the timer. Stopping it keeps the bar at 12 while the picture
        // is taken.
        form.ProgressTimer->SetEnabled(false);
        Save(form, "dialog_kit_progress.png");
    }
}

}  // namespace
