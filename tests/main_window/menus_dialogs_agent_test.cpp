// Every generic menu command against the simulated switch: its dialog opens with its caption,
// reads without an error line and closes; Add and Delete write the row status; the sizes follow
// the screen's scale; the state commands move the menu; the SNMP V3 commands run over SNMPv3.
#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main_window/MainUnit.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/MainWindowTestSupport.h"
#include "support/MenuTestSupport.h"
#include "support/SimSwitch.h"

namespace {

using vt_test::SimSwitch;
using menu_test::TSeenDialog;

const char *const Address = "127.0.0.1";
const char *const RmonStateOid = "1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0";  // 2 disabled, 3 enabled
const char *const Dot1xStateOid = "1.0.8802.1.1.1.1.1.1.0";               // 1 enabled, 2 disabled

// The top-level menu an item sits under.
std::string TopLevelOf(TMenuItem *item)
{
    // Climbs until the parent has no parent of its own, which leaves the item right under the
    // menu's root; an item with no parent is returned as it is.
    while (item->Parent() && item->Parent()->Parent())
        item = item->Parent();
    return item->Name;
}

// Like the menu fixture, except that a simulated switch is started first and the registry's second
// entry points at the folder's conf directory, where Open writes the settings for the address.
class MenuAgentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switch is built before any window, so Open can read its port when it writes the
        // settings file.
        Sim = std::make_unique<SimSwitch>("standalone");
        Cwd = std::make_unique<mw_test::ScopedCwd>(Folder.Path);
        Registry = std::make_unique<mw_test::ScopedEnv>(
            "VT_REGISTRY_FILE", Folder.Write("registry.txt", mw_test::RegistryFile("", Folder.Path + "/conf/")));
        OldHandler = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
            Boxes.push_back(r.Text);
            return DefaultMessageBoxAnswer(r.Flags);
        });
    }
    void TearDown() override
    {
        Window.reset();
        SetMessageBoxHandler(OldHandler);
    }

    // version: "0" SNMPv1, "1" SNMPv2c, "3" SNMPv3 authPriv as the switch's MD5/DES user.
    TMainForm *Open(const std::string &version)
    {
        const auto &user = vt_test::kSimUserMd5Des;
        const bool v3 = version == "3";
        // The settings file is named after the address given with /I and points the session at the
        // switch's port; only version 3 gets the user's name, security level 2, protocols 1 and
        // both passwords, while other versions get empty or zero fields.
        Folder.Write("conf/127.0.0.1.cfg",
                     "[Program Information]\nAgentPort=" + std::to_string(Sim->port()) + "\nVersion=" + version +
                         "\nContextName=\nContextEngineID=\nSecurityModel=3\nSecurityLevel=" + (v3 ? "2" : "0") +
                         "\nSecurityName=" + (v3 ? user.name : "") + "\nAuthProtocol=" + (v3 ? "1" : "0") +
                         "\nPrivProtocol=" + (v3 ? "1" : "0") + "\nAuthPassword=" + (v3 ? user.authPassword : "") +
                         "\nPrivPassword=" + (v3 ? user.privPassword : "") + "\n");
        SetProgramParameters({std::string("/I") + Address, std::string("/R") + vt_test::kSimReadCommunity,
                              std::string("/W") + vt_test::kSimWriteCommunity});
        // A second Open in the same test rewrites the file and builds a new form before the old
        // one is destroyed.
        Window = std::make_unique<TMainForm>(nullptr);
        return Window.get();
    }

    TSeenDialog Run(const std::string &item, const std::function<void(TConfigForm *)> &inspect = nullptr)
    {
        // Opens the dialog through the menu item, hands it to inspect while it is open, closes it
        // and reports what was seen, with 60000 as the time allowed.
        return menu_test::OpenAndClose(Window->MenuItem(item), 60000, inspect);
    }

    mw_test::TempFolder Folder;
    std::unique_ptr<SimSwitch> Sim;
    std::unique_ptr<mw_test::ScopedCwd> Cwd;
    std::unique_ptr<mw_test::ScopedEnv> Registry;
    TMessageBoxHandler OldHandler;
    std::vector<std::string> Boxes;
    std::unique_ptr<TMainForm> Window;
};

// --- every generic command ---

