/*
 * Tests the codec between an SNMP value's text and the raw bytes of a partial value, for each
 * VtSyntax type. EncodePartialData turns text into bytes, DecodePartialData turns bytes back into
 * text, and ExtractPart cuts one value of a type's width out of longer data at an offset.
 * Multi-byte integers, counters and time ticks are little-endian, the 16-bit types big-endian, and
 * hex types use one byte per two digits. Errors arrive as VtException codes: -511 for an unknown
 * syntax, -518 for short or refused data, -519 for an offset outside the data.
 */
#include "snmp_access/VtPartialData.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/DateTime.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPVarList.h"

namespace {

using namespace VtSyntax;

// Returns the HelpContext of a thrown VtException, or 0 when f returns normally; other exception
// types pass through to the test.
int RaisedCode(const std::function<void()> &f) {
    try {
        f();
    } catch (const VtException &e) {
        return e.HelpContext;
    }
    return 0;
}

// Each int is truncated to a char, so 0xFF gives the byte 255.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

struct CodecCase {
    const char *name;
    int32_t syntax;
    std::string text;
    std::string bytes;
    std::string back;  // text decoded from the bytes
};

TEST(PartialDataTest, LayoutsBySyntax) {
    // Worked examples: integer 258 = 2 + 1×256 is stored low byte first as 2,1,0,0, while uint16
    // 258 is stored 1,2. Timeticks 1:02:03.04 is 372304 hundredths, 0x05AE50, stored
    // 0x50,0xAE,0x05,0. Counter64 4294967298 = 2^32 + 2 is stored with the low word 2 first, then
    // the high word 1. Boolean encodes 1 only for the exact lowercase "true".
    const CodecCase cases[] = {
        {"boolean", boolean, "true", B({1, 0, 0, 0}), "true"},
        {"boolean only exact true", boolean, "TRUE", B({0, 0, 0, 0}), "false"},
        {"bool8", bool8, "true", B({1}), "true"},
        {"bool16 big-endian", bool16, "true", B({0, 1}), "true"},
        {"bool16 other text", bool16, "yes", B({0, 0}), "false"},
        {"integer 258", integer, "258", B({2, 1, 0, 0}), "258"},
        {"integer -1", integer, "-1", B({0xFF, 0xFF, 0xFF, 0xFF}), "-1"},
        {"counter", counter, "4294967295", B({0xFF, 0xFF, 0xFF, 0xFF}), "4294967295"},
        {"guage", guage, "1", B({1, 0, 0, 0}), "1"},
        {"uinteger", uinteger, "65536", B({0, 0, 1, 0}), "65536"},
        {"timeticks", timeticks, "1:02:03.04", B({0x50, 0xAE, 0x05, 0}), "1:02:03.04"},
        {"counter64 low then high", counter64, "4294967298", B({2, 0, 0, 0, 1, 0, 0, 0}), "4294967298"},
        {"counter64 max", counter64, "18446744073709551615", B({255, 255, 255, 255, 255, 255, 255, 255}),
         "18446744073709551615"},
        {"counter64 negative clamps", counter64, "-5", B({0, 0, 0, 0, 0, 0, 0, 0}), "0"},
        {"counter64 real text", counter64, "1e3", B({0xE8, 3, 0, 0, 0, 0, 0, 0}), "1000"},
        {"double", double_, "1.5", B({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), "1.5"},
        {"datetime", datetime, "2006-9-22,10:5:30.0,+8:0", B({7, 0xD6, 9, 22, 10, 5, 30, 0, '+', 8, 0}),
         "2006-9-22,10:5:30.0,+8:0"},
        {"ipaddress", ipaddress, "192.168.0.1", B({192, 168, 0, 1}), "192.168.0.1"},
        {"ipaddress low 8 bits", ipaddress, "256.1.2.3", B({0, 1, 2, 3}), "0.1.2.3"},
        {"nsapaddr", nsapaddr, "1.2.3.4", B({1, 2, 3, 4}), "1.2.3.4"},
        {"objectid", objectid, "1.3.256", B({1, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0}), "1.3.256"},
        {"macaddress", macaddress, "001A2B3C4D5E", B({0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), "001A2B3C4D5E"},
        {"octetstr odd digits", octetstr, "1a2", B({1, 0xA2}), "01A2"},
        {"bitstr", bitstr, "80 01", B({0x80, 1}), "8001"},
        {"opaque", opaque, "FF", B({0xFF}), "FF"},
        {"displaystr", displaystr, "Port", "Port", "Port"},
        {"int8", int8, "-1", B({0xFF}), "-1"},
        {"int8 low bits", int8, "257", B({1}), "1"},
        {"uint8", uint8, "255", B({0xFF}), "255"},
        {"int16", int16, "-2", B({0xFF, 0xFE}), "-2"},
        {"uint16 258 big-endian", uint16, "258", B({1, 2}), "258"},
        {"uint16 65534", uint16, "65534", B({0xFF, 0xFE}), "65534"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // back differs from text where encoding loses detail. Odd hex gains a leading 0, and an
        // address octet of 256 keeps only its low 8 bits. Counter64 clamps -5 to 0 and reads "1e3"
        // as a real number, so it gives 1000.
        EXPECT_EQ(c.bytes, EncodePartialData(c.text, c.syntax));
        EXPECT_EQ(c.back, DecodePartialData(c.bytes, c.syntax));
    }
}

TEST(PartialDataTest, OtherDecodings) {
    // The same byte reads as -1 signed and 255 unsigned; the two-byte pair reads the same way.
    EXPECT_EQ("-1", DecodePartialData(B({0xFF}), int8));
    EXPECT_EQ("255", DecodePartialData(B({0xFF}), uint8));
    EXPECT_EQ("-2", DecodePartialData(B({0xFF, 0xFE}), int16));
    EXPECT_EQ("65534", DecodePartialData(B({0xFF, 0xFE}), uint16));
    // Longer values: the first bytes count for the fixed sizes, all of them for hex.
    EXPECT_EQ("1.2.3.4", DecodePartialData(B({1, 2, 3, 4, 5}), ipaddress));
    EXPECT_EQ("00112233445566", DecodePartialData(B({0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}), macaddress));
    // Display text stops at the first zero byte.
    EXPECT_EQ("ab", DecodePartialData(std::string("ab\0cd", 5), displaystr));
    // An eight-octet DateAndTime reads without a zone.
    EXPECT_EQ("2006-9-22,10:5:30.0", DecodePartialData(B({7, 0xD6, 9, 22, 10, 5, 30, 0}), datetime));
    // 0x057E40 = 360000 hundredths, one hour.
    EXPECT_EQ("1:00:00.00", DecodePartialData(B({0x40, 0x7E, 0x05, 0}), timeticks));
}

TEST(PartialDataTest, NullAndEmpty) {
    // "(NULL)" encodes to no bytes for every syntax listed, and empty bytes decode to "(NULL)"
    // except for displaystr. ExtractPart on empty data returns empty text even at offset 3.
    for (int32_t syntax : {boolean, integer, bitstr, octetstr, null, objectid, ipaddress, counter, guage,
                           timeticks, opaque, nsapaddr, counter64, uinteger, double_, macaddress, datetime,
                           bcdatetime, displaystr, ipv6address, bool8, int8, uint8, bool16, int16, uint16}) {
        SCOPED_TRACE(syntax);
        EXPECT_EQ("", EncodePartialData("(NULL)", syntax));
        EXPECT_EQ(syntax == displaystr ? "" : "(NULL)", DecodePartialData("", syntax));
        EXPECT_EQ("", ExtractPart("", 3, syntax));
    }
    // The null syntax ignores its data in both directions.
    EXPECT_EQ("", EncodePartialData("anything", null));
    EXPECT_EQ("(NULL)", DecodePartialData("xyz", null));
}

TEST(PartialDataTest, TooFewBytesRaise518) {
    const struct {
        int32_t syntax;
        size_t bytes;
    } cases[] = {
        {boolean, 3}, {integer, 3}, {counter, 1}, {timeticks, 3}, {counter64, 7}, {double_, 7},
        {bcdatetime, 7}, {datetime, 7}, {ipaddress, 3}, {macaddress, 5}, {ipv6address, 15},
        {bool16, 1}, {int16, 1}, {uint16, 1}, {objectid, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.syntax << "/" << c.bytes);
        // Every byte is 0x01, so only the length decides. Each length is below what the type reads
        // and must raise -518 instead of reading past the data.
        EXPECT_EQ(-518, RaisedCode([&] { DecodePartialData(std::string(c.bytes, '\x01'), c.syntax); }));
    }
}

TEST(PartialDataTest, CalendarValues) {
    // bcdatetime round-trips the platform's date-time text through eight bytes. Text that is not a
    // date raises EConvertError, not a VtException.
    const std::string bytes = EncodePartialData("2006/09/22 10:05:30 pm", bcdatetime);
    ASSERT_EQ(8u, bytes.size());
    EXPECT_EQ("2006/09/22 10:05:30 pm", DecodePartialData(bytes, bcdatetime));
    EXPECT_THROW(EncodePartialData("someday", bcdatetime), EConvertError);
    // Any eight bytes may arrive; not-a-number and far-off values are refused, not formatted.
    EXPECT_EQ(-518, RaisedCode([] { DecodePartialData(B({0, 0, 0, 0, 0, 0, 0xF8, 0x7F}), bcdatetime); }));
    EXPECT_EQ(-518, RaisedCode([] { DecodePartialData(B({0, 0, 0, 0, 0, 0, 0xF0, 0x7F}), bcdatetime); }));
    EXPECT_EQ(-518, RaisedCode([] { DecodePartialData(B({0, 0, 0, 0, 0, 0, 0xF0, 0x47}), bcdatetime); }));
}

TEST(PartialDataTest, ExtractPart) {
    const std::string four = B({1, 2, 3, 4});
    // Fixed-width types take their width from the offset: uint16 at 2 takes bytes 3,4, and at 3
    // only one byte is left, so it gives -519. octetstr takes everything from the offset.
    EXPECT_EQ(B({3, 4}), ExtractPart(four, 2, uint16));
    EXPECT_EQ(-519, RaisedCode([&] { ExtractPart(four, 3, uint16); }));
    EXPECT_EQ(B({3, 4}), ExtractPart(four, 2, octetstr));
    EXPECT_EQ(four, ExtractPart(four, 0, integer));
    EXPECT_EQ(-519, RaisedCode([&] { ExtractPart(four, 1, integer); }));
    EXPECT_EQ(B({4}), ExtractPart(four, 3, bool8));
    EXPECT_EQ(-519, RaisedCode([&] { ExtractPart(four, 4, uint8); }));
    // A negative offset is refused like one past the end.
    EXPECT_EQ(-519, RaisedCode([&] { ExtractPart(four, -1, uint8); }));
    EXPECT_EQ("", ExtractPart(four, 4, displaystr));  // exactly at the end: nothing left
    EXPECT_EQ(-519, RaisedCode([&] { ExtractPart(four, 5, displaystr); }));
    // The largest int offset is refused like any other past the end.
    EXPECT_EQ(-519, RaisedCode([&] { ExtractPart(four, 2147483647, macaddress); }));
    EXPECT_EQ("", ExtractPart(four, 1, null));
    const std::string sixteen(16, '\x07');
    // ipv6address takes 16 bytes and drops the trailing x. datetime takes 11, its longest form
    // with the zone, and macaddress takes 6; both end exactly at byte 16.
    EXPECT_EQ(sixteen, ExtractPart(sixteen + "x", 0, ipv6address));
    EXPECT_EQ(std::string(11, '\x07'), ExtractPart(sixteen, 5, datetime));
    EXPECT_EQ(std::string(6, '\x07'), ExtractPart(sixteen, 10, macaddress));
}

// What a user typed is written as typed or not at all; what the device gave keeps its encoding.
TEST(PartialDataTest, TypedAddressesAreFourOctetsOrRaise518) {
    // refused means EncodeTypedPartialData must raise -518 for the text.
    struct Case {
        const char *text;
        bool refused;
    };
    // Refused: extra digits, a fifth part, letters, blanks, a part over 255, a sign, a trailing
    // dot, and four-digit parts. Accepted: a leading zero in 010 and the marker texts, each
    // encoded exactly as EncodePartialData would.
    const Case cases[] = {
        {"239.255.255.2551", true}, {"1.2.3.4.5", true}, {"abc", true}, {"1.2.3", true},
        {"256.1.2.3", true},        {"1..2.3", true},    {" 1.2.3.4", true}, {"1.2.3.4 ", true},
        {"1.2.3.-4", true},         {"1.2.3.4.", true},  {"0001.2.3.4", true},
        {"1.2.3.4", false},         {"0.0.0.0", false},  {"255.255.255.255", false}, {"010.1.1.1", false},
        {"", false},                {"(NOTDONE)", false}, {"(NULL)", false},
    };
    for (int32_t syntax : {ipaddress, nsapaddr}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(syntax));
            // The plain encoder still accepts device text it cannot check, keeping its looser
            // reading.
            if (c.refused) {
                EXPECT_EQ(-518, RaisedCode([&] { EncodeTypedPartialData(c.text, syntax); }));
                // A device value is still encoded as before.
                EXPECT_NO_THROW(EncodePartialData(c.text, syntax));
            } else {
                EXPECT_EQ(EncodePartialData(c.text, syntax), EncodeTypedPartialData(c.text, syntax));
            }
        }
    }
    // Other syntaxes are encoded as before.
    EXPECT_EQ(B({1}), EncodeTypedPartialData("257", int8));
    EXPECT_EQ("1.2.3.4.5", EncodeTypedPartialData("1.2.3.4.5", displaystr));
}

TEST(PartialDataTest, UnknownSyntaxRaises511) {
    // None of these values is a known syntax, so all three functions raise -511.
    for (int32_t syntax : {0, 7, 63, 78, 192, 199, 256}) {
        SCOPED_TRACE(syntax);
        EXPECT_EQ(-511, RaisedCode([&] { EncodePartialData("1", syntax); }));
        EXPECT_EQ(-511, RaisedCode([&] { DecodePartialData("1234", syntax); }));
        EXPECT_EQ(-511, RaisedCode([&] { ExtractPart("1234", 0, syntax); }));
    }
}

}  // namespace
