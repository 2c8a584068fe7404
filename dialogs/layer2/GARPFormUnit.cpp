#include "dialogs/layer2/GARPFormUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "main_window/Unit1.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TGARPForm *GARPForm = nullptr;

TGARPForm::TGARPForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "GARPForm";
    SetCaption("GARP");
    SetClientWidth(520);
    SetClientHeight(400);
    SetPosition(poMainFormCenter);
    LV_dot1dPortGarpEntry = PlaceListView(this, this, "LV_dot1dPortGarpEntry", 8, 8, 408, 280);
    LV_dot1dPortGarpEntry->SetGridLines(true);
    PlaceLabel(this, this, "Samples", 430, 12);
    ST_Count = Place<TStaticText>(this, this, "ST_Count", 430, 30, 80, 20);
    ST_Count->SetAutoSize(false);
    ST_Count->SetAlignment(taCenter);
    ST_Count->SetBorderStyle(sbsSunken);
    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 432, 64);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 432, 100);
    SetBtn->SetVisible(false);
    EditPanel = Place<TPanel>(this, this, "Panel1", 8, 8, 408, 120);
    EditPanel->SetCaption("");
    EditPanel->SetVisible(false);
    PlaceLabel(this, EditPanel, "GARP Join Time           (0....2147483647)", 8, 12);
    GarpJoinTime = Place<TEdit>(this, EditPanel, "GarpJoinTime", 230, 8, 90, 21);
    PlaceLabel(this, EditPanel, "Centiseconds", 328, 12);
    PlaceLabel(this, EditPanel, "GARP Leave Time       (0....2147483647)", 8, 46);
    GarpLeaveTime = Place<TEdit>(this, EditPanel, "GarpLeaveTime", 230, 42, 90, 21);
    PlaceLabel(this, EditPanel, "Centiseconds", 328, 46);
    PlaceLabel(this, EditPanel, "GARP Leave All Time   (0....2147483647)", 8, 80);
    GarpLeaveAllTime = Place<TEdit>(this, EditPanel, "GarpLeaveAllTime", 230, 76, 90, 21);
    PlaceLabel(this, EditPanel, "Centiseconds", 328, 80);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 296, 504, 96);

    LV_dot1dPortGarpEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1dPortGarpEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TGARPForm::~TGARPForm()
{
    // The close handler only stops the binder; it is freed with the dialog.
    FormKit::StopAndFreeBinder(GarpRequest);
    if (GARPForm == this)
        GARPForm = nullptr;
}

void TGARPForm::FormCreate(TObject *)
{
    try {
        GarpRequest = new VtSNMPRequest2Edits(this);
        GarpRequest->Request->VarList = VtSNMPVarList(MibQBridge_14, MVT_FMV, 1);
        GarpRequest->BindListView(LV_dot1dPortGarpEntry, 1);
        GarpRequest->BindEdits(1, "%i{n0x2147483647l10}", GarpJoinTime);
        GarpRequest->BindEdits(2, "%i{n0x2147483647l10}", GarpLeaveTime);
        GarpRequest->BindEdits(3, "%i{n0x2147483647l10}", GarpLeaveAllTime);
        GarpRequest->SetMessageTarget(Memo1);
        GarpRequest->OnGetDone.Set(RequestIdleCallback, Form1);
        if (Form1)
            Form1->GetIdleFlag = 0;
        GarpRequest->Get();
        ST_Count->SetCaption(std::to_string(LV_dot1dPortGarpEntry->Items()->Count()));
    } catch (const std::exception &e) {
        if (GarpRequest)
            GarpRequest->ShowResult(e.what());
        if (Form1)
            Form1->GetIdleFlag = 1;
    }
}

void TGARPForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopBinder(GarpRequest);
    Action = caFree;
}

void TGARPForm::RefreshBtnClick(TObject *)
{
    // A read of this or the port-capability dialog is still running.
    if (!GarpRequest || !Form1 || !Form1->GetIdleFlag || !Form1->SetIdleFlag)
        return;
    try {
        Form1->GetIdleFlag = 0;
        GarpRequest->Get();
        ST_Count->SetCaption(std::to_string(LV_dot1dPortGarpEntry->Items()->Count()));
    } catch (const std::exception &e) {
        Form1->GetIdleFlag = 1;
        GarpRequest->ShowResult(e.what());
    }
}

// Bound to the hidden Set button, which nothing shows.
void TGARPForm::SetBtnClick(TObject *) {}

void TGARPForm::LV_dot1dPortGarpEntryChange(TObject *, TListItem *, TItemChange)
{
    ST_Count->SetCaption(std::to_string(LV_dot1dPortGarpEntry->Items()->Count()));
}
