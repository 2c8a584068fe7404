#include "dialogs/layer2/TpGroupDestinationForwardedFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TTpGroupDestinationForwardedForm *TpGroupDestinationForwardedForm = nullptr;

namespace {
// These tables are always shown for twelve units, stacked or not.
constexpr int AllPorts = 768;
}  // namespace

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "TpGroupDestinationForwardedForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TTpGroupDestinationForwardedForm::~TTpGroupDestinationForwardedForm() { FreeGridsAndBinder(); }

void TTpGroupDestinationForwardedForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Tp Group Destination Forwarded");
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    LV_dot1qTpGroupEntry = PlaceListView(this, this, "LV_dot1qTpGroupEntry", 8, 8, 584, 160);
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
    TabSheet1 = sheet("TabSheet1", "Egress Ports", ScrollBox1, "ScrollBox1");
    TabSheet2 = sheet("TabSheet2", "GMRP Learn Port", ScrollBox2, "ScrollBox2");
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 76);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
}

void TTpGroupDestinationForwardedForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    grids.Panels = {ScrollBox1, ScrollBox2};
    grids.MessageMemo = Memo1;
    grids.CheckUnitListFirst = true;
    grids.StandalonePages = 12;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText(AllPorts);

    try {
        TpGroupRequest = new VtSNMPRequest2Edits(this);
        TpGroupRequest->Request->VarList = VtSNMPVarList(MibQBridge_19, MVT_UMV, 2);
        TpGroupRequest->BindListView(LV_dot1qTpGroupEntry, 1);
        const int portItems[] = {2, 3};
        for (size_t g = 0; g < PortGrids.size() && g < 2; ++g)
            TpGroupRequest->BindControlList(portItems[g], bits, PortControls(PortGrids[g]));
        TpGroupRequest->SetMessageTarget(Memo1);
        TpGroupRequest->Get();
    } catch (const std::exception &e) {
        if (TpGroupRequest)
            TpGroupRequest->ShowResult(e.what());
    }
}

void TTpGroupDestinationForwardedForm::FreeGridsAndBinder()
{
    // The binder stops before the check boxes it is bound to go away.
    FormKit::StopAndFreeBinder(TpGroupRequest);
    for (TStackingPortUitForm *picker : PortGrids) {
        picker->PortCheckBoxes.clear();
        picker->UnitPages.clear();
        delete picker;
    }
    PortGrids.clear();
}

void TTpGroupDestinationForwardedForm::FormClose(TObject *, TCloseAction &) { FreeGridsAndBinder(); }

void TTpGroupDestinationForwardedForm::RefreshBtnClick(TObject *)
{
    if (!TpGroupRequest)
        return;
    try {
        TpGroupRequest->Get();
    } catch (const std::exception &e) {
        TpGroupRequest->ShowResult(e.what());
    }
}
