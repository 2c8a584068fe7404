// The simulated switch: net-snmp's snmpd on 127.0.0.1 at a free UDP port, its
// switch objects served by our backend (tools/simswitch) from a device profile.
// One SimSwitch is one agent process: started by the constructor (in well under
// a second), stopped and reaped by the destructor. Tests talk to it over the wire
// and check what reached it through its SET record, varbind by varbind, and its SET
// requests, each whole (port() is a relay in this process that keeps them). The agent is killed when the
// thread that created it ends, so a crashed test leaves no agent behind: create it
// on the thread that uses it. VT_SIMSWITCH_KEEP=1 keeps its folder (logs, record)
// and VT_SIMSWITCH_TRACE=1 logs every request the backend gets there.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace vt_test {

// Credentials the simulated switch accepts.
struct SimSwitchV3User {
    const char* name;
    const char* authProtocol;   // "MD5" or "SHA"
    const char* authPassword;
    const char* privProtocol;   // "DES", or nullptr for authNoPriv
    const char* privPassword;   // nullptr for authNoPriv
};

inline constexpr const char* kSimReadCommunity = "public";    // read-only
inline constexpr const char* kSimWriteCommunity = "private";  // read-write
inline constexpr SimSwitchV3User kSimUserMd5Des{"md5des", "MD5", "md5desAuthPass", "DES",
                                                "md5desPrivPass"};
inline constexpr SimSwitchV3User kSimUserShaDes{"shades", "SHA", "shadesAuthPass", "DES",
                                                "shadesPrivPass"};
inline constexpr SimSwitchV3User kSimUserMd5Auth{"md5auth", "MD5", "md5authAuthPass", nullptr,
                                                 nullptr};

// One SET varbind, as the device received it.
struct SimSetRecord {
    std::string oid;    // dotted, without a leading dot: "1.3.6.1.2.1.1.5.0"
    std::string type;   // integer, gauge, counter, timeticks, ipaddress, objectid, octet
    std::string value;  // decimal; dotted for ipaddress/objectid; upper-case hex for octet
    std::string refusal;  // the switch's error word ("wrong-length", ...); empty when it took it
    // The octets of an octet-string value (the hex decoded); the value itself otherwise.
    std::string bytes() const;
};

// One SET request as it reached the agent over SNMPv1/v2c: its varbinds in the request's
// order, whether the agent then accepted them or not.
struct SimSetRequest {
    std::string community;
    long requestId = 0;
    std::vector<SimSetRecord> varbinds;   // type "null" and "counter64" may appear here too
};

class SetRequestRelay;

class SimSwitch {
public:
    // profile: a name in tools/simswitch/profiles ("standalone", "stack2", "bench")
    // or a path to a profile file (anything containing a '/').
    // relay false: no relay in this process, port() is snmpd's own and setRequests() stays
    // empty; a benchmark reaches the switch as the program does, and counts no relay's CPU.
    // Throws std::runtime_error with the reason (bad profile line, snmpd failing,
    // no answer within the start-up limit).
    explicit SimSwitch(const std::string& profile = "standalone", bool relay = true);
    ~SimSwitch();
    SimSwitch(const SimSwitch&) = delete;
    SimSwitch& operator=(const SimSwitch&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1"; }
    std::string endpoint() const;           // "127.0.0.1:<port>"
    pid_t pid() const { return pid_; }
    const std::string& folder() const { return dir_; }   // private folder of this run

    // Every SET varbind accepted so far, in order. A SET refused in another varbind changes no
    // value (the switch undoes the varbinds it had applied), but those varbinds stay here.
    std::vector<SimSetRecord> setRecord() const;
    // Every SET varbind that reached the switch so far, in order: those of setRecord() and the
    // ones the switch refused, each with its refusal.
    std::vector<SimSetRecord> fullSetRecord() const;
    // Every SNMPv1/v2c SET request received so far, in order of arrival; a client's retry of
    // a request (the same request id) is not counted again. SNMPv3 requests are not in it.
    std::vector<SimSetRequest> setRequests() const;
    // Empties both.
    void clearSetRecord();

    // Run-time control; takes effect at the agent's next request.
    // A stalled subtree gets no answer at all; while a request waits on it,
    // snmpd answers nothing else either (it waits for its backend).
    void stallSubtree(const std::string& oid);
    void setDelay(int milliseconds);        // every request waits this long
    void genErrSubtree(const std::string& oid);   // SETs under oid fail with genErr
    void clearFaults();
    // Create or change one object (type and value as in a profile line).
    void setValue(const std::string& oid, const std::string& type, const std::string& value);
    // Remove every object at or under oid (e.g. a table row's index suffix: use it per column).
    void removeSubtree(const std::string& oid);

    // Starts every backend now (snmpd starts each at the first request into its subtree), for a
    // client whose time-outs a test cannot raise (the program run as a process). Throws
    // std::runtime_error when one does not answer within a generous limit.
    void startBackends();

    // snmpd's log and the backend's log, for failure messages.
    std::string logs() const;

    // Stops the agent now (the destructor does it otherwise). Idempotent.
    void stop();

    // Where the sources are (VT_SOURCE_DIR from the environment, else the build's).
    static std::string sourceDir();
    // The path of a named profile.
    static std::string profilePath(const std::string& profile);

private:
    bool startOnce(const std::string& profilePath, std::string& error, bool& portRace);
    void control(const std::string& line);

    std::string dir_;
    int port_ = 0;        // the relay's (snmpd's without one)
    int agentPort_ = 0;   // snmpd's
    bool relayed_ = true;
    pid_t pid_ = -1;
    std::unique_ptr<SetRequestRelay> relay_;
};

}  // namespace vt_test
