/*
 * Builds and drives the ACL table forms: helpers that create controls at fixed sizes, a grid that
 * lays fields out cell by cell, a binder over one catalogue table, and a stacking-port grid.
 * Checks refuse an action with a message and move the focus. RunAclStep and TryAclStep wrap a
 * request and, on failure, write text to the status bar around the form reset. WriteAclRow leaves
 * chosen columns out of one SET by marking their access invalid, and the saved flags come back
 * even if the SET throws.
 */
#include "dialogs/security/AclFormConventions.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/TextValidators.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>

namespace {
constexpr int RowHeight = 26;
constexpr int CheckBoxWidth = 20;
}  // namespace

// ---- Layout ------------------------------------------------------------------------------------

void ScaleAclForm(TForm *Form, bool MovePosition)
{
    // Without high DPI the form keeps its designed size and position.
    if (!DeviceContext.HighDpi)
        return;
    ScaleDedicatedForm(Form);
    if (MovePosition) {
        // The position is moved by a fixed factor of 1.25, with truncation: Left 200 becomes 250,
        // and Left 101 becomes 126.
        Form->SetLeft(static_cast<int>(Form->Left() * 1.25));
        Form->SetTop(static_cast<int>(Form->Top() * 1.25));
    }
}

TLabel *NewAclLabel(TForm *Form, TWinControl *Parent, const std::string &Caption, int Left, int Top)
{
    auto *label = new TLabel(Form);
    label->SetParent(Parent);
    label->SetCaption(Caption);
    label->SetLeft(Left);
    // Set 4 lower than controls given the same Top.
    label->SetTop(Top + 4);
    return label;
}

TEdit *NewAclEdit(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top, int Width)
{
    return FormKit::Place<TEdit>(Form, Parent, Name, Left, Top, Width, 21);
}

TComboBox *NewAclCombo(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top, int Width)
{
    auto *combo = new TComboBox(Form);
    combo->Name = Name;
    combo->SetParent(Parent);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(Left, Top, Width, 21);
    return combo;
}

TCheckBox *NewAclCheckBox(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top)
{
    auto *box = new TCheckBox(Form);
    box->Name = Name;
    box->SetParent(Parent);
    // Set 2 lower and made 17 square, so it sits within the 21-high row beside the edits.
    box->SetBounds(Left, Top + 2, 17, 17);
    return box;
}

TButton *NewAclButton(TForm *Form, TWinControl *Parent, const char *Name, const std::string &Caption, int Left,
                      int Top, TNotifyEvent OnClick)
{
    auto *button = FormKit::PlaceButton(Form, Parent, Name, Caption, Left, Top, 85, 25);
    button->OnClick = std::move(OnClick);
    return button;
}

TPanel *NewAclPanel(TForm *Form, TWinControl *Parent, const char *Name, int Left, int Top, int Width, int Height)
{
    auto *panel = new TPanel(Form);
    panel->Name = Name;
    panel->SetParent(Parent);
    panel->SetCaption("");
    panel->SetBevelOuter(bvLowered);
    panel->SetBounds(Left, Top, Width, Height);
    return panel;
}

TListView *NewAclListView(TForm *Form, int Left, int Top, int Width, int Height)
{
    auto *list = FormKit::PlaceListView(Form, Form, "ListView1", Left, Top, Width, Height);
    list->SetGridLines(true);
    return list;
}

TStatusBar *NewAclStatusBar(TForm *Form)
{
    auto *bar = new TStatusBar(Form);
    bar->Name = "StatusBar1";
    bar->SetParent(Form);
    bar->SetAlign(alBottom);
    // One status panel 600 wide; with SimplePanel false, text goes to that panel and not to the
    // simple text.
    bar->Panels()->Add()->SetWidth(600);
    bar->SetSimplePanel(false);
    return bar;
}

TAclFieldGrid::TAclFieldGrid(TForm *Form, TWinControl *Parent, int Columns, int CellWidth, int LabelWidth,
                             int ControlWidth)
    : FForm(Form), FParent(Parent), FColumns(Columns), FCellWidth(CellWidth), FLabelWidth(LabelWidth),
      FControlWidth(ControlWidth)
{
}

void TAclFieldGrid::Place(TWinControl *Control, const std::string &Label, TCheckBox **Box, const char *BoxName)
{
    // Cells fill row by row: with 3 columns and cell width 200, cell 4 is column 1, row 1, so left
    // is 208 and top is 34.
    const int left = 8 + (FCell % FColumns) * FCellWidth;
    const int top = 8 + (FCell / FColumns) * RowHeight;
    int x = left;
    // A box pushes the label right by CheckBoxWidth, but the control is placed at the same x with
    // or without one, so controls line up down the column.
    if (Box) {
        *Box = NewAclCheckBox(FForm, FParent, BoxName, x, top);
        x += CheckBoxWidth;
    }
    NewAclLabel(FForm, FParent, Label, x, top);
    Control->SetParent(FParent);
    Control->SetBounds(left + CheckBoxWidth + FLabelWidth, top, FControlWidth, 21);
    ++FCell;
}

