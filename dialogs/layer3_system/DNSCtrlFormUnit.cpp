/*
 * Lists the DNS relay's static entries through one binder. The binder is bound to the list view
 * and to the add dialog's name, address and state controls, and it reports in the status bar. The
 * request's Alive flag coordinates reads and writes: Add stops a running walk by clearing it,
 * Refresh and Delete set it back to 1, and Delete first waits for a running walk to end. Delete
 * sets the shared state combo to invalid and writes the selected row. Closing the form frees the
 * binder before the dialog.
 */
#include "dialogs/layer3_system/DNSCtrlFormUnit.h"

#include <exception>

#include "dialogs/layer3_system/DNSCtrlAddFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TDNSCtrlForm *DNSCtrlForm = nullptr;

TDNSCtrlForm::TDNSCtrlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "DNSCtrlForm";
    SetCaption("DNS Control");
    SetPosition(poMainFormCenter);
    SetClientWidth(520);
    SetClientHeight(320);

    Panel2 = FormKit::Panel(this, "Panel2", alRight, 100);
    Panel1 = FormKit::Panel(this, "Panel1", alClient, 0);
    StatusBar1 = FormKit::StatusBar(Panel1, "StatusBar1", 0);
    ListView1 = FormKit::ListView(Panel1, "ListView1", alClient, true);
    btnGet = FormKit::Button(Panel2, "btnGet", "Refresh", 12, 16);
    btnAdd = FormKit::Button(Panel2, "btnAdd", "Add", 12, 52);
    btnDelete = FormKit::Button(Panel2, "btnDelete", "Delete", 12, 88);
    btnClose = FormKit::Button(Panel2, "btnClose", "Close", 12, 124);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TDNSCtrlForm::~TDNSCtrlForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (DNSCtrlForm == this)
        DNSCtrlForm = nullptr;
}

void TDNSCtrlForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        DNSCtrlAddForm = new TDNSCtrlAddForm(this);
        L3::BindTable(Binder, "MibL3#7", 2, ListView1,
                      {{"%s", DNSCtrlAddForm->edtName}, {"%s{l16}", DNSCtrlAddForm->edtIP}, DNSCtrlAddForm->cbxState});
        Binder->SetMessageTarget(StatusBar1);
        // Delete is off before the first read, so it stays off until a row is selected, even if
        // that read fails.
        btnDelete->SetEnabled(false);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, StatusBar1, e.what(), false);
        btnDelete->SetEnabled(false);
    }
}

void TDNSCtrlForm::FormClose(TObject *, TCloseAction &) { L3::FreeBinderThenDialog(Binder, DNSCtrlAddForm); }

void TDNSCtrlForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    // The handler goes by the list's current selection, not by the event's Selected flag.
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TDNSCtrlForm::btnGetClick(TObject *)
{
    if (!Binder)
        return;
    try {
        // Alive is restored to 1 on every Refresh, even when a read is already under way and no
        // new Get starts.
        Binder->Request->Alive = 1;
        if (Binder->Busy)
            return;
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, StatusBar1, e.what(), false);
    }
}

void TDNSCtrlForm::btnAddClick(TObject *)
{
    if (!DNSCtrlAddForm)
        return;
    // A walk still under way stops with the rows read so far.
    if (Binder && Binder->Busy)
        Binder->Request->Alive = 0;
    DNSCtrlAddForm->SetCaption("DNS Control Add: " + L3::DeviceAddress());
    L3::ShowSharedDialog(DNSCtrlAddForm, ListView1, {btnDelete});
}

void TDNSCtrlForm::btnDeleteClick(TObject *)
{
    if (!ListView1->Selected() || !Binder || !DNSCtrlAddForm)
        return;
    try {
        if (Binder->Busy) {
            // The write goes through the same request, so a running walk is asked to stop and is
            // waited out first.
            Binder->Request->Alive = 0;
            FormKit::WaitWhileBusy(Binder);
        }
        Binder->Request->Alive = 1;
        // Index 0 of this combo is invalid, while the add dialog uses index 1 for valid. Set then
        // writes the selected row with the invalid state.
        DNSCtrlAddForm->cbxState->SetItemIndex(0);  // invalid
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, StatusBar1, e.what(), true);
    }
}

void TDNSCtrlForm::btnCloseClick(TObject *) { Close(); }
