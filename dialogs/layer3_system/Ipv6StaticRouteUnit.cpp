/*
 * Builds the IPv6 route table form and drives it through one binder, which reads the catalogue
 * table into the list view and writes rows from the add dialog's controls. FormCreate makes the
 * dialog first, binds its controls and reads the table. Add and Add Default show that dialog in a
 * mode, and Delete writes the selected row with the invalid status. FormClose frees binder and
 * dialog, after which Add does nothing.
 */
#include "dialogs/layer3_system/Ipv6StaticRouteUnit.h"

#include <exception>
#include <string>

#include "dialogs/layer3_system/Ipv6StaticRouteEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpv6StaticRouteForm *Ipv6StaticRouteForm = nullptr;

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "Ipv6StaticRouteForm";
    SetCaption("Ipv6 Static Route");
    SetPosition(poMainFormCenter);
    SetClientWidth(640);
    SetClientHeight(400);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 10, 50);
    btnGet = FormKit::Button(ButtonPanel, "btnGet", "Refresh", 80, 8);
    btnAdd = FormKit::Button(ButtonPanel, "btnAdd", "Add", 165, 8);
    btnAddDefault = FormKit::Button(ButtonPanel, "btnAddDefault", "Add Default", 250, 8);
    btnDelete = FormKit::Button(ButtonPanel, "btnDelete", "Delete", 335, 8);
    btnClose = FormKit::Button(ButtonPanel, "btnClose", "Close", 420, 8);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnAddDefault->OnClick = [this](TObject *Sender) { btnAddDefaultClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    // All handlers, OnCreate among them, are in place before DoCreate is called.
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TIpv6StaticRouteForm::~TIpv6StaticRouteForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (Ipv6StaticRouteForm == this)
        Ipv6StaticRouteForm = nullptr;
}

void TIpv6StaticRouteForm::FormCreate(TObject *)
{
    try {
        // The dialog must exist before the binding, which takes its controls.
        Ipv6StaticRouteEditForm = new TIpv6StaticRouteEditForm(this);
        TIpv6StaticRouteEditForm *dlg = Ipv6StaticRouteEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        // Five items in order: destination, mask, next hop, metric and status. The first three
        // index the rows, so the selected row's values in the dialog's edits pick the row that is
        // written.
        L3::BindTable(Binder, "MibL3#31", 3, ListView1,
                      {{"%s{l32}", dlg->edtDst},
                       {"%s{l32}", dlg->edtMask},
                       {"%s{l32}", dlg->edtNextHop},
                       {"%i{n1x65535l5}", dlg->edtMetric},
                       dlg->cbxStatus});
        Binder->SetMessageTarget(Memo1);
        Binder->Mode = 0;
        Binder->Get();
        btnDelete->SetEnabled(false);
        L3::ShowRowCount(ListView1, StaticText1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
        btnDelete->SetEnabled(false);
    }
}

void TIpv6StaticRouteForm::FormClose(TObject *, TCloseAction &)
{
    // The dialog's global is cleared, so a later ShowDialog returns at once.
    L3::FreeBinderThenDialog(Binder, Ipv6StaticRouteEditForm);
}

void TIpv6StaticRouteForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpv6StaticRouteForm::btnGetClick(TObject *)
{
    // Delete is disabled only when a read was attempted, since the rows and the selection may be
    // replaced; a busy or missing binder leaves it as it was.
    if (L3::RefreshRows(Binder, Memo1))
        btnDelete->SetEnabled(false);
}

void TIpv6StaticRouteForm::ShowDialog(int Mode, const std::string &Title)
{
    if (!Ipv6StaticRouteEditForm)
        return;
    Ipv6StaticRouteEditForm->EditMode = Mode;
    // The caption is the title followed by the device's address, for example "IPV6 Static
    // Route(Add): " plus the address.
    Ipv6StaticRouteEditForm->SetCaption(Title + L3::DeviceAddress());
    L3::ShowSharedDialog(Ipv6StaticRouteEditForm, ListView1, {btnDelete});
}

void TIpv6StaticRouteForm::btnAddClick(TObject *)
{
    ShowDialog(TIpv6StaticRouteEditForm::emAdd, "IPV6 Static Route(Add): ");
}

void TIpv6StaticRouteForm::btnAddDefaultClick(TObject *)
{
    ShowDialog(TIpv6StaticRouteEditForm::emDefaultRoute, "IPV6 Static Route(Add default): ");
}

void TIpv6StaticRouteForm::btnDeleteClick(TObject *)
{
    const auto prepare = [this] {
        // Item 3 is left out of the write and status index 0 is chosen, so the row keyed by the
        // selected values is written with the invalid status; the flags come back once the write
        // is over.
        Binder->Request->VarList.Item(3)->Access = VtAccess::invalid;  // Metric
        if (Ipv6StaticRouteEditForm)
            Ipv6StaticRouteEditForm->cbxStatus->SetItemIndex(0);  // invalid
    };
    // Nothing more happens without a selection or while the binder is busy; both cases have
    // already shown their message.
    if (L3::DeleteSelectedRow(ListView1, Binder, prepare, Memo1) != L3::TDeleteOutcome::Written)
        return;
    btnDelete->SetEnabled(false);
    // Written is returned even when the write failed, so Delete is disabled either way; the count
    // changes only once the list is empty.
    L3::ZeroCountWhenEmpty(ListView1, StaticText1);
}

void TIpv6StaticRouteForm::btnCloseClick(TObject *) { Close(); }
