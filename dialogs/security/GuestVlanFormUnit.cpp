/*
 * Reads and writes the guest VLAN through two scalar binders built by NewScalarBinder.
 * GuestVlanBinder carries the name and, when a port grid was built, its port check boxes.
 * DeleteBinder carries a hidden combo whose value is the delete action. Refresh reads both
 * binders, Set writes the name and ports, and Delete writes the hidden combo and then refreshes.
 * Both binders and the grid are freed together on close and in the destructor.
 */
#include "dialogs/security/GuestVlanFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TGuestVlanForm *GuestVlanForm = nullptr;

namespace {

// The entry chosen in the hidden cbxDel before each delete SET.
constexpr int StartPosition = 1;
constexpr int ReplyTimeout = 300;  // 3 s

// The binder is owned by the form and reads one catalogue table. It reports to panel 0 of the
// given bar, which both binders share.
VtSNMPRequest2Edits *NewScalarBinder(TForm *Form, const char *Table, TStatusBar *Bar)
{
    auto *binder = new VtSNMPRequest2Edits(Form);
    binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), SVT_SV, 0);
    binder->Mode = 0;
    binder->Request->Timeout = ReplyTimeout;
    binder->SetMessageTarget(Bar->Panels()->Items(0));
    return binder;
}

}  // namespace

TGuestVlanForm::TGuestVlanForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "GuestVlanForm";
    SetBounds(0, 0, 560, 420);
    SetPosition(poMainFormCenter);
    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 1);
    FormKit::Label(this, "Name", 16, 20);
    edtName = FormKit::Edit(this, "edtName", 80, 16, 200);
    gbStackingPort = new TGroupBox(this);
    gbStackingPort->Name = "gbStackingPort";
    gbStackingPort->SetParent(this);
    gbStackingPort->SetCaption("Port");
    gbStackingPort->SetBounds(16, 52, 520, 250);
    cbxDel = FormKit::DropDownList(this, "cbxDel", 300, 16, 100);
    // Kept hidden: it only carries the value that DelBtnClick writes and a refresh reads back.
    cbxDel->SetVisible(false);
    BT_Get = FormKit::Button(this, "BT_Get", "Refresh", 100, 320);
    SetBtn = FormKit::BitButton(this, "SetBtn", "Set", 185, 320);
    DelBtn = FormKit::BitButton(this, "DelBtn", "Delete", 270, 320);
    BT_Close = FormKit::Button(this, "BT_Close", "Close", 355, 320);
    ScaleDedicatedForm(this);

    BT_Get->OnClick = [this](TObject *S) { BT_GetClick(S); };
    SetBtn->OnClick = [this](TObject *S) { SetBtnClick(S); };
    DelBtn->OnClick = [this](TObject *S) { DelBtnClick(S); };
    BT_Close->OnClick = [this](TObject *S) { BT_CloseClick(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TGuestVlanForm::~TGuestVlanForm() { FreeBindersAndGrid(); }

void TGuestVlanForm::FormCreate(TObject *)
{
    try {
        TStackPortGridOptions grid;
        grid.Panels = {gbStackingPort};
        grid.MessagePanel = StatusBar1->Panels()->Items(0);
        const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(this, grid);
        // Only the first picker is kept. When none is built, the port item stays unbound and
        // GuestVlanBinder carries the name alone.
        PortGrid = pickers.empty() ? nullptr : pickers.front();

        GuestVlanBinder = NewScalarBinder(this, "MibGuestVlan#10", StatusBar1);
        GuestVlanBinder->BindEdits(0, "%s", edtName);
        if (PortGrid)
            GuestVlanBinder->BindControlList(1, PortBitNumberText(), PortControls(PortGrid));
        DeleteBinder = NewScalarBinder(this, "MibGuestVlan#11", StatusBar1);
        DeleteBinder->BindComboBox(0, cbxDel);
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
        return;
    }
    try {
        GuestVlanBinder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(GuestVlanBinder, nullptr, e.what(), false);
    }
}

// The binders go before the grid: they hold its check boxes.
void TGuestVlanForm::FreeBindersAndGrid()
{
    FormKit::StopAndFreeBinder(GuestVlanBinder, FormKit::BinderWait::UntilIdle);
    FormKit::StopAndFreeBinder(DeleteBinder, FormKit::BinderWait::UntilIdle);
    // Clearing PortGrid means that when both FormClose and the destructor run, the second delete
    // is of a null pointer, which does nothing.
    delete PortGrid;
    PortGrid = nullptr;
}

void TGuestVlanForm::FormClose(TObject *, TCloseAction &) { FreeBindersAndGrid(); }

void TGuestVlanForm::BT_CloseClick(TObject *) { Close(); }

void TGuestVlanForm::BT_GetClick(TObject *)
{
    // A busy guest binder ends the whole refresh, so the delete combo is not read either.
    if (!GuestVlanBinder || GuestVlanBinder->Busy)
        return;
    // Both binders share panel 0: a failure shown there stays over the other read's Ok.
    try {
        GuestVlanBinder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(GuestVlanBinder, nullptr, e.what(), false);
    }
    if (!DeleteBinder || DeleteBinder->Busy)
        return;
    try {
        DeleteBinder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(DeleteBinder, nullptr, e.what(), false);
    }
}

void TGuestVlanForm::SetBtnClick(TObject *)
{
    if (!GuestVlanBinder || GuestVlanBinder->Busy)
        return;
    try {
        GuestVlanBinder->Set(1, 1);
    } catch (const std::exception &e) {
        // Writes pass true as the last argument, where the reads pass false.
        FormKit::ShowBinderFailure(GuestVlanBinder, nullptr, e.what(), true);
    }
}

void TGuestVlanForm::DelBtnClick(TObject *Sender)
{
    if (!DeleteBinder || DeleteBinder->Busy)
        return;
    // The hidden combo is set to StartPosition just before the SET, so each delete sends that
    // entry whatever the last read left there.
    cbxDel->SetItemIndex(StartPosition);
    try {
        DeleteBinder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(DeleteBinder, nullptr, e.what(), true);
    }
    // The refresh runs even after a failed delete. It does nothing if GuestVlanBinder is busy.
    BT_GetClick(Sender);
}
