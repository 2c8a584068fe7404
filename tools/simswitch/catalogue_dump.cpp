// Prints the catalogue index for the profile generator (gen_catalogue_profiles.py):
//   T <name> <root> <item type> <index count> <row count> <opened 0|1>
//   R<tab><oid><tab><syntax><tab><access><tab><options><tab><caption>
// one R line per row of an opened table, after its T line; options are
// "<value>=<caption>" joined by "|", empty for none.
#include <cstdio>
#include <string>

#include "mib_catalogue/MibCatalogue.h"

int main()
{
    for (const MibCatalogueTable &table : CatalogueTables()) {
        std::printf("T %s %s %d %d %d %d\n", table.Name, table.Root, int(table.ItemType),
                    int(table.PKeyCount), int(table.RowCount), table.Rows ? 1 : 0);
        if (!table.Rows)
            continue;
        for (const VtSNMPVarDesc *row = table.Rows; row->OID; ++row) {
            std::string values;
            if (row->Options) {
                for (int i = 0; i < row->Options->Count(); ++i) {
                    const VtOptionItem *item = row->Options->Item(i);
                    if (!values.empty())
                        values += '|';
                    // String-valued lists (protocol identifiers) keep their text.
                    values += row->Options->Kind == 1 ? std::to_string(item->Value) : item->Text;
                    values += '=' + item->Caption;
                }
            }
            std::printf("R\t%s\t%d\t%d\t%s\t%s\n", row->OID, int(row->Syntax), int(row->Access),
                        values.c_str(), row->Caption ? row->Caption : "");
        }
    }
    return 0;
}
