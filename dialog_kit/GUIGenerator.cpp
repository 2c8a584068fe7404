/*
 * Builds the parts of the generic SNMP dialogs: a button column, a result memo panel, a frame that
 * puts one content control beside the buttons, editor rows bound to a binder's variables, and a
 * table list. A frame shows its content through SetContent and sizes a form through FitForm. The
 * editor frame creates one TEditsPanel. The list frame builds on the editor frame and lends that
 * same EditsPanel to a modal Add or Edit dialog, then takes it back. Writes go through ApplyClick
 * or DeleteClick. Both set the binder's Mode to 0 and mark unsent variables invalid, then restore
 * both afterwards.
 */
#include "dialog_kit/GUIGenerator.h"

#include "device_context/DeviceContext.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// Every control in the button column gets this width, whatever its own width is. ButtonGap is the
// space left below each visible control.
constexpr int ButtonWidth = 96;
constexpr int ButtonGap = 5;
// FitForm first grows a form's client area to its frame, then caps it at 800 by 550, so a larger
// frame is clipped by the form instead.
constexpr int MaxClientWidth = 800;
constexpr int MaxClientHeight = 550;
// A table list is 8 pixels wide per column-caption character plus its borders, up to 450. Its
// height is always 350.
constexpr int MaxListWidth = 450;
constexpr int ListHeight = 350;

// The frame that holds an editor panel: its parent's parent (the content panel's frame).
TSNMPPanel *FrameOf(const TControl *Panel)
{
    // Goes from Panel to its parent (a content panel) and then to that panel's parent. The result
    // is a frame only if the cast succeeds, and null at any missing step. While the editor rows
    // sit in a row dialog, this finds the dialog's frame, because SetContent moved them into its
    // content panel.
    const TWinControl *content = Panel ? Panel->Parent() : nullptr;
    return content ? dynamic_cast<TSNMPPanel *>(content->Parent()) : nullptr;
}

// Returns the first item whose whole text equals Text, or -1. SetRowText passes -1 on, which
// clears the combo's selection.
int ComboIndexOfExact(const TComboBox *Combo, const std::string &Text)
{
    const TStrings *items = Combo->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Get(i) == Text)
            return i;
    return -1;
}

}  // namespace

// ---- button column -----------------------------------------------------------------------------

TCtrlBtnPanel::TCtrlBtnPanel(TWinControl *AOwner) : TPanel(AOwner)
{
    lbSamples = new TLabel(this);
    lbSamples->SetParent(this);
    lbSamples->SetAutoSize(false);
    lbSamples->SetAlignment(taCenter);
    lbSamples->SetCaption("Samples");

    // The counter shows the list's row count; ShowRowCount updates it.
    stCounter = new TStaticText(this);
    stCounter->SetParent(this);
    stCounter->SetAlignment(taCenter);
    stCounter->SetBorderStyle(sbsSunken);
    stCounter->SetCaption("0");
    // As high as its digits and its sunken frame need; the width is then the buttons'.
    stCounter->SetAutoSize(false);

    // Each button is owned by and parented to this panel. It keeps its text caption unless
    // LoadButtonImages finds its bitmap.
    auto button = [this](const char *Caption) {
        auto *b = new TBitBtn(this);
        b->SetParent(this);
        b->SetCaption(Caption);
        return b;
    };
    btnRefresh = button("Refresh");
    btnEdit = button("Edit");
    btnSetChecked = button("Set Checked");
    btnAdd = button("Add");
    btnDelete = button("Delete");
    btnCheckAll = button("Check All");
    btnClearChecks = button("Clear Checks");
    btnClose = button("Close");

    lbSamples->SetWidth(btnRefresh->Width());
    stCounter->SetWidth(btnRefresh->Width());
    LoadButtonImages();

    LeftMargin = 10;
    TopMargin = 10;
    // Add and Delete start hidden. Only a table list given an add or delete status shows them
    // (SetAddStatus, SetDeleteStatus).
    btnAdd->Hide();
    btnDelete->Hide();
    // ControlList fixes the order from top to bottom: the counter above its "Samples" label, then
    // the buttons in this order.
    ControlList = {stCounter, lbSamples, btnRefresh, btnEdit, btnSetChecked, btnAdd, btnDelete,
                   btnCheckAll, btnClearChecks, btnClose};
    ArrangeBtns();
    // btnRefresh's width was just set to ButtonWidth by ArrangeBtns, so the column is 10 + 96 + 10
    // = 116 wide.
    SetWidth(2 * LeftMargin + btnRefresh->Width());
    SetParent(AOwner);
    // Aligned right in the frame, beside the right-aligned splitter. The frame's content panel
    // fills what is left.
    SetAlign(alRight);
}

TCtrlBtnPanel::~TCtrlBtnPanel() = default;

void TCtrlBtnPanel::LoadButtonImages()
{
    // Bitmaps are looked up in the current working directory at construction. Each name is joined
    // with its leading backslash and passed through NativePath.
    const std::string dir = GetCurrentDir();
    const struct {
        const char *File;
        TBitBtn *Button;
    } images[] = {
        {"\\Get.bmp", btnRefresh},      {"\\Set.bmp", btnEdit},          {"\\SetCheck.bmp", btnSetChecked},
        {"\\Add.bmp", btnAdd},          {"\\Delete.bmp", btnDelete},     {"\\SelectAll.bmp", btnCheckAll},
        {"\\SelectNone.bmp", btnClearChecks}, {"\\Close.bmp", btnClose},
    };
    try {
        for (const auto &image : images) {
            const std::string path = NativePath(dir + image.File);
            // A missing file leaves its button showing its text caption.
            if (!FileExists(path))
                continue;
            // The caption is cleared first, so a loaded button shows its glyph alone.
            image.Button->SetCaption("");
            image.Button->LoadGlyph(path);
        }
    } catch (...) {
        // Images are optional: a broken one leaves its button without caption and the
        // remaining buttons with theirs.
    }
}

// Stacks the controls from TopMargin down. A hidden control is still placed at the current y but
// does not advance it, so every Show or Hide of a control here is followed by ArrangeBtns. For
// example, a 25-high Refresh placed at 10 puts the next visible control at 40.
void TCtrlBtnPanel::ArrangeBtns()
{
    int y = TopMargin;
    for (TControl *c : ControlList) {
        c->SetBounds(LeftMargin, y, ButtonWidth, c->Height());
        if (c->Visible())
            y = c->Top() + c->Height() + ButtonGap;
    }
}

