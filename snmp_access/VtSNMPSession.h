#pragma once
// The program's one SNMP session, the parameters every new request copies,
// and the 20 ms event timer that lets the engine process replies and
// time-outs on the program's one thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "snmp_access/SnmpEngine.h"

class TObject;
class TTimer;
class TSocketNotifier;

struct VtSNMPDeviceParams {
    std::string Address;  // IP address or DNS name of the agent
    uint16_t Port = 0;
};

struct VtSNMPScopeParams {
    std::string ContextEngineID;
    std::string ContextName;
};

struct VtSNMPSecurityParams {
    uint8_t Version = 0;  // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    std::string ReadCommunity;
    std::string WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0;  // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 0;   // 1 none
    int32_t PrivProtocol = 0;   // 1 none
};

extern Snmp *VtSNMPSession;  // null until VtSNMPStartSession
extern VtSNMPDeviceParams VtSNMPDevice;
extern VtSNMPScopeParams VtSNMPScope;
extern VtSNMPSecurityParams VtSNMPSecurity;
extern int32_t VtSNMPDefaultTimeout;  // hundredths of a second
// Least time-out of every request sent (hundredths). The program leaves it at 0, so its
// time-outs stay as given; the test suite raises it so a loaded machine still answers in time.
extern int32_t VtSNMPTimeoutFloor;

// Local SNMPv3 identity and its engine-boots counter file.
extern const char *const VtSNMPEngineID;         // "VtSNMP_PP_Application"
extern const char *const VtSNMPBootCounterFile;  // "VtSNMP_PP_BootCounter"

// The default communities of a new session are a setting, not built into the
// code paths: registry key "\SOFTWARE\Veltra\Modules\SNMP", values
// "DefaultReadCommunity" and "DefaultWriteCommunity"; without them the
// defaults read "garnet" and "lattice".
struct VtSNMPCommunityDefaults {
    std::string ReadCommunity;
    std::string WriteCommunity;
};
VtSNMPCommunityDefaults VtSNMPLoadCommunityDefaults();

// Opens the session, advances and saves the engine-boots counter of the file
// in folder (the current folder when empty), starts SNMPv3 message processing,
// sets the defaults and starts the event timer. Raises -506, -507 or -508.
void VtSNMPStartSession(const std::string &folder);

// Processes the session's events from the timer and from its sockets.
class _SnmpEventProcessor {
public:
    _SnmpEventProcessor();
    ~_SnmpEventProcessor();

    // Created without owner, disabled, 20 ms; made on first use, since the
    // toolkit's timers need the application object.
    TTimer *Timer();

    void Start();
    void Stop();
    bool Running() const { return Started; }
    void OnTimer(TObject *Sender);
    // A pass that first waits up to maxWaitMs on the session's sockets, as a blocking
    // read does: a reader that needs its reply before the window's messages run waits
    // here. False inside a pass (a completion's message loop): nothing waited, nothing run.
    bool Await(int maxWaitMs);

private:
    // One pass of event processing, after waiting up to maxWaitMs for the session's
    // sockets. While it runs the timer is off (when it started the pass) and no
    // notifier starts another: a message loop run by a completion never starts a
    // second, nested pass.
    void Process(int maxWaitMs = 0);
    void OnReadable(TSocketNotifier *notifier);
    void WatchSockets();
    void SetNotifiersEnabled(bool enabled);

    std::unique_ptr<TTimer> FTimer;
    std::vector<std::unique_ptr<TSocketNotifier>> Notifiers;
    bool Started = false;
    bool Processing = false;
    bool Paused = false;  // a notifier was switched off during the pass
    bool SocketsChanged = false;
};

extern _SnmpEventProcessor VtSNMPEventProcessor;

// The completion handed to the engine with every asynchronous request: calls
// the context's handler, then frees the context.
void SnmpCallbackAdapter(int reason, Snmp *session, Pdu &pdu, SnmpTarget &target, void *data);
