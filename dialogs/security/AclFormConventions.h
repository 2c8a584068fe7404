#pragma once
// What the access-control profile and rule forms share: their layout pieces, the synchronous
// binder over one table, the one-row write that carries only the chosen columns, the
// duplicate-key test, the column check boxes of the rule forms and the two routines that tie
// Priority and Replace Priority to the Enable Priority setting.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/common/FormKit.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;

// Positions in the catalogue's row-status list (values 1 to 6).
namespace AclRowStatus {
constexpr int Active = 0;
constexpr int CreateAndGo = 3;
constexpr int Destroy = 5;
}  // namespace AclRowStatus

// ---- Layout ------------------------------------------------------------------------------------

// Width and then Height times 1.25, truncated, on a screen that is not at 96 dots per inch;
// with MovePosition also Left and Top.
void ScaleAclForm(TForm *Form, bool MovePosition = false);

TLabel *NewAclLabel(TForm *Form, TWinControl *Parent, const std::string &Caption, int Left, int Top);
TEdit *NewAclEdit(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top, int Width);
TComboBox *NewAclCombo(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top, int Width);
TCheckBox *NewAclCheckBox(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top);
TButton *NewAclButton(TForm *Form, TWinControl *Parent, const char *Name, const std::string &Caption, int Left,
                      int Top, TNotifyEvent OnClick);
TPanel *NewAclPanel(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top, int Width, int Height);
// The row list: report style, whole-row selection, grid lines.
TListView *NewAclListView(TForm *Form, int Left, int Top, int Width, int Height);
// The status bar: one panel, not in simple mode, at the bottom.
TStatusBar *NewAclStatusBar(TForm *Form);

// Places labelled fields cell by cell, left to right and then row by row. A rule form puts a
// column check box before each label.
class TAclFieldGrid {
public:
    TAclFieldGrid(TForm *Form, TWinControl *Parent, int Columns, int CellWidth, int LabelWidth, int ControlWidth);
    TEdit *Edit(const char *Name, const std::string &Label, TCheckBox **Box = nullptr, const char *BoxName = nullptr);
    TComboBox *Combo(const char *Name, const std::string &Label, TCheckBox **Box = nullptr,
                     const char *BoxName = nullptr);
    // Starts the next row (a cell left empty stays empty).
    void NewRow();
    int Height() const;

private:
    void Place(TWinControl *Control, const std::string &Label, TCheckBox **Box, const char *BoxName);
    TForm *FForm;
    TWinControl *FParent;
    int FColumns, FCellWidth, FLabelWidth, FControlWidth;
    int FCell = 0;
};

// ---- Binder ------------------------------------------------------------------------------------

// The form's binder over a catalogue table: list kind MVT_UMV with Keys index items,
// synchronous, the list view bound with enable-on-select, status lines to the bar.
VtSNMPRequest2Edits *NewAclBinder(TForm *Form, const char *Table, int32_t Keys, TListView *List, TStatusBar *Bar);
// How long a close lets a busy binder finish: a close that arrives between the rows of a read
// waits for the read to notice; the limit keeps a read that never returns from holding the form
// open (FormKit::StopAndFreeBinderWithin).
constexpr uint32_t AclCloseWaitMs = 6000;

// A port grid in the panel, its failures to panel 0; null when none could be made.
TStackingPortUitForm *BuildAclPortGrid(TForm *Form, TWinControl *Panel, TStatusBar *Bar, int StandalonePages = 1);
// Binds a port-list item to the grid's boxes with the bit numbers of the stacking mode.
void BindAclPortGrid(VtSNMPRequest2Edits *Binder, int Item, TStackingPortUitForm *Grid);
void ClearAclPortGrid(TStackingPortUitForm *Grid);
bool AnyAclPortChecked(const TStackingPortUitForm *Grid);

// ---- Messages and checks -----------------------------------------------------------------------

// A plain message box, then the focus to the control when it can take it; always false.
bool RefuseAclAction(const std::string &Message, TWinControl *Focus = nullptr);
// The first list row whose caption is Key (texts compared as they stand).
bool HasAclRow(TListView *List, const std::string &Key);
// ... and whose sub-item 0 is SecondKey.
bool HasAclRow(TListView *List, const std::string &Key, const std::string &SecondKey);
// The number of list rows as text.
std::string AclRowCountText(TListView *List);
// A text read as an integer; -1 when it is not one.
int32_t AclNumber(const std::string &Text);

