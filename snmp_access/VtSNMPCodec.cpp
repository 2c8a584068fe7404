/*
 * Converts between the value texts of a VtSNMPVarList's items and SNMP variable bindings, and
 * between key-column values and the dotted sub-identifier suffix of a table row's instance. Values
 * pass through the item's option list in both directions: RawValue turns a shown caption back into
 * the value before encoding, and StoreValue turns a decoded value into its caption. The case is
 * chosen by the item's numeric Syntax code; codes 72 to 77 all travel in bindings as octet
 * strings. VtDecodeIndex walks the key columns in order, each part consuming the front of the
 * suffix and returning the rest, and VtEncodeIndex joins the parts back into a suffix. The text
 * helpers are also used by the partial-data code.
 */
#include "snmp_access/VtSNMPCodec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/DateTime.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/util/VtDateTime.h"

namespace {

constexpr int kBadSyntax = -511;
constexpr int kBadKeyCount = -514;
constexpr int kBadValue = -518;

// The mark for a missing value; VtValueToVb compares the caption-mapped text against it.
const char *const kNull = "(NULL)";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Strips only spaces and tabs at both ends, not line breaks.
std::string Trimmed(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// The sub-identifiers of a dotted text; false when it is not one.
bool ParseSubIds(const std::string &text, std::vector<uint32_t> &out) {
    Oid o(text);
    if (!o.valid())
        return false;
    out = o.ids();
    return true;
}

// Joins the sub-identifiers from index from on. A from at or past the end gives the empty text, as
// when an index part uses the whole suffix.
std::string JoinSubIds(const std::vector<uint32_t> &ids, size_t from = 0) {
    std::string s;
    for (size_t k = from; k < ids.size(); ++k) {
        if (k > from)
            s += '.';
        s += std::to_string(ids[k]);
    }
    return s;
}

// A dot is added only between sub-identifiers, so the first one starts the part.
void AppendSubId(std::string &part, uint64_t id) {
    if (!part.empty())
        part += '.';
    part += std::to_string(id);
}

// Octets travel in the instance one per sub-identifier.
void AppendOctets(std::string &part, const std::string &octets) {
    for (unsigned char c : octets)
        AppendSubId(part, c);
}

// Keeps the low byte of each sub-identifier, so 300 gives 44. The caller must make sure that from
// plus count sub-identifiers exist.
std::string OctetsOf(const std::vector<uint32_t> &ids, size_t from, size_t count) {
    std::string s;
    s.reserve(count);
    for (size_t k = from; k < from + count; ++k)
        s += static_cast<char>(ids[k] & 0xFF);
    return s;
}

// IEEE double in memory order, least significant octet first.
std::string DoubleOctets(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    std::string s(8, '\0');
    for (int k = 0; k < 8; ++k)
        s[size_t(k)] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    return s;
}

// Reads the first eight octets; callers check the length first, and VtValueFromVb raises -518
// below eight.
double DoubleFromOctets(const std::string &s) {
    uint64_t bits = 0;
    for (int k = 0; k < 8; ++k)
        bits |= uint64_t(static_cast<unsigned char>(s[size_t(k)])) << (8 * k);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The inverse of DoubleHalves: low holds bits 0 to 31 and high holds bits 32 to 63, the order in
// which the index carries them.
double DoubleFromHalves(uint32_t low, uint32_t high) {
    const uint64_t bits = (uint64_t(high) << 32) | low;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void DoubleHalves(double v, uint32_t &low, uint32_t &high) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    low = uint32_t(bits);
    high = uint32_t(bits >> 32);
}

// The eleven DateAndTime octets, year most significant first, from a text.
std::string DateTimeOctets(const std::string &text) {
    VtDateTime dt(text);
    dt.SwapYearBytes();
    return std::string(reinterpret_cast<const char *>(&dt), sizeof dt);
}

// Received DateAndTime octets: 8 (no zone, the default zone kept) or more.
std::string DateTimeText(const std::string &octets) {
    // Fewer than eight octets raise -518; octets beyond the struct's size are ignored.
    if (octets.size() < 8)
        VtRaise(kBadValue);
    VtDateTime dt;
    std::memcpy(&dt, octets.data(), std::min(octets.size(), sizeof dt));
    dt.SwapYearBytes();
    return dt.ToText();
}

// Item i's Value after the option list's CaptionToValue.
std::string RawValue(const VtSNMPVarList &list, int i) {
    const VtSNMPVarItem *item = list.Item(i);
    // Without an option list the value is stored exactly as shown.
    return item->Options ? item->Options->CaptionToValue(item->Value) : item->Value;
}

void StoreValue(VtSNMPVarList &list, int i, const std::string &text) {
    VtSNMPVarItem *item = list.Item(i);
    item->Value = item->Options ? item->Options->ValueToCaption(text) : text;
}

bool LastImplied(const VtSNMPVarList &list, int i) {
    // Only the last key column can be implied; the flag on any earlier key is not consulted here.
    return i + 1 == list.PKeyCount && list.IsImplied(i);
}

}  // namespace

// ---- Text forms ---------------------------------------------------------------

std::string VtHexText(const std::string &octets) {
    // Uppercase, two digits per octet, no separators: octets 0x0A 0xBC give "0ABC".
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(octets.size() * 2);
    for (unsigned char c : octets) {
        s += digits[c >> 4];
        s += digits[c & 0x0F];
    }
    return s;
}

// Spaces and tabs anywhere are dropped first, so "0A BC" reads as "0ABC".
std::string VtHexToOctets(const std::string &text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c))
            digits += c;
    // A character that is not a hex digit counts as 0: "G1" gives 0x01.
    auto value = [](char c) -> unsigned {
        if (c >= '0' && c <= '9') return unsigned(c - '0');
        if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
        if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
        return 0;
    };
    std::string out;
    size_t k = 0;
    // With an odd digit count the first digit forms an octet on its own: "ABC" gives 0x0A 0xBC.
    if (digits.size() % 2) {
        out += static_cast<char>(value(digits[0]));
        k = 1;
    }
    for (; k + 1 < digits.size(); k += 2)
        out += static_cast<char>((value(digits[k]) << 4) | value(digits[k + 1]));
    return out;
}

