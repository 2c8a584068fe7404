#include "snmp_access/VtSNMPRequest.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "snmp_access/VtExpression.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPSession.h"
#include "snmp_access/util/VtNumList.h"

#include <algorithm>
#include <vector>

namespace {

// A reply that holds fewer bindings than were asked for is malformed.
constexpr int ShortReplyStatus = SnmpStatus::InvalidPdu;

// A SET left with no binding at all: the access library's bad-value band.
constexpr int NothingToWriteCode = -518;

void RaiseMapped(int status)
{
    auto mapped = VtSNMPMapStatus(status);
    throw VtException(mapped.first, mapped.second);
}

}  // namespace

VtSNMPRequest::VtSNMPRequest() : AliveToken(std::make_shared<int>(0))
{
    Timeout = VtSNMPDefaultTimeout;
    Retries = 1;
    Address = VtSNMPDevice.Address;
    Port = VtSNMPDevice.Port;
    ContextEngineID = VtSNMPScope.ContextEngineID;
    ContextName = VtSNMPScope.ContextName;
    Version = VtSNMPSecurity.Version;
    ReadCommunity = VtSNMPSecurity.ReadCommunity;
    WriteCommunity = VtSNMPSecurity.WriteCommunity;
    SecurityModel = VtSNMPSecurity.SecurityModel;
    SecurityLevel = VtSNMPSecurity.SecurityLevel;
    SecurityName = VtSNMPSecurity.SecurityName;
    AuthPassword = VtSNMPSecurity.AuthPassword;
    PrivPassword = VtSNMPSecurity.PrivPassword;
    AuthProtocol = VtSNMPSecurity.AuthProtocol;
    PrivProtocol = VtSNMPSecurity.PrivProtocol;
}

VtSNMPRequest::~VtSNMPRequest()
{
    Alive = 0;
    const uint32_t start = GetTickCount();
    while (Outstanding > 0 && GetTickCount() - start < 6000) {
        if (Application)
            Application->ProcessMessages();
        else
            SNMPProcessPendingEvents();
        if (Outstanding > 0)
            Sleep(1);
    }
    // Steps still in flight now find their request gone and are dropped.
    AliveToken.reset();
}

void VtSNMPRequest::Abandon()
{
    Alive = 0;
    // The steps in flight carry the old token: it expires here, so their replies are dropped
    // before they reach this request. Later steps carry the new one.
    AliveToken = std::make_shared<int>(0);
    Outstanding = 0;
}

// ---- the virtual hooks -----------------------------------------------------------------------

std::string VtSNMPRequest::SubstituteVars(const std::string &text, bool quote, char marker)
{
    return ::SubstituteVars(VarList, text, quote, marker);
}

std::string VtSNMPRequest::DecodeIndexPart(int i, const std::string &suffix)
{
    return VtDecodeIndexPart(VarList, i, suffix);
}

std::string VtSNMPRequest::EncodeIndexPart(int i) { return VtEncodeIndexPart(VarList, i); }

void VtSNMPRequest::ValueFromVb(int i, const Vb &vb) { VtValueFromVb(VarList, i, vb); }

void VtSNMPRequest::ValueToVb(int i, Vb &vb) { VtValueToVb(VarList, i, vb); }

void VtSNMPRequest::ApplyExpression(int i, int direction) { ::ApplyExpression(VarList, i, direction); }

bool VtSNMPRequest::AcceptRow(const std::string &filter) { return ::AcceptRow(VarList, filter); }

bool VtSNMPRequest::IsEndOfColumn(const std::string &base, const std::string &last, const std::string &received)
{
    if (VarList.ItemType == SVT_SV || VarList.ItemType == MVT_SV)
        return false;
    // Left the column: not the base, a point and at least one more sub-identifier.
    if (received.size() <= base.size() + 1 || received.compare(0, base.size(), base) != 0 ||
        received[base.size()] != '.')
        return true;
    // The agent made no progress, or went backwards: a walk must move forward or stop.
    if (received == last)
        return true;
    int order = 0;
    return CompareDottedOids(last, received, order) && order >= 0;
}

