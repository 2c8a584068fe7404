#pragma once
// The SNMP engine: one session object that sends GET, GET-NEXT and SET
// requests, synchronously or with a completion callback, to community
// (v1/v2c) and user-based (v3) targets. It works on our own value types;
// the wire library stays inside SnmpEngine.cpp.
//
// Every operation returns a status in the numbering the message tables map:
// 0 success, 1..18 an SNMP error-status of the reply, the negative engine
// codes below, the user-based-security codes 1401..1414 and the message
// processing codes -1402..-1418.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "snmp_access/SnmpValues.h"

namespace SnmpStatus {
constexpr int Success = 0;
constexpr int Error = -1;
constexpr int ResourceUnavailable = -2;
constexpr int InternalError = -3;
constexpr int Unsupported = -4;
constexpr int Timeout = -5;
constexpr int AsyncResponse = -6;     // reason: a response arrived
constexpr int Notification = -7;
constexpr int SessionDestroyed = -8;  // reason: the session closed with the request pending
constexpr int InvalidPdu = -11;
constexpr int InvalidTarget = -12;
constexpr int InvalidCallback = -13;
constexpr int InvalidRequestId = -14;
constexpr int InvalidOid = -17;
constexpr int InvalidAddress = -18;
constexpr int TransportUnsupported = -20;
constexpr int TransportInUse = -21;
constexpr int TransportFailed = -22;

// User-based security.
constexpr int UsmError = 1401;
constexpr int UsmConfigWriteError = 1402;
constexpr int UsmUnsupportedSecurityLevel = 1403;
constexpr int UsmUnknownSecurityName = 1404;
constexpr int UsmEncryptionError = 1405;
constexpr int UsmDecryptionError = 1406;
constexpr int UsmAuthenticationError = 1407;
constexpr int UsmAuthenticationFailure = 1408;
constexpr int UsmParseError = 1409;
constexpr int UsmUnknownEngineId = 1410;
constexpr int UsmNotInTimeWindow = 1411;
constexpr int UsmUnsupportedAuthProtocol = 1412;
constexpr int UsmUnsupportedPrivProtocol = 1413;
constexpr int UsmAddressError = 1414;

// SNMPv3 message processing.
constexpr int MpUnsupportedSecurityModel = -1402;
constexpr int MpNotInTimeWindow = -1403;
constexpr int MpDoubledMessage = -1404;
constexpr int MpInvalidMessage = -1405;
constexpr int MpInvalidEngineId = -1406;
constexpr int MpNotInitialized = -1407;
constexpr int MpParseError = -1408;
constexpr int MpUnknownMsgId = -1409;
constexpr int MpMatchError = -1410;
constexpr int MpCommunityError = -1411;
constexpr int MpUnknownUserName = -1412;
constexpr int MpBuildError = -1413;
constexpr int MpUsmError = -1414;
constexpr int MpUnknownPduHandlers = -1415;
constexpr int MpUnavailableContext = -1416;
constexpr int MpUnknownContext = -1417;
constexpr int MpReportSent = -1418;

// A reply's error-status outside 0..18, which no agent may send: a status no table
// knows, so that it reads as the unknown error rather than as success or an engine fault.
constexpr int UnknownReplyError = 19;

// Boots counter file helpers.
constexpr int BootsOk = 0;
constexpr int BootsNoEntry = -1;
constexpr int BootsFileOpenError = -2;
constexpr int BootsFileCorrupt = -3;
constexpr int BootsFileCreateError = -4;
constexpr int BootsFileRenameError = -5;
// A link, not a regular file, or larger than 1 MiB as it is or with the new counter:
// never read nor replaced.
constexpr int BootsFileRefused = -6;
}  // namespace SnmpStatus

// The status a reply's error-status field stands for: 0..18 as it is, anything
// else SnmpStatus::UnknownReplyError.
inline int ReplyErrorStatus(long errorStatus)
{
    return errorStatus >= 0 && errorStatus <= 18 ? static_cast<int>(errorStatus) : SnmpStatus::UnknownReplyError;
}

// Version numbers as the session parameters hold them.
constexpr uint8_t SnmpVersion1 = 0;
constexpr uint8_t SnmpVersion2c = 1;
constexpr uint8_t SnmpVersion3 = 3;

constexpr int SnmpSecurityModelUsm = 3;

constexpr int SnmpSecurityLevelNoAuthNoPriv = 1;
constexpr int SnmpSecurityLevelAuthNoPriv = 2;
constexpr int SnmpSecurityLevelAuthPriv = 3;

constexpr int SnmpAuthProtocolNone = 1;
constexpr int SnmpAuthProtocolMD5 = 2;
constexpr int SnmpAuthProtocolSHA = 3;

constexpr int SnmpPrivProtocolNone = 1;
constexpr int SnmpPrivProtocolDES = 2;
constexpr int SnmpPrivProtocolAES128 = 19;

// Where a request goes and how often it is tried.
class SnmpTarget {
public:
    explicit SnmpTarget(const UdpAddress &address) : Address(address) {}
    virtual ~SnmpTarget() = default;
    virtual std::unique_ptr<SnmpTarget> clone() const = 0;

    const UdpAddress &get_address() const { return Address; }
    void set_address(const UdpAddress &address) { Address = address; }
    bool valid() const { return Address.valid(); }
    uint8_t get_version() const { return Version; }
    void set_version(uint8_t version) { Version = version; }
    int get_retry() const { return Retries; }
    void set_retry(int retries) { Retries = retries < 0 ? 0 : retries; }
    // Time-out of one try, in hundredths of a second.
    unsigned long get_timeout() const { return Timeout; }
    void set_timeout(unsigned long hundredths) { Timeout = hundredths; }

private:
    UdpAddress Address;
    uint8_t Version = SnmpVersion1;
    int Retries = 1;
    unsigned long Timeout = 100;
};

