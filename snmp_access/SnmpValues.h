// Small SNMP value types used by the access library: identifiers, octet
// strings, addresses, the numeric SMI types, variable bindings and PDUs.
// They hold values only; the engine adapter turns them into the wire library's
// structures, so nothing here includes a network library header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// SMI tags carried by a binding (the ASN.1 tag of its value).
constexpr uint8_t SmiInteger = 0x02;
constexpr uint8_t SmiOctetString = 0x04;
constexpr uint8_t SmiNull = 0x05;
constexpr uint8_t SmiObjectId = 0x06;
constexpr uint8_t SmiIpAddress = 0x40;
constexpr uint8_t SmiCounter32 = 0x41;
constexpr uint8_t SmiGauge32 = 0x42;
constexpr uint8_t SmiTimeTicks = 0x43;
constexpr uint8_t SmiOpaque = 0x44;
constexpr uint8_t SmiCounter64 = 0x46;
constexpr uint8_t SmiNoSuchObject = 0x80;
constexpr uint8_t SmiNoSuchInstance = 0x81;
constexpr uint8_t SmiEndOfMibView = 0x82;

// An object identifier. Printed and parsed as dotted decimal without a
// leading dot, because table walks compare identifier texts.
class Oid {
public:
    Oid() = default;
    // Parses dotted decimal; one leading dot is accepted. A text that is not
    // dotted decimal, or a sub-identifier above 2^32-1, gives an invalid Oid.
    explicit Oid(const std::string &dotted);
    explicit Oid(const char *dotted);
    Oid(const uint32_t *ids, size_t count);

    bool valid() const { return Valid; }
    size_t len() const { return Ids.size(); }
    bool empty() const { return Ids.empty(); }
    uint32_t operator[](size_t i) const { return Ids[i]; }
    uint32_t &operator[](size_t i) { return Ids[i]; }
    const std::vector<uint32_t> &ids() const { return Ids; }

    // Dotted decimal, no leading dot; the empty text for an empty Oid.
    std::string get_printable() const;

    Oid &operator+=(uint32_t id);
    Oid &operator+=(const Oid &tail);
    // Appends a dotted text; an invalid text makes the whole Oid invalid.
    Oid &operator+=(const std::string &dotted);

    // Compares the first n sub-identifiers of both (fewer when one is
    // shorter, the shorter then ordering first): <0, 0 or >0.
    int nCompare(size_t n, const Oid &other) const;
    // True when this Oid starts with all of prefix's sub-identifiers.
    bool starts_with(const Oid &prefix) const;
    // Removes the last n sub-identifiers (all when n exceeds the length).
    void trim(size_t n = 1);

    friend bool operator==(const Oid &a, const Oid &b) { return a.Ids == b.Ids && a.Valid == b.Valid; }
    friend bool operator!=(const Oid &a, const Oid &b) { return !(a == b); }
    // Lexicographic order of sub-identifiers, as in a MIB walk.
    friend bool operator<(const Oid &a, const Oid &b) { return a.Ids < b.Ids; }
    friend bool operator>(const Oid &a, const Oid &b) { return b < a; }
    friend bool operator<=(const Oid &a, const Oid &b) { return !(b < a); }
    friend bool operator>=(const Oid &a, const Oid &b) { return !(a < b); }

private:
    bool Parse(const std::string &dotted);
    std::vector<uint32_t> Ids;
    bool Valid = true;
};

// Orders two dotted texts as their Oids would order, without building them (a walk
// compares every answer with the last one): order <0, 0 or >0. False when either
// text is not one an Oid accepts.
bool CompareDottedOids(const std::string &a, const std::string &b, int &order);

// A binary-safe octet string.
class OctetStr {
public:
    OctetStr() = default;
    OctetStr(const std::string &bytes) : Bytes(bytes) {}
    OctetStr(const char *text) : Bytes(text ? text : "") {}
    OctetStr(const unsigned char *data, size_t n) : Bytes(reinterpret_cast<const char *>(data), n) {}

    size_t len() const { return Bytes.size(); }
    const unsigned char *data() const { return reinterpret_cast<const unsigned char *>(Bytes.data()); }
    unsigned char operator[](size_t i) const { return static_cast<unsigned char>(Bytes[i]); }
    const std::string &str() const { return Bytes; }
    bool valid() const { return true; }