// ---- Steps of a table form ---------------------------------------------------------------------

// True when the form has a binder that is not still reading (a read adds rows as it goes).
bool AclBinderIdle(const VtSNMPRequest2Controls *Binder);

// A hex text of Digits digits; else the focus to the edit (the check has shown Message).
bool CheckAclHexEdit(TEdit *Edit, int Digits, const char *Message);
// The same as a column check.
std::function<bool()> AclHexCheck(TEdit *Edit, int Digits, const char *Message);

// A whole number from Low to High; else Message in a box and the focus to the edit.
bool CheckAclNumberEdit(TEdit *Edit, int32_t Low, int32_t High, const std::string &Message);
// The same as a column check.
std::function<bool()> AclNumberCheck(TEdit *Edit, int32_t Low, int32_t High, const std::string &Message);

// The checks of a rule form's Add after its field checks: no row with the same two keys
// (DuplicateMessage, the focus to Key), the row status checked and createAndGo.
bool CheckNewAclRuleRow(TListView *List, TEdit *Key, TEdit *AccessKey, const std::string &DuplicateMessage,
                        TComboBox *RowCombo, TCheckBox *RowBox);

// The button row of a rule form at Top: Refresh, Edit, Add, Delete and the two check buttons,
// the row counter, then the status bar; the list's click and change go to the form's handlers.
template <class F>
void PlaceAclRuleButtons(F *Form, int Top, TButton *&CheckAll, const char *CheckAllName,
                         void (F::*CheckAllClick)(TObject *), TButton *&ClearChecks, const char *ClearChecksName,
                         void (F::*ClearChecksClick)(TObject *))
{
    Form->GetButton =
        NewAclButton(Form, Form, "GetButton", "Refresh", 8, Top, [Form](TObject *s) { Form->GetButtonClick(s); });
    Form->EditButton =
        NewAclButton(Form, Form, "EditButton", "Edit", 101, Top, [Form](TObject *s) { Form->EditButtonClick(s); });
    Form->AddButton =
        NewAclButton(Form, Form, "AddButton", "Add", 194, Top, [Form](TObject *s) { Form->AddButtonClick(s); });
    Form->DeleteButton = NewAclButton(Form, Form, "DeleteButton", "Delete", 287, Top,
                                      [Form](TObject *s) { Form->DeleteButtonClick(s); });
    CheckAll = NewAclButton(Form, Form, CheckAllName, "Check All", 380, Top,
                            [Form, CheckAllClick](TObject *s) { (Form->*CheckAllClick)(s); });
    ClearChecks = NewAclButton(Form, Form, ClearChecksName, "Clear Checks", 473, Top,
                               [Form, ClearChecksClick](TObject *s) { (Form->*ClearChecksClick)(s); });
    Form->StaticText1 = new TStaticText(Form);
    Form->StaticText1->Name = "StaticText1";
    Form->StaticText1->SetParent(Form);
    Form->StaticText1->SetBounds(580, Top + 4, 60, 17);
    Form->StatusBar1 = NewAclStatusBar(Form);

    Form->ListView1->OnClick = [Form](TObject *s) { Form->ListView1Click(s); };
    Form->ListView1->OnChange = [Form](TObject *s, TListItem *i, TItemChange c) { Form->ListView1Change(s, i, c); };
}

// What a chosen row turns round: with no row, Add and the keys on and the row buttons off;
// with a row chosen, the other way round. Set in that order.
struct TAclRowControls {
    TButton *Add;
    std::vector<TWinControl *> Keys;
    std::vector<TWinControl *> RowButtons;
};
void ShowAclRowChosen(const TAclRowControls &C, bool Chosen);

// What follows a read or a write, and a failed one too: the list lets go of its row and Reset
// puts the form back (no row chosen, fields emptied); a failure goes to panel 0 of Bar.
struct TAclAfterward {
    TStatusBar *Bar;
    TListView *List;
    std::function<void()> Reset;
};
// Where a failure's report goes relative to Reset.
enum class AclReport { AfterReset, BeforeReset };
// Runs Step and then Reset. A failure of Step runs OnFailure (when given), then Reset and the
// report in the order given.
void RunAclStep(const TAclAfterward &After, const std::function<void()> &Step,
                AclReport Report = AclReport::AfterReset, const std::function<void()> &OnFailure = nullptr);

