/*
 * Checks the date and text services. Dates are day numbers counted from 30 December 1899, with the
 * time of day as the fraction. The tests cover encoding, decoding, checking for impossible dates,
 * format letters, and parsing formatted text back. They also cover strict 32-bit integer parsing,
 * float text with 15 significant digits, and comparisons with and without case.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/DateTime.h"

namespace {

// Day 0 is 30 December 1899. Dates before it are negative, down to year 1. For example, 1 January
// 1970 is day 25569.
TEST(DateTimeService, DayNumbersSince30December1899)
{
    const struct {
        int y, m, d;
        double day;
    } cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1899, 12, 29, -1},
        {1970, 1, 1, 25569}, {2000, 1, 1, 36526}, {2000, 2, 29, 36585}, {2006, 9, 22, 38982},
        {1, 1, 1, -693593},
    };
    for (const auto &c : cases) {
        // An exact double comparison is fine here because every expected value is a whole number.
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        // Before day 0 the time of day is subtracted: -1.75 is 29 December 1899, 18:00.
        DecodeDate(c.day < 0 ? c.day - 0.75 : c.day + 0.75, y, m, d);
        // The date is packed as yyyymmdd so one failure message shows the whole date. For example,
        // 29 February 2000 becomes 20000229.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.day;
    }
}

TEST(DateTimeService, ImpossibleDatesAndTimes)
{
    // 29 February is valid only in leap years. 1900 is not a leap year (divisible by 100 but not
    // by 400), while 2000 is. Year 0, month 13 and 31 April are rejected.
    TDateTime dt;
    EXPECT_FALSE(TryEncodeDate(2006, 2, 29, dt));
    EXPECT_TRUE(TryEncodeDate(2004, 2, 29, dt));
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, dt));
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, dt));
    EXPECT_FALSE(TryEncodeDate(2006, 13, 1, dt));
    EXPECT_FALSE(TryEncodeDate(2006, 4, 31, dt));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, dt));
    // Hours must be 0 to 23, minutes 0 to 59 and milliseconds 0 to 999. The Try forms return
    // false, while EncodeDate and EncodeTime throw EConvertError.
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, dt));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, dt));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, dt));
    EXPECT_THROW(EncodeDate(2006, 2, 30), EConvertError);
    EXPECT_THROW(EncodeTime(25, 0, 0, 0), EConvertError);
}

TEST(DateTimeService, TimeOfDayRoundTrips)
{
    // 23:59:59.999 must decode unchanged and not round over into the next day.
    TDateTime dt = EncodeDate(2006, 9, 22) + EncodeTime(23, 59, 59, 999);
    int h, n, s, ms;
    DecodeTime(dt, h, n, s, ms);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(n, 59);
    EXPECT_EQ(s, 59);
    EXPECT_EQ(ms, 999);
    // Before day 0 the fraction still counts from that day's midnight.
    DecodeTime(-1.25, h, n, s, ms);
    // The fraction of -1.25 is a quarter of a day, which is 06:00, and its date is day -1, 29
    // December.
    EXPECT_EQ(h, 6);
    int y, m, d;
    DecodeDate(-1.25, y, m, d);
    EXPECT_EQ(d, 29);
}

TEST(DateTimeService, FormatLetters)
{
    // The last argument, 42, is milliseconds; the "zzz z" case below prints it as "042 42".
    const TDateTime evening = EncodeDate(2006, 9, 22) + EncodeTime(21, 5, 7, 42);
    const TDateTime morning = EncodeDate(2006, 9, 22) + EncodeTime(10, 5, 30, 0);
    const TDateTime midnight = EncodeDate(2006, 1, 2);
    const TDateTime noon = EncodeDate(2006, 1, 2) + EncodeTime(12, 30, 0, 0);
    const struct {
        const char *format;
        TDateTime dt;
        const char *expected;
    } cases[] = {
        {"hh:nn:ss ampm", evening, "09:05:07 PM"},
        {"hh:nn:ss ampm", midnight, "12:00:00 AM"},
        {"hh:nn:ss ampm", noon, "12:30:00 PM"},
        {"yyyy/mm/dd hh:nn:ss am/pm", morning, "2006/09/22 10:05:30 am"},
        {"yyyy/mm/dd hh:nn:ss am/pm", evening, "2006/09/22 09:05:07 pm"},
        {"yyyy/mm/dd hh:nn:ss AM/PM", evening, "2006/09/22 09:05:07 PM"},
        {"h:nn a/p", evening, "9:05 p"},
        {"hh:nn:ss", evening, "21:05:07"},
        {"h:m", evening, "21:5"},          // m after an hour is minutes
        {"hh:mm", evening, "21:05"},
        {"d/m/yy", midnight, "2/1/06"},
        {"mmm mmmm ddd dddd", morning, "Sep September Fri Friday"},
        {"zzz z", evening, "042 42"},
        {"yyyy'y'mm\"m\"", morning, "2006y09m"},
        {"hh 'ampm'", evening, "21 ampm"},  // a quoted marker is text, not a 12-hour switch
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateTime(c.format, c.dt), c.expected) << c.format;
}

TEST(DateTimeService, ParsesTheFormattedTextBack)
{
    // None of the samples has milliseconds, because the format has no z and would drop them. The
    // last sample is before day 0 and has a time of day.
    const TDateTime samples[] = {
        EncodeDate(2006, 9, 22) + EncodeTime(21, 5, 7, 0),
        EncodeDate(2006, 9, 22) + EncodeTime(0, 0, 1, 0),
        EncodeDate(1999, 12, 31) + EncodeTime(12, 0, 0, 0),
        EncodeDate(1899, 12, 29) - EncodeTime(6, 0, 0, 0),
    };
    for (TDateTime dt : samples) {
        std::string text = FormatDateTime("yyyy/mm/dd hh:nn:ss am/pm", dt);
        // 1e-9 of a day is about 86 microseconds, well under the one-second resolution of the
        // text.
        EXPECT_NEAR(StrToDateTime(text), dt, 1e-9) << text;
    }
}

TEST(DateTimeService, DateTimeTexts)
{
    const struct {
        const char *text;
        bool ok;
        int y, m, d, h, n, s;
    } cases[] = {
        {"2006/9/22", true, 2006, 9, 22, 0, 0, 0},
        {"2006/09/22 10:05", true, 2006, 9, 22, 10, 5, 0},
        {"2006/09/22 10:05:30 PM", true, 2006, 9, 22, 22, 5, 30},
        {"2006/09/22 12:00:00 am", true, 2006, 9, 22, 0, 0, 0},
        {"2006/09/22 12:00:00 pm", true, 2006, 9, 22, 12, 0, 0},
        {"2006/09/22 13:00:00 pm", false, 0, 0, 0, 0, 0, 0},
        {"2006/02/30", false, 0, 0, 0, 0, 0, 0},
        {"2006-09-22", false, 0, 0, 0, 0, 0, 0},
        {"2006/09/22 10:61", false, 0, 0, 0, 0, 0, 0},
        {"2006/09/22 10:05 x", false, 0, 0, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        TDateTime dt = 0;
        ASSERT_EQ(TryStrToDateTime(c.text, dt), c.ok) << c.text;
        if (!c.ok)
            continue;
        int y, m, d, h, n, s, ms;
        DecodeDate(dt, y, m, d);
        DecodeTime(dt, h, n, s, ms);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.text;
        // The time is packed as hhnnss, just as the date is packed as yyyymmdd above.
        EXPECT_EQ(h * 10000 + n * 100 + s, c.h * 10000 + c.n * 100 + c.s) << c.text;
    }
    try {
        StrToDateTime("soon");
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        // The message quotes the rejected text exactly.
        EXPECT_STREQ(e.what(), "'soon' is not a valid date and time");
    }
}

TEST(DateTimeService, NowIsToday)
{
    // Only a loose range is checked, so the test does not depend on the clock's exact value.
    TDateTime now = Now();
    EXPECT_GT(now, EncodeDate(2020, 1, 1));
    EXPECT_LT(now, EncodeDate(2200, 1, 1));
}

TEST(IntegerText, StrictDecimal)
{
    const struct {
        const char *text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"161", true, 161}, {"0", true, 0}, {"-5", true, -5}, {"+7", true, 7}, {"007", true, 7},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0}, {" 1", false, 0}, {"1 ", false, 0}, {"0x10", false, 0}, {"$10", false, 0},
        {"1.0", false, 0}, {"-", false, 0}, {"+", false, 0}, {"abc", false, 0},
    };
    for (const auto &c : cases) {
        // The value is preset, but it is checked only when parsing succeeds, so what a failed
        // parse leaves in it is not pinned down.
        int32_t v = 12345;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(IntegerText, FailureMessageNamesTheText)
{
    const struct {
        const char *text, *message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {"abc", "'abc' is not a valid integer value"},
        {"1 6 1", "'1 6 1' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const EConvertError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(StrToInt("-42"), -42);
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(FloatText, FifteenSignificantDigits)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {0.1, "0.1"}, {1.5, "1.5"}, {-2.5, "-2.5"}, {38982.5, "38982.5"},
        {1.0 / 3.0, "0.333333333333333"}, {2.0 / 3.0, "0.666666666666667"},
        {1e14, "100000000000000"}, {1e15, "1E15"}, {1e20, "1E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.0001, "0.0001"}, {0.00001, "1E-5"}, {1.5e-7, "1.5E-7"}, {-1.5e-300, "-1.5E-300"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

TEST(TextComparison, CaseFoldingAndOrder)
{
    // CompareText ignores case and CompareStr does not. The sign gives the order, and a shorter
    // prefix sorts first.
    EXPECT_EQ(AnsiCompareText("Enabled", "enabled"), 0);
    EXPECT_EQ(AnsiCompareText("\xC4gypten", "\xE4GYPTEN"), 0);  // Latin-1 letters fold too
    EXPECT_NE(AnsiCompareStr("Enabled", "enabled"), 0);
    EXPECT_EQ(AnsiCompareStr("same", "same"), 0);
    EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
    EXPECT_GT(AnsiCompareText("abcd", "ABC"), 0);
    EXPECT_FALSE(AnsiSameText("abc", "abc "));
    // The strings are built with length 3, so the embedded NUL takes part in the comparison
    // instead of ending it.
    EXPECT_TRUE(AnsiSameText(std::string("a\0b", 3), std::string("A\0B", 3)));
    EXPECT_FALSE(AnsiSameText(std::string("a\0b", 3), std::string("a\0c", 3)));
}

}  // namespace
