/*
 * A scripted SNMP agent for tests: a UDP socket on a system-chosen loopback port, served by a
 * background thread that polls in 50 ms steps, parses each datagram into a Request and sends back
 * whatever the Answer callback returns. Static helpers build BER-encoded replies from type, length
 * and content elements, up to v1/v2c responses and a v3 discovery report, while Parse and the
 * file-local readers decode incoming messages down to the binding names. Parsed requests are
 * appended under mutex_ so that received() can copy them from the test thread. The destructor sets
 * stop_ and joins the thread before closing the socket.
 */
#include "support/CraftedAgent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace vt_test {

namespace {

// BER length: below 128 it is a single byte; otherwise a byte of 0x80 plus the number of
// big-endian length bytes that follow. Example: 300 is 0x012C, giving 0x82 0x01 0x2C.
std::string Length(size_t n)
{
    if (n < 0x80)
        return std::string(1, static_cast<char>(n));
    std::string digits;
    for (; n > 0; n >>= 8)
        digits.insert(digits.begin(), static_cast<char>(n & 0xFF));
    return std::string(1, static_cast<char>(0x80 | digits.size())) + digits;
}

// One element of bytes at pos: its type and content; pos moves past it.
bool ReadTlv(const std::string &bytes, size_t &pos, uint8_t &type, std::string &content)
{
    // Needs at least the type byte and the first length byte.
    if (pos + 2 > bytes.size())
        return false;
    type = static_cast<uint8_t>(bytes[pos++]);
    size_t len = static_cast<uint8_t>(bytes[pos++]);
    // Long form: the low seven bits count the length bytes; a count of zero, a count above four,
    // or a count running past the end is rejected.
    if (len & 0x80) {
        size_t count = len & 0x7F;
        if (count == 0 || count > 4 || pos + count > bytes.size())
            return false;
        len = 0;
        while (count-- > 0)
            len = (len << 8) | static_cast<uint8_t>(bytes[pos++]);
    }
    // Written as len > size - pos so that a huge declared length cannot overflow a sum; pos never
    // exceeds size here.
    if (len > bytes.size() - pos)
        return false;
    content = bytes.substr(pos, len);
    pos += len;
    return true;
}

bool ReadInteger(const std::string &bytes, size_t &pos, long &value)
{
    uint8_t type = 0;
    std::string content;
    // Only an INTEGER element with one to sizeof(long) content bytes is accepted.
    if (!ReadTlv(bytes, pos, type, content) || type != 0x02 || content.empty() || content.size() > sizeof(long))
        return false;
    // The first byte is sign-extended and the rest are shifted in unsigned. Example: bytes FF 38
    // give -1, then -200.
    long v = static_cast<signed char>(content[0]);
    for (size_t i = 1; i < content.size(); ++i)
        v = static_cast<long>((static_cast<unsigned long>(v) << 8) | static_cast<uint8_t>(content[i]));
    value = v;
    return true;
}

// Each sub-identifier is base-128, with the high bit set on every byte but its last. The first one
// packs the first two parts as x*40+y, with x capped at 2, so 43 decodes as 1.3 and 100 as 2.20.
// Empty content gives an empty string.
std::string DottedOid(const std::string &content)
{
    std::string out;
    unsigned long sub = 0;
    bool first = true;
    for (char ch : content) {
        const uint8_t c = static_cast<uint8_t>(ch);
        sub = (sub << 7) | (c & 0x7F);
        if (c & 0x80)
            continue;
        if (first) {
            const unsigned long x = sub < 80 ? sub / 40 : 2;
            out = std::to_string(x) + "." + std::to_string(sub - x * 40);
            first = false;
        } else {
            out += "." + std::to_string(sub);
        }
        sub = 0;
    }
    return out;
}

}  // namespace

std::string CraftedAgent::Tlv(uint8_t type, const std::string &content)
{
    return std::string(1, static_cast<char>(type)) + Length(content.size()) + content;
}

std::string CraftedAgent::Integer(long value, uint8_t type)
{
    // Two's complement, shortest form.
    std::string bytes;
    unsigned long v = static_cast<unsigned long>(value);
    for (size_t i = 0; i < sizeof(long); ++i) {
        bytes.insert(bytes.begin(), static_cast<char>(v & 0xFF));
        v >>= 8;
    }
    // Strips a leading 00 or FF while the next byte's top bit still carries the same sign.
    // Example: 200 stops at 00 C8, because dropping the 00 would make it read as negative.
    while (bytes.size() > 1 && ((bytes[0] == 0 && !(bytes[1] & 0x80)) ||
                                (static_cast<uint8_t>(bytes[0]) == 0xFF && (bytes[1] & 0x80))))
        bytes.erase(bytes.begin());
    return Tlv(type, bytes);
}

