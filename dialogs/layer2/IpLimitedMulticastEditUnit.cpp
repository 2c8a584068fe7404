/*
 * Edits one port's limited IP multicast range, access and state. Its controls are bound to the
 * main dialog's binder. Set checks both addresses, writes that binder with the delete-state column
 * held read only, and closes. The main dialog creates this dialog, sets MainDialog and frees it.
 */
#include "dialogs/layer2/IpLimitedMulticastEditUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer2/IpLimitedMulticastUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TIpLimitedMulticastEditForm *IpLimitedMulticastEditForm = nullptr;

namespace {
// This is column 5 of the main dialog's table, bound there to cbxDelState.
constexpr int ItemDeleteState = 5;
}  // namespace

TIpLimitedMulticastEditForm::TIpLimitedMulticastEditForm(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "IpLimitedMulticastEditForm";
    BuildLayout();
    ScaleDedicatedForm(this);
}

TIpLimitedMulticastEditForm::~TIpLimitedMulticastEditForm() = default;

void TIpLimitedMulticastEditForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("IP Limited Multicast(Edit)");
    SetBorderStyle(bsDialog);
    SetClientWidth(320);
    SetClientHeight(260);
    SetPosition(poMainFormCenter);

    PlaceLabel(this, this, "Port Index", 16, 20);
    stIndex = Place<TStaticText>(this, this, "stIndex", 170, 20, 120, 17);
    PlaceLabel(this, this, "Limited Multicast Head", 16, 52);
    edtHead = Place<TEdit>(this, this, "edtHead", 170, 48, 130, 21);
    PlaceLabel(this, this, "Limited Multicast Tail", 16, 84);
    edtTail = Place<TEdit>(this, this, "edtTail", 170, 80, 130, 21);
    PlaceLabel(this, this, "Multicast Access", 16, 116);
    cbxAccess = Place<TComboBox>(this, this, "cbxAccess", 170, 112, 130, 21);
    PlaceLabel(this, this, "Multicast State", 16, 148);
    cbxState = Place<TComboBox>(this, this, "cbxState", 170, 144, 130, 21);
    lblDelState = PlaceLabel(this, this, "Delete State", 16, 180);
    cbxDelState = Place<TComboBox>(this, this, "cbxDelState", 170, 176, 130, 21);
    for (TComboBox *combo : {cbxAccess, cbxState, cbxDelState})
        combo->SetStyle(csDropDownList);
    // The delete-state row stays hidden; only the main dialog's Set to Default sets it.
    lblDelState->SetVisible(false);
    cbxDelState->SetVisible(false);

    btnSet = PlaceButton(this, this, "btnSet", "Set", 70, 206);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 170, 206);
    stbResult = new TStatusBar(this);
    stbResult->Name = "stbResult";
    stbResult->SetParent(this);
    stbResult->SetAlign(alBottom);

    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
}

bool TIpLimitedMulticastEditForm::CheckLimitedMulticastRange()
{
    // Head is checked before tail. The first one that is not valid IP text gets the focus if it
    // can take it, and the dialog stays open.
    for (TEdit *edit : {edtHead, edtTail}) {
        if (!IsValidIpText(edit->Text())) {
            if (edit->CanFocus())
                edit->SetFocus();
            return false;
        }
    }
    return true;
}

void TIpLimitedMulticastEditForm::btnSetClick(TObject *)
{
    VtSNMPRequest2Edits *binder = MainDialog ? MainDialog->LimitedMulticastRequest : nullptr;
    // Without a main dialog or its binder there is nothing to write to, so the dialog just closes.
    if (!binder) {
        Close();
        return;
    }
    if (!CheckLimitedMulticastRange())
        return;
    try {
        // The delete state is written only by "Set to Default".
        TExcludedColumns out(binder, {ItemDeleteState}, VtAccess::readonly);
        // The write runs while out is alive; out ends with the try block, before the catch or
        // Close runs.
        binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(binder, MainDialog->Memo1, e.what(), true);
    }
    // The dialog closes after a write, whether it failed or not; an invalid address has already
    // returned and kept it open.
    Close();
}

void TIpLimitedMulticastEditForm::btnCloseClick(TObject *) { Close(); }
