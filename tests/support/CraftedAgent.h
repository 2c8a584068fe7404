// A hand-made SNMP responder for replies no real agent sends: a UDP socket on 127.0.0.1
// at a free port, served by a thread of its own, that answers each request with whatever
// bytes the test's answer function builds (nothing when it returns an empty text). It
// speaks v1, v2c and v3 at noAuthNoPriv. The helpers build the usual reply around crafted
// fields, such as an error-status outside the protocol's range.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vt_test {

class CraftedAgent {
public:
    // What arrived, as far as the message can be read.
    struct Request {
        long version = -1;       // 0 v1, 1 v2c, 3 v3
        std::string community;
        // v3: the message ID, the engine ID and user of the security parameters (an empty
        // engine ID asks for discovery) and the context.
        long messageId = 0;
        std::string engineId;
        std::string userName;
        std::string contextEngineId;
        std::string contextName;
        int pduType = 0;         // 0xA0 get, 0xA1 get-next, 0xA3 set
        long requestId = 0;
        std::vector<std::string> oids;  // dotted, without a leading dot
        std::string bytes;       // the whole datagram
    };
    using Answer = std::function<std::string(const Request &)>;

    // Throws std::runtime_error when no socket can be had.
    explicit CraftedAgent(Answer answer);
    ~CraftedAgent();
    CraftedAgent(const CraftedAgent &) = delete;
    CraftedAgent &operator=(const CraftedAgent &) = delete;

    int port() const { return port_; }
    // Requests read so far (malformed ones included).
    int requests() const { return requests_.load(); }
    // The requests that could be read, in order.
    std::vector<Request> received() const;

    // BER pieces for building replies.
    static std::string Tlv(uint8_t type, const std::string &content);
    static std::string Integer(long value, uint8_t type = 0x02);
    static std::string OctetString(const std::string &text);
    static std::string ObjectId(const std::string &dotted);
    static std::string Null();

    // A Response-PDU message for request: its version, community and request ID, the
    // given error-status and error-index, and one binding per (identifier, encoded value).
    static std::string Response(const Request &request, long errorStatus, long errorIndex,
                                const std::vector<std::pair<std::string, std::string>> &bindings);
    // The same, with every requested identifier bound to the same encoded value.
    static std::string Echo(const Request &request, long errorStatus, long errorIndex, const std::string &value);

    // A v3 message at noAuthNoPriv: the encoded version, the content of its global data, the
    // security parameters of engineId and userName, and the encoded scoped PDU.
    static std::string V3Message(const std::string &version, const std::string &globalData,
                                 const std::string &engineId, const std::string &userName,
                                 const std::string &scopedPdu);
    // Sound global data for a reply to the message messageId.
    static std::string V3GlobalData(long messageId);
    // The answer to a v3 discovery request: a report of an unknown engine ID from engineId.
    static std::string DiscoveryReport(const Request &request, const std::string &engineId);

    // Reads a v1/v2c message, or a v3 one whose scoped PDU travels in clear; false when
    // it is neither.
    static bool Parse(const std::string &bytes, Request &request);

private:
    void Serve();

    Answer answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::vector<Request> received_;
    std::thread thread_;
};

}  // namespace vt_test
