/*
 * Holds the program's single SNMP session, the default device, scope and security values that new
 * requests copy, and the machinery that drives the engine's events on the UI thread.
 * VtSNMPStartSession must run first. It creates the session, advances the SNMPv3 engine-boots
 * counter file, resets the defaults and starts VtSNMPEventProcessor. The processor runs passes of
 * pending events from a 20 ms timer and from notifiers on the session's sockets. Its Processing
 * flag, together with the Resume guards, keeps a message loop run inside a completion from
 * starting a nested pass. SnmpCallbackAdapter is the engine callback that hands each reply to its
 * request's handler and frees the context.
 */
#include "snmp_access/VtSNMPSession.h"

#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SocketNotifier.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/util/VtUtils.h"

// Created once by VtSNMPStartSession and reused by later calls.
Snmp *VtSNMPSession = nullptr;
VtSNMPDeviceParams VtSNMPDevice;
VtSNMPScopeParams VtSNMPScope;
VtSNMPSecurityParams VtSNMPSecurity;
int32_t VtSNMPDefaultTimeout = 0;
int32_t VtSNMPTimeoutFloor = 0;

const char *const VtSNMPEngineID = "VtSNMP_PP_Application";
const char *const VtSNMPBootCounterFile = "VtSNMP_PP_BootCounter";

_SnmpEventProcessor VtSNMPEventProcessor;

VtSNMPCommunityDefaults VtSNMPLoadCommunityDefaults()
{
    // These built-in communities are kept for each registry value that is absent, and for both
    // when the key cannot be opened read-only.
    VtSNMPCommunityDefaults defaults{"garnet", "lattice"};
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (registry.OpenKeyReadOnly("\\SOFTWARE\\Veltra\\Modules\\SNMP")) {
        if (registry.ValueExists("DefaultReadCommunity"))
            defaults.ReadCommunity = registry.ReadString("DefaultReadCommunity");
        if (registry.ValueExists("DefaultWriteCommunity"))
            defaults.WriteCommunity = registry.ReadString("DefaultWriteCommunity");
        registry.CloseKey();
    }
    return defaults;
}

// Calling this again reuses the session but still advances the boot counter and resets every
// default.
void VtSNMPStartSession(const std::string &folder)
{
    if (!VtSNMPSession) {
        int status = 0;
        // If creation fails, -506 is raised before the global is set, and unique_ptr frees the
        // half-made session.
        auto session = std::make_unique<Snmp>(status, 0);
        if (status != SnmpStatus::Success)
            VtRaise(-506);
        VtSNMPSession = session.release();
    }
    const std::string path = NativePath(JoinPath(folder, VtSNMPBootCounterFile));
    const OctetStr engineId(VtSNMPEngineID);
    unsigned boots = 0;
    // The message names the file after the table's text.
    const auto raise = [&path](int code) { throw VtException(code, VtMessageText(code) + " ('" + path + "')"); };
    // Statuses below BootsFileOpenError are hard failures. Any other non-OK status, such as a file
    // that cannot be opened, restarts at 0, so a first run saves 1.
    int result = getBootCounter(path, engineId, boots);
    if (result < SnmpStatus::BootsFileOpenError)
        raise(-507);
    if (result != SnmpStatus::BootsOk)
        boots = 0;
    // The counter stops at its maximum rather than wrapping.
    if (boots < 2147483647u)
        ++boots;
    // The advanced count must be saved before message processing is initialised with it; otherwise
    // -508 is raised.
    if (saveBootCounter(path, engineId, boots) != SnmpStatus::BootsOk)
        raise(-508);
    mpInit(*VtSNMPSession, engineId, boots);

    const VtSNMPCommunityDefaults communities = VtSNMPLoadCommunityDefaults();
    // Defaults: local agent on port 161, SNMPv1, security model and level 1, no protocols, and a
    // time-out of 100 hundredths (one second).
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = 161;
    VtSNMPScope.ContextEngineID.clear();
    VtSNMPScope.ContextName.clear();
    VtSNMPSecurity.Version = SnmpVersion1;
    VtSNMPSecurity.ReadCommunity = communities.ReadCommunity;
    VtSNMPSecurity.WriteCommunity = communities.WriteCommunity;
    VtSNMPSecurity.SecurityModel = 1;
    VtSNMPSecurity.SecurityLevel = 1;
    VtSNMPSecurity.SecurityName.clear();
    VtSNMPSecurity.AuthPassword.clear();
    VtSNMPSecurity.PrivPassword.clear();
    VtSNMPSecurity.AuthProtocol = 1;
    VtSNMPSecurity.PrivProtocol = 1;
    VtSNMPDefaultTimeout = 100;

    // Started last, after the session exists, so that Start can hook the session's socket-change
    // callback.
    VtSNMPEventProcessor.Start();
}

// ---- event processing --------------------------------------------------------------------

_SnmpEventProcessor::_SnmpEventProcessor() = default;

_SnmpEventProcessor::~_SnmpEventProcessor()
{
    Started = false;
    // The callback captures this, so it is removed before the processor goes away.
    if (VtSNMPSession)
        VtSNMPSession->OnSocketsChanged = nullptr;
}