std::string VtTimeTicksText(uint32_t t) {
    // t counts hundredths of a second and 8640000 of them make a day. For 9000000: d is 1, r is
    // 360000, h is 1, giving "1 day 1:00:00.00".
    const unsigned long d = t / 8640000UL;
    const unsigned long r = t % 8640000UL;
    const unsigned long h = r / 360000UL;
    const unsigned long m = (r % 360000UL) / 6000UL;
    const unsigned long s = (r % 6000UL) / 100UL;
    const unsigned long c = r % 100UL;
    char buf[64];
    if (d == 0)
        std::snprintf(buf, sizeof buf, "%lu:%02lu:%02lu.%02lu", h, m, s, c);
    else if (d == 1)
        std::snprintf(buf, sizeof buf, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, c);
    else
        std::snprintf(buf, sizeof buf, "%lu days, %lu:%02lu:%02lu.%02lu", d, h, m, s, c);
    return buf;
}

uint32_t VtTimeTicksFromText(const std::string &text) {
    uint64_t total = 0;
    std::string rest = text;
    // "days" is looked for before "day" so that the skipped word length matches the text; the
    // number before the word counts whole days.
    size_t p = rest.find("days");
    size_t wordLen = 4;
    if (p == std::string::npos) {
        p = rest.find("day");
        wordLen = 3;
    }
    if (p != std::string::npos) {
        total += uint64_t(VtLeadingNumber(rest.substr(0, p))) * 8640000ULL;
        rest = rest.substr(p + wordLen);
    }
    // Drops everything up to the comma that follows the day word.
    p = rest.find(',');
    if (p != std::string::npos)
        rest = rest.substr(p + 1);
    // Worked example: "2 days, 3:04:05.06" gives 17280000 + 1080000 + 24000 + 500 + 6 = 18384506.
    p = rest.find(':');
    if (p != std::string::npos) {
        total += uint64_t(VtLeadingNumber(rest.substr(0, p))) * 360000ULL;
        rest = rest.substr(p + 1);
        p = rest.find(':');
        if (p != std::string::npos) {
            total += uint64_t(VtLeadingNumber(rest.substr(0, p))) * 6000ULL;
            rest = rest.substr(p + 1);
        }
    }
    // Seconds and hundredths are read only on either side of a point; the returned total keeps its
    // low 32 bits.
    p = rest.find('.');
    if (p != std::string::npos) {
        total += uint64_t(VtLeadingNumber(rest.substr(0, p))) * 100ULL;
        total += uint64_t(VtLeadingNumber(rest.substr(p + 1)));
    }
    return uint32_t(total);
}

