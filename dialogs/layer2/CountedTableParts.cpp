/*
 * Lays out the shared counted-table form and runs its reads under DeviceContext.GetIdleFlag. Each
 * read clears the flag just before Get, and a failure to start sets it back, so
 * RefreshCountedTable can skip while any dialog's read is outstanding.
 */
#include "dialogs/layer2/CountedTableParts.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/layer2/PortTableParts.h"
#include "device_context/DeviceContext.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TListView *PlaceCountedTable(TForm *Form, const char *Caption, const char *ListName, TStaticText *&Count,
                             TButton *&Refresh)
{
    using namespace FormKit;
    Form->SetCaption(Caption);
    Form->SetClientWidth(520);
    Form->SetClientHeight(400);
    Form->SetPosition(poMainFormCenter);
    TListView *list = PlaceListView(Form, Form, ListName, 8, 8, 408, 280);
    list->SetGridLines(true);
    PlaceLabel(Form, Form, "Samples", 430, 12);
    Count = Place<TStaticText>(Form, Form, "ST_Count", 430, 30, 80, 20);
    Count->SetAutoSize(false);
    Count->SetAlignment(taCenter);
    Count->SetBorderStyle(sbsSunken);
    Refresh = PlaceButton(Form, Form, "RefreshBtn", "Refresh", 432, 64);
    return list;
}

TMemo *PlaceCountedTableMemo(TForm *Form) { return FormKit::PlaceMemo(Form, Form, "Memo1", 8, 296, 504, 96); }

void OpenCountedTable(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Table, TListView *List,
                      TStaticText *Count, TMemo *Memo, const std::function<void()> &Bind)
{
    try {
        // Request is the caller's pointer and is owned by Form; if this constructor throws, the
        // pointer is left unassigned.
        Request = new VtSNMPRequest2Edits(Form);
        Request->Request->VarList = VtSNMPVarList(Table, MVT_FMV, 1);
        Request->BindListView(List, 1);
        // Bind runs after the list binding and before the message target and callback are set.
        if (Bind)
            Bind();
        Request->SetMessageTarget(Memo);
        // The end of the read goes to RequestIdleCallback, with the device context as its context.
        Request->OnGetDone.Set(RequestIdleCallback, &DeviceContext);
        DeviceContext.GetIdleFlag = 0;
        Request->Get();
        ShowRowCount(Count, List);
    } catch (const std::exception &e) {
        DeviceContext.GetIdleFlag = 1;
        if (Request)
            Request->ShowResult(e.what());
    }
}

void RefreshCountedTable(VtSNMPRequest2Edits *Request, TListView *List, TStaticText *Count, bool WaitForWrite)
{
    // With WaitForWrite, the device context's write idle flag must be set as well.
    if (!Request || !DeviceContext.GetIdleFlag || (WaitForWrite && !DeviceContext.SetIdleFlag))
        return;  // a read of this or a sibling dialog is still running
    try {
        DeviceContext.GetIdleFlag = 0;
        Request->Get();
        ShowRowCount(Count, List);
    } catch (const std::exception &e) {
        // The read never started, so the flag is set back at once.
        DeviceContext.GetIdleFlag = 1;
        Request->ShowResult(e.what());
    }
}
