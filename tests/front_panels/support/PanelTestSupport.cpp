/*
 * Sets up a throwaway working folder for each test: a temp directory with a conf subfolder, a
 * registry file that VT_REGISTRY_FILE points at, and a message box handler that fails the test
 * unless Answer takes the box. StartSwitch must run before OpenAndActivate, which writes the
 * connection file from Sim->port() and activates a new main window. TearDown undoes SetUp in
 * reverse: it deletes the window, restores the handler, working directory and environment, and
 * then drops the switch. The other helpers find panels by index and LEDs by their key in a panel's
 * LED poller.
 */
#include "support/PanelTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "main_window/StartupParameters.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "snmp_access/VtSNMPRequest2Leds.h"

namespace fp_test {

const char *const StandaloneLedOid = "1.3.6.1.4.1.32473.11.70.9.2.1.1.6.0";
const char *const StackLedColumn = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5";
const char *const LinkStatusColumn = "1.3.6.1.4.1.32473.11.70.9.2.3.1.1.5";
const char *const UnitTableEntry = "1.3.6.1.4.1.32473.12.11.1.9.4.1";

// Each byte becomes two upper-case hex digits, high nibble first, with single spaces between
// bytes; bytes 0x03 and 0xA0 give "03 A0", and an empty string gives "".
std::string HexBytes(const std::string &bytes)
{
    static const char *digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Holds what SetUp changes so that TearDown can put it back.
struct PanelWindowTest::Env {
    std::string Folder;
    std::filesystem::path OldCwd;
    std::string OldRegistry;
    bool HadRegistry = false;
};

// Defined here, where Env is complete, so the unique_ptr<Env> member can be destroyed.
PanelWindowTest::PanelWindowTest() = default;
PanelWindowTest::~PanelWindowTest() = default;

void PanelWindowTest::SetUp()
{
    E = std::make_unique<Env>();
    // mkdtemp overwrites the XXXXXX in place, so pattern holds the created folder's name
    // afterwards.
    char pattern[] = "/tmp/vt_panels_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    E->Folder = pattern;
    std::filesystem::create_directories(E->Folder + "/conf");
    E->OldCwd = std::filesystem::current_path();
    // Files the program opens by a relative path then resolve inside the temporary folder.
    std::filesystem::current_path(E->Folder);
    // Remembers any earlier value so that TearDown can restore it rather than unset it.
    if (const char *r = std::getenv("VT_REGISTRY_FILE")) {
        E->HadRegistry = true;
        E->OldRegistry = r;
    }
    // Points the MIB path at the conf subfolder, with a trailing slash.
    std::ofstream(E->Folder + "/registry.txt")
        << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\nPath=" << E->Folder << "/conf/\n";
    setenv("VT_REGISTRY_FILE", (E->Folder + "/registry.txt").c_str(), 1);
    // OldHandler is kept for TearDown; the lambda captures this, so it must not outlive the
    // fixture.
    OldHandler = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
        if (Answer)
            return Answer(r);
        ADD_FAILURE() << "message box: " << r.Text;
        return DefaultMessageBoxAnswer(r.Flags);
    });
}

void PanelWindowTest::TearDown()
{
    // The window is deleted while the test's handler is still installed, so any box raised during
    // destruction still goes through Answer or fails the test.
    delete Window;
    Window = nullptr;
    SetMessageBoxHandler(OldHandler);
    std::error_code ignored;  // a folder already gone is fine
    std::filesystem::current_path(E->OldCwd, ignored);
    std::filesystem::remove_all(E->Folder, ignored);
    if (E->HadRegistry)
        setenv("VT_REGISTRY_FILE", E->OldRegistry.c_str(), 1);
    else
        unsetenv("VT_REGISTRY_FILE");
    Sim.reset();
}

void PanelWindowTest::StartSwitch(const std::string &profile) { Sim = std::make_unique<vt_test::SimSwitch>(profile); }

TMainForm *PanelWindowTest::OpenAndActivate(const char *Version)
{
    // Needs Sim, so StartSwitch must come first; the file is named after the same address that the
    // /I parameter passes.
    std::ofstream(E->Folder + "/conf/127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << Sim->port() << "\nVersion=" << Version
        << "\nContextName=\nContextEngineID=\nSecurityModel=3\nSecurityLevel=0\nSecurityName=\n"
           "AuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n";
    SetProgramParameters({"/I127.0.0.1", std::string("/R") + vt_test::kSimReadCommunity,
                          std::string("/W") + vt_test::kSimWriteCommunity});
    Window = new TMainForm(Application);
    Window->FormActivate(Window);
    return Window;
}

TFrontPanelForm *PanelWindowTest::Panel(int i) const
{
    // Returns nullptr when there is no window or form list, or when i is out of range;
    // dynamic_cast also returns nullptr for a form of another type.
    if (!Window || !Window->PanelForms || i < 0 || i >= static_cast<int>(Window->PanelForms->size()))
        return nullptr;
    return dynamic_cast<TFrontPanelForm *>((*Window->PanelForms)[static_cast<size_t>(i)]);
}

bool PanelWindowTest::PumpUntil(const std::function<bool()> &condition, int milliseconds)
{
    // The condition is checked before each pass, so it returns true at once if it already holds;
    // each pass sleeps 1 ms, so milliseconds limits the number of passes rather than wall time.
    for (int waited = 0; !condition(); ++waited) {
        if (waited >= milliseconds)
            return false;
        Application->ProcessMessages();
        Sleep(1);
    }
    return true;
}

bool PanelWindowTest::WaitForLeds(TFrontPanelForm *panel)
{
    // Returns false without waiting when the panel or its poller is missing.
    return panel && panel->LedPoller && PumpUntil([panel] { return !panel->LedPoller->Busy; });
}

int32_t PanelWindowTest::LedColour(TFrontPanelForm *panel, int key) const
{
    // Uses the first LED whose ByteIndex matches the key.
    for (const auto &led : panel->LedPoller->Leds)
        if (led->ByteIndex == key)
            return led->Shape->Brush()->Color();
    return -1;
}

std::string PanelWindowTest::LedHostName(TFrontPanelForm *panel, int key) const
{
    // LEDs whose shape has no parent are skipped.
    for (const auto &led : panel->LedPoller->Leds)
        if (led->ByteIndex == key && led->Shape->Parent())
            return led->Shape->Parent()->Name;
    return "";
}

void PanelWindowTest::SavePicture(const std::string &name)
{
    const char *dir = std::getenv("VT_PANEL_PNG_DIR");
    if (!dir || !*dir)
        return;
    // The window is shown and messages are run so that it is painted before it is captured.
    Window->Show();
    Application->ProcessMessages();
    EXPECT_TRUE(SaveControlImage(Window, std::string(dir) + "/" + name + ".png"));
}

}  // namespace fp_test
