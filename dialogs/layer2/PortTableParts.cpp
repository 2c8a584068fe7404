/*
 * Shared steps for the layer-2 table forms. They build tab sheets that each carry a scroll box,
 * bind one port-list item per grid, start binders for a scalar or a table, and read again.
 * Teardown happens in an order that never leaves a binder bound to boxes already freed. Each Open
 * function owns its new binder by the given form and hands it back through the reference
 * parameter, so the caller keeps only a pointer.
 */
#include "dialogs/layer2/PortTableParts.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/StackPortGrid.h"
#include "platform/DateTime.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TTabSheet *AddPortGridSheet(TForm *Form, TPageControl *Pages, const std::string &Name, const std::string &Caption,
                            TScrollBox *&Box, const std::string &BoxName)
{
    // Sheet and box are both owned by Form and go with it; the box reaches the caller through Box.
    auto *page = new TTabSheet(Form);
    page->Name = Name;
    page->SetPageControl(Pages);
    page->SetCaption(Caption);
    Box = new TScrollBox(Form);
    Box->Name = BoxName;
    Box->SetParent(page);
    Box->SetAlign(alClient);
    return page;
}

void BindPortGrids(VtSNMPRequest2Edits *Request, const std::vector<int> &Items,
                   const std::vector<TStackingPortUitForm *> &Grids, const std::string &Bits)
{
    // The loop stops at the shorter of the two vectors.
    for (size_t g = 0; g < Grids.size() && g < Items.size(); ++g)
        Request->BindControlList(Items[g], Bits, PortControls(Grids[g]));
}

void FreePortGrids(std::vector<TStackingPortUitForm *> &Grids)
{
    for (TStackingPortUitForm *picker : Grids) {
        // Both of the picker's lists are emptied before the delete; Grids is emptied after the
        // loop, so the caller keeps no pointer to a deleted picker.
        picker->PortCheckBoxes.clear();
        picker->UnitPages.clear();
        delete picker;
    }
    Grids.clear();
}

void OpenScalarText(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Scalar, TStaticText *Text,
                    TMemo *Memo)
{
    try {
        Request = new VtSNMPRequest2Edits(Form);
        Request->Request->VarList = VtSNMPVarList(Scalar, SVT_SV, 0);
        Request->BindStaticText(0, Text);
        Request->SetMessageTarget(Memo);
        Request->Get();
    } catch (const std::exception &e) {
        // The failure is shown only when a binder exists to show it.
        if (Request)
            Request->ShowResult(e.what());
    }
}

void OpenListTable(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Table, uint8_t ItemType,
                   int32_t KeyCount, TListView *List, TMemo *Memo, const std::function<void()> &Bind,
                   const std::function<void()> &Then, bool ThenAlsoOnFailure)
{
    try {
        Request = new VtSNMPRequest2Edits(Form);
        Request->Request->VarList = VtSNMPVarList(Table, ItemType, KeyCount);
        // The list view is bound first, so whatever Bind binds comes after it.
        Request->BindListView(List, 1);
        if (Bind)
            Bind();
        Request->SetMessageTarget(Memo);
        Request->Get();
        if (Then)
            Then();
    } catch (const std::exception &e) {
        // When asked, Then runs even though Get failed, and before the failure message is shown.
        if (ThenAlsoOnFailure && Then)
            Then();
        if (Request)
            Request->ShowResult(e.what());
    }
}

void ReadShowingFailure(VtSNMPRequest2Edits *Request, const std::function<void()> &Then)
{
    try {
        Request->Get();
        // Then is skipped when Get throws.
        if (Then)
            Then();
    } catch (const std::exception &e) {
        Request->ShowResult(e.what());
    }
}

void ShowRowCount(TStaticText *Count, TListView *List) { Count->SetCaption(IntToStr(List->Items()->Count())); }

TStackingPortUitForm *BuildSinglePortGrid(TForm *Form, TWinControl *Panel, TStatusBar *Bar)
{
    TStackPortGridOptions grid;
    grid.Panels = {Panel};
    grid.MessagePanel = Bar->Panels()->Items(0);
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(Form, grid);
    // With one panel passed, the first picker is the one wanted; an empty result gives null.
    return pickers.empty() ? nullptr : pickers[0];
}

void StopAndDropBinder(std::unique_ptr<VtSNMPRequest2Edits> &Binder)
{
    FormKit::StopBinder(Binder.get());
    Binder.reset();
}

void ReleaseSingleGridAndBinder(std::unique_ptr<VtSNMPRequest2Edits> &Binder, int PortItem,
                                TStackingPortUitForm *&Grid)
{
    // Unbound before the grid is deleted, so the binder never refers to freed boxes. Grid is set
    // to null, so a second call deletes nothing.
    if (Binder)
        Binder->Unbind(PortItem);
    delete Grid;
    Grid = nullptr;
    StopAndDropBinder(Binder);
}