// Returns the bottom of the lowest visible control plus TopMargin as a bottom margin, or 10 when
// everything is hidden. SetContent keeps the frame at least this high.
int TCtrlBtnPanel::StackHeight() const
{
    int bottom = 0;
    for (const TControl *c : ControlList)
        if (c->Visible())
            bottom = std::max(bottom, c->Top() + c->Height());
    return bottom + TopMargin;
}

// ---- message panel -----------------------------------------------------------------------------

TMsgPanel::TMsgPanel(TWinControl *AOwner) : TPanel(AOwner)
{
    // The panel is a fixed 50 high with the memo filling it. SetContent adds this height below the
    // content only when the frame owns this panel.
    SetHeight(50);
    Memo = new TMemo(this);
    Memo->SetParent(this);
    Memo->SetAlign(alClient);
    SetParent(AOwner);
}

TMsgPanel::~TMsgPanel() = default;

// ---- frame -------------------------------------------------------------------------------------

TSNMPPanel::TSNMPPanel(TWinControl *AOwner, TMsgPanel *SharedMsgPanel, VtSNMPRequest2Edits *ABinder)
    : TPanel(AOwner), Binder(ABinder)
{
    // The button column and the splitter are both right-aligned; the content panel fills the space
    // they leave.
    BtnPanel = new TCtrlBtnPanel(this);
    // These handlers are the defaults. The editor frame and the list frame rebind Set Checked,
    // Refresh and the list buttons to their own handlers.
    BtnPanel->btnRefresh->OnClick = [this](TObject *Sender) { RefreshClick(Sender); };
    BtnPanel->btnClose->OnClick = [this](TObject *Sender) { CloseClick(Sender); };

    Splitter = new TSplitter(this);
    Splitter->SetParent(this);
    Splitter->SetAlign(alRight);

    ContentPanel = new TPanel(this);
    ContentPanel->SetParent(this);
    ContentPanel->SetAlign(alClient);

    // Given a shared message panel (a row dialog does this), no memo is made and MsgPanel stays
    // null. FResultPanel is the memo in use either way.
    if (!SharedMsgPanel) {
        MsgPanel = new TMsgPanel(ContentPanel);
        MsgPanel->SetAlign(alBottom);
        FResultPanel = MsgPanel;
    } else {
        FResultPanel = SharedMsgPanel;
    }
    // The binder writes its results into that memo. A row dialog passes the table frame's binder
    // and ResultPanel(), so its results show in the table dialog.
    if (Binder)
        Binder->SetMessageTarget(FResultPanel->Memo);

    SetParent(AOwner);
    // Starts at zero size; SetContent and FitForm size it from what it holds.
    SetWidth(0);
    SetHeight(0);
}

TSNMPPanel::~TSNMPPanel() = default;

// Shows one control in the content panel and hides the previous one without freeing it. A list
// frame first shows its editor rows and then its table, so the rows stay hidden in the content
// panel.
void TSNMPPanel::SetContent(TControl *Control)
{
    if (Content) {
        Content->Hide();
        Content->SetAlign(alNone);
    }
    Content = Control;
    Control->Show();
    Control->SetAlign(alNone);
    Control->SetParent(ContentPanel);

    // The frame and the control stay unaligned while they are measured. The control fills the
    // content panel only at the end.
    SetAlign(alNone);
    // Width is content + button column + splitter + 3. For example, a 300-wide list, a 116-wide
    // column and a 3-wide splitter give 422.
    const int width = Control->Width() + BtnPanel->Width() + Splitter->Width() + 3;
    if (width != Width())
        SetWidth(width);
    // The memo's height counts only when this frame owns the memo. A row dialog's frame (MsgPanel
    // null) is as high as its rows.
    const int height = Control->Height() + (MsgPanel ? MsgPanel->Height() : 0);
    if (height != Height())
        SetHeight(height);
    // The frame is never shorter than the visible button stack, so no button is cut off.
    if (Height() < BtnPanel->StackHeight())
        SetHeight(BtnPanel->StackHeight());
    Control->SetAlign(alClient);
}

// Records the form, which CloseClick, SetEditorWidth and ReturnEditorRows use. It grows the form
// to the frame, caps the form at 800 by 550, and then lets the frame fill the form.
void TSNMPPanel::FitForm(TForm *AForm)
{
    SetAlign(alNone);
    Form = AForm;
    AForm->SetPosition(poMainFormCenter);
    if (AForm->ClientWidth() < Width())
        AForm->SetClientWidth(Width());
    if (AForm->ClientHeight() < Height())
        AForm->SetClientHeight(Height());
    if (AForm->ClientHeight() > MaxClientHeight)
        AForm->SetClientHeight(MaxClientHeight);
    if (AForm->ClientWidth() > MaxClientWidth)
        AForm->SetClientWidth(MaxClientWidth);
    SetAlign(alClient);
}

// A Get that throws is reported in the result memo instead of leaving the click handler.
void TSNMPPanel::RefreshClick(TObject *Sender)
{
    if (!Binder)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}

// If FitForm recorded no form, or if Close throws, the user gets a message instead.
void TSNMPPanel::CloseClick(TObject *Sender)
{
    try {
        if (!Form)
            throw std::runtime_error("no form attached");
        Form->Close();
    } catch (...) {
        ShowMessage("Please initial close form");
    }
}

// ---- editor rows -------------------------------------------------------------------------------

TEditsPanel::TEditsPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder) : TPanel(AOwner)
{
    // Owned by the panel's owner, so that the panel itself owns nothing but its row controls.
    ScrollBox = new TScrollBox(AOwner);
    // The scroll box fills the panel and parents every row's checkbox, label and editor.
    ScrollBox->SetParent(this);
    ScrollBox->SetAlign(alClient);
    SetParent(AOwner);
    // Without a binder the panel has no rows; SetRequest can bind one later.
    if (ABinder)
        SetRequest(ABinder);
    // The rows SetRequest already disabled are disabled again, so they take these colours.
    SetReadOnlyColors(clBlack, clBtnFace);
}

TEditsPanel::~TEditsPanel() = default;

// Unbinds each row from the binder before freeing its three controls.
void TEditsPanel::DropRows()
{
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (Binder)
            Binder->Unbind(static_cast<int>(i));
        delete Rows[i].CheckBox;
        delete Rows[i].Label;
        delete Rows[i].Editor;
    }
    Rows.clear();
}

