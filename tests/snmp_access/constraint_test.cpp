// Edit constraints: the format grammar, the typing filter, the checks on
// leaving an edit, the text helpers, and the hooks on real edits.
#include "snmp_access/util/VtEditConstraint.h"

#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// --- text helpers -----------------------------------------------------------

struct ReplaceCase {
    // One row for ReplaceAll: the input text, the pattern sought, what each match becomes, and the
    // whole result expected.
    const char *text, *pattern, *replacement, *expected;
};

// The rows show matches taken left to right without overlap, with the scan resuming after each
// inserted replacement. So "aaaa" with "aa" gives two matches, "bb". An empty pattern or empty
// text comes back unchanged.
TEST(ReplaceAllTest, ReplacesEveryOccurrenceWithoutRescanning)
{
    const ReplaceCase cases[] = {
        {"Please enter a number between [MIN] and [MAX]!", "[MIN]", "1",
         "Please enter a number between 1 and [MAX]!"},
        {"[X][X]-[X]", "[X]", "ab", "abab-ab"},
        // The inserted text holds the pattern again: it must stay as inserted.
        {"a[X]b", "[X]", "[X][X]", "a[X][X]b"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "b", "bb"},
        {"no pattern here", "[MIN]", "1", "no pattern here"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"[LEN]", "[LEN]", "", ""},
    };
    // The text and pattern are streamed into any failure so the broken row can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected)
            << c.text << " / " << c.pattern;
}

// Both strings are built with explicit lengths because a plain C string would end at the first
// zero byte. The result is 7 - 3 + 1 = 5 bytes, with both zeros kept.
TEST(ReplaceAllTest, IsBinarySafe)
{
    const std::string text("a\0[X]\0b", 7);
    EXPECT_EQ(ReplaceAll(text, "[X]", "y"), std::string("a\0y\0b", 5));
}

// SpanOfChars takes a position counted from 1 and returns, also counted from 1, the last position
// of the run of set characters starting there. It returns 0 when the character at the start is
// outside the set or the start is out of range.
TEST(SpanOfCharsTest, EndOfRunCountedFromOne)
{
    struct Case {
        const char *text;
        int start;
        const char *set;
        int expected;
    };
    // Trace of the first two rows: in "n0x65535l5", position 2 is '0' and position 3 is 'x', so
    // the run ends at 2. From position 4 the run "65535" covers positions 4 to 8, so the result is
    // 8.
    const Case cases[] = {
        {"n0x65535l5", 2, "-0123456789.", 2},
        {"n0x65535l5", 4, "-0123456789.", 8},
        {"l16", 2, "0123456789", 3},   // run reaching the end
        {"l5afn", 2, "0123456789", 2},
        {"lx", 2, "0123456789", 0},    // not in the set at the start
        {"l", 2, "0123456789", 0},     // start past the end
        {"123", 0, "0123456789", 0},   // positions start at 1
        {"", 1, "0123456789", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpanOfChars(c.text, c.start, c.set), c.expected) << c.text << " @" << c.start;
}

// --- the grammar --------------------------------------------------------------

struct SpecCase {
    // The format spec under test. Each remaining field is what VtParseEditSpec is expected to
    // store.
    const char *spec;
    // The conversion letter that follows the percent sign.
    char type;
    // Set only for the n conversion, which takes the character after the n as its delimiter. It
    // stays 0 for the others.
    char delimiter;
    // The bounds from the n and x options, or the conversion's own range when those options are
    // absent.
    double min, max;
    // The number after l, 0 when there is no l option.
    int maxLength;
    // The a, f and n letters written straight after the l digits, combined as ECF_ADVANCE,
    // ECF_EXACT and ECF_NOTEMPTY.
    int flags;
    // The character after e, 0 when there is no e option.
    char exitChar;
    // The number after w. It is 0 when w is absent, and also for w0.
    int width;
};

// Short names for the default bounds that f, h, s and n keep when no n or x option is given. They
// keep the table rows short.
constexpr double DMin = VtEditDefaultMin;
constexpr double DMax = VtEditDefaultMax;

// i starts with the signed 32-bit range and u with 0 to 4294967295. Both are narrowed only by the
// options given. The l3afnn7 row expects 7, the same flag value l8afn yields for a, f and n
// together.
TEST(EditSpecTest, AcceptedSpecsAndWhatTheyHold)
{
    const SpecCase cases[] = {
        {"%i", 'i', 0, -2147483648.0, 2147483647.0, 0, 0, 0, 0},
        {"%i{}", 'i', 0, -2147483648.0, 2147483647.0, 0, 0, 0, 0},
        {"%u", 'u', 0, 0, 4294967295.0, 0, 0, 0, 0},
        {"%f", 'f', 0, DMin, DMax, 0, 0, 0, 0},
        {"%h{l12f}", 'h', 0, DMin, DMax, 12, ECF_EXACT, 0, 0},
        {"%s{l16}", 's', 0, DMin, DMax, 16, 0, 0, 0},
        {"%i{n0x65535l5}", 'i', 0, 0, 65535, 5, 0, 0, 0},
        {"%u{n0x65535l5}", 'u', 0, 0, 65535, 5, 0, 0, 0},
        {"%i{n100x1000l4a}", 'i', 0, 100, 1000, 4, ECF_ADVANCE, 0, 0},
        {"%i{x10}", 'i', 0, -2147483648.0, 10, 0, 0, 0, 0},
        {"%i{n0x768l3}", 'i', 0, 0, 768, 3, 0, 0, 0},
        // n right after the length digits is a flag, not the minimum.
        {"%i{l5n}", 'i', 0, -2147483648.0, 2147483647.0, 5, ECF_NOTEMPTY, 0, 0},
        {"%s{l8afn}", 's', 0, DMin, DMax, 8, ECF_ADVANCE | ECF_EXACT | ECF_NOTEMPTY, 0, 0},
        // Three flag letters at most: a fourth n starts the minimum option.
        {"%i{l3afnn7}", 'i', 0, 7, 2147483647.0, 3, 7, 0, 0},
        {"%f{n-1.5x2.25}", 'f', 0, -1.5, 2.25, 0, 0, 0, 0},
        {"%f{n.5x5.}", 'f', 0, 0.5, 5, 0, 0, 0, 0},
        {"%n.{l4f}", 'n', '.', DMin, DMax, 4, ECF_EXACT, 0, 0},
        {"%n,{n1x28l28}", 'n', ',', 1, 28, 28, 0, 0, 0},
        {"%n{", 'n', '{', DMin, DMax, 0, 0, 0, 0},  // the delimiter may be any character
        {"%s{w150}", 's', 0, DMin, DMax, 0, 0, 0, 150},
        {"%s{w0l2}", 's', 0, DMin, DMax, 2, 0, 0, 0},
        {"%i{e.l3}", 'i', 0, -2147483648.0, 2147483647.0, 3, 0, '.', 0},
        {"%s{e}}", 's', 0, DMin, DMax, 0, 0, '}', 0},  // the exit character is taken as it is
        {"%i{n1x5n2}", 'i', 0, 2, 5, 0, 0, 0, 0},    // a later option wins
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spec);
        // VtParseEditSpec fills the whole record from one spec. Bad input throws instead of
        // returning.
        VtEditSpec s = VtParseEditSpec(c.spec);
        EXPECT_EQ(s.Type, c.type);
        EXPECT_EQ(s.Delimiter, c.delimiter);
        // Exact comparison of doubles holds here because every bound in the rows, such as 2.25 or
        // -1.5, is exactly representable.
        EXPECT_EQ(s.Min, c.min);
        EXPECT_EQ(s.Max, c.max);
        EXPECT_EQ(s.MaxLength, c.maxLength);
        EXPECT_EQ(s.Flags, c.flags);
        EXPECT_EQ(s.ExitChar, c.exitChar);
        EXPECT_EQ(s.Width, c.width);
    }
}