std::vector<std::string> GenericItems()
{
    // Unlike IsGeneric in the command tests, the tabbed family is included here, since its dialogs
    // open and read the same way.
    std::vector<std::string> items;
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        const TMenuFamily f = MenuCommands[i].Family;
        if (f == TMenuFamily::GenericEditorDialog || f == TMenuFamily::GenericListDialog ||
            f == TMenuFamily::GenericTabbedDialog)
            items.push_back(MenuCommands[i].Item);
    }
    return items;
}

class GenericCommandTest : public MenuAgentTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GenericCommandTest, OpensReadsAndCloses)
{
    const TMenuCommand &command = MenuCommand(GetParam());
    // The SNMP V3 menu is enabled only over SNMPv3.
    TMainForm *probe = Open("1");
    // A first window over SNMPv2c finds where the item sits; only items under VACM1 need a window
    // opened again over SNMPv3.
    const bool v3 = TopLevelOf(probe->MenuItem(command.Item)) == "VACM1";
    if (v3)
        Open("3");
    // Gets the item's top-level menu again from the current window, which may be the one opened
    // over SNMPv3.
    ASSERT_TRUE(Window->MenuItem(TopLevelOf(Window->MenuItem(command.Item)))->Enabled());

    menu_test::CaughtExceptions caught;
    const TSeenDialog seen = Run(command.Item);
    ASSERT_TRUE(seen.Opened);
    EXPECT_FALSE(seen.TimedOut) << "the first read did not end";
    // The generic caption is the title with the address right after it, which is why the titles
    // carry their own separator.
    EXPECT_EQ(seen.Caption, std::string(command.Title) + Address);
    ASSERT_FALSE(seen.Memo.empty());
    // rfind from position 0 returns 0 only when the line starts with the prefix.
    EXPECT_EQ(seen.Memo.front().rfind("Get: ", 0), 0u) << seen.Memo.front();
    for (const std::string &line : seen.Memo)
        EXPECT_NE(line.find("(VtSNMP++) Ok!"), std::string::npos) << line;
    if (command.Family == TMenuFamily::GenericListDialog) {
        // A list shows Add and Delete exactly when its table has a status row.
        const bool rows = command.StatusRow != NoStatusRow;
        EXPECT_EQ(seen.AddVisible, rows);
        EXPECT_EQ(seen.DeleteVisible, rows);
        // The panel itself hides Edit for a table without writable columns.
        if (command.Has(MenuOption::HideEditButton)) {
            EXPECT_FALSE(seen.EditVisible);
        }
    }
    // gtest builds the streamed message only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(caught.Messages.empty()) << caught.Messages.front();
    EXPECT_TRUE(Boxes.empty()) << Boxes.front();
    EXPECT_EQ(menu_test::ConfigFormCount(), 0) << "the dialog outlived its command";
}