TEdit *TAclFieldGrid::Edit(const char *Name, const std::string &Label, TCheckBox **Box, const char *BoxName)
{
    auto *edit = new TEdit(FForm);
    edit->Name = Name;
    Place(edit, Label, Box, BoxName);
    return edit;
}

TComboBox *TAclFieldGrid::Combo(const char *Name, const std::string &Label, TCheckBox **Box, const char *BoxName)
{
    auto *combo = new TComboBox(FForm);
    combo->Name = Name;
    combo->SetStyle(csDropDownList);
    Place(combo, Label, Box, BoxName);
    return combo;
}

void TAclFieldGrid::NewRow()
{
    // Jumps to the first cell of the next row unless already at one: with 3 columns, cell 4
    // becomes 6, and cell 6 stays.
    if (FCell % FColumns != 0)
        FCell += FColumns - FCell % FColumns;
}

// Rows used, rounded up, times RowHeight plus a 16 margin: 4 cells in 3 columns take 2 rows, so 16
// + 52 = 68.
int TAclFieldGrid::Height() const { return 16 + ((FCell + FColumns - 1) / FColumns) * RowHeight; }

// ---- Binder ------------------------------------------------------------------------------------

VtSNMPRequest2Edits *NewAclBinder(TForm *Form, const char *Table, int32_t Keys, TListView *List, TStatusBar *Bar)
{
    auto *binder = new VtSNMPRequest2Edits(Form);
    binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), MVT_UMV, Keys);
    // Every Get and Set blocks, so that a failure arrives here as an exception.
    binder->Mode = 0;
    binder->BindListView(List, 1);
    binder->SetMessageTarget(Bar);
    return binder;
}

TStackingPortUitForm *BuildAclPortGrid(TForm *Form, TWinControl *Panel, TStatusBar *Bar, int StandalonePages)
{
    TStackPortGridOptions options;
    options.Panels = {Panel};
    options.MessagePanel = Bar->Panels()->Items(0);
    options.StandalonePages = StandalonePages;
    const std::vector<TStackingPortUitForm *> grids = BuildStackPortGrid(Form, options);
    // Only the first grid is used; null when none was built, which the port-grid helpers below
    // accept.
    return grids.empty() ? nullptr : grids.front();
}

void BindAclPortGrid(VtSNMPRequest2Edits *Binder, int Item, TStackingPortUitForm *Grid)
{
    if (Grid)
        Binder->BindControlList(Item, PortBitNumberText(), PortControls(Grid));
}

void ClearAclPortGrid(TStackingPortUitForm *Grid)
{
    if (Grid)
        Grid->ClearAllPorts();
}

bool AnyAclPortChecked(const TStackingPortUitForm *Grid)
{
    if (!Grid)
        return false;
    for (const TCheckBox *box : Grid->PortCheckBoxes)
        if (box->Checked())
            return true;
    return false;
}

// ---- Messages and checks -----------------------------------------------------------------------

bool RefuseAclAction(const std::string &Message, TWinControl *Focus)
{
    ShowMessage(Message);
    // The focus moves only when the control can take it, which a hidden or disabled control
    // cannot.
    if (Focus && Focus->CanFocus())
        Focus->SetFocus();
    return false;
}

bool HasAclRow(TListView *List, const std::string &Key)
{
    TListItems *rows = List->Items();
    for (int i = 0; i < rows->Count(); ++i)
        if (rows->Items(i)->Caption() == Key)
            return true;
    return false;
}

bool HasAclRow(TListView *List, const std::string &Key, const std::string &SecondKey)
{
    TListItems *rows = List->Items();
    for (int i = 0; i < rows->Count(); ++i) {
        const TListItem *row = rows->Items(i);
        // A duplicate needs both the caption and the second column to match.
        if (row->Caption() == Key && row->ColumnText(1) == SecondKey)
            return true;
    }
    return false;
}

std::string AclRowCountText(TListView *List) { return std::to_string(List->Items()->Count()); }

int32_t AclNumber(const std::string &Text)
{
    // Returns -1 for empty text, trailing non-digits, blanks or out-of-range values: "12" gives
    // 12, while "12a", " 12" and "3000000000" give -1. The text "-1" also gives -1.
    if (Text.empty())
        return -1;
    char *end = nullptr;
    const long long v = std::strtoll(Text.c_str(), &end, 10);
    // strtoll skips leading blanks, so the search for space or tab is the test that refuses " 5".
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX || Text.find_first_of(" \t") != std::string::npos)
        return -1;
    return static_cast<int32_t>(v);
}

