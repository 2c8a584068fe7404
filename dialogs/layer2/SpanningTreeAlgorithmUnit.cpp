/*
 * Reads and writes one switch variable, the spanning tree state, through a binder whose item 0 is
 * bound to the combo box, with the status bar taking its messages. FormCreate builds the binder
 * and reads. Set writes "disabled" at once, but writes "enabled" only after a confirmation and
 * inside a modal progress dialog, and either write is followed by a fresh read. Closing frees the
 * binder straight away, so the handlers and both accessors check for null before they use it.
 */
#include "dialogs/layer2/SpanningTreeAlgorithmUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibSwitch.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>
#include <memory>

TSpanningTreeAlgorithmForm *SpanningTreeAlgorithmForm = nullptr;

namespace {

// A refused change leaves the device nothing to do: its wait ends, and the bar keeps the error. A
// reply that never came ends nothing: the device may be carrying the change out meanwhile.
void AlgorithmSetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    if (FormKit::RefusedByDevice(Result) && ProgressForm && ProgressForm->ParentWindow() == Context)
        ProgressForm->Abandon();
}

}  // namespace

VtSNMPRequest2Edits *SpanningTreeStateBinder(TSpanningTreeAlgorithmForm *Form)
{
    // Null for a null form, and also before FormCreate has run or after FormClose has freed the
    // binder.
    return Form ? Form->AlgorithmRequest : nullptr;
}

TStatusBar *SpanningTreeStatusBar(TSpanningTreeAlgorithmForm *Form) { return Form ? Form->StatusBar1 : nullptr; }

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    TComponent::Name = "SpanningTreeAlgorithmForm";
    SetCaption("Spanning Tree Algorithm");
    SetClientWidth(360);
    SetClientHeight(130);
    SetPosition(poMainFormCenter);
    PlaceLabel(this, this, "Spanning Tree Algorithm", 16, 28);
    // Clear of the label's end, which the wider stand-in font moves to 151.
    ComboBox1 = Place<TComboBox>(this, this, "ComboBox1", 158, 24, 100, 21);
    GetButton = PlaceButton(this, this, "GetButton", "Refresh", 270, 12);
    SetButton = PlaceButton(this, this, "SetButton", "Set", 270, 48);
    StatusBar1 = PlaceStatusBar(this);
    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    SetButton->OnClick = [this](TObject *Sender) { SetButtonClick(Sender); };
    ScaleDedicatedForm(this);
    // Assigned before DoCreate below, because DoCreate is what runs FormCreate and so builds the
    // binder.
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TSpanningTreeAlgorithmForm::~TSpanningTreeAlgorithmForm()
{
    // After FormClose the pointer is already null, and deleting null does nothing, so this frees
    // the binder only when the form is destroyed without being closed.
    delete AlgorithmRequest;
    if (SpanningTreeAlgorithmForm == this)
        SpanningTreeAlgorithmForm = nullptr;
}

void TSpanningTreeAlgorithmForm::FormCreate(TObject *)
{
    AlgorithmRequest = new VtSNMPRequest2Edits(this);
    AlgorithmRequest->Request->VarList = VtSNMPVarList(MibSwitch_24, SVT_SV, 0);
    AlgorithmRequest->BindComboBox(0, ComboBox1);
    AlgorithmRequest->SetMessageTarget(StatusBar1);
    // The context is this form, which AlgorithmSetDone compares with the progress dialog's parent
    // window, so only a progress dialog opened over this form is abandoned.
    AlgorithmRequest->OnSetDone.Set(AlgorithmSetDone, static_cast<TForm *>(this));
    AlgorithmRequest->Get();
}

void TSpanningTreeAlgorithmForm::FormClose(TObject *, TCloseAction &Action)
{
    // Freed at once: the binder drops a reply still under way.
    delete AlgorithmRequest;
    AlgorithmRequest = nullptr;
    Action = caFree;
}

void TSpanningTreeAlgorithmForm::GetButtonClick(TObject *)
{
    try {
        if (AlgorithmRequest)
            AlgorithmRequest->Get();
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}

void TSpanningTreeAlgorithmForm::SetButtonClick(TObject *)
{
    if (!AlgorithmRequest)
        return;
    const std::string state = ComboBox1->Text();
    // The combo text decides the step: "disabled" is written at once, with no confirmation.
    if (state == "disabled") {
        try {
            AlgorithmRequest->Set(1, 1);
        } catch (const std::exception &e) {
            FormKit::ShowInPanel0(StatusBar1, e.what());
        }
    } else if (state == "enabled") {
        try {
            if (MessageBox(this, "To enable STP may take a long time. Do you want to go on?", ExeFileName(),
                           MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
                // The progress dialog sends the pending SET through this dialog's binder.
                std::unique_ptr<TProgressForm> progress(new TProgressForm(Application, this));
                // Kept in the global so AlgorithmSetDone can reach the dialog while it is shown;
                // it is cleared right after the dialog is destroyed, so the callback never touches
                // a freed dialog.
                ProgressForm = progress.get();
                progress->SetCaption("Enable STP Progress");
                progress->LB_Prompt->SetCaption("Enable STP is doing...");
                progress->ShowModal();
                progress.reset();
                ProgressForm = nullptr;
            }
        } catch (const std::exception &e) {
            // The unique_ptr destroys the dialog as the exception leaves the try block, so the
            // global must not keep pointing at it.
            ProgressForm = nullptr;
            FormKit::ShowInPanel0(StatusBar1, e.what());
        }
    } else {
        return;  // nothing chosen
    }
    try {
        // Reread after either write so the combo shows what the device now holds rather than what
        // was chosen.
        AlgorithmRequest->Get();
    } catch (const std::exception &e) {
        FormKit::ShowInPanel0(StatusBar1, e.what());
    }
}
