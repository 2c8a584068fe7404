/*
 * Checks that VtOptionList writes its captions into platform combo boxes and radio groups in table
 * order and selects an item by text. Filling first clears whatever the control held. Selecting
 * tries the captions, ignoring case, before the values, and sets the index to -1 when nothing
 * matches.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/StdCtrls.h"
#include "snmp_access/util/VtOptionList.h"

namespace {

// The {0, nullptr} row ends the table and is not an item.
constexpr VtOptionDesc EnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};

TEST(OptionListControls, FillReplacesTheItemsInListOrder)
{
    VtOptionList list(EnabledDisabled);
    auto combo = std::make_unique<TComboBox>(nullptr);
    combo->Items()->Add("stale");
    list.FillComboBox(combo.get());
    ASSERT_EQ(combo->Items()->Count(), 2);
    EXPECT_EQ(combo->Items()->Get(0), "enabled");
    EXPECT_EQ(combo->Items()->Get(1), "disabled");

    auto group = std::make_unique<TRadioGroup>(nullptr);
    group->Items()->Add("stale");
    list.FillRadioGroup(group.get());
    ASSERT_EQ(group->Items()->Count(), 2);
    EXPECT_EQ(group->Items()->Get(1), "disabled");

    // A null table gives no items, and filling from it still clears the control.
    VtOptionList empty(nullptr);
    empty.FillComboBox(combo.get());
    EXPECT_EQ(combo->Items()->Count(), 0);
}

TEST(OptionListControls, SelectByCaptionThenValue)
{
    VtOptionList list(EnabledDisabled);
    auto combo = std::make_unique<TComboBox>(nullptr);
    auto group = std::make_unique<TRadioGroup>(nullptr);
    list.FillComboBox(combo.get());
    list.FillRadioGroup(group.get());
    const struct {
        const char *text;
        int index;
    } cases[] = {
        {"2", 1}, {"enabled", 0}, {"DISABLED", 1}, {"1", 0}, {"7", -1}, {"(NULL)", -1}, {"", -1},
    };
    for (const auto &c : cases) {
        // Starting each case at index 0 shows that a miss sets -1 rather than keeping the old
        // selection.
        combo->SetItemIndex(0);
        list.SelectInComboBox(combo.get(), c.text);
        EXPECT_EQ(combo->ItemIndex(), c.index) << c.text;
        group->SetItemIndex(0);
        list.SelectInRadioGroup(group.get(), c.text);
        EXPECT_EQ(group->ItemIndex(), c.index) << c.text;
    }
}

TEST(OptionListControls, CaptionWinsOverAValueOfTheSameText)
{
    // "2" is the caption of the first item and the value of the second.
    constexpr VtOptionDesc table[] = {{1, "2"}, {2, "two"}, {0, nullptr}};
    VtOptionList list(table);
    auto combo = std::make_unique<TComboBox>(nullptr);
    list.FillComboBox(combo.get());
    // "2" is the caption of item 0, and the caption match is found before the value match at item
    // 1.
    list.SelectInComboBox(combo.get(), "2");
    EXPECT_EQ(combo->ItemIndex(), 0);
}

}  // namespace
