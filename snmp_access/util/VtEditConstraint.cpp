/*
 * Parses per-edit format specs, checks text against them and hooks the edits' change and exit
 * handlers. SetConstraints splits a format with VtSplitEditFormat and hands each spec to
 * AddConstraint. AddConstraint parses the spec, keeps a record holding the edit's own handlers and
 * installs lambdas that hold the shared Self pointer. EditChange strips an exit character or the
 * first refused character, then chains the saved handler. EditExit runs VtCheckEditValue and
 * either shows the refusal and restores LastText, or chains the saved exit handler and stores the
 * text.
 */
#include "snmp_access/util/VtEditConstraint.h"

#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/util/VtNumList.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/StdCtrls.h"

#include <cmath>
#include <cstdlib>
#include <utility>

// Text helpers ---------------------------------------------------------------

int SpanOfChars(const std::string &text, int start, const std::string &set)
{
    // start counts from 1. Example: SpanOfChars("n10x5", 2, "-0123456789.") finds '1' and '0' in
    // the set, stops at 'x' and returns 3.
    if (start < 1 || static_cast<size_t>(start) > text.size())
        return 0;
    size_t i = static_cast<size_t>(start) - 1;
    if (set.find(text[i]) == std::string::npos)
        return 0;
    while (i + 1 < text.size() && set.find(text[i + 1]) != std::string::npos)
        ++i;
    return static_cast<int>(i + 1);
}

