// The SNMP engine over net-snmp's client library (single-session API).
//
// One native session is opened per kind of target (address, port, version,
// and for v3 the user and level), since a native session is bound to its
// peer and its security. Community targets share a session and carry their
// community per PDU: reads the read community, SETs the write community.
//
// Completions never run inside the library: its callback only records the
// result, and the queued completions run once the library call has returned,
// so a completion may send, wait synchronously or pump messages freely.
#include "snmp_access/SnmpEngine.h"

#include "platform/Files.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/transform_oids.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

// Grace beyond the library's own time-out and retries before our watchdog
// completes a request that the library has not finished.
constexpr auto WatchdogGrace = std::chrono::milliseconds(1500);

bool LibraryReady = false;

// The program writes only its own boots file: no configuration, MIB or
// persistent-state loading or saving, and no library logging.
void InitLibrary()
{
    if (LibraryReady)
        return;
    LibraryReady = true;
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    snmp_disable_log();
    netsnmp_set_mib_directory("");
    const char *old = std::getenv("MIBS");
    std::string saved = old ? old : "";
    setenv("MIBS", "", 1);
    init_snmp("vtsnmp");
    if (old)
        setenv("MIBS", saved.c_str(), 1);
    else
        unsetenv("MIBS");
}

// ---- USM users -----------------------------------------------------------------

struct UserCredentials {
    int AuthProtocol = SnmpAuthProtocolNone;
    int PrivProtocol = SnmpPrivProtocolNone;
    std::string AuthPassword;
    std::string PrivPassword;
    uint64_t Generation = 0;  // changes whenever the keys must be derived anew
};

std::map<std::string, UserCredentials> &Users()
{
    static std::map<std::string, UserCredentials> users;
    return users;
}
uint64_t UserGeneration = 0;

const oid *AuthProtocolOid(int protocol, size_t &len)
{
    len = 10;
    switch (protocol) {
    case SnmpAuthProtocolNone: return usmNoAuthProtocol;
    case SnmpAuthProtocolMD5: return usmHMACMD5AuthProtocol;
    case SnmpAuthProtocolSHA: return usmHMACSHA1AuthProtocol;
    default: len = 0; return nullptr;
    }
}

const oid *PrivProtocolOid(int protocol, size_t &len)
{
    len = 10;
    switch (protocol) {
    case SnmpPrivProtocolNone: return usmNoPrivProtocol;
    case SnmpPrivProtocolDES: return usmDESPrivProtocol;
    case SnmpPrivProtocolAES128: return usmAESPrivProtocol;
    default: len = 0; return nullptr;
    }
}

// Drops every cached user of that name for the engine: the library keeps the
// first keys it localised, and a corrected password must not keep failing.
void ForgetCachedUser(const u_char *engineId, size_t engineIdLen, const std::string &name)
{
    for (int guard = 0; guard < 16; ++guard) {
        struct usmUser *user = usm_get_user(engineId, engineIdLen, name.c_str());
        if (!user)
            return;
        usm_remove_user(user);
        usm_free_user(user);
    }
}

// ---- status translation -------------------------------------------------------------

int MapLibraryError(int err)
{
    switch (err) {
    case SNMPERR_SUCCESS: return SnmpStatus::Error;
    case SNMPERR_BAD_ADDRESS: return SnmpStatus::InvalidAddress;
    case SNMPERR_TIMEOUT: return SnmpStatus::Timeout;
    case SNMPERR_BAD_SENDTO:
    case SNMPERR_NO_SOCKET:
    case SNMPERR_BAD_RECVFROM: return SnmpStatus::TransportFailed;
    case SNMPERR_BAD_LOCPORT: return SnmpStatus::TransportInUse;
    case SNMPERR_TOO_LONG:
    case SNMPERR_V2_IN_V1:
    case SNMPERR_V1_IN_V2:
    case SNMPERR_BAD_ASN1_BUILD:
    case SNMPERR_UNKNOWN_PDU:
    case SNMPERR_NO_VARS:
    case SNMPERR_VAR_TYPE:
    case SNMPERR_NULL_PDU: return SnmpStatus::InvalidPdu;
    case SNMPERR_BAD_VERSION: return SnmpStatus::InvalidTarget;
    case SNMPERR_LONG_OID:
    case SNMPERR_BAD_SUBID:
    case SNMPERR_MAX_SUBID: return SnmpStatus::InvalidOid;
    case SNMPERR_MALLOC: return SnmpStatus::ResourceUnavailable;
    case SNMPERR_BAD_ENG_ID: return SnmpStatus::MpInvalidEngineId;
    case SNMPERR_ASN_PARSE_ERR: return SnmpStatus::MpParseError;
    case SNMPERR_UNKNOWN_SEC_MODEL: return SnmpStatus::MpUnsupportedSecurityModel;
    case SNMPERR_INVALID_MSG: return SnmpStatus::MpInvalidMessage;
    case SNMPERR_BAD_CONTEXT: return SnmpStatus::MpUnknownContext;
    case SNMPERR_BAD_SEC_NAME:
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME: return SnmpStatus::UsmUnknownSecurityName;
    case SNMPERR_BAD_SEC_LEVEL:
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL: return SnmpStatus::UsmUnsupportedSecurityLevel;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE: return SnmpStatus::UsmAuthenticationFailure;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW: return SnmpStatus::UsmNotInTimeWindow;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR: return SnmpStatus::UsmDecryptionError;
    case SNMPERR_USM_ENCRYPTIONERROR: return SnmpStatus::UsmEncryptionError;
    case SNMPERR_USM_PARSEERROR: return SnmpStatus::UsmParseError;
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID: return SnmpStatus::UsmUnknownEngineId;
    case SNMPERR_USM_GENERICERROR:
    case SNMPERR_SC_GENERAL_FAILURE:
    case SNMPERR_SC_NOT_CONFIGURED:
    case SNMPERR_KT_NOT_AVAILABLE: return SnmpStatus::UsmError;
    default: return SnmpStatus::Error;
    }
}

bool OidHasPrefix(const oid *name, size_t len, std::initializer_list<oid> prefix)
{
    if (len < prefix.size())
        return false;
    size_t i = 0;
    for (oid id : prefix)
        if (name[i++] != id)
            return false;
    return true;
}

// A report names its failure by the counter it carries.
int ReportStatus(const netsnmp_pdu *pdu)
{
    if (!pdu || !pdu->variables)
        return SnmpStatus::UsmError;
    const oid *n = pdu->variables->name;
    size_t len = pdu->variables->name_length;
    if (OidHasPrefix(n, len, {1, 3, 6, 1, 6, 3, 15, 1, 1}) && len > 9) {
        switch (n[9]) {
        case 1: return SnmpStatus::UsmUnsupportedSecurityLevel;
        case 2: return SnmpStatus::UsmNotInTimeWindow;
        case 3: return SnmpStatus::UsmUnknownSecurityName;
        case 4: return SnmpStatus::UsmUnknownEngineId;
        case 5: return SnmpStatus::UsmAuthenticationFailure;
        case 6: return SnmpStatus::UsmDecryptionError;
        default: break;
        }
    }
    if (OidHasPrefix(n, len, {1, 3, 6, 1, 6, 3, 11, 2, 1}) && len > 9) {
        switch (n[9]) {
        case 1: return SnmpStatus::MpUnsupportedSecurityModel;
        case 2: return SnmpStatus::MpInvalidMessage;
        case 3: return SnmpStatus::MpUnknownPduHandlers;
        default: break;
        }
    }
    if (OidHasPrefix(n, len, {1, 3, 6, 1, 6, 3, 12, 1}) && len > 8) {
        if (n[8] == 4)
            return SnmpStatus::MpUnavailableContext;
        if (n[8] == 5)
            return SnmpStatus::MpUnknownContext;
    }
    return SnmpStatus::UsmError;
}

