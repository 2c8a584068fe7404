// The main window built in this process: registry paths, message tables, parameters,
// menu states, the launcher's status text, help and the About box.
#include "main_window/MainUnit.h"

#include <memory>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include "main_window/About.h"
#include "main_window/RegistryPaths.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Help.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/MainWindowTestSupport.h"
#include "support/ModalWatch.h"

namespace {

// Each test runs with a fresh temporary folder as the current directory. Message boxes are
// recorded instead of shown, and VT_REGISTRY_FILE points at a registry text written into that
// folder. TearDown puts the global state back.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cwd = std::make_unique<mw_test::ScopedCwd>(Folder.Path);
        // The handler keeps each box's text in Boxes and answers with the default for its flags,
        // so no box waits for a user. Tests then check how many boxes appeared and what they said.
        OldHandler = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
            Boxes.push_back(r.Text);
            return DefaultMessageBoxAnswer(r.Flags);
        });
        // The default registry names a help file under module/ and a configuration folder conf/,
        // both inside the temporary folder. Tests needing other keys replace it through
        // UseRegistry.
        UseRegistry(mw_test::RegistryFile(Folder.Path + "/module/NX812Gdr.hlp", Folder.Path + "/conf/"));
    }
    void TearDown() override
    {
        // Window is null when no window was opened or it was already freed, and deleting null does
        // nothing. Deleting before the handler is restored keeps any box raised during close in
        // Boxes.
        delete Window;
        SetMessageBoxHandler(OldHandler);
        // An override of 0 clears the dots-per-inch value a test may have forced.
        Screen->SetPixelsPerInchOverride(0);
        // Message texts loaded from a module directory are undone here, so they do not carry into
        // later tests.
        VtSNMPTexts.Restore();
    }
    void UseRegistry(const std::string &text)
    {
        Registry.reset();  // puts the old value back before the new one is set
        Registry = std::make_unique<mw_test::ScopedEnv>("VT_REGISTRY_FILE", Folder.Write("registry.txt", text));
    }
    // The parameters are set before the constructor, which reads them. The window is kept for
    // TearDown to delete.
    TMainForm *Open(const std::vector<std::string> &params)
    {
        SetProgramParameters(params);
        Window = new TMainForm(Application);
        return Window;
    }

    mw_test::TempFolder Folder;
    std::unique_ptr<mw_test::ScopedCwd> Cwd;
    std::unique_ptr<mw_test::ScopedEnv> Registry;
    TMessageBoxHandler OldHandler;
    std::vector<std::string> Boxes;
    TMainForm *Window = nullptr;
};

TEST_F(MainWindowTest, CommandLineBecomesSessionAndDeviceContext)
{
    TMainForm *w = Open({"/I192.0.2.1", "/Rpub", "/Wpriv"});
    // Constructing the window also sets the MainForm global to it.
    EXPECT_EQ(MainForm, w);
    EXPECT_EQ(w->Caption(), "192.0.2.1");
    EXPECT_EQ(w->DeviceIP, "192.0.2.1");
    EXPECT_EQ(VtSNMPDevice.Address, "192.0.2.1");
    // No conf/192.0.2.1.cfg exists, so the port stays 161 and the version 0, and the VACM item
    // stays disabled.
    EXPECT_EQ(VtSNMPDevice.Port, 161);
    EXPECT_EQ(VtSNMPSecurity.Version, 0);
    EXPECT_EQ(VtSNMPSecurity.ReadCommunity, "pub");
    EXPECT_EQ(VtSNMPSecurity.WriteCommunity, "priv");
    EXPECT_EQ(w->ReadCommunityText, "pub");
    EXPECT_FALSE(w->MenuItem("VACM1")->Enabled());
    EXPECT_EQ(w->Width(), 800);
    EXPECT_EQ(w->PanelsReady, 1);
    EXPECT_EQ(w->Activated, 0);
    EXPECT_EQ(w->ModelNames, (std::vector<std::string>{"NX-820", "NX-820G", "NX-840", "NX-710", "NX-711", "NX-730",
                                                      "NX-710P", "NX-812G"}));
    ASSERT_TRUE(w->PortButtons);
    ASSERT_TRUE(w->PanelForms);
    // Construction with only command-line values raises no message box.
    EXPECT_TRUE(Boxes.empty());
    // The engine-boots file is written in the current folder.
    EXPECT_NE(Folder.Read("VtSNMP_PP_BootCounter").find(" 1\n"), std::string::npos);
}

