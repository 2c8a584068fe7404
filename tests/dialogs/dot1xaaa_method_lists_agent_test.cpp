// The enable and login method-list forms against the simulated switch.
#include "dialogs/security/EnableMethodListUnit.h"
#include "dialogs/security/LoginMethodListUnit.h"
#include "platform/Dialogs.h"
#include "support/Dot1xAaaTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using aaa_test::Captions;
using aaa_test::ClickRow;
using aaa_test::ShortSets;
using ::testing::ElementsAre;

// Row instances of the simulated switch's lists: length-prefixed names.
const std::string Gamma = "5.103.97.109.109.97";
// Beta and Alpha follow the same pattern. The tests pass them to Row to build the OIDs they
// expect.
const std::string Beta = "4.98.101.116.97";
const std::string Alpha = "5.97.108.112.104.97";

class EnableMethodLists : public aaa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Form = std::make_unique<TEnableMethodForm>(nullptr);
        // The form reads its lists while it is built. Clearing the record afterwards leaves only
        // the test's writes.
        Switch->clearSetRecord();
    }
    void TearDown() override
    {
        Form.reset();
        DeviceFixture::TearDown();
    }
    // Maps k = 0 to 3 onto the four method combos; any other k indexes past the array.
    TComboBox *Type(int k) const
    {
        TComboBox *t[4] = {Form->Type1ComboBox, Form->Type2ComboBox, Form->Type3ComboBox, Form->Type4ComboBox};
        return t[k];
    }
    // Builds a cell's short OID, column and then instance, in the form ShortSets reports. For
    // example, Row("10", Gamma) is "12.5.4.1.10." followed by Gamma.
    std::string Row(const std::string &column, const std::string &instance) const
    {
        return "12.5.4.1." + column + "." + instance;
    }
    std::unique_ptr<TEnableMethodForm> Form;
    aaa_test::ScriptedBoxes Boxes;
};

TEST_F(EnableMethodLists, OpensWithTheListsAndTheNoSelectionState)
{
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("beta", "alpha"));
    // StaticText1 shows how many lists were read, two here.
    EXPECT_EQ(Form->StaticText1->Caption(), "2");
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    EXPECT_TRUE(Form->AddButton->Enabled());
    EXPECT_TRUE(Form->NameEdit->Enabled());
    EXPECT_EQ(Form->RowComboBox->Text(), "createAndGo");
    // Item 5 of each type combo is "local-enable"; the login form has "local" at the same index.
    EXPECT_EQ(Form->Type1ComboBox->Items()->Get(5), "local-enable");
}

TEST_F(EnableMethodLists, AddWritesTheSetMethodsAndLeavesOutUnsetOnes)
{
    Form->NameEdit->SetText("gamma");
    Type(0)->UserSelect(0);  // tacacs
    Type(1)->UserSelect(4);  // server-group
    Form->ServerGroupEdit2->SetText("grp1");
    Type(2)->UserSelect(7);  // other: never written
    // Methods 1 to 4 are written to columns 2, 4, 6 and 8, and a server group goes to the column
    // after its method, so method 2's group lands in column 5. The unset method 3 is skipped, and
    // column 10 closes the row with 4.
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // The combo index is not the written value: tacacs at item 0 is 1, server-group at 4 is 5.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", Gamma) + "=1", Row("4", Gamma) + "=5",
                                                Row("5", Gamma) + "=grp1", Row("10", Gamma) + "=4"));
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("beta", "alpha", "gamma"));
    EXPECT_EQ(Form->NameEdit->Text(), "");
}

TEST_F(EnableMethodLists, LocalFollowedByAMethodAsksAndNoWritesOnlyTheEffectiveOnes)
{
    Form->NameEdit->SetText("gamma");
    Type(0)->UserSelect(6);  // none
    Type(1)->UserSelect(3);  // radius
    Type(2)->UserSelect(0);  // tacacs
    Boxes.Answers = {IDNO};
    // Answering No sends the list but drops every method after the first local or none method.
    // Only column 2 is written, with none written as 8.
    Form->AddButton->Click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Method(s) after method local and none is(are) ineffective. Do you want to "
                                   "change your configurations?");
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", Gamma) + "=8", Row("10", Gamma) + "=4"));
}

