/*
 * Tests VtSNMPVarList, the list of variable items built from a descriptor table that ends in a row
 * of nulls and zeros. They check construction order and copied fields, counting, AppendInstance,
 * and copy and assignment. Copies get independent items but share option lists by pointer,
 * Instance is not copied, and owned OptionLists stay with their source list. The access predicates
 * and column counts depend on an item's access flags, the list's item type and its primary-key
 * count. The last test reads the name lists for item types, syntaxes and accesses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "snmp_access/VtSNMPVarList.h"

namespace {

using namespace VtAccess;
using namespace VtSyntax;

// Option rows pair a value with its caption, and the {0, nullptr} row ends the table; the list is
// at file scope so an item's Options pointer can be compared with its address.
constexpr VtOptionDesc RowStatusRows[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
VtOptionList RowStatusOptions(RowStatusRows);

// After OID, caption, syntax and access come the option list, get expression, set expression,
// reserved text, initial value and last OID, as WithTexts shows them being copied into an item.
const VtSNMPVarDesc IfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.2", "Description", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.7", "Status", integer, readwrite, &RowStatusOptions, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const VtSNMPVarDesc WithTexts[] = {
    {"1.3.6.1.4.1.9.1", "Temp", integer, readonly, nullptr, "x/10", "x*10", "r", "25", "1.3.6.1.4.1.9.1.0"},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

TEST(VarList, BuiltFromATableInOrder)
{
    // Item type MVT_FMV with one primary key; a new list starts with empty Name and Instance, and
    // a null expression or reserved field becomes an empty optional rather than an empty string.
    VtSNMPVarList list(IfTable, MVT_FMV, 1);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.ItemType, MVT_FMV);
    EXPECT_EQ(list.PKeyCount, 1);
    EXPECT_EQ(list.Instance, "");
    EXPECT_EQ(list.Name, "");
    EXPECT_EQ(list.Item(0)->OID, "1.3.6.1.2.1.2.2.1.1");
    EXPECT_EQ(list.Item(1)->Caption, "Description");
    EXPECT_EQ(list.Item(1)->Syntax, displaystr);
    EXPECT_EQ(list.Item(2)->Access, readwrite);
    EXPECT_EQ(list.Item(2)->Options, &RowStatusOptions);
    EXPECT_EQ(list.Item(2)->Value, "");
    EXPECT_EQ(list.Item(2)->LastOID, "");
    EXPECT_FALSE(list.Item(2)->GetExpression.has_value());
    EXPECT_FALSE(list.Item(2)->Reserved.has_value());
}

TEST(VarList, NullTableAndCounting)
{
    VtSNMPVarList list(nullptr, SVT_SV, 0);
    EXPECT_EQ(list.GetCount(), 0);
    // CountDescriptors counts the rows before the terminator, so a null table or a pointer at the
    // terminator row gives 0.
    EXPECT_EQ(VtSNMPVarList::CountDescriptors(nullptr), 0);
    EXPECT_EQ(VtSNMPVarList::CountDescriptors(IfTable), 3);
    EXPECT_EQ(VtSNMPVarList::CountDescriptors(IfTable + 3), 0);
    // A default-built list is SVT_SV with no keys and no items.
    VtSNMPVarList empty;
    EXPECT_EQ(empty.ItemType, SVT_SV);
    EXPECT_EQ(empty.PKeyCount, 0);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(VarList, OptionalTextsAreCopied)
{
    VtSNMPVarList list(WithTexts, SVT_SV, 0);
    const VtSNMPVarItem *item = list.Item(0);
    EXPECT_EQ(item->GetExpression.value_or("?"), "x/10");
    EXPECT_EQ(item->SetExpression.value_or("?"), "x*10");
    EXPECT_EQ(item->Reserved.value_or("?"), "r");
    EXPECT_EQ(item->Value, "25");
    EXPECT_EQ(item->LastOID, "1.3.6.1.4.1.9.1.0");
}

TEST(VarList, AssignCopiesItemsButKeepsInstance)
{
    VtSNMPVarList source(IfTable, MVT_UMV, 1);
    source.Name = " Ports";
    source.Instance = "5";
    source.Item(1)->Value = "eth0";

    VtSNMPVarList target;
    target.Instance = "9.2";
    // Assignment copies item type, key count, Name and items, but target keeps its own Instance of
    // 9.2.
    target = source;
    EXPECT_EQ(target.ItemType, MVT_UMV);
    EXPECT_EQ(target.PKeyCount, 1);
    EXPECT_EQ(target.Name, " Ports");
    EXPECT_EQ(target.Instance, "9.2");
    ASSERT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target.Item(1)->Value, "eth0");
    EXPECT_EQ(target.Item(2)->Options, &RowStatusOptions);

    // The copies are independent.
    source.Item(1)->Value = "changed";
    source.Item(0)->OID = "9";
    EXPECT_EQ(target.Item(1)->Value, "eth0");
    EXPECT_EQ(target.Item(0)->OID, "1.3.6.1.2.1.2.2.1.1");

    // Assigning replaces the old items rather than appending.
    target = VtSNMPVarList(WithTexts, SVT_SV, 0);
    EXPECT_EQ(target.GetCount(), 1);
    EXPECT_EQ(target.Instance, "9.2");

    VtSNMPVarList &alias = target;
    // Self-assignment through a reference must leave the single item in place, neither cleared nor
    // doubled.
    target = alias;
    EXPECT_EQ(target.GetCount(), 1);
}

TEST(VarList, CopyConstructorLeavesInstanceEmpty)
{
    VtSNMPVarList source(IfTable, MVT_FMV, 1);
    source.Instance = "3";
    // Unlike assignment, copy construction does not take the source's Instance and starts with it
    // empty.
    VtSNMPVarList copy(source);
    EXPECT_EQ(copy.Instance, "");
    EXPECT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.ItemType, MVT_FMV);
}

TEST(VarList, OwnedOptionListsStayWithTheirList)
{
    VtSNMPVarList source(IfTable, MVT_FMV, 1);
    // OptionLists holds lists the source owns through unique_ptr; assignment leaves them behind,
    // so target gets none and source keeps its one.
    source.OptionLists.push_back(std::make_unique<VtOptionList>(RowStatusRows));
    VtSNMPVarList target;
    target = source;
    EXPECT_TRUE(target.OptionLists.empty());
    EXPECT_EQ(source.OptionLists.size(), 1u);
}

TEST(VarList, AppendInstanceIsPermanentAndRepeats)
{
    VtSNMPVarList list(IfTable, MVT_SV, 0);
    // AppendInstance adds a dot and the text to item OIDs in place and does not record it in
    // Instance, so a second call appends again.
    list.AppendInstance("1");
    EXPECT_EQ(list.Item(1)->OID, "1.3.6.1.2.1.2.2.1.2.1");
    list.AppendInstance("1");
    EXPECT_EQ(list.Item(1)->OID, "1.3.6.1.2.1.2.2.1.2.1.1");
    EXPECT_EQ(list.Instance, "");
}

TEST(VarList, ItemsDoNotOwnTheirOptionList)
{
    // Items only point at local; destroying the list and its copy at the end of the block must
    // leave local usable.
    VtOptionList local(RowStatusRows);
    {
        VtSNMPVarDesc table[] = {
            {"1.2.3", "S", integer, readwrite, &local, nullptr, nullptr, nullptr, nullptr, nullptr},
            {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        };
        VtSNMPVarList list(table, SVT_SV, 0);
        VtSNMPVarList copy(list);
    }
    EXPECT_EQ(local.ValueToCaption("6"), "destroy");
}

// Expected predicate results for one item after its access is set; the implied, hidden and invalid
// flags are OR-ed onto a base access.
struct AccessCase {
    int32_t access;
    uint8_t kind;
    int index;  // item index; the list has one index column
    bool implied, readable, writable, listColumn, hidden;
};

TEST(VarList, AccessTests)
{
    // Implied holds only for the key column, index 0, and makes that not-accessible key writable
    // under MVT_FMV and MVT_UMV but not under MVT_SV. Write-only and hidden columns leave the list
    // and count as hidden. Invalid clears read and write and hides the column. Derived alone is
    // neither readable nor writable, yet write-only with derived stays writable.
    const AccessCase cases[] = {
        // access                kind     i  impl   read   write  list   hidden
        {notaccess | implied,    MVT_FMV, 0, true,  false, true,  true,  false},
        {notaccess | implied,    MVT_UMV, 0, true,  false, true,  true,  false},
        {notaccess | implied,    MVT_SV,  0, true,  false, false, true,  false},
        {notaccess | implied,    MVT_FMV, 1, true,  false, false, true,  false},
        {notaccess,              SVT_SV,  0, false, false, false, true,  false},
        {writeonly,              SVT_SV,  0, false, false, true,  false, true},
        {readonly,               SVT_SV,  0, false, true,  false, true,  false},
        {readwrite,              SVT_SV,  0, false, true,  true,  true,  false},
        {derived,                SVT_SV,  0, false, false, false, true,  false},
        {readwrite | hidden,     SVT_SV,  0, false, true,  true,  false, true},
        {readwrite | invalid,    SVT_SV,  0, false, false, false, false, true},
        {notaccess | invalid,    MVT_FMV, 0, false, false, false, false, true},
        {writeonly | derived,    SVT_SV,  0, false, false, true,  true,  false},
    };
    for (const AccessCase &c : cases) {
        VtSNMPVarDesc table[] = {
            {"1.1", "K", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {"1.2", "C", integer, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        };
        // Only the item under test has its access replaced; the other keeps the access in the
        // table.
        table[c.index].Access = c.access;
        // One primary key, so item 0 is the index column.
        VtSNMPVarList list(table, c.kind, 1);
        const int i = c.index;
        SCOPED_TRACE("access " + std::to_string(c.access) + " kind " + std::to_string(c.kind) +
                     " item " + std::to_string(i));
        EXPECT_EQ(list.IsImplied(i), c.implied);
        EXPECT_EQ(list.IsReadable(i), c.readable);
        EXPECT_EQ(list.IsWritable(i), c.writable);
        EXPECT_EQ(list.IsListColumn(i), c.listColumn);
        EXPECT_EQ(list.IsHiddenColumn(i), c.hidden);
    }
}

TEST(VarList, ColumnCounts)
{
    const VtSNMPVarDesc table[] = {
        {"1.1", "K", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.2", "A", integer, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3", "B", integer, writeonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.4", "C", integer, readwrite | hidden, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.5", "D", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    VtSNMPVarList list(table, MVT_FMV, 1);
    // List columns are K, A and D, which makes 3; hidden ones are write-only B and hidden C, which
    // makes 2.
    EXPECT_EQ(list.ListColumnCount(), 3);
    EXPECT_EQ(list.HiddenColumnCount(), 2);
    // Marking D invalid moves it from the list columns to the hidden ones: 3 becomes 2 and 2
    // becomes 3.
    list.Item(4)->Access |= invalid;
    EXPECT_EQ(list.ListColumnCount(), 2);
    EXPECT_EQ(list.HiddenColumnCount(), 3);
}

TEST(VarNameLists, NameKindsSyntaxesAndAccess)
{
    // Name lists map values, given as text, to captions and back; a value with no entry comes back
    // as its own text, as 64 shows.
    EXPECT_EQ(VtSNMPVarNameLists::ItemTypes.ValueToCaption("3"), "MVT_UMV");
    EXPECT_EQ(VtSNMPVarNameLists::Syntaxes.ValueToCaption("66"), "guage");
    EXPECT_EQ(VtSNMPVarNameLists::Syntaxes.ValueToCaption("72"), "double");
    EXPECT_EQ(VtSNMPVarNameLists::Syntaxes.CaptionToValue("BCDATETIME"), "75");
    EXPECT_EQ(VtSNMPVarNameLists::Syntaxes.Count(), 26);
    EXPECT_EQ(VtSNMPVarNameLists::Accesses.ValueToCaption("6"), "readwrite");
    EXPECT_EQ(VtSNMPVarNameLists::Accesses.ValueToCaption("64"), "64");
}

}  // namespace
