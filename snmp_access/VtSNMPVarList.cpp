/*
 * Copies null-terminated static descriptor tables into a variable list's own items and classifies
 * each item from its access flags as readable, writable, a list column or a hidden column. Copying
 * a list by constructor or assignment goes through Assign, which carries over the kind, index
 * count, name and items but not Instance or OptionLists. The name lists at the end map list kinds,
 * syntax codes and access flags to text.
 */
#include "snmp_access/VtSNMPVarList.h"

namespace {

std::optional<std::string> OptionalText(const char *text)
{
    // A null expression stays absent (nullopt), which keeps it distinct from an empty one.
    if (!text)
        return std::nullopt;
    return std::string(text);
}

}  // namespace

VtSNMPVarList::VtSNMPVarList() = default;

VtSNMPVarList::VtSNMPVarList(const VtSNMPVarDesc *table, uint8_t itemType, int32_t pkeyCount)
    : PKeyCount(pkeyCount), ItemType(itemType)
{
    AddDescriptors(table);
}

// Instance and OptionLists start empty here, since Assign does not copy them.
VtSNMPVarList::VtSNMPVarList(const VtSNMPVarList &other) { Assign(other); }

VtSNMPVarList &VtSNMPVarList::operator=(const VtSNMPVarList &other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

VtSNMPVarList::~VtSNMPVarList() = default;

int32_t VtSNMPVarList::CountDescriptors(const VtSNMPVarDesc *table)
{
    int32_t n = 0;
    // Counting stops at the first null OID, so rows after it are ignored.
    if (table)
        while (table[n].OID)
            ++n;
    return n;
}

void VtSNMPVarList::AddDescriptors(const VtSNMPVarDesc *table)
{
    int32_t n = CountDescriptors(table);
    Items.reserve(Items.size() + static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const VtSNMPVarDesc &row = table[i];
        VtSNMPVarItem item;
        item.OID = row.OID;
        // Null caption, value and last identifier become empty strings, while null expressions
        // stay absent.
        item.Caption = row.Caption ? row.Caption : "";
        item.Syntax = row.Syntax;
        item.Access = row.Access;
        item.Options = row.Options;
        item.GetExpression = OptionalText(row.GetExpression);
        item.SetExpression = OptionalText(row.SetExpression);
        item.Reserved = OptionalText(row.Reserved);
        item.Value = row.Value ? row.Value : "";
        item.LastOID = row.LastOID ? row.LastOID : "";
        Items.push_back(std::move(item));
    }
}

void VtSNMPVarList::Clear() { Items.clear(); }

void VtSNMPVarList::Assign(const VtSNMPVarList &other)
{
    if (this == &other)
        return;
    // Instance and OptionLists stay the target's own.
    ItemType = other.ItemType;
    PKeyCount = other.PKeyCount;
    Name = other.Name;
    Items = other.Items;
}

void VtSNMPVarList::AppendInstance(const std::string &suffix)
{
    // Appending "3" turns "1.3.6.1.2.1.2.2.1.2" into "1.3.6.1.2.1.2.2.1.2.3"; calling this twice
    // appends the suffix twice.
    for (VtSNMPVarItem &item : Items)
        item.OID += "." + suffix;
}

bool VtSNMPVarList::IsImplied(int i) const
{
    return (Item(i)->Access & VtAccess::implied) != 0;
}

bool VtSNMPVarList::IsReadable(int i) const
{
    int32_t a = Item(i)->Access;
    // readwrite (6) contains the read bit, so it is readable. readonly with invalid (34) is not.
    return !(a & VtAccess::invalid) && (a & VtAccess::readonly);
}

bool VtSNMPVarList::IsWritable(int i) const
{
    int32_t a = Item(i)->Access;
    if (a & VtAccess::invalid)
        return false;
    if (a & VtAccess::writeonly)
        return true;
    // An index column of a table is written as part of the row's instance.
    return (ItemType == MVT_FMV || ItemType == MVT_UMV) && i < PKeyCount;
}

bool VtSNMPVarList::IsListColumn(int i) const
{
    int32_t a = Item(i)->Access;
    if (a & (VtAccess::invalid | VtAccess::hidden))
        return false;
    // invalid or hidden rule an item out first; otherwise any of index, derived or read access
    // makes it a column.
    return (a & (VtAccess::notaccess | VtAccess::derived | VtAccess::readonly)) != 0;
}

bool VtSNMPVarList::IsHiddenColumn(int i) const
{
    int32_t a = Item(i)->Access;
    // writeonly is compared for equality, so writeonly with derived (12) is not hidden by that
    // test.
    return a == VtAccess::writeonly || (a & VtAccess::invalid) || (a & VtAccess::hidden);
}

int32_t VtSNMPVarList::ListColumnCount() const
{
    int32_t n = 0;
    for (int i = 0; i < GetCount(); ++i)
        n += IsListColumn(i) ? 1 : 0;
    return n;
}

int32_t VtSNMPVarList::HiddenColumnCount() const
{
    int32_t n = 0;
    for (int i = 0; i < GetCount(); ++i)
        n += IsHiddenColumn(i) ? 1 : 0;
    return n;
}

namespace {

constexpr VtOptionDesc ItemTypeNames[] = {
    {0, "SVT_SV"}, {1, "MVT_SV"}, {2, "MVT_FMV"}, {3, "MVT_UMV"}, {0, nullptr},
};

constexpr VtOptionDesc SyntaxNames[] = {
    {1, "boolean"},     {2, "integer"},     {3, "bitstr"},     {4, "octetstr"},
    {5, "null"},        {6, "objectid"},    {64, "ipaddress"}, {65, "counter"},
    {66, "guage"},      {67, "timeticks"},  {68, "opaque"},    {69, "nsapaddr"},
    {70, "counter64"},  {71, "uinteger"},   {72, "double"},    {73, "macaddress"},
    {74, "datetime"},   {75, "bcdatetime"}, {76, "displaystr"}, {77, "ipv6address"},
    {193, "bool8"},     {194, "int8"},      {195, "uint8"},    {196, "bool16"},
    {197, "int16"},     {198, "uint16"},    {0, nullptr},
};

// Flag 64 (implied) has no name.
constexpr VtOptionDesc AccessNames[] = {
    {1, "notaccess"}, {2, "readonly"}, {4, "writeonly"}, {6, "readwrite"},
    {8, "derived"},   {16, "hidden"},  {32, "invalid"},  {0, nullptr},
};

}  // namespace

VtOptionList VtSNMPVarNameLists::ItemTypes(ItemTypeNames, 1, false);
VtOptionList VtSNMPVarNameLists::Syntaxes(SyntaxNames, 1, false);
VtOptionList VtSNMPVarNameLists::Accesses(AccessNames, 1, false);