// ---- value conversion ---------------------------------------------------------------------

int AddBinding(netsnmp_pdu *pdu, const Vb &vb)
{
    const Oid &id = vb.get_oid();
    if (!id.valid() || id.len() == 0 || id.len() > MAX_OID_LEN)
        return SnmpStatus::InvalidOid;
    oid name[MAX_OID_LEN];
    for (size_t i = 0; i < id.len(); ++i)
        name[i] = id[i];
    netsnmp_variable_list *added = nullptr;
    switch (vb.get_syntax()) {
    case SmiInteger: {
        int32_t v = 0;
        vb.get_value(v);
        long l = v;
        added = snmp_pdu_add_variable(pdu, name, id.len(), ASN_INTEGER, &l, sizeof l);
        break;
    }
    case SmiCounter32:
    case SmiGauge32:
    case SmiTimeTicks: {
        uint32_t v = 0;
        vb.get_value(v);
        u_long l = v;
        added = snmp_pdu_add_variable(pdu, name, id.len(), vb.get_syntax(), &l, sizeof l);
        break;
    }
    case SmiCounter64: {
        Counter64 v;
        vb.get_value(v);
        struct counter64 c;
        c.high = v.high();
        c.low = v.low();
        added = snmp_pdu_add_variable(pdu, name, id.len(), ASN_COUNTER64, &c, sizeof c);
        break;
    }
    case SmiOctetString:
    case SmiOpaque: {
        OctetStr v;
        vb.get_value(v);
        added = snmp_pdu_add_variable(pdu, name, id.len(), vb.get_syntax(), v.data(), v.len());
        break;
    }
    case SmiIpAddress: {
        IpAddress v;
        vb.get_value(v);
        std::string octets = v.octets();
        added = snmp_pdu_add_variable(pdu, name, id.len(), ASN_IPADDRESS, octets.data(), octets.size());
        break;
    }
    case SmiObjectId: {
        Oid v;
        vb.get_value(v);
        if (!v.valid() || v.len() > MAX_OID_LEN)
            return SnmpStatus::InvalidOid;
        oid value[MAX_OID_LEN];
        for (size_t i = 0; i < v.len(); ++i)
            value[i] = v[i];
        added = snmp_pdu_add_variable(pdu, name, id.len(), ASN_OBJECT_ID, value, v.len() * sizeof(oid));
        break;
    }
    default:
        added = snmp_pdu_add_variable(pdu, name, id.len(), ASN_NULL, nullptr, 0);
        break;
    }
    return added ? SnmpStatus::Success : SnmpStatus::ResourceUnavailable;
}

Oid OidOf(const oid *ids, size_t len)
{
    std::vector<uint32_t> v(len);
    for (size_t i = 0; i < len; ++i)
        v[i] = static_cast<uint32_t>(ids[i]);
    return Oid(v.data(), v.size());
}

Vb BindingOf(const netsnmp_variable_list *var)
{
    Vb vb(OidOf(var->name, var->name_length));
    switch (var->type) {
    case ASN_INTEGER:
        vb.set_value(static_cast<int32_t>(var->val.integer ? *var->val.integer : 0));
        break;
    case ASN_COUNTER:
        vb.set_value(Counter32(static_cast<uint32_t>(var->val.integer ? *var->val.integer : 0)));
        break;
    case ASN_GAUGE:
    case ASN_UINTEGER:
        vb.set_value(Gauge32(static_cast<uint32_t>(var->val.integer ? *var->val.integer : 0)));
        break;
    case ASN_TIMETICKS:
        vb.set_value(TimeTicks(static_cast<uint32_t>(var->val.integer ? *var->val.integer : 0)));
        break;
    case ASN_COUNTER64:
        if (var->val.counter64 && var->val_len >= sizeof(struct counter64))
            vb.set_value(Counter64(static_cast<uint32_t>(var->val.counter64->high),
                                   static_cast<uint32_t>(var->val.counter64->low)));
        else
            vb.set_value(Counter64(0));
        break;
    case ASN_OCTET_STR:
        vb.set_value(OctetStr(var->val.string, var->val.string ? var->val_len : 0));
        break;
    case ASN_IPADDRESS:
        vb.set_value(IpAddress::FromOctets(
            std::string(reinterpret_cast<const char *>(var->val.string), var->val.string ? var->val_len : 0)));
        break;
    case ASN_OBJECT_ID:
        vb.set_value(OidOf(var->val.objid, var->val.objid ? var->val_len / sizeof(oid) : 0));
        break;
    case SNMP_NOSUCHOBJECT:
    case SNMP_NOSUCHINSTANCE:
    case SNMP_ENDOFMIBVIEW:
        vb.set_exception(var->type);
        break;
    case ASN_OPAQUE:
        vb.set_opaque(std::string(reinterpret_cast<const char *>(var->val.string), var->val.string ? var->val_len : 0));
        break;
    default:
        vb.set_null();
        break;
    }
    return vb;
}

// ---- header fields as the reply carried them -------------------------------------------------

// The library keeps the low 32 bits of an INTEGER wider than that: a version of 2^32+1
// would read as v2c, a request ID of 2^32+n as n, an error-status of 2^32 as noError.
// What the reply carried is looked at in its own bytes.

// One element at pos: its type and content; pos moves past it.
bool ReadElement(const u_char *data, size_t size, size_t &pos, u_char &type, const u_char *&content, size_t &length)
{
    if (pos >= size || size - pos < 2)
        return false;
    type = data[pos++];
    size_t len = data[pos++];
    if (len & 0x80) {
        size_t count = len & 0x7F;
        if (count == 0 || count > sizeof(size_t) || size - pos < count)
            return false;
        len = 0;
        while (count-- > 0)
            len = (len << 8) | data[pos++];
    }
    if (len > size - pos)
        return false;
    content = data + pos;
    length = len;
    pos += len;
    return true;
}

// The value of a two's-complement integer; false when it is wider than 64 bits.
bool IntegerValue(const u_char *content, size_t length, int64_t &value)
{
    if (length == 0 || length > 8)
        return false;
    uint64_t v = content[0] & 0x80 ? ~uint64_t{0} : 0;
    for (size_t i = 0; i < length; ++i)
        v = (v << 8) | content[i];
    value = static_cast<int64_t>(v);
    return true;
}

// An INTEGER element at pos; false when there is none or it is wider than 64 bits
// (which the library refuses as well).
bool ReadInteger(const u_char *data, size_t size, size_t &pos, int64_t &value)
{
    u_char type = 0;
    const u_char *content = nullptr;
    size_t length = 0;
    return ReadElement(data, size, pos, type, content, length) && type == ASN_INTEGER &&
           IntegerValue(content, length, value);
}

// The tags the library reads an octet string under (community, context engine ID and
// name alike): it takes an IpAddress, Opaque or NsapAddress there as well.
bool LibraryString(u_char type)
{
    return type == ASN_OCTET_STR || type == ASN_IPADDRESS || type == ASN_OPAQUE || type == ASN_NSAP;
}

bool Fits32(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// What the library keeps of a value that does not fit 32 bits.
long AsLibraryKeepsIt(int64_t value)
{
    const int64_t low = static_cast<int64_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu);
    return static_cast<long>(value > INT32_MAX ? low : value < INT32_MIN ? -low : value);
}

