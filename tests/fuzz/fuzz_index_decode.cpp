// Row index decoding from an agent's identifier suffix, then encoding back.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/DateTime.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput in(data, size);
    VtSNMPVarList list;
    list.ItemType = MVT_FMV;
    // Gives between 1 and 4 columns.
    const int columns = 1 + in.Byte() % 4;
    list.PKeyCount = columns + (in.Byte() % 8 == 0 ? 1 : 0);  // sometimes more keys than items
    for (int i = 0; i < columns; ++i) {
        VtSNMPVarItem item;
        item.OID = "1.3.6.1.4.1.99.1";
        item.Syntax = PickSyntax(in.Byte());
        const uint8_t flags = in.Byte();
        // Bit 0 picks notaccess over readonly, and bit 1 adds implied.
        item.Access = (flags & 1 ? VtAccess::notaccess : VtAccess::readonly) | (flags & 2 ? VtAccess::implied : 0);
        list.Items.push_back(item);
    }
    std::string suffix;
    // The low bit of one byte chooses between raw text and dotted numbers.
    if (in.Byte() & 1) {
        suffix = in.Rest();  // any text at all
    } else {
        // Well-formed sub-identifiers, small and large.
        while (!in.AtEnd()) {
            const uint8_t b = in.Byte();
            // A byte with its high bit set is replaced by the next four bytes read big-endian;
            // 0x80 followed by 00 00 01 00 gives 256.
            const uint32_t id = b & 0x80 ? in.Word() : b;
            suffix += (suffix.empty() ? "" : ".") + std::to_string(id);
        }
    }
    // Only these two exception types are swallowed; any other exception reaches the fuzzer.
    try {
        VtDecodeIndex(list, suffix);
        VtEncodeIndex(list);
    } catch (const VtException &) {
    } catch (const EConvertError &) {
    }
    return 0;
}
