/*
 * Holds the value/caption pairs of one enumerated object and converts text between the two sides.
 * Items come from a static table read up to its null-caption row. Kind decides what a value is: an
 * integer (1), a whole string (2) or a string prefix (3). For kind 3, the text after the matched
 * prefix is carried over to the other side. Lookups return the first matching item, and case
 * folding follows CaseSensitive.
 */
#include "snmp_access/util/VtOptionList.h"

#include <cctype>

#include "platform/DateTime.h"

VtOptionList::VtOptionList(const VtOptionDesc *table, int kind, bool caseSensitive)
    : Kind(kind), CaseSensitive(caseSensitive)
{
    AddOptions(table);
}

void VtOptionList::AddOptions(const VtOptionDesc *table)
{
    if (!table)
        return;
    // The terminating row, whose Caption is null, is not added; rows appended by later calls
    // follow the earlier ones in order.
    for (const VtOptionDesc *row = table; row->Caption; ++row) {
        VtOptionItem item;
        // A kind 2 or 3 row with a null Text keeps an empty Text, and for any other Kind only the
        // caption is kept.
        if (Kind == 1)
            item.Value = row->Value;
        else if ((Kind == 2 || Kind == 3) && row->Text)
            item.Text = row->Text;
        item.Caption = row->Caption;
        Items.push_back(std::move(item));
    }
}

bool VtOptionList::SameText(const std::string &a, const std::string &b) const
{
    return CaseSensitive ? AnsiSameStr(a, b) : AnsiSameText(a, b);
}

bool VtOptionList::HasPrefix(const std::string &text, const std::string &prefix) const
{
    // An empty prefix matches every text, so a kind 3 item with empty Text or Caption matches
    // anything.
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        unsigned char t = static_cast<unsigned char>(text[i]);
        unsigned char p = static_cast<unsigned char>(prefix[i]);
        if (!CaseSensitive) {
            // ASCII letters only, as the prefix rule folds bytes.
            if (t >= 'a' && t <= 'z') t = static_cast<unsigned char>(t - 'a' + 'A');
            if (p >= 'a' && p <= 'z') p = static_cast<unsigned char>(p - 'a' + 'A');
        }
        if (t != p)
            return false;
    }
    return true;
}

int32_t VtOptionList::IndexOfCaption(const std::string &text) const
{
    if (Kind < 1 || Kind > 3)
        return -1;
    for (size_t i = 0; i < Items.size(); ++i) {
        // Kind 3 matches when the caption starts the text, for example caption "Port" against
        // "Port 5"; the other kinds compare whole texts.
        bool match = Kind == 3 ? HasPrefix(text, Items[i].Caption) : SameText(Items[i].Caption, text);
        if (match)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t VtOptionList::IndexOfValue(const std::string &text) const
{
    if (Kind == 1) {
        // The binding layer's text for a missing value matches nothing.
        if (text == "(NULL)")
            return -1;
        int32_t v = 0;
        // A text that TryStrToInt rejects matches no item.
        if (!TryStrToInt(text, v))
            return -1;
        for (size_t i = 0; i < Items.size(); ++i)
            if (Items[i].Value == v)
                return static_cast<int32_t>(i);
        return -1;
    }
    if (Kind == 2 || Kind == 3) {
        for (size_t i = 0; i < Items.size(); ++i) {
            bool match = Kind == 3 ? HasPrefix(text, Items[i].Text) : SameText(Items[i].Text, text);
            if (match)
                return static_cast<int32_t>(i);
        }
    }
    return -1;
}

std::string VtOptionList::ValueToCaption(const std::string &text) const
{
    int32_t i = IndexOfValue(text);
    if (i < 0)
        return text;
    const VtOptionItem &item = Items[static_cast<size_t>(i)];
    // HasPrefix guaranteed Text is no longer than text. Example: Text "eth", Caption "Ethernet ",
    // input "eth3" gives "Ethernet 3".
    if (Kind == 3)
        return item.Caption + text.substr(item.Text.size());
    return item.Caption;
}

std::string VtOptionList::CaptionToValue(const std::string &text) const
{
    int32_t i = IndexOfCaption(text);
    if (i < 0)
        return text;
    const VtOptionItem &item = Items[static_cast<size_t>(i)];
    // The integer value comes back as decimal text, for example 4 gives "4".
    if (Kind == 1)
        return std::to_string(item.Value);
    if (Kind == 3)
        return item.Text + text.substr(item.Caption.size());
    return item.Text;
}
