/*
 * Table-driven checks of the SNMP value types. They cover Oid parsing, printing, appending,
 * ordering and trimming, and whether CompareDottedOids agrees with Oid order for every pair drawn
 * from a fixed set of texts. They also cover dotted-quad IpAddress and UdpAddress parsing with
 * ports, Vb typed get and set, where a read succeeds only for the kind last stored, and Pdu
 * binding access by index. Each case loop uses SCOPED_TRACE so a failing expectation names the
 * input text that caused it.
 */
#include "snmp_access/SnmpValues.h"

#include <gtest/gtest.h>

namespace {

// One parse case: the input text, whether Oid should accept it, and the expected printable form
// and sub-identifier count; every rejected text expects an empty printable form and length 0.
struct OidCase {
    const char *text;
    bool valid;
    const char *printable;
    size_t len;
};

TEST(OidTest, ParsesAndPrintsDottedText) {
    const OidCase cases[] = {
        {"1.3.6.1.2.1.1.5", true, "1.3.6.1.2.1.1.5", 8},
        {".1.3.6", true, "1.3.6", 3},           // one leading dot accepted, printed without
        {"", true, "", 0},
        {"0", true, "0", 1},
        {"4294967295", true, "4294967295", 1},  // largest sub-identifier
        {"4294967296", false, "", 0},           // one past it
        {"99999999999999999999999", false, "", 0},
        {"1..3", false, "", 0},
        {"1.3.", false, "", 0},
        {".", false, "", 0},
        {"1.a.3", false, "", 0},
        {" 1.3", false, "", 0},
        {"1.-3", false, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Oid o(c.text);
        EXPECT_EQ(c.valid, o.valid());
        EXPECT_EQ(c.printable, o.get_printable());
        EXPECT_EQ(c.len, o.len());
    }
}

TEST(OidTest, AppendCompareAndPrefix) {
    Oid base("1.3.6.1.2.1.2.2.1.1");
    Oid row = base;
    // Appending a number adds one sub-identifier and appending a string adds each of its dotted
    // parts, so row grows from 10 to 13 sub-identifiers.
    row += 7u;
    row += std::string("3.4");
    EXPECT_EQ("1.3.6.1.2.1.2.2.1.1.7.3.4", row.get_printable());
    // The prefix test works on whole sub-identifiers: row begins with all ten of base, but base is
    // shorter than row, so it cannot start with row.
    EXPECT_TRUE(row.starts_with(base));
    EXPECT_FALSE(base.starts_with(row));
    EXPECT_FALSE(Oid("1.3.6.1.2.1.2.2.1.10.1").starts_with(base));  // 10 is not 1
    // nCompare looks only at the first n sub-identifiers, here base's ten, so the appended 7.3.4
    // is ignored and the result is 0.
    EXPECT_EQ(0, row.nCompare(base.len(), base));
    // Within the first ten, the tenth position holds 1 against 10, so the left side orders first.
    EXPECT_LT(Oid("1.3.6.1.2.1.2.2.1.1").nCompare(10, Oid("1.3.6.1.2.1.2.2.1.10")), 0);
    // Decided at the fourth sub-identifier, 2 against 1, before length is looked at.
    EXPECT_GT(Oid("1.3.6.2").nCompare(4, Oid("1.3.6.1.9")), 0);
    EXPECT_LT(Oid("1.3").nCompare(3, Oid("1.3.6")), 0);  // shorter orders first
    EXPECT_LT(Oid("1.3.6.1.2"), Oid("1.3.6.1.10"));      // numeric, not textual order
    // A strict prefix orders before any extension of it, even one ending in 0.
    EXPECT_LT(Oid("1.3.6"), Oid("1.3.6.0"));

    // An invalid appended part makes the whole Oid invalid rather than being dropped.
    Oid bad = base;
    bad += std::string("x");
    EXPECT_FALSE(bad.valid());

    // trim removes sub-identifiers from the end: 13 minus 3 gives back base, and trimming more
    // than the length leaves an empty Oid rather than failing.
    row.trim(3);
    EXPECT_EQ(base, row);
    row.trim(100);
    EXPECT_TRUE(row.empty());
}

// The text comparison must agree with the Oids the texts make, valid or not.
TEST(OidTest, DottedTextsCompareAsTheirOids) {
    // The texts mix valid and invalid forms, a sub-identifier at the 32-bit limit and one past it,
    // and a leading zero, so each pair tests both the validity rule and the order.
    const char *texts[] = {"", ".", "1", ".1", "1.3", "1.3.6", "1.3.6.1", "1.3.10", "1.3.9",
                           "1.3.6.1.4294967295", "1.3.6.1.4294967296", "1..3", "1.3.", "1.x",
                           "2", "10", "1.3.06", " 1.3"};
    for (const char *a : texts)
        for (const char *b : texts) {
            const Oid oa(a), ob(b);
            int order = 7;
            const bool comparable = CompareDottedOids(a, b, order);
            // ASSERT ends the test at the first pair whose comparability disagrees with validity,
            // since order means nothing for that pair.
            ASSERT_EQ(comparable, oa.valid() && ob.valid()) << a << " | " << b;
            if (!comparable)
                continue;
            EXPECT_EQ(order < 0, oa < ob) << a << " | " << b;
            // Zero must match equal sub-identifier lists, checked through ids() rather than the
            // Oid's own equality.
            EXPECT_EQ(order == 0, oa.ids() == ob.ids()) << a << " | " << b;
            EXPECT_EQ(order > 0, ob < oa) << a << " | " << b;
        }
}

// Only four decimal parts are accepted; a part above 255, a wrong part count, a trailing space,
// letters, an empty text and a zero-padded part are all rejected, and every rejected text prints
// as 0.0.0.0.
TEST(IpAddressTest, DottedQuadOnly) {
    const struct {
        const char *text;
        bool valid;
        const char *printable;
    } cases[] = {
        {"192.168.0.1", true, "192.168.0.1"},
        {"0.0.0.0", true, "0.0.0.0"},
        {"255.255.255.255", true, "255.255.255.255"},
        {"256.1.1.1", false, "0.0.0.0"},
        {"1.2.3", false, "0.0.0.0"},
        {"1.2.3.4.5", false, "0.0.0.0"},
        {"1.2.3.4 ", false, "0.0.0.0"},
        {"a.b.c.d", false, "0.0.0.0"},
        {"", false, "0.0.0.0"},
        {"0001.2.3.4", false, "0.0.0.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        IpAddress a(c.text);
        EXPECT_EQ(c.valid, a.valid());
        EXPECT_EQ(c.printable, a.get_printable());
    }
    // FromOctets needs exactly four bytes; three give an invalid address, and each byte prints as
    // an unsigned decimal part, so 0x0a and 0xff print as 10 and 255.
    EXPECT_FALSE(IpAddress::FromOctets(std::string("\x01\x02\x03", 3)).valid());
    EXPECT_EQ("10.0.0.255", IpAddress::FromOctets(std::string("\x0a\x00\x00\xff", 4)).get_printable());
}

TEST(UdpAddressTest, ValidityAndPort) {
    UdpAddress a("127.0.0.1");
    ASSERT_TRUE(a.valid());
    a.set_port(161);
    // The printable form joins host and port with a slash, and a GenAddress made from the
    // UdpAddress prints the same.
    EXPECT_EQ("127.0.0.1/161", a.get_printable());
    EXPECT_EQ("127.0.0.1/161", GenAddress(a).get_printable());

    // The port can also come from the text after the slash; get_host returns only the host part.
    UdpAddress b("10.1.2.3/1161");
    ASSERT_TRUE(b.valid());
    EXPECT_EQ(1161, b.get_port());
    EXPECT_EQ("10.1.2.3", b.get_host());

    // An IPv6 literal and a host name are accepted as well as IPv4 text; an empty text, an empty
    // port, a port above 65535 and a text with a space are not.
    EXPECT_TRUE(UdpAddress("::1").valid());
    EXPECT_TRUE(UdpAddress("::1").is_ipv6());
    EXPECT_TRUE(UdpAddress("localhost").valid());
    EXPECT_FALSE(UdpAddress("").valid());
    EXPECT_FALSE(UdpAddress("1.2.3.4/70000").valid());
    EXPECT_FALSE(UdpAddress("1.2.3.4/").valid());
    EXPECT_FALSE(UdpAddress("bad host").valid());
}

TEST(VbTest, ValueSetsItsTagAndOnlyItsKindReads) {
    Vb vb(Oid("1.3.6.1.2.1.1.3.0"));
    vb.set_syntax(67);
    // The test expects set_value to leave the syntax as SmiTimeTicks, the tag of the stored
    // value's own type, after the earlier set_syntax call.
    vb.set_value(TimeTicks(372304));
    EXPECT_EQ(SmiTimeTicks, vb.get_syntax());
    uint32_t u = 0;
    EXPECT_TRUE(vb.get_value(u));
    EXPECT_EQ(372304u, u);
    // i starts at 5 so the test can see that a failed read leaves the target unchanged.
    int32_t i = 5;
    EXPECT_FALSE(vb.get_value(i));
    EXPECT_EQ(5, i);  // untouched on a kind mismatch

    vb.set_value(int32_t(-1));
    EXPECT_EQ(SmiInteger, vb.get_syntax());
    EXPECT_TRUE(vb.get_value(i));
    EXPECT_EQ(-1, i);
    EXPECT_FALSE(vb.get_value(u));

    // All 64 bits set, so high(), the upper 32 bits, is all ones.
    vb.set_value(Counter64(0xFFFFFFFFFFFFFFFFull));
    Counter64 c;
    EXPECT_TRUE(vb.get_value(c));
    EXPECT_EQ(0xFFFFFFFFu, c.high());

    const std::string led("\x00\x01\x00\x02", 4);  // binary-safe
    vb.set_value(OctetStr(led));
    OctetStr os;
    EXPECT_TRUE(vb.get_value(os));
    EXPECT_EQ(led, os.str());

    vb.set_value(IpAddress("10.1.1.2"));
    IpAddress ip;
    EXPECT_TRUE(vb.get_value(ip));
    EXPECT_EQ("10.1.1.2", ip.get_printable());

    vb.set_value(Oid("1.3.6.1"));
    Oid o;
    EXPECT_TRUE(vb.get_value(o));
    EXPECT_EQ("1.3.6.1", o.get_printable());
    // Only the kind last stored can be read, so an OctetStr read fails once an Oid has been set.
    EXPECT_FALSE(vb.get_value(os));

    EXPECT_FALSE(vb.is_null_or_exception());
    // Each of the three exception tags counts as both an exception and null-or-exception, while
    // set_null counts only as the latter; neither changes the binding's Oid.
    for (uint8_t tag : {SmiNoSuchObject, SmiNoSuchInstance, SmiEndOfMibView}) {
        vb.set_exception(tag);
        EXPECT_TRUE(vb.is_null_or_exception());
        EXPECT_TRUE(vb.is_exception());
    }
    vb.set_null();
    EXPECT_TRUE(vb.is_null_or_exception());
    EXPECT_FALSE(vb.is_exception());
    EXPECT_EQ("1.3.6.1.2.1.1.3.0", vb.get_printable_oid());
}

TEST(PduTest, BindingsAndOutOfRangeIndex) {
    Pdu pdu;
    pdu += Vb(Oid("1.3.6.1.2.1.1.5.0"));
    pdu += Vb(Oid("1.3.6.1.2.1.1.6.0"));
    EXPECT_EQ(2, pdu.get_vb_count());
    Vb vb;
    EXPECT_TRUE(pdu.get_vb(vb, 1));
    EXPECT_EQ("1.3.6.1.2.1.1.6.0", vb.get_printable_oid());
    // get_vb and set_vb take a zero-based index and return false for a negative or past-the-end
    // index.
    EXPECT_FALSE(pdu.get_vb(vb, 2));
    EXPECT_FALSE(pdu.get_vb(vb, -1));
    EXPECT_FALSE(pdu.set_vb(vb, 2));
    pdu.set_security_level(3);
    pdu.set_context_name(OctetStr("ctx"));
    EXPECT_EQ(3, pdu.get_security_level());
    EXPECT_EQ("ctx", pdu.get_context_name().str());
}

}  // namespace