// Rebuilds the rows for the binder's variable list. The first pass classifies each variable; the
// second creates and binds a checkbox, a label and an editor for it.
void TEditsPanel::SetRequest(VtSNMPRequest2Edits *ABinder)
{
    DropRows();
    Binder = ABinder;
    VtSNMPVarList &list = Binder->Request->VarList;
    const int count = list.GetCount();
    Rows.assign(static_cast<size_t>(count), UISnmpVar{});
    for (int i = 0; i < count; ++i) {
        const bool readOnly = !list.IsWritable(i);
        const bool options = list.Item(i)->Options != nullptr;
        UISnmpVar &row = Rows[static_cast<size_t>(i)];
        // Kind 1 is read-only text, 2 writable text, 3 a writable choice list, and 4 a read-only
        // variable with options, shown as text. For example, a writable variable with Options gets
        // 3.
        row.Kind = readOnly ? (options ? 4 : 1) : (options ? 3 : 2);
        row.Format = "%s";
    }
    for (int i = 0; i < count; ++i) {
        UISnmpVar &row = Rows[static_cast<size_t>(i)];
        row.CheckBox = new TCheckBox(this);
        row.CheckBox->SetParent(ScrollBox);
        row.CheckBox->SetWidth(20);
        // Tags carry the row index into the click handlers.
        row.CheckBox->Tag = i;
        row.CheckBox->SetTabStop(false);
        row.CheckBox->OnClick = [this](TObject *Sender) { RowCheckClick(Sender); };

        row.Label = new TLabel(this);
        row.Label->SetParent(ScrollBox);
        row.Label->SetAutoSize(true);
        row.Label->SetCaption(list.Item(i)->Caption);
        row.Label->Tag = i;

        // Only writable choice variables get a combo; a read-only one with options gets an edit.
        if (row.Kind == 3) {
            auto *combo = new TComboBox(this);
            combo->SetParent(ScrollBox);
            combo->Tag = i;
            row.Editor = combo;
            Binder->BindComboBox(i, combo);
        } else {
            auto *edit = new TEdit(this);
            edit->SetParent(ScrollBox);
            edit->Tag = i;
            // Keys and passwords are typed unseen.
            if (Binder->IsSecretItem(i))
                edit->SetPasswordChar('*');
            row.Editor = edit;
            // Kind 4 always binds with "%s". Other edits bind with the row's Format, which
            // SetVarFormat can change later.
            Binder->BindEdits(i, row.Kind == 4 ? std::string("%s") : row.Format, edit);
        }
    }
    // SetDefaultCheck(0) disables read-only and index rows and enables the rest unchecked.
    // ArrangeRows then lays out one row per line and sizes the panel.
    SetDefaultCheck(0);
    ArrangeRows(2, true);
}

void TEditsPanel::SetEditorWidth(int Width, int Layout)
{
    EditorWidth = Width;
    ArrangeRows(Layout, true);
}

// Layout 2 stacks the rows with editors lined up past the widest label. Layout 1 puts every row on
// one line at top 20, and any other layout only resizes. Hidden variables and rows without an
// editor take no place.
void TEditsPanel::ArrangeRows(int Layout, bool Resize)
{
    const VtSNMPVarList *list = Binder ? &Binder->Request->VarList : nullptr;
    auto hidden = [list](int i) {
        return list && i < list->GetCount() && (list->Item(i)->Access & VtAccess::hidden) != 0;
    };
    int widestLabel = 0;
    for (UISnmpVar &row : Rows) {
        if (row.Editor)
            row.Editor->SetWidth(EditorWidth);
        if (row.Label)
            widestLabel = std::max(widestLabel, row.Label->Width());
    }
    // Centres a checkbox or label on its editor's row. For example, a 13-high label on a 21-high
    // editor at top 20 goes to 24.
    auto centreOn = [](TControl *c, int rowTop, int editorHeight) {
        c->SetTop(rowTop + (editorHeight - c->Height()) / 2);
    };

    if (Layout == 2) {
        // Top advances by the current row's own height + 5, keyed on i > 0. Rows 21 high therefore
        // sit at 20, 46, 72, and if row 0 is hidden the first shown row starts below 20.
        int top = 20;
        for (int i = 0; i < RowCount(); ++i) {
            UISnmpVar &row = Rows[static_cast<size_t>(i)];
            if (hidden(i) || !row.Editor)
                continue;
            if (i > 0) {
                if (row.Editor->Height() < 20)
                    row.Editor->SetHeight(21);
                top += row.Editor->Height() + 5;
            }
            const int h = row.Editor->Height();
            row.Editor->SetTop(top);
            row.CheckBox->SetLeft(20);
            centreOn(row.CheckBox, top, h);
            row.Label->SetLeft(row.CheckBox->Left() + row.CheckBox->Width() + 5);
            centreOn(row.Label, top, h);
            // Editors form one column at the label's left + the widest label + 5.
            row.Editor->SetLeft(row.Label->Left() + widestLabel + 5);
        }
    } else if (Layout == 1) {
        // Rows run left to right: each checkbox sits 5 past the previous editor's right edge, and
        // each label at its own width.
        int right = 0;
        for (int i = 0; i < RowCount(); ++i) {
            UISnmpVar &row = Rows[static_cast<size_t>(i)];
            if (hidden(i) || !row.Editor)
                continue;
            const int h = row.Editor->Height();
            row.Editor->SetTop(20);
            row.CheckBox->SetLeft(right + 5);
            centreOn(row.CheckBox, 20, h);
            row.Label->SetLeft(row.CheckBox->Left() + row.CheckBox->Width() + 5);
            centreOn(row.Label, 20, h);
            row.Editor->SetLeft(row.Label->Left() + row.Label->Width() + 5);
            right = row.Editor->Left() + row.Editor->Width();
        }
    }

    // The panel size is the farthest editor edge plus 40 each way. For example, editors ending at
    // x 320 and y 200 give 360 by 240.
    int rightEdge = 0, bottomEdge = 0;
    for (int i = 0; i < RowCount(); ++i) {
        const UISnmpVar &row = Rows[static_cast<size_t>(i)];
        if (hidden(i) || !row.Editor)
            continue;
        rightEdge = std::max(rightEdge, row.Editor->Left() + row.Editor->Width());
        bottomEdge = std::max(bottomEdge, row.Editor->Top() + row.Editor->Height());
    }
    if (Resize) {
        SetAlign(alNone);
        SetWidth(rightEdge + 40);
        SetHeight(bottomEdge + 40);
    }
}

