/*
 * Fills a combo box or radio group with the list's captions in list order, so a control index is
 * also a list index. It also selects the item matching a caption or a value text.
 */
#include "snmp_access/util/VtOptionList.h"

#include "platform/StdCtrls.h"

void VtOptionList::FillComboBox(TComboBox *combo) const
{
    TStrings *items = combo->Items();
    // Cleared first so that a second fill replaces the items instead of appending duplicates.
    items->Clear();
    for (const VtOptionItem &item : Items)
        items->Add(item.Caption);
}

void VtOptionList::FillRadioGroup(TRadioGroup *group) const
{
    TStrings *items = group->Items();
    items->Clear();
    for (const VtOptionItem &item : Items)
        items->Add(item.Caption);
}

// The text may be a caption or a value; a caption is tried first.
void VtOptionList::SelectInComboBox(TComboBox *combo, const std::string &text) const
{
    combo->SetItemIndex(IndexOfCaption(text));
    // When no caption matches, -1 was set; the value lookup then decides, and it may set -1 again.
    if (combo->ItemIndex() < 0)
        combo->SetItemIndex(IndexOfValue(text));
}

void VtOptionList::SelectInRadioGroup(TRadioGroup *group, const std::string &text) const
{
    group->SetItemIndex(IndexOfCaption(text));
    if (group->ItemIndex() < 0)
        group->SetItemIndex(IndexOfValue(text));
}
