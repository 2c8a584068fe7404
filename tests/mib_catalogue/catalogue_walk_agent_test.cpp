// Every catalogue table a command or dialog opens, read through the request
// engine from the simulated switch, stand-alone and stacked: no error, and
// every row's index suffix decodes whole. Every writable table with a row
// status or a valid/invalid state that the switch's backend serves takes a
// new row and gives it up again.
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using vt_test::SimSwitch;

namespace {

// snmpd's own SNMPv3 framework, MPD, target, notification, USM and VACM
// tables; their rows are snmpd's, a few start empty.
const char *const kNativeSubtrees[] = {
    "1.3.6.1.6.3.10.", "1.3.6.1.6.3.11.", "1.3.6.1.6.3.12.",
    "1.3.6.1.6.3.13.", "1.3.6.1.6.3.15.", "1.3.6.1.6.3.16.",
};
// Extensions of snmpd's target table: as empty as the table.
const char *const kStartsEmpty = "1.3.6.1.6.3.18.1.2.";

bool StartsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Appending a dot before matching makes a prefix such as "1.3.6.1.6.3.10." match the subtree's own
// OID "1.3.6.1.6.3.10" and everything under it, but not "1.3.6.1.6.3.100".
bool Native(const std::string &oid)
{
    for (const char *p : kNativeSubtrees)
        if (StartsWith(oid + ".", p))
            return true;
    return false;
}

// mkdtemp rewrites the XXXXXX in place and creates the directory, so the pattern has to be a
// writable array rather than a string literal. When mkdtemp fails it returns null, and this
// function then returns an empty string.
std::string TempFolder()
{
    char pattern[] = "/tmp/vt-catwalk-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? dir : "";
}

using Row = std::vector<std::string>;

// Values and LastOids run in parallel: one entry per GetSync step, and each entry holds one string
// per VarList item, in list order.
struct WalkResult {
    std::vector<Row> Values;
    std::vector<std::vector<std::string>> LastOids;
    std::string Error;  // empty when the walk went through
};

// GetSync(true) starts the walk and each GetSync(false) moves it one row on. The loop stops at the
// first call that returns false. An exception becomes Error, and the rows gathered before it are
// kept.
WalkResult WalkTable(VtSNMPRequest &request)
{
    WalkResult result;
    try {
        for (bool more = request.GetSync(true); more; more = request.GetSync(false)) {
            Row values, oids;
            for (int i = 0; i < request.VarList.GetCount(); ++i) {
                values.push_back(request.VarList.Item(i)->Value);
                oids.push_back(request.VarList.Item(i)->LastOID);
            }
            result.Values.push_back(values);
            result.LastOids.push_back(oids);
            // The 501st row sets Error and ends the loop, so a walk that never ends still returns.
            if (result.Values.size() > 500) {
                result.Error = "walk does not end";
                break;
            }
        }
    } catch (const std::exception &e) {
        result.Error = e.what();
    }
    return result;
}

// The part of a received identifier after the column: empty when it is not
// an instance of the column.
std::string SuffixOf(const std::string &column, const std::string &last)
{
    // For example, column "1.3.6.1.2.1.2.2.1.2" and last "1.3.6.1.2.1.2.2.1.2.5" give "5". The
    // added dot stops "…1.2" from matching "…1.20.5", and a walk that has run into the next column
    // gives "".
    if (!StartsWith(last, column + "."))
        return "";
    return last.substr(column.size() + 1);
}

// Empty when the suffix decodes into exactly the index columns: the key count,
// or the leading not-accessible columns when there are more (the port table
// is read with one key over its port and medium index).
std::string CheckIndexSuffix(const VtSNMPVarList &list, const std::string &suffix)
{
    // VtDecodeIndexPart writes the decoded value into the list it is given, so decoding works on a
    // copy. The key count is the run of leading not-accessible columns or PKeyCount, whichever is
    // larger. For example, PKeyCount 1 with two leading not-accessible columns decodes two parts.
    VtSNMPVarList scratch(list);
    int keys = 0;
    while (keys < list.GetCount() && (list.Item(keys)->Access & VtAccess::notaccess))
        ++keys;
    keys = std::max(keys, int(list.PKeyCount));
    std::string rest = suffix;
    try {
        for (int i = 0; i < keys; ++i) {
            // The suffix ran out before every index column had its part.
            if (rest.empty())
                return "suffix " + suffix + " is short of index column " + std::to_string(i + 1);
            // Each call consumes column i's part and returns the rest of the suffix, which the
            // next column then decodes.
            rest = VtDecodeIndexPart(scratch, i, rest);
        }
    } catch (const std::exception &e) {
        return "suffix " + suffix + ": " + e.what();
    }
    // Anything left over means the suffix is longer than the index describes.
    if (!rest.empty())
        return "suffix " + suffix + " leaves " + rest + " after the index";
    return "";
}

// One test instance: a simulated switch profile paired with a catalogue unit.
struct Case {
    std::string profile;
    std::string unit;
};

// gtest uses this overload to print the parameter in failure messages.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.profile << " " << c.unit;
}

