/*
 * A read-only list of the routing table, read by one binder from catalogue rows. Four edits below
 * the list are bound to var items 0 to 3 and show the index values of the selected route. Messages
 * go to the status bar's single panel, and the count beside the list follows every list change.
 * The binder is freed on close and again in the destructor.
 */
#include "dialogs/layer3_system/ExpandIPUnit.h"

#include <exception>
#include <string>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TExpandIPForm *ExpandIPForm = nullptr;

TExpandIPForm::TExpandIPForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ExpandIPForm";
    SetPosition(poMainFormCenter);
    SetClientWidth(700);
    SetClientHeight(420);

    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 1);
    IndexPanel = FormKit::Panel(this, "IndexPanel", alBottom, 70);
    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alRight, 100);
    ListPanel = FormKit::Panel(this, "ListPanel", alClient, 0);
    // Created without alignment; FormCreate switches it to fill the panel.
    ListView1 = FormKit::ListView(ListPanel, "ListView1", alNone, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 16, 75);
    // Shows zero until the first list change updates it.
    StaticText1->SetCaption("0");
    GetButton = FormKit::Button(ButtonPanel, "GetButton", "Refresh", 12, 48);
    FormKit::Label(IndexPanel, "Destination IP", 12, 10);
    FormKit::Label(IndexPanel, "NetMask", 182, 10);
    FormKit::Label(IndexPanel, "TOS", 352, 10);
    FormKit::Label(IndexPanel, "Next Hop", 452, 10);
    IPEdit = FormKit::Edit(IndexPanel, "IPEdit", 12, 30, 160);
    NetMaskEdit = FormKit::Edit(IndexPanel, "NetMaskEdit", 182, 30, 160);
    TOSEdit = FormKit::Edit(IndexPanel, "TOSEdit", 352, 30, 90);
    NextHopEdit = FormKit::Edit(IndexPanel, "NextHopEdit", 452, 30, 160);

    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TExpandIPForm::~TExpandIPForm()
{
    // The binder holds the list view and the edits: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (ExpandIPForm == this)
        ExpandIPForm = nullptr;
}

void TExpandIPForm::FormCreate(TObject *)
{
    // Both the caption and the list alignment are set in FormCreate rather than in the
    // constructor.
    SetCaption("Routing Table");
    ListView1->SetAlign(alClient);
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#30"), MVT_UMV, 4);
        // The list view is bound before the four edits, which take var items 0, 1, 2 and 3 in
        // screen order.
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s{l16}", IPEdit);
        Binder->BindEdits(1, "%s{l16}", NetMaskEdit);
        Binder->BindEdits(2, "%i{n0x30l2}", TOSEdit);
        Binder->BindEdits(3, "%s{l16}", NextHopEdit);
        // The status bar was created with one panel, so item 0 exists.
        Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
        Binder->Get();
    } catch (const std::exception &e) {
        // Any failure while building or reading goes to the status bar as text.
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

// Frees the binder as soon as the form closes, not when it is destroyed.
void TExpandIPForm::FormClose(TObject *, TCloseAction &) { FormKit::DetachAndFreeBinder(Binder); }

void TExpandIPForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    // The count is always taken from the list view's item count, never from the binder.
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TExpandIPForm::GetButtonClick(TObject *)
{
    // Refresh is ignored with no binder or while a read is still running.
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
    // The edits are cleared after every refresh, even one that failed, since they held the old
    // selection's index.
    for (TEdit *e : {IPEdit, NetMaskEdit, TOSEdit, NextHopEdit})
        e->SetText("");
}
