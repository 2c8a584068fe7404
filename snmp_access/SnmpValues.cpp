/*
 * Implements the SNMP value types declared alongside: Oid parsing, printing and ordering, IPv4 and
 * UDP address parsing, and typed reads of bindings and PDU slots. One scanner, NextSubId, reads
 * dotted decimal for both Oid::Parse and CompareDottedOids, so the text comparison accepts exactly
 * the texts an Oid accepts. UdpAddress resolves names through getaddrinfo in its constructor, so
 * building one can wait on the resolver. Vb getters check the stored SMI tag before copying the
 * matching field, and Pdu accessors check the index before touching the vector.
 */
#include "snmp_access/SnmpValues.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <cstring>

// ---- Oid ------------------------------------------------------------------

Oid::Oid(const std::string &dotted) { Valid = Parse(dotted); }

// A null pointer is read as an empty text and takes the same parse as the string constructor.
Oid::Oid(const char *dotted) { Valid = Parse(dotted ? dotted : ""); }

// Copies count sub-identifiers as given; no text is checked, so Valid keeps its default true.
Oid::Oid(const uint32_t *ids, size_t count) : Ids(ids, ids + count) {}

namespace {

// The next sub-identifier of a dotted text from position i: 1 read, 0 at the end, -1 not
// dotted decimal (one dot between sub-identifiers, none trailing, each at most 2^32-1).
int NextSubId(const std::string &s, size_t &i, uint32_t &id)
{
    const size_t n = s.size();
    if (i >= n)
        return 0;
    // Each sub-identifier must start with a digit, so a doubled or stray dot as in "1..3" gives
    // -1.
    if (s[i] < '0' || s[i] > '9')
        return -1;
    uint64_t v = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + uint64_t(s[i] - '0');
        // Checked after every digit in 64-bit arithmetic, so "4294967295" is accepted and
        // "4294967296" is refused before v can overflow.
        if (v > 0xFFFFFFFFull)
            return -1;
        ++i;
    }
    if (i < n) {
        // A separator must be a dot with more text after it: "1.3." fails here because its dot is
        // last.
        if (s[i] != '.' || i + 1 == n)
            return -1;
        ++i;
    }
    id = uint32_t(v);
    return 1;
}

// Where the sub-identifiers start: after one leading dot; npos for a lone dot.
size_t DottedStart(const std::string &s)
{
    if (s.empty() || s[0] != '.')
        return 0;
    // ".1.3" starts reading at 1; "." alone has no sub-identifiers and is refused.
    return s.size() == 1 ? std::string::npos : 1;
}

}  // namespace

bool Oid::Parse(const std::string &dotted) {
    Ids.clear();
    size_t i = DottedStart(dotted);
    if (i == std::string::npos)
        return false;
    // The dot count plus one is an upper bound on the number of sub-identifiers.
    Ids.reserve(size_t(std::count(dotted.begin(), dotted.end(), '.')) + 1);
    for (;;) {
        uint32_t id = 0;
        const int r = NextSubId(dotted, i, id);
        if (r == 0)
            return true;
        if (r < 0) {
            // Cleared so a refused text leaves an empty, invalid Oid instead of a partial prefix.
            Ids.clear();
            return false;
        }
        Ids.push_back(id);
    }
}

std::string Oid::get_printable() const {
    std::string s;
    s.reserve(Ids.size() * 4);
    // Sixteen bytes exceed the ten digits of the largest uint32, so to_chars always has room.
    char digits[16];
    for (size_t i = 0; i < Ids.size(); ++i) {
        if (i)
            s += '.';
        const auto end = std::to_chars(digits, digits + sizeof digits, Ids[i]).ptr;
        s.append(digits, size_t(end - digits));
    }
    return s;
}