std::string ReplaceAll(const std::string &text, const std::string &pattern,
                       const std::string &replacement)
{
    // An empty pattern would match at every position without moving forward.
    if (pattern.empty())
        return text;
    std::string result;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(pattern, from);
        if (at == std::string::npos)
            break;
        result.append(text, from, at - from);
        result += replacement;
        // Searching resumes past the match, so inserted text is never searched again:
        // ReplaceAll("aaa", "aa", "b") gives "ba".
        from = at + pattern.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

// Number conversions ---------------------------------------------------------

namespace {

constexpr int BadSpecCode = -2;

// Strict decimal number: optional sign, digits with at most one point, an
// optional exponent. Blanks, "inf", "nan" and hex forms are no numbers.
bool ParseDecimal(const std::string &s, bool allowExponent, double &value)
{
    // The shape is checked by hand before strtod, which on its own would also take leading blanks,
    // "inf" and hex forms.
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so ".5" and "5." pass while "." and "-" fail.
    if (digits == 0)
        return false;
    if (allowExponent && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
            ++expDigits;
        }
        // An exponent letter needs at least one digit after it, so "1e" and "1e+" are refused.
        if (expDigits == 0)
            return false;
        i = j;
    }
    // With exponents off, "1e5" stops at 'e' and is refused here.
    if (i != s.size())
        return false;
    value = std::strtod(s.c_str(), nullptr);
    // A value too large for a double, such as "1e999", comes back infinite and is refused.
    return std::isfinite(value);
}

// The n and x arguments go through the platform's text-to-float conversion,
// which refuses a lone sign or two points with its own error.
double OptionToFloat(const std::string &arg)
{
    double value = 0;
    // Example: "1..2" reads "1" and the first point, then stops at the second point short of the
    // end, so the error is raised.
    if (!ParseDecimal(arg, false, value))
        throw EConvertError("'" + arg + "' is not a valid floating point value");
    return value;
}

// The l and w arguments are runs of digits; only their size can fail, with
// the platform's integer conversion error.
int32_t OptionToInt(const std::string &arg)
{
    return StrToInt(arg);
}

// Bounds of a delimited-number check: cut toward zero and kept within the
// unsigned range the numbers are read in (the default bounds have no integer
// meaning, so they come to 0 .. 4294967295).
uint32_t CutBound(double value)
{
    // The negated test also catches zero, negatives and NaN. Examples: -5 gives 0, 3.9 gives 3,
    // and the default Max gives 4294967295.
    if (!(value > 0))
        return 0;
    if (value >= 4294967295.0)
        return 4294967295u;
    return static_cast<uint32_t>(value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

VtEditCheck Refusal(int code, std::string message)
{
    VtEditCheck check;
    check.Outcome = VtEditCheck::Refuse;
    check.Code = code;
    check.Message = std::move(message);
    return check;
}

} // namespace

// Format grammar -------------------------------------------------------------

VtEditSpec VtParseEditSpec(const std::string &spec)
{
    VtEditSpec out;
    // A spec is "%", a conversion letter, a delimiter for n only, then an optional brace group
    // running to the end.
    if (spec.size() < 2 || spec[0] != '%')
        VtRaise(BadSpecCode);

    size_t brace; // index of the brace group's "{"
    // i and u narrow the bounds to the signed and unsigned 32-bit ranges; f, h and s keep the
    // defaults. For "%n.{l4f}" the delimiter is '.' and the brace sits at index 3.
    switch (spec[1]) {
    case 'i':
        out.Min = -2147483648.0;
        out.Max = 2147483647.0;
        brace = 2;
        break;
    case 'u':
        out.Min = 0.0;
        out.Max = 4294967295.0;
        brace = 2;
        break;
    case 'f':
    case 'h':
    case 's':
        brace = 2;
        break;
    case 'n':
        if (spec.size() < 3)
            VtRaise(BadSpecCode);
        out.Delimiter = spec[2];
        brace = 3;
        break;
    default:
        VtRaise(BadSpecCode);
    }
    out.Type = spec[1];

    if (spec.size() > brace) {
        // Whatever follows the letter must be one brace group that closes the spec; "%i{}" gives
        // an empty group and sets nothing.
        if (spec[brace] != '{' || spec.back() != '}' || spec.size() < brace + 2)
            VtRaise(BadSpecCode);
        const std::string group = spec.substr(brace + 1, spec.size() - brace - 2);
        const std::string number = "-0123456789.";
        const std::string digits = "0123456789";
        size_t i = 0;
        while (i < group.size()) {
            const char option = group[i];
            // i is from 0, so i + 2 is the 1-based position just after the option letter. The
            // 1-based last position that SpanOfChars returns is then the 0-based index of the next
            // option. Example: in "n0x65535l5", n spans "0" and i becomes 2 at 'x'; x spans
            // positions 4 to 8, so "65535" is read and i becomes 8 at 'l'.
            const int start = static_cast<int>(i) + 2; // argument, counted from 1
            switch (option) {
            case 'n':
            case 'x': {
                // The set lets '-' and '.' anywhere in the run; OptionToFloat refuses a run that
                // is still no number.
                int last = SpanOfChars(group, start, number);
                if (last == 0)
                    VtRaise(BadSpecCode);
                double value = OptionToFloat(group.substr(i + 1, last - start + 1));
                (option == 'n' ? out.Min : out.Max) = value;
                i = static_cast<size_t>(last);
                break;
            }
            case 'l': {
                int last = SpanOfChars(group, start, digits);
                if (last == 0)
                    VtRaise(BadSpecCode);
                out.MaxLength = OptionToInt(group.substr(i + 1, last - start + 1));
                i = static_cast<size_t>(last);
                // Up to three flag letters follow the digits directly.
                for (int k = 0; k < 3 && i < group.size(); ++k, ++i) {
                    const char flag = group[i];
                    if (flag == 'a')
                        out.Flags |= ECF_ADVANCE;
                    else if (flag == 'f')
                        out.Flags |= ECF_EXACT;
                    else if (flag == 'n')
                        out.Flags |= ECF_NOTEMPTY;
                    else
                        break;
                }
                break;
            }
            case 'w': {
                int last = SpanOfChars(group, start, digits);
                if (last == 0)
                    VtRaise(BadSpecCode);
                out.Width = OptionToInt(group.substr(i + 1, last - start + 1));
                i = static_cast<size_t>(last);
                break;
            }
            case 'e':
                if (i + 1 >= group.size())
                    VtRaise(BadSpecCode);
                // The next character is taken as it stands, whatever it is.
                out.ExitChar = group[i + 1];
                i += 2;
                break;
            default:
                VtRaise(BadSpecCode);
            }
        }
    }
    return out;
}

std::vector<std::string> VtSplitEditFormat(const std::string &format)
{
    std::vector<std::string> specs;
    if (format.empty())
        return specs;
    // The first character starts a spec even when it is not '%': "x%i" splits into "x" and "%i",
    // and the parser refuses "x". "%i%s{l4}" gives "%i" and "%s{l4}".
    std::string current(1, format[0]);
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] == '%') {
            specs.push_back(current);
            current.clear();
        }
        current += format[i];
    }
    specs.push_back(current);
    return specs;
}

