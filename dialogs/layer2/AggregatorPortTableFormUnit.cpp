/*
 * Builds the LACP port dialog in code and binds one SNMP binder to its list, three edits and the
 * two admin state checkbox sets. Reads are started by FormCreate and GetBtnClick and end in
 * ReadDone, which sets Ready and enables the bound controls; Refresh and Edit do nothing until
 * Ready is set. An edit is checked as a MAC text, sent with Set and followed at once by a fresh
 * read.
 */
#include "dialogs/layer2/AggregatorPortTableFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/DateTime.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TAggregatorPortTableForm *AggregatorPortTableForm = nullptr;

namespace {

// Indices into the variable list built from the catalogue rows, one per bound column.
constexpr int ItemActorAdminKey = 3;
constexpr int ItemPartnerAdminSystemId = 7;
constexpr int ItemPartnerAdminKey = 9;
constexpr int ItemActorAdminState = 19;
constexpr int ItemPartnerAdminState = 21;

// The bit numbers given to BindCheckBoxes for each admin state item, one per box in StateBoxes
// order.
const char *const StateBits = "0,1,2,3,4,5,6,7";
// The state bits in bit order, bit 0 the most significant of the octet.
const char *const StateCaptions[8] = {"lacpActivity", "lacpTimeout", "aggregation", "synchronisation",
                                      "collecting",   "distributing", "defaulted",  "expired"};

}  // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    Ready = false;
    // Only the two admin state sheets show; the boxes of sheets two and four are placed but never
    // bound.
    TabSheet2->SetTabVisible(false);
    TabSheet4->SetTabVisible(false);
    ScaleDedicatedForm(this);
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TAggregatorPortTableForm::~TAggregatorPortTableForm()
{
    FormKit::StopBinder(Binder.get());
    Binder.reset();
}

void TAggregatorPortTableForm::BuildLayout()
{
    using FormKit::Place;
    using FormKit::PlaceButton;
    using FormKit::PlaceLabel;
    Name = "AggregatorPortTableForm";
    SetCaption("Aggregator Port");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(520);

    ListView1 = FormKit::PlaceListView(this, this, "ListView1", 8, 8, 624, 220);
    ListView1->SetGridLines(true);
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };

    Label1 = PlaceLabel(this, this, "Actor Admin Key", 8, 242);
    edtActorKey = Place<TEdit>(this, this, "edtActorKey", 160, 238, 80, 21);
    Label2 = PlaceLabel(this, this, "Partner Admin System ID", 8, 270);
    edtPartnerID = Place<TEdit>(this, this, "edtPartnerID", 160, 266, 120, 21);
    Label3 = PlaceLabel(this, this, "Partner Admin Key", 8, 298);
    edtPartnerKey = Place<TEdit>(this, this, "edtPartnerKey", 160, 294, 80, 21);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 300, 236, 332, 150);
    const char *const sheetNames[4] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    const char *const sheetCaptions[4] = {"Actor Admin State", "Actor Oper State", "Partner Admin State",
                                          "Partner Oper State"};
    TTabSheet *sheets[4];
    // Box n is box b of sheet s, laid out two to a row. For example, b = 5 gives x = 8 + 150 = 158
    // and y = 8 + 2 * 24 = 56, and on sheet 2, b = 0 is CheckBox17, StateBoxes[16].
    for (int s = 0; s < 4; ++s) {
        sheets[s] = new TTabSheet(this);
        sheets[s]->Name = sheetNames[s];
        sheets[s]->SetPageControl(PageControl1);
        sheets[s]->SetCaption(sheetCaptions[s]);
        for (int b = 0; b < 8; ++b) {
            const int n = s * 8 + b;
            TCheckBox *box = Place<TCheckBox>(this, sheets[s], "CheckBox" + IntToStr(n + 1), 8 + (b % 2) * 150,
                                              8 + (b / 2) * 24, 140, 17);
            box->SetCaption(StateCaptions[b]);
            StateBoxes[n] = box;
        }
    }
    TabSheet1 = sheets[0];
    TabSheet2 = sheets[1];
    TabSheet3 = sheets[2];
    TabSheet4 = sheets[3];
    PageControl1->SetActivePage(TabSheet1);

    Label4 = PlaceLabel(this, this, "Samples", 8, 330);
    StaticText1 = Place<TStaticText>(this, this, "StaticText1", 64, 330, 50, 17);
    StaticText1->SetCaption("0");
    GetBtn = PlaceButton(this, this, "GetBtn", "Refresh", 320, 396);
    btnEdit = PlaceButton(this, this, "btnEdit", "Edit", 420, 396);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 520, 396);
    GetBtn->OnClick = [this](TObject *Sender) { GetBtnClick(Sender); };
    btnEdit->OnClick = [this](TObject *Sender) { btnEditClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };

    Memo1 = FormKit::PlaceMemo(this, this, "Memo1", 8, 430, 624, 82);
}

