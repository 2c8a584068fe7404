/*
 * Starts the standalone switch session and sets stack mode to disabled before each test.
 */
#include "support/L3SysTestSupport.h"

namespace l3_test {

void L3Fixture::SetUp()
{
    StartSession("standalone");
    Main->ST_StackMode->SetCaption("disabled");
}

}  // namespace l3_test
