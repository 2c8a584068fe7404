// Message boxes and beeps, both behind replaceable hooks so tests can script them.
#pragma once
#include <functional>
#include <string>

class TWinControl;

// Button sets, icons and default-button choice of a message box.
enum : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNO = 0x4,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100,
};
// Answers.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct TMessageBoxRequest {
    TWinControl *Owner = nullptr;
    std::string Text;
    std::string Caption;
    unsigned Flags = MB_OK;
};

using TMessageBoxHandler = std::function<int(const TMessageBoxRequest &)>;

// Shows a modal message box (owner may be null) and returns the answer.
// When VT_MSGBOX_AUTO is set in the environment, prints caption and text to stderr and
// takes the default answer instead.
int MessageBox(TWinControl *Owner, const std::string &Text, const std::string &Caption, unsigned Flags = MB_OK);
// A plain notice captioned with the application's title.
void ShowMessage(const std::string &Text);

// Replaces the handler behind every message box; an empty handler restores the real one.
// Returns the handler that was in place.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler);
// The answer a box takes when nobody is asked: its default button.
int DefaultMessageBoxAnswer(unsigned Flags);

// Beep(frequency Hz, duration ms) and the default beep, through one hook.
using TBeepHook = std::function<void(unsigned Frequency, unsigned Duration)>;
void Beep(unsigned Frequency, unsigned Duration);
void MessageBeep(unsigned Type = 0);   // arrives at the hook as (0, 0)
TBeepHook SetBeepHook(TBeepHook Hook);