TTimer *_SnmpEventProcessor::Timer()
{
    // Created lazily on first use; an owner-less timer is owned only through FTimer.
    if (!FTimer) {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetEnabled(false);
        FTimer->SetInterval(20);
        FTimer->SetOnTimer([this](TObject *Sender) { OnTimer(Sender); });
    }
    return FTimer.get();
}

void _SnmpEventProcessor::Start()
{
    Started = true;
    if (VtSNMPSession)
        VtSNMPSession->OnSocketsChanged = [this] {
            SocketsChanged = true;
            if (!Processing)
                WatchSockets();
        };
    WatchSockets();
    // Inside a pass, the timer is left off; a pass started by OnTimer turns it back on when it
    // ends.
    if (!Processing)
        Timer()->SetEnabled(true);
}

void _SnmpEventProcessor::Stop()
{
    Started = false;
    Timer()->SetEnabled(false);
    SetNotifiersEnabled(false);
}

void _SnmpEventProcessor::OnTimer(TObject *)
{
    if (Processing)
        return;
    Timer()->SetEnabled(false);
    // Resume re-enables the timer on every exit, including an exception from Process, but only if
    // Stop has not run meanwhile.
    struct Resume {
        _SnmpEventProcessor *Self;
        ~Resume()
        {
            if (Self->Started)
                Self->Timer()->SetEnabled(true);
        }
    } resume{this};
    Process();
}

void _SnmpEventProcessor::OnReadable(TSocketNotifier *notifier)
{
    if (Processing) {
        // A message loop run by a completion: this notifier stays off until the
        // pass is over, so no second pass can start and nothing spins.
        notifier->SetEnabled(false);
        Paused = true;
        return;
    }
    Process();
}

bool _SnmpEventProcessor::Await(int maxWaitMs)
{
    // Inside a pass, no wait and no processing happen, and false tells the caller so.
    if (Processing)
        return false;
    Process(maxWaitMs);
    return true;
}

void _SnmpEventProcessor::Process(int maxWaitMs)
{
    if (Processing)
        return;
    Processing = true;
    // Resume runs on every exit, including a null session and exceptions. It clears Processing,
    // applies socket changes deferred during the pass, and re-enables notifiers that were paused
    // if the processor is still started.
    struct Resume {
        _SnmpEventProcessor *Self;
        ~Resume()
        {
            Self->Processing = false;
            if (Self->SocketsChanged)
                Self->WatchSockets();
            if (Self->Paused && Self->Started)
                Self->SetNotifiersEnabled(true);
            Self->Paused = false;
        }
    } resume{this};
    if (!VtSNMPSession)
        return;
    if (maxWaitMs > 0)
        VtSNMPSession->process_pending_events(maxWaitMs);
    SNMPProcessPendingEvents();
}

void _SnmpEventProcessor::WatchSockets()
{
    SocketsChanged = false;
    std::vector<int> sockets;
    // When stopped or without a session, the socket list is empty, so every notifier is dropped.
    if (VtSNMPSession && Started)
        sockets = VtSNMPSession->sockets();
    // Keep the notifiers of sockets still open, drop the others, add the new ones.
    std::vector<std::unique_ptr<TSocketNotifier>> kept;
    for (auto &n : Notifiers) {
        bool open = false;
        for (int fd : sockets)
            open = open || fd == n->Socket();
        if (open)
            kept.push_back(std::move(n));
    }
    for (int fd : sockets) {
        bool known = false;
        for (auto &n : kept)
            known = known || n->Socket() == fd;
        if (!known) {
            auto n = std::make_unique<TSocketNotifier>(fd);
            // A reply is serviced the moment it arrives: a table walk is paced by
            // the device, not by the timer.
            TSocketNotifier *raw = n.get();
            // raw stays valid for as long as the notifier is in Notifiers; a dropped notifier is
            // destroyed together with this callback.
            n->OnReadable = [this, raw] { OnReadable(raw); };
            // Notifiers made while stopped start disabled.
            n->SetEnabled(Started);
            kept.push_back(std::move(n));
        }
    }
    // The old vector, now holding moved-from entries and the dropped notifiers, is destroyed when
    // this function returns.
    Notifiers.swap(kept);
}

void _SnmpEventProcessor::SetNotifiersEnabled(bool enabled)
{
    for (auto &n : Notifiers)
        n->SetEnabled(enabled);
}

void SnmpCallbackAdapter(int reason, Snmp *, Pdu &pdu, SnmpTarget &target, void *data)
{
    // The adapter takes ownership of data, so the context is freed on every return path. This
    // includes a request that no longer exists (its weak pointer has expired), a missing handler
    // and null data.
    std::unique_ptr<VtSNMPCallbackContext> context(static_cast<VtSNMPCallbackContext *>(data));
    if (!context || context->RequestAlive.expired() || !context->Handler)
        return;
    context->Handler(context->Request, reason, pdu, context->Completion, context->Data, context->ReadValues, target);
}
