/*
 * Clicks the list row matching a caption and second column, or records a test failure when none
 * matches.
 */
#include "support/AclTestSupport.h"

namespace acl_test {

void AclAgentTest::ClickRow(TListView *List, const std::string &Caption, const std::string &Second)
{
    if (TListItem *row = gui_test::FindRow(List, Caption, Second))
        gui_test::ClickItem(List, row);
    else
        ADD_FAILURE() << "no row " << Caption << " " << Second;
}

}  // namespace acl_test