// ---- Steps of a table form ---------------------------------------------------------------------

bool AclBinderIdle(const VtSNMPRequest2Controls *Binder) { return Binder && !Binder->Busy; }

bool CheckAclHexEdit(TEdit *Edit, int Digits, const char *Message)
{
    // Unlike the number check, no message box is shown here; Message is handed to IsValidHexText.
    if (IsValidHexText(Edit->Text(), Digits, Message))
        return true;
    if (Edit->CanFocus())
        Edit->SetFocus();
    return false;
}

std::function<bool()> AclHexCheck(TEdit *Edit, int Digits, const char *Message)
{
    // The edit and its limits are captured so the check can run later, as a TAclRuleColumn's
    // Check.
    return [Edit, Digits, Message] { return CheckAclHexEdit(Edit, Digits, Message); };
}

bool CheckAclNumberEdit(TEdit *Edit, int32_t Low, int32_t High, const std::string &Message)
{
    const int32_t value = AclNumber(Edit->Text());
    // Bad text gives -1, so it passes only when -1 lies in Low..High; a range of 1..100 refuses
    // "abc" and "0".
    if (value >= Low && value <= High)
        return true;
    return RefuseAclAction(Message, Edit);
}

std::function<bool()> AclNumberCheck(TEdit *Edit, int32_t Low, int32_t High, const std::string &Message)
{
    return [Edit, Low, High, Message] { return CheckAclNumberEdit(Edit, Low, High, Message); };
}

bool CheckNewAclRuleRow(TListView *List, TEdit *Key, TEdit *AccessKey, const std::string &DuplicateMessage,
                        TComboBox *RowCombo, TCheckBox *RowBox)
{
    // The duplicate test comes first, so a row that also has the wrong row state reports only the
    // duplicate.
    if (HasAclRow(List, Key->Text(), AccessKey->Text()))
        return RefuseAclAction(DuplicateMessage, Key);
    // A new row must be sent as createAndGo, with its row-state column included in the SET.
    if (RowCombo->ItemIndex() != AclRowStatus::CreateAndGo || !RowBox->Checked())
        return RefuseAclAction("Row State must be checked and set to createAndGo.", RowCombo);
    return true;
}

void ShowAclRowChosen(const TAclRowControls &C, bool Chosen)
{
    // Add and the key controls always take the opposite state to the row buttons.
    C.Add->SetEnabled(!Chosen);
    for (TWinControl *key : C.Keys)
        key->SetEnabled(!Chosen);
    for (TWinControl *button : C.RowButtons)
        button->SetEnabled(Chosen);
}

namespace {

// Emptied fields beside a row still shown chosen would make a press on that row change nothing:
// the row goes with them, and a press on it fills them again.
void PutFormBack(const TAclAfterward &After)
{
    After.List->SetSelected(nullptr);
    After.Reset();
}

void ResetAndReport(const TAclAfterward &After, AclReport Report, const std::string &Message)
{
    // With BeforeReset the text is written before Reset runs, and with AfterReset after it; any
    // other value writes no text.
    if (Report == AclReport::BeforeReset)
        FormKit::SetPanelText(After.Bar, Message);
    PutFormBack(After);
    if (Report == AclReport::AfterReset)
        FormKit::SetPanelText(After.Bar, Message);
}

}  // namespace

void RunAclStep(const TAclAfterward &After, const std::function<void()> &Step, AclReport Report,
                const std::function<void()> &OnFailure)
{
    try {
        // The form is put back on success only in RunAclStep; TryAclStep leaves that to the step.
        Step();
        PutFormBack(After);
    } catch (const std::exception &e) {
        // OnFailure may be empty; it runs before the reset and the report.
        if (OnFailure)
            OnFailure();
        ResetAndReport(After, Report, e.what());
    }
}

void TryAclStep(const TAclAfterward &After, const std::function<void()> &Step, AclReport Report)
{
    try {
        Step();
    } catch (const std::exception &e) {
        ResetAndReport(After, Report, e.what());
    }
}

void WriteAclRow(VtSNMPRequest2Controls *Binder, const std::function<void()> &LeaveOut,
                 const std::function<void()> &Reread)
{
    // The flags are saved before LeaveOut marks any column; if the Set throws, the destructor
    // restores them as the exception leaves, so no column stays out of later requests.
    TAclSavedFlags flags(Binder);
    LeaveOut();
    Binder->Set(0, 1);
    // Restored before the read, so Get runs with the original access flags; the destructor's
    // Restore then does nothing.
    flags.Restore();
    if (Reread)
        Reread();
    else
        Binder->Get();
}

// ---- Column exclusion --------------------------------------------------------------------------

TAclSavedFlags::TAclSavedFlags(VtSNMPRequest2Controls *Binder) : FBinder(Binder)
{
    SaveAccessFlags(Binder, FSaved);
}