TEST_F(EnableMethodLists, YesToTheQuestionSendsNothing)
{
    Form->NameEdit->SetText("gamma");
    Type(0)->UserSelect(5);  // local-enable
    // An empty method 2 does not stop the question, because a set method still follows the local
    // one.
    Type(2)->UserSelect(3);  // radius after an empty method 2
    Boxes.Answers = {IDYES};
    // Yes returns the user to editing, so nothing is sent.
    Form->AddButton->Click();
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(EnableMethodLists, LocalLastOrFollowedOnlyByUnsetMethodsIsNotQuestioned)
{
    Form->NameEdit->SetText("gamma");
    Type(0)->UserSelect(5);
    // Other counts as unset, so local-enable is in effect the last method. There is no question,
    // and local-enable is written as 7.
    Type(1)->UserSelect(7);  // other
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", Gamma) + "=7", Row("10", Gamma) + "=4"));
}

TEST_F(EnableMethodLists, AddRefusalsShowTheirMessageAndSendNothing)
{
    struct Case {
        const char *name;
        int rowStatus;
        const char *message;
    };
    const Case cases[] = {
        {"", 3, "Enable MethodList Name must be set."},
        {"beta", 3, "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name."},
        {"gamma", 0, "Row State must be createAndGo."},
    };
    for (const Case &c : cases) {
        Boxes.Shown.clear();
        Form->NameEdit->SetText(c.name);
        // Row status item 3 is createAndGo, the only status an Add accepts. Each case also selects
        // a type, so only the field under test causes the refusal.
        Form->RowComboBox->SetItemIndex(c.rowStatus);
        Type(0)->UserSelect(0);
        Form->AddButton->Click();
        ASSERT_EQ(Boxes.Shown.size(), 1u) << c.message;
        EXPECT_EQ(Boxes.Shown[0].Text, c.message);
    }
    // None of the refused Adds reached the switch.
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(EnableMethodLists, ANameDifferingOnlyInCaseIsAccepted)
{
    Form->NameEdit->SetText("Beta");
    Type(0)->UserSelect(0);
    Form->AddButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    // The duplicate-name check is case-sensitive. "Beta" gets an instance of its own, distinct
    // from Beta's.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", "4.66.101.116.97") + "=1", Row("10", "4.66.101.116.97") + "=4"));
}

TEST_F(EnableMethodLists, TheDefaultListCanBeEditedButNotDeleted)
{
    // These two values add a row that the next read lists as "default", with type column 6 and row
    // status 1.
    Switch->setValue("1.3.6.1.4.1.32473.12.5.4.1.2.7.100.101.102.97.117.108.116", "integer", "6");
    Switch->setValue("1.3.6.1.4.1.32473.12.5.4.1.10.7.100.101.102.97.117.108.116", "integer", "1");
    Form->GetButton->Click();
    ASSERT_NE(ClickRow(Form->ListView1, "default"), nullptr);
    // With default selected only Edit is allowed. Add and the name edit are locked as for any
    // selected row, while Delete is withheld only for default, as selecting beta shows.
    EXPECT_TRUE(Form->EditButton->Enabled());
    EXPECT_FALSE(Form->DeleteButton->Enabled());
    EXPECT_FALSE(Form->AddButton->Enabled());
    EXPECT_FALSE(Form->NameEdit->Enabled());
    ASSERT_NE(ClickRow(Form->ListView1, "beta"), nullptr);
    EXPECT_TRUE(Form->DeleteButton->Enabled());
}

TEST_F(EnableMethodLists, EditWithDestroyOnTheDefaultListSendsNothingAndSaysSo)
{
    const std::string def = "7.100.101.102.97.117.108.116";
    Switch->setValue("1.3.6.1.4.1.32473.12.5.4.1.2." + def, "integer", "6");
    Switch->setValue("1.3.6.1.4.1.32473.12.5.4.1.10." + def, "integer", "1");
    Form->GetButton->Click();
    Switch->clearSetRecord();
    ASSERT_NE(ClickRow(Form->ListView1, "default"), nullptr);
    // Item 5 of the row status combo is destroy.
    Form->RowComboBox->SetItemIndex(5);  // destroy
    // The form refuses this by itself: no SET and no message box, only the panel text, and default
    // stays in the list.
    Form->EditButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(Switch->setRecord().empty());
    EXPECT_EQ(aaa_test::PanelText(Form->StatusBar1), "The method list \"default\" cannot be deleted.");
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("beta", "alpha", "default"));
}

// A row click empties the server-group edits; an Edit of the unchanged row keeps the device's group.
TEST_F(EnableMethodLists, AnEmptyServerGroupIsLeftOutOfTheEdit)
{
    Switch->setValue("1.3.6.1.4.1.32473.12.5.4.1.2." + Beta, "integer", "5");  // server-group
    // Before the read, beta is given a server-group method with the group grp1 on the device.
    Switch->setValue("1.3.6.1.4.1.32473.12.5.4.1.3." + Beta, "string", "grp1");
    Form->GetButton->Click();
    Switch->clearSetRecord();
    ASSERT_NE(ClickRow(Form->ListView1, "beta"), nullptr);
    ASSERT_EQ(Type(0)->Text(), "server-group");
    ASSERT_EQ(Form->ServerGroupEdit1->Text(), "");
    // An Edit with the group edit still empty writes the type but not column 3, so grp1 survives
    // on the device.
    Form->EditButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    const auto sets = ShortSets(*Switch);
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.front(), Row("2", Beta) + "=5");
    for (const std::string &set : sets)
        EXPECT_NE(set.rfind(Row("3", Beta), 0), 0u) << set;
    // A typed group is still written.
    Switch->clearSetRecord();
    ASSERT_NE(ClickRow(Form->ListView1, "beta"), nullptr);
    // A group typed after selecting the row is written to column 3.
    Form->ServerGroupEdit1->SetText("grp2");
    Form->EditButton->Click();
    EXPECT_THAT(ShortSets(*Switch), ::testing::Contains(Row("3", Beta) + "=grp2"));
}