// Marks the variable hidden in the list and also hides its controls, so ArrangeRows leaves no gap
// for it. ShowRow undoes both.
void TEditsPanel::HideRow(int Row)
{
    UISnmpVar &row = Rows.at(static_cast<size_t>(Row));
    Binder->Request->VarList.Item(Row)->Access |= VtAccess::hidden;
    row.CheckBox->Hide();
    row.Label->Hide();
    row.Editor->Hide();
}

void TEditsPanel::ShowRow(int Row)
{
    UISnmpVar &row = Rows.at(static_cast<size_t>(Row));
    Binder->Request->VarList.Item(Row)->Access &= ~VtAccess::hidden;
    row.CheckBox->Show();
    row.Label->Show();
    row.Editor->Show();
}

void TEditsPanel::UncheckRow(int Row) { Rows.at(static_cast<size_t>(Row)).CheckBox->SetChecked(false); }

// Puts Text into both the editor and the variable's Value. A combo selects the item with exactly
// that text, or nothing.
void TEditsPanel::SetRowText(int Row, const std::string &Text)
{
    TControl *editor = Rows.at(static_cast<size_t>(Row)).Editor;
    if (auto *edit = dynamic_cast<TEdit *>(editor))
        edit->SetText(Text);
    else if (auto *combo = dynamic_cast<TComboBox *>(editor))
        combo->SetItemIndex(ComboIndexOfExact(combo, Text));
    Binder->Request->VarList.Item(Row)->Value = Text;
}

// Empties the editor and the variable's Value; ClearRows does this for every row, and BeforeAdd
// uses ClearRows.
void TEditsPanel::ClearRow(int Row)
{
    TControl *editor = Rows.at(static_cast<size_t>(Row)).Editor;
    if (auto *edit = dynamic_cast<TEdit *>(editor))
        edit->SetText("");
    else if (auto *combo = dynamic_cast<TComboBox *>(editor))
        combo->SetItemIndex(-1);
    Binder->Request->VarList.Item(Row)->Value.clear();
}

void TEditsPanel::ClearRows()
{
    for (int i = 0; i < RowCount(); ++i)
        ClearRow(i);
}

// The limit is ComponentCount()/3, which is the row count because each row creates three controls
// owned here and the scroll box is owned elsewhere. A row out of range shows a message and changes
// nothing.
void TEditsPanel::DisableRow(int Row)
{
    const int limit = ComponentCount() / 3;
    if (Row < 0 || Row >= limit) {
        ShowMessage("aIdx is overtop!\n you may define < " + IntToStr(limit));
        return;
    }
    UISnmpVar &row = Rows[static_cast<size_t>(Row)];
    // The checkbox is also unchecked, so ApplyClick marks a disabled row invalid and does not send
    // it.
    row.CheckBox->SetEnabled(false);
    row.CheckBox->Hide();
    row.CheckBox->SetChecked(false);
    if (auto *edit = dynamic_cast<TEdit *>(row.Editor)) {
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
    } else if (auto *combo = dynamic_cast<TComboBox *>(row.Editor)) {
        combo->SetEnabled(false);
    } else {
        return;  // a custom editor keeps its own look
    }
    // Only edit and combo rows take the read-only colours set by SetReadOnlyColors.
    row.Editor->Font()->SetColor(ReadOnlyFontColor);
    row.Editor->SetColor(ReadOnlyBackColor);
}

// Uses Rows.at, so a row out of range throws instead of showing a message. The checkbox takes
// DefaultCheck.
void TEditsPanel::EnableRow(int Row)
{
    UISnmpVar &row = Rows.at(static_cast<size_t>(Row));
    row.CheckBox->SetEnabled(true);
    row.CheckBox->Show();
    row.CheckBox->SetChecked(DefaultCheck != 0);
    if (auto *edit = dynamic_cast<TEdit *>(row.Editor)) {
        edit->SetReadOnly(false);
        edit->SetTabStop(true);
    } else if (auto *combo = dynamic_cast<TComboBox *>(row.Editor)) {
        combo->SetEnabled(true);
    } else {
        return;
    }
    row.Editor->Font()->SetColor(clBlack);
    row.Editor->SetColor(clWhite);
}

// Re-applies each row's state: read-only and index rows are disabled; the others are enabled and
// checked when State is nonzero.
void TEditsPanel::SetDefaultCheck(uint8_t State)
{
    DefaultCheck = State;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsRowReadOnly(i) || IsIndexRow(i))
            DisableRow(i);
        else
            EnableRow(i);
    }
}

void TEditsPanel::SetReadOnlyColors(TColor FontColor, TColor BackColor)
{
    ReadOnlyFontColor = FontColor;
    ReadOnlyBackColor = BackColor;
    for (int i = 0; i < RowCount(); ++i)
        if (IsRowReadOnly(i))
            DisableRow(i);
}

// Without a binder every row counts as read-only.
bool TEditsPanel::IsRowReadOnly(int Row) const
{
    return !Binder || !Binder->Request->VarList.IsWritable(Row);
}

// The first PKeyCount variables are the table index; without a binder there are none.
bool TEditsPanel::IsIndexRow(int Row) const { return Binder && Row < Binder->Request->VarList.PKeyCount; }

// Edits and combos are empty when their text is; a panel editor is empty when its caption is. Any
// other editor counts as empty.
bool TEditsPanel::IsRowEmpty(int Row) const
{
    const TControl *editor = Rows.at(static_cast<size_t>(Row)).Editor;
    if (dynamic_cast<const TEdit *>(editor) || dynamic_cast<const TComboBox *>(editor))
        return editor->Text().empty();
    if (dynamic_cast<const TPanel *>(editor))
        return editor->Caption().empty();
    return true;
}

// True when no row is both writable and outside the index, including when there are no rows.
bool TEditsPanel::AllRowsFixed() const
{
    for (int i = 0; i < RowCount(); ++i)
        if (!IsRowReadOnly(i) && !IsIndexRow(i))
            return false;
    return true;
}

// DisableRow hides the checkbox, so this counts the rows that are writable and enabled.
int TEditsPanel::EnabledCheckCount() const
{
    int n = 0;
    for (const UISnmpVar &row : Rows)
        n += row.CheckBox->Visible() && row.CheckBox->Enabled() ? 1 : 0;
    return n;
}

// Hidden checkboxes are not counted, even when checked.
int TEditsPanel::CheckedCount() const
{
    int n = 0;
    for (const UISnmpVar &row : Rows)
        n += row.CheckBox->Visible() && row.CheckBox->Checked() ? 1 : 0;
    return n;
}

