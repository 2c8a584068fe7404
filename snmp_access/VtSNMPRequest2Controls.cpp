#include "snmp_access/VtSNMPRequest2Controls.h"

#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPSession.h"
#include "snmp_access/util/VtEditConstraint.h"

#include <exception>
#include <map>

// What the engine hands back with every asynchronous step. A binder that goes
// away clears Binder, so a reply that arrives while it is being destroyed (or
// a completion that runs the message loop while its dialog closes) stops there.
struct VtSNMPRequest2Controls::Link : std::enable_shared_from_this<Link> {
    VtSNMPRequest2Controls *Binder = nullptr;
};

namespace {

bool IsTableKind(uint8_t kind) { return kind == MVT_FMV || kind == MVT_UMV; }

// A table row whose index does not decode from its suffix.
constexpr int32_t BadKeyCount = -514;

// How long a read that runs the window's messages waits for its reply alone before it runs
// them: far longer than a device that answers takes, short enough that a close is taken at once.
constexpr uint32_t AwaitAloneMs = 50;

std::string ExceptionText(const std::exception &e)
{
    if (const auto *vt = dynamic_cast<const VtException *>(&e))
        return vt->Message;
    return e.what();
}

// The failure line a message target shows, the binder that wrote it (null for the form's own
// words), whether it was a write's and the user's act it answered. Kept by target: the binders
// of one form often share it. Failed: for the form's words, the binder whose read or write they
// tell of, while that binder writes no line there.
struct ShownFailure {
    std::string Line;
    const VtSNMPRequest2Controls *Binder = nullptr;
    int32_t Operation = 0;
    uint64_t Act = 0;
    bool BinderGone = false;
    const VtSNMPRequest2Controls *Failed = nullptr;
};

// Whether a new result takes the place of the failure shown.
bool GivesWay(const ShownFailure &shown, const VtSNMPRequest2Controls *binder, int32_t operation, uint64_t act,
              bool failed)
{
    if (act != 0 && act > shown.Act)
        return true;  // the user acted again: this is that act's answer
    const bool readOverWrite = shown.Operation == 1 && operation == 0;
    if (failed)
        return !readOverWrite;  // the re-read after a refused write must not hide the refusal
    if (act != 0 || shown.Act != 0)
        return false;  // within the act that failed, or a poll over the user's failure
    // Neither asked by a user (polls, replies to them): a write's Ok, the same read's, or any once
    // the binder that failed is gone (its panel was rebuilt).
    return operation == 1 || shown.BinderGone || (shown.Binder == binder && shown.Operation == 0);
}

std::map<const TPersistent *, ShownFailure> &ShownFailures()
{
    static std::map<const TPersistent *, ShownFailure> failures;
    return failures;
}

// The place on screen a target's line goes, under which its failure is kept: a bar with panels
// shows it in panel 0, so the bar and that panel are one place.
TPersistent *PlaceOf(TPersistent *target)
{
    if (auto *bar = dynamic_cast<TStatusBar *>(target))
        if (!bar->SimplePanel() && bar->Panels()->Count() > 0)
            return bar->Panels()->Items(0);
    return target;
}

// What the target shows where a status line goes: a memo's last line, a panel's text, a bar's
// panel 0 or, while it shows no panels, its simple text.
std::string ShownLine(TPersistent *target)
{
    if (auto *memo = dynamic_cast<TMemo *>(target)) {
        const int count = memo->Lines()->Count();
        return count > 0 ? memo->Lines()->Get(count - 1) : std::string();
    }
    if (auto *bar = dynamic_cast<TStatusBar *>(target)) {
        if (bar->SimplePanel() || bar->Panels()->Count() == 0)
            return bar->SimpleText();
        return bar->Panels()->Items(0)->Text();
    }
    if (auto *panel = dynamic_cast<TStatusPanel *>(target))
        return panel->Text();
    return std::string();
}

}  // namespace

VtSNMPRequest2Controls::VtSNMPRequest2Controls(TWinControl *ownerWindow)
    : Request(new VtSNMPRequest), OwnerWindow(ownerWindow), FLink(std::make_shared<Link>())
{
    FLink->Binder = this;
}

