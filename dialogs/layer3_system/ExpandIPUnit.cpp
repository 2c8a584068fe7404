#include "dialogs/layer3_system/ExpandIPUnit.h"

#include <exception>
#include <string>

#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TExpandIPForm *ExpandIPForm = nullptr;

TExpandIPForm::TExpandIPForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ExpandIPForm";
    SetPosition(poMainFormCenter);
    SetClientWidth(700);
    SetClientHeight(420);

    StatusBar1 = L3::StatusBar(this, "StatusBar1", 1);
    IndexPanel = L3::Panel(this, "IndexPanel", alBottom, 70);
    ButtonPanel = L3::Panel(this, "ButtonPanel", alRight, 100);
    ListPanel = L3::Panel(this, "ListPanel", alClient, 0);
    ListView1 = L3::ListView(ListPanel, "ListView1", alNone);
    StaticText1 = L3::CountText(ButtonPanel, "StaticText1", 12, 16, 75);
    StaticText1->SetCaption("0");
    GetButton = L3::Button(ButtonPanel, "GetButton", "Refresh", 12, 48);
    L3::Label(IndexPanel, "Destination IP", 12, 10);
    L3::Label(IndexPanel, "NetMask", 182, 10);
    L3::Label(IndexPanel, "TOS", 352, 10);
    L3::Label(IndexPanel, "Next Hop", 452, 10);
    IPEdit = L3::Edit(IndexPanel, "IPEdit", 12, 30, 160);
    NetMaskEdit = L3::Edit(IndexPanel, "NetMaskEdit", 182, 30, 160);
    TOSEdit = L3::Edit(IndexPanel, "TOSEdit", 352, 30, 90);
    NextHopEdit = L3::Edit(IndexPanel, "NextHopEdit", 452, 30, 160);

    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    L3::ScaleForScreen(this);
    DoCreate();
}

TExpandIPForm::~TExpandIPForm()
{
    // The binder holds the list view and the edits: it goes first.
    L3::FreeBinderWhenIdle(Binder);
    if (ExpandIPForm == this)
        ExpandIPForm = nullptr;
}

void TExpandIPForm::FormCreate(TObject *)
{
    SetCaption("Routing Table");
    ListView1->SetAlign(alClient);
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#30"), MVT_UMV, 4);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s{l16}", IPEdit);
        Binder->BindEdits(1, "%s{l16}", NetMaskEdit);
        Binder->BindEdits(2, "%i{n0x30l2}", TOSEdit);
        Binder->BindEdits(3, "%s{l16}", NextHopEdit);
        Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
        Binder->Get();
    } catch (const std::exception &e) {
        L3::SetPanelText(StatusBar1, e.what());
    }
}

void TExpandIPForm::FormClose(TObject *, TCloseAction &) { L3::FreeBinderWhenIdle(Binder); }

void TExpandIPForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TExpandIPForm::GetButtonClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
    for (TEdit *e : {IPEdit, NetMaskEdit, TOSEdit, NextHopEdit})
        e->SetText("");
}
