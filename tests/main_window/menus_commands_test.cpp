// The menu's commands as data and their families without a device: every command bound to its
// item, every table and row-status column the catalogue's, the scaled sizes, the dedicated
// family's form life, and the companion modules' arguments.
#include <algorithm>
#include <chrono>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "main_window/MainMenuLayout.h"
#include "main_window/MainUnit.h"
#include "main_window/MenuCommands.h"
#include "main_window/MenuFamilies.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "snmp_access/util/VtOptionList.h"
#include "support/MainWindowTestSupport.h"
#include "support/MenuTestSupport.h"

namespace {

using Args = std::vector<std::string>;

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working directory moves into the temporary folder first, so the registry file and
        // anything the form writes by relative path stay inside it; the pointer lets this be built
        // in SetUp, after Folder already exists.
        Cwd = std::make_unique<mw_test::ScopedCwd>(Folder.Path);
        // VT_REGISTRY_FILE names a registry file written into the folder; its first entry is a
        // help file path under the folder's module directory and its second is left empty.
        Registry = std::make_unique<mw_test::ScopedEnv>(
            "VT_REGISTRY_FILE",
            Folder.Write("registry.txt", mw_test::RegistryFile(Folder.Path + "/module/NX-812G.hlp", "")));
        // Each message box is answered with the default for its flags instead of waiting for a
        // user, and its text is kept in Boxes so tests can assert that none appeared; the previous
        // handler is kept for TearDown.
        OldHandler = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
            Boxes.push_back(r.Text);
            return DefaultMessageBoxAnswer(r.Flags);
        });
    }
    void TearDown() override
    {
        // The window is destroyed while this fixture's handler is still installed, so a box raised
        // during destruction still lands in Boxes and the handler's captured this is still valid.
        Window.reset();
        SetMessageBoxHandler(OldHandler);
    }
    // The default switches give the address with /I and the read and write communities with /R and
    // /W; calling Open again builds the new form before the old one is destroyed by the
    // reassignment.
    TMainForm *Open(const Args &params = {"/I192.0.2.1", "/Rpub", "/Wpriv"})
    {
        // Parameters are set before construction because the form reads them while it is built, as
        // the VACM1 test shows by getting a different enabled state from each Open.
        SetProgramParameters(params);
        Window = std::make_unique<TMainForm>(nullptr);
        return Window.get();
    }

    mw_test::TempFolder Folder;
    std::unique_ptr<mw_test::ScopedCwd> Cwd;
    std::unique_ptr<mw_test::ScopedEnv> Registry;
    TMessageBoxHandler OldHandler;
    std::vector<std::string> Boxes;
    std::unique_ptr<TMainForm> Window;
};

// Scans the whole command table in its own order; the pointers point into the static table, so
// they stay valid for the whole run.
std::vector<const TMenuCommand *> CommandsOf(TMenuFamily family)
{
    std::vector<const TMenuCommand *> found;
    for (size_t i = 0; i < MenuCommandCount; ++i)
        if (MenuCommands[i].Family == family)
            found.push_back(&MenuCommands[i]);
    return found;
}

// Only the editor and list families name a single table in Opens; the tabbed family keeps its
// tables in its pages and is checked separately.
bool IsGeneric(const TMenuCommand &c)
{
    return c.Family == TMenuFamily::GenericEditorDialog || c.Family == TMenuFamily::GenericListDialog;
}

// --- the commands as data ---

