#pragma once
// What the GARP and port-capability forms share: a read-only table in a list with "Samples",
// its row count and Refresh to the right and a memo below, read while the device context's
// read idle flag is cleared.

#include <functional>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;
struct VtSNMPVarDesc;

// Sets the form's caption and size and places the list, "Samples", the count and Refresh.
TListView *PlaceCountedTable(TForm *Form, const char *Caption, const char *ListName, TStaticText *&Count,
                             TButton *&Refresh);
// The memo below the list.
TMemo *PlaceCountedTableMemo(TForm *Form);

// Makes the binder of the table (Bind binds the form's other controls after the list) and
// reads with the read idle flag cleared; the flag is set again when the read ends or fails
// to start.
void OpenCountedTable(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Table, TListView *List,
                      TStaticText *Count, TMemo *Memo, const std::function<void()> &Bind = nullptr);

// Reads again, but only while no read (and, with WaitForWrite, no write either) is under way.
void RefreshCountedTable(VtSNMPRequest2Edits *Request, TListView *List, TStaticText *Count, bool WaitForWrite);