// Shows the editor's buttons (Refresh, Set Checked, Check All, Clear Checks, Close) and hides the
// counter, Edit, Add and Delete.
void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel *Btns)
{
    if (!Binder)
        throw std::runtime_error("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    Btns->stCounter->Hide();
    Btns->lbSamples->Hide();
    Btns->btnEdit->Hide();
    Btns->btnAdd->Hide();
    Btns->btnDelete->Hide();
    Btns->btnRefresh->Show();
    Btns->btnSetChecked->Show();
    Btns->btnCheckAll->Show();
    Btns->btnClearChecks->Show();
    Btns->btnClose->Show();
    // Nothing can be written, so there is nothing to set or check.
    if (AllRowsFixed()) {
        Btns->btnSetChecked->Hide();
        Btns->btnCheckAll->Hide();
        Btns->btnClearChecks->Hide();
    } else if (EnabledCheckCount() <= 1) {
        // One writable variable: a plain "Set" that always includes it.
        Btns->btnCheckAll->Hide();
        Btns->btnClearChecks->Hide();
        Btns->btnSetChecked->SetCaption("Set");
        Btns->btnSetChecked->SetEnabled(true);
        for (UISnmpVar &row : Rows)
            if (row.CheckBox->Visible() && row.CheckBox->Enabled())
                row.CheckBox->SetChecked(true);
        // With at most one row checked, even the checkboxes are hidden. A hidden checkbox keeps
        // its state, and ApplyClick reads it anyway.
        if (CheckedCount() <= 1)
            for (UISnmpVar &row : Rows)
                row.CheckBox->Hide();
    }
    Btns->ArrangeBtns();
}

void TEditsPanel::RowCheckClick(TObject *Sender)
{
    // Set is enabled while at least one visible checkbox is checked.
    if (TSNMPPanel *frame = FrameOf(this))
        frame->BtnPanel->btnSetChecked->SetEnabled(CheckedCount() >= 1);
}

// ---- editor frame ------------------------------------------------------------------------------

TSNMPEditorPanel::TSNMPEditorPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder)
    : TSNMPPanel(AOwner, nullptr, ABinder)
{
    EditsPanel = new TEditsPanel(ContentPanel, ABinder);
    BtnPanel->btnSetChecked->OnClick = [this](TObject *Sender) { ApplyClick(Sender); };
    // Set starts disabled until a row is checked; ArrangeCtrlBtn enables it when there is only one
    // writable row.
    BtnPanel->btnSetChecked->SetEnabled(false);
    BtnPanel->btnCheckAll->OnClick = [this](TObject *Sender) { CheckAllClick(Sender); };
    BtnPanel->btnClearChecks->OnClick = [this](TObject *Sender) { ClearChecksClick(Sender); };
    EditsPanel->ArrangeCtrlBtn(BtnPanel);
    SetContent(EditsPanel);
}

TSNMPEditorPanel::~TSNMPEditorPanel() = default;

// Relays out and resizes the rows, re-measures the frame through SetContent, and refits the
// recorded form.
void TSNMPEditorPanel::SetEditorWidth(int Width)
{
    EditsPanel->SetEditorWidth(Width, 2);
    SetContent(EditsPanel);
    if (Form)
        FitForm(Form);
}

// Only text rows (kinds 1 and 2) take a format. Any other kind throws after the Unbind above.
void TSNMPEditorPanel::SetVarFormat(int Row, const std::string &Format)
{
    Binder->Unbind(Row);
    const UISnmpVar &row = EditsPanel->Rows.at(static_cast<size_t>(Row));
    switch (row.Kind) {
    case 1:
    case 2:
        Binder->BindEdits(Row, Format, static_cast<TEdit *>(row.Editor));
        break;
    case 3:
        throw std::runtime_error("Can not set Var format to a ComboBox!");
    default:
        throw std::runtime_error("Unknow UI Control type!");
    }
}

// Sends one synchronous SET of the checked variables. Unchecked ones are marked invalid only for
// its duration, and Mode is restored whatever happens.
void TSNMPEditorPanel::ApplyClick(TObject *Sender)
{
    VtSNMPRequest2Edits *binder = Binder;
    if (!binder)
        return;
    VtSNMPVarList &list = binder->Request->VarList;
    const uint8_t savedMode = binder->Mode;
    binder->Mode = 0;  // the one SET runs synchronously

    bool emptyRow = false;
    bool collected = false;
    std::vector<int> unchecked;
    try {
        // Values are read from the editors first. If this throws, nothing is sent and the dialog
        // stays open, because collected stays false.
        binder->CollectValues();
        collected = true;
        for (int i = 0; i < list.GetCount() && i < EditsPanel->RowCount(); ++i) {
            VtSNMPVarItem *item = list.Item(i);
            // Only rows marked here are unmarked afterwards, so a variable that was already
            // invalid stays invalid.
            if (!EditsPanel->Rows[static_cast<size_t>(i)].CheckBox->Checked()) {
                item->Access |= VtAccess::invalid;
                unchecked.push_back(i);
            }
            // A row that would be sent but is empty blocks the whole SET. For example, three
            // checked rows with one blank send nothing.
            if (!(item->Access & VtAccess::invalid) && EditsPanel->IsRowEmpty(i))
                emptyRow = true;
        }
        if (emptyRow)
            MessageBox(ParentForm(), "Some items are empty!", Application ? Application->Title : ExeFileName(),
                       MB_OK | MB_ICONWARNING);
        else
            binder->Set(0, 0, "", nullptr);
    } catch (const std::exception &e) {
        // A write's failure, even one raised before sending: the re-read's Ok stays off it.
        binder->Operation = 1;
        binder->ShowResult(e.what());
    }
    for (int i : unchecked)
        list.Item(i)->Access &= ~VtAccess::invalid;
    binder->Mode = savedMode;

    // After an empty row or a failed collection the dialog stays open, so the user can correct the
    // values.
    if (emptyRow || !collected)
        return;
    // The Add and Edit dialogs close after a SET that was sent, whatever its outcome.
    auto *button = dynamic_cast<TControl *>(Sender);
    // Tag 1 marks a row dialog's Set button (NewRowDialog). Its column's parent is the frame, and
    // the frame's parent is the dialog, which is closed.
    if (button && button->Tag == 1) {
        TWinControl *column = button->Parent();
        TWinControl *frame = column ? column->Parent() : nullptr;
        if (auto *form = dynamic_cast<TForm *>(frame ? frame->Parent() : nullptr))
            form->Close();
    }
}