VtSNMPRequest2Controls::~VtSNMPRequest2Controls()
{
    DetachCompletions();
    // A failure this binder left on a target stays until a later result comes there.
    for (auto &entry : ShownFailures()) {
        if (entry.second.Binder == this) {
            entry.second.Binder = nullptr;
            entry.second.BinderGone = true;
        }
        if (entry.second.Failed == this)
            entry.second.Failed = nullptr;
    }
    Busy = 0;
    PendingOperations = 0;
    // The request waits here for replies in flight; they find the link cleared.
    Request.reset();
}

void VtSNMPRequest2Controls::DetachCompletions()
{
    if (FLink)
        FLink->Binder = nullptr;
    if (Request)
        Request->Alive = 0;
}

void VtSNMPRequest2Controls::SetMessageTarget(TMemo *memo) { MessageTarget = memo; }
void VtSNMPRequest2Controls::SetMessageTarget(TStatusBar *statusBar) { MessageTarget = statusBar; }
void VtSNMPRequest2Controls::SetMessageTarget(TStatusPanel *panel) { MessageTarget = panel; }

void VtSNMPRequest2Controls::BeginOperation()
{
    ++PendingOperations;
    Busy = 1;
}

void VtSNMPRequest2Controls::EndOperation()
{
    if (PendingOperations > 0)
        --PendingOperations;
    Busy = PendingOperations > 0 ? 1 : 0;
}

bool VtSNMPRequest2Controls::Deliver()
{
    if (!Request->PassesFilter(std::string()) || !Request->PassesRowFilter())
        return false;
    std::shared_ptr<Link> keep = FLink;
    OnValues();
    if (keep->Binder != this)
        return false;
    ++RowCount;
    return true;
}

void VtSNMPRequest2Controls::Get()
{
    // A second walk into the same list would interleave with the running one and lose
    // rows. The running walk may have passed rows a write has since changed: read again
    // once it has ended.
    if (Mode == 1 && FWalking) {
        FReadAgain = true;
        FReadAgainAct = CurrentUserAct();
        return;
    }
    StartGet();
    if (Mode == 0) {
        GetSynchronously(nullptr);
    } else if (Mode == 1) {
        BeginOperation();
        if (!Request->Alive) {
            EndOperation();
            return;
        }
        try {
            Request->GetAsync(&GetCompletion, FLink.get(), true);
        } catch (...) {
            EndOperation();
            throw;
        }
        FWalking = IsTableKind(Request->VarList.ItemType);
    }
}

bool VtSNMPRequest2Controls::GetRunningMessages(const std::function<bool()> &stop)
{
    if (!stop || Mode != 0 || IsTableKind(Request->VarList.ItemType) || !Request->Alive || !Application) {
        Get();
        return true;
    }
    if (stop())
        return false;
    StartGet();
    return GetSynchronously(&stop);
}

void VtSNMPRequest2Controls::StartGet()
{
    FReadAgain = false;
    FGetAct = CurrentUserAct();
    FSkippedRows.clear();
    Operation = 0;
    BeforeGet();
    RowCount = 0;
}

bool VtSNMPRequest2Controls::GetSynchronously(const std::function<bool()> *stop)
{
    std::shared_ptr<Link> keep = FLink;
    BeginOperation();
    try {
        if (IsTableKind(Request->VarList.ItemType)) {
            for (bool first = true, more = true; more; first = false) {
                try {
                    more = Request->GetSync(first);
                } catch (const VtException &e) {
                    if (e.HelpContext != BadKeyCount)
                        throw;
                    // The device may hold a row that no valid index names: leave
                    // it out and go on past it.
                    FSkippedRows.push_back(Request->RowSuffix);
                    continue;
                }
                if (!more)
                    break;
                Deliver();
                if (keep->Binder != this)
                    return false;  // the owner went away while rows were shown
            }
        } else {
            if (!stop)
                Request->GetSync(true);
            else if (!AwaitReply(*stop, keep))
                return false;
            Deliver();
            if (keep->Binder != this)
                return false;
        }
        AfterGet();
    } catch (...) {
        if (keep->Binder == this)
            EndOperation();
        throw;
    }
    EndOperation();
    if (MessageTarget)
        ShowResult(VtSNMPTexts.Text(0));
    LetGoAnsweredFailures();
    ReportSkippedRows();
    return true;
}

