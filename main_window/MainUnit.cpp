/*
 * Builds and runs the program's main window. At construction it lays out the menu, the status bar
 * and hidden state texts, reads the help path, message tables and command line, and then publishes
 * callbacks in the device context so that other code can ask it to refresh menu states or reread
 * the unit table. Three synchronous state binders fill hidden texts whose captions decide which
 * menu items are enabled or visible; a read failure goes to status panel 0, while panel 1 holds an
 * optional notice sized to its text. Closing waits while a device read or the waiting dialog is
 * still running.
 */
#include "main_window/MainUnit.h"

#include <algorithm>
#include <exception>

#include "main_window/About.h"
#include "main_window/MainMenuLayout.h"
#include "main_window/ModuleLauncher.h"
#include "main_window/RegistryPaths.h"
#include "main_window/WaitingFormUnit.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "platform/Help.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Process.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"

// Set first thing in the constructor and cleared by the destructor only while it still points at
// that window.
TMainForm *MainForm = nullptr;

// These flags pass through TStartupParameters in both directions; the constructor zeroes all of
// them but ConfigFileFound before the command line is read.
uint8_t ConfigFileFound = 0;
uint8_t ContextNameGiven = 0;
uint8_t SecurityLevelGiven = 0;
uint8_t AuthProtocolGiven = 0;
uint8_t AuthPasswordGiven = 0;
uint8_t PrivProtocolGiven = 0;
uint8_t PrivPasswordGiven = 0;

// In the same order as the About box's ModelImageNames, whose last entry is also the module's own
// model; FormCreate copies this list into ModelNames.
const char *const MainModelNames[8] = {"NX-820", "NX-820G", "NX-840",  "NX-710",
                                       "NX-711", "NX-730",  "NX-710P", "NX-812G"};

namespace {

// The layer-3 items that start-up shows when the module's registry key is there.
const char *const Layer3MenuItems[] = {
    "DeviceCtrl1",          "MD5Table1",
    "IPManagement1",        "BOOTPBasicConfiguration1",
    "BOOTPCtrlTable1",      "DNSBasicConfiguration1",
    "DNSCtrlTable1",        "RouteRedistributionTable1",
    "RoutePreferenceTable1", "CIDRRFC20961",
    "RIP2RFC17241",         "OSPFRFC18501",
    "VRRPRFC27871",         "IpMroute1",
    "DVMRP1",               "PIM1",
    "IGMP1",                "DVMRPInterface1",
    "PolicyRoute1",
};

// Enabled together when the RMON state reads "enabled" and disabled together on "disabled".
const char *const RmonStateItems[] = {"Statistics1", "History1", "AlarmEvent1"};

// ModuleHelpFileName joins this to a folder.
const char *const HelpFileName = "NX-812Gdr2.hlp";

std::string MessageOf(const std::exception &e) { return e.what(); }

// Synchronous read of a state binder into its hidden text; a failed read raises. Under the
// waiting dialog (start-up, Refresh Panel) the window's messages run meanwhile, so that a close
// of the program lets the read go: false then, and nothing was read.
bool ReadStateBinder(TMainForm *Form, VtSNMPRequest2Edits *Binder)
{
    // A null binder counts as a successful read that did nothing, so the caller goes on to test
    // the text, which still has its last caption.
    return !Binder || Binder->GetRunningMessages(Form->ReadStopTest());
}

// A hidden text of the main window that keeps the device context's field of its name: every
// caption it gets, from its binder or from anywhere else, goes into the field as well.
template <class Text>
class TContextText : public Text {
public:
    // Keeps a reference, so the field must outlive this text; the field is named at construction
    // and never changes.
    TContextText(TComponent *Owner, std::string &Field) : Text(Owner), FField(Field) {}
    void SetCaption(const std::string &Value) override
    {
        Text::SetCaption(Value);
        // The field takes the caption as the base class stored it, not the raw Value, so the field
        // and the shown text cannot differ.
        FField = this->Caption();
    }

private:
    std::string &FField;
};

// A synchronous binder on the main window over one scalar group, item 0 shown in Text.
VtSNMPRequest2Edits *NewStateBinder(TMainForm *Form, const char *Table, TStaticText *Text)
{
    // Made with the main window as owner; the destructor still deletes each one explicitly.
    auto *binder = new VtSNMPRequest2Edits(Form);
    // The request is built from the catalogue rows of the named table.
    binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), SVT_SV, 0);
    binder->Mode = 0;
    // Item 0 is bound to Text, so each read puts the group's first variable into the text's
    // caption.
    binder->BindStaticText(0, Text);
    return binder;
}