std::string VtCounter64Text(uint64_t v) { return std::to_string(v); }

// Skips leading blanks, takes an optional sign, then reads digits up to the first non-digit: "
// -12abc" gives -12 and "abc" gives 0.
int64_t VtLeadingNumber(const std::string &text) {
    size_t k = 0;
    while (k < text.size() && IsBlank(text[k]))
        ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        negative = text[k] == '-';
        ++k;
    }
    uint64_t v = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
        v = v * 10 + uint64_t(text[k] - '0');  // wraps, never undefined
    return static_cast<int64_t>(negative ? 0 - v : v);
}

// A negative text keeps its 64-bit two's-complement bits: "-1" gives UINT64_MAX.
uint64_t VtLeadingUInt64(const std::string &text) { return static_cast<uint64_t>(VtLeadingNumber(text)); }

// Copies the sign, digits, point and a complete exponent into a separate buffer, so trailing text
// is ignored: "1.5e" and "1.5kg" give 1.5, while "." and "abc" give 0.
double VtRealFromText(const std::string &text) {
    size_t k = 0;
    const size_t n = text.size();
    while (k < n && IsBlank(text[k]))
        ++k;
    std::string number;
    if (k < n && (text[k] == '+' || text[k] == '-')) {
        if (text[k] == '-')
            number += '-';
        ++k;
    }
    size_t digits = 0;
    while (k < n && text[k] >= '0' && text[k] <= '9') {
        number += text[k++];
        ++digits;
    }
    if (k < n && text[k] == '.') {
        number += text[k++];
        while (k < n && text[k] >= '0' && text[k] <= '9') {
            number += text[k++];
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent only counts when digits follow it.
    if (k < n && (text[k] == 'e' || text[k] == 'E')) {
        size_t e = k + 1;
        std::string exponent = "e";
        if (e < n && (text[e] == '+' || text[e] == '-'))
            exponent += text[e++];
        size_t expDigits = 0;
        while (e < n && text[e] >= '0' && text[e] <= '9') {
            exponent += text[e++];
            ++expDigits;
        }
        if (expDigits)
            number += exponent;
    }
    double v = 0.0;
    // from_chars ignores the locale: the point is always the decimal separator.
    // An out-of-range exponent leaves v as set here.
    auto res = std::from_chars(number.data(), number.data() + number.size(), v);
    // On out-of-range, a minus after the 'e' marks underflow: "1e999" gives HUGE_VAL and "-1e-999"
    // gives -0.0.
    if (res.ec == std::errc::result_out_of_range) {
        const bool neg = number[0] == '-';
        const size_t ePos = number.find('e');
        const bool tiny = ePos != std::string::npos && number.find('-', ePos) != std::string::npos;
        v = tiny ? 0.0 : (neg ? -HUGE_VAL : HUGE_VAL);
        if (tiny && neg)
            v = -0.0;
    }
    return v;
}

std::string VtRealText(double v) { return FloatToStr(v); }

std::string VtCalendarText(double days) {
    // Eight octets from the agent may hold any double; only dates of years 1 to
    // 9999 are calendar values (the last half millisecond would round into 10000).
    if (!std::isfinite(days) || days < -693593.0 || days >= 2958466.0 - 0.5 / 86400000.0)
        VtRaise(kBadValue);
    return FormatDateTime("yyyy/mm/dd hh:nn:ss am/pm", days);
}

// Parsed by the platform's date routine; its conversion error propagates to the caller.
double VtCalendarFromText(const std::string &text) { return StrToDateTime(text); }

// ---- Received binding to text ------------------------------------------------------

void VtValueFromVb(VtSNMPVarList &list, int i, const Vb &vb) {
    const int32_t syntax = list.Item(i)->Syntax;
    std::string text;
    OctetStr os;
    switch (syntax) {
    case 1: {
        int32_t v = 0;
        // A zero integer is false and any other value true.
        vb.get_value(v);
        text = v ? "true" : "false";
        break;
    }
    case 2: {
        int32_t v = 0;
        vb.get_value(v);
        text = std::to_string(v);
        break;
    }
    case 3: case 4: case 68: case 73: case 77:
        vb.get_value(os);
        text = VtHexText(os.str());
        break;
    case 5:
        text = kNull;
        break;
    case 6: {
        Oid o;
        // A failed get leaves the text empty; the null check below may still replace it.
        if (vb.get_value(o))
            text = o.get_printable();
        break;
    }
    case 64: case 69: {
        IpAddress a;
        if (vb.get_value(a) && a.valid())
            text = a.get_printable();
        break;
    }
    case 65: case 66: case 71: {
        uint32_t v = 0;
        vb.get_value(v);
        text = std::to_string(v);
        break;
    }
    case 67: {
        uint32_t v = 0;
        vb.get_value(v);
        text = VtTimeTicksText(v);
        break;
    }
    case 70: {
        Counter64 v;
        vb.get_value(v);
        text = VtCounter64Text(v);
        break;
    }
    case 72: case 74: case 75:
    case 76:
        if (vb.get_value(os)) {
            const std::string &b = os.str();
            // Code 76 keeps the octets as text and 74 goes through DateTimeText; 72 and 75 need
            // eight octets holding a double, least significant first.
            if (syntax == 76)
                text = b;
            else if (syntax == 74)
                text = DateTimeText(b);
            else if (b.size() < 8)
                VtRaise(kBadValue);
            else if (syntax == 72)
                text = VtRealText(DoubleFromOctets(b));
            else
                text = VtCalendarText(DoubleFromOctets(b));
        }
        break;
    default:
        VtRaise(kBadSyntax);
    }
    // This runs after the switch, so an unknown syntax still raises -511 first. The octet-string
    // kinds then become the empty text and every other kind becomes "(NULL)".
    if (vb.is_null_or_exception()) {
        switch (syntax) {
        case 3: case 4: case 68: case 73: case 77: case 76:
            text.clear();
            break;
        default:
            text = kNull;
        }
    }
    // Stored through the option list, so a value that has a caption is shown as that caption.
    StoreValue(list, i, text);
}

// ---- Text to a binding to send ------------------------------------------------------

void VtValueToVb(const VtSNMPVarList &list, int i, Vb &vb) {
    const int32_t syntax = list.Item(i)->Syntax;
    const std::string text = RawValue(list, i);
    // The caption is mapped back before the "(NULL)" test, so an item of any syntax can be sent as
    // a null binding.
    if (text == kNull) {
        vb.set_null();
        return;
    }
    switch (syntax) {
    case 1:
        // Only the exact text "true" sends 1.
        vb.set_value(SnmpInt32(text == "true" ? 1 : 0));
        break;
    case 2:
        vb.set_value(SnmpInt32(VtLeadingInt32(text)));
        break;
    case 3: case 4: case 68: case 73: case 77:
        vb.set_value(OctetStr(VtHexToOctets(text)));
        break;
    case 5:
        vb.set_null();
        break;
    case 6: {
        // Blanks around an identifier or address are trimmed; one that is still not valid raises
        // -518 and is not sent.
        Oid o(Trimmed(text));
        if (!o.valid())
            VtRaise(kBadValue);
        vb.set_value(o);
        break;
    }
    case 64: case 69: {
        IpAddress a(Trimmed(text));
        if (!a.valid())
            VtRaise(kBadValue);
        vb.set_value(a);
        break;
    }
    case 65:
        vb.set_value(Counter32(VtLeadingUInt32(text)));
        break;
    case 66: case 71:
        vb.set_value(Gauge32(VtLeadingUInt32(text)));
        break;
    case 67:
        vb.set_value(TimeTicks(VtTimeTicksFromText(text)));
        break;
    case 70:
        vb.set_value(Counter64(VtLeadingUInt64(text)));
        break;
    case 72:
        // Real and calendar values travel as eight octets, least significant first; code 74
        // travels as the DateAndTime octets.
        vb.set_value(OctetStr(DoubleOctets(VtRealFromText(text))));
        break;
    case 74:
        vb.set_value(OctetStr(DateTimeOctets(text)));
        break;
    case 75:
        vb.set_value(OctetStr(DoubleOctets(VtCalendarFromText(text))));
        break;
    case 76:
        // Code 76 sends the text's bytes unchanged, while 3, 4, 68, 73 and 77 expect hex digits.
        vb.set_value(OctetStr(text));
        break;
    default:
        VtRaise(kBadSyntax);
    }
}

// ---- Index value from the front of a suffix -------------------------------------------

std::string VtDecodeIndexPart(VtSNMPVarList &list, int i, const std::string &suffix) {
    const int32_t syntax = list.Item(i)->Syntax;
    const bool implied = LastImplied(list, i);
    std::vector<uint32_t> s;
    if (!ParseSubIds(suffix, s))
        VtRaise(kBadKeyCount);
    const size_t have = s.size();
    // Every read below is checked against what the agent sent.
    auto need = [&](size_t count) {
        if (have < count)
            VtRaise(kBadKeyCount);
    };
    // A length sub-identifier followed by that many sub-identifiers.
    auto counted = [&]() -> size_t {
        // need(1) comes first so that have - 1 cannot wrap. For the suffix "3.65.66.67.7" this
        // returns 3, and a length larger than the number of sub-identifiers after it raises -514.
        need(1);
        const size_t n = s[0];
        if (n > have - 1)
            VtRaise(kBadKeyCount);
        return n;
    };

    std::string text;
    size_t used = 0;
    switch (syntax) {
    case 1:
        need(1);
        text = s[0] ? "true" : "false";
        used = 1;
        break;
    case 2:
        need(1);
        text = std::to_string(static_cast<int32_t>(s[0]));
        used = 1;
        break;
    // Not implied, syntax 4 with "3.65.66.67.7" gives the octets "ABC", the text "414243", used 4
    // and the rest "7"; code 76 keeps "ABC" as text. When implied, every remaining sub-identifier
    // is one octet.
    case 3: case 4: case 68: case 76: {
        std::string octets;
        if (implied) {
            octets = OctetsOf(s, 0, have);
            used = have;
        } else {
            const size_t n = counted();
            octets = OctetsOf(s, 1, n);
            used = n + 1;
        }
        text = syntax == 76 ? octets : VtHexText(octets);
        break;
    }
    // A null column consumes nothing, so the whole suffix is returned for the next column.
    case 5:
        text = kNull;
        break;
    case 6:
        if (implied) {
            text = JoinSubIds(s);
            used = have;
        } else {
            const size_t n = counted();
            text = JoinSubIds(std::vector<uint32_t>(s.begin() + 1, s.begin() + 1 + long(n)));
            used = n + 1;
        }
        break;
    case 64: case 69:
        // Four sub-identifiers, shown dotted.
        need(4);
        text = JoinSubIds(std::vector<uint32_t>(s.begin(), s.begin() + 4));
        used = 4;
        break;
    case 65: case 66: case 71:
        need(1);
        text = std::to_string(s[0]);
        used = 1;
        break;
    case 67:
        need(1);
        text = VtTimeTicksText(s[0]);
        used = 1;
        break;
    case 70:
        // Two sub-identifiers, given to Counter64 in suffix order; VtEncodeIndexPart writes the
        // high half first.
        need(2);
        text = VtCounter64Text(Counter64(s[0], s[1]));
        used = 2;
        break;
    case 72:
        // Low 32 bits first, then high, matching DoubleHalves in the encoder.
        need(2);
        text = VtRealText(DoubleFromHalves(s[0], s[1]));
        used = 2;
        break;
    case 73:
        need(6);
        text = VtHexText(OctetsOf(s, 0, 6));
        used = 6;
        break;
    case 74:
        // Eleven octets, one per sub-identifier, which meets DateTimeText's minimum of eight.
        need(11);
        text = DateTimeText(OctetsOf(s, 0, 11));
        used = 11;
        break;
    case 75:
        need(2);
        text = VtCalendarText(DoubleFromHalves(s[0], s[1]));
        used = 2;
        break;
    case 77:
        // When implied, everything left is taken; otherwise exactly sixteen sub-identifiers, with
        // no length prefix.
        if (implied) {
            text = VtHexText(OctetsOf(s, 0, have));
            used = have;
        } else {
            need(16);
            text = VtHexText(OctetsOf(s, 0, 16));
            used = 16;
        }
        break;
    default:
        VtRaise(kBadSyntax);
    }
    StoreValue(list, i, text);
    // The suffix after the used sub-identifiers; it is empty when this column used them all.
    return JoinSubIds(s, used);
}

// ---- Index part of an item ------------------------------------------------------------

std::string VtEncodeIndexPart(const VtSNMPVarList &list, int i) {
    const int32_t syntax = list.Item(i)->Syntax;
    const bool implied = LastImplied(list, i);
    const std::string text = RawValue(list, i);
    std::string part;
    switch (syntax) {
    case 1:
        AppendSubId(part, text == "true" ? 1 : 0);
        break;
    case 2: case 65: case 66: case 71:
        // Integer and the 32-bit unsigned kinds all take a single sub-identifier.
        AppendSubId(part, VtLeadingUInt32(text));
        break;
    case 3: case 4: case 68: case 76: {
        const std::string octets = syntax == 76 ? text : VtHexToOctets(text);
        if (!implied)
            AppendSubId(part, octets.size());
        AppendOctets(part, octets);
        break;
    }
    case 5:
        break;
    case 6: {
        std::vector<uint32_t> ids;
        // A text that is no identifier encodes as an empty one.
        if (!ParseSubIds(Trimmed(text), ids))
            ids.clear();
        // Length prefix unless this is the implied last key, so an unparsable text gives "0".
        if (!implied)
            AppendSubId(part, ids.size());
        for (uint32_t id : ids)
            AppendSubId(part, id);
        break;
    }
    case 64: case 69: {
        std::vector<uint32_t> ids;
        // An address that does not parse adds nothing, so VtEncodeIndex leaves the column out.
        if (ParseSubIds(Trimmed(text), ids))
            for (uint32_t id : ids)
                AppendSubId(part, id);
        break;
    }
    case 67:
        AppendSubId(part, VtTimeTicksFromText(text));
        break;
    case 70: {
        const Counter64 v(VtLeadingUInt64(text));
        // High half first, then low.
        AppendSubId(part, v.high());
        AppendSubId(part, v.low());
        break;
    }
    case 72: case 75: {
        uint32_t low, high;
        DoubleHalves(syntax == 72 ? VtRealFromText(text) : VtCalendarFromText(text), low, high);
        // Low then high, the order in which VtDecodeIndexPart reads them back.
        AppendSubId(part, low);
        AppendSubId(part, high);
        break;
    }
    case 73: case 77: {
        const size_t size = syntax == 73 ? 6 : 16;
        const std::string octets = VtHexToOctets(text);
        // Octets beyond six or sixteen are dropped; fewer give an empty part, which VtEncodeIndex
        // skips.
        if (octets.size() >= size)
            AppendOctets(part, octets.substr(0, size));
        break;
    }
    case 74:
        // Eleven sub-identifiers, with no length prefix.
        AppendOctets(part, DateTimeOctets(text));
        break;
    default:
        VtRaise(kBadSyntax);
    }
    return part;
}

// The key syntaxes that VtCheckNumericKeys requires to be plain decimal numbers.
bool VtIsNumericKeySyntax(int32_t syntax) {
    return syntax == 2 || syntax == 65 || syntax == 66 || syntax == 70 || syntax == 71;
}

void VtCheckNumericKeys(const VtSNMPVarList &list) {
    // Only key columns that exist in the list are checked.
    for (int i = 0; i < list.PKeyCount && i < list.GetCount(); ++i) {
        const int32_t syntax = list.Item(i)->Syntax;
        if (!VtIsNumericKeySyntax(syntax))
            continue;
        const std::string text = Trimmed(RawValue(list, i));
        const VtSNMPVarItem *item = list.Item(i);
        // The message names the column by its FieldLabel, or by its Caption when the label is
        // empty.
        const std::string &caption = item->FieldLabel.empty() ? item->Caption : item->FieldLabel;
        if (text.empty())
            throw VtException(kBadValue, caption + " must be set");
        // The trimmed text must be decimal digits only, with no sign, and fit 32 bits (64 for code
        // 70): "4294967296" fails for 65, and "-1" fails for every kind.
        const uint64_t limit = syntax == 70 ? UINT64_MAX : UINT32_MAX;
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (end != text.data() + text.size() || error != std::errc() || value > limit)
            throw VtException(kBadValue, caption + " must be a number");
    }
}

std::string VtEncodeIndex(const VtSNMPVarList &list, const std::function<std::string(int)> &part) {
    std::string text;
    for (int i = 0; i < list.PKeyCount && i < list.GetCount(); ++i) {
        // When part is given it encodes each column in place of VtEncodeIndexPart.
        const std::string p = part ? part(i) : VtEncodeIndexPart(list, i);
        // A column that encodes to nothing (NULL, a short MAC or IPv6 text) adds no point,
        // so the suffix never holds an empty sub-identifier.
        if (p.empty())
            continue;
        if (!text.empty())
            text += '.';
        text += p;
    }
    return text;
}

void VtDecodeIndex(VtSNMPVarList &list, const std::string &suffix,
                   const std::function<std::string(int, const std::string &)> &decodePart) {
    std::string rest = suffix;
    // Each key column in order consumes the front of rest. A suffix that runs out before the last
    // key, or a list with fewer items than PKeyCount, raises -514.
    for (int i = 0; i < list.PKeyCount; ++i) {
        if (rest.empty() || i >= list.GetCount())
            VtRaise(kBadKeyCount);
        // A key column that cannot be read from the agent gets a LastOID built from its OID, the
        // list's Instance if there is one, and the whole suffix rather than only its own part.
        if (!list.IsReadable(i)) {
            VtSNMPVarItem *item = list.Item(i);
            item->LastOID = item->OID;
            if (!list.Instance.empty())
                item->LastOID += "." + list.Instance;
            item->LastOID += "." + suffix;
        }
        // When decodePart is given it replaces VtDecodeIndexPart and, like it, must return the
        // part of the suffix it did not consume.
        rest = decodePart ? decodePart(i, rest) : VtDecodeIndexPart(list, i, rest);
    }
}
