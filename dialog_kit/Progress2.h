#pragma once
// The timed "please wait" dialog whose closing time the caller may set.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

#include <cstdint>

class TProgressForm2 : public TForm {
public:
    // Parent: the dialog that waits for the device; the progress dialog stands over it.
    TProgressForm2(TComponent *AOwner, TForm *AParent);
    ~TProgressForm2() override;

    TLabel *LB_Prompt;
    TProgressBar *ProgressBar;
    TTimer *ProgressTimer;  // tests may shorten its interval before the modal show

    int32_t CloseLimit = 30;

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

extern TProgressForm2 *ProgressForm2;
