// Columns whose values are keys or passwords. Community names are not among them: managing
// them is what the community dialogs are for.
#include "mib_catalogue/MibCatalogue.h"

const char *const SecretColumns[] = {
    "1.3.6.1.4.1.32473.12.3.2.4.1.3",          // RADIUS server key
    "1.3.6.1.4.1.32473.12.5.10.1.4",           // authentication server key
    "1.3.6.1.4.1.32473.11.70.9.3.4.1.2",       // MD5 key
    "1.3.6.1.4.1.32473.11.70.9.3.8.1.19",      // OSPF interface authentication key
    "1.3.6.1.4.1.32473.11.70.9.3.7.1.10",      // OSPF virtual interface authentication key
    "1.3.6.1.4.1.32473.11.70.9.3.14.1.1.11",   // VRRP authentication key
    "1.3.6.1.2.1.23.3.1.4",                    // RIPv2 interface authentication key
    "1.3.6.1.4.1.32473.12.8.1.3.1.9",          // single-IP member password
    "1.3.6.1.6.3.15.1.2.2.1.6",                // USM authentication key change
    "1.3.6.1.6.3.15.1.2.2.1.7",                // USM own authentication key change
    "1.3.6.1.6.3.15.1.2.2.1.9",                // USM privacy key change
    "1.3.6.1.6.3.15.1.2.2.1.10",               // USM own privacy key change
    nullptr,
};

bool IsSecretColumn(const std::string &oid)
{
    for (const char *const *column = SecretColumns; *column != nullptr; ++column) {
        const std::string prefix = *column;
        if (oid.compare(0, prefix.size(), prefix) != 0)
            continue;
        // The column itself, or one of its instances: "...1.3" must not match "...1.30".
        if (oid.size() == prefix.size() || oid[prefix.size()] == '.')
            return true;
    }
    return false;
}