bool VtSNMPRequest2Controls::AwaitReply(const std::function<bool()> &stop, const std::shared_ptr<Link> &keep)
{
    FAwaited.reset();
    Request->GetAsync(&AwaitedCompletion, FLink.get(), true);
    while (!FAwaited) {
        if (stop()) {
            Abandon();
            return false;
        }
        // The reply is awaited on the session's sockets first, as a blocking read awaits it:
        // the messages queued meanwhile (the whole window laid out and painted again after each
        // panel placed) would each hold it up. They run once a device has kept it that long.
        const uint32_t start = GetTickCount();
        for (uint32_t waited = 0; !FAwaited && waited < AwaitAloneMs; waited = GetTickCount() - start) {
            if (!VtSNMPEventProcessor.Await(static_cast<int>(AwaitAloneMs - waited)))
                break;  // inside a pass (a completion's message loop) nothing is read here
            if (keep->Binder != this)
                return false;  // a completion run meanwhile took the owner away
        }
        if (FAwaited)
            break;
        Application->HandleMessage();
        if (keep->Binder != this)
            return false;  // the owner went away meanwhile
    }
    const VtSNMPError result = *FAwaited;
    FAwaited.reset();
    if (result.Code != 0)
        throw VtException(result.Code, result.Message);
    return true;
}

void VtSNMPRequest2Controls::AwaitedCompletion(void *data, VtSNMPError &result, VtSNMPVarList &)
{
    Link *link = static_cast<Link *>(data);
    if (link && link->Binder)
        link->Binder->FAwaited = std::make_unique<VtSNMPError>(result);
}

void VtSNMPRequest2Controls::Abandon()
{
    Request->Abandon();
    FWalking = false;
    FReadAgain = false;
    FSkippedRows.clear();
    PendingOperations = 0;
    Busy = 0;
}

void VtSNMPRequest2Controls::Set(uint8_t refresh, uint8_t collect, const std::string &indexList,
                                 const std::vector<std::string> *valueSource)
{
    Operation = 1;
    FSetAct = CurrentUserAct();
    RefreshAfterSet = refresh;
    BeforeSet();
    if (collect)
        CollectValues();
    if (Mode == 0) {
        BeginOperation();
        try {
            Request->SetSync(indexList, valueSource);
            AfterSet();
        } catch (...) {
            EndOperation();
            Operation = 1;  // a walk that ended meanwhile must not label this failure
            throw;
        }
        EndOperation();
        Operation = 1;
        if (MessageTarget)
            ShowResult(VtSNMPTexts.Text(0));
        LetGoAnsweredFailures();
        if (IsTableKind(Request->VarList.ItemType) && RefreshAfterSet)
            Get();
    } else if (Mode == 1) {
        BeginOperation();
        if (!Request->Alive) {
            EndOperation();
            return;
        }
        try {
            Request->SetAsync(&SetCompletion, FLink.get(), indexList, valueSource);
        } catch (...) {
            EndOperation();
            throw;
        }
    }
}

void VtSNMPRequest2Controls::GetCompletion(void *data, VtSNMPError &result, VtSNMPVarList &)
{
    Link *link = static_cast<Link *>(data);
    if (!link || !link->Binder)
        return;  // the binder is gone or going: the reply is dropped
    std::shared_ptr<Link> keep = link->shared_from_this();
    TUserActScope act(link->Binder->FGetAct);
    link->Binder->OnGetComplete(result, keep);
}

void VtSNMPRequest2Controls::SetCompletion(void *data, VtSNMPError &result, VtSNMPVarList &)
{
    Link *link = static_cast<Link *>(data);
    if (!link || !link->Binder)
        return;
    std::shared_ptr<Link> keep = link->shared_from_this();
    TUserActScope act(link->Binder->FSetAct);
    link->Binder->OnSetComplete(result, keep);
}

void VtSNMPRequest2Controls::ReadAgainIfAsked(const std::shared_ptr<Link> &keep)
{
    if (keep->Binder != this || !FReadAgain || FWalking)
        return;
    FReadAgain = false;
    TUserActScope act(FReadAgainAct);
    try {
        Get();
    } catch (const std::exception &e) {
        // Nobody waits for this read: its failure goes where a reply's would.
        if (keep->Binder != this)
            return;
        Operation = 0;
        ReportError(ExceptionText(e));
    }
}

void VtSNMPRequest2Controls::ReportSkippedRows()
{
    if (FSkippedRows.empty())
        return;
    std::string rows;
    for (const std::string &row : FSkippedRows)
        rows += (rows.empty() ? "" : ", ") + row;
    const std::string text =
        VtMessageText(BadKeyCount) + (FSkippedRows.size() == 1 ? " (row " : " (rows ") + rows + " skipped)";
    FSkippedRows.clear();
    Operation = 0;
    ReportError(text);
}

