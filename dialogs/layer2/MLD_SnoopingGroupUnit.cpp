/*
 * Shows the MLD snooping group table in a list view, and the selected group's VLAN, address, MAC,
 * report count and member ports in detail controls, all filled by one binder, GroupRequest. The
 * constructor lays out and wires the controls, then DoCreate runs FormCreate, which builds the
 * port grid and the binder and starts the first read. Refresh reads again and empties the detail
 * fields. Closing or destroying the form stops and frees the binder.
 */
#include "dialogs/layer2/MLD_SnoopingGroupUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibMld.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TMLD_SnoopingGroupForm *MLD_SnoopingGroupForm = nullptr;

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "MLD_SnoopingGroupForm";
    SetCaption("MLD Snooping Group Information");
    SetClientWidth(620);
    SetClientHeight(470);
    SetPosition(poScreenCenter);
    ListView1 = PlaceListView(this, this, "ListView1", 8, 8, 512, 170);
    PlaceLabel(this, this, "VID", 8, 192);
    stVID = Place<TStaticText>(this, this, "stVID", 40, 190, 60, 20);
    stVID->SetAutoSize(false);
    stVID->SetBorderStyle(sbsSunken);
    PlaceLabel(this, this, "IP Address", 110, 192);
    edtIPAddress = Place<TEdit>(this, this, "edtIPAddress", 180, 188, 240, 21);
    PlaceLabel(this, this, "MAC Address", 8, 222);
    edtMAC = Place<TEdit>(this, this, "edtMAC", 90, 218, 130, 21);
    PlaceLabel(this, this, "Count", 240, 222);
    edtCount = Place<TEdit>(this, this, "edtCount", 290, 218, 80, 21);
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 248, 604, 196);
    StackingPortPanel->SetCaption("");
    btnGet = PlaceButton(this, this, "btnGet", "Refresh", 532, 8);
    StatusBar1 = PlaceStatusBar(this);

    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    ScaleDedicatedForm(this);
    // OnCreate is set after the layout, and DoCreate is called last, so FormCreate finds every
    // control already placed.
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TMLD_SnoopingGroupForm::~TMLD_SnoopingGroupForm()
{
    // StopAndFreeBinder nulls GroupRequest, so once FormClose has freed it this call does nothing.
    FormKit::StopAndFreeBinder(GroupRequest);
    if (MLD_SnoopingGroupForm == this)
        MLD_SnoopingGroupForm = nullptr;
}

void TMLD_SnoopingGroupForm::FormCreate(TObject *)
{
    TStackPortGridOptions options;
    options.Panels = {StackingPortPanel};
    options.MessagePanel = StatusBar1->Panels()->Items(0);
    const std::vector<TStackingPortUitForm *> grids = BuildStackPortGrid(this, options);
    MemberGrid = grids.empty() ? nullptr : grids[0];
    const std::string bits = PortBitNumberText();
    try {
        GroupRequest = new VtSNMPRequest2Edits(this);
        GroupRequest->Request->VarList = VtSNMPVarList(MibMld_3, MVT_UMV, 2);
        GroupRequest->BindListView(ListView1, 1);
        // Items 0 to 4 of the variable list go to the VID text, IP address, MAC, member-port grid
        // and count; ClearGroupEntry empties these same controls.
        GroupRequest->BindStaticText(0, stVID);
        GroupRequest->BindEdits(1, "%s{l32}", edtIPAddress);
        GroupRequest->BindEdits(2, "%s", edtMAC);
        GroupRequest->BindControlList(3, bits, PortControls(MemberGrid));
        GroupRequest->BindEdits(4, "%i", edtCount);
        GroupRequest->SetMessageTarget(StatusBar1);
        GroupRequest->Get();
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TMLD_SnoopingGroupForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopAndFreeBinder(GroupRequest);
    // caFree makes the form free itself on close, and that runs the destructor.
    Action = caFree;
}

void TMLD_SnoopingGroupForm::ClearGroupEntry()
{
    UncheckPortBoxes({MemberGrid}, PortBoxCount());
    stVID->SetCaption("");
    edtIPAddress->SetText("");
    edtCount->SetText("");
    edtMAC->SetText("");
}

void TMLD_SnoopingGroupForm::btnGetClick(TObject *)
{
    // GroupRequest is null when FormCreate failed before the binder was made.
    if (!GroupRequest)
        return;
    try {
        GroupRequest->Get();
        // The detail fields are emptied whether the read starts or fails, so no group from before
        // the refresh stays shown.
        ClearGroupEntry();
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
        ClearGroupEntry();
    }
}

void TMLD_SnoopingGroupForm::ListView1Click(TObject *)
{
    // A click that leaves no row selected empties the detail fields.
    if (!ListView1->Selected())
        ClearGroupEntry();
}