// A PDU from its tag on: false when it cannot be read that far. requestId is its request
// ID as the library keeps it; tooWide says whether the request ID, the error-status or the
// error-index does not fit 32 bits.
bool ReadPduHeader(const u_char *data, size_t size, long &requestId, bool &tooWide)
{
    size_t pos = 0, length = 0;
    u_char type = 0;
    const u_char *pdu = nullptr;
    if (!ReadElement(data, size, pos, type, pdu, length) || (type & 0xE0) != 0xA0)
        return false;
    size_t at = 0;
    int64_t id = 0, status = 0, index = 0;
    if (!ReadInteger(pdu, length, at, id))
        return false;
    requestId = AsLibraryKeepsIt(id);
    tooWide = !Fits32(id) || !ReadInteger(pdu, length, at, status) || !Fits32(status) ||
              !ReadInteger(pdu, length, at, index) || !Fits32(index);
    return true;
}

// The same for a whole message, whose version may be too wide as well. It is read as the
// library reads it for the session, whatever its version says: as a v3 message in a v3
// session (the library does not look at the version there), as a community one otherwise.
// id is what the reply is noted by, as the library keeps it: the request ID in a v1 or v2c
// session, the message ID in a v3 one. A v3 message's global data is read always, its
// scoped PDU when it travels in clear (an encrypted one is read by the library alone).
bool MessageHeaderTooWide(const u_char *data, size_t size, bool v3, long &id)
{
    size_t pos = 0, length = 0, at = 0, fieldLength = 0;
    u_char type = 0;
    const u_char *message = nullptr, *field = nullptr;
    int64_t version = 0;
    if (!ReadElement(data, size, pos, type, message, length) || type != (ASN_SEQUENCE | ASN_CONSTRUCTOR))
        return false;
    if (!ReadInteger(message, length, at, version))
        return false;
    bool tooWide = false;
    if (!v3) {
        if (!ReadElement(message, length, at, type, field, fieldLength) || !LibraryString(type) ||
            !ReadPduHeader(message + at, length - at, id, tooWide))
            return false;
        return tooWide || !Fits32(version);
    }
    // Global data: message ID, maximum size, flags, security model.
    const u_char *global = nullptr;
    size_t globalLength = 0, in = 0;
    int64_t messageId = 0, maxSize = 0, model = 0;
    if (!ReadElement(message, length, at, type, global, globalLength) || type != (ASN_SEQUENCE | ASN_CONSTRUCTOR) ||
        !ReadInteger(global, globalLength, in, messageId) || !ReadInteger(global, globalLength, in, maxSize) ||
        !ReadElement(global, globalLength, in, type, field, fieldLength) ||
        !ReadInteger(global, globalLength, in, model))
        return false;
    id = AsLibraryKeepsIt(messageId);
    tooWide = !Fits32(version) || !Fits32(messageId) || !Fits32(maxSize) || !Fits32(model);
    // Security parameters, then the scoped PDU: context engine ID, context name, PDU.
    const u_char *scoped = nullptr;
    size_t scopedLength = 0;
    long requestId = 0;
    bool pduTooWide = false;
    in = 0;
    if (ReadElement(message, length, at, type, field, fieldLength) &&
        ReadElement(message, length, at, type, scoped, scopedLength) && type == (ASN_SEQUENCE | ASN_CONSTRUCTOR) &&
        ReadElement(scoped, scopedLength, in, type, field, fieldLength) && LibraryString(type) &&
        ReadElement(scoped, scopedLength, in, type, field, fieldLength) && LibraryString(type) &&
        ReadPduHeader(scoped + in, scopedLength - in, requestId, pduTooWide))
        tooWide = tooWide || pduTooWide;
    return tooWide;
}

// headerTooWide: the reply carried a header INTEGER the library cut to 32 bits; it is no
// success, whatever its error-status now reads.
void ReplyOf(const netsnmp_pdu *in, Pdu &out, bool headerTooWide = false)
{
    out = Pdu();
    // A value too wide for the field stays outside the protocol's range.
    out.set_error_status(!headerTooWide && in->errstat >= INT32_MIN && in->errstat <= INT32_MAX
                             ? static_cast<int32_t>(in->errstat)
                             : INT32_MIN);
    out.set_error_index(static_cast<int32_t>(in->errindex));
    out.set_request_id(static_cast<int32_t>(in->reqid));
    if (in->securityLevel > 0)
        out.set_security_level(in->securityLevel);
    if (in->contextName)
        out.set_context_name(OctetStr(std::string(in->contextName, in->contextNameLen)));
    if (in->contextEngineID)
        out.set_context_engine_id(OctetStr(in->contextEngineID, in->contextEngineIDLen));
    size_t count = 0;
    for (const netsnmp_variable_list *v = in->variables; v; v = v->next_variable)
        ++count;
    out.reserve_vbs(count);
    for (const netsnmp_variable_list *v = in->variables; v; v = v->next_variable)
        out += BindingOf(v);
}

std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// Takes the agent's engine ID from a discovery reply into the session, as
// the library's own blocking probe would.
bool LearnEngineId(netsnmp_session *session, const netsnmp_pdu *pdu)
{
    if (!session)
        return false;
    if (session->securityEngineIDLen == 0 && pdu && pdu->securityEngineID && pdu->securityEngineIDLen > 0) {
        u_char *id = static_cast<u_char *>(malloc(pdu->securityEngineIDLen));
        if (!id)
            return false;
        memcpy(id, pdu->securityEngineID, pdu->securityEngineIDLen);
        free(session->securityEngineID);
        session->securityEngineID = id;
        session->securityEngineIDLen = pdu->securityEngineIDLen;
    }
    if (session->securityEngineIDLen > 0 && session->contextEngineIDLen == 0) {
        u_char *id = static_cast<u_char *>(malloc(session->securityEngineIDLen));
        if (id) {
            memcpy(id, session->securityEngineID, session->securityEngineIDLen);
            free(session->contextEngineID);
            session->contextEngineID = id;
            session->contextEngineIDLen = session->securityEngineIDLen;
        }
    }
    return session->securityEngineIDLen > 0;
}

}  // namespace

// ---- the session ---------------------------------------------------------------------------

struct Native;

struct Ticket {
    Snmp::Impl *Owner = nullptr;
    Native *Session = nullptr;
    int Command = 0;
    Pdu Request;
    std::unique_ptr<SnmpTarget> Target;
    SnmpCallback Callback = nullptr;
    void *Data = nullptr;
    bool Sync = false;
    bool Probe = false;
    long RequestId = 0;
    long MessageId = 0;
    bool InLibrary = false;  // the library holds a request with this ticket as its data
    bool Sending = false;    // inside the library's send: a failure there is the send's own result
    int SendFailure = 0;     // the status the library reported while sending
    bool Completed = false;  // the result is decided
    bool Delivered = false;  // the result has been handed over
    int Reason = 0;
    Pdu Reply;
    Clock::time_point Deadline;
};

struct Native {
    std::string Key;
    void *Handle = nullptr;
    netsnmp_session *Session = nullptr;
    int Socket = -1;
    bool V3 = false;
    std::string SecurityName;
    uint64_t Generation = 0;
    enum { Undiscovered, Discovering, Ready } State = Ready;
    std::deque<Ticket *> Waiting;  // v3 requests waiting for engine discovery
    bool DiscoveryFinished = false;
    int DiscoveryStatus = 0;
    bool Retired = false;
    int Tickets = 0;
    std::chrono::microseconds TryTime{0};
    int Retries = 0;
    netsnmp_transport *Transport = nullptr;  // its send goes through SendThrough
    bool Sending = false;    // inside AsyncSend: a failed send is that send's own result
    int ResendFailure = 0;   // a retry the library could not send, until its request is named
    std::vector<long> WideReplies;  // replies just read with a header field too wide, by MessageHeaderTooWide's id
};

// ---- retries that cannot be sent ----------------------------------------------------------------

// The library's own retry of a request whose datagram cannot leave (the interface or its
// address went away) unlinks the request and never frees its record. Every send of a native
// session goes through here: a retry that fails is reported to the library as sent, so the
// request stays the library's until its time-out frees it, and the ticket fails at once with
// the send's status when the library names the request (its resend notice follows the send).
using LibrarySendFunction = int (*)(netsnmp_transport *, const void *, int, void **, int *);

