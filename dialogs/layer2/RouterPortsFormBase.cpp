/*
 * Builds and runs a router-ports dialog for one VLAN table: a VLAN list, the selected VLAN ID, and
 * three port-grid pages for the static, dynamic and forbidden lists. One binder reads the table
 * given to the constructor and is bound to the list view, the VLAN ID text, and, through the
 * grids' port controls, table columns 1 to 3. Reads and writes complete through RouterPortsGetDone
 * and RouterPortsSetDone, which set GetReady, enable the port boxes and clear the grids after an
 * accepted write. Failures go to the memo or to the status bar, whichever one the constructor
 * made.
 */
#include "dialogs/layer2/RouterPortsFormBase.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/PortTableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TRouterPortsFormBase::TRouterPortsFormBase(TComponent *AOwner, const char *FormName, const VtSNMPVarDesc *Table,
                                           bool Memo, const char *VlanLabel, TPosition Position)
    : TForm(AOwner), FTable(Table)
{
    using namespace FormKit;
    Name = FormName;
    SetClientWidth(620);
    // The memo variant is 60 pixels taller, so the memo fits below the page control.
    SetClientHeight(Memo ? 520 : 460);
    SetPosition(Position);

    ListView1 = PlaceListView(this, this, "ListView1", 8, 8, 512, 160);
    PlaceLabel(this, this, VlanLabel, 8, 182);
    stVlanID = Place<TStaticText>(this, this, "stVlanID", 70, 180, 80, 20);
    stVlanID->SetAutoSize(false);
    stVlanID->SetBorderStyle(sbsSunken);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 208, 604, 220);
    tbsStatic = AddPortGridSheet(this, PageControl1, "tbsStatic", "Static Ports", ScrollBox1, "ScrollBox1");
    tbsDynamic = AddPortGridSheet(this, PageControl1, "tbsDynamic", "Dynamic Ports", ScrollBox2, "ScrollBox2");
    tbsForbidden = AddPortGridSheet(this, PageControl1, "tbsForbidden", "Forbidden Ports", ScrollBox3, "ScrollBox3");
    btnGet = PlaceButton(this, this, "btnGet", "Refresh", 532, 8);
    btnSet = PlaceButton(this, this, "btnSet", "Set", 532, 44);
    if (Memo)
        Memo1 = PlaceMemo(this, this, "Memo1", 8, 436, 604, 76);
    else
        StatusBar1 = PlaceStatusBar(this);

    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // The derived twin runs DoCreate once its part is built.
}

TRouterPortsFormBase::~TRouterPortsFormBase() { ReleaseAll(); }

void TRouterPortsFormBase::ReportFailure(const std::string &Message, bool OfBinder, bool Write)
{
    // The binder is passed only for its own read or write failures; the form's own messages, such
    // as a missing selection, go out without it.
    VtSNMPRequest2Controls *binder = OfBinder ? RouterPortsRequest : nullptr;
    if (Memo1)
        FormKit::ShowBinderFailureText(binder, Memo1, Message, Write);
    else
        FormKit::ShowBinderFailureText(binder, StatusBar1, Message, Write);
}

void RouterPortsGetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &)
{
    auto *form = static_cast<TRouterPortsFormBase *>(Context);
    form->GetReady = 1;
    // Editable after every read, also before a row is chosen.
    const int count = PortBoxCount();
    // A missing grid is skipped, and each grid enables no more boxes than PortBoxCount or than it
    // holds; with 52 counted and a grid of 48, boxes 0 to 47 are enabled.
    for (TStackingPortUitForm *grid : {form->StaticGrid, form->DynamicGrid, form->ForbiddenGrid}) {
        if (!grid)
            continue;
        for (int k = 0; k < count && static_cast<size_t>(k) < grid->PortCheckBoxes.size(); ++k)
            grid->PortCheckBoxes[static_cast<size_t>(k)]->SetEnabled(true);
    }
}

namespace {

// The grids go back to blank only once the device has taken the lists (the table is read again
// then); after a refusal they keep what the user chose, beside the error.
void RouterPortsSetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    if (Result.Code == 0)
        static_cast<TRouterPortsFormBase *>(Context)->ClearPortGrids();
}

}  // namespace

