#pragma once
// Driving the menu's modal dialogs from a test: steps that run from inside the modal loops,
// finding the dialog a command opened and reading what it shows.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/GUIGenerator.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/ModalWatch.h"

namespace menu_test {

// Runs Step every few milliseconds from whatever message loop runs (a modal show included)
// until it returns true. Each poller has its own timer, so a step may open a nested dialog
// while another poller drives that one. A step acts on the innermost modal window, from inside
// its loop: while it runs, that window counts as answered (a step may wait on the device).
class Poller {
public:
    explicit Poller(std::function<bool()> Step) : FTimer(new TTimer(nullptr)), FStep(std::move(Step))
    {
        FTimer->SetInterval(5);
        FTimer->SetOnTimer([this](TObject *) {
            if (FDone || FRunning)
                return;
            std::optional<modal_watch::Answering> answering;
            if (const uint64_t loop = modal_watch::InnermostLoop())
                answering.emplace(loop);
            FRunning = true;
            FDone = FStep();
            FRunning = false;
            if (FDone)
                FTimer->SetEnabled(false);
        });
    }
    bool Done() const { return FDone; }

private:
    std::unique_ptr<TTimer> FTimer;
    std::function<bool()> FStep;
    bool FDone = false;
    bool FRunning = false;
};

template <class T> void CollectComponents(TComponent *Root, std::vector<T *> &Found)
{
    for (int i = 0; i < Root->ComponentCount(); ++i) {
        TComponent *c = Root->Components(i);
        if (auto *t = dynamic_cast<T *>(c))
            Found.push_back(t);
        CollectComponents(c, Found);
    }
}

template <class T> std::vector<T *> ComponentsOf(TComponent *Root)
{
    std::vector<T *> found;
    CollectComponents(Root, found);
    return found;
}

// The innermost form whose modal loop runs now (shown and ready for the user), or null.
inline TForm *InnermostModalForm()
{
    const std::vector<TModalLoop> loops = ModalLoops();
    return loops.empty() ? nullptr : loops.back().Form;
}

// The generic dialog whose modal loop runs innermost of those of generic dialogs (a row dialog
// it opened may run inside it), or null.
inline TConfigForm *ModalConfigForm()
{
    const std::vector<TModalLoop> loops = ModalLoops();
    for (auto it = loops.rbegin(); it != loops.rend(); ++it)
        if (auto *form = dynamic_cast<TConfigForm *>(it->Form))
            return form;
    return nullptr;
}

inline int ConfigFormCount()
{
    int n = 0;
    for (int i = 0; i < Application->ComponentCount(); ++i)
        n += dynamic_cast<TConfigForm *>(Application->Components(i)) != nullptr;
    return n;
}

// Every line of every message memo of the dialog.
inline std::vector<std::string> MemoLines(TComponent *Dialog)
{
    std::vector<std::string> lines;
    for (TMemo *memo : ComponentsOf<TMemo>(Dialog))
        for (int i = 0; i < memo->Lines()->Count(); ++i)
            lines.push_back(memo->Lines()->Strings(i));
    return lines;
}

// The first read of the page in front has ended and reported.
inline bool FirstReadDone(TConfigForm *Dialog)
{
    return Dialog->ActiveBinder && !Dialog->ActiveBinder->Busy && !MemoLines(Dialog).empty();
}

inline bool Expired(std::chrono::steady_clock::time_point Start, int LimitMs)
{
    return std::chrono::steady_clock::now() - Start > std::chrono::milliseconds(LimitMs);
}

// What a command's dialog showed once its first read was done.
struct TSeenDialog {
    bool Opened = false;
    bool TimedOut = false;
    std::string Caption;
    std::vector<std::string> Memo;
    int Width = 0;
    int Height = 0;
    std::vector<int> EditorWidths;  // of the editor rows of the first panel
    bool EditVisible = false, AddVisible = false, DeleteVisible = false;
};

// Clicks the item and closes the dialog it opens once the first read is done (or after the
// limit); Inspect runs just before the close.
inline TSeenDialog OpenAndClose(TMenuItem *Item, int LimitMs = 30000,
                                const std::function<void(TConfigForm *)> &Inspect = nullptr)
{
    TSeenDialog seen;
    const auto start = std::chrono::steady_clock::now();
    Poller poller([&] {
        // Only from inside the dialog's own loop: during its show the first read may still pump.
        auto *dialog = dynamic_cast<TConfigForm *>(InnermostModalForm());
        if (!dialog)
            return Expired(start, LimitMs);
        seen.Opened = true;
        const bool ready = FirstReadDone(dialog);
        if (!ready && !Expired(start, LimitMs))
            return false;
        seen.TimedOut = !ready;
        seen.Caption = dialog->Caption();
        seen.Memo = MemoLines(dialog);
        seen.Width = dialog->Width();
        seen.Height = dialog->Height();
        std::vector<TSNMPEditorPanel *> panels = ComponentsOf<TSNMPEditorPanel>(dialog);
        if (!panels.empty()) {
            for (const UISnmpVar &row : panels.front()->EditsPanel->Rows)
                if (row.Editor)
                    seen.EditorWidths.push_back(row.Editor->Width());
            TCtrlBtnPanel *buttons = panels.front()->BtnPanel;
            seen.EditVisible = buttons->btnEdit->Visible();
            seen.AddVisible = buttons->btnAdd->Visible();
            seen.DeleteVisible = buttons->btnDelete->Visible();
        }
        if (Inspect)
            Inspect(dialog);
        dialog->Close();
        return true;
    });
    Item->Click();
    return seen;
}

// Exceptions that reach the application's display while the test runs.
class CaughtExceptions {
public:
    CaughtExceptions()
    {
        FSaved = Application->OnException;
        Application->OnException = [this](TObject *, const std::exception &e) { Messages.push_back(e.what()); };
    }
    ~CaughtExceptions() { Application->OnException = FSaved; }
    std::vector<std::string> Messages;

private:
    std::function<void(TObject *, const std::exception &)> FSaved;
};

}  // namespace menu_test