using LibraryReceiveFunction = int (*)(netsnmp_transport *, void *, int, void **, int *);

struct WrappedTransport {
    LibrarySendFunction Send = nullptr;
    LibraryReceiveFunction Receive = nullptr;
    Native *Owner = nullptr;
};

std::unordered_map<netsnmp_transport *, WrappedTransport> &WrappedTransports()
{
    static std::unordered_map<netsnmp_transport *, WrappedTransport> transports;
    return transports;
}

int SendThrough(netsnmp_transport *transport, const void *buffer, int size, void **opaque, int *opaqueLength)
{
    auto it = WrappedTransports().find(transport);
    if (it == WrappedTransports().end() || !it->second.Send)
        return -1;
    const int sent = it->second.Send(transport, buffer, size, opaque, opaqueLength);
    Native *n = it->second.Owner;
    if (sent >= 0 || !n || n->Sending)
        return sent;
    if (n->ResendFailure == 0)
        n->ResendFailure = SnmpStatus::TransportFailed;
    return size;
}

// Every datagram read is looked at before the library reads it: a reply with a header
// INTEGER the library would cut to 32 bits is noted by the ID the library matches it by,
// as it keeps it, for the completion that follows within the same read.
int ReceiveThrough(netsnmp_transport *transport, void *buffer, int size, void **opaque, int *opaqueLength)
{
    auto it = WrappedTransports().find(transport);
    if (it == WrappedTransports().end() || !it->second.Receive)
        return -1;
    const int got = it->second.Receive(transport, buffer, size, opaque, opaqueLength);
    Native *n = it->second.Owner;
    long id = 0;
    if (got > 0 && n && MessageHeaderTooWide(static_cast<const u_char *>(buffer), static_cast<size_t>(got), n->V3, id))
        n->WideReplies.push_back(id);
    return got;
}

void WrapTransport(Native *n, netsnmp_transport *transport)
{
    if (!transport || !transport->f_send || !transport->f_recv || transport->f_send == &SendThrough)
        return;
    WrappedTransports()[transport] = WrappedTransport{transport->f_send, transport->f_recv, n};
    transport->f_send = &SendThrough;
    transport->f_recv = &ReceiveThrough;
    n->Transport = transport;
}

void UnwrapTransport(Native *n)
{
    netsnmp_transport *transport = n->Transport;
    n->Transport = nullptr;
    if (!transport)
        return;
    auto it = WrappedTransports().find(transport);
    if (it == WrappedTransports().end())
        return;
    if (transport->f_send == &SendThrough)
        transport->f_send = it->second.Send;
    if (transport->f_recv == &ReceiveThrough)
        transport->f_recv = it->second.Receive;
    WrappedTransports().erase(it);
}

struct Snmp::Impl {
    Snmp *Owner = nullptr;
    std::vector<std::unique_ptr<Native>> Natives;
    std::unordered_map<Ticket *, std::unique_ptr<Ticket>> Tickets;
    std::deque<Ticket *> Ready;
    bool Closing = false;
    bool SocketsChanged = false;
    // Reused from pass to pass.
    std::vector<pollfd> PollFds;
    std::vector<Native *> Polled;
    std::vector<Ticket *> Scratch;

    static std::vector<Impl *> &All()
    {
        static std::vector<Impl *> all;
        return all;
    }

    Native *NativeFor(const SnmpTarget &target, int &status);
    Ticket *Start(int command, const Pdu &pdu, const SnmpTarget &target, SnmpCallback cb, void *data,
                  bool sync, int &status);
    int SendNative(Ticket *t, const Pdu &request);
    int AsyncSend(Native *n, netsnmp_pdu *p, Ticket *t);
    void StartDiscovery(Native *n);
    void FinishDiscovery(Native *n);
    void Complete(Ticket *t, int reason, const netsnmp_pdu *reply, bool headerTooWide = false);
    void Collect(Ticket *t);
    void Service(int maxWaitMs);
    void Deliver();
    void CheckWatchdog();
    void CloseRetired();
    void CloseNative(Native *n);

    static int LibraryCallback(int op, netsnmp_session *session, int reqid, netsnmp_pdu *pdu, void *magic);
    static int SessionCallback(int op, netsnmp_session *session, int reqid, netsnmp_pdu *pdu, void *magic);
};

Snmp::Snmp(int &status, uint16_t /*localPort*/) : d(std::make_unique<Impl>())
{
    // Native sessions bind their own ephemeral ports as targets appear.
    d->Owner = this;
    InitLibrary();
    Impl::All().push_back(d.get());
    status = SnmpStatus::Success;
}

Snmp::~Snmp()
{
    auto &all = Impl::All();
    all.erase(std::remove(all.begin(), all.end(), d.get()), all.end());
    // Closing fires the library's callbacks for pending requests: the tickets
    // stay alive until every native session is closed.
    d->Closing = true;
    OnSocketsChanged = nullptr;
    for (auto &n : d->Natives)
        d->CloseNative(n.get());
    for (auto &entry : d->Tickets) {
        Ticket *t = entry.first;
        t->InLibrary = false;
        d->Complete(t, SnmpStatus::SessionDestroyed, nullptr);
    }
    d->Deliver();
    d->Natives.clear();
    d->Tickets.clear();
}

int Snmp::get(Pdu &pdu, const SnmpTarget &target) { return SendSync(SNMP_MSG_GET, pdu, target); }
int Snmp::get_next(Pdu &pdu, const SnmpTarget &target) { return SendSync(SNMP_MSG_GETNEXT, pdu, target); }
int Snmp::set(Pdu &pdu, const SnmpTarget &target) { return SendSync(SNMP_MSG_SET, pdu, target); }

int Snmp::get(Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data)
{
    return Send(SNMP_MSG_GET, pdu, target, callback, data);
}
int Snmp::get_next(Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data)
{
    return Send(SNMP_MSG_GETNEXT, pdu, target, callback, data);
}
int Snmp::set(Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data)
{
    return Send(SNMP_MSG_SET, pdu, target, callback, data);
}

int Snmp::Send(int command, Pdu &pdu, const SnmpTarget &target, SnmpCallback callback, void *data)
{
    if (!callback)
        return SnmpStatus::InvalidCallback;
    int status = 0;
    d->Start(command, pdu, target, callback, data, false, status);
    if (d->SocketsChanged && OnSocketsChanged) {
        d->SocketsChanged = false;
        OnSocketsChanged();
    }
    return status;
}

int Snmp::SendSync(int command, Pdu &pdu, const SnmpTarget &target)
{
    int status = 0;
    Ticket *t = d->Start(command, pdu, target, nullptr, nullptr, true, status);
    if (!t)
        return status;
    // A private wait: other asynchronous requests complete meanwhile, nothing else runs.
    while (!t->Completed) {
        d->Service(250);
        d->Deliver();
    }
    if (t->Reason == SnmpStatus::AsyncResponse) {
        Pdu reply = t->Reply;
        reply.set_security_level(pdu.get_security_level());
        reply.set_context_name(pdu.get_context_name());
        reply.set_context_engine_id(pdu.get_context_engine_id());
        pdu = reply;
        status = ReplyErrorStatus(pdu.get_error_status());
    } else {
        status = t->Reason;
    }
    t->Delivered = true;
    d->Collect(t);
    return status;
}

void Snmp::process_pending_events() { process_pending_events(0); }

void Snmp::process_pending_events(int maxWaitMs)
{
    d->Service(std::max(maxWaitMs, 0));
    d->Deliver();
}

std::vector<int> Snmp::sockets() const
{
    std::vector<int> fds;
    for (auto &n : d->Natives)
        if (n->Socket >= 0)
            fds.push_back(n->Socket);
    return fds;
}

