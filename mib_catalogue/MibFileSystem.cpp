// File-system media, directories and files (1.3.6.1.4.1.32473.12.14).
// Tables are numbered in declaration order (MibFileSystem#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibFileSystem.h"

#include "mib_catalogue/NamedOptionLists.h"

using namespace VtSyntax;
using namespace VtAccess;

// MibFileSystem#1: 1.3.6.1.4.1.32473.12.14.2.1.1, 6 rows; menu commands: MVT_FMV with 1 index column.
namespace {
const VtOptionDesc OptFSMediaInfoMediaIDTable[] = {
    {0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}, {0, nullptr}
};
VtOptionList OptFSMediaInfoMediaID(OptFSMediaInfoMediaIDTable);
}  // namespace
const VtSNMPVarDesc MibFileSystem_1[] = {
    {"1.3.6.1.4.1.32473.12.14.2.1.1.1", "FS Media Info Index", integer, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.2", "FS Media Info Media ID", integer, readonly, &OptFSMediaInfoMediaID},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.3", "FS Media Info Type", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.4", "FS Media Info Size", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.5", "FS Media Info Partition", displaystr, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.6", "FS Media Info FS Type", displaystr, readonly, nullptr},
    {},
};

// MibFileSystem#2: 1.3.6.1.4.1.32473.12.14.3.3, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibFileSystem_2[] = {
    {"1.3.6.1.4.1.32473.12.14.3.3.1", "FS Directory Path", displaystr, readwrite, nullptr},
    {},
};

// MibFileSystem#3: 1.3.6.1.4.1.32473.12.14.3.3.2.1, 4 rows; menu commands: MVT_FMV with 1 index column.
namespace {
const VtOptionDesc OptFSDirectoryAttributeTable[] = {{1, "dir"}, {2, "file"}, {0, nullptr}};
VtOptionList OptFSDirectoryAttribute(OptFSDirectoryAttributeTable);
}  // namespace
const VtSNMPVarDesc MibFileSystem_3[] = {
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.1", "FS Directory Name", displaystr, notaccess, nullptr},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.2", "FS Directory Attribute", integer, readonly, &OptFSDirectoryAttribute},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.3", "FS Directory Size", integer, readonly, nullptr},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.4", "FS Directory Time", displaystr, readonly, nullptr},
    {},
};

// MibFileSystem#4: 1.3.6.1.4.1.32473.12.14.4.1, 3 rows; menu commands: SVT_SV.
namespace {
VtOptionList Opt1None2Start(Opt1None2StartTable);
}  // namespace
const VtSNMPVarDesc MibFileSystem_4[] = {
    {"1.3.6.1.4.1.32473.12.14.4.1.1", "FS File Source Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.14.4.1.2", "FS File Target Name", displaystr, readwrite, nullptr},
    {"1.3.6.1.4.1.32473.12.14.4.1.3", "FS File Rename Activity", integer, readwrite, &Opt1None2Start},
    {},
};

// MibFileSystem#5: 1.3.6.1.4.1.32473.12.14.4.2, 1 row; menu commands: SVT_SV.
const VtSNMPVarDesc MibFileSystem_5[] = {
    {"1.3.6.1.4.1.32473.12.14.4.2.1", "FS File Delete Name", displaystr, readwrite, nullptr},
    {},
};