std::string VtSNMPRequest::EncodeIndex()
{
    return VtEncodeIndex(VarList, [this](int i) { return EncodeIndexPart(i); });
}

void VtSNMPRequest::DecodeIndex(const std::string &suffix)
{
    VtDecodeIndex(VarList, suffix, [this](int i, const std::string &rest) { return DecodeIndexPart(i, rest); });
}

// ---- building ----------------------------------------------------------------------------------

bool VtSNMPRequest::IsTable() const { return VarList.ItemType == MVT_FMV || VarList.ItemType == MVT_UMV; }

std::string VtSNMPRequest::BaseOid(int i) const
{
    const VtSNMPVarItem *item = VarList.Item(i);
    return VarList.Instance.empty() ? item->OID : item->OID + "." + VarList.Instance;
}

// ---- columns past the end of the MIB ------------------------------------------------------------

bool VtSNMPRequest::IsAsked(int i) const
{
    const size_t at = static_cast<size_t>(i);
    return VarList.IsReadable(i) && !(at < PastMibEnd.size() && PastMibEnd[at]);
}

int VtSNMPRequest::AskedCount() const
{
    int asked = 0;
    for (int i = 0; i < VarList.GetCount(); ++i)
        asked += IsAsked(i) ? 1 : 0;
    return asked;
}

void VtSNMPRequest::StartWalk() { PastMibEnd.assign(static_cast<size_t>(VarList.GetCount()), 0); }

// A read step holds one binding per readable item, in list order: the bindings of the
// columns that have run past the end of the MIB come out again.
void VtSNMPRequest::LeaveOutEndedColumns(Pdu &pdu) const
{
    if (std::find(PastMibEnd.begin(), PastMibEnd.end(), 1) == PastMibEnd.end())
        return;
    std::vector<Vb> kept;
    int k = 0;
    for (int i = 0; i < VarList.GetCount() && k < pdu.get_vb_count(); ++i) {
        if (!VarList.IsReadable(i))
            continue;
        if (IsAsked(i))
            kept.push_back(pdu.get_vb(k));
        ++k;
    }
    pdu.clear_vbs();
    for (Vb &vb : kept)
        pdu += std::move(vb);
}

// An SNMPv1 agent answers a GET-NEXT past the end of its MIB by failing the whole step
// with noSuchName, its error-index naming the first binding that ran out. That column of
// a table walk has ended; the others may still have rows. True when the error-index
// names a column of the step, which is then left out of the walk.
bool VtSNMPRequest::EndColumnNamedBy(const Pdu &reply)
{
    if (!IsTable())
        return false;
    const int named = reply.get_error_index();
    if (named < 1 || named > AskedCount())
        return false;
    if (PastMibEnd.size() != static_cast<size_t>(VarList.GetCount()))
        PastMibEnd.resize(static_cast<size_t>(VarList.GetCount()), 0);
    int k = 0;
    for (int i = 0; i < VarList.GetCount(); ++i) {
        if (!IsAsked(i) || ++k != named)
            continue;
        PastMibEnd[static_cast<size_t>(i)] = 1;
        VarList.Item(i)->Value = VtAbsentValue;
        return true;
    }
    return false;
}

std::unique_ptr<SnmpTarget> VtSNMPRequest::BuildTarget()
{
    // The address text is resolved once for as long as it stays the same.
    if (!ResolvedAddress || ResolvedText != Address) {
        UdpAddress resolved(Address);
        if (!resolved.valid())
            VtRaise(-509);
        ResolvedAddress = std::make_unique<UdpAddress>(resolved);
        ResolvedText = Address;
    }
    UdpAddress address = *ResolvedAddress;
    address.set_port(Port);
    if (Version == SnmpVersion3) {
        auto target = std::make_unique<UTarget>(address);
        target->set_version(Version);
        target->set_retry(Retries);
        target->set_timeout(static_cast<unsigned long>(std::max({Timeout, VtSNMPTimeoutFloor, 0})));
        target->set_security_model(SecurityModel);
        target->set_security_name(OctetStr(SecurityName));
        // Registered before every v3 request; a changed password takes effect here.
        // A protocol the engine lacks refuses the request: it must not leave with
        // keys registered earlier or with none.
        const int status = usmAddUserName(OctetStr(SecurityName), AuthProtocol, PrivProtocol,
                                          OctetStr(AuthPassword), OctetStr(PrivPassword));
        if (status != SnmpStatus::Success)
            RaiseMapped(status);
        return target;
    }
    auto target = std::make_unique<CTarget>(address);
    target->set_version(Version);
    target->set_retry(Retries);
    target->set_timeout(static_cast<unsigned long>(std::max({Timeout, VtSNMPTimeoutFloor, 0})));
    target->set_readcommunity(OctetStr(ReadCommunity));
    target->set_writecommunity(OctetStr(WriteCommunity));
    return target;
}

