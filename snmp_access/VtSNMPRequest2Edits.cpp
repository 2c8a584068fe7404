/*
 * Binds items of the request's variable list to form controls and, optionally, to a report list
 * view that gets one row per delivered reply. Each binding records an item index, a part offset
 * and syntax, an optional option list and its controls. Secret items show a password character in
 * bound edits and a mask in the list view; each such row keeps the real texts so that a later
 * write uses them. A Get clears the list (BeforeGet), then adds a row or fills the controls for
 * each delivery (OnValues). Selecting a row copies its columns into the item values and then into
 * the controls; CollectValues rebuilds every value from the selection and the controls before a
 * Set.
 */
#include "snmp_access/VtSNMPRequest2Edits.h"

#include "platform/Application.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/util/VtNumList.h"
#include "snmp_access/util/VtOptionList.h"

#include <algorithm>
#include <cstring>

// Optional test on an item's OID; when set, any item it accepts counts as secret in addition to
// those marked in SecretItems.
VtSecretColumnTest VtSNMPSecretColumnTest = nullptr;
// Shown in place of a secret item's non-empty value in list rows.
const char *const VtSecretMask = "********";

namespace {

// Password character given to bound edits of secret items.
const char kPasswordChar = '*';

}  // namespace

VtSNMPRequest2Edits::VtSNMPRequest2Edits(TWinControl *form)
    : VtSNMPRequest2Controls(form), EditConstraints(new VtEditConstraint(form, 1))
{
}

VtSNMPRequest2Edits::~VtSNMPRequest2Edits()
{
    // Completions are cut off first, so no reply reaches a half-destroyed binder. Unbind removes
    // every binding of the front item, so the loop always shrinks. It still needs EditConstraints,
    // which is why the reset comes last.
    DetachCompletions();
    while (!Bindings.empty())
        Unbind(Bindings.front()->ItemIndex);
    // The list view's handler captures this object, so the saved handler is put back.
    if (ListView)
        ListView->OnSelectItem = SavedOnSelectItem;
    ClearRowValues();
    EditConstraints.reset();
}

// ---- Item kinds, secrets ------------------------------------------------------------------

bool VtSNMPRequest2Edits::IsVisibleItem(int i) const { return Request->VarList.IsListColumn(i); }
bool VtSNMPRequest2Edits::IsHiddenItem(int i) const { return Request->VarList.IsHiddenColumn(i); }

// Raises -516 for any index outside the variable list.
void VtSNMPRequest2Edits::CheckItem(int item) const
{
    if (item < 0 || item >= Request->VarList.GetCount())
        VtRaise(-516);
}

// An explicit mark is enough; the global test is asked only for an index inside the list, so an
// out-of-range item is secret only when marked.
bool VtSNMPRequest2Edits::IsSecretItem(int item) const
{
    if (std::find(SecretItems.begin(), SecretItems.end(), item) != SecretItems.end())
        return true;
    if (!VtSNMPSecretColumnTest || item < 0 || item >= Request->VarList.GetCount())
        return false;
    return VtSNMPSecretColumnTest(Request->VarList.Item(item)->OID);
}

// Erasing first keeps at most one mark per item. The edits take the result of IsSecretItem, so
// clearing the mark leaves them masked while the global test still accepts the OID.
void VtSNMPRequest2Edits::SetSecretItem(int item, bool secret)
{
    SecretItems.erase(std::remove(SecretItems.begin(), SecretItems.end(), item), SecretItems.end());
    if (secret)
        SecretItems.push_back(item);
    for (const auto &b : Bindings)
        if (b->ItemIndex == item)
            for (TControl *c : b->Controls)
                if (auto *edit = dynamic_cast<TEdit *>(c))
                    edit->SetPasswordChar(IsSecretItem(item) ? kPasswordChar : 0);
}

std::string VtSNMPRequest2Edits::ShownText(int item, const std::string &text) const
{
    // Empty text and binding marks pass through unmasked, so an empty secret shows as empty.
    if (text.empty() || VtIsBindingMark(text) || !IsSecretItem(item))
        return text;
    return VtSecretMask;
}

// ---- Bindings -------------------------------------------------------------------------------