TEST_F(MenuFixture, EveryCommandIsBoundToItsMenuItem)
{
    // Every item name must be unique, a command marked NoMenuItem must have no menu item, and
    // every other command must find its item with a click handler and, except Bridge1, no submenu.
    TMainForm *w = Open();
    std::set<std::string> seen;
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        const TMenuCommand &c = MenuCommands[i];
        SCOPED_TRACE(c.Item);
        // insert reports false in second when the name was already in the set, which catches a
        // command listed twice.
        EXPECT_TRUE(seen.insert(c.Item).second) << "listed twice";
        if (c.Has(MenuOption::NoMenuItem)) {
            EXPECT_EQ(w->MenuItem(c.Item), nullptr);
            continue;
        }
        TMenuItem *item = w->MenuItem(c.Item);
        // ASSERT rather than EXPECT, since the lines below dereference item.
        ASSERT_NE(item, nullptr) << "no such item in the menu";
        EXPECT_TRUE(static_cast<bool>(item->OnClick)) << "no handler";
        // Only the "Bridge" header carries a handler of its own.
        if (c.Item != std::string("Bridge1")) {
            // A count of zero children means the item is a leaf that runs its command rather than
            // a header opening a submenu.
            EXPECT_EQ(item->Count(), 0) << "a submenu header";
        }
    }
}

TEST(MenuCommandsTest, FamiliesHoldTheirNumberOfCommands)
{
    // Adding, removing or moving a command between families means changing these counts; the six
    // listed add up to 248.
    const std::map<TMenuFamily, size_t> expected = {
        {TMenuFamily::GenericEditorDialog, 64}, {TMenuFamily::GenericListDialog, 83},
        {TMenuFamily::GenericTabbedDialog, 3},  {TMenuFamily::DedicatedFormDialog, 68},
        {TMenuFamily::ModuleLaunchHandler, 25}, {TMenuFamily::EmptyMenuHandler, 5},
    };
    for (const auto &[family, count] : expected)
        EXPECT_EQ(CommandsOf(family).size(), count) << MenuFamilyName(family);
}

// Checks one table reference; returns its rows or null.
const VtSNMPVarDesc *CheckTable(const char *table, int32_t keys, int32_t statusRow, const TVarFormat *formats)
{
    // Each failure below is an EXPECT followed by an early return, so one bad table is reported
    // and the caller goes on to check the next command instead of aborting.
    const MibCatalogueTable *found = FindCatalogueTable(table);
    EXPECT_NE(found, nullptr) << table << " is not in the catalogue";
    if (!found)
        return nullptr;
    EXPECT_NE(found->Rows, nullptr) << table << " keeps no rows";
    if (!found->Rows)
        return nullptr;
    // count is the number of column descriptors; the first keys of them are the table's index
    // columns.
    const int32_t count = VtSNMPVarList::CountDescriptors(found->Rows);
    EXPECT_LE(keys, count) << table;
    // The status row must lie past the index columns and inside the table, and the index is
    // range-checked again before use because a failed EXPECT does not stop the function.
    if (statusRow != NoStatusRow) {
        EXPECT_GE(statusRow, keys) << table << ": the status row is an index column";
        EXPECT_LT(statusRow, count) << table;
        if (statusRow >= 0 && statusRow < count) {
            const VtSNMPVarDesc &d = found->Rows[statusRow];
            // The masked comparison requires every bit of writeonly to be set in the column's
            // access, not just one of them.
            EXPECT_EQ(d.Access & VtAccess::writeonly, VtAccess::writeonly) << table << " " << d.Caption;
            // A column counts as a row status only if its option list has both a createAndGo and a
            // destroy caption, the two values Add and Delete write.
            EXPECT_TRUE(d.Options && d.Options->IndexOfCaption("createAndGo") >= 0 &&
                        d.Options->IndexOfCaption("destroy") >= 0)
                << table << " row " << statusRow << " (" << d.Caption << ") is no row status";
        }
    }
    // The format list ends at the first entry whose Format is null, and a null list means no
    // formats; each format must name a row the table has.
    for (const TVarFormat *f = formats; f && f->Format; ++f)
        EXPECT_LT(f->Row, count) << table << " format row " << f->Row;
    // Every caller in this document ignores the returned rows; only the checks matter.
    return found->Rows;
}

