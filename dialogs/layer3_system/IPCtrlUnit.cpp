/*
 * Shows the device's IP interface table in a list view and writes rows through one binder shared
 * with the add/edit dialog. FormCreate makes the dialog, builds the binder from the catalogue
 * rows, binds the list view and each dialog control to an item, saves the access flags and starts
 * a read. Every write, whether an add or edit from the dialog or a delete here, narrows the flags
 * and then calls SetAndAwait. That call sends the SET, restores the saved flags and runs window
 * messages until SetDone records the device's answer. Because messages run during that wait, the
 * handlers guard against re-entry and against a missing Binder.
 */
#include "dialogs/layer3_system/IPCtrlUnit.h"

#include <exception>

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/IPCtrlEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpCtrlForm *IpCtrlForm = nullptr;

namespace {

// Items of the interface table.
constexpr int itemIfIndex = 1;
constexpr int itemMask = 3;
constexpr int itemMode = 5;
constexpr int itemState = 7;
// Items 0, 2, 4 and 6 are bound by literal number in FormCreate.
constexpr int itemOperState = 8;

// Columns of the list view.
constexpr int colInterfaceName = 2;
constexpr int colVlanName = 4;
constexpr int colSecondary = 6;

}  // namespace

TIpCtrlForm::TIpCtrlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IpCtrlForm";
    SetCaption("IP Control Form");
    SetPosition(poMainFormCenter);
    SetClientWidth(640);
    SetClientHeight(400);

    stbResult = FormKit::StatusBar(this, "stbResult", 1);
    stbResult->SetSimplePanel(false);
    pnlBtn = FormKit::Panel(this, "pnlBtn", alBottom, 41);
    pnlData = FormKit::Panel(this, "pnlData", alClient, 0);
    ListView1 = FormKit::ListView(pnlData, "ListView1", alClient, true);
    btnRefresh = FormKit::Button(pnlBtn, "btnRefresh", "Refresh", 16, 8);
    btnEdit = FormKit::Button(pnlBtn, "btnEdit", "Edit", 116, 8);
    btnAdd = FormKit::Button(pnlBtn, "btnAdd", "Add", 216, 8);
    btnDel = FormKit::Button(pnlBtn, "btnDel", "Delete", 316, 8);
    btnStop = FormKit::Button(pnlBtn, "btnStop", "Stop", 416, 8);
    btnClose = FormKit::Button(pnlBtn, "btnClose", "Close", 516, 8);

    btnRefresh->OnClick = [this](TObject *Sender) { btnRefreshClick(Sender); };
    btnEdit->OnClick = [this](TObject *Sender) { btnEditClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnDel->OnClick = [this](TObject *Sender) { btnDelClick(Sender); };
    btnStop->OnClick = [this](TObject *Sender) { btnStopClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnDblClick = [this](TObject *Sender) { ListView1DblClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };

    // Edit and Delete need a selected row, so they start disabled; ListView1SelectItem switches
    // them.
    btnDel->SetEnabled(false);
    btnEdit->SetEnabled(false);
    btnRefresh->SetEnabled(true);
    btnAdd->SetEnabled(true);
    ScaleDedicatedForm(this);
    // DoCreate comes after OnCreate is assigned, so the handler is in place when it runs.
    DoCreate();
}

TIpCtrlForm::~TIpCtrlForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    // Cleared only while the global still names this form.
    if (IpCtrlForm == this)
        IpCtrlForm = nullptr;
}

void TIpCtrlForm::FormCreate(TObject *)
{
    try {
        // The dialog is made first because its controls are bound to the binder below.
        IPCtrlEdtForm = new TIPCtrlEdtForm(this);
        TIPCtrlEdtForm *dlg = IPCtrlEdtForm;
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#2"), MVT_UMV, 1);
        // Saved right after the item list is loaded and before any write marks items invalid;
        // RestoreFlags returns to exactly these flags.
        SaveAccessFlags(Binder, SavedAccessFlags);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s{l16}", dlg->edtIPAddr);
        Binder->BindEdits(itemIfIndex, "%i{n0x65535l5}", dlg->edtIndex);
        Binder->BindEdits(2, "%s{l12}", dlg->edtInterface);
        Binder->BindEdits(itemMask, "%s{l16}", dlg->edtMask);
        Binder->BindEdits(4, "%s{l32}", dlg->edtVlan);
        Binder->BindComboBox(itemMode, dlg->cbxMode);
        Binder->BindComboBox(6, dlg->cbxSecondary);
        Binder->BindComboBox(itemState, dlg->cbxState);
        Binder->BindComboBox(itemOperState, dlg->cbxOper);
        // The status line goes to the bar's simple text, which this bar with a panel does not
        // show; GetDone puts the outcome into panel 0.
        Binder->SetMessageTarget(stbResult);
        // Both callbacks receive this form as Context and cast it back.
        Binder->OnGetDone.Set(&TIpCtrlForm::GetDone, this);
        Binder->OnSetDone.Set(&TIpCtrlForm::SetDone, this);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbResult, e.what());
        if (Binder)
            SaveAccessFlags(Binder, SavedAccessFlags);
    }
}

