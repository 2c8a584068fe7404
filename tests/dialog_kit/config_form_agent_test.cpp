// The generated dialogs against the simulated switch: an editor over a scalar group, a table
// list with its Add, Edit and Delete row dialogs, tabbed pages, and a dead agent.
#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/GUIGenerator.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/KitTables.h"
#include "support/KitTestSupport.h"
#include "support/SimSwitch.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kit_test::NewBinder;
using kit_test::PumpUntil;
using kit_test::ScriptedBoxes;
using kit_test::WhenModal;

// The frame the row dialog shows the borrowed editor rows in.
TSNMPPanel *FrameOfRows(TEditsPanel *Rows) { return dynamic_cast<TSNMPPanel *>(Rows->Parent()->Parent()); }

// The simulated switch and the main window with the session on it.
class ConfigFormAgent : public ::testing::Test, protected gui_test::SwitchSession {
protected:
    void SetUp() override { StartSession("standalone"); }

    std::vector<std::string> Sets() const { return gui_test::SetLines(*Switch, gui_test::OctetsAs::Bytes); }

    static std::vector<std::string> Lines(const TSNMPPanel *Panel)
    {
        return Panel->ResultPanel()->Memo->Lines()->ToVector();
    }
};

TEST_F(ConfigFormAgent, EditorReadsOnOpenAndSetsOnlyCheckedRows)
{
    ScriptedBoxes boxes;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::SystemGroup, SVT_SV, 0, "System");
    TSNMPEditorPanel *panel = form->AddEditorPanel(binder);
    form->SetCaption("System Information: 127.0.0.1");
    TEditsPanel *rows = panel->EditsPanel;
    auto edit = [&](int i) { return static_cast<TEdit *>(rows->Rows[static_cast<size_t>(i)].Editor); };

    std::vector<std::string> setsAfterApply, setsAfterEmpty;
    bool readBeforeShow = true;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil([&] { return !Lines(panel).empty() && binder->Busy == 0; }));
        EXPECT_EQ(edit(3)->Text(), "switch-lab-1");
        EXPECT_EQ(edit(4)->Text(), "Rack 4, Room 2");
        EXPECT_EQ(rows->Rows[5].Editor->Text(), "disabled");
        // Change two rows but include only one of them.
        edit(3)->SetText("core-7");
        edit(4)->SetText("Cellar");
        rows->Rows[3].CheckBox->Click();
        panel->BtnPanel->btnSetChecked->Click();
        setsAfterApply = Sets();
        Switch->clearSetRecord();
        // An included empty row stops the SET.
        edit(2)->SetText("");
        rows->Rows[2].CheckBox->Click();
        panel->BtnPanel->btnSetChecked->Click();
        setsAfterEmpty = Sets();
        EXPECT_EQ(binder->Mode, 1);  // back to asynchronous after each write
        EXPECT_FALSE(binder->Request->VarList.Item(4)->Access & VtAccess::invalid);
        panel->BtnPanel->btnClose->Click();
    });
    readBeforeShow = !Lines(panel).empty();
    form->ShowModal();
    EXPECT_FALSE(readBeforeShow);  // the first Get runs inside the modal loop
    EXPECT_TRUE(script.Ran());
    EXPECT_EQ(setsAfterApply, std::vector<std::string>{"1.3.6.1.2.1.1.5.0=core-7"});
    EXPECT_TRUE(setsAfterEmpty.empty());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Some items are empty!");
    const std::vector<std::string> lines = Lines(panel);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Get: (VtSNMP++) Ok! Request:System. Receive at ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Set: (VtSNMP++) Ok! Request:System. Receive at ", 0), 0u) << lines[1];
    EXPECT_TRUE(form->Binders.empty());  // freed on close
}

TEST_F(ConfigFormAgent, DeadAgentWritesTheErrorAndTheDialogStays)
{
    const vt_test::ProductTimeouts silent;  // nothing answers here
    Switch->stop();
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::SystemGroup, SVT_SV, 0, "System");
    binder->Request->Timeout = 20;
    binder->Request->Retries = 0;
    TSNMPEditorPanel *panel = form->AddEditorPanel(binder);
    bool open = false;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil([&] { return !Lines(panel).empty() && binder->Busy == 0; }));
        kit_test::PumpFor(100);
        open = form->Visible();
        form->Close();
    });
    form->ShowModal();
    EXPECT_TRUE(open);
    const std::vector<std::string> lines = Lines(panel);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("Get: ", 0), 0u);
    EXPECT_EQ(lines[0].find("(VtSNMP++) Ok!"), std::string::npos) << lines[0];
}