void VtSNMPRequest2Controls::OnGetComplete(VtSNMPError &result, const std::shared_ptr<Link> &keep)
{
    if (result.Code == BadKeyCount && IsTableKind(Request->VarList.ItemType)) {
        // A row no valid index names is left out; the walk goes on past it.
        FSkippedRows.push_back(Request->RowSuffix);
        if (Request->Alive) {
            try {
                Request->GetAsync(&GetCompletion, FLink.get(), false);
                return;
            } catch (const std::exception &e) {
                EndWalkOnFailure(e, keep);
                return;
            }
        }
        result.Code = 0;
        result.Message = VtSNMPTexts.Text(0);
        result.Done = 1;
        FinishGet(result, keep);
        return;
    }
    if (result.Code != 0) {
        FWalking = false;
        EndOperation();
        OnGetError(result);
        if (keep->Binder != this)
            return;
        ReportSkippedRows();
        if (OnGetDone)
            OnGetDone.Function(OnGetDone.Data, this, result);
        ReadAgainIfAsked(keep);
        return;
    }
    try {
        if (!IsTableKind(Request->VarList.ItemType)) {
            Deliver();
            if (keep->Binder != this)
                return;
        } else if (!result.Done) {
            Deliver();
            if (keep->Binder != this)
                return;
            if (Request->Alive) {
                Request->GetAsync(&GetCompletion, FLink.get(), false);
                return;
            }
        }
    } catch (const std::exception &e) {
        // A row that cannot be shown, or a next step that cannot be sent, ends the walk.
        if (keep->Binder != this)
            return;
        EndWalkOnFailure(e, keep);
        return;
    }
    FinishGet(result, keep);
}

void VtSNMPRequest2Controls::EndWalkOnFailure(const std::exception &e, const std::shared_ptr<Link> &keep)
{
    FWalking = false;
    EndOperation();
    Operation = 0;
    ReportError(ExceptionText(e));
    if (keep->Binder != this)
        return;
    ReportSkippedRows();
    ReadAgainIfAsked(keep);
}

void VtSNMPRequest2Controls::FinishGet(VtSNMPError &result, const std::shared_ptr<Link> &keep)
{
    FWalking = false;
    AfterGet();
    EndOperation();
    if (MessageTarget) {
        Operation = 0;
        ShowResult(VtSNMPTexts.Text(0));
    }
    LetGoAnsweredFailures();
    ReportSkippedRows();  // after the result line, so that a status line keeps it
    if (keep->Binder == this && OnGetDone)
        OnGetDone.Function(OnGetDone.Data, this, result);
    ReadAgainIfAsked(keep);
}

void VtSNMPRequest2Controls::OnSetComplete(VtSNMPError &result, const std::shared_ptr<Link> &keep)
{
    if (result.Code != 0) {
        EndOperation();
        OnSetError(result);
        if (keep->Binder != this)
            return;
        if (OnSetDone)
            OnSetDone.Function(OnSetDone.Data, this, result);
        return;
    }
    AfterSet();
    EndOperation();
    Operation = 1;
    if (MessageTarget)
        ShowResult(VtSNMPTexts.Text(0));
    LetGoAnsweredFailures();
    if (OnSetDone) {
        OnSetDone.Function(OnSetDone.Data, this, result);
        if (keep->Binder != this)
            return;
    }
    if (IsTableKind(Request->VarList.ItemType) && RefreshAfterSet) {
        try {
            Get();
        } catch (const std::exception &e) {
            // Nobody waits for this read: its failure goes where a reply's would.
            if (keep->Binder != this)
                return;
            Operation = 0;
            ReportError(ExceptionText(e));
        }
    }
}

void VtSNMPRequest2Controls::OnGetError(VtSNMPError &result)
{
    Operation = 0;
    ReportError(result.Message);
}

void VtSNMPRequest2Controls::OnSetError(VtSNMPError &result)
{
    Operation = 1;
    ReportError(result.Message);
}

void VtSNMPRequest2Controls::ReportError(const std::string &message)
{
    if (MessageTarget) {
        ShowResult(message);
        return;
    }
    MessageBox(OwnerWindow, message, ExeFileName(), MB_OK);
}

