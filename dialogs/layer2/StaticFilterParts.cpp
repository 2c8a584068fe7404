/*
 * Helpers for the two static filtering forms: fixed-position placement of the entry row, the count
 * and the memo, opening the table with its port grid and column bindings, writing a new row, and
 * the checks made before a write. OpenStaticFilterTable fills Grids and Request, and
 * FreeStaticFilterGridAndBinder later releases the binder first and then the grids.
 */
#include "dialogs/layer2/StaticFilterParts.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/TextValidators.h"
#include "dialogs/layer2/PortTableParts.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

const char *const FilterStatusPermanent = "permanent";

namespace {
// Used both as the caption of the label and as the VID field's label, so the binder's messages
// name the field the way the form does.
const char *const VidLabel = "VID";
}  // namespace

void PlaceStaticFilterEntry(TForm *Form, TEdit *&Vid, const char *VidName, TEdit *&Address, const char *AddressName,
                            TComboBox *&Status, const char *StatusName)
{
    using namespace FormKit;
    PlaceLabel(Form, Form, VidLabel, 8, 172);
    Vid = Place<TEdit>(Form, Form, VidName, 60, 168, 70, 21);
    PlaceLabel(Form, Form, "MAC Address", 150, 172);
    Address = Place<TEdit>(Form, Form, AddressName, 240, 168, 120, 21);
    PlaceLabel(Form, Form, "Status", 380, 172);
    Status = Place<TComboBox>(Form, Form, StatusName, 430, 168, 140, 21);
    Status->SetStyle(csDropDownList);
}

void PlaceStaticFilterCountAndMemo(TForm *Form, TStaticText *&Count, TMemo *&Memo)
{
    using namespace FormKit;
    PlaceLabel(Form, Form, "Samples", 480, 429);
    Count = Place<TStaticText>(Form, Form, "ST_Count", 540, 429, 50, 17);
    Memo = PlaceMemo(Form, Form, "Memo1", 8, 456, 584, 76);
}

void OpenStaticFilterTable(TForm *Form, VtSNMPRequest2Edits *&Request, const VtSNMPVarDesc *Table, TListView *List,
                           TEdit *Vid, TEdit *Address, TComboBox *Status, TWinControl *GridPanel,
                           std::vector<TStackingPortUitForm *> &Grids, TMemo *Memo,
                           const std::function<void()> &Settle)
{
    // Only the panel the caller gives holds grids, and grid messages go to the form's memo.
    TStackPortGridOptions grids;
    grids.Panels = {GridPanel};
    grids.MessageMemo = Memo;
    grids.CheckUnitListFirst = true;
    Grids = BuildStackPortGrid(Form, grids);
    const std::string bits = PortBitNumberText();

    OpenListTable(
        Form, Request, Table, MVT_UMV, 3, List, Memo,
        [&] {
            Request->BindEdits(FilterItemVid, "%i{n1x4094}", Vid);
            Request->Request->VarList.Item(FilterItemVid)->FieldLabel = VidLabel;
            Request->BindEdits(FilterItemAddress, "%h", Address);
            BindPortGrids(Request, {FilterItemPorts}, Grids, bits);
            Request->BindComboBox(FilterItemStatus, Status);
        },
        Settle, true);
}

void SetNewFilterRow(VtSNMPRequest2Edits *Request)
{
    // The controls' values are gathered first, so the empty receive port can be filled in before
    // the write.
    Request->CollectValues();
    std::string &port = Request->Request->VarList.Item(FilterItemReceivePort)->Value;
    if (port.empty())
        port = "0";
    Request->Set(1, 0);
}

void FreeStaticFilterGridAndBinder(VtSNMPRequest2Edits *&Request, std::vector<TStackingPortUitForm *> &Grids)
{
    FormKit::StopAndFreeBinder(Request);
    FreePortGrids(Grids);
}

bool RefusedMacAddress(const std::string &Text)
{
    std::string digits;
    // Blanks and tabs are dropped first: "00 11 22 33 44 55" is checked as "001122334455".
    for (char c : Text)
        if (c != ' ' && c != '\t')
            digits += c;
    return !IsValidMacText(digits);
}

bool RefusedWhileReading(VtSNMPRequest2Edits *Request)
{
    // An idle binder refuses nothing and shows no message.
    if (!Request->Busy)
        return false;
    ShowMessage("Get data not complete");
    return true;
}