int Snmp::pending() const
{
    int count = 0;
    for (auto &entry : d->Tickets)
        if (!entry.first->Delivered && !entry.first->Probe)
            ++count;
    return count;
}

void Snmp::set_local_engine(const OctetStr &engineId, unsigned boots)
{
    if (engineId.len() > 0)
        set_exact_engineID(engineId.data(), engineId.len());
    // The library takes the boots value the way it reads a saved one, advanced by one.
    std::string saved = std::to_string(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", &saved[0]);
    if (snmpv3_local_snmpEngineBoots() != boots) {
        saved = std::to_string(boots);
        engineBoots_conf("engineBoots", &saved[0]);
    }
}

unsigned Snmp::get_local_engine_boots() const { return static_cast<unsigned>(snmpv3_local_snmpEngineBoots()); }

// ---- native sessions -------------------------------------------------------------------------

Native *Snmp::Impl::NativeFor(const SnmpTarget &target, int &status)
{
    const UdpAddress &address = target.get_address();
    if (!address.valid()) {
        status = SnmpStatus::InvalidAddress;
        return nullptr;
    }
    uint8_t version = target.get_version();
    if (version != SnmpVersion1 && version != SnmpVersion2c && version != SnmpVersion3) {
        status = SnmpStatus::InvalidTarget;
        return nullptr;
    }
    const UTarget *user = dynamic_cast<const UTarget *>(&target);
    if ((version == SnmpVersion3) != (user != nullptr)) {
        status = SnmpStatus::InvalidTarget;
        return nullptr;
    }
    std::string peer = address.is_ipv6() ? "udp6:[" + address.get_host() + "]:" + std::to_string(address.get_port())
                                         : "udp:" + address.get_host() + ":" + std::to_string(address.get_port());
    std::string key = peer;
    key += '|';
    key += std::to_string(version);
    key += '|';
    key += std::to_string(target.get_retry());
    const UserCredentials *cred = nullptr;
    std::string securityName;
    if (user) {
        securityName = user->get_security_name().str();
        auto it = Users().find(securityName);
        if (it != Users().end())
            cred = &it->second;
        key += '|';
        key += std::to_string(user->get_security_model());
        key += '|';
        key += Hex(securityName);
        key += '|';
        key += std::to_string(cred ? cred->Generation : 0);
    }
    for (auto &n : Natives)
        if (!n->Retired && n->Key == key)
            return n.get();

    netsnmp_session s;
    snmp_sess_init(&s);
    s.peername = const_cast<char *>(peer.c_str());
    s.version = version == SnmpVersion1 ? SNMP_VERSION_1 : version == SnmpVersion2c ? SNMP_VERSION_2c : SNMP_VERSION_3;
    s.retries = target.get_retry();
    s.timeout = static_cast<long>(target.get_timeout()) * 10000L;
    s.callback = &Impl::SessionCallback;
    s.callback_magic = this;
    s.flags |= SNMP_FLAGS_DONT_PROBE;
    std::string authPassword, privPassword;
    if (user) {
        s.securityModel = user->get_security_model();
        s.securityName = const_cast<char *>(securityName.c_str());
        s.securityNameLen = securityName.size();
        s.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        int authProtocol = cred ? cred->AuthProtocol : SnmpAuthProtocolNone;
        int privProtocol = cred ? cred->PrivProtocol : SnmpPrivProtocolNone;
        size_t authLen = 0, privLen = 0;
        const oid *auth = AuthProtocolOid(authProtocol, authLen);
        const oid *priv = PrivProtocolOid(privProtocol, privLen);
        if (!auth) {
            status = SnmpStatus::UsmUnsupportedAuthProtocol;
            return nullptr;
        }
        if (!priv) {
            status = SnmpStatus::UsmUnsupportedPrivProtocol;
            return nullptr;
        }
        if (authProtocol != SnmpAuthProtocolNone) {
            s.securityLevel = SNMP_SEC_LEVEL_AUTHNOPRIV;
            s.securityAuthProto = const_cast<oid *>(auth);
            s.securityAuthProtoLen = authLen;
            s.securityAuthKeyLen = USM_AUTH_KU_LEN;
            authPassword = cred->AuthPassword;
            if (generate_Ku(auth, static_cast<u_int>(authLen), reinterpret_cast<const u_char *>(authPassword.data()),
                            authPassword.size(), s.securityAuthKey, &s.securityAuthKeyLen) != SNMPERR_SUCCESS) {
                status = SnmpStatus::UsmAuthenticationError;
                return nullptr;
            }
            if (privProtocol != SnmpPrivProtocolNone) {
                s.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV;
                s.securityPrivProto = const_cast<oid *>(priv);
                s.securityPrivProtoLen = privLen;
                s.securityPrivKeyLen = USM_PRIV_KU_LEN;
                privPassword = cred->PrivPassword;
                if (generate_Ku(auth, static_cast<u_int>(authLen), reinterpret_cast<const u_char *>(privPassword.data()),
                                privPassword.size(), s.securityPrivKey, &s.securityPrivKeyLen) != SNMPERR_SUCCESS) {
                    status = SnmpStatus::UsmEncryptionError;
                    return nullptr;
                }
            }
        }
    }
    void *handle = snmp_sess_open(&s);
    // Keys derived from passwords must not linger in our copy.
    std::fill(std::begin(s.securityAuthKey), std::end(s.securityAuthKey), 0);
    std::fill(std::begin(s.securityPrivKey), std::end(s.securityPrivKey), 0);
    std::fill(authPassword.begin(), authPassword.end(), '\0');
    std::fill(privPassword.begin(), privPassword.end(), '\0');
    if (!handle) {
        status = MapLibraryError(s.s_snmp_errno);
        if (status == SnmpStatus::Error)
            status = SnmpStatus::TransportFailed;
        return nullptr;
    }
    auto n = std::make_unique<Native>();
    n->Key = key;
    n->Handle = handle;
    n->Session = snmp_sess_session(handle);
    n->Session->flags |= SNMP_FLAGS_DONT_PROBE;
    netsnmp_transport *transport = snmp_sess_transport(handle);
    n->Socket = transport ? transport->sock : -1;
    WrapTransport(n.get(), transport);
    n->V3 = user != nullptr;
    n->SecurityName = securityName;
    n->Generation = cred ? cred->Generation : 0;
    n->State = n->V3 ? Native::Undiscovered : Native::Ready;
    n->TryTime = std::chrono::microseconds(s.timeout);
    n->Retries = s.retries;
    Natives.push_back(std::move(n));
    SocketsChanged = true;
    status = SnmpStatus::Success;
    return Natives.back().get();
}

void Snmp::Impl::CloseNative(Native *n)
{
    if (!n->Handle)
        return;
    void *handle = n->Handle;
    n->Handle = nullptr;
    n->Session = nullptr;
    n->Socket = -1;
    UnwrapTransport(n);
    snmp_sess_close(handle);
    SocketsChanged = true;
}

void Snmp::Impl::CloseRetired()
{
    bool any = false;
    for (auto &n : Natives)
        if (n->Retired && n->Tickets == 0 && n->Handle) {
            CloseNative(n.get());
            any = true;
        }
    if (any)
        Natives.erase(std::remove_if(Natives.begin(), Natives.end(),
                                     [](const std::unique_ptr<Native> &n) { return n->Retired && !n->Handle; }),
                      Natives.end());
}

// ---- requests ----------------------------------------------------------------------------------

Ticket *Snmp::Impl::Start(int command, const Pdu &pdu, const SnmpTarget &target, SnmpCallback cb, void *data,
                          bool sync, int &status)
{
    status = SnmpStatus::Success;
    if (Closing) {
        status = SnmpStatus::SessionDestroyed;
        return nullptr;
    }
    for (const Vb &vb : pdu.vbs())
        if (!vb.get_oid().valid() || vb.get_oid().len() == 0 || vb.get_oid().len() > MAX_OID_LEN) {
            status = SnmpStatus::InvalidOid;
            return nullptr;
        }
    // A user whose credentials changed gets a new native session; the old one
    // closes once its requests are done.
    if (const UTarget *user = dynamic_cast<const UTarget *>(&target)) {
        auto it = Users().find(user->get_security_name().str());
        uint64_t generation = it == Users().end() ? 0 : it->second.Generation;
        for (auto &n : Natives)
            if (n->V3 && n->SecurityName == user->get_security_name().str() && n->Generation != generation)
                n->Retired = true;
    }
    Native *n = NativeFor(target, status);
    if (!n)
        return nullptr;
    auto owned = std::make_unique<Ticket>();
    Ticket *t = owned.get();
    t->Owner = this;
    t->Session = n;
    t->Command = command;
    t->Target = target.clone();
    t->Callback = cb;
    t->Data = data;
    t->Sync = sync;
    Tickets.emplace(t, std::move(owned));
    ++n->Tickets;
    if (n->V3 && n->State != Native::Ready) {
        // Discovery first; the request leaves when the engine ID is known.
        t->Deadline = Clock::now() + 2 * n->TryTime * (n->Retries + 1) + WatchdogGrace;
        t->Request = pdu;
        n->Waiting.push_back(t);
        if (n->State == Native::Undiscovered)
            StartDiscovery(n);
        return t;
    }
    status = SendNative(t, pdu);
    if (status != SnmpStatus::Success) {
        --n->Tickets;
        Tickets.erase(t);
        return nullptr;
    }
    return t;
}

int Snmp::Impl::SendNative(Ticket *t, const Pdu &request)
{
    Native *n = t->Session;
    if (!n->Handle)
        return SnmpStatus::SessionDestroyed;
    netsnmp_pdu *p = snmp_pdu_create(t->Command);
    if (!p)
        return SnmpStatus::ResourceUnavailable;
    p->version = n->Session->version;
    if (n->V3) {
        const UTarget &user = static_cast<const UTarget &>(*t->Target);
        int level = request.get_security_level();
        p->securityModel = user.get_security_model();
        p->securityLevel = level == SnmpSecurityLevelAuthPriv ? SNMP_SEC_LEVEL_AUTHPRIV
                           : level == SnmpSecurityLevelAuthNoPriv ? SNMP_SEC_LEVEL_AUTHNOPRIV
                                                                  : SNMP_SEC_LEVEL_NOAUTH;
        const std::string &name = user.get_security_name().str();
        p->securityName = static_cast<char *>(malloc(name.size() + 1));
        if (p->securityName) {
            memcpy(p->securityName, name.c_str(), name.size() + 1);
            p->securityNameLen = name.size();
        }
        const OctetStr &context = request.get_context_name();
        if (context.len() > 0) {
            p->contextName = static_cast<char *>(malloc(context.len() + 1));
            if (p->contextName) {
                memcpy(p->contextName, context.data(), context.len());
                p->contextName[context.len()] = '\0';
                p->contextNameLen = context.len();
            }
        }
        const OctetStr &engine = request.get_context_engine_id();
        if (engine.len() > 0) {
            p->contextEngineID = static_cast<u_char *>(malloc(engine.len()));
            if (p->contextEngineID) {
                memcpy(p->contextEngineID, engine.data(), engine.len());
                p->contextEngineIDLen = engine.len();
            }
        }
    } else {
        const CTarget &community = static_cast<const CTarget &>(*t->Target);
        const OctetStr &c =
            t->Command == SNMP_MSG_SET ? community.get_writecommunity() : community.get_readcommunity();
        p->community = static_cast<u_char *>(malloc(c.len() ? c.len() : 1));
        if (p->community) {
            memcpy(p->community, c.data(), c.len());
            p->community_len = c.len();
        }
    }
    for (const Vb &vb : request.vbs()) {
        int status = AddBinding(p, vb);
        if (status != SnmpStatus::Success) {
            snmp_free_pdu(p);
            return status;
        }
    }
    // The try time travels with each request; retries are part of the session's key.
    n->Session->timeout = static_cast<long>(t->Target->get_timeout()) * 10000L;
    int reqid = AsyncSend(n, p, t);
    if (reqid == 0) {
        snmp_free_pdu(p);
        return t->SendFailure;
    }
    t->RequestId = reqid;
    t->MessageId = p->msgid;
    t->InLibrary = true;
    t->Deadline = Clock::now() +
                  std::chrono::microseconds(n->Session->timeout) * (t->Target->get_retry() + 1) + WatchdogGrace;
    return SnmpStatus::Success;
}

// The library reports a send that fails at once through the callback before
// its send returns 0. That failure belongs to the send alone: the ticket is
// neither completed nor queued, and the caller answers for it.
int Snmp::Impl::AsyncSend(Native *n, netsnmp_pdu *p, Ticket *t)
{
    n->Session->s_snmp_errno = 0;
    t->Sending = true;
    t->SendFailure = 0;
    n->Sending = true;
    int reqid = snmp_sess_async_send(n->Handle, p, &Impl::LibraryCallback, t);
    n->Sending = false;
    t->Sending = false;
    if (reqid == 0 && t->SendFailure == 0) {
        int status = MapLibraryError(n->Session ? n->Session->s_snmp_errno : 0);
        t->SendFailure = status == SnmpStatus::Error ? SnmpStatus::TransportFailed : status;
    }
    return reqid;
}

// Engine ID discovery without blocking: an empty GET at noAuthNoPriv that the
// agent answers with a report carrying its engine ID.
void Snmp::Impl::StartDiscovery(Native *n)
{
    n->State = Native::Discovering;
    n->DiscoveryFinished = false;
    netsnmp_pdu *p = snmp_pdu_create(SNMP_MSG_GET);
    auto owned = std::make_unique<Ticket>();
    Ticket *t = owned.get();
    t->Owner = this;
    t->Session = n;
    t->Probe = true;
    t->Command = SNMP_MSG_GET;
    int reqid = 0;
    if (p) {
        p->version = SNMP_VERSION_3;
        p->securityModel = SNMP_SEC_MODEL_USM;
        p->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        p->securityName = static_cast<char *>(calloc(1, 1));
        p->securityNameLen = 0;
        reqid = AsyncSend(n, p, t);
        if (!reqid)
            snmp_free_pdu(p);
    }
    if (!reqid) {
        n->DiscoveryFinished = true;
        n->DiscoveryStatus = p ? t->SendFailure : SnmpStatus::ResourceUnavailable;
        return;
    }
    t->RequestId = reqid;
    t->MessageId = p->msgid;
    t->InLibrary = true;
    t->Deadline = Clock::now() + n->TryTime * (n->Retries + 1) + WatchdogGrace;
    ++n->Tickets;
    Tickets.emplace(t, std::move(owned));
}

void Snmp::Impl::FinishDiscovery(Native *n)
{
    n->DiscoveryFinished = false;
    int status = n->DiscoveryStatus;
    if (status == SnmpStatus::Success && n->Handle) {
        netsnmp_session *s = n->Session;
        ForgetCachedUser(s->securityEngineID, s->securityEngineIDLen, n->SecurityName);
        s->flags &= ~SNMP_FLAGS_USER_CREATED;
        if (usm_create_user_from_session(s) != SNMPERR_SUCCESS)
            status = SnmpStatus::UsmError;
    }
    n->State = status == SnmpStatus::Success ? Native::Ready : Native::Undiscovered;
    std::deque<Ticket *> waiting;
    waiting.swap(n->Waiting);
    for (Ticket *t : waiting) {
        int sent = status == SnmpStatus::Success ? SendNative(t, t->Request) : status;
        t->Request = Pdu();
        if (sent != SnmpStatus::Success)
            Complete(t, sent, nullptr);
    }
}

void Snmp::Impl::Complete(Ticket *t, int reason, const netsnmp_pdu *reply, bool headerTooWide)
{
    if (t->Completed)
        return;
    t->Completed = true;
    t->Reason = reason;
    if (reply)
        ReplyOf(reply, t->Reply, headerTooWide);
    if (t->Probe) {
        Native *n = t->Session;
        n->DiscoveryFinished = true;
        n->DiscoveryStatus = reason;
        t->Delivered = true;
        return;
    }
    if (!t->Sync)
        Ready.push_back(t);
}

void Snmp::Impl::Collect(Ticket *t)
{
    if (!t->Delivered || t->InLibrary)
        return;
    if (t->Session)
        --t->Session->Tickets;
    Tickets.erase(t);
}

int Snmp::Impl::LibraryCallback(int op, netsnmp_session *session, int, netsnmp_pdu *pdu, void *magic)
{
    Ticket *t = static_cast<Ticket *>(magic);
    if (!t)
        return 1;
    Impl *self = t->Owner;
    if (t->Sending) {
        if (op != NETSNMP_CALLBACK_OP_RESEND && t->SendFailure == 0) {
            int status = MapLibraryError(session ? session->s_snmp_errno : 0);
            t->SendFailure = status == SnmpStatus::Error ? SnmpStatus::TransportFailed : status;
        }
        return 1;
    }
    switch (op) {
    case NETSNMP_CALLBACK_OP_RESEND:
        // A retry of a v3 request may carry a new message ID.
        if (pdu)
            t->MessageId = pdu->msgid;
        // A retry that could not leave: the request fails now; the library keeps it
        // until its time-out.
        if (t->Session && t->Session->ResendFailure != 0) {
            const int failure = t->Session->ResendFailure;
            t->Session->ResendFailure = 0;
            self->Complete(t, failure, nullptr);
        }
        return 0;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        // A report or a security failure; the library may still hold the request.
        // A probe's report is what it asked for: wait for the message itself.
        if (t->Probe)
            return 1;
        if (pdu && pdu->command == SNMP_MSG_REPORT)
            self->Complete(t, ReportStatus(pdu), nullptr);
        else
            self->Complete(t, MapLibraryError(session ? session->s_snmp_errno : 0), nullptr);
        return 1;
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        t->InLibrary = false;
        if (self->Closing)
            self->Complete(t, SnmpStatus::SessionDestroyed, nullptr);
        else if (t->Probe)
            self->Complete(t, LearnEngineId(session, pdu) ? SnmpStatus::Success : ReportStatus(pdu), nullptr);
        else if (pdu && pdu->command == SNMP_MSG_REPORT)
            self->Complete(t, ReportStatus(pdu), nullptr);
        else if (pdu) {
            bool wide = false;
            if (t->Session) {
                const std::vector<long> &noted = t->Session->WideReplies;
                const long id = t->Session->V3 ? pdu->msgid : pdu->reqid;
                wide = std::find(noted.begin(), noted.end(), id) != noted.end();
            }
            self->Complete(t, SnmpStatus::AsyncResponse, pdu, wide);
        }
        else
            self->Complete(t, SnmpStatus::Error, nullptr);
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        t->InLibrary = false;
        self->Complete(t, self->Closing ? SnmpStatus::SessionDestroyed : SnmpStatus::Timeout, nullptr);
        break;
    case NETSNMP_CALLBACK_OP_SEND_FAILED: {
        t->InLibrary = false;
        int status = MapLibraryError(session ? session->s_snmp_errno : 0);
        self->Complete(t, status == SnmpStatus::Error ? SnmpStatus::TransportFailed : status, nullptr);
        break;
    }
    case NETSNMP_CALLBACK_OP_DISCONNECT:
        t->InLibrary = false;
        self->Complete(t, SnmpStatus::SessionDestroyed, nullptr);
        break;
    default:
        return 0;
    }
    if (t->Delivered && !self->Closing)
        self->Collect(t);
    return 1;
}

// Messages the library could not match to a request of its own: a report or
// security failure for a v3 request is matched by its message ID.
int Snmp::Impl::SessionCallback(int op, netsnmp_session *, int, netsnmp_pdu *pdu, void *magic)
{
    Impl *self = static_cast<Impl *>(magic);
    if (!self || !pdu || pdu->version != SNMP_VERSION_3)
        return 1;
    if (op != NETSNMP_CALLBACK_OP_SEC_ERROR &&
        !(op == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE && pdu->command == SNMP_MSG_REPORT))
        return 1;
    for (auto &entry : self->Tickets) {
        Ticket *t = entry.first;
        if (!t->Completed && t->InLibrary && t->MessageId == pdu->msgid) {
            self->Complete(t, pdu->command == SNMP_MSG_REPORT ? ReportStatus(pdu) : SnmpStatus::UsmError, nullptr);
            break;
        }
    }
    return 1;
}

void Snmp::Impl::CheckWatchdog()
{
    auto now = Clock::now();
    std::vector<Ticket *> &due = Scratch;
    due.clear();
    for (auto &entry : Tickets) {
        Ticket *t = entry.first;
        if (!t->Completed && t->Deadline != Clock::time_point() && now >= t->Deadline)
            due.push_back(t);
    }
    if (due.empty())
        return;
    std::vector<Ticket *> expired;
    expired.swap(due);
    for (Ticket *t : expired) {
        Native *n = t->Session;
        auto w = std::find(n->Waiting.begin(), n->Waiting.end(), t);
        if (w != n->Waiting.end())
            n->Waiting.erase(w);
        Complete(t, SnmpStatus::Timeout, nullptr);
        if (t->Probe)
            FinishDiscovery(n);
    }
}

void Snmp::Impl::Service(int maxWaitMs)
{
    std::vector<pollfd> &fds = PollFds;
    std::vector<Native *> &polled = Polled;
    fds.clear();
    polled.clear();
    long waitMs = maxWaitMs;
    auto now = Clock::now();
    for (auto &n : Natives) {
        if (!n->Handle)
            continue;
        int numfds = 0, block = 1;
        netsnmp_large_fd_set set;
        netsnmp_large_fd_set_init(&set, n->Socket >= 0 ? n->Socket + 1 : FD_SETSIZE);
        timeval tv{0, 0};
        // With block set the library reports its next time-out by clearing it;
        // otherwise it has nothing pending.
        snmp_sess_select_info2(n->Handle, &numfds, &set, &tv, &block);
        netsnmp_large_fd_set_cleanup(&set);
        if (!block)
            waitMs = std::min<long>(waitMs, tv.tv_sec * 1000L + (tv.tv_usec + 999) / 1000);
        if (n->Socket >= 0) {
            fds.push_back(pollfd{n->Socket, POLLIN, 0});
            polled.push_back(n.get());
        }
    }
    for (auto &entry : Tickets) {
        Ticket *t = entry.first;
        if (!t->Completed && t->Deadline != Clock::time_point()) {
            long ms = static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(t->Deadline - now).count()) + 1;
            waitMs = std::min<long>(waitMs, std::max<long>(ms, 0));
        }
    }
    if (waitMs < 0)
        waitMs = 0;
    int ready = fds.empty() ? 0 : poll(fds.data(), fds.size(), static_cast<int>(waitMs));
    if (fds.empty() && waitMs > 0) {
        timespec ts{waitMs / 1000, (waitMs % 1000) * 1000000L};
        nanosleep(&ts, nullptr);
    }
    if (ready > 0) {
        for (size_t i = 0; i < fds.size(); ++i) {
            // Drain what has queued up, a bounded number of datagrams at a time;
            // with one request in flight there is one reply to read.
            const int limit = polled[i]->Tickets > 1 ? 64 : 1;
            for (int count = 0; count < limit && (fds[i].revents & (POLLIN | POLLERR | POLLHUP)); ++count) {
                if (!polled[i]->Handle)
                    break;
                netsnmp_large_fd_set set;
                netsnmp_large_fd_set_init(&set, fds[i].fd + 1);
                NETSNMP_LARGE_FD_SET(fds[i].fd, &set);
                snmp_sess_read2(polled[i]->Handle, &set);
                netsnmp_large_fd_set_cleanup(&set);
                polled[i]->WideReplies.clear();
                fds[i].revents = 0;
                if (poll(&fds[i], 1, 0) <= 0)
                    break;
            }
        }
    }
    for (size_t i = 0; i < Natives.size(); ++i)
        if (Natives[i]->Handle)
            snmp_sess_timeout(Natives[i]->Handle);
    // A failed retry that no resend notice named stays the library's until it times out.
    for (auto &n : Natives)
        n->ResendFailure = 0;
    for (size_t i = 0; i < Natives.size(); ++i)
        if (Natives[i]->DiscoveryFinished)
            FinishDiscovery(Natives[i].get());
    CheckWatchdog();
    // Tickets the library has let go of since they were delivered.
    for (auto it = Tickets.begin(); it != Tickets.end();) {
        Ticket *t = it->first;
        if (t->Delivered && !t->InLibrary) {
            if (t->Session)
                --t->Session->Tickets;
            it = Tickets.erase(it);
        } else {
            ++it;
        }
    }
    CloseRetired();
}

