// Helpers for the tests that drive forms: a private current folder, the message loop, scripted
// message boxes, code run inside a modal show, list views as a user sees them, and the main window
// as the device context over the simulated switch with its SET record as text.
#pragma once
#include "main_window/MainUnit.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "support/SimSwitch.h"

#include <Qt>

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMenuItem;
class VtSNMPRequest2Controls;

namespace gui_test {

// A fresh folder made the current one for the test's life (button images, "DeviceInfo.ini",
// the boots-counter file and a registry file that does not exist all live there).
class TempCwd {
public:
    TempCwd();
    ~TempCwd();
    TempCwd(const TempCwd &) = delete;
    TempCwd &operator=(const TempCwd &) = delete;
    const std::string &Path() const { return FPath; }
    void WriteFile(const std::string &Name, const std::string &Bytes) const;

private:
    std::string FPath;
    std::string FOld;
};

// Pumps the message loop until Done() or the limit; returns Done().
bool PumpUntil(const std::function<bool()> &Done, int LimitMs = 30000);
// Pumps the message loop for about Ms milliseconds.
void PumpFor(int Ms);
// Pumps until the binder is idle.
bool WaitIdle(const VtSNMPRequest2Controls *Binder, int LimitMs = 30000);

// Records every message box and answers from a script (then the default answer).
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes &) = delete;
    ScriptedBoxes &operator=(const ScriptedBoxes &) = delete;
    std::vector<std::string> Texts() const;
    std::vector<TMessageBoxRequest> Shown;
    std::vector<int> Answers;

private:
    TMessageBoxHandler FSaved;
};

// Runs Body once, from inside the modal loop of the next form shown modally (in either way a form
// is modal): turns of the message loop before that window opens leave it waiting. Armed inside a
// modal window, it waits for one opened from there. A script that never ran fails the test.
class WhenModal {
public:
    explicit WhenModal(std::function<void()> Body, const char *File = __builtin_FILE(), int Line = __builtin_LINE());
    ~WhenModal();
    WhenModal(const WhenModal &) = delete;
    WhenModal &operator=(const WhenModal &) = delete;
    bool Ran() const { return FRan; }

private:
    std::unique_ptr<TTimer> FTimer;
    std::function<void()> FBody;
    uint64_t FArmedIn;  // the innermost modal loop when armed: the window must come after it
    const char *FFile;  // where it was armed, for a failure that points there
    int FLine;
    bool FRan = false;
};

// Runs Body once after the form's next activation, from inside its modal loop when it is shown
// modally, then closes the form if Body left it open. A form that never came fails the test.
class AfterActivate {
public:
    AfterActivate(TForm *Form, std::function<void()> Body, const char *File = __builtin_FILE(),
                  int Line = __builtin_LINE());
    ~AfterActivate();
    AfterActivate(const AfterActivate &) = delete;
    AfterActivate &operator=(const AfterActivate &) = delete;
    bool Ran() const { return FRan; }

private:
    TForm *FForm;
    TNotifyEvent FSaved;
    std::unique_ptr<TTimer> FTimer;
    std::function<void()> FBody;
    const char *FFile;
    int FLine;
    bool FRan = false;
};

// The main window as the dialogs read it (sets MainForm): built from a device address on the
// command line, in the current folder (which must be private to the test).
std::unique_ptr<TMainForm> MakeMainWindow();

// The row captions of a list view, in order.
std::vector<std::string> Captions(TListView *List);
// Column texts of every row: caption first.
std::vector<std::vector<std::string>> Rows(TListView *List);
// The first row with that caption (and, when Second is given, that first sub-item), or null.
TListItem *FindRow(TListView *List, const std::string &Caption, const std::string &Second = "");
// A mouse press and release on row Index as the window system delivers them: Qt events sent to
// the list's viewport at the row's place on screen, scrolled into view (the list's form is shown
// first if it is not). Every row helper below clicks this way.
void MouseClickRow(TListView *List, int Index, Qt::MouseButton Button = Qt::LeftButton);
void MouseDoubleClickRow(TListView *List, int Index);
// The same below the last row (or in an empty list), a double click when Double.
void MouseClickBelowRows(TListView *List, bool Double = false);
// Selects row Index as a user's click at its place does (MouseClickRow).
void SelectRow(TListView *List, int Index);
// A click on a row, or below the rows for none.
void ClickItem(TListView *List, TListItem *Row);
void ClickRow(TListView *List, int Row);
// Clicks the first row with that caption; returns it, or null when there is none.
TListItem *ClickRow(TListView *List, const std::string &Caption);
// A click on empty space below the rows, which leaves no row selected.
void ClickEmpty(TListView *List);
// A left press and release at the middle of a control, sent to its widget as the window system
// delivers them: a disabled button takes no click.
void MouseClickControl(TControl *Control);
// Whether the user can choose the main window's item from its menu bar: it and every menu above
// it shown and enabled.
bool UserCanReach(TMenuItem *Item);
// Chooses the item as a user does: its menus from the menu bar down opened with the mouse, then
// the item clicked; returns once the item's command has run (a modal dialog it opens included).
void ClickMenuItem(TMainForm *Main, TMenuItem *Item);
// Replaces what an edit holds as a user does: a click into it, everything selected with Ctrl+A
// and deleted, then the text typed key by key.
void TypeIntoEdit(TEdit *Edit, const std::string &Text);
// The text of a status bar's first panel.
std::string PanelText(TStatusBar *Bar);

// How SetLines writes an octet-string value (the record holds it as upper-case hex).
enum class OctetsAs {
    Hex,             // the hex as recorded
    Bytes,           // the octets themselves
    TextOrHex,       // the text when non-empty and every byte printable, else "0x" and the hex
    TextOrHexEmpty,  // as TextOrHex, but an empty string stays empty
};

// Every accepted SET varbind as "oid=value", with DropPrefix taken off the oids that start
// with it.
std::vector<std::string> SetLines(const vt_test::SimSwitch &Switch, OctetsAs Octets,
                                  const std::string &DropPrefix = "");
// Every SET request (SNMPv1/v2c) as it reached the switch: its varbinds in order, each written
// as SetLines writes it. Refused requests are in it too.
std::vector<std::vector<std::string>> SetRequestLines(const vt_test::SimSwitch &Switch, OctetsAs Octets,
                                                      const std::string &DropPrefix = "");

// The simulated switch and the main window (MainForm) with the session pointed at the switch,
// all in a private current folder.
class SwitchSession {
public:
    // The switch first, then the main window (which starts its session in the private folder).
    void StartSwitchAndMain(const std::string &Profile);
    // SNMPv2c with the switch's communities, and the device context naming it.
    void PointSessionAtSwitch();
    // Both of the above.
    void StartSession(const std::string &Profile);
    // The main window goes before the switch it talks to.
    void StopSession();

    TempCwd Cwd;
    std::unique_ptr<vt_test::SimSwitch> Switch;
    std::unique_ptr<TMainForm> Main;
};

}  // namespace gui_test