TEST(MenuCommandsTest, GenericCommandsOpenCatalogueTablesAndRowStatusColumns)
{
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        const TMenuCommand &c = MenuCommands[i];
        SCOPED_TRACE(c.Item);
        if (IsGeneric(c)) {
            // This ASSERT ends the whole test at the first generic command that names no table,
            // since CheckTable would be passed a null name.
            ASSERT_NE(c.Opens, nullptr);
            CheckTable(c.Opens, c.Keys, c.StatusRow, c.Formats);
            if (c.Family == TMenuFamily::GenericEditorDialog) {
                // An editor dialog edits single values, so none of its commands may name a status
                // row.
                EXPECT_EQ(c.StatusRow, NoStatusRow);
            }
        } else if (c.Family == TMenuFamily::GenericTabbedDialog) {
            ASSERT_NE(c.Tabbed, nullptr);
            for (int32_t p = 0; p < c.Tabbed->PageCount; ++p) {
                const TTabbedPage &page = c.Tabbed->Pages[p];
                CheckTable(page.Table, page.Keys, page.StatusRow, nullptr);
                // Only list pages of a tabbed dialog may have a status row; every other page must
                // use NoStatusRow.
                if (!page.List) {
                    EXPECT_EQ(page.StatusRow, NoStatusRow);
                }
            }
        } else {
            // Families that open no generic table must carry neither a status row nor column
            // formats.
            EXPECT_EQ(c.StatusRow, NoStatusRow);
            EXPECT_EQ(c.Formats, nullptr);
        }
    }
}

TEST(MenuCommandsTest, TitlesCarryTheirOwnSeparator)
{
    // These two titles end in a bare colon, so the address follows right after it; every other
    // dialog title ends in a colon and a blank, because the generic captions are the title
    // followed directly by the address, as the agent tests check.
    const std::set<std::string> withoutBlank = {"PortControl1", "InterfaceTable1"};
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        const TMenuCommand &c = MenuCommands[i];
        if (c.Family == TMenuFamily::ModuleLaunchHandler || c.Family == TMenuFamily::EmptyMenuHandler) {
            EXPECT_EQ(c.Title, nullptr) << c.Item;
            continue;
        }
        ASSERT_NE(c.Title, nullptr) << c.Item;
        const std::string title = c.Title;
        const std::string end = withoutBlank.count(c.Item) ? ":" : ": ";
        // The size check requires text before the separator; for the bare-colon titles the extra
        // condition rejects a doubled colon, while for ": " it always holds.
        EXPECT_TRUE(title.size() > end.size() && title.compare(title.size() - end.size(), end.size(), end) == 0 &&
                    (end == ": " || title[title.size() - 2] != ':'))
            << c.Item << " \"" << title << "\"";
    }
}

TEST(MenuCommandsTest, DedicatedCommandsNameTheirFormAndOwner)
{
    std::set<std::string> classes;
    int ownedByMainWindow = 0;
    for (const TMenuCommand *c : CommandsOf(TMenuFamily::DedicatedFormDialog)) {
        ASSERT_NE(c->Opens, nullptr) << c->Item;
        const std::string name = c->Opens;
        // On an empty name, index 0 reads the terminating null character, so the check fails
        // cleanly instead of reading out of range.
        EXPECT_EQ(name[0], 'T') << c->Item;
        // The form variable is the class name without its T.
        if (c->FormVariable) {
            // For example a class TFoo must have the form variable Foo; commands without a form
            // variable skip this check.
            EXPECT_EQ(std::string(c->FormVariable), name.substr(1)) << c->Item;
        }
        classes.insert(name);
        // The comparison adds 1 for each command whose form is owned by the main window; the other
        // dedicated commands name other owners.
        ownedByMainWindow += c->Owner == TDialogOwner::MainWindow;
    }
    // 68 dedicated commands with 67 distinct classes means exactly one class is opened by two
    // commands.
    EXPECT_EQ(classes.size(), 67u);
    EXPECT_EQ(ownedByMainWindow, 20);
}

// --- scaled sizes ---

struct ScaleCase {
    float Factor;
    int32_t Size;
    int32_t Expected;
};

// gtest prints this instead of the raw bytes of a failing case.
void PrintTo(const ScaleCase &c, std::ostream *os) { *os << c.Size << " x " << c.Factor; }

class ScaledSizeTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledSizeTest, TruncatesTowardZero)
{
    // The product is truncated rather than rounded: 450 x 1.25 = 562.5 gives 562, 15 x 1.25 =
    // 18.75 gives 18, and at 1.0 the size is unchanged.
    EXPECT_EQ(ScaledSize(GetParam().Factor, GetParam().Size), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledSizeTest,
                         ::testing::Values(ScaleCase{1.25f, 450, 562}, ScaleCase{1.25f, 100, 125},
                                           ScaleCase{1.25f, 20, 25}, ScaleCase{1.25f, 15, 18},
                                           ScaleCase{1.25f, 142, 177}, ScaleCase{1.25f, 50, 62},
                                           ScaleCase{1.25f, 82, 102}, ScaleCase{1.25f, 30, 37},
                                           ScaleCase{1.25f, 10, 12}, ScaleCase{1.0f, 450, 450},
                                           ScaleCase{1.0f, 142, 142}));

TEST_F(MenuFixture, ScreenAt120DotsPerInchScalesByAQuarter)
{
    // The override must be in place while Open builds the form, which takes its scale factor at
    // construction; it is lifted right after so later tests see the real screen.
    Screen->SetPixelsPerInchOverride(120);
    TMainForm *w = Open();
    Screen->SetPixelsPerInchOverride(0);
    // 120 dots per inch against the 96 of factor 1.0 gives 1.25, so a 450 high dialog becomes 562.
    EXPECT_EQ(w->ScaleFactor, 1.25f);
    EXPECT_EQ(ScaledSize(w->ScaleFactor, 450), 562);
}

// --- menu states the commands start with ---

TEST_F(MenuFixture, DedicatedItemsStayDisabledUntilTheirFormsExist)
{
    TMainForm *w = Open();
    for (const TMenuCommand *c : CommandsOf(TMenuFamily::DedicatedFormDialog)) {
        if (c->Has(MenuOption::NoMenuItem))
            continue;
        // A dedicated item is enabled exactly when its form class is available; items without a
        // menu item are skipped because MenuItem returns null for them.
        EXPECT_EQ(w->MenuItem(c->Item)->Enabled(), DedicatedFormAvailable(*c)) << c->Item;
    }
    for (size_t i = 0; i < MenuCommandCount; ++i) {
        if (IsGeneric(MenuCommands[i])) {
            // Generic commands never depend on a form class, so all of their items start enabled.
            EXPECT_TRUE(w->MenuItem(MenuCommands[i].Item)->Enabled()) << MenuCommands[i].Item;
        }
    }
}

TEST_F(MenuFixture, ItemsHiddenAtStartUpAreHidden)
{
    TMainForm *w = Open();
    const char *const hidden[] = {
        "RefreshPanel1", "Unitinformation1", "UnitTable1", "PingTest1", "Multipleimagemanagement1",
        "MultipleConfigManagement1", "IfStackTable1", "TestTable1", "PortTable1", "PortTable", "StaticTable1",
        "RegeneratedUserPriorities1", "PortOutboundAccessPriorities1", "GMRP1", "TpHCPPortTable1",
        "TpGroupDestinationForwarded1", "MulticastForwardingInformation1", "ForwardUnregisteredInformation1",
        "FilteringInformation1", "DoubleVLAN1", "SnmpFrameworkMIB1", "ServiceTable1", "DiffieHellmanAlgorithm1",
        "HMACAlgorithm1", "PublicKeyAlgorithm1", "ArpStormControl1", "General1", "MACFilterTable1",
        "IGMPQueryInformation1", "PayloadMaskInformation1", "PayloadRule1", "POE1", "IPAddressFilter1",
        "OSPFTrap1", "RendezvousPointsInfo1", "PIMCbsrInformation1", "PIMCbsrTable1",
        "PIMCandidateRPManagement1", "PIMStpManagement1", "PIMRegisterChecksumIncludingDataTable1",
        "PIMInformation1", "PIMInformationTable1", "PIMStaticRPTable1", "MSTrapMessage1", "Test",
    };
    // Hidden items must still exist; several of them, such as PortTable1 and StaticTable1, are
    // clicked in the module tests, so hiding keeps their handlers working.
    for (const char *name : hidden) {
        ASSERT_NE(w->MenuItem(name), nullptr) << name;
        EXPECT_FALSE(w->MenuItem(name)->Visible()) << name;
    }
    // These are visible, which separates hidden leaf items from the visible menus and items around
    // them.
    for (const char *name : {"FileSystem1", "DeviceCtrl1", "PIM1", "PIMInfo1", "IGMP1", "RefreshPanel2"})
        EXPECT_TRUE(w->MenuItem(name)->Visible()) << name;
}

TEST_F(MenuFixture, SnmpV3MenuFollowsTheSessionVersion)
{
    // Each Open replaces the window, so the second form is built from the SNMPv3 switches alone.
    EXPECT_FALSE(Open({"/I192.0.2.1", "/Rpub", "/Wpriv", "/v1"})->MenuItem("VACM1")->Enabled());
    EXPECT_TRUE(Open({"/I192.0.2.1", "/Rpub", "/Wpriv", "/v3", "/nuser"})->MenuItem("VACM1")->Enabled());
}

// --- the dedicated family with a stand-in form class ---

class StandInForm : public TForm {
public:
    explicit StandInForm(TComponent *AOwner) : TForm(AOwner)
    {
        // The static counters and records are reset in DedicatedFamilyTest::SetUp, so the counts
        // hold per test.
        ++Made;
        OwnerSeen = AOwner;
        // Records the main window's FormTitle as it stands while the form is built, which shows
        // whether the title was set before construction; without a main window it records an empty
        // string.
        TitleSeen = MainForm ? MainForm->FormTitle : std::string();
    }
    ~StandInForm() override { ++Freed; }
    void SetCaption(const std::string &Value) override
    {
        // Throwing from SetCaption lets a test fail the dialog after the form exists, which
        // exercises the cleanup path.
        if (FailCaption)
            throw std::runtime_error("caption refused");
        TForm::SetCaption(Value);
    }
    static int Made, Freed;
    static bool FailCaption;
    static TComponent *OwnerSeen;
    static std::string TitleSeen;
};
int StandInForm::Made = 0;
int StandInForm::Freed = 0;
bool StandInForm::FailCaption = false;
TComponent *StandInForm::OwnerSeen = nullptr;
std::string StandInForm::TitleSeen;
// HoldDedicatedForm is given this variable's address, so the dialog can store the live form here
// and clear it again.
StandInForm *StandIn = nullptr;

// This class keeps the form in StandIn while it is shown.
const TDedicatedFormClass StandInClass{"StandInForm", NewDedicatedForm<StandInForm>,
                                       HoldDedicatedForm<StandInForm, &StandIn>};
// With a null holder the form is kept only locally, and its caption reaches it through the main
// window's FormTitle.
const TDedicatedFormClass LocalStandInClass{"StandInForm", NewDedicatedForm<StandInForm>, nullptr};

class DedicatedFamilyTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Clearing the statics and StandIn here keeps one test's counts and pointers out of the
        // next.
        StandInForm::Made = StandInForm::Freed = 0;
        StandInForm::FailCaption = false;
        StandInForm::OwnerSeen = nullptr;
        StandIn = nullptr;
    }
    // Runs the command with the stand-in; returns what the form showed while modal.
    std::string RunModal(const TMenuCommand &command, const TDedicatedFormClass &formClass, StandInForm **heldSeen)
    {
        // Open must have run first, because Window is handed to the dialog below, and heldSeen
        // must not be null.
        std::string caption;
        menu_test::Poller poller([&] {
            // From inside the stand-in's own modal loop.
            auto *form = dynamic_cast<StandInForm *>(menu_test::InnermostModalForm());
            // The poller keeps returning false until the innermost modal form is the StandInForm,
            // so nothing is read from another window.
            if (!form)
                return false;
            caption = form->Caption();
            *heldSeen = StandIn;
            // Closing ends the form's modal run, which lets DedicatedFormDialog return so its
            // caption and cleanup can be checked.
            form->Close();
            return true;
        });
        DedicatedFormDialog(Window.get(), command, formClass);
        return caption;
    }
};

