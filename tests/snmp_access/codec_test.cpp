/*
 * Checks the codec that turns a received binding into the text an item shows (VtValueFromVb),
 * turns that text back into a binding (VtValueToVb), and encodes or decodes a table row's index
 * suffix from its index columns. Each case builds a one-item or small VtSNMPVarList, calls one
 * codec function and compares Value, the binding or the suffix text. Failures arrive as
 * VtException with a negative HelpContext: -511 for a syntax code the codec does not handle, -518
 * for a value it cannot convert, -514 for an index suffix that runs out. RaisedCode turns those
 * exceptions into numbers, and the round-trip test ties both directions together for every handled
 * code.
 */
#include "snmp_access/VtSNMPCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "platform/DateTime.h"
#include "snmp_access/VtSNMPMessages.h"

namespace {

// Builds an item on a fixed column OID; Options is stored as a pointer, so the option lists in
// these tests outlive the lists that use them.
VtSNMPVarItem MakeItem(int32_t syntax, int32_t access = VtAccess::readwrite,
                       const std::string &value = "", VtOptionList *options = nullptr) {
    VtSNMPVarItem item;
    item.OID = "1.3.6.1.4.1.99.1";
    item.Syntax = syntax;
    item.Access = access;
    item.Value = value;
    item.Options = options;
    return item;
}

// A single-value list holding one item at index 0, the index that every codec call below passes.
VtSNMPVarList OneItem(int32_t syntax, const std::string &value = "", VtOptionList *options = nullptr) {
    VtSNMPVarList list;
    list.ItemType = SVT_SV;
    list.Items.push_back(MakeItem(syntax, VtAccess::readwrite, value, options));
    return list;
}

// Runs f and returns the code it raised, or 0.
int RaisedCode(const std::function<void()> &f) {
    try {
        f();
    } catch (const VtException &e) {
        return e.HelpContext;
    }
    return 0;
}

Vb IntVb(int32_t v) { Vb vb; vb.set_value(SnmpInt32(v)); return vb; }
Vb BytesVb(const std::string &b) { Vb vb; vb.set_value(OctetStr(b)); return vb; }
// Builds the unsigned class named by tag; any tag other than counter or time ticks gives a
// Gauge32.
Vb UVb(uint8_t tag, uint32_t v) {
    Vb vb;
    if (tag == SmiCounter32) vb.set_value(Counter32(v));
    else if (tag == SmiTimeTicks) vb.set_value(TimeTicks(v));
    else vb.set_value(Gauge32(v));
    return vb;
}
Vb C64Vb(uint64_t v) { Vb vb; vb.set_value(Counter64(v)); return vb; }
Vb OidVb(const char *t) { Vb vb; vb.set_value(Oid(t)); return vb; }
Vb IpVb(const char *t) { Vb vb; vb.set_value(IpAddress(t)); return vb; }
Vb NullVb() { Vb vb; vb.set_null(); return vb; }
// A binding holding an SNMPv2 exception tag instead of a value.
Vb ExceptionVb(uint8_t tag) { Vb vb; vb.set_exception(tag); return vb; }

// Raw eight bytes of v, the form in which the real-number codes 72 and 75 travel inside an octet
// string.
std::string DoubleBytes(double v) {
    std::string s(8, '\0');
    std::memcpy(&s[0], &v, 8);  // the test host is little-endian, as the layout is
    return s;
}

// ---- Received binding to text --------------------------------------------------

struct FromVbCase {
    const char *name;
    int32_t syntax;
    Vb vb;
    std::string text;
};

// Time ticks are hundredths of a second: 372304 is 1 hour (360000) + 2 minutes (12000) + 3 seconds
// (300) + 4, giving 1:02:03.04. 8640000 ticks make one day, written as "1 day " alone and as "N
// days, " from two on, and 4294967295 ticks reach 497 days.
TEST(ValueFromVbTest, TextBySyntaxCode) {
    const std::string dateOctets("\x07\xD6\x09\x16\x0A\x05\x1E\x00+\x08\x00", 11);
    // The Counter64 case above 2^53 checks that the value is printed as an integer:
    // 9007199254740993 has no exact double, so a path through double would show ...992. A date of
    // eight octets gives the text without a zone, and an over-long double uses only its first
    // eight bytes.
    const FromVbCase cases[] = {
        {"boolean nonzero", 1, IntVb(5), "true"},
        {"boolean zero", 1, IntVb(0), "false"},
        {"integer -1", 2, IntVb(-1), "-1"},
        {"integer max", 2, IntVb(2147483647), "2147483647"},
        {"integer min", 2, IntVb(-2147483647 - 1), "-2147483648"},
        {"bitstr hex", 3, BytesVb(std::string("\x80\x01", 2)), "8001"},
        {"octetstr hex upper", 4, BytesVb(std::string("\xab\x00\x0f", 3)), "AB000F"},
        {"opaque hex", 68, BytesVb("A"), "41"},
        {"null", 5, NullVb(), "(NULL)"},
        {"objectid", 6, OidVb("1.3.6.1.4.1.99"), "1.3.6.1.4.1.99"},
        {"ipaddress", 64, IpVb("192.168.0.1"), "192.168.0.1"},
        {"nsapaddr", 69, IpVb("10.0.0.1"), "10.0.0.1"},
        {"counter", 65, UVb(SmiCounter32, 4294967295u), "4294967295"},
        {"gauge max", 66, UVb(SmiGauge32, 4294967295u), "4294967295"},
        {"uinteger", 71, UVb(SmiGauge32, 7), "7"},
        {"uinteger from timeticks", 71, UVb(SmiTimeTicks, 12), "12"},
        {"timeticks under a day", 67, UVb(SmiTimeTicks, 372304), "1:02:03.04"},
        {"timeticks zero", 67, UVb(SmiTimeTicks, 0), "0:00:00.00"},
        {"timeticks one day", 67, UVb(SmiTimeTicks, 8640000), "1 day 0:00:00.00"},
        {"timeticks two days", 67, UVb(SmiTimeTicks, 17280001), "2 days, 0:00:00.01"},
        {"timeticks max", 67, UVb(SmiTimeTicks, 4294967295u), "497 days, 2:27:52.95"},
        {"counter64 max", 70, C64Vb(18446744073709551615ull), "18446744073709551615"},
        {"counter64 above 2^53", 70, C64Vb(9007199254740993ull), "9007199254740993"},
        {"double", 72, BytesVb(DoubleBytes(1.5)), "1.5"},
        {"double longer value uses first 8", 72, BytesVb(DoubleBytes(-0.25) + "xyz"), "-0.25"},
        {"macaddress", 73, BytesVb(std::string("\x00\x1A\x2B\x3C\x4D\x5E", 6)), "001A2B3C4D5E"},
        {"datetime with zone", 74, BytesVb(dateOctets), "2006-9-22,10:5:30.0,+8:0"},
        {"datetime 8 octets keeps default zone", 74, BytesVb(dateOctets.substr(0, 8)),
         "2006-9-22,10:5:30.0"},
        {"displaystr keeps zero bytes", 76, BytesVb(std::string("a\0b", 3)), std::string("a\0b", 3)},
        {"ipv6address", 77, BytesVb(std::string(15, '\0') + "\x01"), "00000000000000000000000000000001"},
        // A value of another kind reads as 0 for the numeric codes.
        {"integer from octets", 2, BytesVb("x"), "0"},
        {"counter from integer", 65, IntVb(9), "0"},
        {"boolean from gauge", 1, UVb(SmiGauge32, 1), "false"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VtSNMPVarList list = OneItem(c.syntax);
        // A fresh list per case, so Value starts empty and whatever it holds afterwards came from
        // the binding.
        VtValueFromVb(list, 0, c.vb);
        EXPECT_EQ(c.text, list.Item(0)->Value);
    }
}

TEST(ValueFromVbTest, MissingValuesByCode) {
    // NULL and the SNMPv2 exceptions: "(NULL)" for most codes, the empty text for
    // the hex codes and display strings.
    const struct {
        int32_t syntax;
        const char *text;
    } cases[] = {
        {1, "(NULL)"}, {2, "(NULL)"}, {5, "(NULL)"}, {6, "(NULL)"}, {64, "(NULL)"},
        {65, "(NULL)"}, {66, "(NULL)"}, {67, "(NULL)"}, {70, "(NULL)"}, {71, "(NULL)"},
        {72, "(NULL)"}, {74, "(NULL)"}, {75, "(NULL)"},
        {3, ""}, {4, ""}, {68, ""}, {73, ""}, {76, ""}, {77, ""},
    };
    // The same table holds for a NULL binding and for each of the three exception tags.
    for (const Vb &vb : {NullVb(), ExceptionVb(SmiNoSuchObject), ExceptionVb(SmiNoSuchInstance),
                         ExceptionVb(SmiEndOfMibView)}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << "syntax " << c.syntax << " tag " << int(vb.get_syntax()));
            // Value starts as "old", so the empty results prove that the value was overwritten and
            // not left alone.
            VtSNMPVarList list = OneItem(c.syntax, "old");
            VtValueFromVb(list, 0, vb);
            EXPECT_EQ(c.text, list.Item(0)->Value);
        }
    }
}