void VtSNMPRequest::BuildPdu(Pdu &pdu, int kind)
{
    pdu.set_security_level(SecurityLevel);
    pdu.set_context_name(OctetStr(ContextName));
    pdu.set_context_engine_id(OctetStr(ContextEngineID));
    pdu.reserve_vbs(static_cast<size_t>(VarList.GetCount()));
    // A write goes to the row that was typed or selected, or nowhere.
    if (kind == 2 && IsTable())
        VtCheckNumericKeys(VarList);
    bool leftOutAbsent = false;
    for (int i = 0; i < VarList.GetCount(); ++i) {
        VtSNMPVarItem *item = VarList.Item(i);
        std::string id;
        if (kind == 0) {
            if (!VarList.IsReadable(i))
                continue;
            item->LastOID.clear();
            id = BaseOid(i);
            if (VarList.ItemType == SVT_SV)
                id += ".0";
        } else if (kind == 1) {
            if (!VarList.IsReadable(i))
                continue;
            if (VarList.ItemType == SVT_SV || VarList.ItemType == MVT_SV)
                VtRaise(-510);
            id = item->LastOID;
        } else {
            if (IsTable() && i < VarList.PKeyCount)
                continue;
            if (!VarList.IsWritable(i))
                continue;
            // A cell the device never returned and nobody filled in is no value to write.
            if (item->Value == VtAbsentValue) {
                leftOutAbsent = true;
                continue;
            }
            switch (VarList.ItemType) {
            case SVT_SV: id = BaseOid(i) + ".0"; break;
            case MVT_SV: id = BaseOid(i); break;
            case MVT_FMV:
            case MVT_UMV: id = BaseOid(i) + "." + EncodeIndex(); break;
            default: VtRaise(-515);
            }
        }
            Vb vb{Oid(id)};
        if (kind == 2) {
            vb.set_syntax(static_cast<uint8_t>(item->Syntax));
            ValueToVb(i, vb);
        }
        pdu += std::move(vb);
    }
    // Every value of the row was absent: an empty SET would be reported as a write.
    if (kind == 2 && leftOutAbsent && pdu.get_vb_count() == 0)
        throw VtException(NothingToWriteCode, "Nothing to write: the device returned none of these values");
}

// ---- reading ------------------------------------------------------------------------------------