// A notice stands in panel 1, as wide as its text, beside the poll and result lines of panel 0,
// which keeps the rest of the bar (again after every change of the window's width).
void FitNoticePanel(TStatusBar *Bar)
{
    TStatusPanels *panels = Bar->Panels();
    // With no notice panel this does nothing, and panel 0 keeps the width it has.
    if (panels->Count() < 2)
        return;
    const int notice = Bar->PanelWidthFor(panels->Items(1)->Text());
    panels->Items(1)->SetWidth(notice);
    // Worked example: on an 800-wide bar with a notice needing 200, panel 1 gets 200 and panel 0
    // gets 600. On a 220-wide bar, panel 0 still gets its minimum of 50, so the two panels
    // together overrun the bar.
    panels->Items(0)->SetWidth(std::max(50, Bar->Width() - notice));
}

}  // namespace

std::string ModuleHelpFileName(const std::string &folder)
{
    // An empty folder gives the bare file name, and a folder ending in "/" is joined as it is; for
    // example "a/b" gives "a/b/" plus the name, and so does "a/b/".
    if (folder.empty() || folder.back() == '/')
        return folder + HelpFileName;
    return folder + "/" + HelpFileName;
}

TMainForm::TMainForm(TComponent *AOwner) : TForm(AOwner)
{
    // Code run inside construction may already reach the main window.
    MainForm = this;
    // This window fills the device context afresh.
    DeviceContext = TDeviceContext();
    // Keys and passwords are masked wherever a binder shows them.
    VtSNMPSecretColumnTest = IsSecretColumn;

    // The layout comes before anything that looks up menu items by name, as the help-path and
    // VACM1 steps below do.
    BuildLayout();

    // Any density other than 96 counts as high, and every high density gets the same factor: 120
    // and 144 pixels per inch both give 1.25.
    HighDpi = Screen->PixelsPerInch() != 96 ? 1 : 0;
    ScaleFactor = HighDpi ? 1.25f : 1.0f;

    SetWidth(800);

    // The boots-counter file lives in the current folder.
    VtSNMPStartSession("");
    // Version starts at 0, and the command line may change it; VACM1 below is enabled only when it
    // ends as 3.
    VtSNMPSecurity.Version = 0;

    // When the help path cannot be read, the layer-3 items and the fixed items keep the visibility
    // the menu layout gives them.
    if (ReadHelpPath(HelpPath)) {
        SetLayer3MenusHidden(false);
        SetFixedMenuVisibility();
    }
    // Derived from HelpPath even when the read failed, and the message tables below are loaded
    // from that folder.
    ModuleDirectory = ModuleDirectoryOf(HelpPath);

    LoadMessageTables(ModuleDirectory);

    ConfigurationDirectory = ReadConfigurationDirectory();

    ContextNameGiven = SecurityLevelGiven = AuthProtocolGiven = 0;
    AuthPasswordGiven = PrivProtocolGiven = PrivPasswordGiven = 0;

    // With no parameters the program is asked to end, but construction still finishes: handlers
    // are bound and FormCreate still runs.
    const std::vector<std::string> &params = ProgramParameters();
    if (params.empty()) {
        ShowMessage("No parameter input");
        if (Application)
            Application->Terminate();
    } else {
        // The gathered values are edited by the command line and then all written back to the
        // globals and this window's fields.
        TStartupParameters p = ReceivedParameters();
        p.Device = VtSNMPDevice;
        p.Scope = VtSNMPScope;
        p.Security = VtSNMPSecurity;
        ApplyCommandLine(params, p);
        ApplyStartupParameters(p);
    }

    MenuItem("VACM1")->SetEnabled(VtSNMPSecurity.Version == 3);

    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // FormCreate runs here, so the state binders exist before the context callbacks that use them
    // are set.
    DoCreate();

    // Set last: a window whose construction failed leaves no listener behind.
    DeviceContext.UpdateRmonMenuState = [this] { UpdateRmonMenuState(); };
    DeviceContext.UpdateUnitInfoMenuState = [this] { UpdateUnitInfoMenuState(); };
    // When no unit-table request exists, the callback does nothing.
    DeviceContext.ReadUnitTable = [this] {
        if (UnitTableRequest)
            UnitTableRequest->Get();
    };
    // The text is a TContextText, so this caption is written straight back into the same context
    // field.
    DeviceContext.STPVersionChanged = [this] { ST_STPVersion->SetCaption(DeviceContext.ST_STPVersion); };
}