int VtFirstRefusedChar(const VtEditSpec &spec, const std::string &text)
{
    bool pointSeen = false;
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        bool allowed;
        // i allows '-' only first. f allows '-' only first and one point anywhere, so a second
        // point is refused. n allows a delimiter only after a non-delimiter: in "1..2" index 2 is
        // refused, and a leading delimiter is refused at 0.
        switch (spec.Type) {
        case 'i':
            allowed = IsDigit(c) || (c == '-' && k == 0);
            break;
        case 'u':
            allowed = IsDigit(c);
            break;
        case 'f':
            if (c == '.' && !pointSeen) {
                pointSeen = true;
                allowed = true;
            } else {
                allowed = IsDigit(c) || (c == '-' && k == 0);
            }
            break;
        case 'h':
            allowed = IsHexDigit(c);
            break;
        case 'n':
            // With no delimiter set, a NUL character is not taken for one and is refused as a
            // non-digit.
            if (c == spec.Delimiter && c != 0)
                allowed = k > 0 && text[k - 1] != spec.Delimiter;
            else
                allowed = IsDigit(c);
            break;
        default: // s: anything
            allowed = true;
            break;
        }
        if (!allowed)
            return static_cast<int>(k);
    }
    return -1;
}

bool VtIsBindingMark(const std::string &text)
{
    return text == "(NOTDONE)" || text == "(NULL)";
}

VtEditCheck VtCheckEditValue(const VtEditSpec &spec, const std::string &text)
{
    // The default outcome is Ignore, which is what a binding mark returns.
    VtEditCheck check;
    if (VtIsBindingMark(text))
        return check;
    if (text.empty()) {
        if (spec.Flags & ECF_NOTEMPTY)
            return Refusal(-3, VtMessageText(-3));
        check.Outcome = VtEditCheck::Empty;
        return check;
    }

    const std::string delimiter(1, spec.Delimiter);
    const std::string maxLength = std::to_string(spec.MaxLength);
    switch (spec.Type) {
    case 'i':
    case 'u':
    case 'f': {
        double value = 0;
        // Example: "abc" in a default %f spec reads as 0, which is below the smallest-positive
        // default Min, so it is refused with -8; in %i the same text passes.
        if (!ParseDecimal(text, true, value))
            value = 0; // a text that is no number reads as 0
        if (value < spec.Min || value > spec.Max) {
            std::string msg = VtMessageText(-8);
            msg = ReplaceAll(msg, "[MIN]", FloatToStr(spec.Min));
            msg = ReplaceAll(msg, "[MAX]", FloatToStr(spec.Max));
            return Refusal(-8, msg);
        }
        break;
    }
    case 'h':
    case 's': {
        // A MaxLength of 0 means no length check at all.
        if (spec.MaxLength <= 0)
            break;
        const bool hex = spec.Type == 'h';
        const size_t limit = static_cast<size_t>(spec.MaxLength);
        // Exact and maximum lengths use different codes and placeholders, and hex specs have their
        // own pair.
        if (spec.Flags & ECF_EXACT) {
            if (text.size() != limit) {
                const int code = hex ? -7 : -5;
                return Refusal(code, ReplaceAll(VtMessageText(code), "[LEN]", maxLength));
            }
        } else if (text.size() > limit) {
            const int code = hex ? -6 : -4;
            return Refusal(code, ReplaceAll(VtMessageText(code), "[MAXLEN]", maxLength));
        }
        break;
    }
    case 'n': {
        VtNumList<unsigned int> numbers;
        numbers.Delimiter = spec.Delimiter;
        // Count is the number of delimiters plus one, so with '.' the text "1.2." counts 3 items,
        // the empty one read as 0.
        numbers.Parse(text);
        if (spec.MaxLength > 0) {
            if (spec.Flags & ECF_EXACT) {
                if (numbers.Count != spec.MaxLength) {
                    std::string msg = ReplaceAll(VtMessageText(-10), "[DELIMITER]", delimiter);
                    return Refusal(-10, ReplaceAll(msg, "[COUNT]", maxLength));
                }
            } else if (numbers.Count > spec.MaxLength) {
                std::string msg = ReplaceAll(VtMessageText(-9), "[DELIMITER]", delimiter);
                return Refusal(-9, ReplaceAll(msg, "[MAXCOUNT]", maxLength));
            }
        }
        const uint32_t low = CutBound(spec.Min);
        const uint32_t high = CutBound(spec.Max);
        // The list wraps numbers beyond 32 bits; such a number is out of any
        // range and must not come back in as a small one.
        bool overflow = false;
        // The run restarts at each delimiter, and other characters do not touch it. Example:
        // "4294967296" passes the limit here, while in the list it would wrap to 0.
        uint64_t run = 0;
        for (char c : text) {
            if (c == spec.Delimiter) {
                run = 0;
            } else if (IsDigit(c)) {
                run = run * 10 + static_cast<uint64_t>(c - '0');
                if (run > 4294967295ULL) {
                    overflow = true;
                    break;
                }
            }
        }
        if (overflow || !numbers.AllInRange(low, high)) {
            std::string msg = ReplaceAll(VtMessageText(-11), "[DELIMITER]", delimiter);
            msg = ReplaceAll(msg, "[MIN]", std::to_string(low));
            msg = ReplaceAll(msg, "[MAX]", std::to_string(high));
            return Refusal(-11, msg);
        }
        break;
    }
    default:
        break;
    }
    // Accept is reached only when the type's checks all pass; an unknown type is accepted as it
    // stands.
    check.Outcome = VtEditCheck::Accept;
    return check;
}

