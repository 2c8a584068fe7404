// A received binding of any kind turned into text by any syntax code, then back.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/DateTime.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPMessages.h"

// Each input makes one round trip: the first byte picks the item's syntax code, the next one of
// twelve value kinds, and the rest fills the value. A rejection thrown as VtException or
// EConvertError counts as handled; any other exception or crash reaches the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput in(data, size);
    VtSNMPVarList list;
    list.ItemType = SVT_SV;
    VtSNMPVarItem item;
    item.OID = "1.3.6.1.4.1.99.1";
    item.Syntax = PickSyntax(in.Byte());
    item.Access = VtAccess::readwrite;
    list.Items.push_back(item);

    Vb vb(Oid("1.3.6.1.4.1.99.1.0"));
    // Selectors 10 and 11 both land in the default case, so octet strings get two of the twelve
    // values.
    switch (in.Byte() % 12) {
    case 0: vb.set_value(SnmpInt32(int32_t(in.Word()))); break;
    case 1: vb.set_value(Counter32(in.Word())); break;
    case 2: vb.set_value(Gauge32(in.Word())); break;
    case 3: vb.set_value(TimeTicks(in.Word())); break;
    case 4: vb.set_value(Counter64(in.Word(), in.Word())); break;
    case 5: vb.set_value(IpAddress(in.Byte(), in.Byte(), in.Byte(), in.Byte())); break;
    case 6: {
        Oid o;
        // The loop uses up the remaining input one word per sub-identifier.
        while (!in.AtEnd())
            o += in.Word();
        vb.set_value(o);
        break;
    }
    case 7: vb.set_opaque(in.Rest()); break;
    case 8: vb.set_null(); break;
    // Only exception kinds 0x80 to 0x82 are produced.
    case 9: vb.set_exception(uint8_t(0x80 + in.Byte() % 3)); break;
    default: vb.set_value(OctetStr(in.Rest())); break;
    }
    try {
        VtValueFromVb(list, 0, vb);
        Vb out;
        VtValueToVb(list, 0, out);
    } catch (const VtException &) {
    } catch (const EConvertError &) {
    }
    return 0;
}
