// Linked into every agent test binary whose requests go through the program's session: the
// floor is in place before any test (or the main window a test makes) sends a request, and the
// modal watch knows when the program waits on the device.
#include "snmp_access/SnmpEngine.h"
#include "support/ModalWatch.h"
#include "support/TestTimeouts.h"

namespace {

const bool FloorSet = (VtSNMPTimeoutFloor = vt_test::kAgentTestTimeoutFloor, true);

const bool WorkSeen = (modal_watch::SetProgramWorking([] { return VtSNMPSession && VtSNMPSession->pending() != 0; }),
                       true);

}  // namespace