bool CompareDottedOids(const std::string &a, const std::string &b, int &order)
{
    size_t i = DottedStart(a), j = DottedStart(b);
    if (i == std::string::npos || j == std::string::npos)
        return false;
    // Stays 0 while the texts agree; the first difference fixes it.
    order = 0;
    for (;;) {
        uint32_t x = 0, y = 0;
        // Both texts advance every round; once one has ended, its NextSubId keeps returning 0
        // while the other goes on.
        const int ra = NextSubId(a, i, x), rb = NextSubId(b, j, y);
        if (ra < 0 || rb < 0)
            return false;
        if (ra == 0 && rb == 0)
            return true;
        // Both are read to their end: a bad tail makes the pair incomparable.
        if (order == 0)
            order = ra == 0 ? -1 : rb == 0 ? 1 : x < y ? -1 : x > y ? 1 : 0;
    }
}

Oid &Oid::operator+=(uint32_t id) {
    Ids.push_back(id);
    return *this;
}

Oid &Oid::operator+=(const Oid &tail) {
    Ids.insert(Ids.end(), tail.Ids.begin(), tail.Ids.end());
    // Appending an invalid tail makes the whole Oid invalid.
    Valid = Valid && tail.Valid;
    return *this;
}

Oid &Oid::operator+=(const std::string &dotted) {
    return *this += Oid(dotted);
}

int Oid::nCompare(size_t n, const Oid &other) const {
    const size_t m = std::min({n, Ids.size(), other.Ids.size()});
    for (size_t i = 0; i < m; ++i) {
        if (Ids[i] != other.Ids[i])
            return Ids[i] < other.Ids[i] ? -1 : 1;
    }
    // All n requested sub-identifiers matched, so longer tails beyond n do not count.
    if (m == n)
        return 0;
    if (Ids.size() == other.Ids.size())
        return 0;
    return Ids.size() < other.Ids.size() ? -1 : 1;
}

bool Oid::starts_with(const Oid &prefix) const {
    if (prefix.Ids.size() > Ids.size())
        return false;
    // The size check above keeps std::equal within this Oid's range.
    return std::equal(prefix.Ids.begin(), prefix.Ids.end(), Ids.begin());
}

void Oid::trim(size_t n) {
    // Length 5 with trim(2) leaves 3; trim(7) leaves an empty Oid.
    Ids.resize(n >= Ids.size() ? 0 : Ids.size() - n);
}

// ---- IpAddress --------------------------------------------------------------

IpAddress::IpAddress(const std::string &dotted) {
    // Parts are gathered locally, so any failure returns with Octets still zero and Valid false.
    uint8_t parts[4] = {0, 0, 0, 0};
    int part = 0;
    size_t i = 0;
    const size_t n = dotted.size();
    while (part < 4) {
        if (i >= n || dotted[i] < '0' || dotted[i] > '9')
            return;
        unsigned v = 0;
        size_t digits = 0;
        while (i < n && dotted[i] >= '0' && dotted[i] <= '9') {
            v = v * 10 + unsigned(dotted[i] - '0');
            // At most three digits and a value up to 255: "256" and "0001" fail, "001" passes.
            if (++digits > 3 || v > 255)
                return;
            ++i;
        }
        parts[part++] = uint8_t(v);
        if (part < 4) {
            if (i >= n || dotted[i] != '.')
                return;
            ++i;
        }
    }
    if (i != n)
        return;
    std::copy(parts, parts + 4, Octets);
    Valid = true;
}

IpAddress IpAddress::FromOctets(const std::string &bytes) {
    IpAddress a;
    if (bytes.size() != 4)
        return a;
    for (int i = 0; i < 4; ++i)
        a.Octets[i] = uint8_t(bytes[size_t(i)]);
    a.Valid = true;
    return a;
}

std::string IpAddress::get_printable() const {
    return std::to_string(Octets[0]) + "." + std::to_string(Octets[1]) + "." +
           std::to_string(Octets[2]) + "." + std::to_string(Octets[3]);
}

// ---- UdpAddress -------------------------------------------------------------