INSTANTIATE_TEST_SUITE_P(Menu, GenericCommandTest, ::testing::ValuesIn(GenericItems()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

// --- sizes at 96 and 120 dots per inch ---

struct SizeCase {
    const char *Item;
    // For example 450 at 1.0 and 562 at 1.25, as ScaledSize gives.
    int Height96, Height120;  // absolute heights, or 0
    int HeightGrowth;         // height at 1.25 minus height at 1.0
    // Width at 1.25 minus width at 1.0.
    int WidthGrowth;
    int Editor96, Editor120;  // every row editor's width, or 0
    int EditorGrowth;         // row 0's editor at 1.25 minus at 1.0
};

void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.Item; }

// For example UnitTable1 grows from 450 to 562, 112 more; IFXTable1 and AreaInfo1 stay at 450 and
// LsdbInfo1 at 400; Auth1's editors go from 142 to 177, a growth of 35, while MulticastFilter1's
// stay at 180.
const SizeCase SizeCases[] = {
    {"UnitTable1", 450, 562, 112, 0, 0, 0, 0},
    {"DefaultUserPrioritiesofEachPort1", 450, 562, 112, 0, 0, 0, 0},
    {"IFXTable1", 450, 450, 0, 0, 0, 0, 0},
    {"MibCapabilities1", 450, 562, 112, 25, 0, 0, 0},
    {"MD5Table1", 0, 0, -20, 0, 0, 0, 0},
    {"InterfaceTable1", 0, 0, -12, 0, 0, 0, 0},
    {"Auth1", 0, 0, 2, 35, 142, 177, 35},
    {"QOSControl1", 0, 0, 5, 0, 0, 0, 0},
    {"HMACAlgorithm1", 0, 0, 3, 0, 0, 0, 0},
    {"SSLCertificateLevel1", 0, 0, 5, 0, 0, 0, 0},
    {"ConfigurationIdentification1", 0, 0, 5, 0, 0, 0, 0},
    {"PortInformation1", 450, 562, 112, 0, 0, 0, 12},
    {"PortControl1", 450, 562, 112, 0, 0, 0, 20},
    {"MulticastFilter1", 450, 562, 112, 0, 180, 180, 0},
    {"PowerTable1", 450, 562, 112, 0, 0, 0, 0},
    {"AreaInfo1", 450, 450, 0, 0, 0, 0, 0},
    {"LsdbInfo1", 400, 400, 0, 0, 0, 0, 0},
};

class SizeTest : public MenuAgentTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeTest, FollowsTheScaleFactor)
{
    const SizeCase &c = GetParam();
    TMainForm *w = Open("1");
    // The same window runs both times, and each Run builds a new dialog from the factor set just
    // before it.
    w->ScaleFactor = 1.0f;
    const TSeenDialog at96 = Run(c.Item);
    w->ScaleFactor = 1.25f;
    const TSeenDialog at120 = Run(c.Item);
    ASSERT_TRUE(at96.Opened && at120.Opened);
    // Absolute heights are checked only for cases that give one; the growth is checked for every
    // case.
    if (c.Height96) {
        EXPECT_EQ(at96.Height, c.Height96);
        EXPECT_EQ(at120.Height, c.Height120);
    }
    EXPECT_EQ(at120.Height - at96.Height, c.HeightGrowth);
    EXPECT_EQ(at120.Width - at96.Width, c.WidthGrowth);
    ASSERT_EQ(at96.EditorWidths.size(), at120.EditorWidths.size());
    // Row 0's growth is checked whenever a dialog has editors; a zero EditorGrowth then means row
    // 0 keeps its width.
    if (!at96.EditorWidths.empty()) {
        EXPECT_EQ(at120.EditorWidths[0] - at96.EditorWidths[0], c.EditorGrowth);
    }
    // The loop stops at once when Editor96 is 0, so only cases that give an editor width check
    // every row.
    for (size_t i = 0; c.Editor96 && i < at96.EditorWidths.size(); ++i) {
        EXPECT_EQ(at96.EditorWidths[i], c.Editor96) << "row " << i;
        EXPECT_EQ(at120.EditorWidths[i], c.Editor120) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, SizeTest, ::testing::ValuesIn(SizeCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.Item); });

TEST_F(MenuAgentTest, RipDialogIsAtLeastItsFixedSizeAndLsdbExactlyIts)
{
    Open("1");
    const TSeenDialog rip = Run("RIP2RFC17241");
    // RIP only has to reach 500 by 500, while LSDB must come out exactly 600 by 400 in both
    // directions.
    EXPECT_GE(rip.Width, 500);
    EXPECT_GE(rip.Height, 500);
    const TSeenDialog lsdb = Run("LsdbInfo1");
    EXPECT_EQ(lsdb.Width, 600);
    EXPECT_EQ(lsdb.Height, 400);
}

// --- Add and Delete write the row status ---

struct RowCase {
    const char *Item;
    const char *Version;
    const char *Key;  // each index column of the new row
};

void PrintTo(const RowCase &c, std::ostream *os) { *os << c.Item; }

class RowStatusTest : public MenuAgentTest, public ::testing::WithParamInterface<RowCase> {};

// The status column's identifier of the command's table.
std::string StatusColumn(const TMenuCommand &c) { return CatalogueRows(c.Opens)[c.StatusRow].OID; }