// Only acceptance is checked for this list. The values parsed from it are covered by the previous
// table.
TEST(EditSpecTest, EveryFormatTheDialogsUseIsAccepted)
{
    const char *formats[] = {
        "%s{l2}", "%s{l4}", "%s{l8}", "%s{l12}", "%s{l15}", "%s{l16}", "%s{l21}", "%s{l32}",
        "%s{l254}", "%s{l256}", "%i{}", "%i{l5}", "%u{n0x65535l5}", "%i{n0x7}", "%i{n0x7l1}",
        "%i{n0x30l2}", "%i{n0x63l2}", "%i{n0x255}", "%i{n0x255l3}", "%i{n0x3600l4}",
        "%i{n0x65535l5}", "%i{n0x156249}", "%i{n0x2147483647l10}", "%i{n1x5l1}", "%i{n1x10l2a}",
        "%i{n1x14}", "%i{n1x14l2}", "%i{n1x20l2a}", "%i{n1x31l2}", "%i{n1x32}", "%i{n1x100l3}",
        "%i{n1x128}", "%i{n1x255}", "%i{n1x255l3}", "%i{n1x500l3}", "%i{n1x4094}",
        "%i{n1x4094l4}", "%i{n1x65535}", "%i{n1x65535l5}", "%i{n1x2147483647}", "%i{n20x100l3}",
        "%i{n30x90l2}", "%i{n30x120l3}", "%i{n100x255l3}", "%i{n100x1000l4a}",
        "%i{n400x3000l4a}", "%i{n600x4000l4a}",
    };
    // EXPECT_NO_THROW catches any exception type, so a conversion error would also be reported
    // against the format named.
    for (const char *f : formats)
        EXPECT_NO_THROW(VtParseEditSpec(f)) << f;
}