int VtSNMPRequest::ReadStep(const Pdu &reply, int code, bool &rowRead)
{
    rowRead = false;
    const bool table = IsTable();
    int readable = 0;
    for (int i = 0; i < VarList.GetCount(); ++i)
        readable += VarList.IsReadable(i) ? 1 : 0;
    // The step asked for the columns not yet past the end of the MIB, one binding each.
    const int asked = AskedCount();
    if (reply.get_vb_count() < asked)
        RaiseMapped(ShortReplyStatus);

    if (table && code == -102) {
        // How an SNMPv1 agent answers a GET-NEXT past the end of its MIB, when its
        // error-index names no column of the step.
        for (int i = 0; i < VarList.GetCount(); ++i) {
            if (!IsAsked(i))
                continue;
            return VarList.Item(i)->LastOID == reply.get_vb(0).get_printable_oid() ? 0 : -102;
        }
        return 0;
    }

    // First which columns are still inside their columns, and the row of this step: the
    // smallest suffix among them in identifier order. A sparse column answers with a
    // later row of its own; that value belongs to that row, not to this one.
    const int count = VarList.GetCount();
    std::vector<std::string> answers(static_cast<size_t>(count));
    std::vector<uint8_t> inside(static_cast<size_t>(count), 0);
    bool haveSuffix = false;
    std::string suffix;
    int k = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsAsked(i))
            continue;
        std::string &received = answers[static_cast<size_t>(i)];
        received = reply.get_vb(k++).get_printable_oid();
        const std::string base = BaseOid(i);
        if (IsEndOfColumn(base, VarList.Item(i)->LastOID, received))
            continue;
        inside[static_cast<size_t>(i)] = 1;
        if (received.size() <= base.size() + 1)
            continue;
        std::string own = received.substr(base.size() + 1);
        int order = 0;
        if (!haveSuffix || (table && CompareDottedOids(own, suffix, order) && order < 0)) {
            suffix = std::move(own);
            haveSuffix = true;
        }
    }

    int ended = 0;
    k = 0;
    for (int i = 0; i < count; ++i) {
        if (!VarList.IsReadable(i))
            continue;
        VtSNMPVarItem *item = VarList.Item(i);
        if (!IsAsked(i)) {
            // Past the end of the MIB: ended for the rest of the walk.
            item->Value = VtAbsentValue;
            ++ended;
            continue;
        }
        const Vb &vb = reply.get_vb(k++);
        const std::string &received = answers[static_cast<size_t>(i)];
        const std::string base = BaseOid(i);
        if (!inside[static_cast<size_t>(i)]) {
            item->Value = VtAbsentValue;
            // The column asks on from inside itself: from the row read before, or from
            // its own last answer when that lies further on (an index that does not name
            // the whole instance, fewer key columns than the table has, would lead back
            // into the column). Never from the identifier that left the column: that one
            // may be the last of the MIB, and a v1 agent fails the whole step after it.
            const std::string index = EncodeIndex();
            const std::string &own = item->LastOID;
            std::string next = index.empty() ? std::string() : base + "." + index;
            if (next.empty()) {
                next = own;
            } else if (!own.empty()) {
                const Oid nextOid(next), ownOid(own);
                if (nextOid.valid() && ownOid.valid() && nextOid < ownOid)
                    next = own;
            }
            item->LastOID = next.empty() ? base : next;
            ++ended;
            continue;
        }
        if (table && haveSuffix && (received.size() <= base.size() + 1 ||
                                    received.compare(base.size() + 1, std::string::npos, suffix) != 0)) {
            // No value in this row; the column asks again from where it was. The cell reads
            // as absent, as one after the column's end does, not as an empty value.
            item->Value = VtAbsentValue;
            if (item->LastOID.empty())
                item->LastOID = base;
            continue;
        }
        ValueFromVb(i, vb);
        item->LastOID = received;
    }
    if (ended == readable)
        return 0;
    if (table) {
        RowSuffix = suffix;
        DecodeIndex(suffix);
    }
    for (int i = 0; i < VarList.GetCount(); ++i)
        ApplyExpression(i, 1);
    rowRead = table;
    return 0;
}

bool VtSNMPRequest::GetSync(bool first)
{
    if (!Alive)
        return false;
    if (first)
        StartWalk();
    for (;;) {
        Pdu pdu;
        bool next = false;
        std::unique_ptr<SnmpTarget> target = PrepareReadStep(pdu, first, next);
        const int status = next ? VtSNMPSession->get_next(pdu, *target) : VtSNMPSession->get(pdu, *target);
        auto mapped = VtSNMPMapStatus(status);
        if (mapped.first != 0 && !(mapped.first == -102 && IsTable()))
            throw VtException(mapped.first, mapped.second);
        // A column that ran past the end of the MIB has ended: the same step again
        // without it, until every column has ended.
        if (mapped.first == -102 && EndColumnNamedBy(pdu)) {
            if (AskedCount() == 0 || !Alive)
                return false;
            continue;
        }
        bool rowRead = false;
        int result = ReadStep(pdu, mapped.first, rowRead);
        if (result != 0)
            VtRaise(result);
        return rowRead;
    }
}

