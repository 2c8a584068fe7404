#pragma once
// The panels the generated dialogs are assembled from: the button column, the message panel,
// the frame that joins them around one binder, the editor rows and the table list with its
// Add, Edit and Delete row dialogs.

#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class VtSNMPRequest2Edits;

// The column of buttons at the right of a generated dialog.
class TCtrlBtnPanel : public TPanel {
public:
    // Parent and owner: the frame; docked at its right edge.
    explicit TCtrlBtnPanel(TWinControl *AOwner);
    ~TCtrlBtnPanel() override;

    TLabel *lbSamples;
    TStaticText *stCounter;  // the row count of a table list
    TBitBtn *btnRefresh;
    TBitBtn *btnEdit;
    TBitBtn *btnSetChecked;
    TBitBtn *btnAdd;
    TBitBtn *btnDelete;
    TBitBtn *btnCheckAll;
    TBitBtn *btnClearChecks;
    TBitBtn *btnClose;
    int32_t LeftMargin = 10;
    int32_t TopMargin = 10;
    // Stacking order: the counter above its "Samples" label, then the buttons.
    std::vector<TControl *> ControlList;

    // Re-stacks the visible controls top-down after buttons were shown or hidden.
    void ArrangeBtns();
    // The height the stacked controls take, margins included.
    int StackHeight() const;

private:
    void LoadButtonImages();
};

// The 50-pixel memo under the content that receives every result line of the dialog.
class TMsgPanel : public TPanel {
public:
    explicit TMsgPanel(TWinControl *AOwner);
    ~TMsgPanel() override;

    TMemo *Memo;
};

// A button column, a content area and a message panel around one binder.
class TSNMPPanel : public TPanel {
public:
    // SharedMsgPanel: the message panel of another frame whose memo this one writes to, or null
    // for an own one. The binder is not owned.
    TSNMPPanel(TWinControl *AOwner, TMsgPanel *SharedMsgPanel, VtSNMPRequest2Edits *ABinder);
    ~TSNMPPanel() override;

    VtSNMPRequest2Edits *Binder;
    TCtrlBtnPanel *BtnPanel;
    TPanel *ContentPanel;
    TMsgPanel *MsgPanel = nullptr;  // own message panel; null with a shared one
    TForm *Form = nullptr;          // attached by FitForm; the Close button closes it
    TControl *Content = nullptr;
    TSplitter *Splitter;

    // The memo results go to: the own message panel's or the shared one's.
    TMsgPanel *ResultPanel() const { return FResultPanel; }

    void SetContent(TControl *Control);
    // Centres the form over the main window and grows its client area to the frame,
    // at most 800 x 550; the frame then fills it.
    void FitForm(TForm *AForm);

    void RefreshClick(TObject *Sender);
    void CloseClick(TObject *Sender);

private:
    TMsgPanel *FResultPanel = nullptr;
};

// One editor row.
struct UISnmpVar {
    int32_t Kind = 0;  // 1 read-only edit, 2 edit, 3 drop-down list, 4 read-only edit of an option, 5 custom
    std::string Format;
    TControl *Editor = nullptr;
    TCheckBox *CheckBox = nullptr;
    TLabel *Label = nullptr;
};

// The scrollable grid of rows: check box, caption and editor per variable of the binder.
class TEditsPanel : public TPanel {
public:
    TEditsPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder);
    ~TEditsPanel() override;

    TScrollBox *ScrollBox;
    std::vector<UISnmpVar> Rows;
    int32_t EditorWidth = 121;
    TColor ReadOnlyFontColor = clBlack;
    TColor ReadOnlyBackColor = clBtnFace;
    VtSNMPRequest2Edits *Binder = nullptr;
    uint8_t DefaultCheck = 0;

    void SetRequest(VtSNMPRequest2Edits *ABinder);
    void SetEditorWidth(int Width, int Layout);
    // Layout 2: rows one under another; 1: side by side. With Resize the panel fits the rows.
    void ArrangeRows(int Layout, bool Resize);
    void HideRow(int Row);
    void ShowRow(int Row);
    void UncheckRow(int Row);
    void SetRowText(int Row, const std::string &Text);
    void ClearRow(int Row);
    void ClearRows();
    void DisableRow(int Row);
    void EnableRow(int Row);
    void SetDefaultCheck(uint8_t State);
    void SetReadOnlyColors(TColor FontColor, TColor BackColor);

    bool IsRowReadOnly(int Row) const;
    bool IsIndexRow(int Row) const;
    bool IsRowEmpty(int Row) const;
    bool AllRowsFixed() const;
    int EnabledCheckCount() const;
    int CheckedCount() const;
    int RowCount() const { return static_cast<int>(Rows.size()); }

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *Btns);
    void RowCheckClick(TObject *Sender);

private:
    void DropRows();
};

// A frame whose content is the editor rows; Set Checked writes the checked rows in one SET.
class TSNMPEditorPanel : public TSNMPPanel {
public:
    TSNMPEditorPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder);
    ~TSNMPEditorPanel() override;

    TEditsPanel *EditsPanel;

    void SetEditorWidth(int Width);
    void SetVarFormat(int Row, const std::string &Format);

    void ApplyClick(TObject *Sender);
    void CheckAllClick(TObject *Sender);
    void ClearChecksClick(TObject *Sender);
};

// The table list bound to the binder's table.
class TListViewPanel : public TPanel {
public:
    TListViewPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder);
    ~TListViewPanel() override;

    TListView *ListView1;
    int32_t DeleteStatusRow = -1;
    int32_t AddStatusRow = -1;
    std::string AddStatusValue;
    std::string DeleteStatusValue;

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *Btns);
};

using TPanelNotify = std::function<void(TObject *Sender)>;

// An editor frame that shows the table list and edits it row by row; the editor rows stay
// hidden in the frame and are lent to the Add and Edit dialogs.
class TSNMPListViewPanel : public TSNMPEditorPanel {
public:
    TSNMPListViewPanel(TWinControl *AOwner, VtSNMPRequest2Edits *ABinder);
    ~TSNMPListViewPanel() override;

    TListViewPanel *ListViewPanel;
    TPanelNotify BeforeAdd;
    TPanelNotify AfterAdd;
    TPanelNotify BeforeEdit;
    TPanelNotify AfterEdit;

    void SetAddStatus(int Row, const std::string &Value);
    void SetDeleteStatus(int Row, const std::string &Value);

    void RefreshList(TObject *Sender);
    void AddClick(TObject *Sender);
    void EditClick(TObject *Sender);
    void DeleteClick(TObject *Sender);
    void AddDialog();
    void EditDialog();

    void ListChange(TObject *Sender, TListItem *Item, TItemChange Change);
    void ListClick(TObject *Sender);
    void ListDblClick(TObject *Sender);
    void ListMouseMove(TObject *Sender, TShiftState Shift, int X, int Y);

private:
    TForm *NewRowDialog(const std::string &Suffix, TSNMPPanel *&Frame);
    void ReturnEditorRows(TForm *Dialog);
    void ShowRowCount();
};
