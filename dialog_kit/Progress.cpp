#include "dialog_kit/Progress.h"

#include "dialog_kit/ProgressLayout.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TProgressForm *ProgressForm = nullptr;

namespace {
constexpr int ProgressCloseLimit = 30;
}

TProgressForm::TProgressForm(TComponent *AOwner, TForm *AParent) : TForm(AOwner)
{
    BuildProgressLayout(this, "ProgressForm", LB_Prompt, ProgressBar, ProgressTimer);
    ProgressTimer->SetOnTimer([this](TObject *Sender) { ProgressTimerTimer(Sender); });
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    DoCreate();
    FParentWindow = AParent;

    // The binder is asynchronous: the SET is only sent here and completes while this dialog runs.
    TSpanningTreeAlgorithmForm *stp = SpanningTreeAlgorithmForm;
    if (!stp)
        return;  // no spanning-tree dialog open: nothing pending to send
    VtSNMPRequest2Edits *binder = SpanningTreeStateBinder(stp);
    try {
        if (binder)
            binder->Set(1, 1, "", nullptr);
    } catch (const std::exception &e) {
        TStatusBar *bar = SpanningTreeStatusBar(stp);
        if (bar && bar->Panels()->Count() > 0) {
            // The write's own failure: it stays in panel 0 by the binders' rule, as the binder's
            // own lines there do.
            if (binder && binder->WritesTo(bar)) {
                binder->Operation = 1;
                binder->ShowFailureLine(e.what());
            } else {
                bar->Panels()->Items(0)->SetText(e.what());
                VtSNMPRequest2Controls::ShowFormFailure(bar, e.what());
            }
        }
    }
}

TProgressForm::~TProgressForm() = default;

void TProgressForm::FormCreate(TObject *Sender) { ProgressTimer->SetEnabled(true); }

void TProgressForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    ProgressTimer->SetEnabled(false);
    FParentWindow = nullptr;
}

// The device is given its time in full: only the timer closes this dialog.
void TProgressForm::FormCloseQuery(TObject *Sender, bool &CanClose) { CanClose = FTimeUp; }

void TProgressForm::ProgressTimerTimer(TObject *Sender)
{
    if (ProgressBar->Position() >= ProgressCloseLimit)
        FTimeUp = true;
    ProgressTick(this, ProgressBar, ProgressCloseLimit);
}

void TProgressForm::Abandon()
{
    FTimeUp = true;
    Close();
}