// Edit hooks -------------------------------------------------------------------

VtEditSpec _EditConstraint_s::Spec() const
{
    // Width is not kept in the record, so the rebuilt spec has Width 0.
    VtEditSpec spec;
    spec.Type = Type;
    spec.Delimiter = Delimiter;
    spec.Min = Min;
    spec.Max = Max;
    spec.MaxLength = MaxLength;
    spec.Flags = Flags;
    spec.ExitChar = ExitChar;
    return spec;
}

// Self holds this object's address and is copied into every handler that gets installed.
VtEditConstraint::VtEditConstraint(TWinControl *owner, uint8_t keepLastText)
    : Owner(owner), KeepLastText(keepLastText), Self(std::make_shared<VtEditConstraint *>(this))
{
}

VtEditConstraint::~VtEditConstraint()
{
    *Self = nullptr; // handlers still installed on edits find nobody
}

void VtEditConstraint::SetConstraints(const std::string &format, const std::vector<TEdit *> &edits)
{
    // Specs are added in order, so a failing spec or missing edit leaves the earlier specs in
    // force. Edits beyond the number of specs are left alone.
    const std::vector<std::string> specs = VtSplitEditFormat(format);
    for (size_t k = 0; k < specs.size(); ++k) {
        if (k >= edits.size() || !edits[k])
            VtRaise(-522);
        AddConstraint(specs[k], edits[k]);
    }
}

void VtEditConstraint::AddConstraint(const std::string &spec, TEdit *edit)
{
    // The spec is parsed before the edit is checked, so a bad spec raises -2 even with a null
    // edit. The record is built only after both pass, so a raise adds nothing.
    const VtEditSpec parsed = VtParseEditSpec(spec);
    if (!edit)
        VtRaise(-522);

    auto record = std::make_unique<_EditConstraint_s>();
    record->Edit = edit;
    record->Type = parsed.Type;
    record->Delimiter = parsed.Delimiter;
    record->Min = parsed.Min;
    record->Max = parsed.Max;
    record->MaxLength = parsed.MaxLength;
    record->Flags = parsed.Flags;
    record->ExitChar = parsed.ExitChar;
    record->SavedOnChange = edit->OnChange;
    record->SavedOnExit = edit->OnExit;

    if (parsed.Width > 0)
        edit->SetWidth(parsed.Width);
    // SetMaxLength gets the value even when it is 0, and for an n spec it gets the number count.
    edit->SetMaxLength(parsed.MaxLength);

    // The lambdas capture a copy of the shared pointer, so the pointer stays valid after this
    // object is freed and reads as null.
    std::shared_ptr<VtEditConstraint *> self = Self;
    edit->OnChange = [self](TObject *sender) {
        if (*self)
            (*self)->EditChange(sender);
    };
    edit->OnExit = [self](TObject *sender) {
        if (*self)
            (*self)->EditExit(sender);
    };
    Constraints.push_back(std::move(record));
}

void VtEditConstraint::RemoveConstraint(TEdit *edit)
{
    // Only the first record for the edit is removed, and its saved handlers are put back; erase is
    // followed by an immediate return because the iterator is then invalid.
    for (auto it = Constraints.begin(); it != Constraints.end(); ++it) {
        if ((*it)->Edit == edit) {
            edit->OnChange = (*it)->SavedOnChange;
            edit->OnExit = (*it)->SavedOnExit;
            Constraints.erase(it);
            return;
        }
    }
}

