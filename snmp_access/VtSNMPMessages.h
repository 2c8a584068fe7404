#pragma once
// Message tables, unified error codes and the library's exception.
//
// Code bands: 0 success; -1..-18 utility classes (VtCommonTexts); -101..-118 SNMP
// error-status; -201..-217 SNMPv3 message processing; -301..-314 user-based security;
// -401..-423 SNMP library status; -501..-528 the access library's own texts.
// Texts are looked up at the moment they are needed, so a table replaced from a file
// at start-up is seen everywhere.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

// One message table: built-in texts, replaceable once from a text file.
// The number of texts never changes.
class VtTextTable {
public:
    constexpr VtTextTable(const char *const *builtIn, int count) : BuiltIn(builtIn), Size(count) {}
    VtTextTable(const VtTextTable &) = delete;
    VtTextTable &operator=(const VtTextTable &) = delete;

    int Count() const { return Size; }
    // Text k as it reads now; an index outside the table gives the empty text.
    std::string Text(int k) const;
    std::string operator[](int k) const { return Text(k); }
    // Replaces text k (0 <= k < Count(); other indexes are ignored).
    void Replace(int k, std::string text);
    // Back to the built-in texts (tests).
    void Restore() { Replaced.reset(); }

private:
    const char *const *BuiltIn;
    int Size;
    std::unique_ptr<std::string[]> Replaced;  // null while the built-in texts are in use
};

extern VtTextTable VtCommonTexts;          // 19 texts, code -k
extern VtTextTable VtSnmpStatusTexts;      // 18 texts, code -(101 + k)
extern VtTextTable VtSnmpV3Texts;          // 17 texts, code -(201 + k)
extern VtTextTable VtSnmpUsmTexts;         // 14 texts, code -(301 + k)
extern VtTextTable VtSnmpClassTexts;       // 23 texts, code -(401 + k)
extern VtTextTable VtSNMPTexts;            // 29 texts, text 0 code 0, text k code -(500 + k)
extern VtTextTable VtStatusLineTemplates;  // 0: Get template, 1: Set template

// Frequently used codes.
constexpr int VT_OK = 0;
constexpr int VT_UNKNOWN_ERROR = -528;

// Status of the SNMP library or an SNMP error-status -> (unified code, text now in the table).
// Never fails: a status outside the bands gives (-528, "(VtSNMP++) Unknown error code!").
std::pair<int, std::string> VtSNMPMapStatus(int status);

// Text of a unified code as the tables read now. 0 gives "(VtSNMP++) Ok!";
// a code outside the bands gives the text of -528.
std::string VtMessageText(int code);

// Replaces the table's texts from a text file: the k-th line that is not blank once
// blanks and control characters are trimmed becomes text k, untrimmed (line end removed).
// A missing, empty or blank file leaves the table as it was. Raises nothing.
// Windows "\" separators in the path are accepted. Only a regular file of at most
// 1 MiB is read: another leaves the table as it was, and the result says why, naming
// the file (empty otherwise).
std::string ReadTextLines(VtTextTable &table, const std::string &path);

class VtException : public std::exception {
public:
    VtException(int code, std::string message);
    std::string Message;  // the text read from the table at the moment of the raise
    int HelpContext;      // the unified (negative) code
    const char *what() const noexcept override;
};

// Raises the unified code with its text read now; a code outside the bands raises -528.
[[noreturn]] void VtRaise(int code);
// Maps a library status or SNMP error-status first (VtSNMPMapStatus), then raises.
[[noreturn]] void VtRaiseStatus(int status);