bool VtSNMPRequest2Edits::IsPartBinding(const VtSNMPBinding &b) const
{
    // A binding covers only part of the value when it starts at a nonzero offset or reads the
    // value with a syntax other than the item's.
    return b.PartOffset != 0 || b.PartSyntax != Request->VarList.Item(b.ItemIndex)->Syntax;
}

// The binding's own list wins; a part binding gets no fallback, since the item's list describes
// the whole value.
VtOptionList *VtSNMPRequest2Edits::EffectiveList(const VtSNMPBinding &b) const
{
    if (b.BindingOptions)
        return b.BindingOptions;
    if (IsPartBinding(b))
        return nullptr;
    return Request->VarList.Item(b.ItemIndex)->Options;
}

void VtSNMPRequest2Edits::AddBinding(int item, int offset, int32_t syntax, VtOptionList *options,
                                     TControl *control, TControl *second, int)
{
    CheckItem(item);
    const VtSNMPVarItem *v = Request->VarList.Item(item);
    VtOptionList *effective = options;
    // The item's own option list applies only to a binding of the whole value with the item's
    // syntax, as EffectiveList decides.
    if (!effective && offset == 0 && syntax == v->Syntax)
        effective = v->Options;
    auto *combo = dynamic_cast<TComboBox *>(control);
    auto *group = dynamic_cast<TRadioGroup *>(control);
    // A combo box or radio group cannot work without a list and raises -520; the list fills its
    // entries here, when it is bound.
    if (combo || group) {
        if (!effective)
            VtRaise(-520);
        if (combo) {
            effective->FillComboBox(combo);
            // A prefix list shows the rest of the value in an edit of its own.
            if (effective->Kind == 3 && !second)
                VtRaise(-522);
        } else {
            effective->FillRadioGroup(group);
        }
    }
    auto b = std::make_unique<VtSNMPBinding>();
    b->ItemIndex = item;
    b->PartOffset = offset;
    b->PartSyntax = syntax;
    b->BindingOptions = options;
    b->Controls.push_back(control);
    if (second)
        b->Controls.push_back(second);
    b->ControlCount = static_cast<int32_t>(b->Controls.size());
    // Only the first control is masked, not the edit that holds the rest of a prefix value.
    if (IsSecretItem(item))
        if (auto *edit = dynamic_cast<TEdit *>(control))
            edit->SetPasswordChar(kPasswordChar);
    Bindings.push_back(std::move(b));
}

// Unlike AddBinding, no option list is checked or filled, and every edit among the controls is
// masked.
void VtSNMPRequest2Edits::AddEditsBinding(int item, int offset, int32_t syntax, VtOptionList *options,
                                          const std::vector<TControl *> &controls)
{
    CheckItem(item);
    auto b = std::make_unique<VtSNMPBinding>();
    b->ItemIndex = item;
    b->PartOffset = offset;
    b->PartSyntax = syntax;
    b->BindingOptions = options;
    b->Controls = controls;
    b->ControlCount = static_cast<int32_t>(controls.size());
    if (IsSecretItem(item))
        for (TControl *c : controls)
            if (auto *edit = dynamic_cast<TEdit *>(c))
                edit->SetPasswordChar(kPasswordChar);
    Bindings.push_back(std::move(b));
}

// Example: numberList "1,3" with three check boxes gives Elements {1,3}, the first two boxes and
// ControlCount 2. The third box is left unbound. More numbers than controls raise -522.
void VtSNMPRequest2Edits::AddElementBinding(int item, int offset, int32_t syntax, VtOptionList *options,
                                            const std::string &numberList, const std::vector<TControl *> &controls)
{
    CheckItem(item);
    VtNumList<int32_t> numbers;
    numbers.Delimiter = ',';
    numbers.Parse(numberList);
    if (numbers.Count > static_cast<int32_t>(controls.size()))
        VtRaise(-522);
    auto b = std::make_unique<VtSNMPBinding>();
    b->ItemIndex = item;
    b->PartOffset = offset;
    b->PartSyntax = syntax;
    b->BindingOptions = options;
    b->Elements.assign(numbers.Values.begin(), numbers.Values.begin() + numbers.Count);
    b->Controls.assign(controls.begin(), controls.begin() + numbers.Count);
    b->ControlCount = numbers.Count;
    Bindings.push_back(std::move(b));
}