TEST_F(ConfigFormAgent, TableListAddEditDelete)
{
    ScriptedBoxes boxes;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
    TSNMPListViewPanel *panel =
        form->AddListViewPanel(binder, kit_test::VlanStatusRow, "createAndGo", kit_test::VlanStatusRow, "destroy");
    form->SetCaption("Static VLAN Table: 127.0.0.1");
    TListView *list = panel->ListViewPanel->ListView1;
    TEditsPanel *rows = panel->EditsPanel;
    auto counter = [&] { return panel->BtnPanel->stCounter->Caption(); };
    auto idle = [&] { return binder->Busy == 0; };
    auto statusItems = [&] {
        return static_cast<TComboBox *>(rows->Rows[kit_test::VlanStatusRow].Editor)->Items()->ToVector();
    };

    std::vector<std::string> addSets, editSets, cancelSets, deleteSets, editStatusItems;
    std::string addCaption;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil([&] { return idle() && list->Items()->Count() == 1; }));
        EXPECT_EQ(counter(), "1");

        // Add: the index typed in, the status locked on createAndGo, one more column checked.
        WhenModal addDialog([&] {
            TForm *dialog = rows->ParentForm();
            addCaption = dialog->Caption();
            EXPECT_FALSE(rows->Rows[0].CheckBox->Enabled());
            EXPECT_TRUE(rows->Rows[0].CheckBox->Checked());
            EXPECT_EQ(rows->Rows[kit_test::VlanStatusRow].Editor->Text(), "createAndGo");
            EXPECT_FALSE(rows->Rows[kit_test::VlanStatusRow].Editor->Enabled());
            rows->Rows[0].Editor->SetText("10");
            rows->Rows[1].Editor->SetText("lab");
            rows->Rows[1].CheckBox->Click();
            FrameOfRows(rows)->BtnPanel->btnSetChecked->Click();  // sends and closes
        });
        panel->BtnPanel->btnAdd->Click();
        addSets = Sets();
        Switch->clearSetRecord();
        ASSERT_TRUE(PumpUntil([&] { return idle() && list->Items()->Count() == 2; }));
        EXPECT_EQ(counter(), "2");

        // Edit the new row: only the changed, checked column goes out, at its instance.
        list->Items()->Items(1)->SetSelected(true);
        list->Click();
        EXPECT_TRUE(panel->BtnPanel->btnEdit->Enabled());
        WhenModal editDialog([&] {
            editStatusItems = statusItems();
            EXPECT_EQ(rows->Rows[1].Editor->Text(), "lab");
            rows->Rows[1].Editor->SetText("lab-2");
            rows->Rows[1].CheckBox->Click();
            FrameOfRows(rows)->BtnPanel->btnSetChecked->Click();
        });
        panel->BtnPanel->btnEdit->Click();
        editSets = Sets();
        Switch->clearSetRecord();
        ASSERT_TRUE(PumpUntil([&] { return idle() && list->Items()->Count() == 2; }));

        // Delete, first cancelled, then confirmed.
        list->Items()->Items(1)->SetSelected(true);
        list->Click();
        boxes.Answers = {IDCANCEL, IDOK};
        panel->BtnPanel->btnDelete->Click();
        cancelSets = Sets();
        panel->BtnPanel->btnDelete->Click();
        deleteSets = Sets();
        EXPECT_EQ(list->Items()->Count(), 1);  // read again before the action returned
        panel->BtnPanel->btnClose->Click();
    });
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    EXPECT_EQ(addCaption, "Static VLAN Table: 127.0.0.1 (Add)");
    EXPECT_EQ(addSets, (std::vector<std::string>{"1.3.6.1.2.1.17.7.1.4.3.1.1.10=lab",
                                                 "1.3.6.1.2.1.17.7.1.4.3.1.5.10=4"}));
    EXPECT_EQ(editSets, std::vector<std::string>{"1.3.6.1.2.1.17.7.1.4.3.1.1.10=lab-2"});
    EXPECT_TRUE(cancelSets.empty());
    EXPECT_EQ(deleteSets, std::vector<std::string>{"1.3.6.1.2.1.17.7.1.4.3.1.5.10=6"});
    // The Edit dialog offered neither createAndGo nor destroy; both are back afterwards.
    EXPECT_EQ(editStatusItems, (std::vector<std::string>{"active", "notInService", "notReady", "createAndWait"}));
    const std::vector<std::string> after = statusItems();
    EXPECT_EQ(after.size(), 6u);
    ASSERT_GE(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, "Are you sure to delete it?");
}

