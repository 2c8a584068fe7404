// The two read-only 802.1X counter viewers against the simulated switch.
#include "dialogs/security/DiagnosticsInformationFormUnit.h"
#include "dialogs/security/MacStatisticTableFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/Dot1xAaaTestSupport.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using aaa_test::Rows;

class CounterViews : public aaa_test::DeviceFixture {};

std::string LastLine(TMemo *Memo)
{
    const int n = Memo->Lines()->Count();
    return n ? Memo->Lines()->Get(n - 1) : std::string();
}

TEST_F(CounterViews, DiagnosticsOpenWithOneRowPerMacAndEveryColumn)
{
    auto form = std::make_unique<TDiagnosticsInformationForm>(nullptr);
    // Rows returns each list item as a vector of cell texts, indexed as rows[item][column], so
    // rows[0][2] sits under the "Enters Connecting" column checked above.
    const auto rows = Rows(form->ListView1);
    ASSERT_EQ(rows.size(), 24u);  // two MAC addresses on twelve ports
    EXPECT_EQ(form->ListView1->Columns()->Count(), 20);
    EXPECT_EQ(form->ListView1->Columns()->Items(2)->Caption(), "Enters Connecting");
    EXPECT_EQ(rows[0][2], "1017");
    EXPECT_EQ(rows[0][1], "1");
    EXPECT_EQ(rows[12][2], "13017");
    EXPECT_NE(LastLine(form->Memo1).find("(VtSNMP++) Ok!"), std::string::npos);
    // Opening the view only reads: the switch has recorded no SET.
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(CounterViews, StatisticsOpenWithTheEapolColumns)
{
    auto form = std::make_unique<TMacStatisticTableForm>(nullptr);
    const auto rows = Rows(form->ListView1);
    ASSERT_EQ(rows.size(), 24u);  // two MAC addresses on twelve ports
    EXPECT_EQ(form->ListView1->Columns()->Count(), 14);
    EXPECT_EQ(form->ListView1->Columns()->Items(13)->Caption(), "Last Eapol Frame Source");
    EXPECT_EQ(rows[0][2], "1015");
}

TEST_F(CounterViews, NoAuthenticatingMacGivesAnEmptyListAndTheOkLine)
{
    // With the subtree removed the walk finds no entries, yet the memo still ends with the Ok
    // line. The timeout test below must not produce that same result.
    Switch->removeSubtree("1.3.6.1.4.1.32473.12.3.6");
    auto form = std::make_unique<TDiagnosticsInformationForm>(nullptr);
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_NE(LastLine(form->Memo1).find("(VtSNMP++) Ok!"), std::string::npos);
}

TEST_F(CounterViews, ARefreshThatTimesOutSaysSoInTheMemo)
{
    // The same for both views: an empty list must not read as "no authenticating MAC address".
    auto check = [&](auto form) {
        // The lambda takes the form by value, so each view is destroyed when its check returns.
        // The line count is taken before the stall, when the opening read has already logged its
        // line.
        const int lines = form->Memo1->Lines()->Count();
        const vt_test::ProductTimeouts silent;  // the stalled read goes unanswered
        Switch->stallSubtree("1.3.6.1.4.1.32473.12.3.6");
        aaa_test::ScriptedBoxes boxes;
        form->Button1->Click();
        EXPECT_EQ(form->ListView1->Items()->Count(), 0);
        // A failed refresh adds exactly one memo line, and that line starts with "Get: " but lacks
        // "Ok!".
        ASSERT_EQ(form->Memo1->Lines()->Count(), lines + 1);
        EXPECT_EQ(LastLine(form->Memo1).rfind("Get: ", 0), 0u) << LastLine(form->Memo1);
        EXPECT_EQ(LastLine(form->Memo1).find("Ok!"), std::string::npos) << LastLine(form->Memo1);
        EXPECT_TRUE(boxes.Shown.empty());
        // Clearing the stall here lets the second view, built only after this check returns, open
        // against a switch that answers.
        Switch->clearFaults();
    };
    {
        SCOPED_TRACE("statistics");
        check(std::make_unique<TMacStatisticTableForm>(nullptr));
    }
    {
        SCOPED_TRACE("diagnostics");
        check(std::make_unique<TDiagnosticsInformationForm>(nullptr));
    }
}

TEST_F(CounterViews, RefreshWhileAWalkRunsStartsNoSecondWalk)
{
    auto form = std::make_unique<TDiagnosticsInformationForm>(nullptr);
    const int lines = form->Memo1->Lines()->Count();
    form->Binder->Busy = 1;  // as while rows of a running walk let the click in
    // With the binder flagged busy the click is ignored: no memo line is added and the 24 rows
    // stay.
    form->Button1->Click();
    form->Binder->Busy = 0;
    EXPECT_EQ(form->Memo1->Lines()->Count(), lines);
    EXPECT_EQ(form->ListView1->Items()->Count(), 24);
}

}  // namespace