TMainForm::~TMainForm()
{
    // The state binders are synchronous: nothing of theirs is in flight here.
    delete RmonStateRequest;
    delete StpVersionRequest;
    delete Dot1xStateRequest;
    // Nulled at once, so no later step in teardown can reach a deleted binder through these
    // fields.
    RmonStateRequest = StpVersionRequest = Dot1xStateRequest = nullptr;
    FreeDeviceBinders();
    // Another window may have taken MainForm meanwhile; only the window it points at resets it and
    // the context.
    if (MainForm == this) {
        MainForm = nullptr;
        // Nothing fills the context any more, and nothing listens.
        DeviceContext = TDeviceContext();
    }
}

void TMainForm::BuildLayout()
{
    Name = "MainForm";
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    Font()->SetName("MS Sans Serif");
    SetClientWidth(782);
    SetClientHeight(151);

    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // Every item is owned by this window, which is what lets MenuItem and BindMenuHandler find
    // items through FindComponent.
    BuildMainMenu(MainMenu1, this);

    StatusBar = new TStatusBar(this);
    StatusBar->Name = "StatusBar";
    StatusBar->SetParent(this);
    StatusBar->SetAlign(alBottom);
    // Panel 0, the poll and result line; ShowNotice adds panel 1 on demand.
    StatusBar->Panels()->Add()->SetWidth(50);
    // Each resize fits the notice again, so panel 0 follows the window's width.
    StatusBar->OnResize = [](TObject *Sender) {
        if (auto *bar = dynamic_cast<TStatusBar *>(Sender))
            FitNoticePanel(bar);
    };

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->Name = "ScrollBox1";
    ScrollBox1->SetParent(this);
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetAutoScroll(false);

    // DeviceContext was reset before BuildLayout by assignment, not replaced, so this reference
    // points at the live field.
    ST_StackMode = new TContextText<TLabel>(this, DeviceContext.ST_StackMode);
    ST_StackMode->Name = "ST_StackMode";
    ST_StackMode->SetParent(ScrollBox1);
    ST_StackMode->SetVisible(false);

    UnitListView = new TListView(this);
    UnitListView->Name = "UnitListView";
    UnitListView->SetParent(ScrollBox1);
    UnitListView->SetVisible(false);

    ST_RmonState = new TStaticText(this);
    ST_RmonState->Name = "ST_RmonState";
    ST_RmonState->SetParent(ScrollBox1);
    ST_RmonState->SetVisible(false);

    PortInfoListView = new TListView(this);
    PortInfoListView->Name = "PortInfoListView";
    PortInfoListView->SetParent(ScrollBox1);
    PortInfoListView->SetVisible(false);

    ST_STPVersion = new TContextText<TStaticText>(this, DeviceContext.ST_STPVersion);
    ST_STPVersion->Name = "ST_STPVersion";
    ST_STPVersion->SetParent(ScrollBox1);
    ST_STPVersion->SetVisible(false);

    ST_8021xStatus = new TStaticText(this);
    ST_8021xStatus->Name = "ST_8021xStatus";
    ST_8021xStatus->SetParent(ScrollBox1);
    ST_8021xStatus->SetVisible(false);

    PortInfoPopupMenu = new TPopupMenu(this);
    PortInfoPopupMenu->Name = "PortInfoPopupMenu";
    // Owned by the window too, so these items can also be found by name.
    const char *const popupItems[2][2] = {{"PortInformation2", "Port Information"},
                                          {"PortConfiguration1", "Port Configuration"}};
    for (const auto &row : popupItems) {
        auto *item = new TMenuItem(this);
        item->Name = row[0];
        item->SetCaption(row[1]);
        PortInfoPopupMenu->Items()->Add(item);
    }

    // Each name must be a menu item in the layout: MenuItem gives null for a missing name, and the
    // handler is set on what it returns.
    BindMenuHandler("Help2", &TMainForm::Help2Click);
    BindMenuHandler("About1", &TMainForm::About1Click);
    BindMenuHandler("Bridge1", &TMainForm::Bridge1Click);
    BindMenuHandler("SystemControl1", &TMainForm::SystemControl1Click);
    BindMenuHandler("Systeminformation1", &TMainForm::Systeminformation1Click);
    BindMenuHandler("PortControl2", &TMainForm::PortControl2Click);
    BindMenuHandler("Portinformation4", &TMainForm::Portinformation4Click);
    BindMenuCommands();
    BindPanelMenuHandlers();

    // Attached only after every handler is bound.
    MainMenu1->AttachTo(this);
}