// The row a real mouse press lands on is the row acted on: Delete after a press on a row writes
// that row's status column, and a double click opens Edit on the row under the mouse.
TEST_F(ConfigFormAgent, PressedRowIsTheRowDeletedAndEdited)
{
    ScriptedBoxes boxes;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::EtherStats, MVT_FMV, 1, "Statistics");
    TSNMPListViewPanel *panel = form->AddListViewPanel(binder, 3, "createRequest", 3, "invalid");
    TListView *list = panel->ListViewPanel->ListView1;
    TEditsPanel *rows = panel->EditsPanel;
    auto idle = [&] { return binder->Busy == 0; };
    auto selected = [&] { return list->Selected() ? list->Selected()->Caption() : std::string("none"); };

    std::vector<std::string> deleteSets;
    std::string pressed, doubleClicked, editIndex;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil([&] { return idle() && list->Items()->Count() >= 4; }));
        gui_test::MouseClickRow(list, 2);
        pressed = selected();
        EXPECT_TRUE(panel->BtnPanel->btnDelete->Enabled());
        boxes.Answers = {IDOK};
        panel->BtnPanel->btnDelete->Click();
        deleteSets = Sets();
        ASSERT_TRUE(PumpUntil(idle));

        WhenModal editDialog([&] {
            doubleClicked = selected();
            editIndex = rows->Rows[0].Editor->Text();
            rows->ParentForm()->Close();
        });
        gui_test::MouseDoubleClickRow(list, 1);
        ASSERT_TRUE(PumpUntil(idle));
        panel->BtnPanel->btnClose->Click();
    });
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    EXPECT_EQ(pressed, "3");
    EXPECT_EQ(deleteSets, std::vector<std::string>{"1.3.6.1.2.1.16.1.1.1.21.3=4"});
    EXPECT_EQ(doubleClicked, "2");
    EXPECT_EQ(editIndex, "2");
}

// Add pressed while the first walk has not brought a row yet: the dialog waits for the walk
// as Edit does, the SET holds what was typed, and the list then shows the device.
TEST_F(ConfigFormAgent, AddDuringAWalkWaitsForItAndTheListShowsTheDevice)
{
    ScriptedBoxes boxes;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
    TSNMPListViewPanel *panel =
        form->AddListViewPanel(binder, kit_test::VlanStatusRow, "createAndGo", kit_test::VlanStatusRow, "destroy");
    TListView *list = panel->ListViewPanel->ListView1;
    TEditsPanel *rows = panel->EditsPanel;
    binder->Request->Timeout = 500;  // a slowed agent must not make the SET go twice

    std::vector<std::string> addSets;
    std::vector<std::string> captions;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil([&] { return binder->Busy == 1; }));
        ASSERT_EQ(list->Items()->Count(), 0);
        // The message loop runs while Add waits for the walk: type only once the dialog shows.
        WhenModal addDialog([&] {
            EXPECT_NE(rows->ParentForm(), form.get());
            Switch->setDelay(0);  // the SET passes the agent's phases at full speed
            rows->Rows[0].Editor->SetText("30");
            rows->Rows[1].Editor->SetText("lab");
            rows->Rows[1].CheckBox->Click();
            FrameOfRows(rows)->BtnPanel->btnSetChecked->Click();
        });
        panel->BtnPanel->btnAdd->Click();
        addSets = Sets();
        EXPECT_TRUE(PumpUntil([&] { return binder->Busy == 0 && list->Items()->Count() == 2; }));
        kit_test::PumpFor(300);
        for (int i = 0; i < list->Items()->Count(); ++i)
            captions.push_back(list->Items()->Items(i)->Caption());
        panel->BtnPanel->btnClose->Click();
    });
    Switch->setDelay(250);
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    EXPECT_EQ(addSets, (std::vector<std::string>{"1.3.6.1.2.1.17.7.1.4.3.1.1.30=lab",
                                                 "1.3.6.1.2.1.17.7.1.4.3.1.5.30=4"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"1", "30"}));
    for (const std::string &line : Lines(panel))
        EXPECT_NE(line.find("(VtSNMP++) Ok!"), std::string::npos) << line;
}

