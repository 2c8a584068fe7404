#pragma once
// Value texts by syntax code, in both directions, and table index encoding.
// The request engine's DecodeIndexPart, EncodeIndexPart, ValueFromVb and
// ValueToVb call these. Everything received is untrusted: a short value or an
// index suffix that runs out raises the coded error, nothing is read past the
// data received.

#include <cstdint>
#include <functional>
#include <string>

#include "snmp_access/SnmpValues.h"
#include "snmp_access/VtSNMPVarList.h"

// ---- The four conversions ---------------------------------------------------

// Sets item i's Value from a received binding (then ValueToCaption).
// Raises -511 for a syntax code it does not handle, -518 for a date or real
// value shorter than its syntax needs.
void VtValueFromVb(VtSNMPVarList &list, int i, const Vb &vb);

// Sets the binding's value from item i's Value (after CaptionToValue); "(NULL)"
// sends NULL whatever the code. Raises -511 for an unhandled syntax code, -518
// for an address or identifier text that is not one.
void VtValueToVb(const VtSNMPVarList &list, int i, Vb &vb);

// Reads index column i's value from the front of a dotted suffix, stores it in
// item i's Value and returns the rest (empty when all was consumed). Raises -514
// when the suffix has fewer sub-identifiers than the column needs, -511 for an
// unhandled syntax code.
std::string VtDecodeIndexPart(VtSNMPVarList &list, int i, const std::string &suffix);

// The dotted sub-identifiers that encode item i's Value as an index value.
std::string VtEncodeIndexPart(const VtSNMPVarList &list, int i);

// Refuses a row key that would name another row than the one typed: a numeric index
// column whose text is empty or not wholly a decimal number (its leading number alone
// would be encoded: "" as row 0, "7x" as row 7), or too large for a sub-identifier.
// Raises -518 with a message that names the column.
void VtCheckNumericKeys(const VtSNMPVarList &list);
// The index syntaxes VtCheckNumericKeys checks: integer, counter, gauge, unsigned, counter64.
bool VtIsNumericKeySyntax(int32_t syntax);

// The whole instance suffix of the row: the parts of all index columns joined by
// points. part(i) gives column i's part; by default VtEncodeIndexPart.
std::string VtEncodeIndex(const VtSNMPVarList &list,
                          const std::function<std::string(int)> &part = nullptr);

// Sets the index columns' values from a row suffix; raises -514 when it runs out
// before the last index column. decodePart(i, rest) reads one column; by default
// VtDecodeIndexPart.
void VtDecodeIndex(VtSNMPVarList &list, const std::string &suffix,
                   const std::function<std::string(int, const std::string &)> &decodePart = nullptr);

// ---- Text forms shared with the partial-data codec and the expressions -------------

// Two upper-case hex digits per octet, no separators.
std::string VtHexText(const std::string &octets);
// Blanks ignored; 0-9, A-F, a-f are digits, anything else counts as 0; an odd
// count makes the first digit an octet of its own.
std::string VtHexToOctets(const std::string &text);

// "h:mm:ss.cc", "1 day h:mm:ss.cc" or "d days, h:mm:ss.cc".
std::string VtTimeTicksText(uint32_t ticks);
// Reads the forms above back; a text without their marks gives 0.
uint32_t VtTimeTicksFromText(const std::string &text);

// Plain decimal.
std::string VtCounter64Text(uint64_t v);

// Decimal reading: leading blanks, an optional sign, digits up to the first other
// character; no number gives 0. Wider values wrap.
int64_t VtLeadingNumber(const std::string &text);
inline int32_t VtLeadingInt32(const std::string &text) {
    return static_cast<int32_t>(static_cast<uint32_t>(VtLeadingNumber(text)));
}
inline uint32_t VtLeadingUInt32(const std::string &text) {
    return static_cast<uint32_t>(VtLeadingNumber(text));
}
// Unsigned 64-bit decimal reading; a sign is read, digits beyond 2^64-1 wrap.
uint64_t VtLeadingUInt64(const std::string &text);

// A decimal real with a point, optional sign and exponent; leading blanks
// skipped; reading stops at the first character that does not fit; no number 0.
double VtRealFromText(const std::string &text);
// General real text, at most 15 significant digits, point as decimal separator.
std::string VtRealText(double v);

// A calendar value (days since 30 December 1899, time of day as the fraction)
// as "yyyy/mm/dd hh:nn:ss am/pm", and back. Reading raises the platform's
// conversion error for a text it cannot read; a value outside years 1 to 9999
// (or not a number) raises -518.
std::string VtCalendarText(double days);
double VtCalendarFromText(const std::string &text);
