#pragma once
// What the two read-only 802.1X counter viewers share: their layout and their one binder.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

// A list view filling the form, a read-only memo along the bottom and a "Refresh" button in a
// panel on the right.
void BuildCounterViewLayout(TForm *Form, const std::string &FormName, TListView *&List, TMemo *&Memo,
                            TPanel *&ButtonPanel, TButton *&Refresh);

// A synchronous binder over the named two-index table, its rows into List, its status lines
// into Memo.
VtSNMPRequest2Edits *NewCounterBinder(TForm *Form, const std::string &Table, TListView *List, TMemo *Memo);

// Refresh: a second walk must not start inside a running one (rows let clicks in); a failed
// walk leaves the rows read before it and its error as a memo line.
void RefreshCounters(VtSNMPRequest2Edits *Binder);
