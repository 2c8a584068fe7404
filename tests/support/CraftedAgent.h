// A hand-made SNMP v1/v2c responder for replies no real agent sends: a UDP socket on
// 127.0.0.1 at a free port, served by a thread of its own, that answers each request
// with whatever bytes the test's answer function builds (nothing when it returns an
// empty text). The helpers build the usual reply around crafted fields, such as an
// error-status outside the protocol's range.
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
    // What arrived, as far as a v1/v2c message can be read.
    struct Request {
        long version = -1;       // 0 v1, 1 v2c
        std::string community;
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

    // Reads a v1/v2c message; false when it is not one.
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
