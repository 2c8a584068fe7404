// The catalogue as data: counts per unit, the index, the rows chosen for their traps, the
// option lists the rows point to, and the secret columns.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "mib_catalogue/MibCatalogue.h"
#include "mib_catalogue/MibDot1x.h"
#include "mib_catalogue/MibSnmpTarget.h"
#include "mib_catalogue/MibSwitch.h"
#include "mib_catalogue/MibUsm.h"

namespace {

using namespace VtSyntax;
using namespace VtAccess;

// Checks the MIB catalogue as data: per-unit tallies of tables, rows, syntaxes and accesses
// against fixed figures, the index's naming and exact lookup, rows picked for their exact
// captions, OIDs and implied indexes, the option lists that rows point to, and which OIDs count as
// secret. The tests that walk CatalogueTables() skip each table whose Rows is null, which keeps
// only its number, Root and RowCount, and walk a kept table's rows up to the entry whose OID is
// null. The helpers below only reshape catalogue data for the expectations and keep no state
// between tests. NotAccessImplied joins both flags so that an implied index is tallied as its own
// access value.
const int32_t NotAccessImplied = notaccess | implied;

// Counts with the list class's own descriptor counter, so the tests compare each table's stored
// RowCount with the count that counter gives.
int RowCount(const VtSNMPVarDesc *rows)
{
    return VtSNMPVarList::CountDescriptors(rows);
}

// CatalogueRows throws std::invalid_argument for an unknown name or an unkept table, so a wrong
// case name fails with an exception; i is not checked against the table's length.
const VtSNMPVarDesc &Row(const std::string &table, int i)
{
    return CatalogueRows(table)[i];
}

// ---------------------------------------------------------------------------------------
// Counts per unit, over the rows the catalogue keeps.

struct UnitCounts {
    const char *Unit;
    int Tables;        // all, in the numbering
    int AllRows;       // kept or not
    int KeptTables;    // those a command or dialog opens
    // Rows walked in kept arrays. Because kept arrays must match their RowCount, AllRows minus
    // KeptRows is the rows of unkept tables: MibAcl's 4 unkept tables hold 240 - 180 = 60.
    int KeptRows;
    // integer counter displaystr ipaddress octetstr macaddress bitstr guage counter64
    // timeticks ipv6address objectid datetime
    std::vector<int> Syntaxes;
    // notaccess readonly readwrite notaccess+implied
    std::vector<int> Accesses;
};

// Position i in a unit's Syntaxes is the number of kept rows whose Syntax equals SyntaxOrder[i];
// the same values form the only syntaxes KeptTablesMatchTheirMetadata allows.
const int32_t SyntaxOrder[] = {integer, counter, displaystr, ipaddress, octetstr, macaddress, bitstr,
                               guage, counter64, timeticks, ipv6address, objectid, datetime};
// The fourth column counts rows whose whole Access is notaccess|implied; only MibSnmpTarget has
// any, and its 7 are the seven implied indexes listed in ImpliedIndexesAreTheSnmpTargetNames.
const int32_t AccessOrder[] = {notaccess, readonly, readwrite, NotAccessImplied};

// Since every kept row must have a listed syntax and access, each unit's Syntaxes and Accesses sum
// to KeptRows, e.g. MibUsm 2+7+1+3 = 13 and 2+1+10 = 13. MibPoe and MibBridge keep no tables, so
// all their tallies are zero. Summed over units, Tables gives 292 and KeptTables 240, as
// AllUnitsTogether expects.
const UnitCounts Units[] = {
    {"MibAcl", 19, 240, 15, 180, {113, 0, 9, 8, 31, 8, 7, 0, 0, 0, 4, 0, 0}, {21, 2, 157, 0}},
    {"MibDot1x", 11, 82, 6, 58, {13, 30, 3, 1, 0, 5, 0, 3, 2, 1, 0, 0, 0}, {4, 47, 7, 0}},
    {"MibEquipment", 10, 39, 9, 34, {20, 0, 9, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0}, {4, 28, 2, 0}},
    {"MibTime", 4, 19, 4, 19, {8, 0, 3, 2, 4, 0, 1, 0, 0, 0, 0, 0, 1}, {0, 7, 12, 0}},
    {"MibDoubleVlan", 3, 12, 3, 12, {6, 0, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0}, {1, 5, 6, 0}},
    {"MibFileSystem", 5, 15, 5, 15, {6, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 8, 5, 0}},
    {"MibGuestVlan", 11, 86, 9, 67, {20, 30, 3, 0, 0, 1, 2, 8, 2, 1, 0, 0, 0}, {5, 45, 17, 0}},
    {"MibIgmp", 3, 21, 2, 17, {5, 0, 0, 3, 0, 0, 0, 5, 0, 4, 0, 0, 0}, {3, 8, 6, 0}},
    {"MibLacp", 3, 37, 3, 37, {26, 0, 0, 0, 0, 6, 5, 0, 0, 0, 0, 0, 0}, {3, 28, 6, 0}},
    {"MibL3", 38, 219, 35, 209, {132, 9, 12, 43, 2, 2, 0, 3, 0, 1, 4, 1, 0}, {44, 42, 123, 0}},
    {"MibMld", 5, 27, 5, 27, {18, 3, 0, 0, 0, 1, 4, 0, 0, 0, 1, 0, 0}, {4, 9, 14, 0}},
    {"MibPoe", 4, 19, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {"MibPolicyRoute", 1, 5, 1, 5, {3, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 4, 0}},
    {"MibProtocolVlan", 1, 7, 1, 7, {6, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 6, 0}},
    {"MibRadiusClient", 4, 32, 4, 32, {4, 20, 2, 2, 0, 0, 0, 2, 0, 2, 0, 0, 0}, {2, 30, 0, 0}},
    {"MibProbeConfig", 3, 8, 3, 8, {2, 0, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 6, 2, 0}},
    {"MibVrrp", 5, 38, 4, 22, {6, 15, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 16, 1, 0}},
    {"MibMgmtSecurity", 23, 122, 23, 122, {81, 0, 24, 12, 0, 2, 2, 1, 0, 0, 0, 0, 0}, {12, 27, 83, 0}},
    {"MibSingleIp", 8, 39, 8, 39, {15, 2, 18, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0}, {5, 26, 8, 0}},
    {"MibSnmpTarget", 7, 42, 7, 42, {20, 0, 18, 0, 1, 0, 1, 0, 0, 0, 0, 2, 0}, {1, 0, 34, 7}},
    {"MibTimeRange", 2, 11, 2, 11, {1, 6, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, {1, 6, 4, 0}},
    {"MibUsm", 2, 14, 1, 13, {2, 0, 7, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0}, {2, 1, 10, 0}},
    {"MibVacm", 4, 22, 3, 21, {11, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {8, 0, 13, 0}},
    {"MibBridge", 10, 56, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {"MibSwitch", 67, 318, 63, 303, {224, 10, 26, 6, 12, 3, 11, 1, 8, 2, 0, 0, 0}, {31, 114, 158, 0}},
    {"MibOspf", 2, 11, 2, 11, {7, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 1, 5, 0}},
    {"MibQBridge", 37, 128, 22, 79, {39, 6, 1, 0, 7, 4, 10, 10, 0, 2, 0, 0, 0}, {22, 33, 24, 0}},
};

TEST(CatalogueCounts, EveryUnitHasItsTablesRowsSyntaxesAndAccesses)
{
    for (const UnitCounts &expected : Units) {
        SCOPED_TRACE(expected.Unit);
        int tables = 0, allRows = 0, keptTables = 0, keptRows = 0;
        std::map<int32_t, int> syntaxes, accesses;
        // Tables are matched by their Unit string, so a unit's tables are counted wherever they
        // stand in the index.
        for (const MibCatalogueTable &table : CatalogueTables()) {
            if (std::string(table.Unit) != expected.Unit)
                continue;
            ++tables;
            allRows += table.RowCount;
            // An unkept table still adds its RowCount to AllRows but adds no syntaxes or accesses.
            if (table.Rows == nullptr)
                continue;
            ++keptTables;
            for (const VtSNMPVarDesc *row = table.Rows; row->OID != nullptr; ++row) {
                ++keptRows;
                // std::map::operator[] starts a new key at zero, so a syntax the unit never uses
                // reads back as 0 in the comparison below.
                ++syntaxes[row->Syntax];
                ++accesses[row->Access];
            }
        }
        EXPECT_EQ(tables, expected.Tables);
        EXPECT_EQ(allRows, expected.AllRows);
        EXPECT_EQ(keptTables, expected.KeptTables);
        EXPECT_EQ(keptRows, expected.KeptRows);
        // Only values in SyntaxOrder are compared; the metadata test is what rejects any other
        // syntax.
        for (size_t i = 0; i < std::size(SyntaxOrder); ++i)
            EXPECT_EQ(syntaxes[SyntaxOrder[i]], expected.Syntaxes[i]) << "syntax " << SyntaxOrder[i];
        for (size_t i = 0; i < std::size(AccessOrder); ++i)
            EXPECT_EQ(accesses[AccessOrder[i]], expected.Accesses[i]) << "access " << AccessOrder[i];
    }
}

TEST(CatalogueCounts, AllUnitsTogether)
{
    std::set<std::string> units;
    int tables = 0, rows = 0, kept = 0;
    for (const MibCatalogueTable &table : CatalogueTables()) {
        units.insert(table.Unit);
        ++tables;
        rows += table.RowCount;
        // The bool adds 1 for each table with rows.
        kept += table.Rows != nullptr;
    }
    // These totals equal the column sums of Units: 27 units, 292 tables, 240 kept.
    EXPECT_EQ(units.size(), 27u);
    EXPECT_EQ(tables, 292);
    EXPECT_EQ(rows, 1669);
    EXPECT_EQ(kept, 240);
}

// ---------------------------------------------------------------------------------------
// The index and the rows' shape.

TEST(CatalogueIndex, NamesNumberEachUnitsTablesFromOne)
{
    // last[unit] starts at 0, so a unit's first table must be number 1 and each later one exactly
    // one higher, in the order CatalogueTables yields them.
    std::map<std::string, int> last;
    std::set<std::string> names;
    for (const MibCatalogueTable &table : CatalogueTables()) {
        const std::string unit = table.Unit;
        EXPECT_EQ(table.Number, last[unit] + 1) << table.Name;
        last[unit] = table.Number;
        // A name is the unit, '#', and the number, as in "MibSwitch#41".
        EXPECT_EQ(std::string(table.Name), unit + "#" + std::to_string(table.Number));
        // insert returns false in .second for a name already seen.
        EXPECT_TRUE(names.insert(table.Name).second) << table.Name;
    }
}

TEST(CatalogueIndex, KeptTablesMatchTheirMetadata)
{
    const std::set<int32_t> syntaxes(std::begin(SyntaxOrder), std::end(SyntaxOrder));
    const std::set<int32_t> accesses(std::begin(AccessOrder), std::end(AccessOrder));
    for (const MibCatalogueTable &table : CatalogueTables()) {
        if (table.Rows == nullptr)
            continue;
        SCOPED_TRACE(table.Name);
        // The stored RowCount must equal the array's length up to its null-OID entry.
        EXPECT_EQ(RowCount(table.Rows), table.RowCount);
        EXPECT_LE(table.ItemType, MVT_UMV);
        EXPECT_LE(table.PKeyCount, table.RowCount);
        // The trailing dot makes the prefix test stop at an arc boundary: a root ending ".1.1"
        // would otherwise accept an OID ending ".1.10".
        const std::string root = std::string(table.Root) + ".";
        for (const VtSNMPVarDesc *row = table.Rows; row->OID != nullptr; ++row) {
            SCOPED_TRACE(row->OID);
            EXPECT_EQ(std::string(row->OID).compare(0, root.size(), root), 0);
            EXPECT_NE(row->Caption, nullptr);
            EXPECT_EQ(syntaxes.count(row->Syntax), 1u);
            EXPECT_EQ(accesses.count(row->Access), 1u);
            // The static rows carry no expressions, reserved pointer, value or last OID; all five
            // stay null.
            EXPECT_EQ(row->GetExpression, nullptr);
            EXPECT_EQ(row->SetExpression, nullptr);
            EXPECT_EQ(row->Reserved, nullptr);
            EXPECT_EQ(row->Value, nullptr);
            EXPECT_EQ(row->LastOID, nullptr);
        }
    }
}

TEST(CatalogueIndex, FindsTablesByNameOnly)
{
    // Lookup is by the exact name string; the table found must be the same array as the exported
    // MibSwitch_41.
    const MibCatalogueTable *table = FindCatalogueTable("MibSwitch#41");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Rows, MibSwitch_41);
    EXPECT_EQ(CatalogueRows("MibSwitch#41"), MibSwitch_41);
    EXPECT_STREQ(table->Root, "1.3.6.1.4.1.32473.11.70.9.2.3.1.1");
    EXPECT_EQ(table->ItemType, MVT_SV);

    // Each miss: number 0 and number 68 of a unit with 67 tables, wrong case, no '#', another
    // separator, a trailing blank, no unit, and the empty string.
    for (const char *name : {"MibSwitch#0", "MibSwitch#68", "mibswitch#41", "MibSwitch41", "MibSwitch_41",
                             "MibSwitch#41 ", "#41", ""}) {
        EXPECT_EQ(FindCatalogueTable(name), nullptr) << '"' << name << '"';
        // CatalogueRows fails by throwing, not by returning null.
        EXPECT_THROW(CatalogueRows(name), std::invalid_argument) << '"' << name << '"';
    }
}

TEST(CatalogueIndex, TablesOpenedByNothingKeepTheirPlaceButNoRows)
{
    struct Case {
        const char *Name;
        const char *Root;
        int Rows;
    };
    // Each of these unkept tables is still found, with its Root and RowCount, while its Rows stays
    // null.
    const Case cases[] = {
        {"MibAcl#7", "1.3.6.1.4.1.32473.11.5.2.1.1", 13},
        {"MibSwitch#18", "1.3.6.1.4.1.32473.12.1.7.1", 1},
        {"MibBridge#8", "1.3.6.1.2.1.17.4.4.1", 5},
        {"MibPoe#4", "1.3.6.1.4.1.32473.12.24.4.1.1", 7},
        {"MibQBridge#37", "1.3.6.1.4.1.32473.11.32.2.1.2", 1},
    };
    for (const Case &c : cases) {
        const MibCatalogueTable *table = FindCatalogueTable(c.Name);
        ASSERT_NE(table, nullptr) << c.Name;
        EXPECT_EQ(table->Rows, nullptr) << c.Name;
        EXPECT_STREQ(table->Root, c.Root);
        EXPECT_EQ(table->RowCount, c.Rows) << c.Name;
        // A name that resolves to an unkept table throws just like an unknown one.
        EXPECT_THROW(CatalogueRows(c.Name), std::invalid_argument) << c.Name;
    }
    // The tables after one that is not kept are still numbered past it.
    EXPECT_STREQ(FindCatalogueTable("MibAcl#11")->Root, "1.3.6.1.4.1.32473.12.9.2.4.1");
}

TEST(CatalogueIndex, AVariableListOfAOneRowTableHasOneItem)
{
    // A single-variable list over a one-row table holds one item, whose OID is the row's column
    // under the table root and whose Value starts empty.
    VtSNMPVarList list(CatalogueRows("MibSwitch#41"), MVT_SV, 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.Item(0)->OID, "1.3.6.1.4.1.32473.11.70.9.2.3.1.1.5");
    EXPECT_EQ(list.Item(0)->Caption, "Port Info Link Status");
    EXPECT_EQ(list.Item(0)->Value, "");
}

// ---------------------------------------------------------------------------------------
// Rows chosen for their traps.

TEST(CatalogueRows, CaptionsKeepTheirBlanksAndMisspellings)
{
    struct Case {
        const char *Table;
        int Row;
        const char *Oid;
        const char *Caption;
    };
    const Case cases[] = {
        {"MibAcl#1", 0, "1.3.6.1.4.1.32473.12.9.2.1.1.1", "Ethernet Mask ID "},
        {"MibAcl#1", 3, "1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc"},
        {"MibDot1x#5", 3, "1.3.6.1.4.1.32473.12.3.6.1.1.4", "Backend  State"},
        {"MibDot1x#9", 8, "1.3.6.1.4.1.32473.12.3.6.2.1.7", "Eapol Requset ID Frames TX"},
        {"MibDot1x#10", 8, "1.3.6.1.4.1.32473.12.3.6.3.1.7", "Auth Reauths WhileAuthenticating"},
        {"MibSwitch#3", 2, "1.3.6.1.2.1.17.2.15.1.3", "Status        "},
        {"MibSwitch#3", 3, "1.3.6.1.2.1.17.2.15.1.4", "State  "},
        {"MibSwitch#37", 1, "1.3.6.1.4.1.32473.11.70.9.2.2.1.1.2", "Mode            "},
        {"MibSwitch#63", 6, "1.3.6.1.4.1.32473.12.12.2.1.7", "RowS tatus"},
        {"MibEquipment#7", 1, "1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "MgManagement MAC Addr"},
        {"MibLacp#2", 1, "1.3.6.1.4.1.32473.12.4.1.1.2.1.1", "Ports                "},
        {"MibQBridge#4", 0, "1.3.6.1.2.1.17.4.4.1.1", " Port Index"},
        {"MibMgmtSecurity#13", 12, "1.3.6.1.4.1.32473.12.5.9.1.13", "AAC Server Group AuthProtocol6"},
    };
    // STREQ compares every byte, so leading, trailing and doubled blanks and the stored spellings
    // must stay exactly as listed.
    for (const Case &c : cases) {
        const VtSNMPVarDesc &row = Row(c.Table, c.Row);
        EXPECT_STREQ(row.OID, c.Oid) << c.Table;
        EXPECT_STREQ(row.Caption, c.Caption) << c.Table;
    }
}

TEST(CatalogueRows, ImpliedIndexesAreTheSnmpTargetNames)
{
    std::vector<std::string> found;
    for (const MibCatalogueTable &table : CatalogueTables()) {
        if (table.Rows == nullptr)
            continue;
        for (const VtSNMPVarDesc *row = table.Rows; row->OID != nullptr; ++row) {
            // The bit test counts any access that includes implied, not only notaccess|implied.
            if (row->Access & implied)
                found.push_back(std::string(table.Name) + " " + row->OID);
        }
    }
    // Order matters: rows are collected in index order, then row order within each table.
    const std::vector<std::string> expected = {
        "MibSnmpTarget#1 1.3.6.1.6.3.12.1.2.1.1", "MibSnmpTarget#2 1.3.6.1.6.3.12.1.3.1.1",
        "MibSnmpTarget#3 1.3.6.1.6.3.18.1.1.1.1", "MibSnmpTarget#4 1.3.6.1.6.3.12.1.2.1.1",
        "MibSnmpTarget#5 1.3.6.1.6.3.13.1.1.1.1", "MibSnmpTarget#6 1.3.6.1.6.3.12.1.3.1.1",
        "MibSnmpTarget#7 1.3.6.1.6.3.13.1.3.1.1",
    };
    EXPECT_EQ(found, expected);

    // The last index of the filter table is the implied subtree; its first is the name.
    const VtSNMPVarDesc &subtree = MibSnmpTarget_7[1];
    EXPECT_EQ(subtree.Access, notaccess | implied);
    EXPECT_EQ(subtree.Syntax, objectid);
    EXPECT_EQ(MibSnmpTarget_7[0].Access, notaccess);

    // Built over MibSnmpTarget#3 as a multi-value list, the first item reports its implied index
    // as writable but not readable.
    VtSNMPVarList list(MibSnmpTarget_3, MVT_UMV, 1);
    EXPECT_TRUE(list.IsImplied(0));
    EXPECT_FALSE(list.IsReadable(0));
    EXPECT_TRUE(list.IsWritable(0));
}

TEST(CatalogueRows, Dot1xDiagnosticsStartWithAReadOnlyColumnBeforeTheIndex)
{
    for (const char *name : {"MibDot1x#9", "MibDot1x#10", "MibDot1x#11"}) {
        SCOPED_TRACE(name);
        const MibCatalogueTable *table = FindCatalogueTable(name);
        ASSERT_NE(table, nullptr);
        // Two key columns: the read-only MAC column at row 0 and the not-accessible index at row
        // 1; row 2 begins the accessible data.
        EXPECT_EQ(table->PKeyCount, 2);
        EXPECT_EQ(table->Rows[0].Access, readonly);
        EXPECT_EQ(table->Rows[0].Syntax, macaddress);
        EXPECT_STREQ(table->Rows[0].OID, "1.3.6.1.4.1.32473.12.3.6.1.1.1");
        EXPECT_EQ(table->Rows[1].Access, notaccess);
        EXPECT_STREQ(table->Rows[1].OID, "1.3.6.1.4.1.32473.12.3.6.1.1.2");
        EXPECT_NE(table->Rows[2].Access, notaccess);
    }
    // The lengths of the three diagnostic tables, read with the same counter the metadata test
    // uses.
    EXPECT_EQ(RowCount(MibDot1x_9), 14);
    EXPECT_EQ(RowCount(MibDot1x_10), 20);
    EXPECT_EQ(RowCount(MibDot1x_11), 11);
}

// ---------------------------------------------------------------------------------------
// Option lists, as the rows reach them.

std::string Contents(const VtOptionList &list)
{
    // Formats each item as "value caption" joined by ", ": Kind 1 prints the integer Value, any
    // other Kind the Text, giving e.g. "1 enabled, 2 disabled".
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        const VtOptionItem *item = list.Item(i);
        if (i > 0)
            text += ", ";
        text += (list.Kind == 1 ? std::to_string(item->Value) : item->Text) + " " + item->Caption;
    }
    return text;
}

std::string ValueText(const VtOptionList &list, int i)
{
    // The value of item i as the text ValueToCaption takes and CaptionToValue returns, chosen by
    // Kind as in Contents.
    return list.Kind == 1 ? std::to_string(list.Item(i)->Value) : list.Item(i)->Text;
}

std::string Upper(std::string text)
{
    // Changes only ASCII a-z, so other bytes pass through unchanged.
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

TEST(CatalogueOptions, EveryListRoundTripsItsValuesAndCaptions)
{
    int rowsWithLists = 0;
    for (const MibCatalogueTable &table : CatalogueTables()) {
        if (table.Rows == nullptr)
            continue;
        for (const VtSNMPVarDesc *row = table.Rows; row->OID != nullptr; ++row) {
            if (row->Options == nullptr)
                continue;
            ++rowsWithLists;
            const VtOptionList &list = *row->Options;
            SCOPED_TRACE(std::string(table.Name) + " " + row->Caption);
            ASSERT_GT(list.Count(), 0);
            // Lists are compared ignoring case, which the Upper round trip below relies on.
            EXPECT_FALSE(list.CaseSensitive);
            // A list holds string values (Kind 2) exactly when its row's syntax is objectid; every
            // other row's list holds integers (Kind 1).
            EXPECT_EQ(list.Kind, row->Syntax == objectid ? 2 : 1);
            for (int i = 0; i < list.Count(); ++i) {
                const std::string value = ValueText(list, i);
                const std::string caption = list.Item(i)->Caption;
                EXPECT_EQ(list.ValueToCaption(value), caption);
                EXPECT_EQ(list.CaptionToValue(caption), value);
                // An uppercased caption must still give this item's value, so no two captions in
                // one list may differ only in case.
                EXPECT_EQ(list.CaptionToValue(Upper(caption)), value);
            }
        }
    }
    // Counts rows, not lists: a list shared by several rows is counted once for each row.
    EXPECT_EQ(rowsWithLists, 409);
}

TEST(CatalogueOptions, NoRowPointsIntoAnotherUnitsLists)
{
    std::map<const VtOptionList *, std::string> owner;
    for (const MibCatalogueTable &table : CatalogueTables()) {
        if (table.Rows == nullptr)
            continue;
        for (const VtSNMPVarDesc *row = table.Rows; row->OID != nullptr; ++row) {
            if (row->Options == nullptr)
                continue;
            // emplace keeps the first unit seen for a list; a later row of another unit pointing
            // at it fails, while rows of the same unit may share one.
            auto [it, fresh] = owner.emplace(row->Options, table.Unit);
            EXPECT_EQ(it->second, table.Unit) << table.Name << " " << row->Caption;
        }
    }
}

TEST(CatalogueOptions, NamedContentsAsRowsSeeThem)
{
    struct Case {
        const char *Table;
        int Row;
        const char *Contents;
    };
    const Case cases[] = {
        {"MibAcl#1", 7, "1 active, 2 notInService, 3 notReady, 4 createAndGo, 5 createAndWait, 6 destroy"},
        {"MibAcl#1", 1, "1 enabled, 2 disabled"},
        {"MibAcl#1", 2, "1 other, 2 dst-mac-addr, 3 src-mac-addr, 4 dst-src-mac-addr"},
        {"MibAcl#2", 1, "1 other, 2 dst-ip-addr, 3 src-ip-addr, 4 dst-src-ip-addr"},
        {"MibAcl#2", 5, "1 none, 2 icmp, 3 igmp, 4 tcp, 5 udp, 6 protocolId"},
        {"MibAcl#2", 6, "1 other, 2 dst-addr, 3 src-addr, 4 dst-src-addr"},
        {"MibAcl#2", 10, "1 enable, 2 disable"},
        {"MibAcl#3", 10, "1 deny, 2 permit"},
        {"MibDot1x#5", 3, "1 request, 2 response, 3 success, 4 fail, 5 timeout, 6 idle, 7 initialize"},
        {"MibSwitch#2", 3, "1 other, 2 invalid, 3 learned, 4 self, 5 mgmt"},
        {"MibSwitch#3", 2, "1 disabled, 2 blocking, 3 listening, 4 learning, 5 forwarding, 6 broken"},
        {"MibSwitch#3", 3, "1 enabled, 2 disabled"},
        {"MibUsm#1", 11, "1 other, 2 volatile, 3 nonVolatile, 4 permanent, 5 readOnly"},
        {"MibUsm#1", 12, "1 active, 2 notInService, 3 notReady, 4 createAndGo, 5 createAndWait, 6 destroy"},
        // Written in the row itself, not named.
        {"MibAcl#11", 3, "1 other, 2 dst-ipv6-addr, 3 src-ipv6-addr"},
        {"MibQBridge#23", 5, "1 Active, 2 NotInService, 3 NotReady, 4 CreateAndGo, 5 CreateAndWait, 6 Destroy"},
    };
    // Row indexes are zero-based, so "MibAcl#1", 7 is that table's eighth row.
    for (const Case &c : cases) {
        const VtSNMPVarDesc &row = Row(c.Table, c.Row);
        ASSERT_NE(row.Options, nullptr) << c.Table << " " << c.Row;
        EXPECT_EQ(Contents(*row.Options), c.Contents) << c.Table << " " << row.Caption;
    }
}

TEST(CatalogueOptions, UsmProtocolsAreStringValuedLists)
{
    // The captions are asserted first so that a shift in row positions fails here and not in the
    // contents checks.
    const VtSNMPVarDesc &auth = MibUsm_1[4];
    const VtSNMPVarDesc &priv = MibUsm_1[7];
    ASSERT_STREQ(auth.Caption, "Authentication Protocol");
    ASSERT_STREQ(priv.Caption, "Privacy Protocol");
    ASSERT_NE(auth.Options, nullptr);
    ASSERT_NE(priv.Options, nullptr);
    EXPECT_EQ(auth.Options->Kind, 2);
    EXPECT_EQ(priv.Options->Kind, 2);
    EXPECT_EQ(Contents(*auth.Options),
              "1.3.6.1.6.3.10.1.1.1 None, 1.3.6.1.6.3.10.1.1.2 MD5, 1.3.6.1.6.3.10.1.1.3 SHA");
    EXPECT_EQ(Contents(*priv.Options), "1.3.6.1.6.3.10.1.2.1 None, 1.3.6.1.6.3.10.1.2.2 DES");

    struct Case {
        const VtOptionList *List;
        const char *Value;
        const char *Caption;
    };
    const Case toCaption[] = {
        {auth.Options, "1.3.6.1.6.3.10.1.1.2", "MD5"},
        {auth.Options, "1.3.6.1.6.3.10.1.1.3", "SHA"},
        {priv.Options, "1.3.6.1.6.3.10.1.2.2", "DES"},
        // A value no item has comes back unchanged, also a longer one with a known prefix.
        {auth.Options, "1.3.6.1.6.3.10.1.1.4", "1.3.6.1.6.3.10.1.1.4"},
        {auth.Options, "1.3.6.1.6.3.10.1.1.22", "1.3.6.1.6.3.10.1.1.22"},
        {priv.Options, "(NULL)", "(NULL)"},
    };
    // Values no item has come back unchanged, so matching is on the whole string: the longer value
    // that starts with a known item's value is not mapped to that item.
    for (const Case &c : toCaption)
        EXPECT_EQ(c.List->ValueToCaption(c.Value), c.Caption) << c.Value;
    // Captions match regardless of case: "sha" gives the SHA item's value.
    EXPECT_EQ(auth.Options->CaptionToValue("sha"), "1.3.6.1.6.3.10.1.1.3");
    EXPECT_EQ(priv.Options->CaptionToValue("none"), "1.3.6.1.6.3.10.1.2.1");
}

TEST(CatalogueOptions, RowsWithoutListShowValuesUnchanged)
{
    // Item 2 of MibSwitch#3 uses the state list shown in NamedContentsAsRowsSeeThem, which has
    // values 1 to 6, so "5" maps to forwarding and "7" comes back as "7".
    VtSNMPVarList list(MibSwitch_3, MVT_FMV, 1);
    ASSERT_GE(list.GetCount(), 3);
    EXPECT_EQ(list.Item(0)->Options, nullptr);
    ASSERT_NE(list.Item(2)->Options, nullptr);
    EXPECT_EQ(list.Item(2)->Options->ValueToCaption("5"), "forwarding");
    EXPECT_EQ(list.Item(2)->Options->ValueToCaption("7"), "7");
}

// ---------------------------------------------------------------------------------------
// Secrets.

TEST(CatalogueSecrets, KeysAndPasswordsAreMaskedCommunitiesAreNot)
{
    struct Case {
        const char *Oid;
        bool Secret;
    };
    const Case cases[] = {
        {"1.3.6.1.4.1.32473.12.3.2.4.1.3", true},          // RADIUS server key
        {"1.3.6.1.4.1.32473.12.3.2.4.1.3.2", true},        // an instance of it
        {"1.3.6.1.4.1.32473.12.3.2.4.1.30", false},        // a neighbour sharing its digits
        {"1.3.6.1.4.1.32473.12.3.2.4.1", false},           // its entry
        {"1.3.6.1.6.3.15.1.2.2.1.6", true},                // USM key change
        {"1.3.6.1.6.3.15.1.2.2.1.11", false},              // USM public value
        {"1.3.6.1.4.1.32473.12.8.1.3.1.9", true},          // member password
        {"1.3.6.1.6.3.18.1.1.1.2", false},                 // community name
        {"1.3.6.1.6.3.18.1.1.1.2.112.117.98.108.105.99", false},
        {"", false},
    };
    // A secret column matches itself and any instance below it, but not a sibling whose text
    // merely starts with the same digits, nor its parent entry; the empty string is not secret.
    for (const Case &c : cases)
        EXPECT_EQ(IsSecretColumn(c.Oid), c.Secret) << c.Oid;
}

TEST(CatalogueSecrets, EverySecretIsAWritableTextColumnOfTheCatalogue)
{
    // Maps each kept row by OID; a repeated OID would keep the later row.
    std::map<std::string, const VtSNMPVarDesc *> rows;
    for (const MibCatalogueTable &table : CatalogueTables()) {
        if (table.Rows == nullptr)
            continue;
        for (const VtSNMPVarDesc *row = table.Rows; row->OID != nullptr; ++row)
            rows[row->OID] = row;
    }
    int count = 0;
    // SecretColumns ends at a null pointer; each entry must be a kept, writable display-string
    // row, and there are 12 of them.
    for (const char *const *oid = SecretColumns; *oid != nullptr; ++oid, ++count) {
        auto it = rows.find(*oid);
        ASSERT_NE(it, rows.end()) << *oid;
        EXPECT_EQ(it->second->Syntax, displaystr) << *oid;
        EXPECT_EQ(it->second->Access, readwrite) << *oid;
    }
    EXPECT_EQ(count, 12);
}

}  // namespace