// For each of the two profiles, the set gives one case per distinct unit that has at least one
// table with rows. A unit with many tables still yields one case per profile.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const char *profile : {"standalone", "stack2"}) {
        std::set<std::string> seen;
        for (const MibCatalogueTable &t : CatalogueTables())
            if (t.Rows && seen.insert(t.Unit).second)
                cases.push_back({profile, t.Unit});
    }
    return cases;
}

// Each test gets its own simulated switch. The request engine is aimed at it through the global
// device and security settings, using SNMPv2c with the simulator's read and write communities.
class CatalogueWalk : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // The switch is created first, so its address and port exist before the session settings
        // copy them.
        Switch = std::make_unique<SimSwitch>(GetParam().profile);
        Folder = TempFolder();
        VtSNMPStartSession(Folder);
        VtSNMPDevice.Address = Switch->address();
        VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
        VtSNMPSecurity.Version = SnmpVersion2c;
        VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
        VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    }

    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps a missing or empty folder from throwing during teardown.
        std::filesystem::remove_all(Folder, ec);  // the engine-boots file
    }

    // Every call builds a new VarList from the table's rows, item type and key count, so separate
    // walks and writes never share values.
    std::unique_ptr<VtSNMPRequest> Request(const MibCatalogueTable &t)
    {
        auto request = std::make_unique<VtSNMPRequest>();
        request->VarList = VtSNMPVarList(t.Rows, t.ItemType, t.PKeyCount);
        request->VarList.Name = t.Name;
        return request;
    }

    // Only tables of the current unit that have rows are returned. Cases() generates units by the
    // same test.
    std::vector<const MibCatalogueTable *> Tables()
    {
        std::vector<const MibCatalogueTable *> tables;
        for (const MibCatalogueTable &t : CatalogueTables())
            if (t.Rows && GetParam().unit == t.Unit)
                tables.push_back(&t);
        return tables;
    }

    std::unique_ptr<SimSwitch> Switch;
    std::string Folder;
};

// Tables whose key count does not fit the device they were made for.
struct Quirk {
    // Tables named here are skipped by both tests, and the reason is kept beside the name.
    const char *table;
    const char *reason;
};
const Quirk kQuirks[] = {
    {"MibL3#16", "counts Next Hop as its third index column; the static route table's index is "
                 "destination, mask and backup state, as MibL3#15 and the static route form have it"},
};

// The match is on the exact table Name. It returns the reason, or nullptr when the table has no
// quirk.
const char *QuirkOf(const MibCatalogueTable &t)
{
    for (const Quirk &q : kQuirks)
        if (std::string(q.table) == t.Name)
            return q.reason;
    return nullptr;
}