void TAggregatorPortTableForm::ReadDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &)
{
    // Context is the form pointer given to OnGetDone.Set in FormCreate.
    auto *form = static_cast<TAggregatorPortTableForm *>(Context);
    form->Ready = true;
    // Edit itself is not enabled here; a list click enables it once Ready is set.
    for (TCheckBox *box : form->StateBoxes)
        box->SetEnabled(true);
    form->edtActorKey->SetEnabled(true);
    form->edtPartnerID->SetEnabled(true);
    form->edtPartnerKey->SetEnabled(true);
}

void TAggregatorPortTableForm::FormCreate(TObject *)
{
    try {
        Binder = std::make_unique<VtSNMPRequest2Edits>(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibLacp#3"), MVT_FMV, 1);
        Binder->SetMessageTarget(Memo1);
        Binder->OnGetDone.Set(&TAggregatorPortTableForm::ReadDone, this);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(ItemActorAdminKey, "%i{n0x65535l5}", edtActorKey);
        Binder->BindEdits(ItemPartnerAdminSystemId, "%s{l12}", edtPartnerID);
        Binder->BindEdits(ItemPartnerAdminKey, "%i{n0x65535l5}", edtPartnerKey);
        // Each state item is bound to its sheet's first box and the seven after it: boxes 0 to 7
        // on the actor sheet, 16 to 23 on the partner sheet.
        Binder->BindCheckBoxes(ItemActorAdminState, StateBits, StateBoxes[0],
                               std::vector<TCheckBox *>(StateBoxes + 1, StateBoxes + 8));
        Binder->BindCheckBoxes(ItemPartnerAdminState, StateBits, StateBoxes[16],
                               std::vector<TCheckBox *>(StateBoxes + 17, StateBoxes + 24));
        btnEdit->SetEnabled(false);
        // Get only starts the read; the controls are cleared right after it starts, ahead of the
        // reply.
        Binder->Get();
        ClearLacpControls();
    } catch (const std::exception &e) {
        // On failure Ready stays false, so Refresh and Edit return early afterwards.
        ClearLacpControls();
        FormKit::ShowBinderFailureText(Binder.get(), Memo1, e.what(), false);
    }
}

void TAggregatorPortTableForm::ClearLacpControls()
{
    for (TCheckBox *box : StateBoxes)
        box->SetChecked(false);
    edtActorKey->SetText("");
    edtPartnerID->SetText("");
    edtPartnerKey->SetText("");
}

void TAggregatorPortTableForm::GetBtnClick(TObject *)
{
    if (!Binder)
        return;
    // Alive is set before the Ready test, so it is set even when the click does nothing else.
    Binder->Request->Alive = 1;
    // A read still running is left to end.
    if (!Ready)
        return;
    try {
        // Ready is cleared and Edit is disabled until ReadDone reports the end of this read.
        Ready = false;
        btnEdit->SetEnabled(false);
        Binder->Get();
        ClearLacpControls();
    } catch (const std::exception &e) {
        // The read never started, so Ready is set back to let the next Refresh try again.
        Ready = true;
        btnEdit->SetEnabled(false);
        ClearLacpControls();
        FormKit::ShowBinderFailureText(Binder.get(), Memo1, e.what(), false);
    }
}

void TAggregatorPortTableForm::ListView1Click(TObject *)
{
    // Edit is enabled for a selected row only while no read is under way.
    if (ListView1->Selected()) {
        btnEdit->SetEnabled(Ready);
        return;
    }
    btnEdit->SetEnabled(false);
    ClearLacpControls();
}

void TAggregatorPortTableForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    // The sample count follows every change to the list's items.
    StaticText1->SetCaption(IntToStr(ListView1->Items()->Count()));
}

void TAggregatorPortTableForm::btnEditClick(TObject *)
{
    if (!Binder)
        return;
    Binder->Request->Alive = 1;
    if (!Ready)
        return;
    // The partner system ID must be exactly twelve hex digits; IsValidMacText shows its message on
    // a refusal.
    if (!IsValidMacText(edtPartnerID->Text()))
        return;
    try {
        // Sent without waiting for the reply; a refused SET reaches the memo through the binder.
        Binder->Set(0, 1);
        // The re-read passes the Ready test, which already held above, and then clears Ready and
        // the controls for the new table.
        GetBtnClick(this);
    } catch (const std::exception &e) {
        // Set threw before any re-read started, so no read is running and Ready is set back.
        Ready = true;
        btnEdit->SetEnabled(false);
        ClearLacpControls();
        FormKit::ShowBinderFailureText(Binder.get(), Memo1, e.what(), true);
    }
}

void TAggregatorPortTableForm::btnCloseClick(TObject *) { Close(); }

void TAggregatorPortTableForm::FormClose(TObject *, TCloseAction &)
{
    // The binder goes at close; the destructor then finds it already reset.
    FormKit::StopBinder(Binder.get());
    Binder.reset();
}
