// The bytes of a response PDU read as a reply from the wire, then handed to the request
// engine as an asynchronous read's completion: a table row with key columns, or scalars.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/DateTime.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"

namespace {

constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t shape = in.Byte();
    const VtSNMPVarDesc columns[] = {
        {"1.3.6.1.4.1.99.1.1", "Key", PickSyntax(in.Byte()), 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.4.1.99.1.2", "A", PickSyntax(in.Byte()), 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.4.1.99.1.3", "B", PickSyntax(in.Byte()), 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    Pdu reply;
    if (ParseReplyPdu(in.Rest(), reply) != 0)
        return 0;
    VtSNMPRequest request;
    switch (shape % 3) {
    case 0: request.VarList = VtSNMPVarList(columns, MVT_FMV, 1 + shape / 3 % 2); break;
    case 1: request.VarList = VtSNMPVarList(columns, SVT_SV, 0); break;
    default: request.VarList = VtSNMPVarList(columns, MVT_SV, 0); break;
    }
    CTarget target(UdpAddress("127.0.0.1"));
    struct Seen {
        static void Done(void *, VtSNMPError &, VtSNMPVarList &) {}
    };
    ++request.Outstanding;
    try {
        VtSNMPRequest::HandleReply(&request, SnmpStatus::AsyncResponse, reply, &Seen::Done, nullptr, 1, target);
    } catch (const VtException &) {
    } catch (const EConvertError &) {
    }
    return 0;
}