TEST_F(MainWindowTest, ConfigurationFileFromTheRegistrysFolderMakesSnmpV3)
{
    // The file is found by the device address under the registry's conf/ folder.
    Folder.Write("conf/192.0.2.9.cfg", "[Program Information]\nAgentPort=1161\nVersion=3\nContextName=\n"
                                       "ContextEngineID=\nSecurityModel=3\nSecurityLevel=2\nSecurityName=md5des\n"
                                       "AuthProtocol=1\nPrivProtocol=1\nAuthPassword=a1\nPrivPassword=p1\n");
    TMainForm *w = Open({"/I192.0.2.9", "/Rpub", "/Wpriv"});
    EXPECT_TRUE(w->MenuItem("VACM1")->Enabled());
    EXPECT_EQ(VtSNMPDevice.Port, 1161);
    EXPECT_EQ(VtSNMPSecurity.Version, 3);
    // Values in the file read back one higher: SecurityLevel 2 becomes 3, and AuthProtocol 1
    // becomes the text "2".
    EXPECT_EQ(VtSNMPSecurity.SecurityLevel, 3);
    EXPECT_EQ(VtSNMPSecurity.SecurityName, "md5des");
    EXPECT_EQ(w->VersionText, "3");
    EXPECT_EQ(w->AuthProtocolText, "2");
    EXPECT_EQ(ConfigFileFound, 1);
    EXPECT_EQ(PrivPasswordGiven, 1);
}

TEST_F(MainWindowTest, HostExecutablePathGivesTheConfigurationFolder)
{
    UseRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\ExePath]\nPath=" + Folder.Path + "/host/bin/\n");
    // The bin folder has to exist on disk for the "bin/.." in the configuration path to resolve.
    Folder.Write("host/bin/.keep", "");
    Folder.Write("host/Conf/MBF/d9.cfg", "[Program Information]\nAgentPort=2161\nVersion=1\nSecurityModel=1\n"
                                         "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    TMainForm *w = Open({"/Id9", "/Rpub"});
    // Backslash separators are appended to the registry's slash path, yet the file at
    // host/Conf/MBF/d9.cfg is read, as port 2161 shows.
    EXPECT_EQ(w->ConfigurationDirectory, Folder.Path + "/host/bin/..\\Conf\\MBF\\");
    EXPECT_EQ(VtSNMPDevice.Port, 2161);
    EXPECT_EQ(VtSNMPSecurity.Version, 1);
    EXPECT_FALSE(w->MenuItem("VACM1")->Enabled());
}

TEST_F(MainWindowTest, ConversionErrorLeavesTheConstructor)
{
    // An empty AgentPort fails integer conversion. The constructor lets that exception out, with
    // the file and key in its text.
    Folder.Write("conf/d1.cfg", "[Program Information]\nAgentPort=\nVersion=3\n");
    SetProgramParameters({"/Id1", "/Rpub"});
    try {
        Window = new TMainForm(Application);
        FAIL() << "the window opened";
    } catch (const std::exception &e) {
        EXPECT_EQ(std::string(e.what()),
                  "'' is not a valid integer value (file '" + Folder.Path + "/conf/d1.cfg', key AgentPort)");
    }
    // Window stays null, so TearDown deletes nothing. MainForm is cleared so later tests see no
    // value left by the failed construction.
    MainForm = nullptr;
}

