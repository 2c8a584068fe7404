/*
 * Implements the shared behaviour of string lists on top of their virtual primitives, plus a
 * vector-backed list. TStrings builds searching, joining, splitting and copying only from Count,
 * Get, Insert and Clear, so any subclass gets them. TStringList checks each index it is given,
 * edits its vector and then calls OnChange.
 */
#include "platform/Classes.h"

#include <stdexcept>

void TStrings::CheckIndex(int Index, int Count, bool AllowEnd)
{
    // AllowEnd lets Index equal Count, the slot just past the last item that Insert uses; with
    // Count 3, index 3 passes for Insert but throws for Get.
    if (Index < 0 || Index > Count || (!AllowEnd && Index == Count))
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

int TStrings::IndexOf(const std::string &S) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), S))
            return i;
    return -1;
}

std::string TStrings::Text() const
{
    std::string out;
    for (int i = 0; i < Count(); ++i)
        out += Get(i) + "\r\n";
    return out;
}

void TStrings::SetText(const std::string &Value)
{
    Clear();
    std::string line;
    for (size_t i = 0; i < Value.size(); ++i) {
        const char c = Value[i];
        if (c == '\r' || c == '\n') {
            Add(line);
            line.clear();
            // A CR directly followed by LF is one break, so "a\r\nb" gives two lines, not three
            // with an empty one between.
            if (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // A trailing break adds no empty last line: "a\r\n" yields one line, so SetText of Text()
    // gives back the same lines; empty lines in the middle are kept.
    if (!line.empty())
        Add(line);
}

void TStrings::Assign(const TStrings &Source)
{
    if (&Source == this)
        return;
    const std::vector<std::string> v = Source.ToVector();
    Clear();
    for (const std::string &s : v)
        Add(s);
}

void TStrings::AddStrings(const TStrings &Source)
{
    // The source is snapshotted first, so adding a list to itself doubles it once instead of
    // looping forever.
    for (const std::string &s : Source.ToVector())
        Add(s);
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> v;
    for (int i = 0; i < Count(); ++i)
        v.push_back(Get(i));
    return v;
}

std::string TStringList::Get(int Index) const
{
    CheckIndex(Index, Count(), false);
    return FItems[static_cast<size_t>(Index)];
}

void TStringList::Put(int Index, const std::string &S)
{
    CheckIndex(Index, Count(), false);
    FItems[static_cast<size_t>(Index)] = S;
    Changed();
}

void TStringList::Insert(int Index, const std::string &S)
{
    CheckIndex(Index, Count(), true);
    FItems.insert(FItems.begin() + Index, S);
    Changed();
}

void TStringList::Delete(int Index)
{
    CheckIndex(Index, Count(), false);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list returns early, so OnChange fires only when items go away.
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

void TStringList::Changed()
{
    if (OnChange)
        OnChange();
}
