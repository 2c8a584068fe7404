#include "dialogs/layer2/MulticastForwardingInformationFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "platform/DateTime.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TMulticastForwardingInformationForm *MulticastForwardingInformationForm = nullptr;

namespace {
// These tables are always shown for twelve units, stacked or not.
constexpr int AllPorts = 768;
}  // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "MulticastForwardingInformationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TMulticastForwardingInformationForm::~TMulticastForwardingInformationForm() { FreeGridsAndBinder(); }

void TMulticastForwardingInformationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Multicast Forwarding Information");
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    LV_dot1qForwardUnregisteredEntry = PlaceListView(this, this, "LV_dot1qForwardUnregisteredEntry", 8, 8, 584, 160);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 176, 584, 240);
    auto sheet = [this](const char *Name, const char *Caption, TScrollBox *&Box, const char *BoxName) {
        auto *page = new TTabSheet(this);
        page->Name = Name;
        page->SetPageControl(PageControl1);
        page->SetCaption(Caption);
        Box = new TScrollBox(this);
        Box->Name = BoxName;
        Box->SetParent(page);
        Box->SetAlign(alClient);
        return page;
    };
    TabSheet1 = sheet("TabSheet1", "All Forwarded Ports", ScrollBox1, "ScrollBox1");
    TabSheet2 = sheet("TabSheet2", "All Static Ports", ScrollBox2, "ScrollBox2");
    TabSheet3 = sheet("TabSheet3", "All Forbiden Ports", ScrollBox3, "ScrollBox3");
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 424);
    PlaceLabel(this, this, "Samples", 480, 429);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 540, 429, 50, 17);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 76);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
}

void TMulticastForwardingInformationForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    grids.Panels = {ScrollBox1, ScrollBox2, ScrollBox3};
    grids.MessageMemo = Memo1;
    grids.CheckUnitListFirst = true;
    grids.StandalonePages = 12;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText(AllPorts);

    try {
        ForwardAllRequest = new VtSNMPRequest2Edits(this);
        ForwardAllRequest->Request->VarList = VtSNMPVarList(MibQBridge_20, MVT_FMV, 1);
        ForwardAllRequest->BindListView(LV_dot1qForwardUnregisteredEntry, 1);
        const int portItems[] = {1, 2, 3};
        for (size_t g = 0; g < PortGrids.size() && g < 3; ++g)
            ForwardAllRequest->BindControlList(portItems[g], bits, PortControls(PortGrids[g]));
        ForwardAllRequest->SetMessageTarget(Memo1);
        ForwardAllRequest->Get();
    } catch (const std::exception &e) {
        if (ForwardAllRequest)
            ForwardAllRequest->ShowResult(e.what());
    }
}

void TMulticastForwardingInformationForm::FreeGridsAndBinder()
{
    // The binder stops before the check boxes it is bound to go away.
    FormKit::StopAndFreeBinder(ForwardAllRequest);
    for (TStackingPortUitForm *picker : PortGrids) {
        picker->PortCheckBoxes.clear();
        picker->UnitPages.clear();
        delete picker;
    }
    PortGrids.clear();
}

void TMulticastForwardingInformationForm::FormClose(TObject *, TCloseAction &) { FreeGridsAndBinder(); }

void TMulticastForwardingInformationForm::RefreshBtnClick(TObject *)
{
    if (!ForwardAllRequest)
        return;
    try {
        ForwardAllRequest->Get();
        ST_Count->SetCaption(IntToStr(LV_dot1qForwardUnregisteredEntry->Items()->Count()));
    } catch (const std::exception &e) {
        ForwardAllRequest->ShowResult(e.what());
    }
}

void TMulticastForwardingInformationForm::SetBtnClick(TObject *)
{
    if (!ForwardAllRequest)
        return;
    try {
        // The static and forbidden ports as checked; the forwarded ports are the device's own.
        ForwardAllRequest->Set(1, 1);
        ST_Count->SetCaption(IntToStr(LV_dot1qForwardUnregisteredEntry->Items()->Count()));
    } catch (const std::exception &e) {
        ForwardAllRequest->ShowResult(e.what());
    }
}