TMenuItem *TMainForm::MenuItem(const std::string &Name) const
{
    // Null when no component has that name or when the component is not a menu item.
    return dynamic_cast<TMenuItem *>(FindComponent(Name));
}

void TMainForm::BindMenuHandler(const char *Name, void (TMainForm::*Handler)(TObject *))
{
    MenuItem(Name)->OnClick = [this, Handler](TObject *Sender) { (this->*Handler)(Sender); };
}

// Gathers the SNMP globals, this window's connection texts, the six flags and the configuration
// folder into one value; ApplyStartupParameters writes the same fields back.
TStartupParameters TMainForm::ReceivedParameters() const
{
    TStartupParameters p;
    p.Device = VtSNMPDevice;
    p.Scope = VtSNMPScope;
    p.Security = VtSNMPSecurity;
    p.DeviceIP = DeviceIP;
    p.ReadCommunityText = ReadCommunityText;
    p.WriteCommunityText = WriteCommunityText;
    p.AgentPortText = AgentPortText;
    p.VersionText = VersionText;
    p.SecurityNameText = SecurityNameText;
    p.AuthPasswordText = AuthPasswordText;
    p.PrivPasswordText = PrivPasswordText;
    p.AuthProtocolText = AuthProtocolText;
    p.PrivProtocolText = PrivProtocolText;
    p.SecurityLevelText = SecurityLevelText;
    p.ContextEngineIdText = ContextEngineIdText;
    p.ContextNameText = ContextNameText;
    p.SecurityModelText = SecurityModelText;
    p.Flags.ConfigFileFound = ConfigFileFound;
    p.Flags.ContextNameGiven = ContextNameGiven;
    p.Flags.SecurityLevelGiven = SecurityLevelGiven;
    p.Flags.AuthProtocolGiven = AuthProtocolGiven;
    p.Flags.AuthPasswordGiven = AuthPasswordGiven;
    p.Flags.PrivProtocolGiven = PrivProtocolGiven;
    p.Flags.PrivPasswordGiven = PrivPasswordGiven;
    p.ConfigurationDirectory = ConfigurationDirectory;
    return p;
}