TAclSavedFlags::~TAclSavedFlags() { Restore(); }

void TAclSavedFlags::Restore()
{
    // Restore acts only once: whether it is called directly, from the destructor or both, the
    // flags are written back a single time.
    if (FRestored)
        return;
    FRestored = true;
    RestoreAccessFlags(FBinder, FSaved);
}

void MarkAclInvalid(VtSNMPRequest2Controls *Binder, const std::vector<int> &Items)
{
    for (int i : Items)
        Binder->Request->VarList.Item(i)->Access = VtAccess::invalid;
}

void MarkAclInvalidRange(VtSNMPRequest2Controls *Binder, int First, int Last)
{
    // Both ends are included: First 3 and Last 5 mark items 3, 4 and 5.
    for (int i = First; i <= Last; ++i)
        Binder->Request->VarList.Item(i)->Access = VtAccess::invalid;
}

void PutAclItemBack(VtSNMPRequest2Controls *Binder, int Item, int32_t Flags)
{
    Binder->Request->VarList.Item(Item)->Access = Flags;
}

int32_t AclItemFlags(const VtSNMPRequest2Controls *Binder, int Item)
{
    return Binder->Request->VarList.Item(Item)->Access;
}

void ExcludeUncheckedColumns(VtSNMPRequest2Controls *Binder, const std::vector<TAclRuleColumn> &Columns)
{
    // Only columns with an unchecked box are left out; checked ones are written with their
    // control's value.
    for (const TAclRuleColumn &c : Columns)
        if (!c.Box->Checked())
            MarkAclInvalid(Binder, {c.Item});
}

bool CheckRuleColumns(const std::vector<TAclRuleColumn> &Columns, const std::string &EmptyMessage)
{
    for (const TAclRuleColumn &c : Columns) {
        // Unchecked columns are skipped, empty or not; the checks stop at the first failure, and
        // an empty control is refused with EmptyMessage before its own Check runs.
        if (!c.Box->Checked())
            continue;
        if (c.Control->Text().empty())
            return RefuseAclAction(EmptyMessage, c.Control);
        if (c.Check && !c.Check())
            return false;
    }
    return true;
}

void SetAclColumnChecks(const std::vector<TAclRuleColumn> &Columns, bool Checked,
                        const std::vector<TCheckBox *> &OnlyWhileEnabled)
{
    for (const TAclRuleColumn &c : Columns) {
        // Boxes listed in OnlyWhileEnabled change only while they are enabled, such as the boxes
        // PriorityComboBoxChange can disable; all other boxes always change.
        const bool guarded =
            std::find(OnlyWhileEnabled.begin(), OnlyWhileEnabled.end(), c.Box) != OnlyWhileEnabled.end();
        if (!guarded || c.Box->Enabled())
            c.Box->SetChecked(Checked);
    }
}

// ---- Priority columns --------------------------------------------------------------------------

void ExcludeDisabledPriorityColumns(VtSNMPRequest2Controls *Binder, TListView *List, const TAclPriorityColumns &P)
{
    bool leaveOut = false;
    // With a row chosen, the row's enable column decides unless the enable box is checked, in
    // which case the combo's text decides: a row showing "enabled", with the box checked and the
    // combo on "disabled", leaves the priority columns out.
    if (const TListItem *row = List->Selected()) {
        const std::string rowText = row->ColumnText(P.EnableItem);
        // An empty enable column in the chosen row leaves every column as it is.
        if (rowText.empty())
            return;
        const std::string effective = P.EnableBox->Checked() ? P.EnableCombo->Text() : rowText;
        leaveOut = effective == "disabled";
    } else {
        // For a new row, an unchecked enable box counts as disabled.
        leaveOut = !P.EnableBox->Checked() || P.EnableCombo->Text() == "disabled";
    }
    if (leaveOut)
        MarkAclInvalid(Binder, {P.PriorityItem, P.ReplaceItem});
}

void PriorityComboBoxChange(const TAclPriorityControls &C, bool DisableOnOther)
{
    const std::string text = C.EnableCombo->Text();
    bool enable = false;
    // Only "enabled" turns the priority controls on. "disabled" turns them off, and so does any
    // other text when DisableOnOther is set; otherwise nothing changes.
    if (text == "enabled")
        enable = true;
    else if (text != "disabled" && !DisableOnOther)
        return;
    C.PriorityBox->SetEnabled(enable);
    C.PriorityEdit->SetEnabled(enable);
    C.ReplaceBox->SetEnabled(enable);
    C.ReplaceCombo->SetEnabled(enable);
    // Both boxes are unchecked on every change that reaches here, so a priority chosen under the
    // old setting is left out of the next SET.
    C.PriorityBox->SetChecked(false);
    C.ReplaceBox->SetChecked(false);
}