// Delete pressed on a row the running walk has already shown: the walk is stopped first, as
// for Add and Edit, so the one SET and the re-read that follows do not mix with it.
TEST_F(ConfigFormAgent, DeleteDuringAWalkWaitsForItAndTheListShowsTheDevice)
{
    const std::string entry = "1.3.6.1.2.1.17.7.1.4.3.1";
    for (const char *vid : {"20", "30", "40"}) {
        Switch->setValue(entry + ".1." + vid, "string", std::string("v") + vid);
        Switch->setValue(entry + ".2." + vid, "octet", "0F00000000000000");
        Switch->setValue(entry + ".3." + vid, "octet", "0000000000000000");
        Switch->setValue(entry + ".4." + vid, "octet", "0000000000000000");
        Switch->setValue(entry + ".5." + vid, "integer", "1");
    }
    ScriptedBoxes boxes;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
    TSNMPListViewPanel *panel =
        form->AddListViewPanel(binder, kit_test::VlanStatusRow, "createAndGo", kit_test::VlanStatusRow, "destroy");
    TListView *list = panel->ListViewPanel->ListView1;
    binder->Request->Timeout = 500;  // a slowed agent must not make the SET go twice

    std::vector<std::string> deleteSets;
    std::vector<std::string> captions;
    WhenModal script([&] {
        // Row 20 shown while the walk goes on.
        ASSERT_TRUE(PumpUntil([&] { return list->Items()->Count() >= 2; }));
        ASSERT_EQ(binder->Busy, 1);
        list->Items()->Items(1)->SetSelected(true);
        list->Click();
        boxes.Answers = {IDOK};
        Switch->setDelay(0);  // the step in flight still waits; the SET's phases do not
        panel->BtnPanel->btnDelete->Click();
        deleteSets = Sets();
        EXPECT_TRUE(PumpUntil([&] { return binder->Busy == 0; }));
        kit_test::PumpFor(300);
        for (int i = 0; i < list->Items()->Count(); ++i)
            captions.push_back(list->Items()->Items(i)->Caption());
        panel->BtnPanel->btnClose->Click();
    });
    Switch->setDelay(100);
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    EXPECT_EQ(deleteSets, std::vector<std::string>{"1.3.6.1.2.1.17.7.1.4.3.1.5.20=6"});
    EXPECT_EQ(captions, (std::vector<std::string>{"1", "30", "40"}));
    for (const std::string &line : Lines(panel))
        EXPECT_NE(line.find("(VtSNMP++) Ok!"), std::string::npos) << line;
}