    friend bool operator==(const OctetStr &a, const OctetStr &b) { return a.Bytes == b.Bytes; }
    friend bool operator!=(const OctetStr &a, const OctetStr &b) { return a.Bytes != b.Bytes; }

private:
    std::string Bytes;
};

// An IPv4 address, the value of an SMI IpAddress.
class IpAddress {
public:
    IpAddress() = default;
    // Dotted quad "a.b.c.d", each part 0..255; anything else is invalid.
    explicit IpAddress(const std::string &dotted);
    explicit IpAddress(const char *dotted) : IpAddress(std::string(dotted ? dotted : "")) {}
    IpAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d) : Octets{a, b, c, d}, Valid(true) {}
    // From the four octets of a received value; any other length is invalid.
    static IpAddress FromOctets(const std::string &bytes);

    bool valid() const { return Valid; }
    uint8_t operator[](size_t i) const { return Octets[i]; }
    std::string octets() const { return std::string(reinterpret_cast<const char *>(Octets), 4); }
    // "a.b.c.d"; "0.0.0.0" when invalid.
    std::string get_printable() const;

    friend bool operator==(const IpAddress &a, const IpAddress &b) {
        return a.Valid == b.Valid && a.octets() == b.octets();
    }

private:
    uint8_t Octets[4] = {0, 0, 0, 0};
    bool Valid = false;
};

// A transport address: host (an IP address, or a DNS name resolved on
// construction) and UDP port.
class UdpAddress {
public:
    UdpAddress() = default;
    // "host" or "host/port". Names are resolved here; an unresolvable name,
    // or an empty text, gives an invalid address.
    explicit UdpAddress(const std::string &text);
    explicit UdpAddress(const char *text) : UdpAddress(std::string(text ? text : "")) {}

    bool valid() const { return Valid; }
    void set_port(uint16_t port) { Port = port; }
    uint16_t get_port() const { return Port; }
    // The resolved numeric address without the port (IPv4 dotted or IPv6 text).
    const std::string &get_host() const { return Host; }
    bool is_ipv6() const { return Ipv6; }
    // "host/port".
    std::string get_printable() const;

private:
    std::string Host;
    uint16_t Port = 0;
    bool Valid = false;
    bool Ipv6 = false;
};

// Whatever address the reply came from, kept as its printable text.
class GenAddress {
public:
    GenAddress() = default;
    GenAddress(const UdpAddress &a) : Text(a.get_printable()), Valid(a.valid()) {}
    explicit GenAddress(const std::string &printable) : Text(printable), Valid(!printable.empty()) {}
    bool valid() const { return Valid; }
    const std::string &get_printable() const { return Text; }

private:
    std::string Text;
    bool Valid = false;
};

// Numeric SMI values: plain wrappers that keep the tag apart.
class SnmpInt32 {
public:
    SnmpInt32(int32_t v = 0) : Value(v) {}
    operator int32_t() const { return Value; }
private:
    int32_t Value;
};

class SnmpUInt32 {
public:
    SnmpUInt32(uint32_t v = 0) : Value(v) {}
    operator uint32_t() const { return Value; }
private:
    uint32_t Value;
};

class Counter32 : public SnmpUInt32 { public: using SnmpUInt32::SnmpUInt32; };
class Gauge32 : public SnmpUInt32 { public: using SnmpUInt32::SnmpUInt32; };
class TimeTicks : public SnmpUInt32 { public: using SnmpUInt32::SnmpUInt32; };

class Counter64 {
public:
    Counter64(uint64_t v = 0) : Value(v) {}
    Counter64(uint32_t high, uint32_t low) : Value((uint64_t(high) << 32) | low) {}
    operator uint64_t() const { return Value; }
    uint32_t high() const { return uint32_t(Value >> 32); }
    uint32_t low() const { return uint32_t(Value); }
private:
    uint64_t Value;
};

// One variable binding: an identifier and a value with its SMI tag.
// set_syntax only sets the tag; every set_value sets the tag of its kind.
class Vb {
public:
    Vb() = default;
    explicit Vb(const Oid &oid) : Id(oid) {}

    void set_oid(const Oid &oid) { Id = oid; }
    const Oid &get_oid() const { return Id; }
    std::string get_printable_oid() const { return Id.get_printable(); }

    void set_syntax(uint8_t tag) { Tag = tag; }
    uint8_t get_syntax() const { return Tag; }