// One readable column outside snmpd's subtrees and outside kStartsEmpty is enough for rows to be
// expected. A list with no readable column counts as empty.
bool TableStartsEmpty(const VtSNMPVarList &list)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const std::string &oid = list.Item(i)->OID;
        if (list.IsReadable(i) && !Native(oid) && !StartsWith(oid + ".", kStartsEmpty))
            return false;
    }
    return true;
}

// Each table is read in the shape its item type asks for. SVT_SV takes a single get, MVT_SV a
// single get-next, and every other type a full walk.
TEST_P(CatalogueWalk, EveryOpenedTableReadsWithoutError)
{
    for (const MibCatalogueTable *t : Tables()) {
        SCOPED_TRACE(t->Name);
        if (QuirkOf(*t))
            continue;
        auto request = Request(*t);
        VtSNMPVarList &list = request->VarList;
        // A single get. Each readable value must be something other than the "(NULL)" marker.
        if (t->ItemType == SVT_SV) {
            try {
                request->GetSync(true);
            } catch (const std::exception &e) {
                ADD_FAILURE() << t->Name << ": " << e.what();
                continue;
            }
            for (int i = 0; i < list.GetCount(); ++i) {
                if (!list.IsReadable(i))
                    continue;
                EXPECT_NE(list.Item(i)->Value, "(NULL)") << t->Name << " " << list.Item(i)->OID;
            }
            continue;
        }
        if (t->ItemType == MVT_SV) {
            // Used with an instance the caller appends: the first one the switch has.
            request->GetNext = 1;
            try {
                request->GetSync(true);
            } catch (const std::exception &e) {
                ADD_FAILURE() << t->Name << ": " << e.what();
                continue;
            }
            for (int i = 0; i < list.GetCount(); ++i) {
                if (!list.IsReadable(i))
                    continue;
                // Each readable item must land under its own column, meaning the get-next did not
                // run past that column.
                EXPECT_TRUE(StartsWith(list.Item(i)->LastOID, t->Rows[i].OID + std::string(".")))
                    << t->Name << " " << t->Rows[i].OID << " reached " << list.Item(i)->LastOID;
            }
            continue;
        }
        // Every other item type is walked row by row.
        WalkResult walk = WalkTable(*request);
        EXPECT_EQ(walk.Error, "") << t->Name;
        // Rows are required only of tables the switch's own backend serves.
        if (!TableStartsEmpty(list)) {
            EXPECT_FALSE(walk.Values.empty()) << t->Name << " has no rows";
        }
        for (size_t r = 0; r < walk.Values.size(); ++r) {
            for (int i = 0; i < list.GetCount(); ++i) {
                // Cells that cannot be read and cells holding "(NOTDONE)" have no identifier to
                // check.
                if (!list.IsReadable(i) || walk.Values[r][size_t(i)] == "(NOTDONE)")
                    continue;
                const std::string suffix = SuffixOf(t->Rows[i].OID, walk.LastOids[r][size_t(i)]);
                EXPECT_NE(suffix, "") << t->Name << " " << t->Rows[i].OID << " reached "
                                      << walk.LastOids[r][size_t(i)];
                // Index decoding is checked only when the list declares keys. An empty suffix has
                // already failed the expectation above.
                if (!suffix.empty() && list.PKeyCount > 0) {
                    EXPECT_EQ(CheckIndexSuffix(list, suffix), "") << t->Name << " " << t->Rows[i].OID;
                }
            }
        }
    }
}

// ---- adding and removing rows ------------------------------------------------------

struct StatusColumn {
    // Item stays -1 when FindStatus finds no suitable column, and the add/remove test then skips
    // the table.
    int Item = -1;
    std::string Create;  // caption written to add a row
    std::string Remove;  // caption written to remove it
};