void Snmp::Impl::Deliver()
{
    if (SocketsChanged) {
        SocketsChanged = false;
        if (Owner->OnSocketsChanged)
            Owner->OnSocketsChanged();
    }
    while (!Ready.empty()) {
        Ticket *t = Ready.front();
        Ready.pop_front();
        // Delivered only once the completion has returned: a nested wait inside
        // it must not free the reply it is reading.
        struct Done {
            Impl *Self;
            Ticket *T;
            ~Done()
            {
                T->Delivered = true;
                if (!Self->Closing)
                    Self->Collect(T);
            }
        } done{this, t};
        if (t->Callback)
            t->Callback(t->Reason, Owner, t->Reply, *t->Target, t->Data);
    }
}

// ---- USM users, boots file, message processing --------------------------------------------------

int usmAddUserName(const OctetStr &securityName, int authProtocol, int privProtocol, const OctetStr &authPassword,
                   const OctetStr &privPassword)
{
    size_t len = 0;
    if (!AuthProtocolOid(authProtocol, len))
        return SnmpStatus::UsmUnsupportedAuthProtocol;
    if (!PrivProtocolOid(privProtocol, len))
        return SnmpStatus::UsmUnsupportedPrivProtocol;
    UserCredentials &user = Users()[securityName.str()];
    if (user.Generation != 0 && user.AuthProtocol == authProtocol && user.PrivProtocol == privProtocol &&
        user.AuthPassword == authPassword.str() && user.PrivPassword == privPassword.str())
        return SnmpStatus::Success;
    user.AuthProtocol = authProtocol;
    user.PrivProtocol = privProtocol;
    user.AuthPassword = authPassword.str();
    user.PrivPassword = privPassword.str();
    user.Generation = ++UserGeneration;
    return SnmpStatus::Success;
}