TEST_F(DedicatedFamilyTest, FormIsHeldInItsVariableWhileShownAndFreedAfter)
{
    TMainForm *w = Open();
    StandInForm *held = nullptr;
    const std::string caption = RunModal(MenuCommand("StaticForm1"), StandInClass, &held);
    // The caption is the command's title followed by the address given with /I.
    EXPECT_EQ(caption, "VLAN Static: 192.0.2.1");
    EXPECT_NE(held, nullptr);
    EXPECT_EQ(StandInForm::OwnerSeen, w);
    // The variable is cleared after the modal run, and Made and Freed at 1 show the form was built
    // once and freed once.
    EXPECT_EQ(StandIn, nullptr);
    EXPECT_EQ(StandInForm::Made, 1);
    EXPECT_EQ(StandInForm::Freed, 1);
}

TEST_F(DedicatedFamilyTest, ApplicationOwnsTheFormUnlessTheCommandSaysOtherwise)
{
    Open();
    StandInForm *held = nullptr;
    EXPECT_EQ(RunModal(MenuCommand("ProtocolVLAN1"), StandInClass, &held), "Protocol VLAN: 192.0.2.1");
    // ProtocolVLAN1 names no main-window owner, so the Application object owns the form.
    EXPECT_EQ(StandInForm::OwnerSeen, Application);
}