// A v1/v2c target: reads carry the read community, SETs the write community.
class CTarget : public SnmpTarget {
public:
    explicit CTarget(const UdpAddress &address) : SnmpTarget(address) {}
    std::unique_ptr<SnmpTarget> clone() const override { return std::make_unique<CTarget>(*this); }

    const OctetStr &get_readcommunity() const { return ReadCommunity; }
    void set_readcommunity(const OctetStr &community) { ReadCommunity = community; }
    const OctetStr &get_writecommunity() const { return WriteCommunity; }
    void set_writecommunity(const OctetStr &community) { WriteCommunity = community; }

private:
    OctetStr ReadCommunity;
    OctetStr WriteCommunity;
};

// A v3 target: a user of the user-based security model. The user's keys come
// from usmAddUserName; the security level travels in the Pdu.
class UTarget : public SnmpTarget {
public:
    explicit UTarget(const UdpAddress &address) : SnmpTarget(address) { set_version(SnmpVersion3); }
    std::unique_ptr<SnmpTarget> clone() const override { return std::make_unique<UTarget>(*this); }

    int get_security_model() const { return SecurityModel; }
    void set_security_model(int model) { SecurityModel = model; }
    const OctetStr &get_security_name() const { return SecurityName; }
    void set_security_name(const OctetStr &name) { SecurityName = name; }

private:
    int SecurityModel = SnmpSecurityModelUsm;
    OctetStr SecurityName;
};

class Snmp;

// Completion of an asynchronous request, called once per request on the
// thread that processes events. reason: SnmpStatus::AsyncResponse with the
// reply in pdu (its error status may be set); SnmpStatus::Timeout;
// SnmpStatus::SessionDestroyed; or the failure's own status (a security
// report, a send failure). pdu and target live for the call only.
using SnmpCallback = void (*)(int reason, Snmp *session, Pdu &pdu, SnmpTarget &target, void *data);

class Snmp {
public:
    // Opens the session on any free local UDP port when localPort is 0;
    // status 0 on success.
    explicit Snmp(int &status, uint16_t localPort = 0);
    // Pending asynchronous requests complete with SnmpStatus::SessionDestroyed.
    ~Snmp();
    Snmp(const Snmp &) = delete;
    Snmp &operator=(const Snmp &) = delete;

    // Synchronous: the reply's bindings and error status replace pdu's. The
    // wait completes other asynchronous requests but runs nothing else.
    // Returns 0, the reply's error status, or a failure status.
    int get(Pdu &pdu, const SnmpTarget &target);
    int get_next(Pdu &pdu, const SnmpTarget &target);
    int set(Pdu &pdu, const SnmpTarget &target);

    // Asynchronous: returns 0 once the request is under way, and callback then runs
    // once, later. Any other status means the request never left (the library
    // refused it, or could not send it): callback never runs for it.
    int get(Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data);
    int get_next(Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data);
    int set(Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data);

    // Reads what has arrived, retransmits or times out due requests and runs
    // the completions of finished ones; never waits.
    void process_pending_events();
    // The same, once something is due: waits at most maxWaitMs on the session's
    // sockets (less when a retry or time-out falls due sooner), as a blocking
    // request waits.
    void process_pending_events(int maxWaitMs);

    // Sockets of the session, to be watched for replies. Changes when a target
    // of a new kind is first used; OnSocketsChanged tells.
    std::vector<int> sockets() const;
    std::function<void()> OnSocketsChanged;

    // Asynchronous requests not yet completed.
    int pending() const;

    // Local engine identity for SNMPv3 (mpInit).
    void set_local_engine(const OctetStr &engineId, unsigned boots);
    unsigned get_local_engine_boots() const;

    struct Impl;

private:
    int Send(int command, Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data);
    int SendSync(int command, Pdu &pdu, const SnmpTarget &target);
    std::unique_ptr<Impl> d;
};

// Registers (or replaces) a user of the user-based security model. A user
// whose password changed gets fresh keys: keys derived for the old password
// are dropped. Returns 0, or 1412/1413 for a protocol the engine lacks.
int usmAddUserName(const OctetStr &securityName, int authProtocol, int privProtocol,
                   const OctetStr &authPassword, const OctetStr &privPassword);

// Engine-boots counter file: one line per engine ID, "<engine ID in hex> <boots>".
// getBootCounter: 0 found, -1 no entry for the engine ID, -2 the file cannot be
// opened, -3 the entry is unreadable, -6 the file is refused (a symbolic link, not a
// regular file, or larger than 1 MiB). saveBootCounter keeps other engine IDs' lines,
// writes a new file beside it and renames it over the old one; it returns 0 or a
// negative status; it replaces nothing it refuses to read, and writes nothing larger
// than getBootCounter reads (-6).
int getBootCounter(const std::string &path, const OctetStr &engineId, unsigned &boots);
int saveBootCounter(const std::string &path, const OctetStr &engineId, unsigned boots);

// Starts SNMPv3 message processing with the local engine ID and boots value.
int mpInit(Snmp &session, const OctetStr &engineId, unsigned boots);

// Reads the bytes of a response PDU (from its tag on, as it follows the community of a
// v1/v2c message) into reply, as a reply from the wire is read. Returns 0, or
// SnmpStatus::MpParseError for bytes that are not one.
int ParseReplyPdu(const std::string &bytes, Pdu &reply);

// Processes pending events of every open session without waiting.
void SNMPProcessPendingEvents();
