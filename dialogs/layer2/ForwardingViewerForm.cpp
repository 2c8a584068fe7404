/*
 * Holds the layout and table plumbing that the 802.1Q forwarding viewers share. A viewer's
 * constructor calls BuildViewerLayout, then Open, which runs its FormCreate. That handler calls
 * OpenTable to build the port grids over the scroll boxes and bind the table, and the viewer's
 * buttons go through RunTableStep. PortGrids is filled by OpenTable, and UncheckAllPorts and
 * FreeGridsAndBinder work on it.
 */
#include "dialogs/layer2/ForwardingViewerForm.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/layer2/PortTableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {
// These tables are always shown for twelve units, stacked or not.
constexpr int AllPorts = 768;
}  // namespace

TForwardingViewerForm::TForwardingViewerForm(TComponent *AOwner) : TForm(AOwner) {}

TListView *TForwardingViewerForm::BuildViewerLayout(const TForwardingViewerLayout &Layout)
{
    using namespace FormKit;
    SetCaption(Layout.Caption);
    SetClientWidth(600);
    SetClientHeight(540);
    SetPosition(poMainFormCenter);

    TListView *list = PlaceListView(this, this, Layout.ListName, 8, 8, 584, 160);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 176, 584, 240);
    TTabSheet **sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3};
    TScrollBox **boxes[] = {&ScrollBox1, &ScrollBox2, &ScrollBox3};
    // There are at most three tabs and never more than the captions given. With two captions the
    // third sheet and scroll box stay null, which OpenTable checks. For k = 0 the names are
    // TabSheet1 and ScrollBox1.
    for (size_t k = 0; k < Layout.SheetCaptions.size() && k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        *sheets[k] = AddPortGridSheet(this, PageControl1, "TabSheet" + n, Layout.SheetCaptions[k], *boxes[k],
                                      "ScrollBox" + n);
    }
    PageControl1->SetActivePage(TabSheet1);

    RefreshBtn = PlaceButton(this, this, "RefreshBtn", "Refresh", 8, 424);
    // A viewer that hooks SetBtn or shows a count needs SetAndCount. Otherwise SetBtn and ST_Count
    // stay null and RunTableStep skips the count.
    if (Layout.SetAndCount) {
        SetBtn = PlaceButton(this, this, "SetBtn", "Set", 92, 424);
        PlaceLabel(this, this, "Samples", 480, 429);
        ST_Count = Place<TStaticText>(this, this, "ST_Count", 540, 429, 50, 17);
    }
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 456, 584, 76);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    return list;
}

void TForwardingViewerForm::Open()
{
    ScaleDedicatedForm(this);
    // Open is called from the most derived constructor, so the virtual FormCreate and FormClose
    // here reach that viewer's overrides.
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

void TForwardingViewerForm::OpenTable(VtSNMPRequest2Edits *&Request, TListView *List, const VtSNMPVarDesc *Table,
                                      uint8_t ItemType, int32_t KeyCount, const std::vector<int> &PortItems)
{
    TStackPortGridOptions grids;
    grids.Panels = {ScrollBox1, ScrollBox2};
    if (ScrollBox3)
        grids.Panels.push_back(ScrollBox3);
    grids.MessageMemo = Memo1;
    grids.CheckUnitListFirst = true;
    grids.StandalonePages = 12;
    PortGrids = BuildStackPortGrid(this, grids);
    const std::string bits = PortBitNumberText(AllPorts);

    // The binding callback captures locals by reference, so it can only run while OpenListTable is
    // still running.
    OpenListTable(this, Request, Table, ItemType, KeyCount, List, Memo1,
                  [&] { BindPortGrids(Request, PortItems, PortGrids, bits); });
}

void TForwardingViewerForm::FreeGridsAndBinder(VtSNMPRequest2Edits *&Request)
{
    // The binder stops before the check boxes it is bound to go away.
    FormKit::StopAndFreeBinder(Request);
    FreePortGrids(PortGrids);
}

void TForwardingViewerForm::UncheckAllPorts() { UncheckPortBoxes(PortGrids, AllPorts); }

void TForwardingViewerForm::RunTableStep(VtSNMPRequest2Edits *Request, TListView *List, TTableStep Step)
{
    // A viewer whose table never opened has no request, and the step does nothing.
    if (!Request)
        return;
    try {
        if (Step == TTableStep::Write)
            Request->Set(1, 1);
        else
            Request->Get();
        if (ST_Count)
            ShowRowCount(ST_Count, List);
        // This is reached only after a read that did not throw; a failed read leaves the boxes as
        // they were.
        if (Step == TTableStep::ReadAndUncheck)
            UncheckAllPorts();
    } catch (const std::exception &e) {
        Request->ShowResult(e.what());
    }
}
