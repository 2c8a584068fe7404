// Linked into every agent test binary whose requests go through the program's session: the
// floor is in place before any test (or the main window a test makes) sends a request.
#include "support/TestTimeouts.h"

namespace {

const bool FloorSet = (VtSNMPTimeoutFloor = vt_test::kAgentTestTimeoutFloor, true);

}  // namespace
