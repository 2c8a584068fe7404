#include "main_window/WaitingFormUnit.h"

#include <exception>
#include <functional>

#include "main_window/MainUnit.h"
#include "platform/Application.h"

TWaitingForm *WaitingForm = nullptr;

TWaitingForm::TWaitingForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "WaitingForm";
    SetCaption("Refreshing panel");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetClientWidth(396);
    SetClientHeight(24);
    // The main window's close from the window manager must still reach it during start-up.
    ModalLetsOthersClose = true;

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->Name = "ProgressBar1";
    ProgressBar1->SetParent(this);
    ProgressBar1->SetAlign(alClient);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(600);

    Timer1 = new TTimer(this);
    Timer1->Name = "Timer1";
    Timer1->SetEnabled(false);
    Timer1->SetOnTimer([this](TObject *Sender) { Timer1Timer(Sender); });

    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

void TWaitingForm::FormCreate(TObject *)
{
    StartupSequenceDone = 0;
    Timer1->SetEnabled(false);
}

void TWaitingForm::FormActivate(TObject *)
{
    Timer1->SetEnabled(true);
    if (StartupSequenceDone)
        return;
    StartupSequenceDone = 1;
    TMainForm *m = MainForm;
    const std::function<void()> steps[] = {
        [m] { m->LoadDeviceInformation(); },
        [m] {
            if (m->PanelsReady == 0) {
                m->ClosePanelForms();
                m->PortButtons->clear();
            }
        },
        [m] { m->BuildFrontPanels(); },
        [m] {
            m->AttachPortPopupMenu();
            m->BindPortButtonGroup();
        },
        [m] { m->UpdateRmonMenuState(); },
        [m] { m->Update8021xMenuState(); },
        [m] { m->UpdateUnitInfoMenuState(); },
    };
    for (const std::function<void()> &step : steps) {
        bool failed = false;
        try {
            step();
        } catch (const std::exception &) {
            // The initialisation ends at the failing step; each step has written its own
            // failure to the status bar, and the dialog closes all the same.
            failed = true;
        }
        // What came during the step runs now, a close among them: a close stops the sequence
        // as a failure does, so that nothing more is built.
        if (Application)
            Application->ProcessMessages();
        if (m->DeviceReadStopped() || failed)
            break;
    }
    PostMessage(this, WM_CLOSE);
}

bool TWaitingForm::TakeClose()
{
    if (ModalResult() == mrNone)
        return false;
    if (CloseEndsProgram)
        return true;
    // Undone before the modal loop could act on it: the refresh goes on to its end.
    SetModalResult(mrNone);
    return false;
}

void TWaitingForm::Timer1Timer(TObject *)
{
    if (ProgressBar1->Position() >= ProgressBar1->Max()) {
        Close();
        return;
    }
    ProgressBar1->StepBy(20);
    if (ProgressBar1->Position() == ProgressBar1->Max())
        ProgressBar1->SetPosition(ProgressBar1->Min());
}

void TWaitingForm::FormClose(TObject *, TCloseAction &) { Timer1->SetEnabled(false); }

void TWaitingForm::WndProc(TMessage &Message)
{
    if (Message.Msg == WM_CLOSE) {
        Close();
        return;
    }
    TForm::WndProc(Message);
}
