/*
 * Exercises VtOptionList conversion between stored values and displayed captions. The list is
 * built from a table ending in a null-caption row. Kind sets how values compare: 1 as integers
 * parsed from text, 2 as whole strings, 3 as string prefixes whose remaining text is carried over.
 * Other kinds build items that never match. Lookups return the first matching item, and both
 * conversions return their input unchanged when nothing matches.
 */
#include <gtest/gtest.h>

#include <string>

#include "snmp_access/util/VtOptionList.h"

namespace {

constexpr VtOptionDesc EnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};

TEST(OptionList, NullAndEmptyTables)
{
    constexpr VtOptionDesc empty[] = {{0, nullptr}};
    // A null pointer and a table holding only the end row both give zero items, for every kind
    // tried.
    for (const VtOptionDesc *table : {static_cast<const VtOptionDesc *>(nullptr), empty}) {
        for (int kind : {1, 2, 3}) {
            VtOptionList list(table, kind);
            EXPECT_EQ(list.Count(), 0);
            EXPECT_EQ(list.IndexOfCaption("x"), -1);
            EXPECT_EQ(list.IndexOfValue("1"), -1);
            // With no items both conversions return the text as given.
            EXPECT_EQ(list.ValueToCaption("1"), "1");
            EXPECT_EQ(list.CaptionToValue("x"), "x");
        }
    }
}

TEST(OptionList, BuildsItemsInTableOrder)
{
    // A string table ends with {nullptr, nullptr}; kind 2 items keep the value in Text, while
    // integer items keep it in Value.
    constexpr VtOptionDesc table[] = {{"a1", "First"}, {"b2", "Second"}, {nullptr, nullptr}};
    VtOptionList list(table, 2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Kind, 2);
    EXPECT_FALSE(list.CaseSensitive);
    EXPECT_EQ(list.Item(0)->Text, "a1");
    EXPECT_EQ(list.Item(1)->Caption, "Second");

    // With no kind given, the list is kind 1.
    VtOptionList ints(EnabledDisabled);
    EXPECT_EQ(ints.Kind, 1);
    EXPECT_EQ(ints.Item(1)->Value, 2);
}

struct ConvertCase {
    const char *text;
    const char *expected;
};

TEST(OptionList, IntegerValueToCaption)
{
    // The third argument is CaseSensitive. "2x", "abc", "" and the eleven-digit number find no
    // item and come back as given.
    VtOptionList list(EnabledDisabled, 1, false);
    const ConvertCase cases[] = {
        {"2", "disabled"}, {"1", "enabled"}, {"7", "7"}, {"(NULL)", "(NULL)"},
        {"abc", "abc"},    {"", ""},         {"2x", "2x"}, {"99999999999", "99999999999"},
    };
    for (const ConvertCase &c : cases)
        EXPECT_EQ(list.ValueToCaption(c.text), c.expected) << c.text;
}

TEST(OptionList, CaptionToValueFollowsCaseSensitivity)
{
    VtOptionList folded(EnabledDisabled, 1, false);
    VtOptionList exact(EnabledDisabled, 1, true);
    // The folded list matches captions in any case; the exact one needs the same case. "enable" is
    // only part of a caption and does not match in kind 1.
    EXPECT_EQ(folded.CaptionToValue("Disabled"), "2");
    EXPECT_EQ(folded.CaptionToValue("ENABLED"), "1");
    EXPECT_EQ(exact.CaptionToValue("Disabled"), "Disabled");
    EXPECT_EQ(exact.CaptionToValue("disabled"), "2");
    EXPECT_EQ(folded.CaptionToValue("enable"), "enable");
}

TEST(OptionList, NegativeAndSignedValues)
{
    // Negative, zero and the largest 32-bit value all convert, and come back as decimal text with
    // their sign.
    constexpr VtOptionDesc table[] = {{-1, "none"}, {0, "zero"}, {2147483647, "max"}, {0, nullptr}};
    VtOptionList list(table);
    EXPECT_EQ(list.ValueToCaption("-1"), "none");
    EXPECT_EQ(list.ValueToCaption("0"), "zero");
    EXPECT_EQ(list.ValueToCaption("2147483647"), "max");
    EXPECT_EQ(list.CaptionToValue("none"), "-1");
}

TEST(OptionList, FirstOfTwinsWinsBothWays)
{
    // Two items share the caption "on" and two share the value 1; both lookups stop at index 0.
    constexpr VtOptionDesc table[] = {{1, "on"}, {2, "on"}, {1, "yes"}, {0, nullptr}};
    VtOptionList list(table);
    EXPECT_EQ(list.IndexOfCaption("on"), 0);
    EXPECT_EQ(list.IndexOfValue("1"), 0);
    EXPECT_EQ(list.CaptionToValue("on"), "1");
    EXPECT_EQ(list.ValueToCaption("1"), "on");
}

TEST(OptionList, StringValuesComparedWhole)
{
    constexpr VtOptionDesc table[] = {{"md5", "HMAC-MD5"}, {"sha", "HMAC-SHA"}, {nullptr, nullptr}};
    VtOptionList list(table, 2);
    // Kind 2 compares whole values, by default in any case: "SHA" finds "sha", but "sha1" matches
    // nothing. The exact list needs the same case.
    EXPECT_EQ(list.ValueToCaption("SHA"), "HMAC-SHA");
    EXPECT_EQ(list.ValueToCaption("sha1"), "sha1");
    EXPECT_EQ(list.CaptionToValue("hmac-md5"), "md5");
    VtOptionList exact(table, 2, true);
    EXPECT_EQ(exact.ValueToCaption("SHA"), "SHA");
}

TEST(OptionList, PrefixValuesCarryTheRest)
{
    // Kind 3 example: "ps12" starts with the value "ps", so its rest "12" is appended to "PortSet
    // ", giving "PortSet 12". The reverse strips the caption "PortSet " and appends "12" to "ps".
    constexpr VtOptionDesc table[] = {{"ps", "PortSet "}, {"p", "Port "}, {nullptr, nullptr}};
    VtOptionList list(table, 3);
    const ConvertCase toCaption[] = {
        {"ps12", "PortSet 12"}, {"PS12", "PortSet 12"}, {"p7", "Port 7"}, {"x", "x"}, {"", ""},
    };
    for (const ConvertCase &c : toCaption)
        EXPECT_EQ(list.ValueToCaption(c.text), c.expected) << c.text;
    EXPECT_EQ(list.CaptionToValue("PortSet 12"), "ps12");
    EXPECT_EQ(list.CaptionToValue("port 7"), "p7");
    // Quoting what the shown code bears out: "Port" is shorter than the caption "Port " with its
    // space, so it cannot start with it and passes through unchanged.
    EXPECT_EQ(list.CaptionToValue("Port"), "Port");  // shorter than the prefix

    VtOptionList exact(table, 3, true);
    // With case sensitivity on, "PS12" does not start with "ps".
    EXPECT_EQ(exact.ValueToCaption("PS12"), "PS12");
    EXPECT_EQ(exact.ValueToCaption("ps12"), "PortSet 12");
}

TEST(OptionList, UnknownKindNeverMatches)
{
    // Kind 4 still builds both items, but no lookup matches them.
    VtOptionList list(EnabledDisabled, 4);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOfCaption("enabled"), -1);
    EXPECT_EQ(list.IndexOfValue("1"), -1);
    EXPECT_EQ(list.ValueToCaption("1"), "1");
    EXPECT_EQ(list.CaptionToValue("enabled"), "enabled");
}

}  // namespace