// The scan covers non-key columns that are writable, have options and lie outside snmpd's
// subtrees. The first column that matches wins. Within a column, createAndGo/destroy is preferred
// to permanent/invalid, which is preferred to valid/invalid. For example, OptStaticStatus captions
// give "permanent" to create and "invalid" to remove.
StatusColumn FindStatus(const VtSNMPVarList &list)
{
    StatusColumn status;
    for (int i = list.PKeyCount; i < list.GetCount(); ++i) {
        const VtSNMPVarItem *item = list.Item(i);
        if (!list.IsWritable(i) || !item->Options || Native(item->OID))
            continue;
        std::set<std::string> captions;
        for (int k = 0; k < item->Options->Count(); ++k)
            captions.insert(item->Options->Item(k)->Caption);
        if (captions.count("createAndGo") && captions.count("destroy"))
            return {i, "createAndGo", "destroy"};
        if (captions.count("invalid") && captions.count("permanent"))
            return {i, "permanent", "invalid"};
        if (captions.count("invalid") && captions.count("valid"))
            return {i, "valid", "invalid"};
    }
    return status;
}

// An index value of the first index column that no row has yet.
std::string FreshIndexValue(const VtSNMPVarItem &item, const std::set<std::string> &taken)
{
    // Numeric syntaxes count up from 7 past every taken value; for example, taken {"7","8"} gives
    // "9". Each other syntax returns one fixed value, whatever taken holds.
    switch (item.Syntax) {
    case VtSyntax::integer:
    case VtSyntax::guage:
    case VtSyntax::counter:
        for (int v = 7;; ++v)
            if (!taken.count(std::to_string(v)))
                return std::to_string(v);
    case VtSyntax::ipaddress:
        return "10.90.90.99";
    case VtSyntax::macaddress:
        return "0011223344FE";
    case VtSyntax::displaystr:
        return "zeta";
    case VtSyntax::ipv6address:
        return "FE800000000000000000000000000099";
    default:
        return "00FE";
    }
}

// The row of the walk whose index column 0 has the value, or -1.
int RowWithIndex(const WalkResult &walk, const VtSNMPVarList &list, int statusItem, const std::string &value)
{
    // For each walked row, only index column 0 is decoded, from the status column's suffix. The
    // result is compared with value, and the first matching row number is returned.
    for (size_t r = 0; r < walk.Values.size(); ++r) {
        // Each row decodes into its own copy of the list.
        VtSNMPVarList scratch(list);
        const std::string suffix = SuffixOf(list.Item(statusItem)->OID, walk.LastOids[r][size_t(statusItem)]);
        if (suffix.empty())
            continue;
        try {
            VtDecodeIndexPart(scratch, 0, suffix);
        } catch (const std::exception &) {
            continue;  // the walk test reports undecodable suffixes
        }
        if (scratch.Item(0)->Value == value)
            return int(r);
    }
    return -1;
}