TEST_F(MainWindowTest, HelpPathKeyShowsLayer3AndFixesTheOtherItems)
{
    TMainForm *w = Open({"/I192.0.2.1"});
    EXPECT_EQ(w->HelpPath, Folder.Path + "/module/NX812Gdr.hlp");
    EXPECT_EQ(w->ModuleDirectory, Folder.Path + "/module/");
    for (const char *name : {"DeviceCtrl1", "MD5Table1", "IPManagement1", "PIM1", "IGMP1", "DVMRPInterface1",
                             "PolicyRoute1", "FileSystem1"})
        EXPECT_TRUE(w->MenuItem(name)->Visible()) << name;
    for (const char *name : {"POE1", "Multipleimagemanagement1", "MultipleConfigManagement1"})
        EXPECT_FALSE(w->MenuItem(name)->Visible()) << name;

    // Only the layer-3 group is hidden, so the routing items go away while IPv6 management stays.
    w->SetLayer3MenusHidden(true);
    EXPECT_FALSE(w->MenuItem("RIP2RFC17241")->Visible());
    EXPECT_FALSE(w->MenuItem("VRRPRFC27871")->Visible());
    EXPECT_TRUE(w->MenuItem("IPV6Management1")->Visible());  // not one of the layer-3 group
}

// The key is opened with creation allowed: without it the menus are the same, the help path
// empty.
TEST_F(MainWindowTest, WithoutTheHelpPathKeyTheMenusAreTheSame)
{
    UseRegistry(mw_test::RegistryFile("", Folder.Path + "/conf/"));
    TMainForm *w = Open({"/I192.0.2.1"});
    EXPECT_EQ(w->HelpPath, "");
    EXPECT_EQ(w->ModuleDirectory, "");
    for (const char *name : {"DeviceCtrl1", "PIM1", "FileSystem1"})
        EXPECT_TRUE(w->MenuItem(name)->Visible()) << name;
    for (const char *name : {"POE1", "Multipleimagemanagement1", "MultipleConfigManagement1"})
        EXPECT_FALSE(w->MenuItem(name)->Visible()) << name;
}

TEST_F(MainWindowTest, MessageTablesComeFromTheModuleDirectory)
{
    // A blank first line comes before the text, yet VtMessageText(0) returns that text.
    Folder.Write("module/errmsg/vtsnmp.err", "\n(Test) Alles gut\n");
    Open({"/I192.0.2.1"});
    EXPECT_EQ(VtMessageText(0), "(Test) Alles gut");
}

TEST(ModuleDirectoryTest, AllButTheLastTwelveCharacters)
{
    // "NX812Gdr.hlp" is twelve characters long. That file name alone gives "", a shorter string
    // such as "short" also gives "" without failing, and a single leading slash leaves "/".
    EXPECT_EQ(ModuleDirectoryOf("C:\\Veltra\\Module\\NX812Gdr.hlp"), "C:\\Veltra\\Module\\");
    EXPECT_EQ(ModuleDirectoryOf("NX812Gdr.hlp"), "");
    EXPECT_EQ(ModuleDirectoryOf("short"), "");
    EXPECT_EQ(ModuleDirectoryOf("/NX812Gdr.hlp"), "/");
}

TEST_F(MainWindowTest, ScreenNotAt96DotsPerInchScalesBy125)
{
    // At 120 dots per inch the window reports HighDpi and scales by 1.25. At 96 it scales by 1.0.
    Screen->SetPixelsPerInchOverride(120);
    TMainForm *w = Open({"/I192.0.2.1"});
    EXPECT_EQ(w->HighDpi, 1);
    EXPECT_FLOAT_EQ(w->ScaleFactor, 1.25f);
    delete Window;
    // The pointer is cleared after the manual delete so TearDown does not free the first window
    // twice.
    Window = nullptr;
    Screen->SetPixelsPerInchOverride(96);
    w = Open({"/I192.0.2.1"});
    EXPECT_EQ(w->HighDpi, 0);
    EXPECT_FLOAT_EQ(w->ScaleFactor, 1.0f);
}