// The binder is freed when the form closes, not only in the destructor.
void TIpCtrlForm::FormClose(TObject *, TCloseAction &) { FormKit::DetachAndFreeBinder(Binder); }

void TIpCtrlForm::GetDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result)
{
    auto *form = static_cast<TIpCtrlForm *>(Context);
    // After each read Add is available, and Delete stays off until a row is chosen again.
    form->btnAdd->SetEnabled(true);
    form->btnDel->SetEnabled(false);
    // Panel 0 shows the read's outcome in its own words, where the binders' rule lets this read's
    // result replace what is there: a failure that stays is not covered by the Ok.
    if (Result.Code != 0)
        FormKit::ShowBinderFailureText(Binder, form->stbResult, Result.Message, false);
    else if (!VtSNMPRequest2Controls::ShowsKeptFailure(form->stbResult))
        FormKit::SetPanelText(form->stbResult, Result.Message);
}

void TIpCtrlForm::SetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    // Any nonzero code counts as a refusal. Setting this answer is what ends the wait loop in
    // SetAndAwait.
    static_cast<TIpCtrlForm *>(Context)->FSetAnswer = Result.Code == 0 ? SetAnswer::Taken : SetAnswer::Refused;
}

bool TIpCtrlForm::SetAndAwait(uint8_t Refresh)
{
    if (FSetAnswer == SetAnswer::Awaited) {
        // A second click while the first SET is under way sends nothing; the columns it
        // left out are back for the next write.
        RestoreFlags();
        return false;
    }
    FSetAnswer = SetAnswer::Awaited;
    // A Stop ends a read; it must not swallow a write asked for afterwards.
    Binder->Request->Alive = 1;
    try {
        Binder->Set(Refresh, 1);
    } catch (...) {
        FSetAnswer = SetAnswer::None;
        throw;
    }
    RestoreFlags();
    if (Binder->Mode != 1) {
        FSetAnswer = SetAnswer::None;
        return true;  // a synchronous SET that returned was taken
    }
    // The wait also ends when the binder is gone or no longer busy. If it goes idle without
    // SetDone, the state is still Awaited and the answer is false.
    while (FSetAnswer == SetAnswer::Awaited && Binder && Binder->Busy)
        Application->HandleMessage();
    const bool taken = FSetAnswer == SetAnswer::Taken;
    FSetAnswer = SetAnswer::None;
    return taken;
}

void TIpCtrlForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // Reads the current selection rather than the event's Item, so the buttons follow whatever row
    // is selected after the change.
    TListItem *row = ListView1->Selected();
    if (!row) {
        btnDel->SetEnabled(false);
        btnEdit->SetEnabled(false);
        btnAdd->SetEnabled(true);
        return;
    }
    // The row named "System" cannot be deleted, and Add is off while any row is selected.
    btnDel->SetEnabled(L3::RowText(row, colInterfaceName) != "System");
    btnAdd->SetEnabled(false);
    btnEdit->SetEnabled(true);
}

void TIpCtrlForm::btnRefreshClick(TObject *)
{
    if (!Binder)
        return;
    try {
        // Alive is set before the Busy test, so Refresh re-arms the request even when no new read
        // starts.
        Binder->Request->Alive = 1;
        if (Binder->Busy)
            return;
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbResult, e.what());
    }
}

void TIpCtrlForm::btnStopClick(TObject *)
{
    // Only clears Alive; Refresh and SetAndAwait set it back to 1.
    if (Binder)
        Binder->Request->Alive = 0;
}

void TIpCtrlForm::btnAddClick(TObject *)
{
    if (!IPCtrlEdtForm)
        return;
    try {
        IPCtrlEdtForm->SetCaption("IP Control Table(Add): " + L3::DeviceAddress());
        if (Binder && Binder->Busy)
            Binder->Request->Alive = 0;
        // EditMode is set before showing, so FormActivate clears and unlocks the fields.
        IPCtrlEdtForm->EditMode = 0;
        // The dialog's controls are the selection's too: an Edit or Delete afterwards takes its
        // row only from a row chosen again, never from what was typed here.
        L3::ShowSharedDialog(IPCtrlEdtForm, ListView1, {btnEdit, btnDel});
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbResult, e.what());
    }
}

