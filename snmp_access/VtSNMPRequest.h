#pragma once
// The request engine: one variable list read (GET, or one GET-NEXT step of a
// table walk) or written (SET), synchronously or asynchronously, with every
// result reported as a coded result record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPVarList.h"

// The result record handed to completion functions.
struct VtSNMPError {
    int32_t Code = 0;        // unified code, 0 success
    int32_t ErrorIndex = 0;  // error-index of the reply
    std::string Message;     // table text of Code
    std::string AgentAddress;
    uint16_t AgentPort = 0;
    uint8_t Done = 0;        // 1 when no further step follows
};

class VtSNMPRequest;

// Completion of an asynchronous step: (completion data, result, the request's list).
using VtSNMPCompletion = void (*)(void *data, VtSNMPError &error, VtSNMPVarList &varList);

using VtSNMPReplyHandler = void (*)(VtSNMPRequest *request, int reason, Pdu &reply, VtSNMPCompletion completion,
                                    void *data, uint8_t readValues, SnmpTarget &target);

// What travels with each asynchronous send.
struct VtSNMPCallbackContext {
    VtSNMPReplyHandler Handler = nullptr;
    VtSNMPRequest *Request = nullptr;
    uint8_t ReadValues = 0;  // 1 for reads, 0 for SETs
    VtSNMPCompletion Completion = nullptr;
    void *Data = nullptr;
    // Expires with the request: a reply that comes later is dropped untouched.
    std::weak_ptr<void> RequestAlive;
};

class VtSNMPRequest {
public:
    VtSNMPRequest();
    // Clears Alive and lets window messages run while asynchronous steps are
    // outstanding, for at most 6000 ms.
    virtual ~VtSNMPRequest();
    // Clears Alive and lets go of the asynchronous steps in flight: their replies are
    // dropped when they come, and neither a caller nor the destructor waits for them.
    void Abandon();
    VtSNMPRequest(const VtSNMPRequest &) = delete;
    VtSNMPRequest &operator=(const VtSNMPRequest &) = delete;

    uint8_t GetNext = 0;     // 1: an MVT_SV list reads with GET-NEXT
    int32_t Timeout = 100;   // hundredths of a second
    int32_t Retries = 1;
    std::string Address;
    uint16_t Port = 0;
    std::string ContextEngineID;
    std::string ContextName;
    uint8_t Version = 0;
    std::string ReadCommunity;
    std::string WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0;
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 0;
    int32_t PrivProtocol = 0;
    VtSNMPVarList VarList;
    std::string RowFilter;
    uint8_t Alive = 1;        // while 0 no new request is sent
    std::string RowSuffix;    // the instance suffix of the table row last read, decoded or not
    int32_t Outstanding = 0;  // asynchronous steps in flight

    virtual std::string SubstituteVars(const std::string &text, bool quote, char marker = '$');
    virtual std::string DecodeIndexPart(int i, const std::string &suffix);
    virtual std::string EncodeIndexPart(int i);
    virtual void ValueFromVb(int i, const Vb &vb);
    virtual void ValueToVb(int i, Vb &vb);
    virtual void ApplyExpression(int i, int direction);
    virtual bool AcceptRow(const std::string &filter);
    virtual bool IsEndOfColumn(const std::string &base, const std::string &last, const std::string &received);

    // One synchronous read step; true when a table row was read and more may
    // follow. Raises on failure.
    bool GetSync(bool first);
    // One asynchronous read step; completion runs later from the event timer.
    void GetAsync(VtSNMPCompletion completion, void *data, bool first);
    // indexList: empty, or comma-separated item positions to send; valueSource:
    // optional values for the listed positions, in the same order.
    void SetSync(const std::string &indexList, const std::vector<std::string> *valueSource = nullptr);
    void SetAsync(VtSNMPCompletion completion, void *data, const std::string &indexList,
                  const std::vector<std::string> *valueSource = nullptr);

    bool PassesRowFilter() { return AcceptRow(RowFilter); }
    bool PassesFilter(const std::string &filter) { return AcceptRow(filter); }

    std::string EncodeIndex();
    void DecodeIndex(const std::string &suffix);

    static void HandleReply(VtSNMPRequest *request, int reason, Pdu &reply, VtSNMPCompletion completion, void *data,
                            uint8_t readValues, SnmpTarget &target);

protected:
    std::unique_ptr<SnmpTarget> BuildTarget();
    // kind: 0 new read, 1 continued read, 2 SET.
    void BuildPdu(Pdu &pdu, int kind);
    // The shared read step on a reply whose unified code is known. Returns 0
    // (rowRead tells whether a table row was read) or the failing code.
    int ReadStep(const Pdu &reply, int code, bool &rowRead);
    std::string BaseOid(int i) const;
    bool IsTable() const;

private:
    // Columns of the walk that an SNMPv1 agent named in a noSuchName answer: they ran past
    // the end of its MIB, have ended, and are left out of the walk's further steps.
    bool IsAsked(int i) const;
    int AskedCount() const;
    void LeaveOutEndedColumns(Pdu &pdu) const;
    bool EndColumnNamedBy(const Pdu &reply);
    void StartWalk();
    // The PDU and target of a read step, the first of a walk or a further one, for either
    // sending; next tells whether it goes as a GET-NEXT.
    std::unique_ptr<SnmpTarget> PrepareReadStep(Pdu &pdu, bool first, bool &next);
    // One read step sent asynchronously; the first of a walk (kind 0) or a further one.
    void SendReadStep(VtSNMPCompletion completion, void *data, bool first);
    std::vector<uint8_t> PastMibEnd;
    bool StepFirst = true;  // the read step in flight is the walk's first

    struct SetPreparation;
    void PrepareSet(Pdu &pdu, std::unique_ptr<SnmpTarget> &target, const std::string &indexList,
                    const std::vector<std::string> *valueSource);
    std::unique_ptr<VtSNMPCallbackContext> NewContext(uint8_t readValues, VtSNMPCompletion completion, void *data);
    std::shared_ptr<int> AliveToken;
    std::unique_ptr<UdpAddress> ResolvedAddress;  // Address as last resolved
    std::string ResolvedText;
};
