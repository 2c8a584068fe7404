#include "dialogs/layer2/ForwardUnregisteredInformationFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "platform/DateTime.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TForwardUnregisteredInformationForm *ForwardUnregisteredInformationForm = nullptr;

namespace {
// These tables are always shown for twelve units, stacked or not.
constexpr int AllPorts = 768;
}  // namespace

TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "ForwardUnregisteredInformationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TForwardUnregisteredInformationForm::~TForwardUnregisteredInformationForm() { FreeGridsAndBinder(); }

void TForwardUnregisteredInformationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Forward Unregistered Information");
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
    TabSheet1 = sheet("TabSheet1", "Unregistered Ports", ScrollBox1, "ScrollBox1");
    TabSheet2 = sheet("TabSheet2", "Unregisteried Static Ports", ScrollBox2, "ScrollBox2");
    TabSheet3 = sheet("TabSheet3", "Unregistered Forbidden Ports", ScrollBox3, "ScrollBox3");
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 424);
    PlaceLabel(this, this, "Samples", 480, 429);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 540, 429, 50, 17);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 76);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
}

void TForwardUnregisteredInformationForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    grids.Panels = {ScrollBox1, ScrollBox2, ScrollBox3};
    grids.MessageMemo = Memo1;
    grids.CheckUnitListFirst = true;
    grids.StandalonePages = 12;
    PortGrids = BuildStackPortGrid(this, grids);

    try {
        ForwardUnregisteredRequest = new VtSNMPRequest2Edits(this);
        ForwardUnregisteredRequest->Request->VarList = VtSNMPVarList(MibQBridge_21, MVT_FMV, 1);
        ForwardUnregisteredRequest->BindListView(LV_dot1qForwardUnregisteredEntry, 1);
        ForwardUnregisteredRequest->SetMessageTarget(Memo1);
        ForwardUnregisteredRequest->Get();
    } catch (const std::exception &e) {
        if (ForwardUnregisteredRequest)
            ForwardUnregisteredRequest->ShowResult(e.what());
    }
}

void TForwardUnregisteredInformationForm::FreeGridsAndBinder()
{
    // The binder stops before the check boxes it is bound to go away.
    FormKit::StopAndFreeBinder(ForwardUnregisteredRequest);
    for (TStackingPortUitForm *picker : PortGrids) {
        picker->PortCheckBoxes.clear();
        picker->UnitPages.clear();
        delete picker;
    }
    PortGrids.clear();
}

void TForwardUnregisteredInformationForm::FormClose(TObject *, TCloseAction &) { FreeGridsAndBinder(); }

void TForwardUnregisteredInformationForm::ClearForwardUnregisteredPorts() { UncheckPortBoxes(PortGrids, AllPorts); }

void TForwardUnregisteredInformationForm::RefreshBtnClick(TObject *)
{
    if (!ForwardUnregisteredRequest)
        return;
    try {
        ForwardUnregisteredRequest->Get();
        ST_Count->SetCaption(IntToStr(LV_dot1qForwardUnregisteredEntry->Items()->Count()));
        ClearForwardUnregisteredPorts();
    } catch (const std::exception &e) {
        ForwardUnregisteredRequest->ShowResult(e.what());
    }
}

// Reads the table again; the unregistered port lists are the device's to keep.
void TForwardUnregisteredInformationForm::SetBtnClick(TObject *)
{
    if (!ForwardUnregisteredRequest)
        return;
    try {
        ForwardUnregisteredRequest->Get();
        ST_Count->SetCaption(IntToStr(LV_dot1qForwardUnregisteredEntry->Items()->Count()));
    } catch (const std::exception &e) {
        ForwardUnregisteredRequest->ShowResult(e.what());
    }
}
