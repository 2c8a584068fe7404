/*
 * Converts value texts to and from flat byte layouts keyed by syntax code, and cuts fixed-size or
 * rest-of-value parts out of such bytes. PartSize is the shared table. EncodePartialData,
 * DecodePartialData and ExtractPart raise -511 for codes it does not know, and ExtractPart uses
 * its sizes as the length to cut. Multi-byte numbers are written least significant byte first,
 * except the 16-bit kinds, which go most significant first. Text parsing and formatting go through
 * the codec's Vt helpers, so these bytes read and write the same text forms as the bindings do.
 */
#include "snmp_access/VtPartialData.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "snmp_access/SnmpValues.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPVarList.h"
#include "snmp_access/util/VtDateTime.h"
#include "snmp_access/util/VtEditConstraint.h"

namespace {

// Error codes handed to VtRaise; the header states which call raises which.
constexpr int kBadSyntax = -511;
constexpr int kBadValue = -518;
constexpr int kOutOfRange = -519;

using namespace VtSyntax;

// Bytes a syntax needs when decoded and takes when cut out: -1 for the
// rest-of-value syntaxes, -2 for a code this codec does not know.
int PartSize(int32_t syntax) {
    switch (syntax) {
    case boolean: case integer: case ipaddress: case nsapaddr:
    case counter: case guage: case uinteger: case timeticks:
        return 4;
    case counter64: case double_: case bcdatetime:
        return 8;
    case macaddress:
        return 6;
    case datetime:
        return 11;
    case ipv6address:
        return 16;
    case bool8: case int8: case uint8:
        return 1;
    case bool16: case int16: case uint16:
        return 2;
    case null:
        return 0;
    // These have no fixed length: ExtractPart takes everything from the offset on, and
    // DecodePartialData only needs the value to be non-empty.
    case bitstr: case octetstr: case objectid: case opaque: case displaystr:
        return -1;
    default:
        return -2;
    }
}

// Writes the lowest bytes of v, least significant first; higher bits are dropped, so PutLE(out,
// 0x1234, 1) adds only 0x34.
void PutLE(std::string &out, uint64_t v, int bytes) {
    for (int k = 0; k < bytes; ++k)
        out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Most significant first: PutBE(out, 0x1234, 2) adds 0x12 then 0x34.
void PutBE(std::string &out, uint64_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; --k)
        out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Requires at + bytes <= b.size(); DecodePartialData checks the length before each read.
uint64_t GetLE(const std::string &b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int k = 0; k < bytes; ++k)
        v |= uint64_t(static_cast<unsigned char>(b[at + size_t(k)])) << (8 * k);
    return v;
}

uint64_t GetBE(const std::string &b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int k = 0; k < bytes; ++k)
        v = (v << 8) | static_cast<unsigned char>(b[at + size_t(k)]);
    return v;
}