TEST_F(DedicatedFamilyTest, LocallyHeldFormTakesItsCaptionThroughFormTitle)
{
    TMainForm *w = Open();
    StandInForm *held = nullptr;
    EXPECT_EQ(RunModal(MenuCommand("TrafficSegmentationTable1"), LocalStandInClass, &held),
              "Traffic Segmentation Table: 192.0.2.1");
    // The constructor already saw the caption in FormTitle, so the title is set before the form is
    // built.
    EXPECT_EQ(StandInForm::TitleSeen, "Traffic Segmentation Table: 192.0.2.1");
    EXPECT_EQ(w->FormTitle, "Traffic Segmentation Table: 192.0.2.1");
    // With no holder, nothing was ever stored in StandIn.
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(StandInForm::Freed, 1);
}

TEST_F(DedicatedFamilyTest, FailureFreesTheFormClearsItsVariableAndIsRaisedAgain)
{
    Open();
    StandInForm::FailCaption = true;
    // SetCaption throws before any modal run, so no poller is needed; the error must leave
    // DedicatedFormDialog unchanged in type.
    EXPECT_THROW(DedicatedFormDialog(Window.get(), MenuCommand("GVRP1"), StandInClass), std::runtime_error);
    EXPECT_EQ(StandInForm::Made, 1);
    EXPECT_EQ(StandInForm::Freed, 1);
    // Even on failure the form is freed once and its variable is not left pointing at it.
    EXPECT_EQ(StandIn, nullptr);
}

TEST_F(DedicatedFamilyTest, CommandWhoseFormIsNotBuiltOpensNothing)
{
    TMainForm *w = Open();
    const TMenuCommand *waiting = nullptr;
    // Takes the first dedicated command that has a menu item but no available form class.
    for (const TMenuCommand *c : CommandsOf(TMenuFamily::DedicatedFormDialog))
        if (!waiting && !DedicatedFormAvailable(*c) && !c->Has(MenuOption::NoMenuItem))
            waiting = c;
    // The test skips rather than passes when every dedicated form is available.
    if (!waiting)
        GTEST_SKIP() << "every dedicated form is built";
    menu_test::CaughtExceptions caught;
    // The overload without a form class must return quietly: no exception reaches the catcher and
    // no message box is shown.
    DedicatedFormDialog(w, *waiting);
    EXPECT_TRUE(caught.Messages.empty());
    EXPECT_TRUE(Boxes.empty());
}