UdpAddress::UdpAddress(const std::string &text) {
    std::string host = text;
    // "host/port"; a port that is not a number 0..65535 makes it invalid.
    const size_t slash = text.rfind('/');
    if (slash != std::string::npos) {
        host = text.substr(0, slash);
        const std::string p = text.substr(slash + 1);
        // At most five digits keeps stoul in range; "70000" passes here and is refused by the
        // range check below.
        if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos)
            return;
        const unsigned long v = std::stoul(p);
        if (v > 65535)
            return;
        Port = uint16_t(v);
    }
    if (host.empty())
        return;
    // A name may carry no control characters or blanks; the resolver gets it as is.
    for (unsigned char c : host)
        if (c <= ' ' || c == 0x7F)
            return;

    // Sixteen bytes hold an IPv6 address, so one buffer serves both inet_pton calls.
    unsigned char buf[16];
    if (inet_pton(AF_INET, host.c_str(), buf) == 1) {
        char out[INET_ADDRSTRLEN];
        // The round trip stores the canonical text, so "0:0::1" becomes "::1".
        inet_ntop(AF_INET, buf, out, sizeof out);
        Host = out;
        Valid = true;
        return;
    }
    if (inet_pton(AF_INET6, host.c_str(), buf) == 1) {
        char out[INET6_ADDRSTRLEN];
        inet_ntop(AF_INET6, buf, out, sizeof out);
        Host = out;
        Ipv6 = true;
        Valid = true;
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *res = nullptr;
    // A name that does not resolve leaves the address invalid and Host empty.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res)
        return;
    // Prefer an IPv4 address, as agents are usually reached over IPv4.
    const addrinfo *pick = res;
    // The first IPv4 entry wins; with none, the first entry of the list is kept.
    for (const addrinfo *p = res; p; p = p->ai_next)
        if (p->ai_family == AF_INET) {
            pick = p;
            break;
        }
    // Zero-filled so an entry of neither family leaves Host empty and Valid false.
    char out[INET6_ADDRSTRLEN] = {0};
    if (pick->ai_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(pick->ai_addr)->sin_addr, out, sizeof out);
        Valid = true;
    } else if (pick->ai_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(pick->ai_addr)->sin6_addr, out, sizeof out);
        Ipv6 = true;
        Valid = true;
    }
    // Freed only after the text was copied into out, since pick points into res.
    freeaddrinfo(res);
    Host = out;
}

std::string UdpAddress::get_printable() const {
    return Host + "/" + std::to_string(Port);
}

// ---- Vb -----------------------------------------------------------------------

bool Vb::get_value(int32_t &out) const {
    if (Tag != SmiInteger)
        return false;
    out = Signed;
    return true;
}

bool Vb::get_value(uint32_t &out) const {
    // These three tags share the Unsigned field, so reading one cannot tell them apart.
    if (Tag != SmiCounter32 && Tag != SmiGauge32 && Tag != SmiTimeTicks)
        return false;
    out = Unsigned;
    return true;
}

bool Vb::get_value(Counter64 &out) const {
    if (Tag != SmiCounter64)
        return false;
    out = Counter64(Wide);
    return true;
}

bool Vb::get_value(OctetStr &out) const {
    if (Tag != SmiOctetString && Tag != SmiOpaque)
        return false;
    // An Opaque value reads back as its raw encoded octets.
    out = OctetStr(Bytes);
    return true;
}

bool Vb::get_value(IpAddress &out) const {
    if (Tag != SmiIpAddress)
        return false;
    // Returns true even when Bytes is not four octets; out then reports valid() false.
    out = IpAddress::FromOctets(Bytes);
    return true;
}

bool Vb::get_value(Oid &out) const {
    if (Tag != SmiObjectId)
        return false;
    out = OidValue;
    return true;
}

bool Vb::is_null_or_exception() const {
    return Tag == SmiNull || is_exception();
}

// ---- Pdu ----------------------------------------------------------------------

bool Pdu::get_vb(Vb &out, int index) const {
    // The negative check comes before the cast, which would otherwise wrap to a huge index.
    if (index < 0 || size_t(index) >= Vbs.size())
        return false;
    out = Vbs[size_t(index)];
    return true;
}

bool Pdu::set_vb(const Vb &vb, int index) {
    if (index < 0 || size_t(index) >= Vbs.size())
        return false;
    Vbs[size_t(index)] = vb;
    return true;
}
