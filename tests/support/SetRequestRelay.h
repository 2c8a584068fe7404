// A loopback UDP relay in front of the simulated switch's snmpd. It passes every datagram on
// unchanged, each client through its own socket so that snmpd sees one peer per client and the
// replies find their way back, and keeps each SNMPv1/v2c SET request it passes: the agent's
// own record (sets.log) holds the accepted varbinds one by one, without the request they came
// in. SNMPv3 messages are passed on unread (their PDU is encrypted or authenticated).
#pragma once

#include "support/SimSwitch.h"

#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <netinet/in.h>

namespace vt_test {

class SetRequestRelay {
public:
    // Listens on a free port of 127.0.0.1 and relays to agentPort there. Throws
    // std::runtime_error when it has no socket.
    explicit SetRequestRelay(int agentPort);
    ~SetRequestRelay();   // stops relaying and closes every socket
    SetRequestRelay(const SetRequestRelay&) = delete;
    SetRequestRelay& operator=(const SetRequestRelay&) = delete;

    int port() const { return port_; }
    std::vector<SimSetRequest> requests() const;
    void clear();

private:
    struct Client {
        sockaddr_in address;
        int socket;   // connected to the agent
    };

    void run();
    void fromClient();
    void fromAgent(const Client& client);
    void keep(size_t client, const unsigned char* data, size_t length);

    int agentPort_;
    int port_ = 0;
    int front_ = -1;
    int wake_[2] = {-1, -1};   // written to stop the thread
    std::vector<Client> clients_;   // only the relay thread touches them
    mutable std::mutex mutex_;
    std::vector<SimSetRequest> requests_;
    std::set<std::pair<size_t, long>> seen_;   // (client, request id): a retry is one request
    std::thread thread_;
};

}  // namespace vt_test