void TMainForm::ApplyStartupParameters(const TStartupParameters &p)
{
    VtSNMPDevice = p.Device;
    VtSNMPScope = p.Scope;
    VtSNMPSecurity = p.Security;
    DeviceIP = p.DeviceIP;
    ReadCommunityText = p.ReadCommunityText;
    WriteCommunityText = p.WriteCommunityText;
    AgentPortText = p.AgentPortText;
    VersionText = p.VersionText;
    SecurityNameText = p.SecurityNameText;
    AuthPasswordText = p.AuthPasswordText;
    PrivPasswordText = p.PrivPasswordText;
    AuthProtocolText = p.AuthProtocolText;
    PrivProtocolText = p.PrivProtocolText;
    SecurityLevelText = p.SecurityLevelText;
    ContextEngineIdText = p.ContextEngineIdText;
    ContextNameText = p.ContextNameText;
    SecurityModelText = p.SecurityModelText;
    ConfigFileFound = p.Flags.ConfigFileFound;
    ContextNameGiven = p.Flags.ContextNameGiven;
    SecurityLevelGiven = p.Flags.SecurityLevelGiven;
    AuthProtocolGiven = p.Flags.AuthProtocolGiven;
    AuthPasswordGiven = p.Flags.AuthPasswordGiven;
    PrivProtocolGiven = p.Flags.PrivProtocolGiven;
    PrivPasswordGiven = p.Flags.PrivPasswordGiven;
}

void TMainForm::SetStatusText(const std::string &Text, const VtSNMPRequest2Controls *Failed)
{
    // Does nothing when there is no bar or it has no panels yet.
    if (!StatusBar || StatusBar->Panels()->Count() == 0)
        return;
    TStatusPanel *panel = StatusBar->Panels()->Items(0);
    panel->SetText(Text);
    // The window's own failure words stay over the polls' lines until the user acts, as a
    // binder's failure there does.
    VtSNMPRequest2Controls::ShowFormFailure(panel, Text, Failed);
}

void TMainForm::ShowNotice(const std::string &Text)
{
    if (!StatusBar)
        return;
    TStatusPanels *panels = StatusBar->Panels();
    // An empty text removes panel 1, so NoticeText then returns empty.
    if (Text.empty()) {
        // Nothing to tell any more: panel 0 has the whole bar again.
        if (panels->Count() > 1)
            panels->Delete(1);
        return;
    }
    // Panel 1 is created only once, and later notices reuse it.
    if (panels->Count() < 2)
        panels->Add();
    panels->Items(1)->SetText(Text);
    FitNoticePanel(StatusBar);
}

std::string TMainForm::NoticeText() const
{
    // Empty when there is no notice panel.
    if (!StatusBar || StatusBar->Panels()->Count() < 2)
        return std::string();
    return StatusBar->Panels()->Items(1)->Text();
}

void TMainForm::FormCreate(TObject *)
{
    PanelsReady = 1;
    Activated = 0;
    // A failure here goes to the status bar rather than out of DoCreate, so the window is still
    // built.
    try {
        SetCaption(DeviceIP);
        // Fresh containers on each create; FormClose clears and releases them.
        PortButtons = std::make_unique<std::vector<TSpeedButton *>>();
        PanelForms = std::make_unique<std::vector<TForm *>>();
        ModelNames.assign(std::begin(MainModelNames), std::end(MainModelNames));
        CreateStateBinders();
    } catch (const std::exception &e) {
        SetStatusText(MessageOf(e));
    }
}

void TMainForm::CreateStateBinders()
{
    // Each binder reads one scalar group into its hidden text; the stack-mode binder is not
    // created here.
    RmonStateRequest = NewStateBinder(this, "MibSwitch#23", ST_RmonState);
    StpVersionRequest = NewStateBinder(this, "MibSwitch#5", ST_STPVersion);
    Dot1xStateRequest = NewStateBinder(this, "MibGuestVlan#2", ST_8021xStatus);
}

// FormActivate, the start-up sequence, lives in MainUnitStartup.cpp.