std::unique_ptr<VtSNMPCallbackContext> VtSNMPRequest::NewContext(uint8_t readValues, VtSNMPCompletion completion,
                                                                  void *data)
{
    auto context = std::make_unique<VtSNMPCallbackContext>();
    context->Handler = &VtSNMPRequest::HandleReply;
    context->Request = this;
    context->ReadValues = readValues;
    context->Completion = completion;
    context->Data = data;
    context->RequestAlive = AliveToken;
    return context;
}

void VtSNMPRequest::GetAsync(VtSNMPCompletion completion, void *data, bool first)
{
    if (!Alive)
        return;
    if (first)
        StartWalk();
    SendReadStep(completion, data, first);
}

std::unique_ptr<SnmpTarget> VtSNMPRequest::PrepareReadStep(Pdu &pdu, bool first, bool &next)
{
    std::unique_ptr<SnmpTarget> target = BuildTarget();
    BuildPdu(pdu, first ? 0 : 1);
    LeaveOutEndedColumns(pdu);
    if (!VtSNMPSession)
        VtRaise(-506);
    switch (VarList.ItemType) {
    case SVT_SV: next = false; break;
    case MVT_SV: next = GetNext != 0; break;
    case MVT_FMV:
    case MVT_UMV: next = true; break;
    default: VtRaise(-515);
    }
    return target;
}

void VtSNMPRequest::SendReadStep(VtSNMPCompletion completion, void *data, bool first)
{
    Pdu pdu;
    bool next = false;
    std::unique_ptr<SnmpTarget> target = PrepareReadStep(pdu, first, next);
    auto context = NewContext(1, completion, data);
    const int status = next ? VtSNMPSession->get_next(pdu, *target, SnmpCallbackAdapter, context.get())
                            : VtSNMPSession->get(pdu, *target, SnmpCallbackAdapter, context.get());
    auto mapped = VtSNMPMapStatus(status);
    if (mapped.first != 0)
        throw VtException(mapped.first, mapped.second);
    context.release();  // the engine hands it back to SnmpCallbackAdapter
    StepFirst = first;
    ++Outstanding;
}

void VtSNMPRequest::HandleReply(VtSNMPRequest *request, int reason, Pdu &reply, VtSNMPCompletion completion,
                                void *data, uint8_t readValues, SnmpTarget &target)
{
    if (reason == SnmpStatus::SessionDestroyed) {
        --request->Outstanding;
        return;
    }
    // Outstanding falls on every path, and before the completion runs: a completion
    // may delete the request (a dialog closed from its message loop), after which
    // nothing here may touch it.
    struct CountDown {
        VtSNMPRequest *Request;
        void Now()
        {
            if (Request)
                --Request->Outstanding;
            Request = nullptr;
        }
        ~CountDown() { Now(); }
    } countDown{request};

    // A reason that is neither a response nor the time-out (a security report,
    // a send failure) carries its own failure: never success.
    int status = reason == SnmpStatus::AsyncResponse ? ReplyErrorStatus(reply.get_error_status()) : reason;
    VtSNMPError error;
    auto mapped = VtSNMPMapStatus(status);
    error.Code = mapped.first;
    error.Message = mapped.second;
    error.ErrorIndex = reply.get_error_index();
    const std::string printable = target.get_address().get_printable();
    const size_t slash = printable.find('/');
    error.AgentAddress = printable.substr(0, slash);
    if (slash != std::string::npos)
        error.AgentPort = static_cast<uint16_t>(std::strtoul(printable.c_str() + slash + 1, nullptr, 10));

    const bool table = request->IsTable();
    try {
        // A column that ran past the end of the MIB has ended: the same step goes again
        // without it, and this reply completes nothing. Once every column has ended, or
        // the walk was stopped, the walk has ended.
        if (readValues == 1 && error.Code == -102 && table && request->EndColumnNamedBy(reply)) {
            if (request->AskedCount() > 0 && request->Alive) {
                request->SendReadStep(completion, data, request->StepFirst);
                return;
            }
            error.Code = 0;
            error.Message = VtSNMPTexts.Text(0);
            error.Done = 1;
        } else if (readValues == 1 && (error.Code == 0 || (error.Code == -102 && table))) {
            // The table end by noSuchName is a read's only: a SET refused with
            // noSuchName (an SNMPv1 agent's refusal) stays that failure.
            error.Done = 0;
            bool rowRead = false;
            int result = request->ReadStep(reply, error.Code, rowRead);
            if (result != 0) {
                error.Code = result;
                error.Message = VtMessageText(result);
                error.Done = 1;
            } else {
                if (error.Code == -102) {
                    error.Code = 0;
                    error.Message = VtSNMPTexts.Text(0);
                }
                error.Done = rowRead ? 0 : 1;
            }
        } else {
            error.Done = 1;
        }
    } catch (const VtException &e) {
        error.Code = e.HelpContext;
        error.Message = e.Message;
        error.Done = 1;
    } catch (const std::exception &e) {
        error.Code = VT_UNKNOWN_ERROR;
        error.Message = e.what();
        error.Done = 1;
    }
    VtSNMPVarList &list = request->VarList;
    countDown.Now();
    if (completion)
        completion(data, error, list);
}