TEST_F(EnableMethodLists, EditRewritesTheMethodsButNeverTheRowStatus)
{
    ASSERT_NE(ClickRow(Form->ListView1, "beta"), nullptr);
    Type(0)->UserSelect(3);  // radius
    Type(1)->UserSelect(6);  // none
    Type(2)->UserSelect(7);
    Type(3)->UserSelect(7);
    // Methods 3 and 4 set to other are left out of the write, and Edit never sends column 10.
    // Afterwards the form is back in its no-selection state.
    Form->EditButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", Beta) + "=4", Row("4", Beta) + "=8"));
    EXPECT_FALSE(Form->EditButton->Enabled());
    EXPECT_TRUE(Form->AddButton->Enabled());
}

TEST_F(EnableMethodLists, EditWithDestroyDeletesWithoutTheQuestion)
{
    ASSERT_NE(ClickRow(Form->ListView1, "alpha"), nullptr);
    Type(1)->UserSelect(3);  // would be questioned after a local method
    // With destroy the method checks are skipped and the Edit acts as a Delete: it writes method 1
    // and row status 6.
    Form->RowComboBox->SetItemIndex(5);
    Form->EditButton->Click();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", Alpha) + "=1", Row("10", Alpha) + "=6"));
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("beta"));
}

TEST_F(EnableMethodLists, DeleteWritesTheFirstTypeAndDestroy)
{
    ASSERT_NE(ClickRow(Form->ListView1, "beta"), nullptr);
    Form->DeleteButton->Click();
    // Delete ignores the shown methods: it writes only column 2 as 1 and destroy, and the counter
    // follows the read down to 1.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", Beta) + "=1", Row("10", Beta) + "=6"));
    EXPECT_THAT(Captions(Form->ListView1), ElementsAre("alpha"));
    EXPECT_EQ(Form->StaticText1->Caption(), "1");
}

TEST_F(EnableMethodLists, AFailedSetGoesToPanelZeroAndLeavesNoColumnExcluded)
{
    Switch->genErrSubtree("1.3.6.1.4.1.32473.12.5.4");
    Form->NameEdit->SetText("gamma");
    Type(0)->UserSelect(0);
    Form->AddButton->Click();
    // The refused Add reports on panel 0; the next Add must still write every column.
    EXPECT_FALSE(aaa_test::PanelText(Form->StatusBar1).empty());
    Switch->clearFaults();
    Form->NameEdit->SetText("delta");
    Form->RowComboBox->SetItemIndex(3);
    for (int k = 0; k < 4; ++k)
        Type(k)->UserSelect(0);
    Form->AddButton->Click();
    const std::string delta = "5.100.101.108.116.97";
    // With all four types set to tacacs, columns 2, 4, 6 and 8 each get 1 and column 10 gets 4, so
    // the failure left no column out of later writes.
    EXPECT_THAT(ShortSets(*Switch), ElementsAre(Row("2", delta) + "=1", Row("4", delta) + "=1", Row("6", delta) + "=1",
                                                Row("8", delta) + "=1", Row("10", delta) + "=4"));
}

TEST_F(EnableMethodLists, RefreshOfAnEmptyTableShowsTheCounterZero)
{
    Switch->removeSubtree("1.3.6.1.4.1.32473.12.5.4");
    Form->GetButton->Click();
    EXPECT_EQ(Form->ListView1->Items()->Count(), 0);
    // An empty walk still updates the counter, to 0.
    EXPECT_EQ(Form->StaticText1->Caption(), "0");
}

TEST_F(EnableMethodLists, SelectingARowEmptiesEveryServerGroupEdit)
{
    ASSERT_NE(ClickRow(Form->ListView1, "beta"), nullptr);
    // Selecting a row empties the server-group edits rather than showing the device's group.
    EXPECT_EQ(Form->ServerGroupEdit1->Text(), "");
}

class LoginMethodLists : public aaa_test::DeviceFixture {};

TEST_F(LoginMethodLists, OpensCaptionedAndAddsWithItsOwnTableAndLocalOption)
{
    aaa_test::ScriptedBoxes boxes;
    auto form = std::make_unique<TLoginMethodListForm>(nullptr);
    EXPECT_EQ(form->Caption(), "Login Method List: 127.0.0.1");
    EXPECT_EQ(form->ComboBoxType1->Items()->Get(5), "local");
    Switch->clearSetRecord();
    form->ListnameEdit->SetText("gamma");
    form->ComboBoxType1->UserSelect(5);
    form->AddButton->Click();
    EXPECT_THAT(ShortSets(*Switch), ElementsAre("12.5.3.1.2." + Gamma + "=6", "12.5.3.1.10." + Gamma + "=4"));
    form->ListnameEdit->SetText("");
    form->AddButton->Click();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    // The empty-name refusal uses the login form's own wording and sends nothing more.
    EXPECT_EQ(boxes.Shown[0].Text, "AAC Login Method List Name must be set.");
}

}  // namespace