TEST_P(RowStatusTest, DeleteWritesDestroyIntoTheStatusColumn)
{
    const TMenuCommand &command = MenuCommand(GetParam().Item);
    Open(GetParam().Version);
    // Clearing the record first leaves only the SETs that this Delete causes.
    Sim->clearSetRecord();
    int rows = 0;
    Run(command.Item, [&](TConfigForm *dialog) {
        TSNMPListViewPanel *panel = menu_test::ComponentsOf<TSNMPListViewPanel>(dialog).front();
        TListView *list = panel->ListViewPanel->ListView1;
        rows = list->Items()->Count();
        // With no rows there is nothing to select; the assertion after Run then reports it, since
        // a failure inside the callback could not stop the test.
        if (rows == 0)
            return;
        list->SetSelected(list->Items()->Items(0));
        panel->DeleteClick(panel->BtnPanel->btnDelete);
    });
    ASSERT_GT(rows, 0) << "the switch has no row to delete";
    // The trailing dot makes the prefix match only instance OIDs of this column, not of another
    // column whose number merely starts with the same digits.
    const std::string column = StatusColumn(command) + ".";
    bool destroyed = false;
    for (const vt_test::SimSetRecord &r : Sim->setRecord()) {
        EXPECT_EQ(r.oid.rfind(column, 0), 0u) << "Delete wrote " << r.oid;
        // Every SET must go to the status column, and one of them must write 6, the row status
        // value for destroy.
        destroyed |= r.oid.rfind(column, 0) == 0 && r.value == "6";
    }
    EXPECT_TRUE(destroyed) << "no destroy reached " << column;
}

TEST_P(RowStatusTest, AddWritesCreateAndGoIntoTheStatusColumn)
{
    const TMenuCommand &command = MenuCommand(GetParam().Item);
    Open(GetParam().Version);
    Sim->clearSetRecord();
    std::vector<std::string> rowDialogMemo;
    menu_test::Poller rowDialog([&] {
        // The row dialog answered from inside its own loop.
        TForm *form = menu_test::InnermostModalForm();
        const std::string caption = form ? form->Caption() : std::string();
        // The compare returns non-zero when the caption does not end in " (Add)"; the size check
        // keeps the offset from going below zero.
        if (!form || caption.size() < 6 || caption.compare(caption.size() - 6, 6, " (Add)"))
            return false;
        TSNMPPanel *frame = menu_test::ComponentsOf<TSNMPPanel>(form).front();
        // The key editors belong to the list panel of the modal configuration form, not to the row
        // dialog being answered.
        TSNMPListViewPanel *panel = menu_test::ComponentsOf<TSNMPListViewPanel>(menu_test::ModalConfigForm())[0];
        // A key that the switch does not hold yet.
        for (int k = 0; k < command.Keys; ++k)
            if (auto *edit = dynamic_cast<TEdit *>(panel->EditsPanel->Rows[static_cast<size_t>(k)].Editor))
                edit->SetText(GetParam().Key);
        // The row dialog's button sends the row; closing the form then lets AddClick return.
        frame->BtnPanel->btnSetChecked->Click();
        form->Close();
        return true;
    });
    Run(command.Item, [&](TConfigForm *dialog) {
        TSNMPListViewPanel *panel = menu_test::ComponentsOf<TSNMPListViewPanel>(dialog).front();
        panel->AddClick(panel->BtnPanel->btnAdd);
        // The memo is read after Add returns, so a failure report can show the dialog's last line.
        rowDialogMemo = menu_test::MemoLines(dialog);
    });
    // Done shows the row dialog really appeared and was answered, and not that Add returned
    // without one.
    ASSERT_TRUE(rowDialog.Done());
    const std::string column = StatusColumn(command) + ".";
    bool created = false;
    for (const vt_test::SimSetRecord &r : Sim->setRecord())
        created |= r.oid.rfind(column, 0) == 0 && r.value == "4";
    EXPECT_TRUE(created) << "no createAndGo reached " << column << "; the dialog said: "
                         << (rowDialogMemo.empty() ? "" : rowDialogMemo.back());
}

INSTANTIATE_TEST_SUITE_P(Menu, RowStatusTest,
                         ::testing::Values(RowCase{"InstanceInformation1", "1", "4"},
                                           RowCase{"ServerGroup1", "1", "4"},
                                           RowCase{"EthernetMaskCPUFilter1", "1", "4"},
                                           RowCase{"PolicyRoute1", "1", "4"},
                                           RowCase{"InterfaceTable2", "1", "40"},
                                           RowCase{"MemberSwitch1", "1", "4"}),
                         [](const ::testing::TestParamInfo<RowCase> &info) { return std::string(info.param.Item); });

