/*
 * Shows the per-port GARP timer table read only, with its row count. The constructor places the
 * list, a hidden Set button and a hidden panel of three timer edits, then runs the create handler.
 * That handler opens the table and binds columns 1 to 3 to those edits. Any change to the list
 * refreshes the count. Closing only stops the binder and frees the form; the destructor frees the
 * binder.
 */
#include "dialogs/layer2/GARPFormUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/CountedTableParts.h"
#include "dialogs/layer2/PortTableParts.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TGARPForm *GARPForm = nullptr;

TGARPForm::TGARPForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "GARPForm";
    LV_dot1dPortGarpEntry = PlaceCountedTable(this, "GARP", "LV_dot1dPortGarpEntry", ST_Count, RefreshBtn);
    SetBtn = PlaceButton(this, this, "SetBtn", "Set", 432, 100);
    // Set and the edit panel are built and bound but kept hidden, so the timers cannot be written
    // from here.
    SetBtn->SetVisible(false);
    EditPanel = Place<TPanel>(this, this, "Panel1", 8, 8, 408, 120);
    EditPanel->SetCaption("");
    EditPanel->SetVisible(false);
    PlaceLabel(this, EditPanel, "GARP Join Time           (0....2147483647)", 8, 12);
    GarpJoinTime = Place<TEdit>(this, EditPanel, "GarpJoinTime", 230, 8, 90, 21);
    PlaceLabel(this, EditPanel, "Centiseconds", 328, 12);
    PlaceLabel(this, EditPanel, "GARP Leave Time       (0....2147483647)", 8, 46);
    GarpLeaveTime = Place<TEdit>(this, EditPanel, "GarpLeaveTime", 230, 42, 90, 21);
    PlaceLabel(this, EditPanel, "Centiseconds", 328, 46);
    PlaceLabel(this, EditPanel, "GARP Leave All Time   (0....2147483647)", 8, 80);
    GarpLeaveAllTime = Place<TEdit>(this, EditPanel, "GarpLeaveAllTime", 230, 76, 90, 21);
    PlaceLabel(this, EditPanel, "Centiseconds", 328, 80);
    Memo1 = PlaceCountedTableMemo(this);

    LV_dot1dPortGarpEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1dPortGarpEntryChange(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    SetBtn->OnClick = [this](TObject *Sender) { SetBtnClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // FormCreate runs now, after every control it binds exists.
    DoCreate();
}

TGARPForm::~TGARPForm()
{
    // The close handler only stops the binder; it is freed with the dialog.
    FormKit::StopAndFreeBinder(GarpRequest);
    // The global is cleared only when it still points at this dialog, so a newer instance is not
    // lost.
    if (GARPForm == this)
        GARPForm = nullptr;
}

void TGARPForm::FormCreate(TObject *)
{
    OpenCountedTable(this, GarpRequest, MibQBridge_14, LV_dot1dPortGarpEntry, ST_Count, Memo1, [this] {
        GarpRequest->BindEdits(1, "%i{n0x2147483647l10}", GarpJoinTime);
        GarpRequest->BindEdits(2, "%i{n0x2147483647l10}", GarpLeaveTime);
        GarpRequest->BindEdits(3, "%i{n0x2147483647l10}", GarpLeaveAllTime);
    });
}

void TGARPForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopBinder(GarpRequest);
    // caFree frees the dialog after it closes, and the destructor then frees the stopped binder.
    Action = caFree;
}

// A read of this or the port-capability dialog, or a write, is still running: nothing happens.
void TGARPForm::RefreshBtnClick(TObject *) { RefreshCountedTable(GarpRequest, LV_dot1dPortGarpEntry, ST_Count, true); }

// Bound to the hidden Set button, which nothing shows.
void TGARPForm::SetBtnClick(TObject *) {}

void TGARPForm::LV_dot1dPortGarpEntryChange(TObject *, TListItem *, TItemChange)
{
    // The count is redone on every change of the list, so it follows the rows a read adds.
    ShowRowCount(ST_Count, LV_dot1dPortGarpEntry);
}
