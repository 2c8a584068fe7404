#include "front_panels/FrontPanelForm.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "front_panels/PanelLedMaps.h"
#include "front_panels/PanelPictures.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPRequest2Leds.h"

namespace {

// The built-in pictures decoded once for the program's life: a stack shows the same model's
// picture and the same glyphs on every panel.
const TPicture &PanelPicture(const std::string &Name)
{
    static std::map<std::string, std::unique_ptr<TPicture>> decoded;
    std::unique_ptr<TPicture> &slot = decoded[Name];
    if (!slot) {
        auto picture = std::make_unique<TPicture>();
        picture->LoadFromBytes(PanelPictureBytes(Name), Name);
        slot = std::move(picture);
    }
    return *slot;
}

// Each unit owns 64 port slots of the device's global port numbering.
constexpr int32_t PortsPerUnit = 64;

bool StackModeEnabled() { return DeviceContext.ST_StackMode == "enabled"; }

TStatusPanel *HostStatusPanel(const TFrontPanelHost &Host)
{
    if (!Host.StatusBar || Host.StatusBar->Panels()->Count() == 0)
        return nullptr;
    return Host.StatusBar->Panels()->Items(0);
}

const VtSNMPLedColorMapList *MapOf(PanelLedMapKind Kind)
{
    return Kind == PanelSystemLeds ? SystemLedMap() : PortLedMap();
}

// Lets window messages run while the binder has a request out, but not longer than that
// request can take: its time-out times its tries, and a second to spare.
template <class Binder>
void WaitWhileBusy(Binder *&binder)
{
    if (!binder)
        return;
    const VtSNMPRequest &request = *binder->Request;
    const uint32_t limit = static_cast<uint32_t>(std::max(request.Timeout, 0)) * 10u *
                               static_cast<uint32_t>(std::max(request.Retries, 0) + 1) +
                           1000u;
    const uint32_t start = GetTickCount();
    while (binder && binder->Busy && GetTickCount() - start < limit) {
        if (Application)
            Application->ProcessMessages();
        if (binder && binder->Busy)
            Sleep(1);
    }
}

}  // namespace

std::string LedStatusInstance(bool Stacked, int32_t UnitNumber)
{
    // The stack-unit table is indexed by the unit id that became UnitNumber, so a device
    // consistent with its own table answers unit N's LED string at row N.
    if (Stacked)
        return std::to_string(UnitNumber);
    return "0";
}

std::string PortInstance(int32_t UnitNumber, int Port, int Medium)
{
    return std::to_string((UnitNumber - 1) * PortsPerUnit + Port) + "." + std::to_string(Medium);
}

TFrontPanelForm::TFrontPanelForm(TComponent *AOwner, const PanelModelDesc &Model) : TForm(AOwner), FModel(Model)
{
    BuildLayout();
    Image1->SetLeft(0);
    Image1->SetTop(0);
    std::fill(std::begin(ComboFiberLink), std::end(ComboFiberLink), 0);
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
}

TFrontPanelForm::~TFrontPanelForm()
{
    // A panel freed with its owner, without a close, still stops its binders first: their
    // timers and shapes belong to this form. The program is ending then: a read in flight is
    // let go, not awaited (a silent device would hold the exit for its time-outs).
    if (LedPoller) {
        LedPoller->StopPolling();
        LedPoller->Abandon();
        delete LedPoller;
        LedPoller = nullptr;
    }
    if (LinkProbe) {
        LinkProbe->Abandon();
        delete LinkProbe;
        LinkProbe = nullptr;
    }
}

void TFrontPanelForm::BuildLayout()
{
    Name = FModel.FormName;
    SetBorderStyle(bsNone);
    SetClientWidth(FModel.ClientWidth);
    SetClientHeight(FModel.ClientHeight);

    Image1 = new TImage(this);
    Image1->Name = "Image1";
    Image1->SetParent(this);
    Image1->SetBounds(0, 0, FModel.ClientWidth, FModel.ClientHeight);
    Image1->SetStretch(true);
    Image1->Picture()->Assign(PanelPicture(FModel.FormName));

    ST_ComboPortLinkStatus = new TLabel(this);
    ST_ComboPortLinkStatus->Name = "ST_ComboPortLinkStatus";
    ST_ComboPortLinkStatus->SetParent(this);
    ST_ComboPortLinkStatus->SetLeft(ComboLinkLabelLeft);
    ST_ComboPortLinkStatus->SetTop(ComboLinkLabelTop);
    ST_ComboPortLinkStatus->SetVisible(false);

    for (const PanelHostDesc *h = FModel.Hosts; h->Name; ++h) {
        auto *host = new TPanel(this);
        host->Name = h->Name;
        host->SetParent(this);
        host->SetBounds(h->Left, h->Top, h->Width, h->Height);
        host->SetColor(clHighlightText);
        FHosts.push_back(host);
    }

    const TPicture &copperGlyph = PanelPicture("CopperGlyph");
    const TPicture &fiberGlyph = PanelPicture("FiberGlyph");
    int n = 0;
    for (const PanelButtonDesc *b = FModel.Buttons; b->Width; ++b) {
        auto *button = new TSpeedButton(this);
        button->Name = "SpeedButton" + std::to_string(++n);
        button->SetParent(this);
        button->SetBounds(b->Left, b->Top, b->Width, b->Height);
        button->SetGroupIndex(1);
        button->SetAllowAllUp(true);
        button->SetShowHint(false);
        button->Glyph()->Assign(b->Medium == 2 ? fiberGlyph : copperGlyph);
        FButtons.push_back(button);
    }

    if (FModel.HasImage2) {
        Panel1 = new TPanel(this);
        Panel1->Name = "Panel1";
        Panel1->SetParent(this);
        Panel1->SetBounds(FModel.Image2Left, FModel.Image2Top, 26, 26);
        Image2 = new TImage(this);
        Image2->Name = "Image2";
        Image2->SetParent(Panel1);
        Image2->SetBounds(1, 1, 24, 24);
        Image2->SetStretch(true);
        Image2->Picture()->Assign(PanelPicture("Image2"));
    }
}

