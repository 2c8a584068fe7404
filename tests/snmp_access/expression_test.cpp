/*
 * Checks the expression helpers: EvalNumber's arithmetic, EvalCondition's text comparisons joined
 * by &, | and !, and the splitting and unquoting they rely on. It also checks SubstituteVars,
 * which replaces $n references with values from a var list, ApplyExpression, which evaluates an
 * item's get or set expression and stores the result in that item's syntax, and AcceptRow, which
 * filters a row by a condition. A fixture builds a seven-item list that the later tests read and
 * change. Errors are checked by their HelpContext codes: -1, -512 and -513.
 */
#include "snmp_access/VtExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/DateTime.h"
#include "snmp_access/VtSNMPMessages.h"

namespace {

using namespace VtSyntax;

// Returns the HelpContext of a raised VtException, or 0 when nothing is raised.
int RaisedCode(const std::function<void()> &f) {
    try {
        f();
    } catch (const VtException &e) {
        return e.HelpContext;
    }
    return 0;
}

// Every test item shares one OID and is read-write; only syntax, value and option list vary.
VtSNMPVarItem Item(int32_t syntax, const std::string &value, VtOptionList *options = nullptr) {
    VtSNMPVarItem item;
    item.OID = "1.3.6.1.4.1.99.1";
    item.Syntax = syntax;
    item.Access = VtAccess::readwrite;
    item.Value = value;
    item.Options = options;
    return item;
}

// + and - bind looser than * and /, and within a level the right side groups first: "2*3+4" gives
// 6+4, while "10-2-3" gives 10-(2-3).
TEST(EvalNumberTest, GroupsToTheRight) {
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"2*3+4", 10},
        {"10-2-3", 11},       // 10 - (2 - 3)
        {"", 0},
        {"-5", -5},           // empty left side is 0
        {"(10-2)-3", 5},
        {"((1+2))*3", 9},
        {"2*3*4", 24},
        {"8/2/2", 8},         // 8 / (2 / 2)
        {"1+2*3", 7},
        {"  7.5 ", 7.5},
        {"abc", 0},
        {"3(", 3},            // an unmatched "(" is an ordinary character
        {"1.5e2+1", 151},
        {"100/4", 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(c.value, EvalNumber(c.text));
    }
}

TEST(EvalNumberTest, NowAndDivisionByZero) {
    const double before = Now();
    const double now = EvalNumber("now");
    EXPECT_GE(now, before);
    EXPECT_LE(now - before, 1.0);
    // "now" is matched without regard to case.
    EXPECT_NEAR(EvalNumber("NOW+1") - now, 1.0, 0.01);
    // Division by zero gives infinity instead of raising.
    EXPECT_TRUE(std::isinf(EvalNumber("1/0")));
}

// Comparisons are of text, so "9">"10" holds because '9' sorts after '1'.
TEST(EvalConditionTest, Conditions) {
    const struct {
        const char *text;
        bool result;
    } cases[] = {
        {"true", true},
        {"FALSE", false},
        {"!false", true},
        {"1=1", true},
        {"1<>1", false},
        {"9>10", true},                // texts, not numbers
        {"10<9", true},
        {"abc>=abc", true},
        {"abc<=abd", true},
        {" a = a ", true},              // sides are trimmed
        {"\"x\"=x", true},              // and unquoted
        {"1=1&2=3", false},
        {"1=2|2=2", true},
        {"1=2|2=3", false},
        {"(1=2|2=2)&3=3", true},
        {"\"a&b\"=\"a&b\"", true},       // & inside the first quoted text is compared as text
        {"\"a|b\"<>\"c\"", true},
        {"!(1=2)", true},
        {"((true))", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.result, EvalCondition(c.text));
    }
}