// Checks every row whose checkbox is enabled, so disabled rows stay unchecked. It then enables Set
// if a visible row is checked.
void TSNMPEditorPanel::CheckAllClick(TObject *Sender)
{
    for (UISnmpVar &row : EditsPanel->Rows)
        if (row.CheckBox->Enabled())
            row.CheckBox->SetChecked(true);
    if (EditsPanel->CheckedCount() >= 1)
        if (TSNMPPanel *frame = FrameOf(EditsPanel))
            frame->BtnPanel->btnSetChecked->SetEnabled(true);
}

// Unchecks the enabled rows and disables Set once nothing visible is checked.
void TSNMPEditorPanel::ClearChecksClick(TObject *Sender)
{
    for (UISnmpVar &row : EditsPanel->Rows)
        if (row.CheckBox->Enabled())
            row.CheckBox->SetChecked(false);
    if (EditsPanel->CheckedCount() == 0)
        if (TSNMPPanel *frame = FrameOf(EditsPanel))
            frame->BtnPanel->btnSetChecked->SetEnabled(false);
}

// ---- table list --------------------------------------------------------------------------------

TListViewPanel::TListViewPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder) : TPanel(AOwner)
{
    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ABinder->BindListView(ListView1, 0);
    // Width comes from the captions present after BindListView: 8 per character plus twice the
    // border, capped at 450. For example, captions of 5, 10 and 12 characters with no border give
    // 216.
    int width = 2 * ListView1->BorderWidth();
    TListColumns *columns = ListView1->Columns();
    for (int i = 0; i < columns->Count(); ++i)
        width += 8 * static_cast<int>(columns->Items(i)->Caption().size());
    SetWidth(std::min(width, MaxListWidth));
    SetHeight(ListHeight);
    ListView1->SetAlign(alClient);
}

TListViewPanel::~TListViewPanel() = default;

// Edit and Delete stay disabled until ListClick finds a selection. Add and Delete show only when
// their status row is not -1.
void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel *Btns)
{
    Btns->stCounter->Show();
    Btns->lbSamples->Show();
    Btns->btnRefresh->Show();
    Btns->btnEdit->Show();
    Btns->btnEdit->SetEnabled(false);
    Btns->btnDelete->SetEnabled(false);
    Btns->btnSetChecked->Hide();
    Btns->btnCheckAll->Hide();
    Btns->btnClearChecks->Hide();
    Btns->btnAdd->SetVisible(AddStatusRow != -1);
    Btns->btnDelete->SetVisible(DeleteStatusRow != -1);
    Btns->btnClose->Show();
    Btns->ArrangeBtns();
}

TSNMPListViewPanel::TSNMPListViewPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder)
    : TSNMPEditorPanel(AOwner, ABinder)
{
    // The editor frame's EditsPanel already exists; SetContent below hides it behind the table.
    // The Add and Edit dialogs borrow it.
    ListViewPanel = new TListViewPanel(ContentPanel, ABinder);
    TListView *list = ListViewPanel->ListView1;
    list->OnClick = [this](TObject *Sender) { ListClick(Sender); };
    list->OnDblClick = [this](TObject *Sender) { ListDblClick(Sender); };
    // Rows the list held back are counted once it shows them.
    list->OnRowsShown = [this](TObject *) { ShowRowCount(); };
    list->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) { ListChange(Sender, Item, Change); };
    list->OnMouseMove = [this](TObject *Sender, TShiftState Shift, int X, int Y) { ListMouseMove(Sender, Shift, X, Y); };
    BtnPanel->btnRefresh->OnClick = [this](TObject *Sender) { RefreshList(Sender); };
    BtnPanel->btnEdit->OnClick = [this](TObject *Sender) { EditClick(Sender); };
    BtnPanel->btnAdd->OnClick = [this](TObject *Sender) { AddClick(Sender); };
    BtnPanel->btnDelete->OnClick = [this](TObject *Sender) { DeleteClick(Sender); };
    ListViewPanel->ArrangeCtrlBtn(BtnPanel);
    // A table with nothing writable outside its index has no Edit button.
    if (EditsPanel->AllRowsFixed()) {
        BtnPanel->btnEdit->Hide();
        BtnPanel->ArrangeBtns();
    }
    SetContent(ListViewPanel);
    // By default Add starts from empty editor rows.
    BeforeAdd = [this](TObject *) { EditsPanel->ClearRows(); };
}

TSNMPListViewPanel::~TSNMPListViewPanel() = default;

