/*
 * Speeds up progress dialogs and gives the device fixture its set-up and tear-down. A 1 ms timer
 * polls the two global progress form pointers and records each newly seen dialog. SetUp starts the
 * switch and main window before it points the session at the switch. TearDown destroys the main
 * window.
 */
#include "support/VlanStpAgentSupport.h"

#include "dialog_kit/Progress.h"
#include "dialog_kit/Progress2.h"

namespace vsa_test {

FastProgress::FastProgress() : FTimer(new TTimer(nullptr))
{
    FTimer->SetInterval(1);
    FTimer->SetOnTimer([this](TObject *) {
        auto shorten = [this](TForm *Form, TTimer *Timer, TLabel *Prompt) {
            // Only a form other than the last one handled is recorded and shortened. A dialog that
            // stays up is therefore counted once, but the same form returning after the other one
            // is counted again.
            if (!Form || Form == FLast)
                return;
            FLast = Form;
            Seen.push_back(Form->Caption() + " / " + Prompt->Caption());
            Timer->SetInterval(1);
        };
        if (ProgressForm)
            shorten(ProgressForm, ProgressForm->ProgressTimer, ProgressForm->LB_Prompt);
        if (ProgressForm2)
            shorten(ProgressForm2, ProgressForm2->ProgressTimer, ProgressForm2->LB_Prompt);
    });
    FTimer->SetEnabled(true);
}

FastProgress::~FastProgress() = default;

void DeviceFixture::SetUp()
{
    StartSwitchAndMain(FProfile);  // the main window starts the context afresh: both idle flags 0
    PointSessionAtSwitch();
}

void DeviceFixture::TearDown()
{
    // Destroying the main window after each test lets the next SetUp build a new one with a fresh
    // context.
    Main.reset();
}

}  // namespace vsa_test
