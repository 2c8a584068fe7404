#pragma once
// Option lists: the value/caption vocabulary of one enumerated MIB object.

#include <cstdint>
#include <string>
#include <vector>

class TComboBox;
class TRadioGroup;

struct VtOptionDesc {  // one row of a static option table; ends at Caption == nullptr
    constexpr VtOptionDesc(int32_t v, const char *c) : Value(v), Text(nullptr), Caption(c) {}
    constexpr VtOptionDesc(const char *v, const char *c) : Value(0), Text(v), Caption(c) {}
    int32_t Value;        // kind 1
    const char *Text;     // kinds 2 and 3
    const char *Caption;
};

struct VtOptionItem {
    int32_t Value = 0;    // kind 1
    std::string Text;     // kinds 2 and 3: the value text
    std::string Caption;
};

class VtOptionList {
public:
    // Kind 1: integer values; 2: string values compared whole; 3: string-prefix values.
    explicit VtOptionList(const VtOptionDesc *table, int kind = 1, bool caseSensitive = false);
    VtOptionList(const VtOptionList &) = delete;
    VtOptionList &operator=(const VtOptionList &) = delete;

    int32_t Kind;
    bool CaseSensitive;

    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    // Item i; the caller keeps 0 <= i < Count().
    const VtOptionItem *Item(int i) const { return &Items[static_cast<size_t>(i)]; }

    void AddOptions(const VtOptionDesc *table);
    void Clear() { Items.clear(); }

    // First match or -1.
    int32_t IndexOfCaption(const std::string &text) const;
    int32_t IndexOfValue(const std::string &text) const;
    // An unmatched text comes back unchanged.
    std::string ValueToCaption(const std::string &text) const;
    std::string CaptionToValue(const std::string &text) const;

    // Item k of the control is item k of the list.
    void FillComboBox(TComboBox *combo) const;
    void FillRadioGroup(TRadioGroup *group) const;
    // Selects by caption, else by value; no match leaves no selection (-1).
    void SelectInComboBox(TComboBox *combo, const std::string &text) const;
    void SelectInRadioGroup(TRadioGroup *group, const std::string &text) const;

private:
    bool SameText(const std::string &a, const std::string &b) const;
    bool HasPrefix(const std::string &text, const std::string &prefix) const;
    std::vector<VtOptionItem> Items;
};
