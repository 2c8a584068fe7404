// Start-up against a device that never ends its tables: the unit and port walks stop at
// their limits and say so where the LED polls do not write, and a close of the waiting dialog
// or of the window during start-up, as the window system delivers it, stops the reads and ends
// the program.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main_window/MainUnit.h"
#include "main_window/WaitingFormUnit.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "support/CraftedAgent.h"
#include "support/MainWindowTestSupport.h"
#include "support/WindowSystemClose.h"

namespace {

using vt_test::CraftedAgent;

const std::string UnitEntry = "1.3.6.1.4.1.32473.12.11.1.9.4.1";
const std::string PortEntry = "1.3.6.1.4.1.32473.11.70.9.2.3.1.1";

bool Under(const std::string &oid, const std::string &entry)
{
    return oid.compare(0, entry.size() + 1, entry + ".") == 0;
}

// The identifier after oid in a table without end: a column's first row is 1, each row
// is followed by the next.
std::string Next(const std::string &oid)
{
    const std::string &entry = Under(oid, UnitEntry) ? UnitEntry : PortEntry;
    if (oid.find('.', entry.size() + 1) == std::string::npos)
        return oid + ".1";
    const size_t dot = oid.rfind('.');
    return oid.substr(0, dot + 1) + std::to_string(std::stoul(oid.substr(dot + 1)) + 1);
}

// A device whose unit and port tables never end. It falls silent after a great many
// requests, so that a start-up that does not stop by itself still ends (by time-outs).
std::string EndlessTables(const CraftedAgent::Request &r, std::atomic<int> &answered)
{
    if (++answered > 4000)
        return std::string();
    std::vector<std::pair<std::string, std::string>> bindings;
    for (const std::string &oid : r.oids) {
        const bool next = r.pduType == 0xA1;
        const std::string name = next ? Next(oid) : oid;
        std::string value = CraftedAgent::Integer(1);
        if (Under(name, UnitEntry)) {
            const std::string column = name.substr(UnitEntry.size() + 1, name.find('.', UnitEntry.size() + 1) -
                                                                          UnitEntry.size() - 1);
            if (column == "2")
                value = CraftedAgent::OctetString(std::string("\x00\x11\x22\x33\x44\x55", 6));
            else if (column == "5")
                value = CraftedAgent::OctetString(std::string(4, '\x01'));
            else if (column == "8" || column == "9")
                value = CraftedAgent::OctetString("NX-812G");
        }
        bindings.emplace_back(name, value);
    }
    return CraftedAgent::Response(r, 0, 0, bindings);
}

class StartupWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Agent = std::make_unique<CraftedAgent>(
            [this](const CraftedAgent::Request &r) { return EndlessTables(r, Answered); });
        Cwd = std::make_unique<mw_test::ScopedCwd>(Folder.Path);
        Registry = std::make_unique<mw_test::ScopedEnv>(
            "VT_REGISTRY_FILE", Folder.Write("registry.txt", mw_test::RegistryFile("", Folder.Path + "/conf/")));
        OldHandler = SetMessageBoxHandler([](const TMessageBoxRequest &r) { return DefaultMessageBoxAnswer(r.Flags); });
        Folder.Write("conf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(Agent->port()) +
                                               "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=3\n"
                                               "SecurityLevel=0\nSecurityName=\nAuthProtocol=0\nPrivProtocol=0\n"
                                               "AuthPassword=\nPrivPassword=\n");
        SetProgramParameters({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
        Window = new TMainForm(Application);
    }
    void TearDown() override
    {
        delete Window;
        SetMessageBoxHandler(OldHandler);
        Agent.reset();
    }

    // Runs start-up; closer, when given, is asked just before each reply is read until it
    // has acted: what it does comes between two replies whatever the device's speed.
    void Activate(const std::function<bool()> &closer = nullptr)
    {
        bool acted = false;
        mw_test::BeforeEachReply hook([&] {
            if (closer && !acted)
                acted = closer();
        });
        Window->FormActivate(Window);
        if (closer) {
            EXPECT_TRUE(acted);
        }
    }

    std::string Status() { return Window->StatusBar->Panels()->Items(0)->Text(); }

    mw_test::TempFolder Folder;
    std::atomic<int> Answered{0};
    std::unique_ptr<CraftedAgent> Agent;
    std::unique_ptr<mw_test::ScopedCwd> Cwd;
    std::unique_ptr<mw_test::ScopedEnv> Registry;
    TMessageBoxHandler OldHandler;
    TMainForm *Window = nullptr;
};

}  // namespace

TEST_F(StartupWalkTest, EndlessTablesAreCutAndTheStatusBarSaysSoPastTheLedPolls)
{
    Activate();
    EXPECT_EQ(Window->UnitListView->Items()->Count(), 12);
    EXPECT_EQ(Window->PortInfoListView->Items()->Count(), 12 * 64);
    EXPECT_LT(Answered.load(), 4000);
    // The LED polls (every 3 s) write panel 0; the cut stays where the user sees it.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        Application->ProcessMessages();
    EXPECT_NE(Status().find("Led Status"), std::string::npos) << Status();
    EXPECT_EQ(Window->NoticeText(), "Unit table walk cut after 12 rows; Port table walk cut after 768 rows");
}

// Start-up ends the program, with no panel built from what was not read, whichever window the
// user closes while the unit walk runs: the waiting dialog (the window in front) or the main
// window behind it, each closed through the window system. The close comes once 3 unit rows
// are in, just before the next reply is read: that reply may still show its row, but no
// request follows it, however fast the device answers.
TEST_F(StartupWalkTest, ACloseDuringStartUpEndsTheProgramWithoutAPanel)
{
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "waiting dialog" : "main window");
        if (!Window) {
            Answered = 0;
            Window = new TMainForm(Application);
        }
        Window->Show();
        size_t panelsAtClose = 0;
        int rowsAtClose = 0;
        int requestsAtClose = 0;
        Activate([&] {
            if (!WaitingForm || !Window->UnitListView || Window->UnitListView->Items()->Count() < 3)
                return false;
            panelsAtClose = Window->PanelForms ? Window->PanelForms->size() : 0;
            rowsAtClose = Window->UnitListView->Items()->Count();
            requestsAtClose = Answered.load();
            mw_test::WindowManagerClose(dialog ? static_cast<TForm *>(WaitingForm) : Window);
            return true;
        });
        EXPECT_EQ(panelsAtClose, 0u);
        EXPECT_LE(Window->UnitListView->Items()->Count(), rowsAtClose + 1);
        EXPECT_EQ(Window->PortInfoListView->Items()->Count(), 0);
        // The window closed once start-up had unwound: no panel, no binder, and it frees itself.
        EXPECT_TRUE(!Window->PanelForms || Window->PanelForms->empty());
        EXPECT_EQ(Window->UnitTableRequest, nullptr);
        EXPECT_EQ(WaitingForm, nullptr);
        Window = nullptr;
        const auto start = std::chrono::steady_clock::now();
        while (MainForm && std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
            Application->ProcessMessages();
        EXPECT_EQ(MainForm, nullptr);
        for (int i = 0; i < 50; ++i)
            Application->ProcessMessages();
        EXPECT_EQ(Answered.load(), requestsAtClose);
    }
}
