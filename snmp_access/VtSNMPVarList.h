#pragma once
// Descriptor records of MIB objects and the variable list one request reads or writes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "snmp_access/util/VtOptionList.h"

// One static catalogue row; a row with OID == nullptr ends a table.
// The leading rows of a table are its index columns, in index order.
struct VtSNMPVarDesc {
    const char *OID;            // dotted, without instance
    const char *Caption;
    int32_t Syntax;             // VtSyntax::
    int32_t Access;             // VtAccess:: flags
    VtOptionList *Options;      // shared, never owned
    const char *GetExpression;
    const char *SetExpression;
    const char *Reserved;
    const char *Value;          // initial value text
    const char *LastOID;        // initial last identifier
};

// List kinds (VtSNMPVarList::ItemType).
constexpr uint8_t SVT_SV = 0;   // scalars: ".0" appended, GET
constexpr uint8_t MVT_SV = 1;   // identifiers used unchanged: GET, or GET-NEXT on request
constexpr uint8_t MVT_FMV = 2;  // table walked with GET-NEXT
constexpr uint8_t MVT_UMV = 3;  // table walked as MVT_FMV

// Syntax codes under their own names, in a namespace so that integer, null and the like
// stay out of the global scope. "double" is a keyword, so that one is double_.
namespace VtSyntax {
constexpr int32_t boolean = 1;
constexpr int32_t integer = 2;
constexpr int32_t bitstr = 3;
constexpr int32_t octetstr = 4;
constexpr int32_t null = 5;
constexpr int32_t objectid = 6;
constexpr int32_t ipaddress = 64;
constexpr int32_t counter = 65;
constexpr int32_t guage = 66;
constexpr int32_t timeticks = 67;
constexpr int32_t opaque = 68;
constexpr int32_t nsapaddr = 69;
constexpr int32_t counter64 = 70;
constexpr int32_t uinteger = 71;
constexpr int32_t double_ = 72;
constexpr int32_t macaddress = 73;
constexpr int32_t datetime = 74;
constexpr int32_t bcdatetime = 75;
constexpr int32_t displaystr = 76;
constexpr int32_t ipv6address = 77;
constexpr int32_t bool8 = 193;
constexpr int32_t int8 = 194;
constexpr int32_t uint8 = 195;
constexpr int32_t bool16 = 196;
constexpr int32_t int16 = 197;
constexpr int32_t uint16 = 198;
}  // namespace VtSyntax

// The value text of a table cell the device did not return for the row read: the column
// had ended, or it went on with a later row. Never written to the device.
inline constexpr const char VtAbsentValue[] = "(NOTDONE)";

// Access flags (bits).
namespace VtAccess {
constexpr int32_t notaccess = 1;  // index column
constexpr int32_t readonly = 2;   // the read bit
constexpr int32_t writeonly = 4;  // the write bit
constexpr int32_t readwrite = 6;
constexpr int32_t derived = 8;
constexpr int32_t hidden = 16;
constexpr int32_t invalid = 32;   // left out of every request
constexpr int32_t implied = 64;   // the last index column is IMPLIED
}  // namespace VtAccess

// The list's own copy of one descriptor.
struct VtSNMPVarItem {
    std::string OID;
    std::string Caption;
    // The label a form shows beside the item's field where it is not the caption: a refusal
    // names the field as the user sees it.
    std::string FieldLabel;
    int32_t Syntax = 0;
    int32_t Access = 0;
    VtOptionList *Options = nullptr;  // shared with the descriptor
    std::optional<std::string> GetExpression;
    std::optional<std::string> SetExpression;
    std::optional<std::string> Reserved;
    std::string Value;    // current value text
    std::string LastOID;  // full identifier of the instance last read
};

class VtSNMPVarList {
public:
    VtSNMPVarList();
    VtSNMPVarList(const VtSNMPVarDesc *table, uint8_t itemType, int32_t pkeyCount);
    // Copies kind, index count, name and items; Instance stays empty.
    VtSNMPVarList(const VtSNMPVarList &other);
    // By Assign: the target keeps its own Instance and OptionLists.
    VtSNMPVarList &operator=(const VtSNMPVarList &other);
    ~VtSNMPVarList();

    std::string Instance;  // appended after a point to every OID in requests
    int32_t PKeyCount = 0;
    uint8_t ItemType = SVT_SV;
    std::string Name;      // shown in the status line
    std::vector<VtSNMPVarItem> Items;
    std::vector<std::unique_ptr<VtOptionList>> OptionLists;  // owned, deleted with the list

    // Item i; the caller keeps 0 <= i < GetCount().
    VtSNMPVarItem *Item(int i) { return &Items[static_cast<size_t>(i)]; }
    const VtSNMPVarItem *Item(int i) const { return &Items[static_cast<size_t>(i)]; }
    int32_t GetCount() const { return static_cast<int32_t>(Items.size()); }

    void AddDescriptors(const VtSNMPVarDesc *table);
    void Clear();
    void Assign(const VtSNMPVarList &other);
    // Adds "." + suffix to every item's OID, permanently.
    void AppendInstance(const std::string &suffix);

    bool IsImplied(int i) const;
    bool IsReadable(int i) const;
    bool IsWritable(int i) const;
    bool IsListColumn(int i) const;
    bool IsHiddenColumn(int i) const;
    int32_t ListColumnCount() const;
    int32_t HiddenColumnCount() const;

    // Rows before the first row with a null OID; 0 for a null table.
    static int32_t CountDescriptors(const VtSNMPVarDesc *table);
};

// Names of the list kinds, syntax codes and access flags (kind 1, case-insensitive).
struct VtSNMPVarNameLists {
    static VtOptionList ItemTypes;
    static VtOptionList Syntaxes;
    static VtOptionList Accesses;
};
