/*
 * Evaluates the get and set expressions and row filters attached to a variable list.
 * SubstituteVars first replaces each marker-and-number reference such as "$2" with that item's
 * value text; EvalNumber then computes arithmetic, or EvalCondition boolean logic, by splitting
 * the text at the first parenthesized group or operator and recursing on the pieces.
 * ApplyExpression writes a numeric result back in the item's own syntax, and AcceptRow decides
 * whether a row passes a filter. Failures go through VtRaise with the codes below.
 */
#include "snmp_access/VtExpression.h"

#include <cmath>
#include <cstdint>

#include "platform/DateTime.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPMessages.h"

namespace {

// Codes passed to VtRaise: a null value, a reference or syntax that cannot be used, and a
// comparison with no operator that is not true or false.
constexpr int kNullInExpression = -512;
constexpr int kBadSyntaxInExpression = -513;
constexpr int kBadLogicOperand = -1;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks here.
std::string Trimmed(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Case-insensitive for ASCII letters only, and lengths must match: "now" equals "NOW", "NOWX" does
// not. b must be NUL-terminated.
bool SameTextAscii(const std::string &a, const char *b) {
    size_t k = 0;
    for (; k < a.size() && b[k]; ++k) {
        char x = a[k], y = b[k];
        if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return k == a.size() && !b[k];
}

// Position of the ")" that closes the "(" at open, or npos.
size_t MatchingParen(const std::string &text, size_t open) {
    // For "(a(b))c" and open 0, depth goes 1, 2, 1, 0 and 5 is returned; an unbalanced text gives
    // npos.
    int depth = 0;
    for (size_t k = open; k < text.size(); ++k) {
        if (text[k] == '(')
            ++depth;
        else if (text[k] == ')' && --depth == 0)
            return k;
    }
    return std::string::npos;
}

double Operand(const std::string &text) {
    // The word NOW, in any case and with blanks around it, stands for the current time from Now().
    if (SameTextAscii(Trimmed(text), "NOW"))
        return Now();
    return VtRealFromText(text);
}

// A real number cut toward zero and wrapped to 64 bits; not-a-number gives 0
// and values beyond the 64-bit range stop at its ends instead of being undefined.
int64_t TruncatedInt64(double x) {
    if (std::isnan(x))
        return 0;
    x = std::trunc(x);
    // 3.9 gives 3, -3.9 gives -3, and 1e20 stops at INT64_MAX.
    if (x >= 9223372036854775807.0)
        return INT64_MAX;
    if (x <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(x);
}

uint64_t TruncatedUInt64(double x) {
    // Negative values and NaN give 0.
    if (std::isnan(x) || x <= 0)
        return 0;
    x = std::trunc(x);
    if (x >= 18446744073709551615.0)
        return UINT64_MAX;
    return static_cast<uint64_t>(x);
}

}  // namespace

std::string SubstituteVars(const VtSNMPVarList &list, const std::string &text, bool quote, char marker) {
    std::string out = text;
    size_t from = 0;
    for (;;) {
        const size_t c = out.find(marker, from);
        if (c == std::string::npos)
            break;
        size_t end = c + 1;
        uint64_t n = 0;
        bool tooLarge = false;
        // The digits after the marker form a zero-based item index, so "$2" names the third item.
        while (end < out.size() && out[end] >= '0' && out[end] <= '9') {
            n = n * 10 + uint64_t(out[end] - '0');
            // Capping n keeps it from overflowing on a long run of digits; the flag raises below.
            if (n > uint64_t(INT32_MAX)) {
                tooLarge = true;
                n = uint64_t(INT32_MAX);
            }
            ++end;
        }
        // A reference past the last item has no value to stand for.
        if (tooLarge || n >= uint64_t(list.GetCount()))
            VtRaise(kBadSyntaxInExpression);
        out.erase(c, end - c);

        const VtSNMPVarItem *item = list.Item(int(n));
        // Options turn a displayed caption back into the raw value before it is substituted.
        const std::string value = item->Options ? item->Options->CaptionToValue(item->Value) : item->Value;
        if (value == "(NULL)")
            VtRaise(kNullInExpression);

        std::string replacement;
        // An integer item "5" stays "5" and a boolean "true" becomes "1"; timeticks and calendar
        // values become numbers so arithmetic sees numbers.
        switch (item->Syntax) {
        case VtSyntax::boolean: case VtSyntax::bool8: case VtSyntax::bool16:
            replacement = value == "true" ? "1" : "0";
            break;
        case VtSyntax::integer: case VtSyntax::counter: case VtSyntax::guage: case VtSyntax::counter64:
        case VtSyntax::uinteger: case VtSyntax::double_: case VtSyntax::int8: case VtSyntax::uint8:
        case VtSyntax::int16: case VtSyntax::uint16:
            replacement = value;
            break;
        case VtSyntax::timeticks:
            replacement = std::to_string(VtTimeTicksFromText(value));
            break;
        case VtSyntax::bcdatetime:
            replacement = FloatToStr(VtCalendarFromText(value));
            break;
        default:
            // Other syntaxes are usable only in filters, as quoted literals; in arithmetic they
            // raise.
            if (!quote)
                VtRaise(kBadSyntaxInExpression);
            replacement = "\"" + value + "\"";
        }
        // Inserted where the reference was erased, so the text keeps its order.
        out.insert(c, replacement);
        // Values may hold the marker themselves; they are data, not references.
        from = c + replacement.size();
    }
    return out;
}

void ApplyExpression(VtSNMPVarList &list, int i, int direction) {
    VtSNMPVarItem *item = list.Item(i);
    // A nonzero direction selects GetExpression, zero selects SetExpression; an item without one
    // is left unchanged.
    const std::optional<std::string> &expression = direction ? item->GetExpression : item->SetExpression;
    if (!expression)
        return;
    // quote is false, so a reference to a non-numeric item raises instead of becoming a string.
    const double x = EvalNumber(SubstituteVars(list, *expression, false, '$'));
    std::string value;
    switch (item->Syntax) {
    case VtSyntax::boolean:
        value = x != 0 ? "true" : "false";
        break;
    case VtSyntax::integer:
        // Keeps the low 32 bits as signed: 3000000000 gives -1294967296 and 4294967297 gives 1.
        value = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(TruncatedInt64(x))));
        break;
    case VtSyntax::counter: case VtSyntax::guage: case VtSyntax::uinteger:
        // Keeps the low 32 bits unsigned, so -1 gives 4294967295.
        value = std::to_string(static_cast<uint32_t>(TruncatedInt64(x)));
        break;
    case VtSyntax::timeticks:
        value = VtTimeTicksText(static_cast<uint32_t>(TruncatedInt64(x)));
        break;
    case VtSyntax::counter64:
        value = VtCounter64Text(TruncatedUInt64(x));
        break;
    case VtSyntax::double_:
        value = FloatToStr(x);
        break;
    case VtSyntax::bcdatetime:
        value = VtCalendarText(x);
        break;
    default:
        VtRaise(kBadSyntaxInExpression);
    }
    // Converted back through Options so the item holds the caption form again.
    item->Value = item->Options ? item->Options->ValueToCaption(value) : value;
}

bool AcceptRow(const VtSNMPVarList &list, const std::string &filter) {
    // No filter accepts every row.
    if (filter.empty())
        return true;
    // quote is true, so string items become quoted literals that EvalComparison unquotes.
    return EvalCondition(SubstituteVars(list, filter, true, '$'));
}

double EvalNumber(const std::string &text) {
    // The first group is evaluated alone and its text replaced by the result: "2*(3+4)" becomes
    // "2*7", then 14.
    const size_t open = text.find('(');
    if (open != std::string::npos) {
        const size_t close = MatchingParen(text, open);
        if (close != std::string::npos) {
            const double inner = EvalNumber(text.substr(open + 1, close - open - 1));
            return EvalNumber(text.substr(0, open) + FloatToStr(inner) + text.substr(close + 1));
        }
    }
    // Plus and minus split before times and divide, giving them lower precedence: "1+2*3" is 1
    // plus 6, so 7.
    size_t p = text.find('+');
    if (p != std::string::npos)
        return EvalNumber(text.substr(0, p)) + EvalNumber(text.substr(p + 1));
    p = text.find('-');
    if (p != std::string::npos)
        return EvalNumber(text.substr(0, p)) - EvalNumber(text.substr(p + 1));
    p = text.find('*');
    if (p != std::string::npos)
        return Operand(text.substr(0, p)) * EvalNumber(text.substr(p + 1));
    p = text.find('/');
    if (p != std::string::npos)
        return Operand(text.substr(0, p)) / EvalNumber(text.substr(p + 1));
    return Operand(text);
}

bool EvalCondition(const std::string &text) {
    // Only the first pair of quotes is tracked; operators inside it are not split on.
    const size_t q1 = text.find('"');
    const size_t q2 = q1 == std::string::npos ? std::string::npos : text.find('"', q1 + 1);
    auto quoted = [&](size_t pos) {
        return q2 != std::string::npos && pos != std::string::npos && pos > q1 && pos < q2;
    };

    const size_t notPos = text.find('!');
    const size_t andPos = text.find('&');
    const size_t orPos = text.find('|');
    const size_t open = text.find('(');
    const size_t close = open == std::string::npos ? std::string::npos : MatchingParen(text, open);

    // The group is replaced by "true" or "false" and the whole text is read again.
    if (open != std::string::npos && close != std::string::npos && !quoted(open) && !quoted(close)) {
        const bool inner = EvalCondition(text.substr(open + 1, close - open - 1));
        return EvalCondition(text.substr(0, open) + (inner ? "true" : "false") + text.substr(close + 1));
    }
    // Or splits before and, so and binds tighter: "a=1&b=2|c=3" means (a=1 and b=2) or c=3.
    if (orPos != std::string::npos && !quoted(orPos))
        return EvalCondition(text.substr(0, orPos)) || EvalCondition(text.substr(orPos + 1));
    if (andPos != std::string::npos && !quoted(andPos))
        return EvalCondition(text.substr(0, andPos)) && EvalCondition(text.substr(andPos + 1));
    if (notPos != std::string::npos && !quoted(notPos))
        return !EvalCondition(text.substr(1));
    return EvalComparison(text);
}

bool EvalComparison(const std::string &text) {
    // The two-character operators come first so ">=" is not split as ">"; the index found selects
    // the case in the switch below.
    static const std::vector<std::string> operators = {"<>", ">=", "<=", ">", "<", "="};
    std::string left, right;
    const int op = SplitAtOperator(operators, text, left, right);
    // With no operator, only a bare true or false is accepted; anything else raises.
    if (op < 0) {
        if (SameTextAscii(text, "true"))
            return true;
        if (SameTextAscii(text, "false"))
            return false;
        VtRaise(kBadLogicOperand);
    }
    auto side = [](const std::string &s) {
        std::string t = Unquote(Trimmed(s));
        if (SameTextAscii(t, "NOW"))
            t = FloatToStr(Now());
        return t;
    };
    left = side(left);
    right = side(right);
    // Byte order, not numeric order.
    const int cmp = left.compare(right);
    // Cases follow the list above: 0 "<>", 1 ">=", 2 "<=", 3 ">", 4 "<", and the default "=".
    switch (op) {
    case 0: return cmp != 0;
    case 1: return cmp >= 0;
    case 2: return cmp <= 0;
    case 3: return cmp > 0;
    case 4: return cmp < 0;
    default: return cmp == 0;
    }
}

int SplitAtOperator(const std::vector<std::string> &operators, const std::string &text, std::string &left,
                    std::string &right) {
    // Takes the first operator in list order found anywhere in the text, not the leftmost one; the
    // sides come back untrimmed, and on -1 left and right are unchanged.
    for (size_t k = 0; k < operators.size(); ++k) {
        const size_t p = text.find(operators[k]);
        if (p != std::string::npos) {
            left = text.substr(0, p);
            right = text.substr(p + operators[k].size());
            return int(k);
        }
    }
    return -1;
}

std::string Unquote(const std::string &text) {
    // Strips one pair only when both ends are quotes; a lone quote is kept.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}