// ---- writing -------------------------------------------------------------------------------------

void VtSNMPRequest::PrepareSet(Pdu &pdu, std::unique_ptr<SnmpTarget> &target, const std::string &indexList,
                               const std::vector<std::string> *valueSource)
{
    if (!indexList.empty()) {
        VtNumList<int32_t> positions;
        positions.Delimiter = ',';
        positions.Parse(indexList);
        for (int i = 0; i < VarList.GetCount(); ++i) {
            VtSNMPVarItem *item = VarList.Item(i);
            int32_t p = positions.IndexOf(i);
            if (p < 0) {
                item->Access |= 32;
            } else {
                item->Access &= ~32;
                if (valueSource && static_cast<size_t>(p) < valueSource->size())
                    item->Value = (*valueSource)[static_cast<size_t>(p)];
            }
        }
    }
    for (int i = 0; i < VarList.GetCount(); ++i)
        ApplyExpression(i, 0);
    target = BuildTarget();
    BuildPdu(pdu, 2);
}

void VtSNMPRequest::SetSync(const std::string &indexList, const std::vector<std::string> *valueSource)
{
    if (!Alive)
        return;
    Pdu pdu;
    std::unique_ptr<SnmpTarget> target;
    {
        // Flags and values are as before the SET on every path. They are put back
        // before the wait: a walk of this list may go on inside it, and its steps
        // must find the list as they left it, and keep what they read.
        VtSNMPVarList saved(VarList);
        struct Restore {
            VtSNMPVarList &List;
            const VtSNMPVarList &Saved;
            ~Restore() { List = Saved; }
        } restore{VarList, saved};
        PrepareSet(pdu, target, indexList, valueSource);
        if (!VtSNMPSession)
            VtRaise(-506);
    }
    const int status = VtSNMPSession->set(pdu, *target);
    if (status != 0)
        RaiseMapped(status);
}

void VtSNMPRequest::SetAsync(VtSNMPCompletion completion, void *data, const std::string &indexList,
                             const std::vector<std::string> *valueSource)
{
    if (!Alive)
        return;
    int status = 0;
    std::unique_ptr<VtSNMPCallbackContext> context;
    {
        VtSNMPVarList saved(VarList);
        struct Restore {
            VtSNMPVarList &List;
            const VtSNMPVarList &Saved;
            ~Restore() { List = Saved; }
        } restore{VarList, saved};
        Pdu pdu;
        std::unique_ptr<SnmpTarget> target;
        PrepareSet(pdu, target, indexList, valueSource);
        if (!VtSNMPSession)
            VtRaise(-506);
        context = NewContext(0, completion, data);
        status = VtSNMPSession->set(pdu, *target, SnmpCallbackAdapter, context.get());
    }
    if (status != 0)
        RaiseMapped(status);
    context.release();  // the engine hands it back to SnmpCallbackAdapter
    ++Outstanding;
}