// Only MVT_FMV and MVT_UMV tables with at least one key and a status column take part. Each one
// adds and removes a row twice.
TEST_P(CatalogueWalk, WritableStatusTablesAddAndRemoveRows)
{
    for (const MibCatalogueTable *t : Tables()) {
        if (t->ItemType != MVT_FMV && t->ItemType != MVT_UMV)
            continue;
        if (t->PKeyCount < 1 || QuirkOf(*t))
            continue;
        // The probe request exists only to find the status column.
        auto probe = Request(*t);
        const StatusColumn status = FindStatus(probe->VarList);
        if (status.Item < 0)
            continue;
        SCOPED_TRACE(t->Name);
        // Removal with every writable column in the SET, and with the status alone.
        for (bool statusAlone : {false, true}) {
            auto request = Request(*t);
            VtSNMPVarList &list = request->VarList;
            const WalkResult before = WalkTable(*request);
            ASSERT_EQ(before.Error, "") << t->Name;
            ASSERT_FALSE(before.Values.empty()) << t->Name << " has no row to copy";
            // The first-index value of each existing row goes into taken. A row whose suffix does
            // not decode is left out.
            std::set<std::string> taken;
            for (size_t r = 0; r < before.Values.size(); ++r) {
                VtSNMPVarList scratch(list);
                const std::string suffix =
                    SuffixOf(list.Item(status.Item)->OID, before.LastOids[r][size_t(status.Item)]);
                try {
                    VtDecodeIndexPart(scratch, 0, suffix);
                    taken.insert(scratch.Item(0)->Value);
                } catch (const std::exception &) {
                }
            }
            // The new row: a copy of the first one under a fresh index.
            auto writer = Request(*t);
            VtSNMPVarList &row = writer->VarList;
            // The new row starts as a copy of the first row's values. VtDecodeIndex then fills the
            // index columns from that row's suffix, and only index 0 is replaced by the fresh
            // value.
            for (int i = 0; i < row.GetCount(); ++i)
                row.Item(i)->Value = before.Values[0][size_t(i)];
            VtDecodeIndex(row, SuffixOf(list.Item(status.Item)->OID, before.LastOids[0][size_t(status.Item)]));
            const std::string fresh = FreshIndexValue(*row.Item(0), taken);
            row.Item(0)->Value = fresh;
            row.Item(status.Item)->Value = status.Create;
            // Cells that came back without a value get VtAccess::invalid added to their access
            // flags before the SET.
            for (int i = 0; i < row.GetCount(); ++i)
                if (row.Item(i)->Value == "(NOTDONE)" || row.Item(i)->Value == "(NULL)")
                    row.Item(i)->Access |= VtAccess::invalid;
            // Clearing the record first means the check below sees only the SETs of this add.
            Switch->clearSetRecord();
            try {
                // An empty argument here sets the whole row. Passing the status item's number, as
                // the removal does when statusAlone is set, sets the status column only.
                writer->SetSync("");
            } catch (const std::exception &e) {
                ADD_FAILURE() << t->Name << ": adding a row: " << e.what();
                continue;
            }
            // The expected OID is the status column plus the writer's own encoded index, which
            // includes the fresh value. Any recorded SET with that OID counts.
            const std::string statusOid = list.Item(status.Item)->OID + "." + writer->EncodeIndex();
            bool recorded = false;
            for (const auto &set : Switch->setRecord())
                recorded = recorded || set.oid == statusOid;
            EXPECT_TRUE(recorded) << t->Name << ": no SET of " << statusOid;

            auto reader = Request(*t);
            const WalkResult added = WalkTable(*reader);
            EXPECT_EQ(added.Error, "") << t->Name;
            // After the add, the fresh index must be found and the table must have grown by
            // exactly one row.
            const int at = RowWithIndex(added, list, status.Item, fresh);
            ASSERT_GE(at, 0) << t->Name << ": the new row " << fresh << " is not there";
            EXPECT_EQ(added.Values.size(), before.Values.size() + 1) << t->Name;

            // The same writer is reused, so the removal targets the same index it created.
            row.Item(status.Item)->Value = status.Remove;
            try {
                writer->SetSync(statusAlone ? std::to_string(status.Item) : "");
            } catch (const std::exception &e) {
                ADD_FAILURE() << t->Name << ": removing the row: " << e.what();
                continue;
            }
            auto again = Request(*t);
            const WalkResult removed = WalkTable(*again);
            EXPECT_EQ(removed.Error, "") << t->Name;
            // After removal the fresh row is gone and the row count is back to the count before
            // the add.
            EXPECT_LT(RowWithIndex(removed, list, status.Item, fresh), 0)
                << t->Name << ": the row " << fresh << " is still there";
            EXPECT_EQ(removed.Values.size(), before.Values.size()) << t->Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueWalk, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // Test names join profile and unit, for example "standalone_"
                             // followed by the unit.
                             return info.param.profile + "_" + info.param.unit;
                         });

}  // namespace
