// The main window's side of the front panels: building and placing one panel per stack unit,
// the port-button group, the port popup's two dialogs and "Refresh Panel".
#include "main_window/MainUnit.h"

#include <exception>
#include <memory>

#include "dialog_kit/GUIConfigForm.h"
#include "front_panels/FrontPanelForm.h"
#include "front_panels/PanelNX710FormUnit.h"
#include "front_panels/PanelNX710PFormUnit.h"
#include "front_panels/PanelNX711FormUnit.h"
#include "front_panels/PanelNX730FormUnit.h"
#include "front_panels/PanelNX812GFormUnit.h"
#include "front_panels/PanelNX820FormUnit.h"
#include "front_panels/PanelNX820GFormUnit.h"
#include "front_panels/PanelNX840FormUnit.h"
#include "main_window/WaitingFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPRequest2Leds.h"

namespace {

using PanelFactory = TFrontPanelForm *(*)(TComponent *Owner);

template <class Panel>
TFrontPanelForm *MakePanel(TComponent *Owner)
{
    return new Panel(Owner);
}

// The panel class of each model name, in the order of MainModelNames.
const PanelFactory PanelFactories[8] = {
    MakePanel<TPanelNX820Form>, MakePanel<TPanelNX820GForm>, MakePanel<TPanelNX840Form>,
    MakePanel<TPanelNX710Form>, MakePanel<TPanelNX711Form>,  MakePanel<TPanelNX730Form>,
    MakePanel<TPanelNX710PForm>, MakePanel<TPanelNX812GForm>,
};

// The unit-table row's module name, start port and port range.
constexpr int StartPortColumn = 2;
constexpr int PortRangeColumn = 3;
constexpr int ModuleNameColumn = 7;

// Starts polling once more; a failure shows as the poll's result line.
void RestartPolling(TFrontPanelForm *panel)
{
    if (!panel->LedPoller)
        return;
    try {
        panel->LedPoller->StartPolling(300);
    } catch (const std::exception &e) {
        panel->LedPoller->ShowResult(e.what());
    }
}

// What a panel built now borrows from the window: under the waiting dialog a close may end the
// program while the panel's link probe waits.
TFrontPanelHost PanelHost(TMainForm *Form)
{
    return {Form->PortButtons.get(), Form->StatusBar, Form->ReadStopTest()};
}

}  // namespace

void TMainForm::BindPanelMenuHandlers()
{
    // "Refresh Panel" of Basic Configuration and its hidden twin under Device Management.
    BindMenuHandler("RefreshPanel1", &TMainForm::RefreshPanel1Click);
    BindMenuHandler("RefreshPanel2", &TMainForm::RefreshPanel1Click);
    BindMenuHandler("PortInformation2", &TMainForm::PortInformation2Click);
    BindMenuHandler("PortConfiguration1", &TMainForm::PortConfiguration1Click);
}

void TMainForm::BuildFrontPanels()
{
    UnitCount = 0;
    if (ST_StackMode->Caption() != "enabled") {
        LastPanel = nullptr;
        CreateStandalonePanel();
        return;
    }
    LastPanel = nullptr;
    try {
        for (int i = 0; i < UnitListView->Items()->Count(); ++i) {
            const TListItem *row = UnitListView->Items()->Items(i);
            if (row->ColumnText(ModuleNameColumn) == "NOT_EXIST")
                continue;
            // Not used further, but a row that is not numeric stops the build here.
            StrToInt(row->ColumnText(StartPortColumn));
            StrToInt(row->ColumnText(PortRangeColumn));
            ++UnitCount;
            CreateUnitPanel(row->ColumnText(ModuleNameColumn), row->Caption());
        }
        AttachPortPopupMenu();
    } catch (const std::exception &e) {
        SetStatusText(e.what());
    }
}

void TMainForm::CreateStandalonePanel()
{
    auto *panel = new TPanelNX812GForm(this);
    const int h = panel->ClientHeight();
    const int w = panel->ClientWidth();
    panel->UnitNumber = 1;
    panel->Host = PanelHost(this);
    panel->InitPanelLeds();
    panel->InitPortButtons();
    RestartPolling(panel);
    PlacePanel(panel, h, w);
    ScrollBox1->SetAutoScroll(false);
}

void TMainForm::CreateUnitPanel(const std::string &Model, const std::string &UnitId)
{
    TFrontPanelForm *panel = nullptr;
    for (size_t i = 0; i < ModelNames.size() && i < 8; ++i)
        if (Model == ModelNames[i]) {
            panel = PanelFactories[i](this);
            break;
        }
    if (!panel)
        return;
    const int h = panel->ClientHeight();
    const int w = panel->ClientWidth();
    try {
        panel->UnitNumber = StrToInt(UnitId);
    } catch (...) {
        // A panel that will never be placed is not left behind unseen.
        delete panel;
        throw;
    }
    panel->Host = PanelHost(this);
    panel->InitPanelLeds();
    panel->InitPortButtons();
    RestartPolling(panel);
    PlacePanel(panel, h, w);
}

