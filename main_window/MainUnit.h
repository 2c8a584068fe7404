#pragma once
// The main window. It fills the device context (device_context/) the forms read and listens to
// its notifications.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_context/DeviceContext.h"
#include "main_window/StartupParameters.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

class TSpeedButton;
class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;

// Seven one-byte flags of this unit: whether the configuration file was found when it was
// last looked for, and which optional SNMPv3 parameters were given.
extern uint8_t ConfigFileFound;
extern uint8_t ContextNameGiven;
extern uint8_t SecurityLevelGiven;
extern uint8_t AuthProtocolGiven;
extern uint8_t AuthPasswordGiven;
extern uint8_t PrivProtocolGiven;
extern uint8_t PrivPasswordGiven;

// The model names, in the order the panel hosting compares them.
extern const char *const MainModelNames[8];

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent *AOwner);
    ~TMainForm() override;

    // Layout.
    TScrollBox *ScrollBox1;
    TLabel *ST_StackMode;
    TListView *UnitListView;
    TStaticText *ST_RmonState;
    TListView *PortInfoListView;
    TStaticText *ST_STPVersion;
    TStaticText *ST_8021xStatus;
    TStatusBar *StatusBar;
    TMainMenu *MainMenu1;
    TPopupMenu *PortInfoPopupMenu;

    // A menu item of the layout by its component name; null when there is none.
    TMenuItem *MenuItem(const std::string &Name) const;

    // Device context. The form title, the address and the high-DPI flag are the device
    // context's own: these names refer to its fields.
    std::string &FormTitle = DeviceContext.FormTitle;
    std::string &DeviceIP = DeviceContext.DeviceIP;
    std::string ReadCommunityText, WriteCommunityText;
    std::string AgentPortText;
    std::string VersionText;
    std::string SecurityNameText, AuthPasswordText, PrivPasswordText;
    std::string AuthProtocolText, PrivProtocolText, SecurityLevelText;
    std::string ContextEngineIdText, ContextNameText, SecurityModelText;
    std::vector<std::string> ModelNames;
    uint8_t PanelsReady = 0;
    uint8_t Activated = 0;
    // Set while start-up or a refresh reads the device: a close meanwhile stops the reads
    // and closes the window once the sequence has unwound.
    uint8_t ReadingDevice = 0;
    uint8_t CloseAfterReading = 0;
    // Whether the running start-up or refresh is to stop now: this window was closed, or the
    // waiting dialog was at the first start (TWaitingForm::TakeClose). Runs no messages.
    bool DeviceReadStopped();
    // Under the waiting dialog, DeviceReadStopped for a read to ask while it waits; else empty.
    std::function<bool()> ReadStopTest();
    uint8_t &HighDpi = DeviceContext.HighDpi;
    float ScaleFactor = 1.0f;
    std::unique_ptr<std::vector<TSpeedButton *>> PortButtons;
    std::unique_ptr<std::vector<TForm *>> PanelForms;
    TForm *LastPanel = nullptr;
    int32_t UnitCount = 0;
    VtSNMPRequest2Edits *RmonStateRequest = nullptr;
    VtSNMPRequest2Edits *Dot1xStateRequest = nullptr;
    VtSNMPRequest2Edits *UnitTableRequest = nullptr;
    VtSNMPRequest2Edits *PortTableRequest = nullptr;
    VtSNMPRequest2Edits *StpVersionRequest = nullptr;
    VtSNMPRequest2Edits *StackModeRequest = nullptr;

    // Paths found in the registry at start-up.
    std::string HelpPath;
    std::string ModuleDirectory;
    std::string ConfigurationDirectory;

    // Event handlers.
    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    // Menu states.
    void SetLayer3MenusHidden(bool Hidden);
    void SetFixedMenuVisibility();
    void UpdateRmonMenuState();
    void Update8021xMenuState();
    void UpdateUnitInfoMenuState();

    // Companion modules, help and About.
    void LaunchModule(const std::string &ModuleArgument);
    void Help2Click(TObject *Sender);
    void About1Click(TObject *Sender);
    void Bridge1Click(TObject *Sender);
    void SystemControl1Click(TObject *Sender);
    void Systeminformation1Click(TObject *Sender);
    void PortControl2Click(TObject *Sender);
    void Portinformation4Click(TObject *Sender);

    // Start-up sequence and front-panel hosting (MainUnitStartup.cpp, MainUnitPanels.cpp).
    void LoadDeviceInformation();
    void BuildFrontPanels();
    void CreateStandalonePanel();
    void CreateUnitPanel(const std::string &Model, const std::string &UnitId);
    void ClosePanelForms();
    void AttachPortPopupMenu();
    void BindPortButtonGroup();
    void ReleaseOtherPortButtons(TObject *Sender);
    void ReleaseAllPortButtons();
    void RefreshPanel1Click(TObject *Sender);
    void PortInformation2Click(TObject *Sender);
    void PortConfiguration1Click(TObject *Sender);
    // The scrolling layout of five or more units.
    void ApplyScrollingLayout();
    // After the waiting dialog of a device read: closes the window when a close came
    // during the reads (true then), else says on the status bar which walk was cut.
    bool EndDeviceRead();
    // Stops and frees the unit, port and stacking-mode binders, waiting while they are busy.
    void FreeDeviceBinders();

    // The SNMP parameters as received, in the form the launcher hands them on.
    TStartupParameters ReceivedParameters() const;

    // Text of status panel 0. A failure stays over the polls' lines until the user acts; when it
    // tells of Failed's read, which writes no line there, Failed's next success lets it go too.
    void SetStatusText(const std::string &Text, const VtSNMPRequest2Controls *Failed = nullptr);
    // A line that must stay until the user acts (a cut start-up walk, a companion module without
    // its host): panel 1 of the status bar, which the LED polls and the binders do not write.
    // An empty text clears it.
    void ShowNotice(const std::string &Text);
    std::string NoticeText() const;

#include "main_window/MainUnitHandlers.h"

private:
    void BuildLayout();
    void BindMenuHandler(const char *Name, void (TMainForm::*Handler)(TObject *));
    void ApplyStartupParameters(const TStartupParameters &p);
    void CreateStateBinders();
    void BindPanelMenuHandlers();
    void PlacePanel(TForm *Panel, int ClientHeight, int ClientWidth);
    void OpenPortDialog(const char *Title, const char *Table, int WidthStep);
};

extern TMainForm *MainForm;

// The module's help file in folder: "NX-812Gdr2.hlp".
std::string ModuleHelpFileName(const std::string &folder);