// Rows the device returned without some cells: the list shows every absent cell with one
// text, the Edit dialog shows nothing there, and the one SET carries what the user gave for
// the row clicked, never the absent cells.
TEST_F(ConfigFormAgent, EditOfARowWithAbsentCellsWritesOnlyWhatTheUserGave)
{
    const std::string entry = "1.3.6.1.4.1.32473.99.7.1";
    ScriptedBoxes boxes;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::AbsentCells, MVT_FMV, 1, "Cells");
    TSNMPListViewPanel *panel = form->AddListViewPanel(binder, kit_test::AbsentCellsStatusRow, "createAndGo",
                                                       kit_test::AbsentCellsStatusRow, "destroy");
    TListView *list = panel->ListViewPanel->ListView1;
    TEditsPanel *rows = panel->EditsPanel;
    auto idle = [&] { return binder->Busy == 0 && list->Items()->Count() == 4; };

    struct Case {
        const char *what;
        int listRow;  // the row clicked: index 2, 3 and 4
        int editorRow;
        const char *typed;
        std::vector<std::string> emptyEditors;  // the absent cells, as the Edit dialog shows them
        std::vector<std::vector<std::string>> sets;
    };
    const Case cases[] = {
        {"created without a name, value changed", 1, 2, "30", {"Name"}, {{".3.2=30"}}},
        {"without a value, renamed", 2, 1, "three-b", {"Value"}, {{".2.3=three-b"}}},
        {"four cells absent, the fifth edited", 3, 5, "7", {"Name", "Value", "First", "Second"}, {{".6.4=7"}}},
    };
    std::vector<std::vector<std::string>> shown;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil(idle));
        shown = gui_test::Rows(list);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            Switch->clearSetRecord();
            // A real mouse press still selects the row above the one clicked (a toolkit fault being
            // mended elsewhere): the click at the row's place as the list reports it.
            gui_test::SelectRow(list, c.listRow);
            ASSERT_EQ(list->Selected(), list->Items()->Items(c.listRow));
            ASSERT_TRUE(panel->BtnPanel->btnEdit->Enabled());
            std::vector<std::string> empty;
            WhenModal editDialog([&] {
                for (int i = 1; i < rows->RowCount(); ++i)
                    if (rows->Rows[static_cast<size_t>(i)].Editor->Text().empty())
                        empty.push_back(binder->Request->VarList.Item(i)->Caption);
                rows->Rows[static_cast<size_t>(c.editorRow)].Editor->SetText(c.typed);
                rows->Rows[static_cast<size_t>(c.editorRow)].CheckBox->Click();
                FrameOfRows(rows)->BtnPanel->btnSetChecked->Click();
            });
            panel->BtnPanel->btnEdit->Click();
            ASSERT_TRUE(editDialog.Ran());
            EXPECT_EQ(empty, c.emptyEditors);
            EXPECT_EQ(gui_test::SetRequestLines(*Switch, gui_test::OctetsAs::Bytes, entry), c.sets);
            ASSERT_TRUE(PumpUntil(idle));
        }
        panel->BtnPanel->btnClose->Click();
    });
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    const std::string absent = "(NOTDONE)";
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                         {"1", "one", "10", "11", "12", "13", "14", "active"},
                         {"2", absent, "20", "21", "22", "23", "24", "active"},
                         {"3", "three", absent, "31", "32", "33", "34", "active"},
                         {"4", absent, absent, absent, absent, "43", "44", "active"},
                     }));
    EXPECT_TRUE(boxes.Shown.empty());
    for (const std::string &line : Lines(panel))
        EXPECT_NE(line.find("(VtSNMP++) Ok!"), std::string::npos) << line;
}

// A refused Add or Delete closes the row dialog and the list is read again into the same small
// memo: once the list is idle, the refusal is the memo's last line. (The kit's row SET always
// runs synchronously; its tables read asynchronously.)
TEST_F(ConfigFormAgent, ARefusedRowWriteStaysTheMemosLastLineAfterTheReRead)
{
    struct Case {
        const char *Name;
        bool Add;  // else Delete of the listed row
        uint8_t Mode;  // the list's read
    };
    const Case cases[] = {
        {"add", true, 1},
        {"delete", false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Switch->clearFaults();
        ScriptedBoxes boxes;
        boxes.Answers = {IDOK};
        auto form = std::make_unique<TConfigForm>(nullptr);
        VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
        binder->Mode = c.Mode;
        TSNMPListViewPanel *panel = form->AddListViewPanel(binder, kit_test::VlanStatusRow, "createAndGo",
                                                           kit_test::VlanStatusRow, "destroy");
        TListView *list = panel->ListViewPanel->ListView1;
        TEditsPanel *rows = panel->EditsPanel;
        std::vector<std::string> lines;
        WhenModal script([&] {
            if (!PumpUntil([&] { return binder->Busy == 0 && list->Items()->Count() == 1; }, 60000)) {
                ADD_FAILURE() << "the first read did not end";
                panel->BtnPanel->btnClose->Click();
                return;
            }
            Switch->genErrSubtree("1.3.6.1.2.1.17.7.1.4.3.1");
            if (c.Add) {
                WhenModal addDialog([&] {
                    rows->Rows[0].Editor->SetText("10");
                    rows->Rows[1].Editor->SetText("lab");
                    rows->Rows[1].CheckBox->Click();
                    FrameOfRows(rows)->BtnPanel->btnSetChecked->Click();
                });
                panel->BtnPanel->btnAdd->Click();
                EXPECT_TRUE(addDialog.Ran());
            } else {
                list->Items()->Items(0)->SetSelected(true);
                list->Click();
                panel->BtnPanel->btnDelete->Click();
            }
            EXPECT_TRUE(PumpUntil([&] { return binder->Busy == 0; }));
            kit_test::PumpFor(300);
            EXPECT_EQ(list->Items()->Count(), 1);  // the list was read again
            lines = Lines(panel);
            panel->BtnPanel->btnClose->Click();
        });
        form->ShowModal();
        ASSERT_TRUE(script.Ran());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("Set: ", 0), 0u) << lines.back();
        EXPECT_EQ(lines.back().find("Ok!"), std::string::npos) << lines.back();
        EXPECT_TRUE(Sets().empty());
    }
}