void TIpCtrlForm::btnEditClick(TObject *) { OpenEditDialog(); }

void TIpCtrlForm::ListView1DblClick(TObject *) { OpenEditDialog(); }

void TIpCtrlForm::OpenEditDialog()
{
    if (!ListView1->Selected() || !IPCtrlEdtForm)
        return;
    // Set before ShowModal, so FormActivate locks the edits.
    IPCtrlEdtForm->EditMode = 1;
    IPCtrlEdtForm->SetCaption("IP Control Table(Edit): " + L3::DeviceAddress());
    try {
        IPCtrlEdtForm->ShowModal();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbResult, e.what());
    }
    // Whatever the dialog did, the selection and the buttons that need it are reset.
    ListView1->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
}

bool TIpCtrlForm::CanDeleteSelected()
{
    TListItems *items = ListView1->Items();
    TListItem *row = ListView1->Selected();
    if (items->Count() == 0 || !row)
        return false;
    if (L3::RowText(row, colInterfaceName) == "System") {
        ShowMessage("The system IP interface can't be deleted.");
        return false;
    }
    // Any text other than exactly "false", even an empty one, counts as a secondary and is deleted
    // without further checks.
    if (L3::RowText(row, colSecondary) != "false")
        return true;
    // A primary is refused while another row shares its VLAN name. With rows A (VLAN v1, false)
    // and B (v1, true), deleting A is refused and deleting B is allowed.
    const std::string vlan = L3::RowText(row, colVlanName);
    for (int i = 0; i < items->Count(); ++i) {
        TListItem *other = items->Items(i);
        if (other != row && L3::RowText(other, colVlanName) == vlan) {
            ShowMessage("The secondary interface must be deleted first!");
            return false;
        }
    }
    return true;
}

void TIpCtrlForm::ExcludeAllButState()
{
    // These marks last until RestoreFlags, which SetAndAwait calls once the SET is sent.
    for (int i : {1, 2, 3, 4, 5, 6, 8})
        Binder->Request->VarList.Item(i)->Access = VtAccess::invalid;
}

void TIpCtrlForm::ExcludeFixedColumns()
{
    for (int i : {1, 2, 3, 4})
        Binder->Request->VarList.Item(i)->Access = VtAccess::invalid;
}

void TIpCtrlForm::RestoreFlags()
{
    // Returns the items to the flags saved in FormCreate, and does nothing once the binder is
    // gone.
    if (Binder)
        RestoreAccessFlags(Binder, SavedAccessFlags);
}

void TIpCtrlForm::btnDelClick(TObject *)
{
    if (FDeleting)
        return;  // a second click while the first delete waits
    if (ListView1->Selected() && Binder) {
        // Done clears FDeleting on every way out of this block, including the early return and a
        // caught exception; the flag matters because SetAndAwait runs window messages.
        FDeleting = true;
        struct Done {
            bool &Flag;
            ~Done() { Flag = false; }
        } done{FDeleting};
        try {
            if (CanDeleteSelected()) {
                btnDel->SetEnabled(false);
                // A running read is stopped and awaited first, then Alive goes back to 1 so that
                // the SET itself is not dropped.
                if (Binder->Busy) {
                    Binder->Request->Alive = 0;
                    FormKit::WaitWhileBusy(Binder);
                    Binder->Request->Alive = 1;
                }
                ExcludeAllButState();
                // cbxState is bound to itemState in FormCreate, so choosing its index 5 puts that
                // value into the SET's State item.
                if (IPCtrlEdtForm)
                    IPCtrlEdtForm->cbxState->SetItemIndex(5);  // destroy
                // After a refusal the row is as it was; a read would cover the error with "Ok".
                if (SetAndAwait(0) && Binder)
                    Binder->Get();
            } else {
                return;  // a refused delete leaves the buttons as they are
            }
        } catch (const std::exception &e) {
            // A throw means SetAndAwait did not restore the flags, so the marks of
            // ExcludeAllButState are undone here.
            RestoreFlags();
            FormKit::SetPanelText(stbResult, e.what());
        }
    }
    // Reached after a write, a failure, or a missing selection or binder; only a delete refused by
    // CanDeleteSelected skips it.
    btnDel->SetEnabled(false);
}

void TIpCtrlForm::btnCloseClick(TObject *) { Close(); }