void TMainForm::PlacePanel(TForm *Panel, int ClientHeight_, int ClientWidth_)
{
    Panel->SetParent(ScrollBox1);
    Panel->SetLeft(0);
    ScrollBox1->SetAlign(alNone);
    if (!LastPanel) {
        Panel->SetTop(0);
        SetClientWidth(ClientWidth_ + 3);
    } else {
        Panel->SetTop(LastPanel->Top() + LastPanel->ClientHeight() + 1);
        if (ClientWidth() < ClientWidth_ + 3)
            SetClientWidth(ClientWidth_ + 3);
    }
    LastPanel = Panel;
    SetClientHeight(Panel->Top() + ClientHeight_ + StatusBar->Height() + static_cast<int>(PanelForms->size()) + 3);
    ScrollBox1->SetAlign(alClient);
    Panel->Show();
    if (Panel->Width() > Width())
        SetWidth(Panel->Width() + 4);
    PanelForms->push_back(Panel);
}

void TMainForm::ApplyScrollingLayout()
{
    ScrollBox1->SetAutoScroll(true);
    SetTop(20);
    SetHeight(500);
    SetWidth(Width() + 20);
    ScrollBox1->SetHeight(430);
    ScrollBox1->SetWidth(ScrollBox1->Width() + 20);
}

void TMainForm::ClosePanelForms()
{
    // Each panel is deleted right after its close, so the release its close action asks
    // for goes with it and can never free it a second time.
    for (TForm *panel : *PanelForms) {
        panel->Close();
        delete panel;
    }
    PanelForms->clear();
}

void TMainForm::AttachPortPopupMenu()
{
    for (TSpeedButton *button : *PortButtons)
        button->SetPopupMenu(PortInfoPopupMenu);
}

void TMainForm::BindPortButtonGroup()
{
    for (TSpeedButton *button : *PortButtons)
        button->OnClick = [this](TObject *Sender) { ReleaseOtherPortButtons(Sender); };
}

void TMainForm::ReleaseOtherPortButtons(TObject *Sender)
{
    for (TSpeedButton *button : *PortButtons)
        if (button != Sender)
            button->SetDown(false);
}

void TMainForm::ReleaseAllPortButtons()
{
    for (TSpeedButton *button : *PortButtons)
        button->SetDown(false);
}

void TMainForm::RefreshPanel1Click(TObject *)
{
    if (MessageBox(this, "Refresh panel may take a long time. Are you sure?", "Confirm",
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    PanelsReady = 0;
    std::unique_ptr<TWaitingForm> dialog(new TWaitingForm(this));
    WaitingForm = dialog.get();
    WaitingForm->ShowModal();
    dialog.reset();
    WaitingForm = nullptr;
    if (EndDeviceRead())
        return;
    if (UnitCount >= 5)
        ApplyScrollingLayout();
}

void TMainForm::PortInformation2Click(TObject *) { OpenPortDialog("Port Information Table", "MibSwitch#40", 50); }

void TMainForm::PortConfiguration1Click(TObject *) { OpenPortDialog("Port Configuration", "MibSwitch#43", 82); }

void TMainForm::OpenPortDialog(const char *Title, const char *Table, int WidthStep)
{
    auto *button = dynamic_cast<TSpeedButton *>(PortInfoPopupMenu->PopupComponent());
    if (!button)
        return;  // the menu was not opened from a port button
    ReleaseAllPortButtons();
    button->SetDown(true);
    FormTitle = Title;

    std::unique_ptr<TConfigForm> dialog(new TConfigForm(Application));
    auto *binder = new VtSNMPRequest2Edits(dialog.get());
    binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), MVT_SV, 0);
    binder->Request->VarList.Instance = button->Hint();
    TSNMPEditorPanel *editor = dialog->AddEditorPanel(binder);

    const int step = static_cast<int>(ScaleFactor * static_cast<float>(WidthStep));
    const TEditsPanel *rows = editor->EditsPanel;
    const int firstWidth = rows->RowCount() > 0 && rows->Rows[0].Editor ? rows->Rows[0].Editor->Width() : 0;
    editor->SetEditorWidth(firstWidth + step);
    dialog->SetWidth(dialog->Width() + step);

    const std::string hint = button->Hint();
    const size_t point = hint.find('.');
    if (point != std::string::npos && point + 1 < hint.size() && (hint[point + 1] == '1' || hint[point + 1] == '2'))
        dialog->SetCaption(FormTitle + " : " + DeviceIP + " / " + "Port" + " " + hint.substr(0, point));

    dialog->ShowModal();
}