TEST(ValueFromVbTest, ShortRealAndDateValuesAreRefused) {
    // Nothing is read past what the agent sent.
    const struct {
        int32_t syntax;
        size_t octets;
    } cases[] = {{72, 7}, {75, 7}, {74, 7}, {72, 0}, {74, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.syntax << "/" << c.octets);
        VtSNMPVarList list = OneItem(c.syntax, "old");
        // Seven octets fall one short of both the eight-byte real and the shortest date, which has
        // eight octets; Value stays "old" because nothing is written when a binding is refused.
        EXPECT_EQ(-518, RaisedCode([&] { VtValueFromVb(list, 0, BytesVb(std::string(c.octets, '\x01'))); }));
        EXPECT_EQ("old", list.Item(0)->Value);
    }
}

TEST(ValueFromVbTest, CalendarValuesOutsideTheCalendarAreRefused) {
    // Any eight octets may arrive: not-a-number, infinities and days outside years
    // 1 to 9999 (the last one would round into the year 10000) are no dates.
    for (double days : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -693594.0,
                        std::nextafter(2958466.0, 0.0)}) {
        SCOPED_TRACE(days);
        VtSNMPVarList list = OneItem(75, "old");
        EXPECT_EQ(-518, RaisedCode([&] { VtValueFromVb(list, 0, BytesVb(DoubleBytes(days))); }));
    }
    // The boundaries that do convert: 2958465.5 is noon on the last day, printed with pm, and
    // -693593.0 is midnight on the first day, one day above the refused -693594.0.
    VtSNMPVarList list = OneItem(75);
    VtValueFromVb(list, 0, BytesVb(DoubleBytes(2958465.5)));
    EXPECT_EQ("9999/12/31 12:00:00 pm", list.Item(0)->Value);
    VtValueFromVb(list, 0, BytesVb(DoubleBytes(-693593.0)));
    EXPECT_EQ("0001/01/01 12:00:00 am", list.Item(0)->Value);
}

