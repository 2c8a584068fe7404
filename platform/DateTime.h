#pragma once
// Date-time, locale and conversion services of the toolkit.
//
// A TDateTime is a day number since 30 December 1899 (the fraction is the time of day).
// Our locale: date separator "/", time separator ":", short date format "yyyy/mm/dd",
// morning and afternoon markers "AM" and "PM", decimal point ".".

#include <cstdint>
#include <stdexcept>
#include <string>

using TDateTime = double;

// Conversion failures (bad integer text, impossible date, unreadable date-time text).
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &message) : std::runtime_error(message) {}
};

// Current local date and time.
TDateTime Now();

// Raise EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime &result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result);
void DecodeDate(TDateTime dt, int &year, int &month, int &day);
void DecodeTime(TDateTime dt, int &hour, int &minute, int &second, int &millisecond);

// Formats with the toolkit's letters: y yy yyyy, m mm mmm mmmm (month; minutes right after
// an hour), d dd ddd dddd, h hh (12-hour when an am/pm marker is in the format), n nn,
// s ss, z zzz, "am/pm" (case as written), "a/p", "ampm" (locale marker), "/" and ":"
// (locale separators), text in '...' or "..." verbatim.
// Examples: "hh:nn:ss ampm" -> "09:05:07 PM"; "yyyy/mm/dd hh:nn:ss am/pm".
std::string FormatDateTime(const std::string &format, TDateTime dt);

// Parses a date-time in our locale's format: "yyyy/m/d", optionally followed by
// "h:n[:s[.zzz]]" and an optional am/pm marker (either case). Raises EConvertError
// ("'%s' is not a valid date and time") when the text does not read.
TDateTime StrToDateTime(const std::string &text);
bool TryStrToDateTime(const std::string &text, TDateTime &result);

// Locale text comparison: negative, 0 or positive. The case-insensitive form folds
// ASCII and Latin-1 letters.
int AnsiCompareText(const std::string &a, const std::string &b);
int AnsiCompareStr(const std::string &a, const std::string &b);
inline bool AnsiSameText(const std::string &a, const std::string &b) { return AnsiCompareText(a, b) == 0; }
inline bool AnsiSameStr(const std::string &a, const std::string &b) { return AnsiCompareStr(a, b) == 0; }

// Strict decimal 32-bit integer: an optional sign and digits, nothing else (no blanks,
// no hex). Failure raises EConvertError("'<text>' is not a valid integer value").
int32_t StrToInt(const std::string &text);
bool TryStrToInt(const std::string &text, int32_t &result);
std::string IntToStr(int64_t value);

// General real-number text with at most 15 significant digits ("0.1", "1E20", "1.5E-7").
std::string FloatToStr(double value);
