#pragma once
// What the static unicast and multicast filtering forms share: the VID, MAC address and status
// row under the list, the row count and memo at the bottom, one port grid bound with the row's
// columns, and the refusal to write while a read is under way.

#include <functional>
#include <string>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;
struct VtSNMPVarDesc;

// The columns of both tables.
constexpr int FilterItemVid = 0, FilterItemAddress = 1, FilterItemReceivePort = 2, FilterItemPorts = 3,
              FilterItemStatus = 4;
constexpr int FilterStatusInvalid = 1;
// The only status a row is added with.
extern const char *const FilterStatusPermanent;

// "VID", "MAC Address" and "Status" with their controls, under the list.
void PlaceStaticFilterEntry(TForm *Form, TEdit *&Vid, const char *VidName, TEdit *&Address, const char *AddressName,
                            TComboBox *&Status, const char *StatusName);
// "Samples" and the row count right of the buttons, the memo below them.
void PlaceStaticFilterCountAndMemo(TForm *Form, TStaticText *&Count, TMemo *&Memo);

// Builds the grid in GridPanel (the unit list checked first) and the binder, and reads. Settle
// runs once the read has started, and also after a failure to start, before its message.
void OpenStaticFilterTable(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Table, TListView *List,
                           TEdit *Vid, TEdit *Address, TComboBox *Status, TWinControl *GridPanel,
                           std::vector<TStackingPortUitForm *> &Grids, TMemo *Memo,
                           const std::function<void()> &Settle);

// Writes a new row as the controls show it, for any receive port: the forms have no control
// for that key, and an empty key is refused, so port 0 is named here.
void SetNewFilterRow(VtSNMPRequest2Edits *Request);

// The binder stops before the check boxes it is bound to go away.
void FreeStaticFilterGridAndBinder(VtSNMPRequest2Edits *&Request, std::vector<TStackingPortUitForm *> &Grids);

// True, after "Get data not complete", while a read is under way.
bool RefusedWhileReading(VtSNMPRequest2Edits *Request);

// True, after "Invalid MAC address", unless the address text holds exactly twelve hex digits
// (blanks between them are passed over, as the binder does): the address is part of the row
// key, and the binder would pad or cut any other count into another MAC.
bool RefusedMacAddress(const std::string &Text);
