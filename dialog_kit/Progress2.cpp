/*
 * A timed wait dialog: the shared layout is built, the form's events are routed to the methods
 * below, and creation starts the timer. The form closes only once a tick finds the bar at
 * CloseLimit, or through Abandon.
 */
#include "dialog_kit/Progress2.h"

#include "dialog_kit/ProgressLayout.h"

TProgressForm2 *ProgressForm2 = nullptr;

TProgressForm2::TProgressForm2(TComponent *AOwner, TForm *AParent) : TForm(AOwner)
{
    BuildProgressLayout(this, "ProgressForm2", LB_Prompt, ProgressBar, ProgressTimer);
    ProgressTimer->SetOnTimer([this](TObject *Sender) { ProgressTimerTimer(Sender); });
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    DoCreate();
    CloseLimit = 30;
    FParentWindow = AParent;
}

TProgressForm2::~TProgressForm2() = default;

void TProgressForm2::FormCreate(TObject *Sender) { ProgressTimer->SetEnabled(true); }

void TProgressForm2::FormClose(TObject *Sender, TCloseAction &Action)
{
    ProgressTimer->SetEnabled(false);
    FParentWindow = nullptr;
}

// The device is given its time in full: only the timer closes this dialog.
void TProgressForm2::FormCloseQuery(TObject *Sender, bool &CanClose) { CanClose = FTimeUp; }

void TProgressForm2::ProgressTimerTimer(TObject *Sender)
{
    // Set before ProgressTick calls Close, which the close query would refuse otherwise; with a
    // bar starting at 0, a limit of 30 closes on the 31st tick.
    if (ProgressBar->Position() >= CloseLimit)
        FTimeUp = true;
    ProgressTick(this, ProgressBar, CloseLimit);
}

void TProgressForm2::Abandon()
{
    // Set first so the close query lets Close through.
    FTimeUp = true;
    Close();
}
