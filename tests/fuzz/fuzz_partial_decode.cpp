// Parts cut out of received bytes and decoded by any syntax code, then encoded back.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/DateTime.h"
#include "snmp_access/VtPartialData.h"
#include "snmp_access/VtSNMPMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput in(data, size);
    const int32_t syntax = PickSyntax(in.Byte());
    const int offset = int8_t(in.Byte());  // negative offsets too
    const std::string bytes = in.Rest();
    try {
        const std::string part = ExtractPart(bytes, offset, syntax);
        const std::string text = DecodePartialData(part, syntax);
        EncodePartialData(text, syntax);
    } catch (const VtException &) {
    } catch (const EConvertError &) {
    }
    try {
        DecodePartialData(bytes, syntax);
    } catch (const VtException &) {
    } catch (const EConvertError &) {
    }
    return 0;
}