void TMainForm::FormClose(TObject *, TCloseAction &Action)
{
    // Closing while reading only marks the request, and the window stays open.
    if (ReadingDevice || WaitingForm) {
        // Start-up (or a refresh) runs inside this window's own handlers under the waiting
        // dialog: its reads stop first, and the window closes once it has unwound.
        CloseAfterReading = 1;
        Action = caNone;
        return;
    }
    Action = caFree;
    FreeDeviceBinders();
    if (PortButtons) {
        // clear drops the pointers only; the buttons and forms themselves are not deleted here.
        PortButtons->clear();
        PortButtons.reset();
    }
    if (PanelForms) {
        PanelForms->clear();
        PanelForms.reset();
    }
}

void TMainForm::SetLayer3MenusHidden(bool Hidden)
{
    // Each name must be a menu item in the layout, since the result is dereferenced.
    for (const char *name : Layer3MenuItems)
        MenuItem(name)->SetVisible(!Hidden);
}

void TMainForm::SetFixedMenuVisibility()
{
    MenuItem("POE1")->SetVisible(false);
    MenuItem("FileSystem1")->SetVisible(true);
    MenuItem("Multipleimagemanagement1")->SetVisible(false);
    MenuItem("MultipleConfigManagement1")->SetVisible(false);
}

void TMainForm::UpdateRmonMenuState()
{
    try {
        // When the read was let go because the window is closing, the menu items stay as they
        // were.
        if (!ReadStateBinder(this, RmonStateRequest))
            return;
        const std::string state = ST_RmonState->Caption();
        // Any other caption, such as an empty one, leaves the items untouched.
        if (state == "disabled" || state == "enabled")
            for (const char *name : RmonStateItems)
                MenuItem(name)->SetEnabled(state == "enabled");
    } catch (const std::exception &e) {
        SetStatusText(MessageOf(e), RmonStateRequest);
    }
}

void TMainForm::Update8021xMenuState()
{
    try {
        // The same pattern as the RMON state, here over the single Auth1 item.
        if (!ReadStateBinder(this, Dot1xStateRequest))
            return;
        const std::string state = ST_8021xStatus->Caption();
        if (state == "disabled" || state == "enabled")
            MenuItem("Auth1")->SetEnabled(state == "enabled");
    } catch (const std::exception &e) {
        SetStatusText(MessageOf(e), Dot1xStateRequest);
    }
}

void TMainForm::UpdateUnitInfoMenuState()
{
    try {
        if (!ReadStateBinder(this, StackModeRequest))
            return;
        const std::string state = ST_StackMode->Caption();
        // Here the state governs visibility, not enabling.
        if (state == "disabled" || state == "enabled")
            MenuItem("Unitinformation1")->SetVisible(state == "enabled");
    } catch (const std::exception &e) {
        SetStatusText(MessageOf(e), StackModeRequest);
    }
}

void TMainForm::LaunchModule(const std::string &ModuleArgument)
{
    try {
        // A non-empty host status is shown as a notice, but the module is started anyway.
        const std::string hostStatus = CheckModuleHost();
        if (!hostStatus.empty())
            ShowNotice(hostStatus);
        // Built from the current connection values and SNMP version, so a module starts with what
        // this window has at that moment.
        StartModule(BuildModuleArguments(ModuleArgument, ReceivedParameters(), VtSNMPSecurity.Version));
    } catch (...) {
        // Starting a module is fire and forget: nothing is reported.
    }
}

void TMainForm::Help2Click(TObject *)
{
    // The help file sits beside the program, not in the registry's help path.
    OpenHelpFile(ModuleHelpFileName(ProgramFolder()));
}

void TMainForm::About1Click(TObject *)
{
    // The box is owned by Application, shown modally, then deleted at once, and the global is
    // cleared so no stale pointer is left.
    AboutForm = new TAboutForm(Application);
    AboutForm->ShowModal();
    delete AboutForm;
    AboutForm = nullptr;
}

void TMainForm::Bridge1Click(TObject *) {}

void TMainForm::SystemControl1Click(TObject *) {}

void TMainForm::Systeminformation1Click(TObject *) {}

void TMainForm::PortControl2Click(TObject *) {}

void TMainForm::Portinformation4Click(TObject *) {}
