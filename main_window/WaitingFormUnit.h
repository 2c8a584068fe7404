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

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void Timer1Timer(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void WndProc(TMessage &Message) override;
};

extern TWaitingForm *WaitingForm;

// The close message the dialog posts to itself when the initialisation has ended.
constexpr unsigned WM_CLOSE = 0x0010;
