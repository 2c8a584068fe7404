#pragma once
// The small modal dialog with a moving bar that runs the device initialisation while it is
// shown, at the first start and on "Refresh Panel".

#include <cstdint>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/Timer.h"

class TWaitingForm : public TForm {
public:
    explicit TWaitingForm(TComponent *AOwner);

    TProgressBar *ProgressBar1;
    TTimer *Timer1;

    uint8_t StartupSequenceDone = 0;
    // Set for the first start, where this dialog is the only window a user reaches: its close
    // then stands for the main window's and ends the program. A refresh leaves it clear.
    uint8_t CloseEndsProgram = 0;

    // A close of this dialog from the window system while the sequence runs (it has no close
    // box, and it closes itself only once the sequence has ended): true when it is to stop the
    // sequence; a refresh takes no close and goes on.
    bool TakeClose();

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void Timer1Timer(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void WndProc(TMessage &Message) override;
};

extern TWaitingForm *WaitingForm;

// The close message the dialog posts to itself when the initialisation has ended.
constexpr unsigned WM_CLOSE = 0x0010;