// Pressed by the user: a refused or unanswered Add stays the memo's last line over its own
// re-read (its Ok or its time-out), and each Refresh the user presses afterwards adds its answer.
TEST_F(ConfigFormAgent, AfterAFailedAddTheUsersRefreshIsAnsweredInTheMemo)
{
    struct Case {
        const char *Name;
        bool Silent;  // the table does not answer at all; else the switch refuses the SET
    };
    const Case cases[] = {{"refused", false}, {"silent", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Switch->clearFaults();
        ScriptedBoxes boxes;
        boxes.Answers = {IDOK};
        auto form = std::make_unique<TConfigForm>(nullptr);
        VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
        TSNMPListViewPanel *panel = form->AddListViewPanel(binder, kit_test::VlanStatusRow, "createAndGo",
                                                           kit_test::VlanStatusRow, "destroy");
        TListView *list = panel->ListViewPanel->ListView1;
        TEditsPanel *rows = panel->EditsPanel;
        std::vector<std::string> afterAdd, afterRefresh, afterSecondRefresh;
        auto idle = [&] {
            EXPECT_TRUE(PumpUntil([&] { return binder->Busy == 0; }, 120000));
            kit_test::PumpFor(300);
        };
        WhenModal script([&] {
            if (!PumpUntil([&] { return binder->Busy == 0 && list->Items()->Count() == 1; }, 60000)) {
                ADD_FAILURE() << "the first read did not end";
                panel->BtnPanel->btnClose->Click();
                return;
            }
            if (c.Silent)
                Switch->stallSubtree("1.3.6.1.2.1.17.7.1.4.3");
            else
                Switch->genErrSubtree("1.3.6.1.2.1.17.7.1.4.3.1");
            WhenModal addDialog([&] {
                rows->Rows[0].Editor->SetText("10");
                rows->Rows[1].Editor->SetText("lab");
                rows->Rows[1].CheckBox->Click();
                gui_test::MouseClickControl(FrameOfRows(rows)->BtnPanel->btnSetChecked);
            });
            gui_test::MouseClickControl(panel->BtnPanel->btnAdd);
            EXPECT_TRUE(addDialog.Ran());
            idle();
            afterAdd = Lines(panel);
            gui_test::MouseClickControl(panel->BtnPanel->btnRefresh);
            idle();
            afterRefresh = Lines(panel);
            gui_test::MouseClickControl(panel->BtnPanel->btnRefresh);
            idle();
            afterSecondRefresh = Lines(panel);
            panel->BtnPanel->btnClose->Click();
        });
        form->ShowModal();
        ASSERT_TRUE(script.Ran());
        ASSERT_FALSE(afterAdd.empty());
        EXPECT_EQ(afterAdd.back().rfind("Set: ", 0), 0u) << afterAdd.back();
        EXPECT_EQ(afterAdd.back().find("Ok!"), std::string::npos) << afterAdd.back();
        ASSERT_EQ(afterRefresh.size(), afterAdd.size() + 1);
        EXPECT_EQ(afterRefresh.back().rfind("Get: ", 0), 0u) << afterRefresh.back();
        EXPECT_EQ(afterRefresh.back().find("Ok!") != std::string::npos, !c.Silent) << afterRefresh.back();
        ASSERT_EQ(afterSecondRefresh.size(), afterRefresh.size() + 1);
        EXPECT_EQ(afterSecondRefresh.back().rfind("Get: ", 0), 0u) << afterSecondRefresh.back();
        EXPECT_TRUE(Sets().empty());
    }
    Switch->clearFaults();
}

TEST_F(ConfigFormAgent, TabbedDialogReadsOnlyThePageInFront)
{
    auto form = std::make_unique<TConfigForm>(nullptr);
    form->MakePageForm();
    VtSNMPRequest2Edits *ifs = NewBinder(form.get(), kit_test::IfTable, MVT_FMV, 1, "Interfaces");
    VtSNMPRequest2Edits *vlans = NewBinder(form.get(), kit_test::VlanStatic, MVT_FMV, 1, "VLANs");
    VtSNMPRequest2Edits *stats = NewBinder(form.get(), kit_test::EtherStats, MVT_FMV, 1, "Statistics");
    TSNMPListViewPanel *p1 = form->AddListViewPage("Interfaces", ifs, -1, nullptr, -1, nullptr);
    TSNMPListViewPanel *p2 = form->AddListViewPage("VLANs", vlans, -1, nullptr, -1, nullptr);
    TSNMPListViewPanel *p3 = form->AddListViewPage("Statistics", stats, -1, nullptr, -1, nullptr);
    auto count = [](TSNMPListViewPanel *p) { return p->ListViewPanel->ListView1->Items()->Count(); };
    int firstPageRows = 0, otherRowsBefore = -1;
    uint8_t firstAliveAfter = 1;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil([&] { return ifs->Busy == 0 && count(p1) > 0; }));
        kit_test::PumpFor(100);
        firstPageRows = count(p1);
        otherRowsBefore = count(p2) + count(p3);
        Switch->setDelay(30);  // slow enough to switch away in the middle of a walk
        p1->BtnPanel->btnRefresh->Click();
        form->PageControl->UserSelect(form->PageControl->Pages(2));
        firstAliveAfter = ifs->Request->Alive;
        ASSERT_TRUE(PumpUntil([&] { return stats->Busy == 0 && ifs->Busy == 0 && count(p3) > 0; }, 20000));
        form->Close();
    });
    form->ShowModal();
    EXPECT_EQ(firstPageRows, 12);
    EXPECT_EQ(otherRowsBefore, 0);
    EXPECT_EQ(firstAliveAfter, 0);
    EXPECT_LT(count(p1), 12);  // the walk left behind stopped
    EXPECT_EQ(count(p2), 0);
    EXPECT_GT(count(p3), 0);
}