// Reinterprets the bits through memcpy without converting the value: 1.0 gives its IEEE pattern,
// not 1.
uint64_t DoubleBits(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

double BitsDouble(uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// A 64-bit counter from a real-number text. Read with the extended precision
// so that every counter value up to 2^64-1 survives; out-of-range values are
// clamped instead of converted undefined.
uint64_t Counter64FromText(const std::string &text) {
    size_t k = 0;
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t'))
        ++k;
    const char *first = text.data() + k;
    const char *last = text.data() + text.size();
    // from_chars accepts a minus sign but not a plus, so a leading '+' is stepped over here.
    if (first < last && *first == '+')
        ++first;
    long double v = 0;
    const auto res = std::from_chars(first, last, v, std::chars_format::fixed | std::chars_format::scientific);
    // An exponent too large for long double clamps by sign: a negative text gives 0, any other
    // text gives UINT64_MAX.
    if (res.ec == std::errc::result_out_of_range)
        return (first < last && *first == '-') ? 0 : UINT64_MAX;
    // Parse failures, NaN, zero and negative values all give 0, as for "-5" or "abc".
    if (res.ec != std::errc() || std::isnan(v) || v <= 0)
        return 0;
    if (v >= 18446744073709551615.0L)
        return UINT64_MAX;
    // Truncates toward zero: "12.9" gives 12.
    return static_cast<uint64_t>(v);
}

}  // namespace

bool VtIsDottedQuad(const std::string &text) {
    int numbers = 0;
    size_t k = 0;
    while (true) {
        int digits = 0;
        int value = 0;
        // The digits < 4 bound stops after a fourth digit so the check below can reject it:
        // "1234.1.1.1" fails with digits at 4.
        while (k < text.size() && text[k] >= '0' && text[k] <= '9' && digits < 4) {
            value = value * 10 + (text[k] - '0');
            ++digits;
            ++k;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return false;
        if (++numbers == 4)
            return k == text.size();
        if (k >= text.size() || text[k] != '.')
            return false;
        ++k;
    }
}

std::string EncodeTypedPartialData(const std::string &text, int32_t syntax) {
    // The empty text and the binding marks skip the check, so they encode exactly as
    // EncodePartialData would encode them.
    if ((syntax == ipaddress || syntax == nsapaddr) && !text.empty() && !VtIsBindingMark(text) &&
        !VtIsDottedQuad(text))
        VtRaise(kBadValue);
    return EncodePartialData(text, syntax);
}

std::string EncodePartialData(const std::string &text, int32_t syntax) {
    if (PartSize(syntax) == -2)
        VtRaise(kBadSyntax);
    std::string out;
    // Both the null code and the "(NULL)" mark give no bytes, which DecodePartialData reads back
    // as "(NULL)", or as the empty text for a display string.
    if (syntax == null || text == "(NULL)")
        return out;
    switch (syntax) {
    case boolean:
        // Only the exact text "true" encodes as 1; anything else, "TRUE" included, gives 0.
        PutLE(out, text == "true" ? 1 : 0, 4);
        break;
    case bool8:
        PutLE(out, text == "true" ? 1 : 0, 1);
        break;
    case bool16:
        PutBE(out, text == "true" ? 1 : 0, 2);
        break;
    case integer: case counter: case guage: case uinteger:
        // The leading number is cut to its low 32 bits, so "-1" becomes FF FF FF FF and the signed
        // and unsigned kinds share one layout.
        PutLE(out, uint32_t(VtLeadingNumber(text)), 4);
        break;
    case timeticks:
        PutLE(out, VtTimeTicksFromText(text), 4);
        break;
    case counter64: {
        const uint64_t v = Counter64FromText(text);
        // The low 32-bit half goes first, so the eight bytes form one little-endian 64-bit value,
        // as DecodePartialData reads it.
        PutLE(out, uint32_t(v), 4);
        PutLE(out, uint32_t(v >> 32), 4);
        break;
    }
    case double_:
        PutLE(out, DoubleBits(VtRealFromText(text)), 8);
        break;
    case bcdatetime:
        PutLE(out, DoubleBits(VtCalendarFromText(text)), 8);
        break;
    case datetime: {
        VtDateTime dt(text);
        // The year is put into the octet order the struct's bytes carry, as in the codec's
        // DateTimeOctets; DecodePartialData swaps it back after copying.
        dt.SwapYearBytes();
        out.assign(reinterpret_cast<const char *>(&dt), sizeof dt);
        break;
    }
    case ipaddress: case nsapaddr: {
        Oid o(text);
        // One byte per sub-identifier, keeping only its low byte; EncodeTypedPartialData refuses
        // numbers above 255 before this point.
        for (size_t k = 0; k < o.len(); ++k)
            out += static_cast<char>(o[k] & 0xFF);
        break;
    }
    case objectid: {
        Oid o(text);
        // Four little-endian bytes per sub-identifier, so "1.3" gives eight bytes.
        for (size_t k = 0; k < o.len(); ++k)
            PutLE(out, o[k], 4);
        break;
    }
    case bitstr: case octetstr: case opaque: case macaddress: case ipv6address:
        out = VtHexToOctets(text);
        break;
    case displaystr:
        out = text;
        break;
    case int8: case uint8:
        PutLE(out, uint64_t(VtLeadingNumber(text)), 1);
        break;
    case int16: case uint16:
        // The 16-bit kinds are most significant first, unlike the 32- and 64-bit kinds.
        PutBE(out, uint64_t(VtLeadingNumber(text)), 2);
        break;
    }
    return out;
}

std::string DecodePartialData(const std::string &bytes, int32_t syntax) {
    const int size = PartSize(syntax);
    if (size == -2)
        VtRaise(kBadSyntax);
    if (syntax == null)
        return "(NULL)";
    if (bytes.empty())
        return syntax == displaystr ? "" : "(NULL)";
    // An eight-octet DateAndTime has no zone; it is read with the default zone.
    const size_t need = syntax == datetime ? 8 : size < 0 ? 0 : size_t(size);
    // The rest-of-value codes need nothing here, because the empty case has already returned.
    if (bytes.size() < need)
        VtRaise(kBadValue);
    switch (syntax) {
    case boolean:
        return GetLE(bytes, 0, 4) ? "true" : "false";
    case bool8:
        return bytes[0] ? "true" : "false";
    case bool16:
        return GetBE(bytes, 0, 2) ? "true" : "false";
    case integer:
        // The same four bytes read signed for integer and unsigned for the counters: FF FF FF FF
        // gives -1 or 4294967295.
        return std::to_string(int32_t(uint32_t(GetLE(bytes, 0, 4))));
    case counter: case guage: case uinteger:
        return std::to_string(uint32_t(GetLE(bytes, 0, 4)));
    case timeticks:
        return VtTimeTicksText(uint32_t(GetLE(bytes, 0, 4)));
    case counter64:
        return VtCounter64Text(GetLE(bytes, 0, 4) | (GetLE(bytes, 4, 4) << 32));
    case double_:
        return VtRealText(BitsDouble(GetLE(bytes, 0, 8)));
    case bcdatetime:
        return VtCalendarText(BitsDouble(GetLE(bytes, 0, 8)));
    case datetime: {
        VtDateTime dt;
        // At most the struct's size is copied; further bytes are ignored.
        std::memcpy(&dt, bytes.data(), std::min(bytes.size(), sizeof dt));
        dt.SwapYearBytes();
        return dt.ToText();
    }
    case ipaddress: case nsapaddr:
        // Only the first four bytes are used; any further bytes are ignored.
        return std::to_string(uint8_t(bytes[0])) + "." + std::to_string(uint8_t(bytes[1])) + "." +
               std::to_string(uint8_t(bytes[2])) + "." + std::to_string(uint8_t(bytes[3]));
    case objectid: {
        // Only whole 32-bit groups make sub-identifiers.
        if (bytes.size() % 4)
            VtRaise(kBadValue);
        std::string s;
        for (size_t k = 0; k < bytes.size(); k += 4) {
            if (k)
                s += '.';
            s += std::to_string(uint32_t(GetLE(bytes, k, 4)));
        }
        return s;
    }
    case bitstr: case octetstr: case opaque: case macaddress: case ipv6address:
        return VtHexText(bytes);
    case displaystr:
        return std::string(bytes.c_str());  // a zero byte ends the text
    case int8:
        // A byte of 0xFF reads as -1 for int8 and as 255 for uint8.
        return std::to_string(int(int8_t(uint8_t(bytes[0]))));
    case uint8:
        return std::to_string(int(uint8_t(bytes[0])));
    case int16:
        return std::to_string(int(int16_t(uint16_t(GetBE(bytes, 0, 2)))));
    case uint16:
        return std::to_string(unsigned(GetBE(bytes, 0, 2)));
    }
    VtRaise(kBadSyntax);
}

std::string ExtractPart(const std::string &bytes, int offset, int32_t syntax) {
    const int size = PartSize(syntax);
    if (size == -2)
        VtRaise(kBadSyntax);
    // Empty input returns before the offset is checked, so even a negative offset gives no bytes
    // here.
    if (bytes.empty() || syntax == null)
        return std::string();
    if (offset < 0)
        VtRaise(kOutOfRange);
    const size_t at = size_t(offset);
    if (size < 0) {
        // An offset past the end has nothing to cut out.
        if (at > bytes.size())
            VtRaise(kOutOfRange);
        return bytes.substr(at);
    }
    // A fixed part must lie fully inside: with ten bytes, a uint16 at offset 8 covers bytes 8 and
    // 9, while at offset 9 it raises -519. A datetime part is cut as eleven bytes here, though
    // DecodePartialData accepts eight.
    if (at + size_t(size) > bytes.size())
        VtRaise(kOutOfRange);
    return bytes.substr(at, size_t(size));
}