TEST(MenuCommandsTest, UnboundStaticRouteHandlerOpensWhatTheMenuCommandOpens)
{
    // IPStaticRoute1 has no handler of its own; it must open the same class, with the same title,
    // variable and owner, as the menu's IPStaticRoutingtable1.
    const TMenuCommand &unbound = MenuCommand("IPStaticRoute1");
    const TMenuCommand &item = MenuCommand("IPStaticRoutingtable1");
    EXPECT_STREQ(unbound.Title, item.Title);
    EXPECT_STREQ(unbound.Opens, item.Opens);
    EXPECT_STREQ(unbound.FormVariable, item.FormVariable);
    EXPECT_EQ(unbound.Owner, item.Owner);
}

TEST_F(MenuFixture, FamilyRefusesACommandOfAnotherFamily)
{
    Open();
    // Each family handler checks the command's family, and the lookup by name rejects an unknown
    // item, both with logic_error.
    EXPECT_THROW(GenericListDialog(Window.get(), MenuCommand("DeviceInformation1")), std::logic_error);
    EXPECT_THROW(MenuCommand("NoSuchItem1"), std::logic_error);
}

TEST_F(MenuFixture, EmptyCommandsDoNothing)
{
    TMainForm *w = Open();
    menu_test::CaughtExceptions caught;
    for (const TMenuCommand *c : CommandsOf(TMenuFamily::EmptyMenuHandler))
        w->MenuItem(c->Item)->Click();
    EXPECT_TRUE(caught.Messages.empty());
    // An empty command must open no configuration form, raise nothing and show no box.
    EXPECT_EQ(menu_test::ConfigFormCount(), 0);
    EXPECT_TRUE(Boxes.empty());
}

// --- companion modules ---