namespace {

// One edit per conversion of the format, in order.
std::vector<TEdit *> EditsOfFormat(const std::string &format, TEdit *first, const std::vector<TEdit *> &further)
{
    // Each '%' followed by one of s, h, i, u, f or n takes the next given edit; other conversions,
    // including "%%", take none. Example: "%i.%i" with edits a and b yields [a, b]; with a alone
    // it raises -522. Edits beyond the conversions are ignored.
    std::vector<TEdit *> given{first};
    given.insert(given.end(), further.begin(), further.end());
    std::vector<TEdit *> edits;
    size_t pos = format.find('%');
    while (pos != std::string::npos && pos + 1 < format.size()) {
        const char c = format[pos + 1];
        if (std::strchr("shiufn", c) != nullptr) {
            if (edits.size() >= given.size())
                VtRaise(-522);
            edits.push_back(given[edits.size()]);
        }
        pos = format.find('%', pos + 2);
    }
    return edits;
}

}  // namespace

void VtSNMPRequest2Edits::BindEdits(int item, const std::string &format, TEdit *first,
                                    const std::vector<TEdit *> &further)
{
    CheckItem(item);
    BindPartEdits(item, 0, Request->VarList.Item(item)->Syntax, nullptr, format, first, further);
}

// Constraints from the format are set on the chosen edits before they are bound.
void VtSNMPRequest2Edits::BindPartEdits(int item, int offset, int32_t partSyntax, VtOptionList *options,
                                        const std::string &format, TEdit *first, const std::vector<TEdit *> &further)
{
    CheckItem(item);
    const std::vector<TEdit *> edits = EditsOfFormat(format, first, further);
    EditConstraints->SetConstraints(format, edits);
    AddEditsBinding(item, offset, partSyntax, options, std::vector<TControl *>(edits.begin(), edits.end()));
}

// A drop-down list lets the user pick only entries from the option list that AddBinding fills in.
void VtSNMPRequest2Edits::BindComboBox(int item, TComboBox *combo)
{
    CheckItem(item);
    combo->SetStyle(csDropDownList);
    AddBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, combo);
}

// The item is checked inside AddBinding, after the style has already been set.
void VtSNMPRequest2Edits::BindPart(int item, int offset, int32_t partSyntax, VtOptionList *options, TComboBox *combo)
{
    combo->SetStyle(csDropDownList);
    AddBinding(item, offset, partSyntax, options, combo);
}

void VtSNMPRequest2Edits::BindLabel(int item, TLabel *label)
{
    CheckItem(item);
    AddBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, label);
}

void VtSNMPRequest2Edits::BindStaticText(int item, TStaticText *text)
{
    CheckItem(item);
    AddBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, text);
}

void VtSNMPRequest2Edits::BindCheckBox(int item, TCheckBox *box)
{
    CheckItem(item);
    AddBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, box);
}

void VtSNMPRequest2Edits::BindRadioGroup(int item, TRadioGroup *group, int columns)
{
    CheckItem(item);
    // The group keeps the columns of its layout.
    AddBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, group, nullptr, columns);
}

void VtSNMPRequest2Edits::BindCheckBoxes(int item, const std::string &numberList, TCheckBox *first,
                                         const std::vector<TCheckBox *> &further)
{
    CheckItem(item);
    std::vector<TControl *> controls{first};
    controls.insert(controls.end(), further.begin(), further.end());
    AddElementBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, numberList, controls);
}

void VtSNMPRequest2Edits::BindControlList(int item, const std::string &numberList,
                                          const std::vector<TControl *> &controls)
{
    CheckItem(item);
    AddElementBinding(item, 0, Request->VarList.Item(item)->Syntax, nullptr, numberList, controls);
}

// Secrecy is read once, before any binding goes. Every binding of the item is removed, not just
// the first. Only edits are touched: each loses its constraint and, for a secret item, its
// password character.
void VtSNMPRequest2Edits::Unbind(int item)
{
    const bool secret = IsSecretItem(item);
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        if ((*it)->ItemIndex != item) {
            ++it;
            continue;
        }
        for (TControl *c : (*it)->Controls) {
            if (auto *edit = dynamic_cast<TEdit *>(c)) {
                if (EditConstraints)
                    EditConstraints->RemoveConstraint(edit);
                if (secret)
                    edit->SetPasswordChar(0);
            }
        }
        it = Bindings.erase(it);
    }
}