TEST(EvalConditionTest, BareWordsRaiseBadLogicOperand) {
    // Only an exact true or false counts as a bare word: a leading space or a number raises -1.
    for (const char *text : {"maybe", "", " true", "1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(-1, RaisedCode([&] { EvalCondition(text); }));
    }
}

TEST(EvalConditionTest, SplitAndUnquote) {
    std::string left = "L", right = "R";
    // With no operator found, -1 is returned and both outputs keep their old values.
    EXPECT_EQ(-1, SplitAtOperator({"<>", "="}, "abc", left, right));
    EXPECT_EQ("L", left);
    EXPECT_EQ("R", right);
    // The operators are tried in list order, so ">=" (index 1) wins over ">" and "=".
    EXPECT_EQ(1, SplitAtOperator({"<>", ">=", "<=", ">", "<", "="}, "a>=b", left, right));
    EXPECT_EQ("a", left);
    EXPECT_EQ("b", right);
    EXPECT_EQ("ab", Unquote("\"ab\""));
    // Quotes are removed only as a matching pair; a lone quote stays.
    EXPECT_EQ("\"ab", Unquote("\"ab"));
    EXPECT_EQ("", Unquote(""));
    EXPECT_EQ("\"", Unquote("\""));
    EXPECT_EQ("", Unquote("\"\""));
}

class ExpressionListTest : public ::testing::Test {
protected:
    // Option values with their captions, ended by a null caption row.
    static constexpr VtOptionDesc kTable[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
    VtOptionList options{kTable};
    VtSNMPVarList list;

    void SetUp() override {
        list.ItemType = MVT_FMV;
        list.Items = {
            Item(integer, "10"),          // $0
            Item(boolean, "true"),        // $1
            Item(timeticks, "1:00:00.00"),// $2
            Item(displaystr, "Port 1"),   // $3
            Item(integer, "disabled", &options),  // $4
            Item(integer, "(NULL)"),      // $5
            Item(gauge_, "7"),            // $6
        };
    }
    static constexpr int32_t gauge_ = guage;
};

TEST_F(ExpressionListTest, SubstituteVars) {
    EXPECT_EQ("no reference", SubstituteVars(list, "no reference", false));
    EXPECT_EQ("10+1", SubstituteVars(list, "$0+1", false));
    EXPECT_EQ("10+1", SubstituteVars(list, "$+1", false));  // no digits: item 0
    EXPECT_EQ("1*7", SubstituteVars(list, "$1*$6", false));
    // Timeticks become hundredths of a second: one hour is 3600 s times 100, which gives 360000.
    EXPECT_EQ("360000", SubstituteVars(list, "$2", false));
    EXPECT_EQ("2", SubstituteVars(list, "$4", false));      // a caption stands for its value
    EXPECT_EQ("\"Port 1\"=x", SubstituteVars(list, "$3=x", true));
    EXPECT_EQ("10+10", SubstituteVars(list, "#0+#", false, '#'));
    // Display text cannot stand in an unquoted expression, while a "(NULL)" value raises -512.
    EXPECT_EQ(-513, RaisedCode([&] { SubstituteVars(list, "$3", false); }));
    EXPECT_EQ(-512, RaisedCode([&] { SubstituteVars(list, "$5", true); }));
    EXPECT_EQ(-513, RaisedCode([&] { SubstituteVars(list, "$7", true); }));
    // An index too long to fit raises -513, the same as an index past the seven items.
    EXPECT_EQ(-513, RaisedCode([&] { SubstituteVars(list, "$99999999999999999999", true); }));
}

TEST_F(ExpressionListTest, MarkersInsideValuesAreNotReferences) {
    // The substituted value is not scanned again, so a marker inside it stays as text.
    list.Item(3)->Value = "$3";  // once rescanned, this would never end
    EXPECT_EQ("\"$3\"", SubstituteVars(list, "$3", true));
    EXPECT_TRUE(AcceptRow(list, "$3=$3"));
}

TEST_F(ExpressionListTest, ApplyExpressionBySyntax) {
    // No expression: the value stays.
    ApplyExpression(list, 0, 1);
    ApplyExpression(list, 0, 0);
    EXPECT_EQ("10", list.Item(0)->Value);

    list.Item(0)->GetExpression = "$0*2+1";
    list.Item(0)->SetExpression = "($0-1)/2";
    // A flag of 1 runs GetExpression and 0 runs SetExpression: 10*2+1 gives 21, and (21-1)/2
    // brings it back to 10.
    ApplyExpression(list, 0, 1);
    EXPECT_EQ("21", list.Item(0)->Value);
    ApplyExpression(list, 0, 0);
    EXPECT_EQ("10", list.Item(0)->Value);

    const struct {
        int32_t syntax;
        const char *expression;
        const char *value;
    } cases[] = {
        {boolean, "0", "false"},
        {boolean, "0.5", "true"},
        {integer, "7.9", "7"},
        {integer, "0-7.9", "-7"},
        {integer, "4294967295", "-1"},       // cut to 32 bits
        {integer, "1/0", "-1"},              // infinite: no undefined conversion
        {guage, "3000000000", "3000000000"},
        {counter, "4294967296", "0"},
        {uinteger, "12.7", "12"},
        {timeticks, "372304", "1:02:03.04"},
        {counter64, "4294967296*2", "8589934592"},
        {counter64, "0-1", "0"},
        {double_, "1/4", "0.25"},
        {bcdatetime, "38982.5", "2006/09/22 12:00:00 pm"},
    };
    // Integer results are cut toward zero and wrapped to their width, timeticks 372304 becomes
    // 1:02:03.04, and counter64 clamps a negative result to 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expression);
        VtSNMPVarList one;
        one.Items = {Item(c.syntax, "x")};
        one.Item(0)->GetExpression = c.expression;
        ApplyExpression(one, 0, 1);
        EXPECT_EQ(c.value, one.Item(0)->Value);
    }
}

TEST_F(ExpressionListTest, ApplyExpressionErrors) {
    list.Item(3)->GetExpression = "1";
    // A display string has no number form, so any expression on it raises -513.
    EXPECT_EQ(-513, RaisedCode([&] { ApplyExpression(list, 3, 1); }));  // display string has no number form
    list.Item(0)->SetExpression = "$5+1";
    EXPECT_EQ(-512, RaisedCode([&] { ApplyExpression(list, 0, 0); }));
    list.Item(0)->SetExpression = "$3+1";
    EXPECT_EQ(-513, RaisedCode([&] { ApplyExpression(list, 0, 0); }));
}

TEST_F(ExpressionListTest, ResultGoesThroughOptionList) {
    list.Item(4)->GetExpression = "$4-1";
    // 2-1 gives 1, which the option table turns back into "enabled".
    ApplyExpression(list, 4, 1);
    EXPECT_EQ("enabled", list.Item(4)->Value);
}

TEST_F(ExpressionListTest, AcceptRow) {
    EXPECT_TRUE(AcceptRow(list, ""));
    list.Item(5)->Value = "(NULL)";
    EXPECT_TRUE(AcceptRow(list, ""));  // nothing is evaluated for an empty filter
    EXPECT_TRUE(AcceptRow(list, "$0=10"));
    // The boolean true is substituted as 1, so "$1=0" is false and the & fails.
    EXPECT_FALSE(AcceptRow(list, "$0=10&$1=0"));
    EXPECT_TRUE(AcceptRow(list, "$3=\"Port 1\""));
    EXPECT_TRUE(AcceptRow(list, "$3<>Port 2|$0=1"));
    EXPECT_TRUE(AcceptRow(list, "$4=2"));
    EXPECT_EQ(-512, RaisedCode([&] { AcceptRow(list, "$5=1"); }));
    // A value alone is not a comparison, so it raises -1.
    EXPECT_EQ(-1, RaisedCode([&] { AcceptRow(list, "$0"); }));
}

}  // namespace
