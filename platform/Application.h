// The application object: message pumping, the run loop, the exception display.
#pragma once
#include "platform/Components.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class TForm;

class TApplication : public TComponent {
public:
    // Creates the window system's application when none exists yet. argc must outlive this object.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void ProcessMessages();  // runs what is pending (posted events, due timers) and returns; may nest
    void HandleMessage();    // waits for at least one event and runs it
    void Run();              // shows the main form and pumps until Terminate
    void Terminate();        // also honoured when called before Run
    bool Terminated() const { return FTerminated; }

    std::string ExeName() const;  // full path of the running program
    std::string Title;            // caption of plain notices; the program's file name by default

    // The exception display: a message box with the text, unless OnException is set.
    void ShowException(const std::exception &E);
    std::function<void(TObject *Sender, const std::exception &E)> OnException;

    TForm *MainForm() const { return FMainForm; }
    void SetMainForm(TForm *AForm) { FMainForm = AForm; }

    // The first form made this way becomes the main form.
    template <class T> void CreateForm(T *&Reference)
    {
        Reference = new T(this);
        if (!FMainForm)
            FMainForm = Reference;
    }

    void FormDestroyed(TForm *AForm);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    bool FTerminated = false;
    TForm *FMainForm = nullptr;
};

extern TApplication *Application;

// The user's act being handled: each press, release, key or close the window system delivers
// starts one, numbered upwards; 0 while a timer or a reply runs outside any act.
uint64_t CurrentUserAct();
// Runs what follows as part of Act (a reply handled for the act that asked for it).
class TUserActScope {
public:
    explicit TUserActScope(uint64_t Act);
    ~TUserActScope();
    TUserActScope(const TUserActScope &) = delete;
    TUserActScope &operator=(const TUserActScope &) = delete;

private:
    uint64_t FSaved;
};

// The screen: its dots per inch, with an override for tests.
class TScreen {
public:
    int PixelsPerInch() const;
    void SetPixelsPerInchOverride(int Dpi) { FOverride = Dpi; } // 0 reads the real screen again
    int Width() const;
    int Height() const;

private:
    int FOverride = 0;
};

extern TScreen *Screen;

// The program's own file name without its folder ("switchmgr"), the caption of its message boxes.
std::string ExeFileName();