TEST_F(ConfigFormAgent, ClosingDuringAWalkWaitsForIt)
{
    Switch->setDelay(200);
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), kit_test::IfTable, MVT_FMV, 1, "Interfaces");
    form->AddListViewPanel(binder, -1, nullptr, -1, nullptr);
    bool busyAtClose = false;
    WhenModal script([&] {
        PumpUntil([&] { return binder->Busy != 0; });
        busyAtClose = binder->Busy != 0;
        form->Close();
    });
    form->ShowModal();
    EXPECT_TRUE(busyAtClose);
    EXPECT_TRUE(form->Binders.empty());
    EXPECT_FALSE(form->Enabled());  // no input reached the dialog while it waited
}

// The bench profile's table: 1000 rows of 5 columns.
const VtSNMPVarDesc BenchTable[] = {
    {"1.3.6.1.4.1.32473.99.1.1.1", "Index", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.2", "Name", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.3", "Counter", 65, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.4", "Address", 64, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.1.1.5", "MAC", 73, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Counts the paints of a widget and checks a condition at each.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *Widget, std::function<bool()> Right) : FWidget(Widget), FRight(std::move(Right))
    {
        FWidget->installEventFilter(this);
    }
    ~PaintWatch() override { FWidget->removeEventFilter(this); }
    int Paints = 0;
    int Wrong = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++Paints;
            Wrong += FRight() ? 0 : 1;
        }
        return false;
    }

private:
    QWidget *FWidget;
    std::function<bool()> FRight;
};

class ConfigFormBenchAgent : public ::testing::Test, protected gui_test::SwitchSession {
protected:
    void SetUp() override { StartSession("bench"); }
};