// Each refusal must arrive as a VtException whose HelpContext is -2. Its message is the text held
// at index 2 of VtCommonTexts, as the later replacement check shows.
TEST(EditSpecTest, BadSpecsRaiseCodeTwo)
{
    const char *bad[] = {
        "",          // too short
        "%",         // too short
        "i{}",       // no percent sign
        "xi",        // no percent sign
        "%d{}",      // conversion letter outside the table
        "%I",        // letters are case-sensitive
        "%n",        // n without its delimiter
        "%i{",       // no closing brace
        "%i{n0",     // no closing brace
        "%i}",       // no opening brace
        "%i x",      // something after the conversion that is no brace group
        "%i{n0}x",   // the group must end the spec
        "%s{l}",     // l without digits
        "%s{la}",    // l without digits, then a flag letter
        "%i{n}",     // n without its number
        "%i{xn1}",   // x without its number
        "%s{w}",     // w without digits
        "%s{e}",     // e at the end of the group
        "%s{l16q}",  // an option letter outside the table
        "%s{z}",     // an option letter outside the table
        "%s{ l16}",  // a blank is no option
        "%i{n1x5l2aaaa}", // a fourth a is read as an option letter
    };
    // ADD_FAILURE fires only when parsing returns. An exception of another type escapes the loop
    // and fails the whole check.
    for (const char *spec : bad) {
        SCOPED_TRACE(spec);
        try {
            VtParseEditSpec(spec);
            ADD_FAILURE() << "accepted";
        } catch (const VtException &e) {
            EXPECT_EQ(e.HelpContext, -2);
            EXPECT_EQ(e.Message, "Bad format specifier of edit's constraint!");
        }
    }
}

