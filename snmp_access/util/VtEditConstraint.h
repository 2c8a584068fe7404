// Edit constraints: a short format per edit ("%i{n0x65535l5}", "%s{l16}")
// limits what the user types into it and checks the value when the edit is
// left. The text helpers SpanOfChars and ReplaceAll live here too; the status
// line of the binders fills its placeholders with ReplaceAll.
#pragma once

#include "platform/Components.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Text helpers ---------------------------------------------------------------

// Position (from 1) of the last character of the run of characters from `set`
// that begins at `start` (from 1); 0 when the character at `start` is not in
// the set or `start` lies past the end.
int SpanOfChars(const std::string &text, int start, const std::string &set);

// Every occurrence of `pattern`, searched left to right, replaced; inserted
// replacements are not searched again. An empty pattern changes nothing.
std::string ReplaceAll(const std::string &text, const std::string &pattern,
                       const std::string &replacement);

// Format grammar -------------------------------------------------------------

// Flags of a spec: the l option's letters a, f, n.
enum : uint8_t {
    ECF_ADVANCE = 1,   // a: focus moves on when the edit is full
    ECF_EXACT = 2,     // f: exact length (n conversion: exact count)
    ECF_NOTEMPTY = 4,  // n: an empty value is refused
};

// Default bounds before the conversion letter narrows them: the smallest
// positive normalised double and the largest double.
constexpr double VtEditDefaultMin = 2.2250738585072014e-308;
constexpr double VtEditDefaultMax = 1.7976931348623157e308;

// One spec read from a format: what a constrained edit keeps, plus the width.
struct VtEditSpec {
    char Type = 0;        // f, h, i, n, s or u
    char Delimiter = 0;   // number separator of an n conversion, else 0
    double Min = VtEditDefaultMin;
    double Max = VtEditDefaultMax;
    int32_t MaxLength = 0; // length limit (n: number count); 0 for none
    uint8_t Flags = 0;     // ECF_*
    char ExitChar = 0;     // typing it moves the focus on; 0 for none
    int32_t Width = 0;     // edit width in pixels; applied when > 0
};

// Reads one spec; raises code -2 on a bad spec. An n or x argument made of
// the allowed characters that still is no number ("-", "1..2"), or an l or w
// argument too large for 32 bits, raises EConvertError.
VtEditSpec VtParseEditSpec(const std::string &spec);

// Splits a format into its specs: every "%" after the first character starts
// a new one.
std::vector<std::string> VtSplitEditFormat(const std::string &format);

// Index (from 0) of the first character that the conversion refuses while
// typing, or -1 when the whole text passes.
int VtFirstRefusedChar(const VtEditSpec &spec, const std::string &text);

// What leaving an edit with a text comes to.
struct VtEditCheck {
    enum Result {
        Ignore,  // a binding mark ("(NOTDONE)", "(NULL)"): nothing happens
        Empty,   // an allowed empty text: nothing is stored, no handler runs
        Accept,
        Refuse,
    };
    Result Outcome = Ignore;
    int Code = 0;        // the refusal's code (-3 .. -11)
    std::string Message; // its text with the placeholders filled
};

VtEditCheck VtCheckEditValue(const VtEditSpec &spec, const std::string &text);

// True for the texts the binders write for a value not read or missing.
bool VtIsBindingMark(const std::string &text);

// Edit hooks -------------------------------------------------------------------

class TEdit;
class TWinControl;

// One constrained edit.
struct _EditConstraint_s {
    TEdit *Edit = nullptr;  // not owned
    char Type = 0;
    char Delimiter = 0;
    double Min = VtEditDefaultMin;
    double Max = VtEditDefaultMax;
    int32_t MaxLength = 0;
    uint8_t Flags = 0;
    char ExitChar = 0;
    std::string LastText;        // the last accepted text, empty at first
    TNotifyEvent SavedOnChange;  // the edit's own handlers, given back by RemoveConstraint
    TNotifyEvent SavedOnExit;

    VtEditSpec Spec() const;
};

class VtEditConstraint {
public:
    VtEditConstraint(TWinControl *owner, uint8_t keepLastText);
    // Frees the records. The edits keep the installed handlers, which do
    // nothing once this object is gone; RemoveConstraint gives them theirs back.
    ~VtEditConstraint();
    VtEditConstraint(const VtEditConstraint &) = delete;
    VtEditConstraint &operator=(const VtEditConstraint &) = delete;

    // Spec k of the format constrains edits[k]. Raises -2 on a bad spec (the
    // specs before it stay in force) and -522 when there are fewer edits than
    // specs.
    void SetConstraints(const std::string &format, const std::vector<TEdit *> &edits);
    void AddConstraint(const std::string &spec, TEdit *edit);
    void RemoveConstraint(TEdit *edit);
    void SetOwner(TWinControl *owner) { Owner = owner; }
    _EditConstraint_s *FindConstraint(const TObject *control) const;
    void RememberText(TEdit *edit);

    // Installed as the edit's change and exit handlers.
    void EditChange(TObject *sender);
    void EditExit(TObject *sender);

    TWinControl *Owner;    // receives the focus moves, owns the message boxes
    uint8_t KeepLastText;  // non-zero: an accepted exit stores the text
    std::vector<std::unique_ptr<_EditConstraint_s>> Constraints;

private:
    // Shared with the handlers installed on the edits and cleared by the
    // destructor, so an edit that outlives this object, or a handler that
    // frees it, does not call into freed memory.
    std::shared_ptr<VtEditConstraint *> Self;
};
