#pragma once
// The timed "please wait" dialog that also sends the spanning-tree state dialog's pending SET.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

class VtSNMPRequest2Edits;

// The spanning-tree state dialog, defined with the layer-2 dialogs. Its unit provides the
// global and the two accessors below; the progress dialog reaches the dialog only through them.
class TSpanningTreeAlgorithmForm;
extern TSpanningTreeAlgorithmForm *SpanningTreeAlgorithmForm;
VtSNMPRequest2Edits *SpanningTreeStateBinder(TSpanningTreeAlgorithmForm *Form);
TStatusBar *SpanningTreeStatusBar(TSpanningTreeAlgorithmForm *Form);

class TProgressForm : public TForm {
public:
    // Parent: the spanning-tree state dialog; the progress dialog stands over it.
    TProgressForm(TComponent *AOwner, TForm *AParent);
    ~TProgressForm() override;

    TLabel *LB_Prompt;
    TProgressBar *ProgressBar;
    TTimer *ProgressTimer;  // tests may shorten its interval before the modal show

    TForm *ParentWindow() const { return FParentWindow; }

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void ProgressTimerTimer(TObject *Sender);
    // Ends the wait at once: the device refused the change, so there is nothing to wait for.
    void Abandon();

private:
    TForm *FParentWindow = nullptr;
    bool FTimeUp = false;
};

extern TProgressForm *ProgressForm;
