// A small SNMP v1/v2c agent over a fixed set of objects, built on the hand-made responder:
// GET and GET-NEXT answered as an agent answers them, the end of its MIB included. Past
// the last object a v1 agent fails the whole request with noSuchName, its error-index
// naming the first binding that ran out and the request's bindings echoed; a v2c agent
// answers that binding with endOfMibView. Tests use it for tables that end the MIB.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/CraftedAgent.h"

namespace vt_test {

class MibAgent {
public:
    // (dotted identifier, encoded value as CraftedAgent builds it), in any order.
    using Objects = std::vector<std::pair<std::string, std::string>>;

    explicit MibAgent(const Objects &objects);
    MibAgent(const MibAgent &) = delete;
    MibAgent &operator=(const MibAgent &) = delete;

    int port() const { return agent_.port(); }
    std::string endpoint() const { return "127.0.0.1:" + std::to_string(port()); }
    int requests() const { return agent_.requests(); }
    std::vector<CraftedAgent::Request> received() const { return agent_.received(); }

private:
    using Name = std::vector<unsigned long>;
    std::string Answer(const CraftedAgent::Request &request) const;

    std::vector<std::pair<Name, std::pair<std::string, std::string>>> objects_;  // sorted, fixed
    CraftedAgent agent_;
};

}  // namespace vt_test
