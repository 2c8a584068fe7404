#include "dialogs/layer2/UnicastFilterInformationFormUnit.h"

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

TUnicastFilterInformationForm *UnicastFilterInformationForm = nullptr;

namespace {
constexpr int ItemVid = 0, ItemAddress = 1, ItemPorts = 3, ItemStatus = 4;
constexpr int StatusInvalid = 1;
const char *const Permanent = "permanent";
const char *const NotComplete = "Get data not complete";
}  // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "UnicastFilterInformationForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TUnicastFilterInformationForm::~TUnicastFilterInformationForm() { FreeGridsAndBinder(); }

void TUnicastFilterInformationForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Unicast Filter Information");
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    LV_dot1qStaticUnicastEntry = PlaceListView(this, this, "LV_dot1qStaticUnicastEntry", 8, 8, 584, 150);
    PlaceLabel(this, this, "VID", 8, 172);
    ED_UnicastVID = Place<TEdit>(this, this, "ED_UnicastVID", 60, 168, 70, 21);
    PlaceLabel(this, this, "MAC Address", 150, 172);
    UnicastAddress = Place<TEdit>(this, this, "UnicastAddress", 240, 168, 120, 21);
    PlaceLabel(this, this, "Status", 380, 172);
    UStatus = Place<TComboBox>(this, this, "UStatus", 430, 168, 140, 21);
    UStatus->SetStyle(csDropDownList);

    PlaceLabel(this, this, "Allow To Go To Port", 8, 200);
    GroupBox1 = Place<TPanel>(this, this, "GroupBox1", 8, 216, 584, 200);
    GroupBox1->SetBevelOuter(bvLowered);
    GroupBox1->SetCaption("");

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    SetBtn = PlaceButton(this, this, "SetBtn", "Add", 92, 424);
    DeleteBtn = PlaceButton(this, this, "DeleteBtn", "Delete", 176, 424);
    PlaceLabel(this, this, "Samples", 480, 429);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 540, 429, 50, 17);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 76);

    LV_dot1qStaticUnicastEntry->OnClick = [this](TObject *Sender) { LV_dot1qStaticUnicastEntryClick(Sender); };
    LV_dot1qStaticUnicastEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1qStaticUnicastEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
}

void TUnicastFilterInformationForm::FormCreate(TObject *)
{
    TStackPortGridOptions grids;
    grids.Panels = {GroupBox1};
    grids.MessageMemo = Memo1;
    grids.CheckUnitListFirst = true;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText();

    try {
        UnicastRequest = new VtSNMPRequest2Edits(this);
        UnicastRequest->Request->VarList = VtSNMPVarList(MibQBridge_35, MVT_UMV, 3);
        UnicastRequest->BindListView(LV_dot1qStaticUnicastEntry, 1);
        UnicastRequest->BindEdits(ItemVid, "%i{n1x4094}", ED_UnicastVID);
        UnicastRequest->BindEdits(ItemAddress, "%h", UnicastAddress);
        if (!PortGrids.empty())
            UnicastRequest->BindControlList(ItemPorts, bits, PortControls(PortGrids[0]));
        UnicastRequest->BindComboBox(ItemStatus, UStatus);
        UnicastRequest->SetMessageTarget(Memo1);
        UnicastRequest->Get();
        UpdateCount();
        DeleteBtn->SetEnabled(false);
    } catch (const std::exception &e) {
        UpdateCount();
        DeleteBtn->SetEnabled(false);
        if (UnicastRequest)
            UnicastRequest->ShowResult(e.what());
    }
}

void TUnicastFilterInformationForm::FreeGridsAndBinder()
{
    // The binder stops before the check boxes it is bound to go away.
    FormKit::StopAndFreeBinder(UnicastRequest);
    for (TStackingPortUitForm *picker : PortGrids) {
        picker->PortCheckBoxes.clear();
        picker->UnitPages.clear();
        delete picker;
    }
    PortGrids.clear();
}

void TUnicastFilterInformationForm::FormClose(TObject *, TCloseAction &Action)
{
    FreeGridsAndBinder();
    Action = caFree;
}

void TUnicastFilterInformationForm::UpdateCount()
{
    ST_Count->SetCaption(IntToStr(LV_dot1qStaticUnicastEntry->Items()->Count()));
}

void TUnicastFilterInformationForm::ClearUnicastEntry()
{
    UncheckPortBoxes(PortGrids, PortBoxCount());
    UnicastAddress->SetText("");
    ED_UnicastVID->SetText("");
    UStatus->SetText("");
}

void TUnicastFilterInformationForm::NoSelectionState()
{
    DeleteBtn->SetEnabled(false);
    SetBtn->SetEnabled(true);
    ED_UnicastVID->SetReadOnly(false);
    UnicastAddress->SetReadOnly(false);
}

void TUnicastFilterInformationForm::RefreshBtnClick(TObject *)
{
    if (!UnicastRequest)
        return;
    try {
        UnicastRequest->Get();
        UpdateCount();
    } catch (const std::exception &e) {
        UnicastRequest->ShowResult(e.what());
    }
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick(TObject *)
{
    if (TListItem *row = LV_dot1qStaticUnicastEntry->Selected()) {
        ED_UnicastVID->SetText(row->Caption());
        UnicastAddress->SetText(row->ColumnText(1));
        DeleteBtn->SetEnabled(true);
        SetBtn->SetEnabled(false);
        ED_UnicastVID->SetReadOnly(true);
        UnicastAddress->SetReadOnly(true);
    } else {
        ClearUnicastEntry();
        NoSelectionState();
    }
}

// Add. Without a selected row the receive port has no value and the row is named with port
// 0, "any receive port".
void TUnicastFilterInformationForm::SetBtnClick(TObject *)
{
    if (!UnicastRequest)
        return;
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        ShowMessage("Please input VID and MAC Address!");
        return;
    }
    if (UStatus->Text() != Permanent) {
        ShowMessage("Status Should be permanent");
        return;
    }
    if (UnicastRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    try {
        UnicastRequest->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::AddMemoLine(Memo1, e.what());
    }
    ClearUnicastEntry();
}

void TUnicastFilterInformationForm::DeleteBtnClick(TObject *)
{
    if (!UnicastRequest)
        return;
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        FormKit::ShowWarning(this, "Please select which entry you want to delete.");
        return;
    }
    if (UnicastRequest->Busy) {
        ShowMessage(NotComplete);
        return;
    }
    try {
        // The row goes with its status alone.
        TExcludedColumns out(UnicastRequest, {ItemPorts}, VtAccess::invalid);
        UStatus->SetItemIndex(StatusInvalid);
        UnicastRequest->Set(1, 1);
    } catch (const std::exception &e) {
        UnicastRequest->ShowResult(e.what());
    }
    ClearUnicastEntry();
    NoSelectionState();
    // The table is read again once the device has answered the SET; a second read issued now
    // would only walk it twice.
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryChange(TObject *, TListItem *, TItemChange)
{
    UpdateCount();
}