    void set_value(const SnmpInt32 &v) { Clear(SmiInteger); Signed = v; }
    void set_value(int32_t v) { Clear(SmiInteger); Signed = v; }
    void set_value(const Counter32 &v) { Clear(SmiCounter32); Unsigned = v; }
    void set_value(const Gauge32 &v) { Clear(SmiGauge32); Unsigned = v; }
    void set_value(const SnmpUInt32 &v) { Clear(SmiGauge32); Unsigned = v; }
    void set_value(const TimeTicks &v) { Clear(SmiTimeTicks); Unsigned = v; }
    void set_value(const Counter64 &v) { Clear(SmiCounter64); Wide = v; }
    void set_value(const OctetStr &v) { Clear(SmiOctetString); Bytes = v.str(); }
    void set_value(const IpAddress &v) { Clear(SmiIpAddress); Bytes = v.octets(); }
    void set_value(const Oid &v) { Clear(SmiObjectId); OidValue = v; }
    // Opaque carries its own encoded octets.
    void set_opaque(const std::string &bytes) { Clear(SmiOpaque); Bytes = bytes; }
    void set_null() { Clear(SmiNull); }
    // One of the SNMPv2 exceptions noSuchObject, noSuchInstance, endOfMibView.
    void set_exception(uint8_t tag) { Clear(tag); }

    // Each get returns false, leaving out unchanged, when the value is not of
    // that kind. Counter32, Gauge32 and TimeTicks all read as an unsigned.
    bool get_value(int32_t &out) const;
    bool get_value(uint32_t &out) const;
    bool get_value(Counter64 &out) const;
    bool get_value(OctetStr &out) const;
    bool get_value(IpAddress &out) const;
    bool get_value(Oid &out) const;

    // True for a NULL value and for the SNMPv2 exceptions.
    bool is_null_or_exception() const;
    bool is_exception() const {
        return Tag == SmiNoSuchObject || Tag == SmiNoSuchInstance || Tag == SmiEndOfMibView;
    }

private:
    void Clear(uint8_t tag) {
        Tag = tag; Signed = 0; Unsigned = 0; Wide = 0; Bytes.clear(); OidValue = Oid();
    }
    Oid Id;
    uint8_t Tag = SmiNull;
    int32_t Signed = 0;
    uint32_t Unsigned = 0;
    uint64_t Wide = 0;
    std::string Bytes;   // octet string, opaque, IpAddress (4 octets)
    Oid OidValue;
};

// A request or reply: bindings, error status and index, request id, and the
// SNMPv3 security level, context name and context engine ID.
class Pdu {
public:
    Pdu() = default;

    Pdu &operator+=(const Vb &vb) { Vbs.push_back(vb); return *this; }
    Pdu &operator+=(Vb &&vb) { Vbs.push_back(std::move(vb)); return *this; }
    void reserve_vbs(size_t n) { Vbs.reserve(n); }
    int get_vb_count() const { return int(Vbs.size()); }
    // False when index is out of range.
    bool get_vb(Vb &out, int index) const;
    const Vb &get_vb(int index) const { return Vbs.at(size_t(index)); }
    bool set_vb(const Vb &vb, int index);
    void clear_vbs() { Vbs.clear(); }
    const std::vector<Vb> &vbs() const { return Vbs; }

    int32_t get_error_status() const { return ErrorStatus; }
    void set_error_status(int32_t s) { ErrorStatus = s; }
    int32_t get_error_index() const { return ErrorIndex; }
    void set_error_index(int32_t i) { ErrorIndex = i; }
    int32_t get_request_id() const { return RequestId; }
    void set_request_id(int32_t id) { RequestId = id; }

    int32_t get_security_level() const { return SecurityLevel; }
    void set_security_level(int32_t level) { SecurityLevel = level; }
    const OctetStr &get_context_name() const { return ContextName; }
    void set_context_name(const OctetStr &name) { ContextName = name; }
    const OctetStr &get_context_engine_id() const { return ContextEngineId; }
    void set_context_engine_id(const OctetStr &id) { ContextEngineId = id; }

private:
    std::vector<Vb> Vbs;
    int32_t ErrorStatus = 0;
    int32_t ErrorIndex = 0;
    int32_t RequestId = 0;
    int32_t SecurityLevel = 1;
    OctetStr ContextName;
    OctetStr ContextEngineId;
};