// --- options that reach beyond the dialog ---

TEST_F(MenuAgentTest, IfXTableReadsAsSnmpV2cOverAnSnmpV1Session)
{
    Open("0");
    ASSERT_EQ(VtSNMPSecurity.Version, 0);
    // 9 is no version either check expects, so a callback that never ran fails them.
    uint8_t versionWhileOpen = 9, requestVersion = 9;
    const TSeenDialog seen = Run("IFXTable1", [&](TConfigForm *dialog) {
        // While the dialog is open the whole session runs over SNMPv2c, and its first request does
        // too.
        versionWhileOpen = VtSNMPSecurity.Version;
        requestVersion = dialog->Binders.front()->Request->Version;
    });
    EXPECT_EQ(versionWhileOpen, 1);
    EXPECT_EQ(requestVersion, 1);
    // Once the dialog closes the session is back at SNMPv1.
    EXPECT_EQ(VtSNMPSecurity.Version, 0) << "the session stayed at SNMPv2c";
    ASSERT_FALSE(seen.Memo.empty());
    EXPECT_NE(seen.Memo.front().find("(VtSNMP++) Ok!"), std::string::npos) << seen.Memo.front();
}

TEST_F(MenuAgentTest, IfXTableLeavesAnSnmpV2cSessionAlone)
{
    Open("1");
    uint8_t versionWhileOpen = 9;
    Run("IFXTable1", [&](TConfigForm *) { versionWhileOpen = VtSNMPSecurity.Version; });
    EXPECT_EQ(versionWhileOpen, 1);
    // A session already at SNMPv2c is not changed while the dialog is open or after it closes.
    EXPECT_EQ(VtSNMPSecurity.Version, 1);
}

TEST_F(MenuAgentTest, ClosingRmonControlSetsTheRmonCommandsFromTheDevice)
{
    TMainForm *w = Open("1");
    Sim->setValue(RmonStateOid, "integer", "2");
    // Closing RMONSetting1 reads the RMON state from the switch and enables or disables the three
    // RMON items from it.
    Run("RMONSetting1");
    for (const char *name : {"Statistics1", "History1", "AlarmEvent1"})
        EXPECT_FALSE(w->MenuItem(name)->Enabled()) << name;
    Sim->setValue(RmonStateOid, "integer", "3");
    Run("RMONSetting1");
    for (const char *name : {"Statistics1", "History1", "AlarmEvent1"})
        EXPECT_TRUE(w->MenuItem(name)->Enabled()) << name;
    // The RMON dialog is freed each time the command ends.
    EXPECT_EQ(menu_test::ConfigFormCount(), 0);
}

TEST_F(MenuAgentTest, Dot1xConfigurationSetsAuthenticationModeAfterItCloses)
{
    TMainForm *w = Open("1");
    Sim->setValue(Dot1xStateOid, "integer", "2");
    Run("Configuration2");
    // The 802.1X state read after Configuration2 closes decides whether Auth1 is enabled.
    EXPECT_FALSE(w->MenuItem("Auth1")->Enabled());
    Sim->setValue(Dot1xStateOid, "integer", "1");
    Run("Configuration2");
    EXPECT_TRUE(w->MenuItem("Auth1")->Enabled());
}

TEST_F(MenuAgentTest, StpPortTableReadsTheVersionFirst)
{
    TMainForm *w = Open("1");
    // The caption is cleared first, so text after Run shows that the STP version was read by this
    // command.
    w->ST_STPVersion->SetCaption("");
    const TSeenDialog seen = Run("PortTable");
    EXPECT_FALSE(w->ST_STPVersion->Caption().empty());
    EXPECT_EQ(seen.Caption, std::string("Spanning Tree Port Table: ") + Address);
}