std::string CraftedAgent::OctetString(const std::string &text) { return Tlv(0x04, text); }

std::string CraftedAgent::Null() { return Tlv(0x05, std::string()); }

// The text is split at dots with strtoul, so an empty or non-numeric part becomes 0. The first two
// parts merge as first*40+second, so 1.3 becomes 43, and each value is written base-128 with the
// high bit on every byte but the last. A text with a single part is encoded on its own.
std::string CraftedAgent::ObjectId(const std::string &dotted)
{
    std::vector<unsigned long> subs;
    for (size_t start = 0; start < dotted.size();) {
        const size_t dot = dotted.find('.', start);
        subs.push_back(std::strtoul(dotted.substr(start, dot - start).c_str(), nullptr, 10));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    std::string content;
    for (size_t i = subs.size() >= 2 ? 1 : 0; i < subs.size(); ++i) {
        unsigned long sub = i == 1 ? subs[0] * 40 + subs[1] : subs[i];
        std::string enc(1, static_cast<char>(sub & 0x7F));
        for (sub >>= 7; sub > 0; sub >>= 7)
            enc.insert(enc.begin(), static_cast<char>(0x80 | (sub & 0x7F)));
        content += enc;
    }
    return Tlv(0x06, content);
}

// Each binding is a sequence of the OID and the caller's already-encoded value; the request's id,
// the given error status and index, and the request's version and community wrap them, under a
// fixed PDU tag.
std::string CraftedAgent::Response(const Request &request, long errorStatus, long errorIndex,
                                   const std::vector<std::pair<std::string, std::string>> &bindings)
{
    std::string list;
    for (const auto &b : bindings)
        list += Tlv(0x30, ObjectId(b.first) + b.second);
    const std::string pdu = Tlv(0xA2, Integer(request.requestId) + Integer(errorStatus) + Integer(errorIndex) +
                                          Tlv(0x30, list));
    return Tlv(0x30, Integer(request.version) + OctetString(request.community) + pdu);
}

// Sends every requested OID back with the same encoded value, for example Null() for each.
std::string CraftedAgent::Echo(const Request &request, long errorStatus, long errorIndex, const std::string &value)
{
    std::vector<std::pair<std::string, std::string>> bindings;
    for (const std::string &oid : request.oids)
        bindings.emplace_back(oid, value);
    return Response(request, errorStatus, errorIndex, bindings);
}

std::string CraftedAgent::V3Message(const std::string &version, const std::string &globalData,
                                    const std::string &engineId, const std::string &userName,
                                    const std::string &scopedPdu)
{
    // Engine boots and time, no authentication or privacy parameters.
    const std::string security = Tlv(0x30, OctetString(engineId) + Integer(1) + Integer(1) + OctetString(userName) +
                                               OctetString("") + OctetString(""));
    // The security parameters travel as an octet string holding the encoded sequence, so they are
    // wrapped twice.
    return Tlv(0x30, version + Tlv(0x30, globalData) + OctetString(security) + scopedPdu);
}

std::string CraftedAgent::V3GlobalData(long messageId)
{
    // Maximum size, no flags (noAuthNoPriv, nothing to report), the user-based model.
    return Integer(messageId) + Integer(65507) + OctetString(std::string(1, '\0')) + Integer(3);
}

// Answers a v3 request with a report that echoes its request id and message id and carries the
// given engine id both in the security parameters and as the context engine id, with one binding
// of a counter valued 1.
std::string CraftedAgent::DiscoveryReport(const Request &request, const std::string &engineId)
{
    const std::string unknownEngineIds =
        Tlv(0x30, Tlv(0x30, ObjectId("1.3.6.1.6.3.15.1.1.4.0") + Integer(1, 0x41)));
    const std::string pdu = Tlv(0xA8, Integer(request.requestId) + Integer(0) + Integer(0) + unknownEngineIds);
    return V3Message(Integer(3), V3GlobalData(request.messageId), engineId, request.userName,
                     Tlv(0x30, OctetString(engineId) + OctetString("") + pdu));
}

// Only an outer sequence is accepted. A v3 message yields message id, engine id, user name and
// context fields, and any other version yields the community. The first malformed element returns
// false and can leave request partly filled.
bool CraftedAgent::Parse(const std::string &bytes, Request &request)
{
    size_t pos = 0;
    uint8_t type = 0;
    std::string message, community, pdu;
    if (!ReadTlv(bytes, pos, type, message) || type != 0x30)
        return false;
    // Offsets restart at 0 because the readers now walk the extracted content, not the whole
    // datagram.
    pos = 0;
    if (!ReadInteger(message, pos, request.version))
        return false;
    if (request.version == 3) {
        // Global data, security parameters, then the scoped PDU in clear.
        std::string global, security, usm, scoped, flags;
        size_t at = 0;
        if (!ReadTlv(message, pos, type, global) || type != 0x30 || !ReadInteger(global, at, request.messageId) ||
            !ReadTlv(message, pos, type, security) || type != 0x04 || !ReadTlv(message, pos, type, scoped) ||
            type != 0x30)
            return false;
        at = 0;
        long boots = 0, time = 0;
        if (!ReadTlv(security, at, type, usm) || type != 0x30)
            return false;
        at = 0;
        // Boots and time are read only to step past them.
        if (!ReadTlv(usm, at, type, request.engineId) || !ReadInteger(usm, at, boots) || !ReadInteger(usm, at, time) ||
            !ReadTlv(usm, at, type, request.userName))
            return false;
        at = 0;
        if (!ReadTlv(scoped, at, type, request.contextEngineId) || !ReadTlv(scoped, at, type, request.contextName) ||
            !ReadTlv(scoped, at, type, pdu))
            return false;
    } else {
        if (!ReadTlv(message, pos, type, community) || type != 0x04)
            return false;
        request.community = community;
        if (!ReadTlv(message, pos, type, pdu))
            return false;
    }
    // In both branches type now holds the tag of the last element read, the PDU.
    request.pduType = type;
    size_t at = 0;
    long status = 0, index = 0;
    std::string list;
    // Error status and index are read only to step past them.
    if (!ReadInteger(pdu, at, request.requestId) || !ReadInteger(pdu, at, status) || !ReadInteger(pdu, at, index) ||
        !ReadTlv(pdu, at, type, list) || type != 0x30)
        return false;
    size_t lp = 0;
    while (lp < list.size()) {
        std::string binding, name;
        if (!ReadTlv(list, lp, type, binding) || type != 0x30)
            return false;
        size_t bp = 0;
        if (!ReadTlv(binding, bp, type, name) || type != 0x06)
            return false;
        // Only the name of each binding is decoded; its value is never read.
        request.oids.push_back(DottedOid(name));
    }
    // The raw bytes are stored only once the whole message has parsed.
    request.bytes = bytes;
    return true;
}

CraftedAgent::CraftedAgent(Answer answer) : answer_(std::move(answer))
{
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd_ < 0)
        throw std::runtime_error("crafted agent: no socket");
    // The zeroed address leaves port 0, so bind takes a free loopback port, and getsockname
    // reports which one was chosen.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        close(fd_);
        throw std::runtime_error("crafted agent: cannot bind a loopback port");
    }
    port_ = ntohs(addr.sin_port);
    // The thread starts last, after fd_ and port_ are set, since Serve uses fd_.
    thread_ = std::thread([this] { Serve(); });
}