// The row counter goes with the list's held drawing: whenever the counter or the list is drawn
// during a 1000-row walk the counter holds the number of rows the list shows, it is not drawn
// more often than the list, and when the walk ends it counts every row at once.
TEST_F(ConfigFormBenchAgent, RowCounterFollowsTheListsDrawing)
{
    constexpr int kRows = 1000;
    auto form = std::make_unique<TConfigForm>(nullptr);
    VtSNMPRequest2Edits *binder = NewBinder(form.get(), BenchTable, MVT_FMV, 1, "Bench");
    TSNMPListViewPanel *panel = form->AddListViewPanel(binder, -1, nullptr, -1, nullptr);
    TListView *list = panel->ListViewPanel->ListView1;
    TStaticText *counter = panel->BtnPanel->stCounter;
    auto *view = qobject_cast<QAbstractItemView *>(list->Widget());
    ASSERT_NE(view, nullptr);
    auto countsShownRows = [&] { return counter->Caption() == std::to_string(view->model()->rowCount()); };
    PaintWatch counterPaints(counter->Widget(), countsShownRows);
    PaintWatch listPaints(view->viewport(), countsShownRows);

    std::string atEnd, idle;
    int counterPaintsInWalk = 0, listPaintsInWalk = 0;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil(
            [&] {
                if (list->Items()->Count() != kRows || binder->Busy)
                    return false;
                atEnd = counter->Caption();
                return true;
            },
            120000));
        counterPaintsInWalk = counterPaints.Paints;
        listPaintsInWalk = listPaints.Paints;
        kit_test::PumpFor(300);
        idle = counter->Caption();
        panel->BtnPanel->btnClose->Click();
    });
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    EXPECT_EQ(atEnd, "1000");
    EXPECT_EQ(idle, "1000");
    EXPECT_GT(listPaintsInWalk, 0);
    EXPECT_EQ(counterPaints.Wrong, 0) << counterPaints.Paints << " paints of the counter";
    EXPECT_EQ(listPaints.Wrong, 0) << listPaints.Paints << " paints of the list";
    EXPECT_LE(counterPaintsInWalk, listPaintsInWalk + 2)
        << counterPaintsInWalk << " paints of the counter, " << listPaintsInWalk << " of the list";
}


// A Refresh pressed by the user walks the table from the message loop: nothing else (another
// reply, a close, a timer) runs in the middle of adding a row, and every row is in at the end.
TEST_F(ConfigFormBenchAgent, RefreshAddsEachRowWithoutRunningMessagesInsideIt)
{
    struct Watched : VtSNMPRequest2Edits {
        using VtSNMPRequest2Edits::VtSNMPRequest2Edits;
        bool InRow = false;

    protected:
        void OnValues() override
        {
            InRow = true;
            VtSNMPRequest2Edits::OnValues();
            InRow = false;
        }
    };
    constexpr int kRows = 1000;
    auto form = std::make_unique<TConfigForm>(nullptr);
    auto *binder = new Watched(form.get());
    binder->Request->VarList = VtSNMPVarList(BenchTable, MVT_FMV, 1);
    binder->Request->VarList.Name = "Bench";
    TSNMPListViewPanel *panel = form->AddListViewPanel(binder, -1, nullptr, -1, nullptr);
    TListView *list = panel->ListViewPanel->ListView1;
    auto filled = [&] { return binder->Busy == 0 && list->Items()->Count() == kRows; };

    int insideRow = 0, outsideRow = 0, rowsAfterClick = -1;
    std::string counter;
    WhenModal script([&] {
        ASSERT_TRUE(PumpUntil(filled, 120000));  // the read on opening
        QTimer ticks;
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, [&] { ++(binder->InRow ? insideRow : outsideRow); });
        ticks.start();
        gui_test::MouseClickControl(panel->BtnPanel->btnRefresh);
        rowsAfterClick = list->Items()->Count();
        ASSERT_TRUE(PumpUntil(filled, 120000));
        ticks.stop();
        // The counter follows the rows the list has shown: wait until it holds none back.
        ASSERT_TRUE(PumpUntil([&] { return !list->RowsHeld(); }));
        counter = panel->BtnPanel->stCounter->Caption();
        panel->BtnPanel->btnClose->Click();
    });
    form->ShowModal();
    ASSERT_TRUE(script.Ran());
    EXPECT_LT(rowsAfterClick, kRows);  // the click started a new walk
    EXPECT_EQ(insideRow, 0);
    EXPECT_GT(outsideRow, 0);
    EXPECT_EQ(list->Items()->Count(), kRows);
    EXPECT_EQ(counter, "1000");
}

}  // namespace
