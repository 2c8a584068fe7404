/*
 * Converts between calendar values and TDateTime, a double whose whole part counts days from 30
 * December 1899 and whose fraction is the time of day, and turns it into text and back.
 * DaysFromCivil and CivilFromDays map dates to and from days since 1970-01-01, and EpochOffset
 * shifts those counts onto TDateTime's day 0. Split breaks a value into a day number and
 * milliseconds of the day; DecodeDate, DecodeTime and FormatDateTime all build on it. Each Try
 * function reports bad input by returning false, and its wrapper throws EConvertError instead.
 * Integer and float conversions and a byte-wise string compare complete the file.
 */
#include "platform/DateTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Both FormatDateTime's output and TryStrToDateTime's parsing use these, so changing them also
// changes which text is accepted.
const char DateSeparator = '/';
const char TimeSeparator = ':';
const char *const TimeAMString = "AM";
const char *const TimePMString = "PM";
const char *const ShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const LongMonthNames[] = {"January", "February", "March",     "April",
                                      "May",     "June",     "July",      "August",
                                      "September", "October", "November", "December"};
// Indexed from Sunday = 0, matching the weekday that FormatDateTime computes.
const char *const ShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const LongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

// Day 0 of TDateTime is 30 December 1899; days from 1970-01-01 to it: -25569.
constexpr long long EpochOffset = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Counts January and February as months 13 and 14 of the previous year, so the leap day falls
    // at the end of the shifted year. Example: 2000-03-01 gives era 5, yoe 0, doy 0, and 5*146097
    // - 719468 = 11017 days.
    y -= m <= 2;
    // Floor division, so negative years land in the 400-year era below them.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March; (153*m+2)/5 adds up the repeating 31/30 month lengths.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil. Adding 719468 moves the count to a base of 1 March of year 0.