// Row must hold a combo whose items include Value, or this throws. AddDialog forces that value and
// sends it with every new row.
void TSNMPListViewPanel::SetAddStatus(int Row, const std::string &Value)
{
    const bool inRange = Row >= 0 && Row < EditsPanel->RowCount();
    auto *combo = inRange ? dynamic_cast<TComboBox *>(EditsPanel->Rows[static_cast<size_t>(Row)].Editor) : nullptr;
    if (!combo || combo->Items()->IndexOf(Value) < 0)
        throw std::runtime_error("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + Value);
    ListViewPanel->AddStatusRow = Row;
    ListViewPanel->AddStatusValue = Value;
    BtnPanel->btnAdd->Show();
    BtnPanel->ArrangeBtns();
}

// The same check applies here; DeleteClick writes this value to delete the selected row.
void TSNMPListViewPanel::SetDeleteStatus(int Row, const std::string &Value)
{
    const bool inRange = Row >= 0 && Row < EditsPanel->RowCount();
    auto *combo = inRange ? dynamic_cast<TComboBox *>(EditsPanel->Rows[static_cast<size_t>(Row)].Editor) : nullptr;
    if (!combo || combo->Items()->IndexOf(Value) < 0)
        throw std::runtime_error("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" + Value);
    ListViewPanel->DeleteStatusRow = Row;
    ListViewPanel->DeleteStatusValue = Value;
    BtnPanel->btnDelete->Show();
    BtnPanel->ArrangeBtns();
}

void TSNMPListViewPanel::ShowRowCount()
{
    try {
        // Rows the list holds back are counted when it shows them (OnRowsShown): the counter
        // counts what the list shows and is not redrawn for every row of a walk.
        if (ListViewPanel->ListView1->RowsHeld())
            return;
        const std::string count = IntToStr(ListViewPanel->ListView1->Items()->Count());
        // The caption changes only when the count does.
        if (BtnPanel->stCounter->Caption() != count)
            BtnPanel->stCounter->SetCaption(count);
    } catch (...) {
        // The counter is a courtesy; the list itself is what counts.
    }
}

void TSNMPListViewPanel::RefreshList(TObject *Sender)
{
    // In Mode 1 a running walk is left to finish and not started again.
    if (Binder && Binder->Mode == 1 && Binder->Busy)
        return;  // a walk is still running
    BtnPanel->btnEdit->SetEnabled(false);
    BtnPanel->btnDelete->SetEnabled(false);
    RefreshClick(Sender);
    ShowRowCount();
}

void TSNMPListViewPanel::ListChange(TObject *Sender, TListItem *Item, TItemChange Change) { ShowRowCount(); }

void TSNMPListViewPanel::ListClick(TObject *Sender)
{
    const bool selected = ListViewPanel->ListView1->Selected() != nullptr;
    BtnPanel->btnEdit->SetEnabled(selected);
    BtnPanel->btnDelete->SetEnabled(selected);
    // Without a selection the editor rows are cleared too.
    if (!selected)
        EditsPanel->ClearRows();
}

void TSNMPListViewPanel::ListDblClick(TObject *Sender)
{
    if (ListViewPanel->ListView1->Selected())
        EditClick(BtnPanel->btnEdit);
}

// The hint lists each column caption with its value on the row under the mouse.
void TSNMPListViewPanel::ListMouseMove(TObject *Sender, TShiftState Shift, int X, int Y)
{
    TListView *list = ListViewPanel->ListView1;
    TListItem *item = list->GetItemAt(X, Y);
    if (!item) {
        list->SetShowHint(false);
        return;
    }
    TListColumns *columns = list->Columns();
    size_t longest = 0;
    for (int i = 0; i < columns->Count(); ++i)
        longest = std::max(longest, columns->Items(i)->Caption().size());
    std::string hint;
    for (int i = 0; i < columns->Count(); ++i) {
        const std::string caption = columns->Items(i)->Caption();
        // Captions are padded with one tab per character short of the longest. For example, "Port"
        // next to "Status" gets two tabs.
        hint += caption + std::string(longest - caption.size(), '\t') + "  " + item->ColumnText(i) + "\n";
    }
    list->SetHint(hint);
    list->SetShowHint(true);
}

void TSNMPListViewPanel::AddClick(TObject *Sender)
{
    // The Before and After hooks run around the modal dialog; a hook that is empty is skipped.
    if (BeforeAdd)
        BeforeAdd(Sender);
    AddDialog();
    if (AfterAdd)
        AfterAdd(Sender);
}

void TSNMPListViewPanel::EditClick(TObject *Sender)
{
    if (BeforeEdit)
        BeforeEdit(Sender);
    EditDialog();
    if (AfterEdit)
        AfterEdit(Sender);
}

// Creates an application-owned dialog whose frame shares this binder and this frame's result memo.
// Its Set and check buttons act on this panel's EditsPanel through this panel's handlers.
TForm *TSNMPListViewPanel::NewRowDialog(const std::string &Suffix, TSNMPPanel *&Frame)
{
    auto *dialog = new TForm(Application);
    dialog->SetPosition(poMainFormCenter);
    std::string caption;
    // The title comes from the table's form; for a tab page, from the page caption plus
    // DeviceContext.DeviceIP; otherwise from the recorded form. Suffix is appended in each case.
    if (auto *form = dynamic_cast<TForm *>(Parent()))
        caption = form->Caption() + Suffix;
    else if (auto *page = dynamic_cast<TTabSheet *>(Parent()))
        caption = page->Caption() + DeviceContext.DeviceIP + Suffix;
    else
        caption = (Form ? Form->Caption() : std::string()) + Suffix;
    dialog->SetCaption(caption);
    // The dialog is the binder's constraint owner while it is open; ReturnEditorRows sets it back.
    Binder->SetConstraintOwner(dialog);

    // Results of the row's SET land in the table dialog's memo.
    Frame = new TSNMPPanel(dialog, ResultPanel(), Binder);
    TCtrlBtnPanel *btns = Frame->BtnPanel;
    btns->btnSetChecked->OnClick = [this](TObject *Sender) { ApplyClick(Sender); };
    // Tag 1 lets ApplyClick close this dialog after a SET that was sent.
    btns->btnSetChecked->Tag = 1;
    btns->btnCheckAll->OnClick = [this](TObject *Sender) { CheckAllClick(Sender); };
    btns->btnClearChecks->OnClick = [this](TObject *Sender) { ClearChecksClick(Sender); };
    return dialog;
}

// Moves the rows back, hidden, into this frame's content panel and frees the dialog. The
// constraint owner returns to the form, or to the binder's OwnerWindow when no form is recorded.
void TSNMPListViewPanel::ReturnEditorRows(TForm *Dialog)
{
    EditsPanel->Hide();
    EditsPanel->SetAlign(alNone);
    EditsPanel->SetParent(ContentPanel);  // before the dialog frees what it shows
    delete Dialog;
    Binder->SetConstraintOwner(Form ? static_cast<TWinControl *>(Form) : Binder->OwnerWindow);
}

namespace {

// Stops a running walk and lets its last step end, so that a row dialog's values and its
// SET are not overrun by it: one step lasts at most its time-out times its tries.
void StopRunningWalk(VtSNMPRequest2Edits *Binder)
{
    // Applies only in Mode 1, the mode RefreshList treats as a walk.
    if (Binder->Mode != 1)
        return;
    VtSNMPRequest &request = *Binder->Request;
    request.Alive = 0;
    // The wait is Timeout*10*(Retries+1)+100 ticks, with negative values counting as 0. For
    // example, Timeout 100 and Retries 2 give 3100.
    const uint32_t limit = static_cast<uint32_t>(std::max(request.Timeout, 0)) * 10u *
                               static_cast<uint32_t>(std::max(request.Retries, 0) + 1) +
                           100u;
    const uint32_t start = GetTickCount();
    while (Binder->Busy && GetTickCount() - start < limit) {
        Application->ProcessMessages();
        if (Binder->Busy)
            Sleep(1);
    }
    // Alive returns to 1 whether or not the walk has ended.
    request.Alive = 1;
}

}  // namespace

void TSNMPListViewPanel::AddDialog()
{
    StopRunningWalk(Binder);

    TSNMPPanel *frame = nullptr;
    TForm *dialog = NewRowDialog(" (Add)", frame);

    // The index rows give the new row's instance: typed by the user and always sent.
    const int keys = std::min(Binder->Request->VarList.PKeyCount, EditsPanel->RowCount());
    for (int i = 0; i < keys; ++i) {
        EditsPanel->EnableRow(i);
        UISnmpVar &row = EditsPanel->Rows[static_cast<size_t>(i)];
        row.CheckBox->SetChecked(true);
        row.CheckBox->Show();
        // Index rows are checked and locked so they are always sent, while the editor itself stays
        // editable.
        row.CheckBox->SetEnabled(false);
        row.Editor->SetEnabled(true);
    }
    // The add status variable is forced to its value, checked and locked, so every Add sends it.
    if (ListViewPanel->AddStatusRow >= 0) {
        UISnmpVar &row = EditsPanel->Rows.at(static_cast<size_t>(ListViewPanel->AddStatusRow));
        row.Editor->SetEnabled(false);
        row.CheckBox->SetEnabled(false);
        row.CheckBox->SetChecked(true);
        if (auto *combo = dynamic_cast<TComboBox *>(row.Editor))
            combo->SetItemIndex(combo->Items()->IndexOf(ListViewPanel->AddStatusValue));
    }

    // The buttons and layout are set for the rows as they now stand, and then the rows move into
    // the dialog's frame.
    EditsPanel->ArrangeCtrlBtn(frame->BtnPanel);
    frame->BtnPanel->btnRefresh->Hide();
    frame->BtnPanel->ArrangeBtns();
    EditsPanel->ArrangeRows(2, true);
    frame->SetContent(EditsPanel);
    frame->FitForm(dialog);

    // Edit and Delete stay off until a list row is clicked again.
    ListViewPanel->ListView1->SetSelected(nullptr);
    BtnPanel->btnEdit->SetEnabled(false);
    BtnPanel->btnDelete->SetEnabled(false);

    // Whether ShowModal returns or throws, the rows come back and the dialog is freed. Only a
    // normal return reads the list again.
    try {
        dialog->ShowModal();
    } catch (...) {
        ReturnEditorRows(dialog);
        throw;
    }
    ReturnEditorRows(dialog);
    RefreshList(nullptr);
}

void TSNMPListViewPanel::EditDialog()
{
    StopRunningWalk(Binder);

    TSNMPPanel *frame = nullptr;
    TForm *dialog = NewRowDialog(" (Edit)", frame);
    frame->BtnPanel->btnSetChecked->SetEnabled(false);

    // Re-enables the writable rows unchecked and disables the index rows, undoing the locking an
    // earlier Add left.
    EditsPanel->SetDefaultCheck(0);
    EditsPanel->ArrangeCtrlBtn(frame->BtnPanel);
    EditsPanel->ArrangeRows(2, true);
    frame->BtnPanel->btnRefresh->Hide();
    frame->BtnPanel->ArrangeBtns();
    frame->SetContent(EditsPanel);
    frame->FitForm(dialog);

    // An existing row is neither created nor destroyed here: take those values out of its list.
    int position = -1;
    // Removes Value from the row's combo, keeps its index in position, and hides the row once the
    // combo is empty. Returns false when the row has no combo or no such item.
    auto takeOut = [this, &position](int Row, const std::string &Value) {
        auto *combo = dynamic_cast<TComboBox *>(EditsPanel->Rows.at(static_cast<size_t>(Row)).Editor);
        const int i = combo ? combo->Items()->IndexOf(Value) : -1;
        if (i < 0)
            return false;
        combo->Items()->Delete(i);
        position = i;
        if (combo->Items()->Count() == 0)
            EditsPanel->HideRow(Row);
        return true;
    };
    // Reinserts at position, clamped to the item count, and shows the row again if its combo had
    // emptied.
    auto putBack = [this, &position](int Row, const std::string &Value) {
        auto *combo = static_cast<TComboBox *>(EditsPanel->Rows.at(static_cast<size_t>(Row)).Editor);
        if (combo->Items()->Count() == 0)
            EditsPanel->ShowRow(Row);
        combo->Items()->Insert(std::min(position, combo->Items()->Count()), Value);
    };
    const int addRow = ListViewPanel->AddStatusRow, deleteRow = ListViewPanel->DeleteStatusRow;
    const bool addTaken = addRow >= 0 && takeOut(addRow, ListViewPanel->AddStatusValue);
    const bool deleteTaken = deleteRow >= 0 && takeOut(deleteRow, ListViewPanel->DeleteStatusValue);

    // Runs once on either path, so every removed value goes back before the rows leave the dialog.
    auto restore = [&] {
        if (addTaken)
            putBack(addRow, ListViewPanel->AddStatusValue);
        if (deleteTaken)
            putBack(deleteRow, ListViewPanel->DeleteStatusValue);
        ReturnEditorRows(dialog);
    };
    try {
        dialog->ShowModal();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    RefreshList(nullptr);
}

void TSNMPListViewPanel::DeleteClick(TObject *Sender)
{
    // Only a confirmed deletion goes on.
    if (MessageBox(ParentForm(), "Are you sure to delete it?", Application ? Application->Title : ExeFileName(),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    const int statusRow = ListViewPanel->DeleteStatusRow;
    VtSNMPVarList &list = Binder->Request->VarList;
    // A table without a delete status row sends nothing.
    if (statusRow < 0 || statusRow >= list.GetCount())
        return;
    const uint8_t savedMode = Binder->Mode;
    Binder->Mode = 0;

    // One SET of the index (the instance) and the status column only.
    std::vector<int> marked;
    for (int i = 0; i < list.GetCount(); ++i) {
        VtSNMPVarItem *item = list.Item(i);
        // Index variables, the status variable and variables already invalid are skipped, so only
        // the marks made here are removed afterwards.
        if (i < list.PKeyCount || i == statusRow || (item->Access & VtAccess::invalid))
            continue;
        item->Access |= VtAccess::invalid;
        marked.push_back(i);
    }
    try {
        Binder->CollectValues();
        // The status value is placed after CollectValues, so the editors' contents cannot
        // overwrite it.
        list.Item(statusRow)->Value = ListViewPanel->DeleteStatusValue;
        Binder->Set(0, 0, "", nullptr);
    } catch (const std::exception &e) {
        Binder->Operation = 1;  // a write's failure: the re-read's Ok stays off it
        Binder->ShowResult(e.what());
    }
    for (int i : marked)
        list.Item(i)->Access &= ~VtAccess::invalid;

    // RefreshList runs while Mode is still 0, so its check for a running walk does not apply.
    RefreshList(Sender);
    Binder->Mode = savedMode;
}