// Runs Step, which puts the form back itself; a failure runs Reset and the report.
void TryAclStep(const TAclAfterward &After, const std::function<void()> &Step,
                AclReport Report = AclReport::AfterReset);

// Saves the flags, lets LeaveOut mark the items not to write, writes the row, puts the flags
// back and reads again (Reread, or the binder's own read). A failure puts the flags back too
// and passes on.
void WriteAclRow(VtSNMPRequest2Controls *Binder, const std::function<void()> &LeaveOut,
                 const std::function<void()> &Reread = nullptr);

// The close of a rule form with a port grid: the binder stopped and freed, then the grid.
template <class F> void CloseAclRuleForm(F *Form)
{
    FormKit::StopAndFreeBinderWithin(Form->SNMPRequest, AclCloseWaitMs);
    delete Form->StackingPortForm;
    Form->StackingPortForm = nullptr;
}

// ---- Column exclusion --------------------------------------------------------------------------

// The access flags of every item as they were before a write; they go back on Restore or, at
// the latest, when the guard goes, so a failed write leaves no column out of later requests.
class TAclSavedFlags {
public:
    explicit TAclSavedFlags(VtSNMPRequest2Controls *Binder);
    ~TAclSavedFlags();
    TAclSavedFlags(const TAclSavedFlags &) = delete;
    TAclSavedFlags &operator=(const TAclSavedFlags &) = delete;
    void Restore();
    // The flags an item had when the guard was made.
    int32_t Saved(int Item) const { return FSaved.at(static_cast<size_t>(Item)); }

private:
    VtSNMPRequest2Controls *FBinder;
    std::vector<int32_t> FSaved;
    bool FRestored = false;
};

// Leaves items out of the next SET (access flag invalid).
void MarkAclInvalid(VtSNMPRequest2Controls *Binder, const std::vector<int> &Items);
void MarkAclInvalidRange(VtSNMPRequest2Controls *Binder, int First, int Last);
// Puts one item's saved flags back.
void PutAclItemBack(VtSNMPRequest2Controls *Binder, int Item, int32_t Flags);
int32_t AclItemFlags(const VtSNMPRequest2Controls *Binder, int Item);

// One column of a rule form: its item, its check box, its control and, where the form tests
// the text of a checked column right after its emptiness test, that test (false: refused).
struct TAclRuleColumn {
    int Item;
    TCheckBox *Box;
    TWinControl *Control;
    std::function<bool()> Check = nullptr;
};

// Marks the item of every column whose box is unchecked.
void ExcludeUncheckedColumns(VtSNMPRequest2Controls *Binder, const std::vector<TAclRuleColumn> &Columns);
// Checked columns in order: an empty control text refuses with EmptyMessage (focus on it),
// else the column's own test runs.
bool CheckRuleColumns(const std::vector<TAclRuleColumn> &Columns, const std::string &EmptyMessage);
// Checks or unchecks the boxes; one of OnlyWhileEnabled keeps its state while disabled.
void SetAclColumnChecks(const std::vector<TAclRuleColumn> &Columns, bool Checked,
                        const std::vector<TCheckBox *> &OnlyWhileEnabled = {});

// ---- Priority columns --------------------------------------------------------------------------

struct TAclPriorityColumns {
    int EnableItem;    // its list column is the same number
    int PriorityItem;
    int ReplaceItem;
    TCheckBox *EnableBox;
    TComboBox *EnableCombo;
};

// Leaves Priority and Replace Priority out when the effective Enable Priority is "disabled"
// (with a row selected), or when an Add does not send an Enable Priority other than
// "disabled". Changes no control.
void ExcludeDisabledPriorityColumns(VtSNMPRequest2Controls *Binder, TListView *List, const TAclPriorityColumns &P);

struct TAclPriorityControls {
    TComboBox *EnableCombo;
    TCheckBox *PriorityBox;
    TEdit *PriorityEdit;
    TCheckBox *ReplaceBox;
    TComboBox *ReplaceCombo;
};

// "enabled" enables the four priority controls, "disabled" disables them, both unchecking
// the two boxes; any other text disables them too when DisableOnOther, else changes nothing.
void PriorityComboBoxChange(const TAclPriorityControls &C, bool DisableOnOther);