// The options map 1 to "enabled" and 2 to "disabled" up to the {0, nullptr} end; a number with no
// caption, 7 here, shows as plain digits, and writing turns a caption back into its number.
TEST(ValueFromVbTest, OptionListCaptions) {
    static const VtOptionDesc table[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
    VtOptionList options(table);
    VtSNMPVarList list = OneItem(2, "", &options);
    VtValueFromVb(list, 0, IntVb(1));
    EXPECT_EQ("enabled", list.Item(0)->Value);
    VtValueFromVb(list, 0, IntVb(7));
    EXPECT_EQ("7", list.Item(0)->Value);

    Vb vb;
    list.Item(0)->Value = "enabled";
    VtValueToVb(list, 0, vb);
    int32_t v = 0;
    ASSERT_TRUE(vb.get_value(v));
    EXPECT_EQ(1, v);
}

TEST(CodecTest, UnhandledSyntaxCodesRaise511) {
    // These codes lie between and beyond the handled ranges 1 to 6 and 64 to 77. PKeyCount 1 makes
    // item 0 an index column, so both index functions reach the syntax check as well.
    for (int32_t syntax : {0, 7, 63, 78, 192, 193, 194, 195, 196, 197, 198, 199, -1}) {
        SCOPED_TRACE(syntax);
        VtSNMPVarList list = OneItem(syntax, "1");
        list.PKeyCount = 1;
        Vb vb;
        EXPECT_EQ(-511, RaisedCode([&] { VtValueFromVb(list, 0, IntVb(1)); }));
        EXPECT_EQ(-511, RaisedCode([&] { VtValueToVb(list, 0, vb); }));
        EXPECT_EQ(-511, RaisedCode([&] { VtDecodeIndexPart(list, 0, "1.2.3"); }));
        EXPECT_EQ(-511, RaisedCode([&] { VtEncodeIndexPart(list, 0); }));
    }
}

// ---- Text to a binding ------------------------------------------------------------

struct ToVbCase {
    const char *name;
    int32_t syntax;
    std::string text;
    // The SNMP tag the binding should end with; number is checked for the integer and unsigned
    // tags, bytes for octet strings.
    uint8_t tag;
    // Expected value, by kind.
    int64_t number;
    std::string bytes;
};

TEST(ValueToVbTest, ValueBySyntaxCode) {
    const std::string dateOctets("\x07\xD6\x09\x16\x0A\x05\x1E\x00+\x08\x00", 11);
    const std::string dateWest("\x07\xD6\x09\x16\x0A\x05\x1E\x00-\x05\x1E", 11);
    // Text parsing is lenient. Integers skip leading blanks, take a sign and stop at the first
    // non-digit, and give 0 when there are no digits. Only the exact word "true" counts as true.
    // Hex text skips blanks, reads other characters as 0 and pads an odd digit count at the front,
    // so "1a2" gives 01 A2. A gauge of -1 wraps to 4294967295, and a bare tick count such as
    // "372304" gives 0.
    const ToVbCase cases[] = {
        {"boolean true", 1, "true", SmiInteger, 1, ""},
        {"boolean only exact true", 1, "True", SmiInteger, 0, ""},
        {"integer", 2, "-42", SmiInteger, -42, ""},
        {"integer leading blanks and junk", 2, "  17abc", SmiInteger, 17, ""},
        {"integer plus sign", 2, "+5", SmiInteger, 5, ""},
        {"integer no number", 2, "abc", SmiInteger, 0, ""},
        {"integer empty", 2, "", SmiInteger, 0, ""},
        {"bitstr", 3, "F0", SmiOctetString, 0, "\xF0"},
        {"octetstr odd digits", 4, "1a2", SmiOctetString, 0, "\x01\xA2"},
        {"octetstr blanks ignored", 4, "00 1A 2b", SmiOctetString, 0, std::string("\x00\x1A\x2B", 3)},
        {"octetstr junk counts 0", 4, "G1", SmiOctetString, 0, "\x01"},
        {"opaque goes as octets", 68, "41", SmiOctetString, 0, "A"},
        {"mac", 73, "001A2B3C4D5E", SmiOctetString, 0, std::string("\x00\x1A\x2B\x3C\x4D\x5E", 6)},
        {"ipv6", 77, "FE80", SmiOctetString, 0, "\xFE\x80"},
        {"null", 5, "anything", SmiNull, 0, ""},
        {"counter", 65, "4294967295", SmiCounter32, 4294967295LL, ""},
        {"gauge", 66, "12", SmiGauge32, 12, ""},
        {"uinteger", 71, "3000000000", SmiGauge32, 3000000000LL, ""},
        {"gauge negative wraps", 66, "-1", SmiGauge32, 4294967295LL, ""},
        {"timeticks", 67, "1:02:03.04", SmiTimeTicks, 372304, ""},
        {"timeticks days", 67, "2 days, 0:00:00.01", SmiTimeTicks, 17280001, ""},
        {"timeticks one day", 67, "1 day 0:00:00.00", SmiTimeTicks, 8640000, ""},
        {"timeticks no marks", 67, "372304", SmiTimeTicks, 0, ""},
        {"displaystr", 76, std::string("a\0b", 3), SmiOctetString, 0, std::string("a\0b", 3)},
        {"datetime east", 74, "2006-9-22,10:5:30.0,+8:0", SmiOctetString, 0, dateOctets},
        {"datetime west", 74, "2006-9-22,10:5:30.0,-5:30", SmiOctetString, 0, dateWest},
        {"double", 72, "1.5", SmiOctetString, 0, DoubleBytes(1.5)},
        {"double exponent", 72, " -2.5e3x", SmiOctetString, 0, DoubleBytes(-2500.0)},
        {"double no number", 72, "x", SmiOctetString, 0, DoubleBytes(0.0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VtSNMPVarList list = OneItem(c.syntax, c.text);
        // The binding starts with its own OID and the item's code as its syntax; the codec must
        // replace that syntax with the SNMP tag, such as an octet string for code 72, and must
        // keep the OID, which is checked last.
        Vb vb(Oid("1.3.6.1.4.1.99.1.0"));
        vb.set_syntax(uint8_t(c.syntax));
        VtValueToVb(list, 0, vb);
        EXPECT_EQ(c.tag, vb.get_syntax());
        int32_t i = 0;
        uint32_t u = 0;
        OctetStr os;
        if (c.tag == SmiInteger) {
            ASSERT_TRUE(vb.get_value(i));
            EXPECT_EQ(c.number, i);
        } else if (c.tag == SmiCounter32 || c.tag == SmiGauge32 || c.tag == SmiTimeTicks) {
            ASSERT_TRUE(vb.get_value(u));
            EXPECT_EQ(c.number, int64_t(u));
        } else if (c.tag == SmiOctetString) {
            ASSERT_TRUE(vb.get_value(os));
            EXPECT_EQ(c.bytes, os.str());
        }
        EXPECT_EQ("1.3.6.1.4.1.99.1.0", vb.get_printable_oid());
    }
}

// OIDs, IP addresses and Counter64 values go out as their own classes, the last one at its
// maximum.
TEST(ValueToVbTest, OtherKinds) {
    Vb vb;
    VtSNMPVarList list = OneItem(6, "1.3.6.1.2.1");
    VtValueToVb(list, 0, vb);
    Oid o;
    ASSERT_TRUE(vb.get_value(o));
    EXPECT_EQ("1.3.6.1.2.1", o.get_printable());

    list = OneItem(64, "10.1.1.2");
    VtValueToVb(list, 0, vb);
    IpAddress a;
    ASSERT_TRUE(vb.get_value(a));
    EXPECT_EQ("10.1.1.2", a.get_printable());

    list = OneItem(70, "18446744073709551615");
    VtValueToVb(list, 0, vb);
    Counter64 c;
    ASSERT_TRUE(vb.get_value(c));
    EXPECT_EQ(18446744073709551615ull, uint64_t(c));
}

// The "(NULL)" text sends a NULL for all twenty handled codes, replacing the Int32 the binding
// held before.
TEST(ValueToVbTest, NullTextSendsNullForEveryCode) {
    for (int32_t syntax : {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77}) {
        SCOPED_TRACE(syntax);
        VtSNMPVarList list = OneItem(syntax, "(NULL)");
        Vb vb;
        vb.set_value(SnmpInt32(3));
        VtValueToVb(list, 0, vb);
        EXPECT_EQ(SmiNull, vb.get_syntax());
    }
}

TEST(ValueToVbTest, AddressAndIdentifierTextsThatAreNoneAreRefused) {
    // Sending 0.0.0.0 or an empty identifier in their place would write a wrong value.
    const struct {
        int32_t syntax;
        const char *text;
    } cases[] = {{64, "10.1.1"}, {64, "300.1.1.1"}, {64, ""}, {69, "abc"}, {6, "1..3"}, {6, "x"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        VtSNMPVarList list = OneItem(c.syntax, c.text);
        Vb vb;
        // Three parts, a part above 255, empty text, a non-address and an OID with an empty or
        // non-numeric sub-identifier all raise -518.
        EXPECT_EQ(-518, RaisedCode([&] { VtValueToVb(list, 0, vb); }));
    }
}

// Every code: text written and read back gives the same text.
TEST(CodecTest, EveryCodeRoundTripsThroughABinding) {
    // Limits and formats: both ends of the 32-bit ranges, the largest tick count and Counter64, a
    // day just short of two, and dates with and without a zone.
    const struct {
        int32_t syntax;
        std::string text;
    } cases[] = {
        {1, "true"}, {1, "false"}, {2, "-2147483648"}, {2, "2147483647"}, {3, "FF00"},
        {4, "0001FF"}, {5, "(NULL)"}, {6, "1.3.6.1.4.1.4294967295"}, {64, "255.0.10.1"},
        {65, "4294967295"}, {66, "0"}, {67, "497 days, 2:27:52.95"}, {67, "1 day 23:59:59.99"},
        {67, "0:00:00.00"}, {68, "DEADBEEF"}, {69, "1.2.3.4"}, {70, "18446744073709551615"},
        {71, "123"}, {72, "0.1"}, {72, "-1E20"}, {72, "3.14159265358979"}, {73, "001A2B3C4D5E"},
        {74, "2006-9-22,10:5:30.0"}, {74, "2006-9-22,10:5:30.0,+8:0"}, {74, "1999-12-31,23:59:59.9,-5:30"},
        {75, "2006/09/22 10:05:30 am"}, {75, "1999/12/31 11:59:59 pm"},
        {76, "Port 1"}, {76, ""}, {77, "FE800000000000000000000000000001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.syntax << " " << c.text);
        VtSNMPVarList list = OneItem(c.syntax, c.text);
        Vb vb;
        VtValueToVb(list, 0, vb);
        // Overwriting Value before the read proves that the text came back from the binding and
        // not from the item.
        list.Item(0)->Value = "changed";
        VtValueFromVb(list, 0, vb);
        EXPECT_EQ(c.text, list.Item(0)->Value);
    }
}

// The calendar parser's own EConvertError passes through unchanged rather than as a VtException,
// so RaisedCode could not see it.
TEST(CodecTest, CalendarTextRefusedByTheParserRaisesItsError) {
    VtSNMPVarList list = OneItem(75, "not a date");
    Vb vb;
    EXPECT_THROW(VtValueToVb(list, 0, vb), EConvertError);
}

// ---- Text helpers ----------------------------------------------------------------------

TEST(TextFormTest, TimeTicksReadBack) {
    const struct {
        const char *text;
        uint32_t ticks;
    } cases[] = {
        {"1:02:03.04", 372304},
        {"2 days, 0:00:00.01", 17280001},
        {"1 day 0:00:00.00", 8640000},
        {"1 day 1:00:00.00", 8640000 + 360000},
        {"10 days, 5:06:07.08", 10 * 8640000u + 5 * 360000u + 6 * 6000u + 7 * 100u + 8},
        {"", 0},
        {"garbage", 0},
        {"3.05", 305},
        {"99999 days, 0:00:00.00", uint32_t(99999ull * 8640000ull)},  // wraps, no overflow fault
    };
    // Days, hours, minutes, seconds and hundredths count as 8640000, 360000, 6000, 100 and 1
    // ticks, so "3.05" is 3 seconds and 5 hundredths, 305, while text with neither mark gives 0.
    // 99999 days exceed 32 bits and wrap modulo 2^32.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.ticks, VtTimeTicksFromText(c.text));
    }
}

// VtHexToOctets pads an odd digit count at the front, skips blanks and reads other characters as
// 0, so "zz0a" gives 00 0A; VtHexText writes two upper-case digits per octet.
TEST(TextFormTest, HexParsing) {
    EXPECT_EQ(std::string("\x01\xA2", 2), VtHexToOctets("1a2"));
    EXPECT_EQ(std::string("\x01\xA2", 2), VtHexToOctets(" 1 a 2 "));
    EXPECT_EQ("", VtHexToOctets(""));
    EXPECT_EQ("", VtHexToOctets("   "));
    EXPECT_EQ(std::string("\x0F", 1), VtHexToOctets("f"));
    EXPECT_EQ(std::string("\x00\x0A", 2), VtHexToOctets("zz0a"));
    EXPECT_EQ("00FF7F80", VtHexText(std::string("\x00\xFF\x7F\x80", 4)));
}

// Reads the longest leading number: an exponent mark without digits is dropped ("1e" is 1), a
// comma ends the number, nothing numeric gives 0, overflow gives HUGE_VAL and underflow gives 0.
TEST(TextFormTest, RealReading) {
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"1.5", 1.5}, {"  -2.5e3x", -2500.0}, {"+7", 7.0}, {".5", 0.5}, {"5.", 5.0},
        {"1e", 1.0}, {"1e+", 1.0}, {"abc", 0.0}, {"", 0.0}, {"-", 0.0}, {".", 0.0},
        {"1,5", 1.0}, {"2E-3", 0.002}, {"1e999", HUGE_VAL}, {"1e-999", 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value, VtRealFromText(c.text));
    }
}

// ---- Index codec ---------------------------------------------------------------------

struct IndexCase {
    const char *name;
    int32_t syntax;
    bool implied;  // as the last index column
    std::string value;
    std::string part;
};

// Worked parts: an integer of -1 wraps to 4294967295. A counted octet string leads with its length
// ("4142" is 2.65.66) and an implied one omits it. A MAC has no length and six parts. Counter64
// 4294967297 is 2^32 + 1, giving 1.1. The date's year 2006 is 7 * 256 + 214, and its '+' is 43.
// The double 1.5 gives its eight bytes as two 32-bit words in stored order, 0 and 0x3FF80000
// (1073217536). NULL encodes nothing.
TEST(IndexCodecTest, EachColumnTypeEncodesAndDecodes) {
    const IndexCase cases[] = {
        {"boolean", 1, false, "true", "1"},
        {"integer", 2, false, "3", "3"},
        {"integer negative wraps", 2, false, "-1", "4294967295"},
        {"gauge", 66, false, "4294967295", "4294967295"},
        {"counter", 65, false, "0", "0"},
        {"uinteger", 71, false, "12", "12"},
        {"octetstr counted", 4, false, "4142", "2.65.66"},
        {"octetstr implied", 4, true, "4142", "65.66"},
        {"octetstr empty counted", 4, false, "", "0"},
        {"bitstr", 3, false, "FF", "1.255"},
        {"opaque", 68, false, "00", "1.0"},
        {"displaystr counted", 76, false, "ab", "2.97.98"},
        {"displaystr implied", 76, true, "public", "112.117.98.108.105.99"},
        {"objectid counted", 6, false, "1.3.6", "3.1.3.6"},
        {"objectid implied", 6, true, "1.3.6", "1.3.6"},
        {"ipaddress", 64, false, "10.1.1.2", "10.1.1.2"},
        {"nsapaddr", 69, false, "192.168.0.1", "192.168.0.1"},
        {"timeticks", 67, false, "1:02:03.04", "372304"},
        {"counter64", 70, false, "4294967297", "1.1"},
        {"macaddress", 73, false, "001A2B3C4D5E", "0.26.43.60.77.94"},
        {"ipv6", 77, false, "FE800000000000000000000000000001", "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1"},
        {"ipv6 implied", 77, true, "FE800000000000000000000000000002", "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.2"},
        {"datetime", 74, false, "2006-9-22,10:5:30.0,+8:0", "7.214.9.22.10.5.30.0.43.8.0"},
        {"double", 72, false, "1.5", "0.1073217536"},
        {"null", 5, false, "(NULL)", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VtSNMPVarList list;
        list.ItemType = MVT_FMV;
        list.PKeyCount = 1;
        list.Items.push_back(MakeItem(c.syntax, VtAccess::notaccess | (c.implied ? VtAccess::implied : 0), c.value));
        EXPECT_EQ(c.part, VtEncodeIndexPart(list, 0));

        // A following sub-identifier is left over, except after an implied column,
        // which takes everything.
        list.Item(0)->Value = "changed";
        // A ".9" after the part checks that decoding stops at its own end; an implied column gets
        // only its part, and an empty part is followed by a lone "9".
        const std::string suffix = c.implied ? c.part : c.part.empty() ? "9" : c.part + ".9";
        const std::string rest = VtDecodeIndexPart(list, 0, suffix);
        EXPECT_EQ(c.value, list.Item(0)->Value);
        EXPECT_EQ(c.implied ? "" : "9", rest);
    }
}

TEST(IndexCodecTest, ImpliedOnlyOnTheLastIndexColumn) {
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 2;
    // Implied flag on the first of two index columns: it still carries its length.
    list.Items.push_back(MakeItem(4, VtAccess::notaccess | VtAccess::implied, "4142"));
    list.Items.push_back(MakeItem(4, VtAccess::notaccess | VtAccess::implied, "43"));
    list.Items.push_back(MakeItem(76, VtAccess::readwrite | VtAccess::implied, "x"));
    // Only the last index column, counted by PKeyCount, drops its length: the first column gives
    // 2.65.66 and the second gives 67, while the third item is not an index column and adds
    // nothing despite its flag.
    EXPECT_EQ("2.65.66.67", VtEncodeIndex(list));

    list.Item(0)->Value = list.Item(1)->Value = "";
    VtDecodeIndex(list, "2.65.66.67.68");
    EXPECT_EQ("4142", list.Item(0)->Value);
    EXPECT_EQ("4344", list.Item(1)->Value);  // the last column takes all that is left
}

TEST(IndexCodecTest, WholeRowSuffix) {
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 2;
    list.Items.push_back(MakeItem(2, VtAccess::notaccess, "3"));
    list.Items.push_back(MakeItem(64, VtAccess::readonly, "192.168.0.1"));
    list.Items.push_back(MakeItem(76, VtAccess::readwrite, "name"));
    // Index columns 0 and 1 are joined with dots; item 2 lies beyond PKeyCount and is not encoded.
    EXPECT_EQ("3.192.168.0.1", VtEncodeIndex(list));

    list.Item(0)->Value = list.Item(1)->Value = "";
    list.Item(1)->LastOID = "kept";
    VtDecodeIndex(list, "3.192.168.0.1");
    EXPECT_EQ("3", list.Item(0)->Value);
    EXPECT_EQ("192.168.0.1", list.Item(1)->Value);
    // A not-readable index column gets the identifier of the row read.
    EXPECT_EQ("1.3.6.1.4.1.99.1.3.192.168.0.1", list.Item(0)->LastOID);
    EXPECT_EQ("kept", list.Item(1)->LastOID);
    EXPECT_EQ("name", list.Item(2)->Value);  // not an index column

    list.Instance = "9.2";
    VtDecodeIndex(list, "3.192.168.0.1.77");  // left-over sub-identifiers are ignored
    // With Instance set, LastOID becomes the column OID, then Instance, then the full suffix with
    // its leftovers.
    EXPECT_EQ("1.3.6.1.4.1.99.1.9.2.3.192.168.0.1.77", list.Item(0)->LastOID);
}

// A date column takes exactly eleven sub-identifiers, even with the +0:0 zone that the text leaves
// out, so 12 is left for the integer column.
TEST(IndexCodecTest, DateTimeColumnConsumesElevenSubIdentifiers) {
    VtSNMPVarList list;
    list.ItemType = MVT_UMV;
    list.PKeyCount = 2;
    list.Items.push_back(MakeItem(74, VtAccess::notaccess));
    list.Items.push_back(MakeItem(2, VtAccess::notaccess));
    VtDecodeIndex(list, "7.214.9.22.10.5.30.0.43.0.0.12");
    EXPECT_EQ("2006-9-22,10:5:30.0", list.Item(0)->Value);
    EXPECT_EQ("12", list.Item(1)->Value);
}

TEST(IndexCodecTest, TablesWithoutIndexColumnsAndEmptyParts) {
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 0;
    list.Items.push_back(MakeItem(2, VtAccess::readwrite, "5"));
    // With no index columns, the suffix is empty in both directions.
    EXPECT_EQ("", VtEncodeIndex(list));
    VtDecodeIndex(list, "");  // nothing to read, nothing raised

    // A MAC text holding fewer than six octets encodes nothing for its column,
    // and leaves no empty sub-identifier between its neighbours.
    list.PKeyCount = 3;
    list.Items.clear();
    list.Items.push_back(MakeItem(2, VtAccess::notaccess, "3"));
    list.Items.push_back(MakeItem(73, VtAccess::notaccess, "0011"));
    list.Items.push_back(MakeItem(2, VtAccess::notaccess, "4"));
    EXPECT_EQ("3.4", VtEncodeIndex(list));
    list.Item(1)->Value = "001122";
    EXPECT_EQ("3.4", VtEncodeIndex(list));
    list.Item(1)->Value = "0011223344556677";  // only the first six octets
    // Of eight octets the first six are kept, 00 11 22 33 44 55 as 0.17.34.51.68.85.
    EXPECT_EQ("3.0.17.34.51.68.85.4", VtEncodeIndex(list));
}

TEST(IndexCodecTest, SuffixThatRunsOutRaises514) {
    const struct {
        const char *name;
        int32_t syntax;
        bool implied;
        const char *suffix;
    } cases[] = {
        {"address needs four", 64, false, "10.1.1"},
        {"mac needs six", 73, false, "1.2.3.4.5"},
        {"ipv6 needs sixteen", 77, false, "1.2.3"},
        {"datetime needs eleven", 74, false, "7.214.9.22.10.5.30.0.43.0"},
        {"counter64 needs two", 70, false, "1"},
        {"double needs two", 72, false, "1"},
        {"length past the end", 4, false, "5.1.2"},
        {"huge length", 4, false, "4294967295.1"},
        {"oid length past the end", 6, false, "3.1.3"},
        {"display length past the end", 76, false, "2.65"},
        {"empty for integer", 2, false, ""},
        {"not a suffix", 2, false, "1..2"},
        {"sub-identifier too large", 2, false, "4294967296"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VtSNMPVarList list;
        list.ItemType = MVT_FMV;
        list.PKeyCount = 1;
        list.Items.push_back(MakeItem(c.syntax, VtAccess::notaccess | (c.implied ? VtAccess::implied : 0), "old"));
        // Each case raises -514 and leaves Value at "old": the fixed-size codes lack parts, a
        // length larger than what follows (even 4294967295) stops before any read, an empty or
        // malformed suffix holds no number, and 4294967296 does not fit in 32 bits.
        EXPECT_EQ(-514, RaisedCode([&] { VtDecodeIndexPart(list, 0, c.suffix); }));
        EXPECT_EQ("old", list.Item(0)->Value);
    }

    // Whole row: the suffix ends before the second column.
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 2;
    list.Items.push_back(MakeItem(2, VtAccess::notaccess));
    list.Items.push_back(MakeItem(2, VtAccess::notaccess));
    // A two-column row whose suffix runs out at the second column, or at the first.
    EXPECT_EQ(-514, RaisedCode([&] { VtDecodeIndex(list, "3"); }));
    EXPECT_EQ(-514, RaisedCode([&] { VtDecodeIndex(list, ""); }));
    // More index columns than items is the catalogue's fault; still no read past the end.
    list.PKeyCount = 3;
    EXPECT_EQ(-514, RaisedCode([&] { VtDecodeIndex(list, "1.2.3"); }));
}

TEST(IndexCodecTest, ImpliedIpv6TakesWhatIsLeft) {
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 1;
    list.Items.push_back(MakeItem(77, VtAccess::notaccess | VtAccess::implied));
    // An implied IPv6 column decodes however many sub-identifiers remain, here two.
    EXPECT_EQ("", VtDecodeIndexPart(list, 0, "254.128"));
    EXPECT_EQ("FE80", list.Item(0)->Value);
    // Encoding still needs all sixteen octets.
    EXPECT_EQ("", VtEncodeIndexPart(list, 0));
}

// Each sub-identifier keeps only its low eight bits: 321 is 256 + 65, so both octets are 0x41.
TEST(IndexCodecTest, OctetsAreTheLowBitsOfSubIdentifiers) {
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 1;
    list.Items.push_back(MakeItem(4, VtAccess::notaccess));
    EXPECT_EQ("", VtDecodeIndexPart(list, 0, "2.321.65"));
    EXPECT_EQ("4141", list.Item(0)->Value);
}

// An index column with options encodes the caption's number ("static" is 2) and decodes a number
// back to its caption; VtDecodeIndex ignores the leftover 5.
TEST(IndexCodecTest, OptionListOnIndexColumn) {
    static const VtOptionDesc table[] = {{1, "other"}, {2, "static"}, {0, nullptr}};
    VtOptionList options(table);
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 1;
    list.Items.push_back(MakeItem(2, VtAccess::notaccess, "static", &options));
    EXPECT_EQ("2", VtEncodeIndex(list));
    VtDecodeIndex(list, "1.5");
    EXPECT_EQ("other", list.Item(0)->Value);
}

// Callbacks replace the per-column step. The encoder gets each index column number, and its
// results are joined with dots. The decoder gets the column and the suffix still unread, and it
// returns whatever it leaves.
TEST(IndexCodecTest, CustomPartFunctionsAreUsed) {
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    list.PKeyCount = 2;
    list.Items.push_back(MakeItem(2, VtAccess::notaccess, "1"));
    list.Items.push_back(MakeItem(2, VtAccess::notaccess, "2"));
    EXPECT_EQ("10.20", VtEncodeIndex(list, [](int i) { return std::to_string((i + 1) * 10); }));
    std::vector<std::string> seen;
    VtDecodeIndex(list, "5.6", [&](int i, const std::string &rest) {
        seen.push_back(rest);
        return VtDecodeIndexPart(list, i, rest);
    });
    EXPECT_EQ((std::vector<std::string>{"5.6", "6"}), seen);
}

}  // namespace
