/*
 * Lists each port's limited IP multicast range and lets the selected row be edited or put back to
 * default. The create handler first builds the companion edit dialog. It then builds one binder
 * over the table that fills the list, binds columns 0 to 5 to the edit dialog's controls, and
 * reads. Edit shows that dialog modally, and Set to Default writes only through the delete-state
 * column. FreeBinderAndEditForm tears both down on close and again in the destructor, where
 * EditForm is already null.
 */
#include "dialogs/layer2/IpLimitedMulticastUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer2/IpLimitedMulticastEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibSwitch.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TIpLimitedMulticastForm *IpLimitedMulticastForm = nullptr;

namespace {
// These are column positions in the table's variable list, shared by the bindings and the column
// exclusions.
constexpr int ItemPort = 0, ItemHead = 1, ItemTail = 2, ItemAccess = 3, ItemState = 4, ItemDeleteState = 5;
// This is the item index that Set to Default gives the delete-state combo.
constexpr int DeleteStateValid = 0;
}  // namespace

TIpLimitedMulticastForm::TIpLimitedMulticastForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "IpLimitedMulticastForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    // Edit and Set to Default stay off until a row is selected.
    btnEdit->SetEnabled(false);
    btnDefault->SetEnabled(false);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TIpLimitedMulticastForm::~TIpLimitedMulticastForm() { FreeBinderAndEditForm(); }

void TIpLimitedMulticastForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("IP Limited Multicast");
    SetClientWidth(560);
    SetClientHeight(400);
    SetPosition(poMainFormCenter);

    ListView1 = PlaceListView(this, this, "ListView1", 8, 8, 544, 250);
    btnRefresh = PlaceButton(this, this, "btnRefresh", "Refresh", 8, 266);
    btnEdit = PlaceButton(this, this, "btnEdit", "Edit", 92, 266);
    btnDefault = PlaceButton(this, this, "btnDefault", "Set to Default", 176, 266, 100);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 300, 544, 92);

    // Set before the binder takes the list's selection event over: it runs this one first.
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    ListView1->OnDblClick = [this](TObject *Sender) { ListView1DblClick(Sender); };
    btnRefresh->OnClick = [this](TObject *Sender) { btnRefreshClick(Sender); };
    btnEdit->OnClick = [this](TObject *Sender) { btnEditClick(Sender); };
    btnDefault->OnClick = [this](TObject *Sender) { btnDefaultClick(Sender); };
}

void TIpLimitedMulticastForm::FormCreate(TObject *)
{
    // The edit dialog must exist before the binder, because the bindings point at its controls.
    EditForm = new TIpLimitedMulticastEditForm(this);
    EditForm->MainDialog = this;
    IpLimitedMulticastEditForm = EditForm;
    try {
        LimitedMulticastRequest = new VtSNMPRequest2Edits(this);
        LimitedMulticastRequest->Request->VarList = VtSNMPVarList(MibSwitch_38, MVT_UMV, 1);
        LimitedMulticastRequest->BindListView(ListView1, 1);
        LimitedMulticastRequest->BindStaticText(ItemPort, EditForm->stIndex);
        LimitedMulticastRequest->BindEdits(ItemHead, "%s{l16}", EditForm->edtHead);
        LimitedMulticastRequest->BindEdits(ItemTail, "%s{l16}", EditForm->edtTail);
        LimitedMulticastRequest->BindComboBox(ItemAccess, EditForm->cbxAccess);
        LimitedMulticastRequest->BindComboBox(ItemState, EditForm->cbxState);
        LimitedMulticastRequest->BindComboBox(ItemDeleteState, EditForm->cbxDelState);
        LimitedMulticastRequest->SetMessageTarget(Memo1);
        LimitedMulticastRequest->Get();
    } catch (const std::exception &e) {
        // A failed setup or read is shown in the memo, and the dialog stays open.
        FormKit::ShowBinderFailureText(LimitedMulticastRequest, Memo1, e.what(), false);
    }
}

void TIpLimitedMulticastForm::FreeBinderAndEditForm()
{
    // The binder is stopped first because its bindings point into the edit dialog deleted below.
    FormKit::StopAndFreeBinder(LimitedMulticastRequest);
    if (EditForm) {
        // The global is cleared only when it still names this edit dialog.
        if (IpLimitedMulticastEditForm == EditForm)
            IpLimitedMulticastEditForm = nullptr;
        delete EditForm;
        EditForm = nullptr;
    }
}

void TIpLimitedMulticastForm::FormClose(TObject *, TCloseAction &Action)
{
    FreeBinderAndEditForm();
    Action = caFree;
}

void TIpLimitedMulticastForm::btnRefreshClick(TObject *)
{
    if (!LimitedMulticastRequest)
        return;
    // Alive is set to 1 before the busy check, so it is set even when no new read starts.
    LimitedMulticastRequest->Request->Alive = 1;
    // A read under way is left to finish; its rows are the fresh ones.
    if (LimitedMulticastRequest->Busy)
        return;
    try {
        LimitedMulticastRequest->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(LimitedMulticastRequest, Memo1, e.what(), false);
    }
}

void TIpLimitedMulticastForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // This goes by the list's current selection rather than the event's arguments, so both buttons
    // follow whatever is selected after the change.
    const bool selected = ListView1->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    btnDefault->SetEnabled(selected);
}

void TIpLimitedMulticastForm::btnEditClick(TObject *)
{
    if (!ListView1->Selected() || !EditForm)
        return;
    // The caption carries the device address from the device context and is set again on each
    // opening.
    EditForm->SetCaption("IP Limited Multicast(Edit): " + DeviceContext.DeviceIP);
    // The dialog is modal, so the list cannot change its selection while a row is being edited.
    EditForm->ShowModal();
}

void TIpLimitedMulticastForm::ListView1DblClick(TObject *Sender) { btnEditClick(Sender); }

void TIpLimitedMulticastForm::btnDefaultClick(TObject *)
{
    if (!LimitedMulticastRequest || !EditForm)
        return;
    try {
        // Only the delete state goes: the device puts the row back to its defaults itself.
        TExcludedColumns out(LimitedMulticastRequest, {ItemHead, ItemTail, ItemAccess, ItemState}, VtAccess::readonly);
        // Index 0 is put into the hidden combo just before the write, so the value sent is the one
        // chosen here and not one read earlier.
        EditForm->cbxDelState->SetItemIndex(DeleteStateValid);
        LimitedMulticastRequest->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(LimitedMulticastRequest, Memo1, e.what(), true);
    }
}
