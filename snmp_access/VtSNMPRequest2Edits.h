#pragma once
// The binder of a dialog: items of the variable list bound to edits, combo
// boxes, check boxes, radio groups, labels and static texts, and one list view
// that shows a table as rows and copies a selected row into the controls.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ComCtrls.h"
#include "snmp_access/VtSNMPRequest2Controls.h"
#include "snmp_access/util/VtEditConstraint.h"

class TControl;
class TEdit;
class TComboBox;
class TCheckBox;
class TRadioGroup;
class TLabel;
class TStaticText;
class VtOptionList;

// One item, or a part of its value bytes, bound to one or more controls.
struct VtSNMPBinding {
    int32_t ItemIndex = 0;
    int32_t PartOffset = 0;
    int32_t PartSyntax = 0;                 // the item's own syntax for a whole value
    VtOptionList *BindingOptions = nullptr;  // as given to the bind call; not owned
    int32_t ControlCount = 0;
    std::vector<int32_t> Elements;  // bit or element number per control; empty for none
    std::vector<TControl *> Controls;
};

// Which columns hold keys or passwords: set once at start-up from the
// catalogue's list (an identifier, or an instance of one, is asked).
using VtSecretColumnTest = bool (*)(const std::string &oid);
extern VtSecretColumnTest VtSNMPSecretColumnTest;

// What a list view, a row hint, a label or a static text shows of a secret value.
extern const char *const VtSecretMask;

class VtSNMPRequest2Edits : public VtSNMPRequest2Controls {
public:
    explicit VtSNMPRequest2Edits(TWinControl *form);
    ~VtSNMPRequest2Edits() override;

    TLVSelectItemEvent SavedOnSelectItem;
    TListView *ListView = nullptr;
    std::vector<std::unique_ptr<VtSNMPBinding>> Bindings;
    std::unique_ptr<VtEditConstraint> EditConstraints;
    uint8_t EnableOnSelect = 1;

    void BindListView(TListView *listView, uint8_t enableOnSelect);
    void BindEdits(int item, const std::string &format, TEdit *first, const std::vector<TEdit *> &further = {});
    void BindPartEdits(int item, int offset, int32_t partSyntax, VtOptionList *options, const std::string &format,
                       TEdit *first, const std::vector<TEdit *> &further = {});
    void BindComboBox(int item, TComboBox *combo);
    void BindPart(int item, int offset, int32_t partSyntax, VtOptionList *options, TComboBox *combo);
    void BindLabel(int item, TLabel *label);
    void BindStaticText(int item, TStaticText *text);
    void BindCheckBox(int item, TCheckBox *box);
    void BindRadioGroup(int item, TRadioGroup *group, int columns);
    void BindCheckBoxes(int item, const std::string &numberList, TCheckBox *first,
                        const std::vector<TCheckBox *> &further = {});
    void BindControlList(int item, const std::string &numberList, const std::vector<TControl *> &controls);

    void AddBinding(int item, int offset, int32_t syntax, VtOptionList *options, TControl *control,
                    TControl *second = nullptr, int columns = 0);
    void AddEditsBinding(int item, int offset, int32_t syntax, VtOptionList *options,
                         const std::vector<TControl *> &controls);
    void AddElementBinding(int item, int offset, int32_t syntax, VtOptionList *options,
                           const std::string &numberList, const std::vector<TControl *> &controls);
    void Unbind(int item);
    void SetConstraintOwner(TWinControl *window);

    void ValuesToControls(int item);
    void ControlsToValues(int item);
    void EnableBoundControls(bool enabled);

    void BuildColumns();
    void AddRow();
    void SelectionToValues();

    // Marks an item as holding a key or password (besides the catalogue's list).
    void SetSecretItem(int item, bool secret);
    bool IsSecretItem(int item) const;
    // The device's own text of a row's column, also where the list view shows a mask.
    std::string ColumnValue(const TListItem *row, int column) const;
    // The list-view column that shows item i, or -1.
    int ColumnOfItem(int item) const;

    // The generated dialogs collect before they choose what one SET leaves out.
    void CollectValues() override;

protected:
    void BeforeGet() override;
    void OnValues() override;
    void AfterGet() override;
    virtual void OnListSelectItem(TObject *sender, TListItem *item, bool selected);

private:
    struct RowValues {
        std::vector<std::string> Texts;  // per column, unmasked
    };
    bool IsVisibleItem(int i) const;
    bool IsHiddenItem(int i) const;
    void CheckItem(int item) const;
    VtOptionList *EffectiveList(const VtSNMPBinding &b) const;
    bool IsPartBinding(const VtSNMPBinding &b) const;
    void ShowBinding(const VtSNMPBinding &b);
    std::string ShownText(int item, const std::string &text) const;
    void ClearRowValues();
    const RowValues *RowValuesOf(const TListItem *row) const;

    std::vector<int> SecretItems;
    std::vector<int> ColumnItems;  // item shown in each column, as the rows were filled
    std::map<const TListItem *, std::unique_ptr<RowValues>> Rows;
};