// Stand-in modules on PATH; each writes the arguments it received to a file named after the
// module argument.
class ModuleCommandTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // The fourth argument names the output file, with each slash turned into an underscore:
        // /TMIB_Info is written to argv_TMIB_Info. Writing a temporary file and renaming it means
        // Received never sees a half-written record.
        for (const char *module : {"MIB", "IFMib", "EthernetLike", "Rmon", "Bridge", "Layer3"})
            Folder.Write(std::string("bin/") + module,
                         "#!/bin/sh\n"
                         "out=\"" + Folder.Path + "/argv$(printf %s \"$4\" | tr / _)\"\n"
                         "{ basename \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
                         "mv \"$out.tmp\" \"$out\"\n",
                         true);
        const char *path = std::getenv("PATH");
        // The folder's bin directory goes first so these scripts are found before any other
        // program of the same name; without PATH a basic default is used.
        Path = std::make_unique<mw_test::ScopedEnv>("PATH", Folder.Path + "/bin:" + (path ? path : "/usr/bin:/bin"));
    }
    Args Received(const std::string &argument)
    {
        // The file name is built the same way the script builds it, from the module argument with
        // slashes turned into underscores.
        std::string record = argument;
        std::replace(record.begin(), record.end(), '/', '_');
        record = Folder.Path + "/argv" + record;
        // Modules run on their own, so this waits up to 500 times 10 milliseconds, five seconds,
        // for the record to appear.
        for (int i = 0; i < 500 && access(record.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Args lines;
        std::istringstream in(mw_test::TempFolder::ReadFile(record));
        // Each line is one argument, and the first is the program's base name.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::unique_ptr<mw_test::ScopedEnv> Path;
};

struct ModuleCase {
    const char *Item;
    const char *Module;
    const char *Argument;
};

// The arguments differ from each other, so every module writes its own file and the records of one
// run do not overwrite each other.
const ModuleCase ModuleCases[] = {
    {"Information3", "MIB", "/TMIB_Info"},
    {"GeneralTable1", "IFMib", "/TIFMib_LastChangeTable"},
    {"IfTable1", "MIB", "/TMIB_IFTable"},
    {"IFCounter1", "MIB", "/TMIB_IFCounters"},
    {"IPCounters1", "MIB", "/TMIB_IPCounters"},
    {"IPRouting1", "MIB", "/TMIB_IPRouting"},
    {"IPAddressTable1", "MIB", "/TMIB_IPAddress"},
    {"ICMPCounters1", "MIB", "/TMIB_ICMPCounters"},
    {"UDPCounters1", "MIB", "/TMIB_UDPCounters"},
    {"SNMPCounters1", "MIB", "/TMIB_SNMPCounters"},
    {"ARPTable1", "MIB", "/TMIB_ARP"},
    {"dot3Statistics1", "EthernetLike", "/TEthernetLike_dot3StatsTable"},
    {"Statistics1", "Rmon", "/TRmon_Statistics"},
    {"History1", "Rmon", "/TRmon_History"},
    {"AlarmEvent1", "Rmon", "/TRmon_AlarmEvent"},
    {"PortTable1", "Bridge", "/TBridge_Port"},
    {"ForwardingTable1", "Bridge", "/TBridge_Forwarding"},
    {"StaticTable1", "Bridge", "/TBridge_StaticFilter"},
    {"PortCounters1", "Bridge", "/TBridge_TpPortInfo"},
    {"OSPFGeneral1", "Layer3", "/TLayer3_OSPF"},
    {"NeighborInfo1", "Layer3", "/TLayer3_Neighbor"},
    {"IpMroute1", "Layer3", "/TLayer3_IPM"},
    {"DVMRP1", "Layer3", "/TLayer3_DVMRP"},
    {"PIMInfo1", "Layer3", "/TLayer3_PIM"},
    {"RendezvousPointsInfo1", "Layer3", "/TLayer3_RendezvousPoints"},
};

TEST_F(ModuleCommandTest, EveryLaunchCommandIsInTheTable)
{
    for (const TMenuCommand *c : CommandsOf(TMenuFamily::ModuleLaunchHandler)) {
        // Item names are unique and the table has 25 entries, as many as the launch family holds,
        // so this check also covers every row of the table.
        const auto *found = std::find_if(std::begin(ModuleCases), std::end(ModuleCases),
                                         [c](const ModuleCase &m) { return std::string(m.Item) == c->Item; });
        ASSERT_NE(found, std::end(ModuleCases)) << c->Item;
        EXPECT_STREQ(c->Opens, found->Argument) << c->Item;
    }
}

TEST_F(ModuleCommandTest, SnmpV1ModulesGetTheDeviceAndCommunities)
{
    TMainForm *w = Open({"/I192.0.2.1", "/Rpub", "/Wpriv"});
    // All items are clicked before any record is read, so the modules run side by side.
    for (const ModuleCase &m : ModuleCases)
        w->MenuItem(m.Item)->Click();
    for (const ModuleCase &m : ModuleCases)
        EXPECT_EQ(Received(m.Argument), (Args{m.Module, "/I192.0.2.1", "/Rpub", "/Wpriv", m.Argument})) << m.Item;
    // Launching a module must open no configuration form in the main window.
    EXPECT_EQ(menu_test::ConfigFormCount(), 0);
}

TEST_F(ModuleCommandTest, SnmpV3ModulesGetTheSecurityParametersToo)
{
    TMainForm *w = Open({"/I192.0.2.1", "/Rpub", "/Wpriv", "/v3", "/t1161", "/nmd5des", "/Asecret pass"});
    for (const ModuleCase &m : ModuleCases)
        w->MenuItem(m.Item)->Click();
    for (const ModuleCase &m : ModuleCases) {
        const Args got = Received(m.Argument);
        // The version came from the switch only, so the text handed on is empty.
        const Args expected{m.Module, "/I192.0.2.1", "/Rpub", "/Wpriv", m.Argument, "/t1161", "/v",
                            "/d", "/m" + w->SecurityModelText, "/nmd5des", "/Asecret pass"};
        EXPECT_EQ(got, expected) << m.Item;
    }
}

}  // namespace