TEST_F(MainWindowTest, LaunchWithoutHostReportsNoPath)
{
    // An empty registry has no host path, so launching a module reports "No Path!".
    UseRegistry("");
    TMainForm *w = Open({"/I192.0.2.1"});
    w->LaunchModule("/TNoSuchModule_Info");
    // Its own panel: the LED polls and the binders write panel 0 every few seconds.
    w->SetStatusText("Get: (VtSNMP++) Ok! Request: Led Status.");
    EXPECT_EQ(w->NoticeText(), "No Path!");
    // Panel 0 keeps the status text and panel 1 the notice; neither overwrites the other.
    EXPECT_EQ(w->StatusBar->ShownTexts(),
              (std::vector<std::string>{"Get: (VtSNMP++) Ok! Request: Led Status.", "No Path!"}));
    // An OpenView key without a path gives its own notice.
    UseRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Hewlett-Packard\\OpenView]\nOther=1\n");
    w->LaunchModule("/TNoSuchModule_Info");
    EXPECT_EQ(w->NoticeText(), "OpenView : File Path Error!");
    // A narrower window still shows the notice whole.
    w->SetWidth(w->Width() - 300);
    // The status bar follows the client width, and panel 1 must still be wide enough for the
    // notice at the bar's font.
    EXPECT_EQ(w->StatusBar->Width(), w->ClientWidth());
    EXPECT_GE(w->StatusBar->TextRect(1).Width(),
              QFontMetrics(w->StatusBar->Widget()->font()).horizontalAdvance("OpenView : File Path Error!"));
}

TEST_F(MainWindowTest, HelpWithoutTheFileSaysItIsMissing)
{
    TMainForm *w = Open({"/I192.0.2.1"});
    // NX-812Gdr2.hlp is absent from the folders here, so one box naming it is raised.
    w->Help2Click(w);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_NE(Boxes[0].find("NX-812Gdr2.hlp"), std::string::npos) << Boxes[0];
}