void VtSNMPRequest2Edits::SetConstraintOwner(TWinControl *window) { EditConstraints->SetOwner(window); }

// Null entries in a binding's control list are skipped.
void VtSNMPRequest2Edits::EnableBoundControls(bool enabled)
{
    for (const auto &b : Bindings)
        for (TControl *c : b->Controls)
            if (c)
                c->SetEnabled(enabled);
}

// ---- List view --------------------------------------------------------------------------------

void VtSNMPRequest2Edits::BindListView(TListView *listView, uint8_t enableOnSelect)
{
    // The list view becomes a read-only report with whole-row selection that stays visible after
    // focus moves. Any earlier select handler is saved, then chained from OnListSelectItem.
    ListView = listView;
    listView->SetReadOnly(true);
    listView->SetRowSelect(true);
    listView->SetHideSelection(false);
    listView->SetGridLines(true);
    listView->SetViewStyle(vsReport);
    SavedOnSelectItem = listView->OnSelectItem;
    listView->OnSelectItem = [this](TObject *sender, TListItem *item, bool selected) {
        OnListSelectItem(sender, item, selected);
    };
    EnableOnSelect = enableOnSelect;
    BuildColumns();
}

// Hidden items take the first columns, then visible ones. Example: item 0 visible, 1 hidden, 2
// visible gives columns 1, 0, 2. An item out of range or neither hidden nor visible gives -1.
int VtSNMPRequest2Edits::ColumnOfItem(int item) const
{
    const VtSNMPVarList &list = Request->VarList;
    if (item < 0 || item >= list.GetCount())
        return -1;
    int column = 0;
    // Hidden items take the first columns, then the visible ones, each in item order.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < list.GetCount(); ++i) {
            const bool take = pass == 0 ? IsHiddenItem(i) : IsVisibleItem(i);
            if (!take)
                continue;
            if (i == item)
                return column;
            ++column;
        }
    return -1;
}

void VtSNMPRequest2Edits::BuildColumns()
{
    if (!ListView)
        return;
    const VtSNMPVarList &list = Request->VarList;
    const int n = list.ListColumnCount() + list.HiddenColumnCount();
    TListColumns *columns = ListView->Columns();
    // Columns already present are kept when there are at least enough of them, so repeated Gets do
    // not rebuild the header.
    if (columns->Count() >= n)
        return;
    columns->Clear();
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < list.GetCount(); ++i) {
            const bool hidden = IsHiddenItem(i);
            if (pass == 0 ? !hidden : !IsVisibleItem(i))
                continue;
            TListColumn *column = columns->Add();
            column->SetCaption(list.Item(i)->Caption);
            column->SetAutoSize(false);
            // Hidden columns get zero width, so they carry values the user does not see.
            column->SetWidth(pass == 0 ? 0 : ColumnHeaderWidth);
        }
}

// Fills one list row from the current item values, in the column order BuildColumns uses. The
// first column goes to the caption and the rest to sub-items.
void VtSNMPRequest2Edits::AddRow()
{
    if (!ListView)
        return;
    const VtSNMPVarList &list = Request->VarList;
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < list.GetCount(); ++i)
            if (pass == 0 ? IsHiddenItem(i) : IsVisibleItem(i))
                order.push_back(i);
    bool anySecret = false;
    for (int i : order)
        anySecret = anySecret || IsSecretItem(i);

    TListItem *row = ListView->Items()->Add();
    std::unique_ptr<RowValues> values;
    // Real texts are kept only when some column is secret; other rows read their values back from
    // the list itself.
    if (anySecret)
        values = std::make_unique<RowValues>();
    for (size_t k = 0; k < order.size(); ++k) {
        const std::string &text = list.Item(order[k])->Value;
        const std::string shown = ShownText(order[k], text);
        if (k == 0)
            row->SetCaption(shown);
        else
            row->SubItems()->Add(shown);
        if (values)
            values->Texts.push_back(text);
    }
    // Recorded so that SelectionToValues maps columns back to the items they came from.
    ColumnItems = order;
    if (values) {
        // The list shows a mask; the row keeps the device's own text for a write.
        row->Data = values.get();
        // Rows owns the kept texts, and the row's Data points at them.
        Rows[row] = std::move(values);
    }
}

