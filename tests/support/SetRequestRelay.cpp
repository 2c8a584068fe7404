/*
 * Relays SNMP datagrams between test clients and a local agent on one background thread, and
 * records the SNMPv1/v2c SET requests that pass through. The constructor binds the front socket on
 * a kernel-chosen loopback port, opens the wake pipe and starts run(). run() polls the pipe, the
 * front socket and one agent-connected socket per client address. fromClient maps the sender to
 * its Client, opening that socket on first contact, records the message through keep() and
 * forwards it; fromAgent sends each reply back to its client's address. The recorded list is
 * shared with the test thread under mutex_, while clients_ stays on the relay thread.
 */
#include "support/SetRequestRelay.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/snmp_impl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace vt_test {
namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    return addr;
}

// Compares only port and IPv4 address, the two fields that tell one UDP client from another;
// family and padding are not looked at.
bool sameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

// The message's version field, read before net-snmp sees it: a v3 message goes on unread.
long messageVersion(const unsigned char* data, size_t length)
{
    // Returns -1 for a message too short, not starting with a SEQUENCE, or whose first field is
    // not a one-octet INTEGER; keep() then records nothing. Example: after 0x30 0x82, i moves from
    // 1 past 0x82 and its two length octets to 4, where it expects 0x02 0x01 and then the version
    // octet.
    size_t i = 0;
    if (length < 2 || data[i++] != 0x30)
        return -1;
    if (data[i] & 0x80)
        i += 1 + (data[i] & 0x7f);   // long form of the length
    else
        ++i;
    // i + 3 > length keeps the tag, length and value octets inside the datagram before they are
    // read.
    if (i + 3 > length || data[i] != 0x02 || data[i + 1] != 1)
        return -1;
    return data[i + 2];
}

// Joins identifier parts with dots: {1,3,6} gives "1.3.6"; an empty list gives an empty string.
std::string dotted(const oid* parts, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i)
            text += '.';
        text += std::to_string(parts[i]);
    }
    return text;
}

// Two uppercase hex digits per byte, high nibble first: 0x0A becomes "0A". SimSetRecord::bytes()
// turns this text back into bytes.
std::string hexText(const unsigned char* bytes, size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// One varbind in the words and forms of the agent's own record (SimSetRecord).
SimSetRecord varbind(const netsnmp_variable_list* v)
{
    // The 32-bit types are masked to their low 32 bits as unsigned, so they print as
    // 0..4294967295. Counter64 joins its halves: high 1 and low 5 give 4294967301. An unlisted
    // type keeps its numeric tag as "type-N" with an empty value.
    SimSetRecord r;
    r.oid = dotted(v->name, v->name_length);
    switch (v->type) {
    case ASN_INTEGER:
        r.type = "integer";
        r.value = std::to_string(*v->val.integer);
        break;
    case ASN_GAUGE:
        r.type = "gauge";
        r.value = std::to_string(static_cast<unsigned long>(*v->val.integer) & 0xffffffffUL);
        break;
    case ASN_COUNTER:
        r.type = "counter";
        r.value = std::to_string(static_cast<unsigned long>(*v->val.integer) & 0xffffffffUL);
        break;
    case ASN_TIMETICKS:
        r.type = "timeticks";
        r.value = std::to_string(static_cast<unsigned long>(*v->val.integer) & 0xffffffffUL);
        break;
    case ASN_COUNTER64:
        r.type = "counter64";
        r.value = std::to_string((static_cast<unsigned long long>(v->val.counter64->high) << 32)
                                 | (v->val.counter64->low & 0xffffffffUL));
        break;
    case ASN_IPADDRESS:
        r.type = "ipaddress";
        // Each address byte prints in decimal, separated by dots.
        for (size_t i = 0; i < v->val_len; ++i)
            r.value += (i ? "." : "") + std::to_string(v->val.string[i]);
        break;
    case ASN_OBJECT_ID:
        r.type = "objectid";
        // val_len counts bytes, so it is divided by the size of one oid to get the number of
        // parts.
        r.value = dotted(v->val.objid, v->val_len / sizeof(oid));
        break;
    case ASN_OCTET_STR:
        r.type = "octet";
        r.value = hexText(v->val.string, v->val_len);
        break;
    case ASN_OPAQUE:
        r.type = "opaque";
        r.value = hexText(v->val.string, v->val_len);
        break;
    case ASN_NULL:
        r.type = "null";
        break;
    default:
        r.type = "type-" + std::to_string(v->type);
        break;
    }
    return r;
}

}  // namespace