TEST_F(MainWindowTest, HelpFileIsOpenedWithTheViewer)
{
    const std::string record = Folder.Path + "/viewer.txt";
    // The viewer script writes its arguments to a .tmp file and then renames it, so the record
    // never appears half written.
    const std::string viewer =
        Folder.Write("viewer", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record + ".tmp\"\nmv \"" + record +
                                   ".tmp\" \"" + record + "\"\n",
                     true);
    mw_test::ScopedEnv env("VT_HELP_VIEWER", viewer);
    const std::string helpFile = Folder.Write("prog/NX-812Gdr2.hlp", "help");
    // A folder with or without a trailing slash gives the same help file name.
    EXPECT_EQ(ModuleHelpFileName(Folder.Path + "/prog"), helpFile);
    EXPECT_EQ(ModuleHelpFileName(Folder.Path + "/prog/"), helpFile);
    ASSERT_TRUE(OpenHelpFile(ModuleHelpFileName(Folder.Path + "/prog")));
    // The viewer runs on its own, so the record is polled for up to 500 × 10 ms, which is 5
    // seconds.
    for (int i = 0; i < 500 && access(record.c_str(), F_OK) != 0; ++i)
        usleep(10000);
    EXPECT_EQ(mw_test::TempFolder::ReadFile(record), helpFile + "\n");
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(MainWindowTest, AboutBoxShowsModallyAndIsFreed)
{
    TMainForm *w = Open({"/I192.0.2.1"});
    std::string caption, product, version;
    TAboutForm *seen = nullptr;
    TTimer closer(nullptr);
    closer.SetInterval(50);
    // The timer answers the About box that About1Click shows modally, since the click does not
    // return while the box is open.
    closer.SetOnTimer([&](TObject *) {
        // The box is answered from inside its own modal loop, not while it is being shown.
        const std::vector<TModalLoop> loops = ModalLoops();
        // The timer does nothing until the innermost modal loop belongs to the About form.
        if (!AboutForm || loops.empty() || loops.back().Form != AboutForm)
            return;
        // The timer is stopped first so it does not fire again while the box is being answered.
        closer.SetEnabled(false);
        modal_watch::Answering answering(loops.back().Number);
        seen = AboutForm;
        AboutForm->FormActivate(AboutForm);
        caption = AboutForm->Caption();
        product = AboutForm->AboutLabel->Caption();
        version = AboutForm->VersionLabel->Caption();
        // Clicking OK ends the modal loop. After that AboutForm must be null, which shows the box
        // was freed and the global cleared.
        AboutForm->BT_Ok->Click();
    });
    closer.SetEnabled(true);
    w->About1Click(w);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(AboutForm, nullptr);
    EXPECT_EQ(caption, "About NX-812G Module");
    EXPECT_EQ(product, "Veltra NX-812G Management Module");
    EXPECT_EQ(version, "Release Version 1.00(Build 2006/09/22)");
}

// The About box shows the module's own model picture, drawn from the panel geometry like the
// front-panel pictures; the other seven models' pictures are there too, hidden. With a display
// (tools/run-screenshots.sh) the box is saved as a picture.
TEST(AboutBoxPicture, ShowsTheModulesModelPicture)
{
    TAboutForm about(nullptr);
    about.Show();
    about.FormActivate(&about);
    Application->ProcessMessages();
    // All eight model pictures must be loaded and 32 pixels wide, even the hidden ones.
    for (int i = 0; i < 8; ++i) {
        const TPicture *p = about.ModelImages[i]->Picture();
        EXPECT_FALSE(p->Empty()) << about.ModelImages[i]->Name;
        EXPECT_EQ(p->Width(), 32) << about.ModelImages[i]->Name;
    }
    // Index 7 is the module's own model and the only one showing.
    TImage *shown = about.ModelImages[7];
    EXPECT_EQ(shown->Name, "ImageNX812G");
    ASSERT_TRUE(shown->Showing());
    // The picture's dark switch body is on the screen, not the bare dialog face.
    const QImage img = about.Widget()->grab().toImage();
    int dark = 0;
    // Pixels with a gray level below 110 count as dark. More than 100 of them inside the image's
    // rectangle means the picture, not the dialog background, was drawn.
    for (int y = shown->Top(); y < shown->Top() + shown->Height(); ++y)
        for (int x = shown->Left(); x < shown->Left() + shown->Width(); ++x)
            dark += qGray(img.pixel(x, y)) < 110;
    EXPECT_GT(dark, 100);
    // The box is saved only when both the output folder and a display are given.
    if (const char *dir = std::getenv("VT_BINARY_DIR"); dir && std::getenv("DISPLAY")) {
        EXPECT_TRUE(about.Widget()->grab().save(QString::fromStdString(std::string(dir) + "/about_box.png"), "PNG"));
    }
    about.Hide();
}

// One key press on the OK button and whether it should bring up the fuller version text.
struct KeyCase {
    uint16_t Key;
    TShiftState Shift;
    bool Full;
};

class AboutKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AboutKeyTest, ShiftAltF3ShowsTheFullerVersion)
{
    TAboutForm about(nullptr);
    about.FormActivate(&about);
    // Through the window system, as the user presses it on the OK button.
    about.BT_Ok->UserKeyDown(GetParam().Key, GetParam().Shift);
    EXPECT_EQ(about.VersionLabel->Caption(), GetParam().Full ? "Release Version 1.00V04(Build 2006/09/22)"
                                                             : "Release Version 1.00(Build 2006/09/22)");
    // Whatever key is pressed, only the module's own picture stays visible.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(about.ModelImages[i]->Visible(), i == 7);
}

// F3 with Shift and Alt shows the fuller version, and adding Ctrl still does. Leaving out Shift or
// Alt, or pressing another key code with Shift and Alt, keeps the short version.
INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
                         ::testing::Values(KeyCase{VK_F3, ssShift | ssAlt, true},
                                           KeyCase{VK_F3, ssShift | ssAlt | ssCtrl, true},
                                           KeyCase{VK_F3, 0, false}, KeyCase{VK_F3, ssShift, false},
                                           KeyCase{VK_F3, ssAlt, false}, KeyCase{VK_F3, ssCtrl | ssAlt, false},
                                           KeyCase{115, ssShift | ssAlt, false}));

}  // namespace
