/*
 * Shows and sets the device's double VLAN state through one binder bound to a combo box, with
 * results in the status bar. Once confirmed, a Set is followed by a modal progress dialog that
 * ProgressForm2 points to while it shows. StateSetDone ends that dialog early only when the device
 * refused the change and the dialog belongs to this form.
 */
#include "dialogs/layer2/DVStateUnit.h"

#include "dialog_kit/Progress2.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibDoubleVlan.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>
#include <memory>

TDVStateForm *DVStateForm = nullptr;

namespace {

// A refused change resets nothing on the device: its wait ends, and the bar keeps the error. A
// reply that never came ends nothing: the device may be resetting meanwhile.
void StateSetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    // Context is this form as a TForm pointer, set in FormCreate, and is matched against the
    // progress dialog's parent.
    if (FormKit::RefusedByDevice(Result) && ProgressForm2 && ProgressForm2->ParentWindow() == Context)
        ProgressForm2->Abandon();
}

}  // namespace

TDVStateForm::TDVStateForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    TComponent::Name = "DVStateForm";
    SetCaption("Double VLAN Configuration");
    SetClientWidth(330);
    SetClientHeight(130);
    SetPosition(poMainFormCenter);
    PlaceLabel(this, this, "Global State", 16, 28);
    cbxState = Place<TComboBox>(this, this, "cbxState", 110, 24, 120, 21);
    btnGet = PlaceButton(this, this, "btnGet", "Refresh", 240, 12);
    btnSet = PlaceButton(this, this, "btnSet", "Set", 240, 48);
    StatusBar1 = PlaceStatusBar(this);
    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TDVStateForm::~TDVStateForm()
{
    delete StateRequest;
    // The global is cleared only when it still names this form.
    if (DVStateForm == this)
        DVStateForm = nullptr;
}

void TDVStateForm::FormCreate(TObject *)
{
    StateRequest = new VtSNMPRequest2Edits(this);
    StateRequest->Request->VarList = VtSNMPVarList(MibDoubleVlan_1, SVT_SV, 0);
    StateRequest->BindComboBox(0, cbxState);
    StateRequest->SetMessageTarget(StatusBar1);
    StateRequest->OnSetDone.Set(StateSetDone, static_cast<TForm *>(this));
    StateRequest->Get();
}

void TDVStateForm::FormClose(TObject *, TCloseAction &Action)
{
    // Freed at once: the binder drops a reply still under way.
    delete StateRequest;
    StateRequest = nullptr;
    // caFree frees the form after close, which runs the destructor; StateRequest is already null
    // by then.
    Action = caFree;
}

void TDVStateForm::btnGetClick(TObject *)
{
    try {
        if (StateRequest)
            StateRequest->Get();
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TDVStateForm::btnSetClick(TObject *)
{
    if (MessageBox(this, "Config Double VLAN need to reset system config, Are you sure?", ExeFileName(),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    try {
        // With no binder nothing is sent, but the progress dialog still shows.
        if (StateRequest)
            StateRequest->Set(1, 1);
        // The device resets its configuration meanwhile: it is given the full time.
        std::unique_ptr<TProgressForm2> progress(new TProgressForm2(Application, this));
        // The global is set before ShowModal so that a refusal arriving during the wait can find
        // and abandon the dialog. It is cleared afterwards so that a later reply finds nothing.
        ProgressForm2 = progress.get();
        progress->SetCaption("Set Double VLAN State");
        progress->LB_Prompt->SetCaption("Change Double VLAN State is doing...");
        progress->ShowModal();
        progress.reset();
        ProgressForm2 = nullptr;
    } catch (const std::exception &e) {
        // The unique_ptr has already freed the dialog when the exception leaves the try block, so
        // only the global needs clearing.
        ProgressForm2 = nullptr;
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}