std::string VtSNMPRequest2Controls::StatusLine(const std::string &message) const
{
    std::string line = VtStatusLineTemplates.Text(Operation);
    const std::string &name = Request->VarList.Name;
    if (name.empty()) {
        // Without a list name the words from after "[ERROR]" through "[VARLIST]" go.
        const size_t errorAt = line.find("[ERROR]");
        const size_t listAt = line.find("[VARLIST]");
        if (errorAt != std::string::npos && listAt != std::string::npos && errorAt <= listAt) {
            const size_t from = errorAt + 7;
            const size_t count = listAt - errorAt + 2;
            if (from < line.size())
                line.erase(from, count);
        }
    } else {
        line = ReplaceAll(line, "[VARLIST]", name);
    }
    line = ReplaceAll(line, "[ERROR]", message);
    line = ReplaceAll(line, "[TIME]", FormatDateTime("hh:nn:ss ampm", Now()));
    return line;
}

void VtSNMPRequest2Controls::ShowResult(const std::string &message)
{
    if (!MessageTarget)
        return;
    ShowLine(StatusLine(message), message != VtSNMPTexts.Text(0));
}

void VtSNMPRequest2Controls::ShowFailureLine(const std::string &line)
{
    if (MessageTarget)
        ShowLine(line, true);
}

void VtSNMPRequest2Controls::ShowLine(const std::string &line, bool failed)
{
    const uint64_t act = CurrentUserAct();
    auto &failures = ShownFailures();
    TPersistent *place = PlaceOf(MessageTarget);
    auto shown = failures.find(place);
    if (shown != failures.end() && ShownLine(place) != shown->second.Line) {
        failures.erase(shown);  // the form has written there since
        shown = failures.end();
    }
    const bool hadFailure = shown != failures.end();
    const bool keep = hadFailure && !GivesWay(shown->second, this, Operation, act, failed);
    if (hadFailure && !keep)
        failures.erase(shown);

    if (auto *memo = dynamic_cast<TMemo *>(MessageTarget)) {
        if (!keep)
            memo->Lines()->Add(line);
    } else if (auto *bar = dynamic_cast<TStatusBar *>(MessageTarget)) {
        // A bar with panels does not show its simple text: a failure goes into panel 0 as well,
        // and a success replaces only a failure there; otherwise the panel is the form's.
        const bool panels = !bar->SimplePanel() && bar->Panels()->Count() > 0;
        if (!keep || panels)
            bar->SetSimpleText(line);
        if (panels && !keep && (failed || hadFailure))
            bar->Panels()->Items(0)->SetText(line);
    } else if (auto *panel = dynamic_cast<TStatusPanel *>(MessageTarget)) {
        if (!keep)
            panel->SetText(line);
    }
    if (failed && !keep)
        failures[place] = ShownFailure{line, this, Operation, act, false};
}

void VtSNMPRequest2Controls::ShowFormFailure(TPersistent *target, const std::string &shown,
                                             const VtSNMPRequest2Controls *failed)
{
    if (!target || shown == VtSNMPTexts.Text(0))
        return;
    // Counted as a write's: the form's own re-read in the same act leaves it in view.
    ShownFailures()[PlaceOf(target)] = ShownFailure{shown, nullptr, 1, CurrentUserAct(), false, failed};
}

void VtSNMPRequest2Controls::LetGoAnsweredFailures()
{
    // After this binder's own line, which gives way by the rule where it goes. Only a later act
    // of the user answers: a poll, or the same act's re-read, does not.
    const uint64_t act = CurrentUserAct();
    if (act == 0)
        return;
    auto &failures = ShownFailures();
    for (auto shown = failures.begin(); shown != failures.end();) {
        if (shown->second.Failed == this && act > shown->second.Act)
            shown = failures.erase(shown);
        else
            ++shown;
    }
}

bool VtSNMPRequest2Controls::WritesTo(TPersistent *target) const
{
    return target && MessageTarget && PlaceOf(MessageTarget) == PlaceOf(target);
}

bool VtSNMPRequest2Controls::ShowsKeptFailure(TPersistent *target)
{
    if (!target)
        return false;
    TPersistent *place = PlaceOf(target);
    const auto shown = ShownFailures().find(place);
    return shown != ShownFailures().end() && ShownLine(place) == shown->second.Line;
}