namespace {

// A boots file holds a line per engine: anything larger is not one.
constexpr size_t BootsFileLimit = 1024 * 1024;

// The file's own lines, read without following a link and only when it is a regular
// file of bounded size. Missing: no lines.
int ReadBootsFile(const std::string &path, std::string &contents)
{
    std::string problem;
    switch (ReadRegularFile(path, BootsFileLimit, false, contents, problem)) {
    case FileRead::Ok: return SnmpStatus::BootsOk;
    case FileRead::Missing: return SnmpStatus::BootsFileOpenError;
    case FileRead::Refused: break;
    }
    return SnmpStatus::BootsFileRefused;
}

}  // namespace

int getBootCounter(const std::string &path, const OctetStr &engineId, unsigned &boots)
{
    boots = 0;
    std::string contents;
    const int read = ReadBootsFile(path, contents);
    if (read != SnmpStatus::BootsOk)
        return read;
    std::istringstream in(contents);
    const std::string key = Hex(engineId.str());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, value;
        if (!(fields >> id) || id != key)
            continue;
        char *end = nullptr;
        if (!(fields >> value))
            return SnmpStatus::BootsFileCorrupt;
        unsigned long v = std::strtoul(value.c_str(), &end, 10);
        if (*end != '\0' || value[0] == '-' || v > 2147483647UL)
            return SnmpStatus::BootsFileCorrupt;
        boots = static_cast<unsigned>(v);
        return SnmpStatus::BootsOk;
    }
    return SnmpStatus::BootsNoEntry;
}

