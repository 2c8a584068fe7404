#pragma once
// The catalogue by name: "<Unit>#<n>" names the n-th descriptor table of a unit in
// declaration order, counting tables that nothing opens. In code a table is also reachable
// by its symbol, the name with "_" for "#" (MibSwitch#41 is MibSwitch_41).

#include <cstddef>
#include <cstdint>
#include <string>

#include "snmp_access/VtSNMPVarList.h"

struct MibCatalogueTable {
    const char *Name;          // "MibSwitch#41"
    const char *Unit;          // "MibSwitch"
    int32_t Number;            // position among the unit's tables, from 1
    const char *Root;          // longest common prefix of the rows' identifiers
    int32_t RowCount;
    const VtSNMPVarDesc *Rows; // null for a table that no command or dialog opens
    uint8_t ItemType;          // how its first user builds the variable list
    int32_t PKeyCount;
};

// Every table, units in link order and tables in declaration order.
struct MibCatalogueIndex {
    const MibCatalogueTable *First;
    size_t Count;
    const MibCatalogueTable *begin() const { return First; }
    const MibCatalogueTable *end() const { return First + Count; }
    size_t size() const { return Count; }
};
MibCatalogueIndex CatalogueTables();

// The table of that name, or null when there is none.
const MibCatalogueTable *FindCatalogueTable(const std::string &name);

// The rows of the named table. A name that is unknown, or names a table whose rows are not
// kept, is a programming error: it raises std::invalid_argument rather than handing a null
// table to a variable list, which would show an empty dialog without a word.
const VtSNMPVarDesc *CatalogueRows(const std::string &name);

// Columns that hold keys or passwords, by object identifier (column or scalar, without
// instance); dialogs mask their values. Ends with a null entry.
extern const char *const SecretColumns[];

// True when oid is a secret column or an instance of one.
bool IsSecretColumn(const std::string &oid);