void CivilFromDays(long long z, int &year, int &month, int &day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Year of the era (0..399), found after removing the era's leap days; the 146096 term covers
    // the era's last day.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next civil year.
    year = static_cast<int>(y + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1..12 because it indexes the table; TryEncodeDate checks the month before calling
// this.
int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Whole day and time of day in milliseconds; the fraction counts forward from the
// day's midnight for negative day numbers too.
void Split(TDateTime dt, long long &dayNumber, long long &msOfDay)
{
    // trunc rounds toward zero and fabs keeps the fraction positive, so -1.25 splits into day -1
    // at 06:00.
    double whole = std::trunc(dt);
    double frac = std::fabs(dt - whole);
    long long ms = std::llround(frac * 86400000.0);
    // Rounding to milliseconds can reach a full day (a fraction of 0.9999999999, for example);
    // that rolls over to the next day, away from zero.
    if (ms >= 86400000) {
        ms -= 86400000;
        whole += dt < 0 ? -1 : 1;
    }
    dayNumber = static_cast<long long>(whole);
    msOfDay = ms;
}

std::string Pad(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// Returns false when s ends before word does.
bool StartsWithNoCase(const std::string &s, size_t pos, const char *word)
{
    for (size_t i = 0; word[i]; ++i) {
        if (pos + i >= s.size())
            return false;
        if (std::tolower(static_cast<unsigned char>(s[pos + i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    }
    return true;
}

// True when an am/pm marker follows in the format (outside quotes).
bool TwelveHourAhead(const std::string &f, size_t pos)
{
    char quote = 0;
    for (size_t i = pos; i < f.size(); ++i) {
        if (quote) {
            if (f[i] == quote)
                quote = 0;
            continue;
        }
        if (f[i] == '"' || f[i] == '\'') {
            quote = f[i];
            continue;
        }
        if (StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") || StartsWithNoCase(f, i, "ampm"))
            return true;
    }
    return false;
}

// Bytes are treated as Latin-1; 0xD7 is excluded from the capitals.
unsigned char FoldCase(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // Latin-1 capitals
        return static_cast<unsigned char>(c + 32);
    return c;
}

// Compares unsigned bytes, and a shorter prefix sorts first. Returns only -1, 0 or 1.
int CompareBytes(const std::string &a, const std::string &b, bool fold)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (fold) {
            x = FoldCase(x);
            y = FoldCase(y);
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// tm_sec can be 60 during a leap second, which EncodeTime would reject, so it is capped.
// Nanoseconds are truncated to milliseconds.
TDateTime Now()
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    TDateTime date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    int sec = local.tm_sec > 59 ? 59 : local.tm_sec;
    return date + EncodeTime(local.tm_hour, local.tm_min, sec, static_cast<int>(ts.tv_nsec / 1000000));
}

// Only years 1..9999 are accepted. Examples: 1970-01-01 gives 0 + 25569 = 25569, and 1899-12-30
// gives 0.
bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    result = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + EpochOffset);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return false;
    // A fraction of the day; 12:00:00.000 is 43200000 / 86400000 = 0.5.
    result = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError("Invalid argument to date encode");
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw EConvertError("Invalid argument to time encode");
    return result;
}

void DecodeDate(TDateTime dt, int &year, int &month, int &day)
{
    long long dayNumber = 0, ms = 0;
    Split(dt, dayNumber, ms);
    // The TDateTime day number becomes a day count from 1970.
    CivilFromDays(dayNumber - EpochOffset, year, month, day);
}

void DecodeTime(TDateTime dt, int &hour, int &minute, int &second, int &millisecond)
{
    long long dayNumber = 0, ms = 0;
    Split(dt, dayNumber, ms);
    // Peels off units from the milliseconds of the day; 0.75 gives 64800000 ms, which is
    // 18:00:00.000.
    millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    second = static_cast<int>(ms % 60);
    ms /= 60;
    minute = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

std::string FormatDateTime(const std::string &f, TDateTime dt)
{
    int year, month, day, hour, minute, second, ms;
    DecodeDate(dt, year, month, day);
    DecodeTime(dt, hour, minute, second, ms);
    long long dayNumber = 0, msOfDay = 0;
    Split(dt, dayNumber, msOfDay);
    // Adding 7 corrects the negative remainders of %. Example: day 0 gives -25569 % 7 = -5, and
    // (-5 + 7 + 4) % 7 = 6, a Saturday.
    int weekday = static_cast<int>(((dayNumber - EpochOffset) % 7 + 7 + 4) % 7);  // 1970-01-01 was a Thursday

    std::string out;
    bool twelveHour = false;
    // The previous letter token. Literals, separators and am/pm markers never reset it, so the
    // "mm" in "hh:mm" still follows 'h' and prints minutes.
    char lastLetter = 0;
    size_t i = 0;
    // Counts how many letters equal to lower, in either case, start at i.
    auto run = [&](char lower) {
        size_t n = 0;
        while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == lower)
            ++n;
        return n;
    };
    while (i < f.size()) {
        const char c = f[i];
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Text in quotes is copied as it stands; a quote that is never closed runs to the end of
        // the format.
        if (c == '"' || c == '\'') {
            size_t close = f.find(c, i + 1);
            if (close == std::string::npos)
                close = f.size();
            out += f.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (c == '/') {
            out += DateSeparator;
            ++i;
            continue;
        }
        if (c == ':') {
            out += TimeSeparator;
            ++i;
            continue;
        }
        if (lc == 'a') {
            const bool pm = hour >= 12;
            if (StartsWithNoCase(f, i, "am/pm")) {
                // Copies the format's own letters, so "am/pm" yields "pm" and "AM/PM" yields "PM".
                out += pm ? f.substr(i + 3, 2) : f.substr(i, 2);
                i += 5;
            } else if (StartsWithNoCase(f, i, "a/p")) {
                out += pm ? f[i + 2] : f[i];
                i += 3;
            } else if (StartsWithNoCase(f, i, "ampm")) {
                out += pm ? TimePMString : TimeAMString;
                i += 4;
            } else {
                out += c;
                ++i;
            }
            continue;
        }
        size_t n = 0;
        switch (lc) {
        case 'y':
            n = run('y');
            // "y" or "yy" gives two digits; three or more gives four.
            out += n <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
            break;
        case 'm':
            n = run('m');
            // Only one or two m's right after an hour mean minutes; "mmm" always names the month.
            if (lastLetter == 'h' && n <= 2)
                out += n == 1 ? std::to_string(minute) : Pad(minute, 2);
            else if (n == 1)
                out += std::to_string(month);
            else if (n == 2)
                out += Pad(month, 2);
            else if (n == 3)
                out += ShortMonthNames[month - 1];
            else
                out += LongMonthNames[month - 1];
            break;
        case 'd':
            n = run('d');
            if (n == 1)
                out += std::to_string(day);
            else if (n == 2)
                out += Pad(day, 2);
            else if (n == 3)
                out += ShortDayNames[weekday];
            else
                out += LongDayNames[weekday];
            break;
        case 'h': {
            n = run('h');
            // On a 12-hour clock both hour 0 and hour 12 show as 12.
            twelveHour = TwelveHourAhead(f, i + n);
            int h = hour;
            if (twelveHour) {
                h = hour % 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? std::to_string(h) : Pad(h, 2);
            break;
        }
        case 'n':
            n = run('n');
            out += n == 1 ? std::to_string(minute) : Pad(minute, 2);
            break;
        case 's':
            n = run('s');
            out += n == 1 ? std::to_string(second) : Pad(second, 2);
            break;
        case 'z':
            n = run('z');
            // "z" and "zz" print milliseconds unpadded; "zzz" and longer pad to three digits.
            out += n < 3 ? std::to_string(ms) : Pad(ms, 3);
            break;
        default:
            out += c;
            ++i;
            continue;
        }
        lastLetter = lc;
        i += n;
    }
    return out;
}

// Accepts year/month/day, then an optional hour:minute[:second[.fraction]] and an optional am/pm,
// a/p marker. Only spaces count as blanks.
bool TryStrToDateTime(const std::string &text, TDateTime &result)
{
    size_t p = 0;
    auto skipBlanks = [&] {
        while (p < text.size() && text[p] == ' ')
            ++p;
    };
    // Reads at most maxDigits digits and returns false if it reads none. Digits left over make the
    // separator check that follows fail.
    auto number = [&](int &value, size_t maxDigits) {
        size_t start = p;
        long long v = 0;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])) && p - start < maxDigits)
            v = v * 10 + (text[p++] - '0');
        value = static_cast<int>(v);
        return p > start;
    };

    skipBlanks();
    int year = 0, month = 0, day = 0;
    if (!number(year, 4) || p >= text.size() || text[p] != DateSeparator)
        return false;
    const size_t yearDigits = p;
    ++p;
    if (!number(month, 2) || p >= text.size() || text[p] != DateSeparator)
        return false;
    ++p;
    if (!number(day, 2))
        return false;
    // Two-digit years use a window: 00–49 become 20xx and 50–99 become 19xx, so "99/12/31" is in
    // 1999.
    if (yearDigits <= 2)
        year += year < 50 ? 2000 : 1900;
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date))
        return false;

    skipBlanks();
    TDateTime time = 0;
    if (p < text.size()) {
        int hour = 0, minute = 0, second = 0, ms = 0;
        if (!number(hour, 2) || p >= text.size() || text[p] != TimeSeparator)
            return false;
        ++p;
        if (!number(minute, 2))
            return false;
        if (p < text.size() && text[p] == TimeSeparator) {
            ++p;
            if (!number(second, 2))
                return false;
            if (p < text.size() && text[p] == '.') {
                ++p;
                size_t start = p;
                if (!number(ms, 3))
                    return false;
                // Scales the fraction to milliseconds: ".5" becomes 500 and ".25" becomes 250.
                for (size_t k = p - start; k < 3; ++k)
                    ms *= 10;
            }
        }
        skipBlanks();
        if (p < text.size()) {
            bool pm;
            if (StartsWithNoCase(text, p, TimeAMString) || StartsWithNoCase(text, p, "am")) {
                pm = false;
                p += 2;
            } else if (StartsWithNoCase(text, p, TimePMString) || StartsWithNoCase(text, p, "pm")) {
                pm = true;
                p += 2;
            } else if (StartsWithNoCase(text, p, "a") || StartsWithNoCase(text, p, "p")) {
                pm = std::tolower(static_cast<unsigned char>(text[p])) == 'p';
                p += 1;
            } else {
                return false;
            }
            // With a marker, the hour must be 1..12. 12am becomes 0, 12pm stays 12 and 1pm becomes
            // 13.
            if (hour < 1 || hour > 12)
                return false;
            hour = hour % 12 + (pm ? 12 : 0);
            skipBlanks();
        }
        // Any text left over rejects the whole input.
        if (p != text.size())
            return false;
        if (!TryEncodeTime(hour, minute, second, ms, time))
            return false;
    }
    // Before day 0 the time of day counts forward from midnight, away from zero.
    result = date < 0 ? date - time : date + time;
    return true;
}

TDateTime StrToDateTime(const std::string &text)
{
    TDateTime result = 0;
    if (!TryStrToDateTime(text, result))
        throw EConvertError("'" + text + "' is not a valid date and time");
    return result;
}

int AnsiCompareText(const std::string &a, const std::string &b) { return CompareBytes(a, b, true); }

int AnsiCompareStr(const std::string &a, const std::string &b) { return CompareBytes(a, b, false); }

// Accepts an optional sign followed by digits only, with no blanks. Empty text or a bare sign
// fails.
bool TryStrToInt(const std::string &text, int32_t &result)
{
    size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    if (p >= text.size())
        return false;
    long long v = 0;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // Stopping once past 2^31 keeps long inputs from overflowing. A magnitude of exactly
        // 2147483648 passes only when it is negative.
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        return false;
    result = static_cast<int32_t>(v);
    return true;
}

int32_t StrToInt(const std::string &text)
{
    int32_t result = 0;
    if (!TryStrToInt(text, result))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return result;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string FloatToStr(double value)
{
    // NaN, infinities and zero get fixed text; other values print with up to 15 significant
    // digits.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string s = buffer;
    // "1e+20" -> "1E20", "1.5e-07" -> "1.5E-7"
    size_t e = s.find('e');
    if (e == std::string::npos)
        return s;
    std::string mantissa = s.substr(0, e);
    char sign = s[e + 1];
    size_t digits = e + 2;
    // Drops the exponent's leading zeros but keeps at least its last digit.
    while (digits + 1 < s.size() && s[digits] == '0')
        ++digits;
    return mantissa + "E" + (sign == '-' ? "-" : "") + s.substr(digits);
}