_EditConstraint_s *VtEditConstraint::FindConstraint(const TObject *control) const
{
    // The comparison is between TObject pointers, since handlers receive the sender as a TObject.
    for (const auto &record : Constraints)
        if (record->Edit && static_cast<const TObject *>(record->Edit) == control)
            return record.get();
    return nullptr;
}

void VtEditConstraint::RememberText(TEdit *edit)
{
    // LastText is what EditExit restores on a refusal; an edit with no record is left alone.
    if (_EditConstraint_s *record = FindConstraint(edit))
        record->LastText = edit->Text();
}

void VtEditConstraint::EditChange(TObject *sender)
{
    // A sender that is not a TEdit is ignored.
    auto *edit = dynamic_cast<TEdit *>(sender);
    if (!edit)
        return;
    std::string text = edit->Text();
    if (VtIsBindingMark(text))
        return;
    _EditConstraint_s *record = FindConstraint(edit);
    if (!record || text.empty())
        return;

    // Only the first exit character is removed. Setting the text runs this handler again, and that
    // pass checks the cleaned text; the focus move is posted to the owner's queue, so it happens
    // after that pass.
    if (record->ExitChar) {
        const size_t at = text.find(record->ExitChar);
        if (at != std::string::npos) {
            text.erase(at, 1);
            edit->SetText(text);
            PostMessage(Owner, WM_NEXTDLGCTL, 0, 0);
            return;
        }
    }

    // Only one character goes per pass; the re-entered handler removes the next one.
    const int refused = VtFirstRefusedChar(record->Spec(), text);
    if (refused >= 0) {
        // Setting the text runs this handler again, so a further offending
        // character is removed in its turn.
        text.erase(static_cast<size_t>(refused), 1);
        edit->SetText(text);
        Beep(1000, 200);
        return;
    }

    if (record->SavedOnChange) {
        // The handler may unbind the edit or free this object: look again after it.
        std::shared_ptr<VtEditConstraint *> self = Self;
        // The handler is copied first, since the record may be freed while it runs.
        TNotifyEvent saved = record->SavedOnChange;
        saved(edit);
        if (!*self)
            return;
        record = FindConstraint(edit);
        // A Tag of -1 left by the handler also stops the focus move.
        if (!record || edit->Tag == -1)
            return;
    }

    // The text is read again because the chained handler may have changed it; the focus moves only
    // when the length equals MaxLength exactly.
    if ((record->Flags & ECF_ADVANCE) && record->MaxLength > 0 &&
        edit->Text().size() == static_cast<size_t>(record->MaxLength))
        PostMessage(Owner, WM_NEXTDLGCTL, 0, 0);
}

void VtEditConstraint::EditExit(TObject *sender)
{
    auto *edit = dynamic_cast<TEdit *>(sender);
    if (!edit)
        return;
    const std::string text = edit->Text();
    _EditConstraint_s *record = FindConstraint(edit);
    if (!record)
        return;

    // Binding marks and allowed empty texts end the exit here, with no handler and nothing stored.
    const VtEditCheck check = VtCheckEditValue(record->Spec(), text);
    switch (check.Outcome) {
    case VtEditCheck::Ignore:
    case VtEditCheck::Empty:
        return;
    case VtEditCheck::Refuse: {
        std::shared_ptr<VtEditConstraint *> self = Self;
        // The copy of Self is taken before the box opens, so its null value can be seen
        // afterwards.
        MessageBox(Owner, check.Message, ExeFileName(), MB_OK);
        // The box ran a modal loop: this object or the record may be gone by now.
        if (!*self)
            return;
        record = FindConstraint(edit);
        if (!record)
            return;
        // LastText is empty until an exit is accepted or RememberText runs, so an earlier refusal
        // clears the edit.
        edit->SetText(record->LastText);
        edit->SetFocus();
        return;
    }
    case VtEditCheck::Accept:
        break;
    }

    if (record->SavedOnExit) {
        std::shared_ptr<VtEditConstraint *> self = Self;
        TNotifyEvent saved = record->SavedOnExit;
        saved(edit);
        if (!*self)
            return;
        record = FindConstraint(edit);
        if (!record)
            return;
        if (edit->Tag == -1) {
            edit->SetText(record->LastText); // the handler refused the value
            return;
        }
    }
    // With KeepLastText zero, only RememberText changes LastText.
    if (KeepLastText)
        record->LastText = edit->Text();
}
