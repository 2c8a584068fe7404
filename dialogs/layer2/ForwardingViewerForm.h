#pragma once
// What the 802.1Q forwarding viewers share: the table in a list view above two or three port
// grids on tabs, always twelve units of 64 ports; Refresh, on most of them Set and the row
// count; a memo for messages. Each viewer keeps its own list view and request under its own
// names and passes them in.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;
struct VtSNMPVarDesc;

// What differs in the layouts of the viewers.
struct TForwardingViewerLayout {
    const char *Caption;
    const char *ListName;
    // One tab a grid, in grid order: two or three.
    std::vector<const char *> SheetCaptions;
    // Set, "Samples" and the row count beside Refresh.
    bool SetAndCount;
};

class TForwardingViewerForm : public TForm {
public:
    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TTabSheet *TabSheet2;
    TTabSheet *TabSheet3 = nullptr;  // null on a viewer of two grids
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TScrollBox *ScrollBox3 = nullptr;
    TButton *RefreshBtn;
    TButton *SetBtn = nullptr;         // null without Set
    TStaticText *ST_Count = nullptr;  // null without the row count
    TMemo *Memo1;

    // One grid per tab, in tab order; always twelve units of 64 ports.
    std::vector<TStackingPortUitForm *> PortGrids;

    virtual void FormCreate(TObject *Sender) = 0;
    virtual void FormClose(TObject *Sender, TCloseAction &Action) = 0;

protected:
    explicit TForwardingViewerForm(TComponent *AOwner);

    // Places the controls and hooks up Refresh; returns the list view.
    TListView *BuildViewerLayout(const TForwardingViewerLayout &Layout);
    // Scales the form, hooks up its create and close handlers and runs the create handler.
    void Open();

    // Builds the grids and the table's binder, binding column PortItems[g] to grid g, and reads.
    void OpenTable(VtSNMPRequest2Edits *&Request, TListView *List, const VtSNMPVarDesc *Table, uint8_t ItemType,
                   int32_t KeyCount, const std::vector<int> &PortItems);
    void FreeGridsAndBinder(VtSNMPRequest2Edits *&Request);
    void UncheckAllPorts();

    enum class TTableStep { Read, ReadAndUncheck, Write };
    // Reads (then unchecks every box) or writes the table, then shows the row count when the
    // viewer has one; a failure goes to the memo.
    void RunTableStep(VtSNMPRequest2Edits *Request, TListView *List, TTableStep Step);

    virtual void RefreshBtnClick(TObject *Sender) = 0;
};
