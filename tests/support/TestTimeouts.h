// Time-outs of the requests agent tests send. Every agent test binary starts with a floor of
// several seconds under each request's time-out (AgentTimeouts.cpp), so a machine loaded by other
// work still answers in time. A test about time-outs keeps the program's own time-outs with
// ProductTimeouts and makes the agent silent (SimSwitch::stallSubtree) or stops it: nothing then
// answers, whatever the machine's speed.
#pragma once

#include "snmp_access/VtSNMPSession.h"

#include <cstdint>

namespace vt_test {

// Hundredths of a second: a request not answered in 5 s (twice, with its retry) has failed.
inline constexpr int32_t kAgentTestTimeoutFloor = 500;

// The program's own time-outs (and those a test sets) for the guard's life.
class ProductTimeouts {
public:
    ProductTimeouts() : FSaved(VtSNMPTimeoutFloor) { VtSNMPTimeoutFloor = 0; }
    ~ProductTimeouts() { VtSNMPTimeoutFloor = FSaved; }
    ProductTimeouts(const ProductTimeouts &) = delete;
    ProductTimeouts &operator=(const ProductTimeouts &) = delete;

private:
    int32_t FSaved;
};

}  // namespace vt_test