CraftedAgent::~CraftedAgent()
{
    // Serve checks stop_ after each poll of at most 50 ms, so the join waits about one poll plus
    // any answer already running.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    close(fd_);
}

// Returns a copy under the lock so that tests can inspect requests while Serve keeps appending.
std::vector<CraftedAgent::Request> CraftedAgent::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void CraftedAgent::Serve()
{
    // 64 KiB is large enough for any UDP datagram over IPv4.
    std::string buffer(65536, '\0');
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // A timeout or an error just loops back to check stop_ again.
        if (poll(&p, 1, 50) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = recvfrom(fd_, &buffer[0], buffer.size(), 0, reinterpret_cast<sockaddr *>(&from), &len);
        if (n <= 0)
            continue;
        // requests_ counts every datagram received, including ones Parse rejects; those are
        // neither recorded nor answered.
        ++requests_;
        Request request;
        if (!Parse(buffer.substr(0, static_cast<size_t>(n)), request))
            continue;
        {
            // The request is recorded before answer_ runs, so a test sees it even when no reply is
            // sent.
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(request);
        }
        const std::string reply = answer_(request);
        // An empty answer sends nothing, so the client gets no reply to that request.
        if (!reply.empty())
            sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr *>(&from), len);
    }
}

}  // namespace vt_test
