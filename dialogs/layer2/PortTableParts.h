#pragma once
// What the layer-2 table forms with port grids do alike: tab sheets that each hold a grid's
// scroll box, binding one port-list column per grid, reading a scalar into a static text,
// and letting the pickers go before the form frees the boxes they show.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;
struct VtSNMPVarDesc;

// A tab of Pages, owned by Form, with a client-aligned scroll box for one port grid.
TTabSheet *AddPortGridSheet(TForm *Form, TPageControl *Pages, const std::string &Name, const std::string &Caption,
                            TScrollBox *&Box, const std::string &BoxName);

// Column Items[g] bound to the boxes of grid g, in that order; grids beyond the items (or
// items beyond the grids) stay unbound.
void BindPortGrids(VtSNMPRequest2Edits *Request, const std::vector<int> &Items,
                   const std::vector<TStackingPortUitForm *> &Grids, const std::string &Bits);

// The form's boxes are freed with the form: each picker forgets them before it goes.
void FreePortGrids(std::vector<TStackingPortUitForm *> &Grids);

// A scalar read into a static text, its messages in the memo; a failure to start is shown there.
void OpenScalarText(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Scalar, TStaticText *Text,
                    TMemo *Memo);

// Makes the binder of a table shown in List, owned by Form with its messages in Memo: Bind binds
// the form's other controls after the list, then the table is read and Then runs. A failure to
// start goes to the memo, after Then when ThenAlsoOnFailure.
void OpenListTable(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Table, uint8_t ItemType,
                   int32_t KeyCount, TListView *List, TMemo *Memo, const std::function<void()> &Bind,
                   const std::function<void()> &Then = nullptr, bool ThenAlsoOnFailure = false);

// Reads again and then runs Then; a failure to start goes to the binder's own message target.
void ReadShowingFailure(VtSNMPRequest2Edits *Request, const std::function<void()> &Then = nullptr);

// The number of the list's rows as the static text's caption.
void ShowRowCount(TStaticText *Count, TListView *List);

// The single grid of a form whose failures go to panel 0 of its status bar: null when none
// could be built.
TStackingPortUitForm *BuildSinglePortGrid(TForm *Form, TWinControl *Panel, TStatusBar *Bar);

// Stops the binder and frees it.
void StopAndDropBinder(std::unique_ptr<VtSNMPRequest2Edits> &Binder);

// On close: the binder lets go of the grid's boxes, the grid goes, and the binder is stopped
// and freed.
void ReleaseSingleGridAndBinder(std::unique_ptr<VtSNMPRequest2Edits> &Binder, int PortItem,
                                TStackingPortUitForm *&Grid);