// Binding port 0 lets the kernel choose; getsockname reads back the chosen port for port(). A
// failure in socket, bind, getsockname or pipe2 closes the front socket and throws before any
// thread exists.
SetRequestRelay::SetRequestRelay(int agentPort) : agentPort_(agentPort)
{
    front_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    if (front_ < 0 || bind(front_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || getsockname(front_, reinterpret_cast<sockaddr*>(&addr), &len) != 0
        || pipe2(wake_, O_CLOEXEC) != 0) {
        const std::string reason = strerror(errno);
        if (front_ >= 0)
            close(front_);
        throw std::runtime_error("simulated switch: no relay socket: " + reason);
    }
    port_ = ntohs(addr.sin_port);
    // The thread starts last, once every descriptor it polls is open.
    thread_ = std::thread([this] { run(); });
}

SetRequestRelay::~SetRequestRelay()
{
    const char stop = 's';
    // One byte on the wake pipe makes run() return; join waits for that before any socket it polls
    // is closed.
    if (write(wake_[1], &stop, 1) != 1) {
        // The pipe cannot be full or closed while the thread runs; close() below ends it anyway.
    }
    thread_.join();
    for (const Client& c : clients_)
        close(c.socket);
    close(front_);
    close(wake_[0]);
    close(wake_[1]);
}

std::vector<SimSetRequest> SetRequestRelay::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void SetRequestRelay::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

// The poll set is rebuilt on each pass because fromClient may add clients: slot 0 is the wake
// pipe, slot 1 the front socket, slot 2+i the socket of clients_[i]. A poll error other than EINTR
// ends the thread.
void SetRequestRelay::run()
{
    for (;;) {
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {front_, POLLIN, 0}};
        for (const Client& c : clients_)
            fds.push_back({c.socket, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        // Replies first: a client that waits has priority over new requests.
        const size_t known = clients_.size();
        // known is the count polled this pass, so fds[i + 2] still matches clients_[i] even after
        // fromClient appends a client.
        for (size_t i = 0; i < known; ++i)
            if (fds[i + 2].revents)
                fromAgent(clients_[i]);
        if (fds[1].revents)
            fromClient();
    }
}

void SetRequestRelay::fromClient()
{
    // 65536 bytes holds any UDP payload, so no datagram is cut short.
    unsigned char buf[65536];
    sockaddr_in from{};
    socklen_t len = sizeof from;
    const ssize_t n = recvfrom(front_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n <= 0)
        return;
    size_t index = 0;
    // Linear search by sender address. A new address gets its own socket connected to the agent,
    // so the agent sees a separate peer and its replies return on that socket alone.
    while (index < clients_.size() && !sameAddress(clients_[index].address, from))
        ++index;
    if (index == clients_.size()) {
        int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in agent = loopback(agentPort_);
        if (s < 0)
            return;
        if (connect(s, reinterpret_cast<sockaddr*>(&agent), sizeof agent) != 0) {
            close(s);
            return;
        }
        // index already equals the old size, so after push_back it names the new client.
        clients_.push_back({from, s});
    }
    // The request is recorded before it is forwarded, so it is kept even when the send fails.
    keep(index, buf, static_cast<size_t>(n));
    // A lost datagram is what UDP may do; the client's retry covers it.
    (void)send(clients_[index].socket, buf, static_cast<size_t>(n), 0);
}

void SetRequestRelay::fromAgent(const Client& client)
{
    unsigned char buf[65536];
    // A connected UDP socket only receives the agent's datagrams; n <= 0 covers errors such as a
    // refused port.
    const ssize_t n = recv(client.socket, buf, sizeof buf, 0);
    if (n <= 0)
        return;   // the agent has gone (refused): its clients time out as without a relay
    (void)sendto(front_, buf, static_cast<size_t>(n), 0, reinterpret_cast<const sockaddr*>(&client.address),
                 sizeof client.address);
}

void SetRequestRelay::keep(size_t client, const unsigned char* data, size_t length)
{
    // Only v1 and v2c carry a plain community and PDU; anything else, including -1 from a
    // malformed header, is forwarded without a record.
    const long version = messageVersion(data, length);
    if (version != SNMP_VERSION_1 && version != SNMP_VERSION_2c)
        return;
    // The net-snmp parsers take a writable buffer, so they work on a copy; rest counts the bytes
    // still unparsed and each call updates it.
    std::vector<unsigned char> copy(data, data + length);
    unsigned char community[256];
    size_t communityLength = sizeof community;
    long parsedVersion = 0;
    size_t rest = length;
    unsigned char* pduData = snmp_comstr_parse(copy.data(), &rest, community, &communityLength, &parsedVersion);
    if (!pduData)
        return;
    // calloc zeroes the PDU so snmp_pdu_parse starts from empty fields; from here on both branches
    // end at snmp_free_pdu.
    auto* pdu = static_cast<netsnmp_pdu*>(calloc(1, sizeof(netsnmp_pdu)));
    if (!pdu)
        return;
    pdu->version = parsedVersion;
    // Only SET requests are kept; GETs and PDUs that fail to parse pass through unrecorded.
    if (snmp_pdu_parse(pdu, pduData, &rest) == 0 && pdu->command == SNMP_MSG_SET) {
        SimSetRequest request;
        request.community.assign(reinterpret_cast<const char*>(community), communityLength);
        request.requestId = pdu->reqid;
        for (const netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable)
            request.varbinds.push_back(varbind(v));
        std::lock_guard<std::mutex> lock(mutex_);
        // A retry by the same client reuses its request id, so the pair of client index and id
        // admits it once; the same id from another client counts as a new request.
        if (seen_.insert({client, request.requestId}).second)
            requests_.push_back(std::move(request));
    }
    snmp_free_pdu(pdu);
}

}  // namespace vt_test