TEST_F(MenuAgentTest, FailedVersionReadGoesToTheStatusBarAndTheCommandGoesOn)
{
    TMainForm *w = Open("1");
    // The version read alone finds no agent.
    w->StpVersionRequest->Request->Port = 9;
    w->StpVersionRequest->Request->Timeout = 10;
    w->StpVersionRequest->Request->Retries = 0;
    menu_test::CaughtExceptions caught;
    const TSeenDialog seen = Run("PortTable");
    // The dialog still opens and finishes its first read although the version read failed.
    EXPECT_TRUE(seen.Opened);
    EXPECT_FALSE(seen.TimedOut);
    // The failure goes to the status bar's first panel and not to an exception or a message box.
    EXPECT_FALSE(w->StatusBar->Panels()->Items(0)->Text().empty());
    EXPECT_TRUE(caught.Messages.empty());
}

TEST_F(MenuAgentTest, CommandsOneAfterAnotherEachGetAFreshDialog)
{
    Open("1");
    const TSeenDialog first = Run("PowerTable1");
    const TSeenDialog second = Run("PowerTable1");
    EXPECT_TRUE(first.Opened && second.Opened);
    // Equal memo lengths show the second run got a new dialog and not the first one's memo with
    // more lines added.
    EXPECT_EQ(first.Memo.size(), second.Memo.size());
    EXPECT_EQ(menu_test::ConfigFormCount(), 0);
}

}  // namespace

namespace {

// The SNMPv3 tables are snmpd's own and leave no SET record: what the list reads back after
// Add and Delete shows what the agent did.
TEST_F(MenuAgentTest, SnmpV3NotifyTableAddsAndDeletesRowsOverSnmpV3)
{
    Open("3");
    const std::string key = "menutest";
    // Counts the list rows captioned with the key, which after Add and Delete shows what the agent
    // holds.
    auto rowsWithKey = [&key](TSNMPListViewPanel *panel) {
        int n = 0;
        TListView *list = panel->ListViewPanel->ListView1;
        for (int i = 0; i < list->Items()->Count(); ++i)
            n += list->Items()->Items(i)->Caption() == key;
        return n;
    };
    auto waitIdle = [](TSNMPListViewPanel *panel) {
        const auto start = std::chrono::steady_clock::now();
        // Messages are processed until the binder's reads end, or the 10000 limit of Expired runs
        // out, so the list shows the reread rows.
        while (panel->Binder->Busy && !menu_test::Expired(start, 10000))
            Application->ProcessMessages();
    };
    menu_test::Poller rowDialog([&] {
        // The row dialog answered from inside its own loop.
        TForm *form = menu_test::InnermostModalForm();
        if (!form || form->Caption().find(" (Add)") == std::string::npos)
            return false;
        TSNMPListViewPanel *panel = menu_test::ComponentsOf<TSNMPListViewPanel>(menu_test::ModalConfigForm())[0];
        // The row dialog's first editor gets the key; the row dialog's own button then sends it.
        static_cast<TEdit *>(panel->EditsPanel->Rows[0].Editor)->SetText(key);
        menu_test::ComponentsOf<TSNMPPanel>(form).front()->BtnPanel->btnSetChecked->Click();
        form->Close();
        return true;
    });
    // -1 is no count either check expects, so a callback that never ran fails both.
    int afterAdd = -1, afterDelete = -1;
    std::vector<std::string> memo;
    Run("NotifyTable1", [&](TConfigForm *dialog) {
        TSNMPListViewPanel *panel = menu_test::ComponentsOf<TSNMPListViewPanel>(dialog).front();
        panel->AddClick(panel->BtnPanel->btnAdd);
        waitIdle(panel);
        afterAdd = rowsWithKey(panel);
        TListView *list = panel->ListViewPanel->ListView1;
        for (int i = 0; i < list->Items()->Count(); ++i)
            if (list->Items()->Items(i)->Caption() == key)
                list->SetSelected(list->Items()->Items(i));
        // Delete runs only if a row with the key was selected; otherwise afterDelete repeats
        // afterAdd and the test fails.
        if (list->Selected())
            panel->DeleteClick(panel->BtnPanel->btnDelete);
        waitIdle(panel);
        afterDelete = rowsWithKey(panel);
        memo = menu_test::MemoLines(dialog);
    });
    EXPECT_EQ(afterAdd, 1) << (memo.empty() ? "" : memo.back());
    EXPECT_EQ(afterDelete, 0) << (memo.empty() ? "" : memo.back());
}

}  // namespace