// These specs are well formed, but the text after n, x or l is handed to a number conversion. That
// conversion's EConvertError escapes instead of the code-two VtException. The messages quote the
// whole run of digits, signs and points taken, such as '1-2' from n1-2.
TEST(EditSpecTest, NumbersTheConversionRefusesRaiseItsOwnError)
{
    const struct {
        const char *spec;
        const char *message;
    } cases[] = {
        {"%i{n-x5}", "'-' is not a valid floating point value"},
        {"%f{x1..2}", "'1..2' is not a valid floating point value"},
        {"%i{n1-2}", "'1-2' is not a valid floating point value"},
        {"%i{x.}", "'.' is not a valid floating point value"},
        {"%s{l99999999999}", "'99999999999' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spec);
        try {
            VtParseEditSpec(c.spec);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError &e) {
            // what() carries the conversion's own wording, with the refused text in quotes.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// VtSplitEditFormat checks nothing. It cuts before each percent sign at index 1 or later, so a
// prefix without a percent sign becomes a piece of its own. An empty format gives no pieces.
TEST(EditSpecTest, FormatSplitsAtEveryPercentAfterTheFirstCharacter)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(VtSplitEditFormat(""), V{});
    EXPECT_EQ(VtSplitEditFormat("%s{l16}"), V{"%s{l16}"});
    EXPECT_EQ(VtSplitEditFormat("%i{n0x255l3}%i{n0x255l3}%s"),
              (V{"%i{n0x255l3}", "%i{n0x255l3}", "%s"}));
    // A doubled percent sign is no escape: the split happens before the second one.
    EXPECT_EQ(VtSplitEditFormat("%%i"), (V{"%", "%i"}));
    EXPECT_EQ(VtSplitEditFormat("x%i"), (V{"x", "%i"}));
    EXPECT_EQ(VtSplitEditFormat("%i%"), (V{"%i", "%"}));
}

// --- typing filter ----------------------------------------------------------

TEST(EditFilterTest, FirstRefusedCharacterByConversion)
{
    const struct {
        const char *spec;
        const char *text;
        int refused; // index from 0, -1 when all pass
    } cases[] = {
        {"%i{n1x65535l5}", "123", -1},
        {"%i{n1x65535l5}", "12a3", 2},
        {"%i{n1x65535l5}", "-12", -1},
        {"%i{n1x65535l5}", "1-2", 1},
        {"%i{n1x65535l5}", "--", 1},
        {"%i", "1.5", 1},
        {"%i", " 1", 0},
        {"%u", "-1", 0},
        {"%u", "4294967295", -1},
        {"%f", "-1.5", -1},
        {"%f", ".5", -1},
        {"%f", "1.5.", 3},
        {"%f", "1e5", 1},
        {"%f", "1-", 1},
        {"%h", "09afAF", -1},
        {"%h", "0g", 1},
        {"%h", "-1", 0},
        {"%s", "any thing-at.all\t!", -1},
        {"%n.", "10.0.0.1", -1},
        {"%n.", ".1", 0},          // a delimiter cannot come first
        {"%n.", "1..2", 2},        // nor right after another
        {"%n.", "1.", -1},         // a trailing one is typed on the way
        {"%n.", "1,2", 1},
        {"%n,", "1,2,3", -1},
        {"%n,", "1.2", 1},         // a point is no digit when the delimiter is a comma
        {"%n-", "1-2", -1},
        {"%n-", "-1", 0},
    };
    // VtFirstRefusedChar returns the index counted from 0 of the first character the parsed spec
    // does not allow while typing, or -1. The rows show i allowing '-' only at index 0, u and h
    // allowing no sign, and f allowing one point anywhere. n refuses its delimiter first or
    // doubled, and a point when the delimiter is a comma.
    for (const auto &c : cases)
        EXPECT_EQ(VtFirstRefusedChar(VtParseEditSpec(c.spec), c.text), c.refused)
            << c.spec << " " << c.text;
}

// --- checks on leaving an edit ------------------------------------------------

struct ExitCase {
    // Spec and text handed together to VtCheckEditValue.
    const char *spec;
    const char *text;
    // Ignore for binding marks, Empty for an empty text the spec allows, then Accept or Refuse.
    VtEditCheck::Result outcome;
    // The refusal's negative code, which equals minus the VtCommonTexts index of its message. It
    // is 0 whenever the outcome is not Refuse.
    int code;
    // The message with its placeholders already filled in, empty unless refused.
    const char *message;
};

TEST(EditExitCheckTest, AcceptsAndRefusalsWithTheirMessages)
{
    using R = VtEditCheck::Result;
    // Text that is not a number reads as 0 and is then held against the bounds. So "-" passes the
    // full i range but fails 1 to 65535. l is a maximum, so "abcd" passes l4 despite the message's
    // wording. With f it must match exactly. For n the count is checked first, then each item
    // against bounds cut toward zero.
    const ExitCase cases[] = {
        // Binding marks are left alone even where they would be refused.
        {"%i{n1x65535l5}", "(NOTDONE)", R::Ignore, 0, ""},
        {"%i{n1x65535l5}", "(NULL)", R::Ignore, 0, ""},
        {"%s{l2f}", "(NULL)", R::Ignore, 0, ""},
        // Empty values.
        {"%s{l32}", "", R::Empty, 0, ""},
        {"%i{n1x65535l5}", "", R::Empty, 0, ""},
        {"%s{l32n}", "", R::Refuse, -3, "Empty value is not allowed!"},
        {"%i{n1x5l1n}", "", R::Refuse, -3, "Empty value is not allowed!"},
        // Numbers against their bounds.
        {"%i{n1x65535l5}", "65535", R::Accept, 0, ""},
        {"%i{n1x65535l5}", "1", R::Accept, 0, ""},
        {"%i{n1x65535l5}", "0", R::Refuse, -8, "Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "65536", R::Refuse, -8, "Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "-", R::Refuse, -8, "Please enter a number between 1 and 65535!"},
        {"%i", "-2147483648", R::Accept, 0, ""},
        {"%i", "2147483648", R::Refuse, -8,
         "Please enter a number between -2147483648 and 2147483647!"},
        {"%i", "-", R::Accept, 0, ""},  // reads as 0, inside the full range
        {"%u", "4294967295", R::Accept, 0, ""},
        {"%u", "4294967296", R::Refuse, -8, "Please enter a number between 0 and 4294967295!"},
        {"%u", "x", R::Accept, 0, ""},  // not a number reads as 0
        {"%i{n-10x-5}", "-7", R::Accept, 0, ""},
        {"%i{n-10x-5}", "-4", R::Refuse, -8, "Please enter a number between -10 and -5!"},
        {"%f{n0.5x2.5}", "2.5", R::Accept, 0, ""},
        {"%f{n0.5x2.5}", "2.51", R::Refuse, -8, "Please enter a number between 0.5 and 2.5!"},
        // Without bounds f refuses zero and negative numbers.
        {"%f", "1.5", R::Accept, 0, ""},
        {"%f", "0", R::Refuse, -8,
         "Please enter a number between 2.2250738585072E-308 and 1.79769313486232E308!"},
        {"%f", "-1", R::Refuse, -8,
         "Please enter a number between 2.2250738585072E-308 and 1.79769313486232E308!"},
        {"%f{n0}", "nan", R::Accept, 0, ""},   // no number: 0, which the bounds allow
        {"%f{n1}", "inf", R::Refuse, -8,
         "Please enter a number between 1 and 1.79769313486232E308!"},
        // Strings and hex strings against their length.
        {"%s{l4}", "abcd", R::Accept, 0, ""},
        {"%s{l4}", "abcde", R::Refuse, -4, "Please enter a string whose length is less than 4!"},
        {"%s{l4f}", "abc", R::Refuse, -5, "Please enter a string whose length is 4!"},
        {"%s{l4f}", "abcde", R::Refuse, -5, "Please enter a string whose length is 4!"},
        {"%s{l4f}", "abcd", R::Accept, 0, ""},
        {"%s", "a very long text without any limit at all", R::Accept, 0, ""},
        {"%h{l4}", "0A1", R::Accept, 0, ""},
        {"%h{l4}", "0A1B2", R::Refuse, -6,
         "Please enter a hex string whose length is less than 4!"},
        {"%h{l12f}", "00112233445", R::Refuse, -7,
         "Please enter a hex string whose length is 12!"},
        {"%h{l12f}", "001122334455", R::Accept, 0, ""},
        // Delimited numbers: count, then range.
        {"%n.{n0x255l4f}", "10.0.0.1", R::Accept, 0, ""},
        {"%n.{n0x255l4f}", "10.0.1", R::Refuse, -10,
         "Please enter a delimited number string with delimiter '.'.\n"
         "Here,the count of the number is equal to 4!"},
        {"%n.{n0x255l4}", "10.0.0.1.2", R::Refuse, -9,
         "Please enter a delimited number string with delimiter '.'.\n"
         "Here,the count of the number is less than 4!"},
        {"%n.{n0x255l4}", "10.0", R::Accept, 0, ""},
        {"%n.{n0x255l4f}", "10.0.0.256", R::Refuse, -11,
         "Please enter a delimited number string with delimiter '.'.\n"
         "Here,each number is between 0 and 255!"},
        // Bounds are cut toward zero before the check.
        {"%n,{n1.9x4.9}", "1,4", R::Accept, 0, ""},
        {"%n,{n1.9x4.9}", "1,5", R::Refuse, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 4!"},
        {"%n,{n1x4}", "1,", R::Refuse, -11,  // the empty last item reads as 0
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 4!"},
        // Without n and x every unsigned 32-bit number passes ...
        {"%n,", "0,4294967295", R::Accept, 0, ""},
        // ... and a number beyond 32 bits does not come back as a small one.
        {"%n,", "4294967296", R::Refuse, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 0 and 4294967295!"},
        {"%n,{n0x10}", "1,99999999999999999999", R::Refuse, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 0 and 10!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.text);
        // The check only reads the spec and text. It returns outcome, code and message together
        // and shows nothing itself.
        VtEditCheck check = VtCheckEditValue(VtParseEditSpec(c.spec), c.text);
        EXPECT_EQ(check.Outcome, c.outcome);
        EXPECT_EQ(check.Code, c.code);
        EXPECT_EQ(check.Message, c.message);
    }
}

// Messages are read when a value is refused, so a table replaced at start-up
// is what the user sees.
TEST(EditExitCheckTest, RefusalTextComesFromTheTableAsItReadsNow)
{
    // The replacement holds [MIN] twice to show that every occurrence is filled. Restore comes
    // right after both checks, before any expectation, so the following tests read the standard
    // texts again.
    VtCommonTexts.Replace(8, "Zwischen [MIN] und [MAX], bitte ([MIN])");
    VtCommonTexts.Replace(4, "[MAXLEN] max");
    VtEditCheck number = VtCheckEditValue(VtParseEditSpec("%i{n1x5}"), "9");
    VtEditCheck text = VtCheckEditValue(VtParseEditSpec("%s{l2}"), "abc");
    VtCommonTexts.Restore();

    // Index 8 gave code -8 and index 4 gave -4: the code is minus the table index.
    EXPECT_EQ(number.Code, -8);
    EXPECT_EQ(number.Message, "Zwischen 1 und 5, bitte (1)");
    EXPECT_EQ(text.Code, -4);
    EXPECT_EQ(text.Message, "2 max");
}

// "%q" fails on its conversion letter, so the message must come from index 2. If parsing did not
// throw, message would stay empty and the expectation would fail.
TEST(EditExitCheckTest, BadSpecTextComesFromTheTableAsItReadsNow)
{
    VtCommonTexts.Replace(2, "Falsches Format!");
    std::string message;
    try {
        VtParseEditSpec("%q");
    } catch (const VtException &e) {
        message = e.Message;
    }
    // Restore runs outside the try so the table is put back whether or not the parse threw.
    VtCommonTexts.Restore();
    EXPECT_EQ(message, "Falsches Format!");
}

} // namespace

namespace {

// --- hooks on real edits ------------------------------------------------------

// A form with three edits in tab order, message boxes and beeps recorded.
class ConstrainedEdits : public ::testing::Test {
protected:
    // Three 121-wide edits are built 30 pixels apart on one form. Message boxes and beeps go to
    // recorders, and the box recorder answers IDOK so nothing waits on the user. The constraint
    // object is made last with 1, the setting under which accepted exits store LastText, unlike
    // the 0 used further down.
    void SetUp() override
    {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 300, 200);
        for (int k = 0; k < 3; ++k) {
            edits[k] = new TEdit(form);
            edits[k]->SetParent(form);
            edits[k]->SetBounds(10, 10 + 30 * k, 121, 21);
        }
        // The previous handler and hook are saved so TearDown can put them back for later tests.
        savedBox = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
            boxes.push_back(r);
            return IDOK;
        });
        savedBeep = SetBeepHook([this](unsigned f, unsigned d) { beeps.push_back({f, d}); });
        constraints = std::make_unique<VtEditConstraint>(form, 1);
    }

    // The constraint object is released while the form and its edits still exist. Only then is the
    // form deleted, which also frees the edits it owns.
    void TearDown() override
    {
        constraints.reset();
        delete form;
        SetMessageBoxHandler(savedBox);
        SetBeepHook(savedBeep);
    }

    // Messages are processed after Show so the form is on screen before SetFocus. They are
    // processed again so the focus change has been delivered when the caller checks Focused().
    void ShowWithFocusOn(TEdit *edit)
    {
        form->Show();
        Application->ProcessMessages();
        edit->SetFocus();
        Application->ProcessMessages();
    }

    // Calls whatever OnExit the edit currently holds, normally the constraint's hook, without
    // moving focus. Checks on exit can then run on a hidden form.
    static void Leave(TEdit *edit) { edit->OnExit(edit); }

    TForm *form = nullptr;
    TEdit *edits[3] = {};
    // Held by pointer so single tests can release it early to cover objects freed before their
    // edits.
    std::unique_ptr<VtEditConstraint> constraints;
    std::vector<TMessageBoxRequest> boxes;
    std::vector<std::pair<unsigned, unsigned>> beeps;
    TMessageBoxHandler savedBox;
    TBeepHook savedBeep;
};

// AddConstraint copies l into MaxLength and w into Width, leaving 121 when there is no w. For n
// the count l also becomes the character limit.
TEST_F(ConstrainedEdits, AttachingSetsLengthLimitAndWidth)
{
    const struct {
        const char *spec;
        int maxLength;
        int width;
    } cases[] = {
        {"%s{l32}", 32, 121},
        {"%i{n1x65535l5}", 5, 121},
        {"%i", 0, 121},
        {"%s{w150l8}", 8, 150},
        {"%n.{l4f}", 4, 121},  // the count limits the characters too
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spec);
        // Each row uses a fresh edit owned by the form, so no record or limit carries over from
        // the row before.
        TEdit *edit = new TEdit(form);
        constraints->AddConstraint(c.spec, edit);
        EXPECT_EQ(edit->MaxLength(), c.maxLength);
        EXPECT_EQ(edit->Width(), c.width);
        EXPECT_EQ(constraints->FindConstraint(edit), constraints->Constraints.back().get());
    }
}

// Refused characters are taken out as the text changes. There is one beep of frequency 1000 and
// duration 200 per character removed, and never a message box. "..1..2" loses both leading points
// and one of the doubled ones: three beeps and "1.2".
TEST_F(ConstrainedEdits, RefusedCharactersAreRemovedOneBeepEach)
{
    const struct {
        const char *spec;
        const char *typed;
        const char *result;
        size_t beeps;
    } cases[] = {
        {"%i{n1x65535l5}", "12a", "12", 1},
        {"%i{n1x65535l5}", "-12", "-12", 0},
        {"%i{n1x65535l5}", "1-2-", "12", 2},
        {"%u", "-5", "5", 1},
        {"%h", "0xFF", "0FF", 1},
        {"%f", "1.2.3", "1.23", 1},
        {"%n.", "..1..2", "1.2", 3},
        {"%s", "any text!", "any text!", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.typed);
        TEdit *edit = new TEdit(form);
        constraints->AddConstraint(c.spec, edit);
        // Cleared per row so each row counts only its own beeps.
        beeps.clear();
        edit->SetText(c.typed);
        EXPECT_EQ(edit->Text(), c.result);
        // ASSERT stops the row when the count is wrong, so the pairs below are only checked when
        // the count matches.
        ASSERT_EQ(beeps.size(), c.beeps);
        for (const auto &b : beeps)
            EXPECT_EQ(b, std::make_pair(1000u, 200u));
    }
    EXPECT_TRUE(boxes.empty());
}

// The edit's own OnChange survives AddConstraint but sees only the filtered text. Setting "4x"
// reaches it once, as "4".
TEST_F(ConstrainedEdits, OwnChangeHandlerRunsForAcceptedTextOnly)
{
    std::vector<std::string> seen;
    TEdit *edit = edits[0];
    edit->OnChange = [&](TObject *s) { seen.push_back(static_cast<TEdit *>(s)->Text()); };
    constraints->AddConstraint("%i", edit);
    edit->SetText("4x");
    EXPECT_EQ(seen, std::vector<std::string>{"4"});
}

// A refused exit shows the message once with MB_OK, owned by the form and captioned with the
// program's file name. It then puts back LastText, which is still empty before any accepted exit.
TEST_F(ConstrainedEdits, RefusedExitShowsMessageAndPutsBackLastAcceptedText)
{
    TEdit *edit = edits[0];
    constraints->AddConstraint("%i{n1x65535l5}", edit);

    edit->SetText("0");
    Leave(edit);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Please enter a number between 1 and 65535!");
    EXPECT_EQ(boxes[0].Caption, ExeFileName());
    EXPECT_EQ(boxes[0].Owner, form);
    EXPECT_EQ(boxes[0].Flags, static_cast<unsigned>(MB_OK));
    EXPECT_EQ(edit->Text(), "");  // nothing accepted yet

    edit->SetText("65535");
    Leave(edit);
    EXPECT_EQ(boxes.size(), 1u);
    // An accepted exit under keep-last-text stores the accepted text in the edit's record.
    EXPECT_EQ(constraints->FindConstraint(edit)->LastText, "65535");

    // A value written by the program does not become the last accepted text.
    edit->SetText("70000");
    Leave(edit);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(edit->Text(), "65535");
}

// An empty exit that the spec allows neither stores "" nor calls the edit's own OnExit, so
// LastText keeps "abc". With the n flag the empty exit is refused and "x" comes back.
TEST_F(ConstrainedEdits, EmptyExitIsAcceptedWithoutTouchingLastTextUnlessRefused)
{
    TEdit *free = edits[0];
    TEdit *required = edits[1];
    int ownExits = 0;
    free->OnExit = [&](TObject *) { ++ownExits; };
    constraints->AddConstraint("%s{l32}", free);
    constraints->AddConstraint("%s{l32n}", required);

    free->SetText("abc");
    Leave(free);
    free->SetText("");
    Leave(free);
    EXPECT_EQ(constraints->FindConstraint(free)->LastText, "abc");
    EXPECT_EQ(ownExits, 1);  // not called for the empty exit
    EXPECT_TRUE(boxes.empty());

    required->SetText("x");
    Leave(required);
    required->SetText("");
    Leave(required);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Empty value is not allowed!");
    EXPECT_EQ(required->Text(), "x");
}

// With 0, accepted exits store nothing. RememberText stores the edit's current text on request, so
// the refused "0" later puts back that "5". The record is removed before this stack object is
// destroyed, while the form still lives.
TEST_F(ConstrainedEdits, WithoutKeepLastTextAcceptedExitsStoreNothing)
{
    VtEditConstraint plain(form, 0);
    TEdit *edit = edits[0];
    plain.AddConstraint("%i{n1x9}", edit);
    edit->SetText("5");
    Leave(edit);
    EXPECT_EQ(plain.FindConstraint(edit)->LastText, "");
    plain.RememberText(edit);
    EXPECT_EQ(plain.FindConstraint(edit)->LastText, "5");
    edit->SetText("0");
    Leave(edit);
    EXPECT_EQ(edit->Text(), "5");
    plain.RemoveConstraint(edit);
}

// "13" is within 1 to 100, so only the own OnExit refuses it, through Tag -1. That refusal puts
// back LastText like a failed check but shows no message box, and LastText stays "12".
TEST_F(ConstrainedEdits, OwnExitHandlerMayRefuseThroughTheTag)
{
    TEdit *edit = edits[0];
    edit->OnExit = [](TObject *s) {
        auto *e = static_cast<TEdit *>(s);
        e->Tag = e->Text() == "13" ? -1 : 0;
    };
    constraints->AddConstraint("%i{n1x100}", edit);
    edit->SetText("12");
    Leave(edit);
    edit->SetText("13");
    Leave(edit);
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(constraints->FindConstraint(edit)->LastText, "12");
    EXPECT_TRUE(boxes.empty());
}

// Letters and parentheses that the i filter would refuse pass untouched as whole binding marks,
// without a beep or a message.
TEST_F(ConstrainedEdits, BindingMarksPassUntouched)
{
    TEdit *edit = edits[0];
    constraints->AddConstraint("%i{n1x65535l5}", edit);
    for (const char *mark : {"(NOTDONE)", "(NULL)"}) {
        edit->SetText(mark);
        Leave(edit);
        EXPECT_EQ(edit->Text(), mark);
    }
    EXPECT_TRUE(beeps.empty());
    EXPECT_TRUE(boxes.empty());
}

// With the a flag, reaching the l length of 4 moves the focus on. Three characters do not. The
// move appears only after queued messages are processed.
TEST_F(ConstrainedEdits, FullEditMovesFocusToTheNextControl)
{
    constraints->AddConstraint("%i{n100x1000l4a}", edits[0]);
    ShowWithFocusOn(edits[0]);
    ASSERT_TRUE(edits[0]->Focused());
    edits[0]->SetText("100");
    Application->ProcessMessages();
    EXPECT_TRUE(edits[0]->Focused());
    edits[0]->SetText("1000");
    Application->ProcessMessages();
    EXPECT_TRUE(edits[1]->Focused());
}

// Tag -1 set by the edit's own OnChange keeps the focus even though the a flag and a full length
// would move it.
TEST_F(ConstrainedEdits, OwnChangeHandlerCanHoldTheFocusBack)
{
    edits[0]->OnChange = [](TObject *s) { static_cast<TEdit *>(s)->Tag = -1; };
    constraints->AddConstraint("%i{n100x1000l4a}", edits[0]);
    ShowWithFocusOn(edits[0]);
    edits[0]->SetText("1000");
    Application->ProcessMessages();
    EXPECT_TRUE(edits[0]->Focused());
}

// The e character is taken out at once and without a beep. The focus moves to the next edit once
// messages are processed.
TEST_F(ConstrainedEdits, ExitCharacterIsDroppedAndMovesFocusOn)
{
    constraints->AddConstraint("%i{e.l3}", edits[0]);
    ShowWithFocusOn(edits[0]);
    edits[0]->SetText("12.");
    EXPECT_EQ(edits[0]->Text(), "12");
    EXPECT_TRUE(beeps.empty());
    Application->ProcessMessages();
    EXPECT_TRUE(edits[1]->Focused());
}

// A real focus change runs the exit check. Leaving for edits[2] with "11" shows one message,
// restores "7" and brings the focus back to edits[0].
TEST_F(ConstrainedEdits, LeavingWithARefusedValueReturnsTheFocus)
{
    constraints->AddConstraint("%i{n1x10}", edits[0]);
    ShowWithFocusOn(edits[0]);
    edits[0]->SetText("7");
    edits[1]->SetFocus();  // accepted
    Application->ProcessMessages();
    EXPECT_TRUE(edits[1]->Focused());
    EXPECT_TRUE(boxes.empty());

    edits[0]->SetFocus();
    edits[0]->SetText("11");
    edits[2]->SetFocus();
    Application->ProcessMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(edits[0]->Text(), "7");
    EXPECT_TRUE(edits[0]->Focused());
}

// After RemoveConstraint the edit's own OnChange and OnExit run once each and nothing is filtered.
// A second call for an edit without a record changes nothing.
TEST_F(ConstrainedEdits, RemovingGivesTheEditItsOwnHandlersBack)
{
    int changes = 0, exits = 0;
    TEdit *edit = edits[0];
    edit->OnChange = [&](TObject *) { ++changes; };
    edit->OnExit = [&](TObject *) { ++exits; };
    constraints->AddConstraint("%i{n1x5}", edit);
    constraints->RemoveConstraint(edit);
    EXPECT_EQ(constraints->FindConstraint(edit), nullptr);
    edit->SetText("abc");
    Leave(edit);
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(beeps.empty());
    EXPECT_TRUE(boxes.empty());
    constraints->RemoveConstraint(edit);  // no record: nothing happens
}

// SetConstraints splits the format with VtSplitEditFormat and gives the pieces to the edits in
// list order, one record per piece.
TEST_F(ConstrainedEdits, FormatConstrainsEditsInOrder)
{
    constraints->SetConstraints("%i{n0x255l3}%s{l4}%h", {edits[0], edits[1], edits[2]});
    ASSERT_EQ(constraints->Constraints.size(), 3u);
    EXPECT_EQ(constraints->FindConstraint(edits[0])->Type, 'i');
    EXPECT_EQ(constraints->FindConstraint(edits[1])->Type, 's');
    EXPECT_EQ(constraints->FindConstraint(edits[2])->Type, 'h');
    EXPECT_EQ(edits[0]->MaxLength(), 3);
    EXPECT_EQ(edits[1]->MaxLength(), 4);
}

// Pieces are attached one by one. The %i piece is already attached when %q throws code -2, and no
// later edit gets a record.
TEST_F(ConstrainedEdits, BadSpecStopsTheFormatAndKeepsTheSpecsBeforeIt)
{
    try {
        constraints->SetConstraints("%i{n0x255l3}%q%s", {edits[0], edits[1], edits[2]});
        ADD_FAILURE() << "accepted";
    } catch (const VtException &e) {
        EXPECT_EQ(e.HelpContext, -2);
    }
    EXPECT_NE(constraints->FindConstraint(edits[0]), nullptr);
    EXPECT_EQ(constraints->FindConstraint(edits[1]), nullptr);
    EXPECT_EQ(constraints->FindConstraint(edits[2]), nullptr);
}

// The first piece is attached before a missing second edit raises -522, so exactly one record
// remains.
TEST_F(ConstrainedEdits, TooFewEditsForTheFormatIsRefused)
{
    try {
        constraints->SetConstraints("%i%i", {edits[0]});
        ADD_FAILURE() << "accepted";
    } catch (const VtException &e) {
        EXPECT_EQ(e.HelpContext, -522);
    }
    EXPECT_NE(constraints->FindConstraint(edits[0]), nullptr);
    EXPECT_EQ(constraints->Constraints.size(), 1u);
}

// Adding the same edit twice is allowed. FindConstraint returns the earlier record.
TEST_F(ConstrainedEdits, SameEditTwiceFindsTheFirstRecord)
{
    constraints->AddConstraint("%i", edits[0]);
    constraints->AddConstraint("%s", edits[0]);
    EXPECT_EQ(constraints->FindConstraint(edits[0])->Type, 'i');
}

// An edit that outlives its constraint object must not call into freed memory.
TEST_F(ConstrainedEdits, EditOutlivingTheConstraintObjectIsHarmless)
{
    // After the constraint object is freed, the edit neither filters "x9" nor checks it on exit.
    constraints->AddConstraint("%i{n1x5}", edits[0]);
    constraints.reset();
    edits[0]->SetText("x9");
    Leave(edits[0]);
    EXPECT_EQ(edits[0]->Text(), "x9");
    EXPECT_TRUE(boxes.empty());
}

// Own handlers that unbind the edit or free the constraint object while they run.
TEST_F(ConstrainedEdits, OwnHandlerUnbindingTheEditIsHarmless)
{
    // The own OnChange removes the record while the hook is still handling the change. With l1a,
    // typing "5" also fills the length.
    TEdit *edit = edits[0];
    VtEditConstraint *c = constraints.get();
    edit->OnChange = [c, edit](TObject *) { c->RemoveConstraint(edit); };
    constraints->AddConstraint("%i{n1x9l1a}", edit);
    edit->SetText("5");
    EXPECT_EQ(c->FindConstraint(edit), nullptr);
}

// The own OnExit frees the whole constraint object during the exit hook. The pointer must end up
// empty with no further access.
TEST_F(ConstrainedEdits, OwnExitHandlerFreeingTheConstraintObjectIsHarmless)
{
    TEdit *edit = edits[0];
    edit->OnExit = [this](TObject *) { constraints.reset(); };
    constraints->AddConstraint("%i{n1x9}", edit);
    edit->SetText("5");
    Leave(edit);
    EXPECT_FALSE(constraints);
}

} // namespace
