#pragma once
// The base of the binders: one owned request, Get and Set in synchronous or
// asynchronous mode, a busy mark, a one-line result on a message target and
// completion closures. Derived binders tie the values to controls or LEDs.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "snmp_access/VtSNMPRequest.h"

class TPersistent;
class TWinControl;
class TMemo;
class TStatusBar;
class TStatusPanel;
class VtSNMPRequest2Controls;

// Completion closure: called as Function(Data, binder, result).
using VtSNMPDoneFunction = void (*)(void *data, VtSNMPRequest2Controls *binder, VtSNMPError &result);

struct VtSNMPDoneClosure {
    VtSNMPDoneFunction Function = nullptr;
    void *Data = nullptr;

    void Set(VtSNMPDoneFunction function, void *data)
    {
        Function = function;
        Data = data;
    }
    explicit operator bool() const { return Function != nullptr; }
};

class VtSNMPRequest2Controls {
public:
    explicit VtSNMPRequest2Controls(TWinControl *ownerWindow);
    // Replies still in flight while the binder goes away are dropped unread.
    virtual ~VtSNMPRequest2Controls();
    VtSNMPRequest2Controls(const VtSNMPRequest2Controls &) = delete;
    VtSNMPRequest2Controls &operator=(const VtSNMPRequest2Controls &) = delete;

    std::unique_ptr<VtSNMPRequest> Request;
    VtSNMPDoneClosure OnGetDone;
    VtSNMPDoneClosure OnSetDone;
    uint8_t Mode = 1;  // 0 synchronous, 1 asynchronous, anything else: prepare only
    // 1 while any Get or Set of this binder is under way; several asynchronous
    // requests may overlap, and it clears only when the last of them has ended.
    uint8_t Busy = 0;
    TWinControl *OwnerWindow = nullptr;
    int32_t RowCount = 0;
    TPersistent *MessageTarget = nullptr;  // a TMemo, TStatusBar or TStatusPanel
    int32_t Operation = 0;                 // 0 Get, 1 Set: picks the status-line template
    uint8_t RefreshAfterSet = 1;

    void SetMessageTarget(TMemo *memo);
    void SetMessageTarget(TStatusBar *statusBar);
    void SetMessageTarget(TStatusPanel *panel);

    void Get();
    // A synchronous Get (Mode 0) of a list of single values whose wait runs the window's messages
    // instead of blocking: the same values, Ok line and raised failure, but stop is asked after
    // each message, and once it holds the read is let go (Abandon) and false returned. Without
    // stop, for a table list, or for a request that sends nothing, it is Get.
    bool GetRunningMessages(const std::function<bool()> &stop);
    // Stops the binder's reads and writes and lets go of those in flight (VtSNMPRequest::Abandon):
    // the binder is idle at once, and no reply in flight reaches it.
    void Abandon();
    // indexList: empty (every writable item) or comma-separated item positions;
    // valueSource: optional values for those positions.
    void Set(uint8_t refresh, uint8_t collect, const std::string &indexList = std::string(),
             const std::vector<std::string> *valueSource = nullptr);

    // Writes the status line for message to the message target (nothing without one). On a
    // status bar with panels a failure's line also goes into panel 0. A failure a target shows
    // stays until the user acts again (a press or key: Refresh, a write, a new selection) and
    // that act's result comes: within the act that failed, no Ok is written over it (nor after
    // it in a memo) and a read's failure does not replace a write's. Results no act asked for
    // (polls) replace a failure of the same binder, or of one that is gone, and any failure.
    void ShowResult(const std::string &message);
    // A failure of this binder's read or write (Operation) that the form words itself: the line
    // as it is, shown on the message target and kept as ShowResult keeps the binder's own.
    void ShowFailureLine(const std::string &line);
    // A failure the form shows on target in its own words (panel 0 of a bar with panels): kept
    // and replaced by the same rule as a binder's. When the words tell of failed's read or write
    // and failed writes no line there, failed's next success in a later act of the user lets
    // them go too: the next line written there shows.
    static void ShowFormFailure(TPersistent *target, const std::string &shown,
                                const VtSNMPRequest2Controls *failed = nullptr);
    // Whether this binder's lines go where target shows them (a bar with panels and its panel 0 are
    // one place).
    bool WritesTo(TPersistent *target) const;
    // Whether target still shows a failure the rule keeps there, a binder's or the form's.
    static bool ShowsKeptFailure(TPersistent *target);
    // The status line ShowResult would write now, time included.
    std::string StatusLine(const std::string &message) const;

protected:
    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void OnValues() = 0;
    virtual void CollectValues() {}
    virtual void OnGetError(VtSNMPError &result);
    virtual void OnSetError(VtSNMPError &result);
    virtual void AfterGet() {}
    virtual void AfterSet() {}

    // The message target when there is one, else a message box over the owner window.
    void ReportError(const std::string &message);
    // Stops completions from reaching this object; every destructor calls it first.
    void DetachCompletions();

private:
    struct Link;
    static void GetCompletion(void *data, VtSNMPError &result, VtSNMPVarList &list);
    static void SetCompletion(void *data, VtSNMPError &result, VtSNMPVarList &list);
    static void AwaitedCompletion(void *data, VtSNMPError &result, VtSNMPVarList &list);
    void OnGetComplete(VtSNMPError &result, const std::shared_ptr<Link> &keep);
    void OnSetComplete(VtSNMPError &result, const std::shared_ptr<Link> &keep);
    void FinishGet(VtSNMPError &result, const std::shared_ptr<Link> &keep);
    // A walk that cannot go on: its error is shown, then what it left out and any read asked meanwhile.
    void EndWalkOnFailure(const std::exception &e, const std::shared_ptr<Link> &keep);
    // Runs the Get asked for while the walk ran, now that it has ended.
    void ReadAgainIfAsked(const std::shared_ptr<Link> &keep);
    // One line naming the rows of this walk whose index did not decode.
    void ReportSkippedRows();
    bool Deliver();  // true when the row reached OnValues
    // Writes a finished line to the message target and keeps or lets go the failures there.
    void ShowLine(const std::string &line, bool failed);
    // What every Get does first.
    void StartGet();
    // The synchronous read; with stop, a single-value list's reply is awaited in the message loop
    // (AwaitReply). False when the read was let go or the owner went away.
    bool GetSynchronously(const std::function<bool()> *stop);
    // Sends the read and waits for its reply, on the session's sockets alone as a blocking read
    // waits, running the window's messages whenever it has waited 50 ms: a failure raises as a
    // blocking read's does; false once stop held (the read let go) or the owner went away.
    bool AwaitReply(const std::function<bool()> &stop, const std::shared_ptr<Link> &keep);
    void BeginOperation();
    void EndOperation();
    // This binder succeeded: the form's words of its earlier failure, where it writes no line,
    // give way when the user acted since.
    void LetGoAnsweredFailures();

    int32_t PendingOperations = 0;
    // The user's acts that asked for the running read and write, and for the read asked meanwhile.
    uint64_t FGetAct = 0;
    uint64_t FSetAct = 0;
    uint64_t FReadAgainAct = 0;
    bool FWalking = false;  // an asynchronous table walk is under way
    bool FReadAgain = false;  // a Get was asked for while it ran
    std::vector<std::string> FSkippedRows;  // suffixes of the rows left out of this walk
    std::shared_ptr<Link> FLink;
    std::unique_ptr<VtSNMPError> FAwaited;  // the reply GetRunningMessages waits for, once it came
};