int saveBootCounter(const std::string &path, const OctetStr &engineId, unsigned boots)
{
    const std::string key = Hex(engineId.str());
    std::string contents;
    const int read = ReadBootsFile(path, contents);
    if (read == SnmpStatus::BootsFileRefused)
        return read;
    std::string out;
    {
        std::istringstream in(contents);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string id;
            if (fields >> id && id == key)
                continue;
            out += line;
            out += '\n';
        }
    }
    out += key + " " + std::to_string(boots) + "\n";
    // Never written past what the next start reads: the file stays as it was.
    if (out.size() > BootsFileLimit)
        return SnmpStatus::BootsFileRefused;
    // Written to a new file of a name no one else can have chosen, beside the file,
    // and renamed over it: a failed write loses nothing, and no link or file already
    // there is ever opened for writing.
    std::string temp = NativePath(path) + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0)
        return SnmpStatus::BootsFileCreateError;
    size_t written = 0;
    while (written < out.size()) {
        const ssize_t n = write(fd, out.data() + written, out.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    if (close(fd) != 0 || written != out.size()) {
        unlink(temp.c_str());
        return SnmpStatus::BootsFileCreateError;
    }
    if (std::rename(temp.c_str(), NativePath(path).c_str()) != 0) {
        unlink(temp.c_str());
        return SnmpStatus::BootsFileRenameError;
    }
    return SnmpStatus::BootsOk;
}

int ParseReplyPdu(const std::string &bytes, Pdu &reply)
{
    InitLibrary();
    netsnmp_pdu *p = snmp_pdu_create(SNMP_MSG_RESPONSE);
    if (!p)
        return SnmpStatus::ResourceUnavailable;
    p->version = SNMP_VERSION_2c;
    std::vector<u_char> data(bytes.begin(), bytes.end());
    size_t length = data.size();
    const int parsed = data.empty() ? -1 : snmp_pdu_parse(p, data.data(), &length);
    long requestId = 0;
    bool tooWide = false;
    if (parsed == 0) {
        ReadPduHeader(data.data(), data.size(), requestId, tooWide);
        ReplyOf(p, reply, tooWide);
    }
    snmp_free_pdu(p);
    return parsed == 0 ? SnmpStatus::Success : SnmpStatus::MpParseError;
}

int mpInit(Snmp &session, const OctetStr &engineId, unsigned boots)
{
    session.set_local_engine(engineId, boots);
    return SnmpStatus::Success;
}

void SNMPProcessPendingEvents()
{
    // A completion may open or close sessions: walk a copy.
    std::vector<Snmp::Impl *> all = Snmp::Impl::All();
    for (Snmp::Impl *impl : all) {
        auto &now = Snmp::Impl::All();
        if (std::find(now.begin(), now.end(), impl) != now.end())
            impl->Owner->process_pending_events();
    }
}