TPanel *TFrontPanelForm::LedHost(const std::string &Name) const
{
    for (TPanel *p : FHosts)
        if (p->Name == Name)
            return p;
    return nullptr;
}

TSpeedButton *TFrontPanelForm::SpeedButton(int n) const
{
    if (n < 1 || n > static_cast<int>(FButtons.size()))
        return nullptr;
    return FButtons[static_cast<size_t>(n - 1)];
}

void TFrontPanelForm::InitPanelLeds()
{
    ProbeComboLinks();
    StartLeds();
}

void TFrontPanelForm::ProbeComboLinks()
{
    try {
        LinkProbe = new VtSNMPRequest2Edits(this);
        LinkProbe->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#41"), MVT_SV, 0);
        for (int k = 0; k < 4; ++k) {
            LinkProbe->Request->VarList.Instance = PortInstance(UnitNumber, FModel.FirstComboPort + k, 2);
            if (k == 0) {
                LinkProbe->Mode = 0;
                LinkProbe->BindLabel(0, ST_ComboPortLinkStatus);
            }
            if (!LinkProbe->GetRunningMessages(Host.Stopped))
                break;  // the program ends: the ports not asked stay at no link
            ComboFiberLink[k] = ST_ComboPortLinkStatus->Caption() == "link-pass" ? 1 : 0;
        }
    } catch (const std::exception &) {
        // A silent or refusing device costs one time-out: the ports not yet asked stay
        // unasked, and every combo LED goes to its no-link host.
        std::fill(std::begin(ComboFiberLink), std::end(ComboFiberLink), 0);
    }
}

void TFrontPanelForm::StartLeds()
{
    try {
        LedPoller = new VtSNMPRequest2Leds(this);
        const bool stacked = StackModeEnabled();
        LedPoller->Request->VarList =
            VtSNMPVarList(CatalogueRows(stacked ? "MibEquipment#10" : "MibEquipment#9"), MVT_SV, 0);
        LedPoller->Request->Timeout = 300;
        LedPoller->Request->VarList.Instance = LedStatusInstance(stacked, UnitNumber);
        LedPoller->SetMode(FModel.DecodeMode, FModel.SystemLedCount);

        for (const PanelLedGroupDesc *g = FModel.LedGroups; g->Keys; ++g)
            LedPoller->CreateLeds(0, g->Keys, MapOf(g->Map), LedHost(g->Host), g->LeftOffset, g->Gap, stRectangle,
                                  g->Size, g->Size);
        for (int k = 0; k < 4; ++k) {
            const PanelComboLedDesc &c = FModel.Combos[k];
            const bool link = ComboFiberLink[k] != 0;
            TPanel *used = LedHost(link ? c.LinkHost : c.NoLinkHost);
            TPanel *other = LedHost(link ? c.NoLinkHost : c.LinkHost);
            LedPoller->CreateLeds(0, c.Key, PortLedMap(), used, link ? c.LinkLeftOffset : c.NoLinkLeftOffset, 10,
                                  stRectangle, 6, 6);
            if (other)
                other->SetColor(clBlack);
        }
        for (const PanelLedGroupDesc *g = FModel.FurtherLeds; g->Keys; ++g)
            LedPoller->CreateLeds(0, g->Keys, MapOf(g->Map), LedHost(g->Host), g->LeftOffset, g->Gap, stRectangle,
                                  g->Size, g->Size);

        if (TStatusPanel *panel = HostStatusPanel(Host))
            LedPoller->SetMessageTarget(panel);
        LedPoller->Request->VarList.Name = " Led Status";
        LedPoller->StartPolling(300);
        LedsStarted();
    } catch (const std::exception &) {
        // Set-up failures are silent: the LEDs made so far stay, the close frees them.
    }
}

void TFrontPanelForm::InitPortButtons()
{
    int n = 0;
    for (const PanelButtonDesc *b = FModel.Buttons; b->Width; ++b)
        FButtons[static_cast<size_t>(n++)]->SetHint(PortInstance(UnitNumber, b->Port, b->Medium));
    if (!Host.PortButtons)
        return;
    for (int i = 1; i <= static_cast<int>(FButtons.size()); ++i)
        if (auto *button = dynamic_cast<TSpeedButton *>(FindComponent("SpeedButton" + std::to_string(i))))
            Host.PortButtons->push_back(button);
}

void TFrontPanelForm::FormClose(TObject *, TCloseAction &Action)
{
    Closing();
    if (LedPoller) {
        LedPoller->StopPolling();
        LedPoller->Request->Alive = 0;
        WaitWhileBusy(LedPoller);
        delete LedPoller;
        LedPoller = nullptr;
    }
    if (LinkProbe) {
        LinkProbe->Request->Alive = 0;
        WaitWhileBusy(LinkProbe);
        delete LinkProbe;
        LinkProbe = nullptr;
    }
    Action = caFree;
}