void TRouterPortsFormBase::FormCreate(TObject *)
{
    TStackPortGridOptions options;
    options.Panels = {ScrollBox1, ScrollBox2, ScrollBox3};
    options.MessageMemo = Memo1;
    options.MessagePanel = StatusBar1 ? StatusBar1->Panels()->Items(0) : nullptr;
    // BuildStackPortGrid may return fewer than three grids; the missing ones stay null and are
    // skipped by RouterPortsGetDone.
    const std::vector<TStackingPortUitForm *> grids = BuildStackPortGrid(this, options);
    StaticGrid = grids.size() > 0 ? grids[0] : nullptr;
    DynamicGrid = grids.size() > 1 ? grids[1] : nullptr;
    ForbiddenGrid = grids.size() > 2 ? grids[2] : nullptr;
    // The same bit-numbering text is used for all three port lists.
    const std::string bits = PortBitNumberText();
    try {
        RouterPortsRequest = new VtSNMPRequest2Edits(this);
        RouterPortsRequest->Request->VarList = VtSNMPVarList(FTable, MVT_FMV, 1);
        RouterPortsRequest->BindListView(ListView1, 1);
        RouterPortsRequest->BindStaticText(0, stVlanID);
        RouterPortsRequest->BindControlList(1, bits, PortControls(StaticGrid));
        RouterPortsRequest->BindControlList(2, bits, PortControls(DynamicGrid));
        RouterPortsRequest->BindControlList(3, bits, PortControls(ForbiddenGrid));
        if (Memo1)
            RouterPortsRequest->SetMessageTarget(Memo1);
        else
            RouterPortsRequest->SetMessageTarget(StatusBar1);
        // The form is the context of both callbacks; ReleaseAll stops and frees the binder before
        // anything else of the form is deleted.
        RouterPortsRequest->OnGetDone.Set(RouterPortsGetDone, this);
        RouterPortsRequest->OnSetDone.Set(RouterPortsSetDone, this);
        RouterPortsRequest->Get();
    } catch (const std::exception &e) {
        ReportFailure(e.what(), true, false);
    }
}

void TRouterPortsFormBase::ReleaseAll()
{
    // The binder goes before the grids whose controls it is bound to. Each grid pointer is then
    // nulled, so the FormClose call and the later destructor call delete nothing twice.
    FormKit::StopAndFreeBinder(RouterPortsRequest);
    for (TStackingPortUitForm **grid : {&StaticGrid, &DynamicGrid, &ForbiddenGrid}) {
        delete *grid;
        *grid = nullptr;
    }
}

void TRouterPortsFormBase::FormClose(TObject *, TCloseAction &Action)
{
    ReleaseAll();
    Action = caFree;
}

void TRouterPortsFormBase::ClearPortGrids()
{
    UncheckPortBoxes({StaticGrid, DynamicGrid, ForbiddenGrid}, PortBoxCount());
    stVlanID->SetCaption("");
}

void TRouterPortsFormBase::btnGetClick(TObject *)
{
    if (!RouterPortsRequest || !GetReady)
        return;  // a read is still running
    try {
        // GetReady drops to 0 before the read, so further presses are ignored until
        // RouterPortsGetDone raises it again; if Get throws, the catch raises it at once so
        // Refresh is not left blocked.
        GetReady = 0;
        RouterPortsRequest->Get();
        ClearPortGrids();  // the rows arrive later
    } catch (const std::exception &e) {
        GetReady = 1;
        ReportFailure(e.what(), true, false);
    }
}

void TRouterPortsFormBase::ListView1Click(TObject *)
{
    if (ListView1->Selected()) {
        btnSet->SetEnabled(true);
    } else {
        // Without a selection the grids and VLAN ID are cleared and Set is disabled, so no list
        // can be written without a row key.
        ClearPortGrids();
        btnSet->SetEnabled(false);
    }
}

// The static and forbidden lists of the selected VLAN; the dynamic list is the device's own.
void TRouterPortsFormBase::btnSetClick(TObject *)
{
    if (!RouterPortsRequest)
        return;
    // Without a chosen VLAN the row key is empty and the lists would go to VLAN 0.
    if (!ListView1->Selected()) {
        ReportFailure("Choose the item first.");
        return;
    }
    try {
        RouterPortsRequest->Set(1, 1);  // the grids clear when the device has taken it
    } catch (const std::exception &e) {
        ReportFailure(e.what(), true, true);
    }
}
