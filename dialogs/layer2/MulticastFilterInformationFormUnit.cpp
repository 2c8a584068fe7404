#include "dialogs/layer2/MulticastFilterInformationFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibQBridge.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TMulticastFilterInformationForm *MulticastFilterInformationForm = nullptr;

namespace {
constexpr int ItemVid = 0, ItemAddress = 1, ItemPorts = 3, ItemStatus = 4;
constexpr int StatusInvalid = 1;
const char *const Permanent = "permanent";
const char *const NotComplete = "Get data not complete";
}  // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "MulticastFilterInformationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TMulticastFilterInformationForm::~TMulticastFilterInformationForm() { FreeGridsAndBinder(); }

void TMulticastFilterInformationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Multicast Filter Information");
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    LV_dot1qStaticMulticastEntry = PlaceListView(this, this, "LV_dot1qStaticMulticastEntry", 8, 8, 584, 150);
    PlaceLabel(this, this, "VID", 8, 172);
    ED_MulticastVID = Place<TEdit>(this, this, "ED_MulticastVID", 60, 168, 70, 21);
    PlaceLabel(this, this, "MAC Address", 150, 172);
    ED_MACAddress = Place<TEdit>(this, this, "ED_MACAddress", 240, 168, 120, 21);
    PlaceLabel(this, this, "Status", 380, 172);
    Status = Place<TComboBox>(this, this, "Status", 430, 168, 140, 21);
    Status->SetStyle(csDropDownList);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 200, 584, 216);
    TabSheet1 = new TTabSheet(this);
    TabSheet1->Name = "TabSheet1";
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption("Egress Ports");
    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->Name = "ScrollBox1";
    ScrollBox1->SetParent(TabSheet1);
    ScrollBox1->SetAlign(alClient);
    TabSheet2 = new TTabSheet(this);
    TabSheet2->Name = "TabSheet2";
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("Forbidden Ports");
    TabSheet2->SetTabVisible(false);
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 424);
    AddBtn = PlaceButton(this, this, "AddBtn", "Add", 176, 424);
    btnDelete = PlaceButton(this, this, "btnDelete", "Delete", 260, 424);
    PlaceLabel(this, this, "Samples", 480, 429);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 540, 429, 50, 17);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 76);

    LV_dot1qStaticMulticastEntry->OnClick = [this](TObject *Sender) { LV_dot1qStaticMulticastEntryClick(Sender); };
    LV_dot1qStaticMulticastEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qStaticMulticastEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    AddBtn->OnClick = [this](TObject *Sender) { AddBtnClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
}

void TMulticastFilterInformationForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    grids.Panels = {ScrollBox1};
    grids.MessageMemo = Memo1;
    grids.CheckUnitListFirst = true;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText();

    try {
        MulticastRequest = new VtSNMPRequest2Edits(this);
        MulticastRequest->Request->VarList = VtSNMPVarList(MibQBridge_33, MVT_UMV, 3);
        MulticastRequest->BindListView(LV_dot1qStaticMulticastEntry, 1);
        MulticastRequest->BindEdits(ItemVid, "%i{n1x4094}", ED_MulticastVID);
        MulticastRequest->BindEdits(ItemAddress, "%h", ED_MACAddress);
        if (!PortGrids.empty())
            MulticastRequest->BindControlList(ItemPorts, bits, PortControls(PortGrids[0]));
        MulticastRequest->BindComboBox(ItemStatus, Status);
        MulticastRequest->SetMessageTarget(Memo1);
        MulticastRequest->Get();
        UpdateCount();
        SetBtn->SetEnabled(false);
        btnDelete->SetEnabled(false);
    } catch (const std::exception &e) {
        UpdateCount();
        SetBtn->SetEnabled(false);
        btnDelete->SetEnabled(false);
        if (MulticastRequest)
            MulticastRequest->ShowResult(e.what());
    }
}

void TMulticastFilterInformationForm::FreeGridsAndBinder()
{
    // The binder stops before the check boxes it is bound to go away.
    FormKit::StopAndFreeBinder(MulticastRequest);
    for (TStackingPortUitForm *picker : PortGrids) {
        picker->PortCheckBoxes.clear();
        picker->UnitPages.clear();
        delete picker;
    }
    PortGrids.clear();
}

void TMulticastFilterInformationForm::FormClose(TObject *, TCloseAction &Action)
{
    FreeGridsAndBinder();
    Action = caFree;
}

void TMulticastFilterInformationForm::UpdateCount()
{
    ST_Count->SetCaption(IntToStr(LV_dot1qStaticMulticastEntry->Items()->Count()));
}

void TMulticastFilterInformationForm::ClearMulticastEntry()
{
    UncheckPortBoxes(PortGrids, PortBoxCount());
    ED_MulticastVID->SetText("");
    ED_MACAddress->SetText("");
    Status->SetText("");
}

void TMulticastFilterInformationForm::EntryState()
{
    ED_MulticastVID->SetEnabled(true);
    ED_MACAddress->SetEnabled(true);
    Status->SetEnabled(true);
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ClearMulticastEntry();
}

void TMulticastFilterInformationForm::RefreshBtnClick(TObject *)
{
    if (!MulticastRequest)
        return;
    try {
        MulticastRequest->Get();
    } catch (const std::exception &e) {
        MulticastRequest->ShowResult(e.what());
    }
    EntryState();
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick(TObject *)
{
    if (LV_dot1qStaticMulticastEntry->Selected()) {
        ED_MulticastVID->SetEnabled(false);
        ED_MACAddress->SetEnabled(false);
        Status->SetEnabled(false);
        SetBtn->SetEnabled(true);
        btnDelete->SetEnabled(true);
        AddBtn->SetEnabled(false);
    } else {
        EntryState();
    }
}

void TMulticastFilterInformationForm::SetBtnClick(TObject *)
{
    if (!MulticastRequest)
        return;
    if (MulticastRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    SetBtn->SetEnabled(false);
    try {
        {
            // A change of ports leaves the row's status as it is.
            TExcludedColumns out(MulticastRequest, {ItemStatus}, VtAccess::invalid);
            MulticastRequest->Set(1, 1);
        }
        EntryState();
    } catch (const std::exception &e) {
        EntryState();
        MulticastRequest->ShowResult(e.what());
    }
    ClearMulticastEntry();
}

void TMulticastFilterInformationForm::AddBtnClick(TObject *)
{
    if (!MulticastRequest)
        return;
    if (Status->Text() != Permanent) {
        ShowMessage("Status should be set to permanent");
        return;
    }
    if (MulticastRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    try {
        MulticastRequest->Set(1, 1);
        EntryState();
    } catch (const std::exception &e) {
        EntryState();
        MulticastRequest->ShowResult(e.what());
    }
}

void TMulticastFilterInformationForm::btnDeleteClick(TObject *)
{
    if (!MulticastRequest)
        return;
    Status->SetItemIndex(StatusInvalid);
    if (MulticastRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    try {
        // The row goes with its port list and the status "invalid".
        MulticastRequest->Set(1, 1);
        EntryState();
    } catch (const std::exception &e) {
        MulticastRequest->ShowResult(e.what());
        EntryState();
    }
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryChange(TObject *, TListItem *, TItemChange)
{
    UpdateCount();
}