const VtSNMPRequest2Edits::RowValues *VtSNMPRequest2Edits::RowValuesOf(const TListItem *row) const
{
    // Both the map entry and the row's Data must agree before the kept texts are trusted.
    auto it = Rows.find(row);
    if (it == Rows.end() || row->Data != it->second.get())
        return nullptr;  // a row someone else put there, or a recycled address
    return it->second.get();
}

void VtSNMPRequest2Edits::ClearRowValues() { Rows.clear(); }

// A row's kept text (the real secret) wins over the shown mask; without one, the list's own column
// text is used. A null row or a negative column gives an empty string.
std::string VtSNMPRequest2Edits::ColumnValue(const TListItem *row, int column) const
{
    if (!row || column < 0)
        return std::string();
    if (const RowValues *values = RowValuesOf(row))
        if (static_cast<size_t>(column) < values->Texts.size())
            return values->Texts[static_cast<size_t>(column)];
    return row->ColumnText(column);
}

void VtSNMPRequest2Edits::SelectionToValues()
{
    if (!ListView)
        return;
    TListItem *row = ListView->Selected();
    if (!row)
        return;
    VtSNMPVarList &list = Request->VarList;
    // Columns belong to the items they were filled from, even when a caller has
    // since marked an item invalid to leave it out of a write.
    std::vector<int> order = ColumnItems;
    // Before any row has been added, the order is rebuilt from the current hidden and visible
    // marks.
    if (order.empty())
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < list.GetCount(); ++i)
                if (pass == 0 ? IsHiddenItem(i) : IsVisibleItem(i))
                    order.push_back(i);
    for (size_t column = 0; column < order.size(); ++column) {
        const int i = order[column];
        if (i < list.GetCount())
            list.Item(i)->Value = ColumnValue(row, static_cast<int>(column));
    }
}

// ---- Overrides --------------------------------------------------------------------------------

void VtSNMPRequest2Edits::BeforeGet()
{
    // Each Get starts from an empty list; the kept texts go along with the rows they belonged to.
    if (!ListView)
        return;
    BuildColumns();
    ListView->Items()->Clear();
    ClearRowValues();
}

void VtSNMPRequest2Edits::OnValues()
{
    // With a list view each delivery becomes a row; without one it goes straight to the bound
    // controls.
    if (ListView) {
        AddRow();
        // A synchronous walk lets the window live between rows; an asynchronous one
        // is called from the message loop, which runs on as soon as this returns.
        if (Mode == 0)
            Application->ProcessMessages();
    } else {
        ValuesToControls(-1);
    }
}

void VtSNMPRequest2Edits::CollectValues()
{
    VtSNMPVarList &list = Request->VarList;
    // Every value is cleared first, so an item that is neither selected nor bound is written
    // empty. The controls come last, so they override the row for an item bound to both.
    for (int i = 0; i < list.GetCount(); ++i)
        list.Item(i)->Value.clear();
    if (ListView)
        SelectionToValues();
    ControlsToValues(-1);
}

void VtSNMPRequest2Edits::AfterGet()
{
    if (ListView)
        ListView->ShowHeldRows();  // the last rows (and their counter) now, not a tick later
    // With EnableOnSelect 1 and an MVT_FMV list, the controls stay disabled until a row is
    // selected, and OnListSelectItem enables them again.
    if (ListView && EnableOnSelect == 1 && Request->VarList.ItemType == MVT_FMV)
        EnableBoundControls(false);
}

void VtSNMPRequest2Edits::OnListSelectItem(TObject *sender, TListItem *item, bool selected)
{
    // The saved handler sees both selections and deselections; this binder acts only on a
    // selection, copying the row into the values and then into the controls.
    if (SavedOnSelectItem)
        SavedOnSelectItem(sender, item, selected);
    if (!selected)
        return;
    if (EnableOnSelect == 1)
        EnableBoundControls(true);
    SelectionToValues();
    ValuesToControls(-1);
}
