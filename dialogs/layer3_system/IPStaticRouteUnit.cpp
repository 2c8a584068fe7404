/*
 * Lists the device's static routes and edits them through one binder shared with the route dialog.
 * FormCreate makes the dialog, binds the list view and six dialog controls with L3::BindTable,
 * sends the binder's messages to Memo1 and starts a read. After each read,
 * UpdateDefaultRouteButton allows adding a default route only while none is listed. Add and Add
 * Default Route open the dialog in different modes through ShowDialog. Delete leaves Next Hop and
 * Metric out and sets the status before L3::DeleteSelectedRow writes, and the row count in
 * StaticText1 follows list changes.
 */
#include "dialogs/layer3_system/IPStaticRouteUnit.h"

#include <exception>
#include <string>

#include "dialogs/layer3_system/IpStaticRouteEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpStaticRouteForm *IpStaticRouteForm = nullptr;

TIpStaticRouteForm::TIpStaticRouteForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IpStaticRouteForm";
    SetCaption("IP Static Route");
    SetPosition(poMainFormCenter);
    SetClientWidth(600);
    SetClientHeight(400);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 10, 50);
    btnDefaultRoute = FormKit::Button(ButtonPanel, "btnDefaultRoute", "Add Default Route", 72, 8, 120);
    DeleteButton = FormKit::Button(ButtonPanel, "DeleteButton", "Delete", 202, 8);
    GetButton = FormKit::Button(ButtonPanel, "GetButton", "Refresh", 287, 8);
    AddButton = FormKit::Button(ButtonPanel, "AddButton", "Add", 372, 8);
    CloseButton = FormKit::Button(ButtonPanel, "CloseButton", "Close", 457, 8);

    btnDefaultRoute->OnClick = [this](TObject *Sender) { btnDefaultRouteClick(Sender); };
    DeleteButton->OnClick = [this](TObject *Sender) { DeleteButtonClick(Sender); };
    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    AddButton->OnClick = [this](TObject *Sender) { AddButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
    ListView1->OnSelectItem = [this](TObject *Sender, TListItem *Item, bool Selected) {
        ListView1SelectItem(Sender, Item, Selected);
    };
    ListView1->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        ListView1Change(Sender, Item, Change);
    };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    ScaleDedicatedForm(this);
    // OnCreate is assigned above, so FormCreate is in place when DoCreate runs.
    DoCreate();
}

TIpStaticRouteForm::~TIpStaticRouteForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    // Cleared only while the global still names this form.
    if (IpStaticRouteForm == this)
        IpStaticRouteForm = nullptr;
}

void TIpStaticRouteForm::FormCreate(TObject *)
{
    // Stays off until the first read's callback has looked for a default route.
    btnDefaultRoute->SetEnabled(false);
    try {
        IpStaticRouteEditForm = new TIpStaticRouteEditForm(this);
        TIpStaticRouteEditForm *dlg = IpStaticRouteEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        // The binding order gives DesEdit item 0, MaskEdit 1, NextHopEdit 3, MetricEdit 4 and
        // StatusComboBox 5.
        L3::BindTable(Binder, "MibL3#15", 3, ListView1,
                      {{"%s{l16}", dlg->DesEdit},
                       {"%s{l16}", dlg->MaskEdit},
                       dlg->BakeupComboBox,
                       {"%s{l16}", dlg->NextHopEdit},
                       {"%i{n1x65535l5}", dlg->MetricEdit},
                       dlg->StatusComboBox});
        Binder->SetMessageTarget(Memo1);
        Binder->OnGetDone.Set(&TIpStaticRouteForm::UpdateDefaultRouteButton, this);
        Binder->Get();
        DeleteButton->SetEnabled(false);
        L3::ShowRowCount(ListView1, StaticText1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
    }
}

// CanClose is left unchanged, so the close goes on. The binder is freed before the dialog whose
// controls it holds.
void TIpStaticRouteForm::FormCloseQuery(TObject *, bool &) { L3::FreeBinderThenDialog(Binder, IpStaticRouteEditForm); }

void TIpStaticRouteForm::UpdateDefaultRouteButton(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    auto *form = static_cast<TIpStaticRouteForm *>(Context);
    // A failed read cannot tell whether a default route exists, so the button stays off.
    if (Result.Code != 0) {
        form->btnDefaultRoute->SetEnabled(false);
        return;
    }
    bool listed = false;
    TListItems *items = form->ListView1->Items();
    for (int i = 0; i < items->Count() && !listed; ++i)
        listed = L3::RowText(items->Items(i), 0) == "0.0.0.0" && L3::RowText(items->Items(i), 1) == "0.0.0.0";
    form->btnDefaultRoute->SetEnabled(!listed);
}

void TIpStaticRouteForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    L3::ShowRowCount(ListView1, StaticText1);
}

void TIpStaticRouteForm::ListView1SelectItem(TObject *, TListItem *, bool)
{
    DeleteButton->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpStaticRouteForm::GetButtonClick(TObject *)
{
    if (L3::RefreshRows(Binder, Memo1))
        DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::ShowDialog(int Mode, const std::string &Suffix)
{
    if (!IpStaticRouteEditForm)
        return;
    IpStaticRouteEditForm->EditMode = Mode;
    // The caption is this form's caption plus the suffix, for example "IP Static Route (Add)".
    IpStaticRouteEditForm->SetCaption(Caption() + Suffix);
    L3::ShowSharedDialog(IpStaticRouteEditForm, ListView1, {DeleteButton}, Memo1);
}

void TIpStaticRouteForm::AddButtonClick(TObject *) { ShowDialog(TIpStaticRouteEditForm::emAdd, " (Add)"); }

void TIpStaticRouteForm::btnDefaultRouteClick(TObject *)
{
    ShowDialog(TIpStaticRouteEditForm::emDefaultRoute, " (Add Default Route)");
}

void TIpStaticRouteForm::DeleteButtonClick(TObject *)
{
    const auto prepare = [this] {
        // Called by DeleteSelectedRow before its write. Items 3 and 4 match NextHopEdit and
        // MetricEdit in the binding order.
        Binder->Request->VarList.Item(3)->Access = VtAccess::invalid;  // Next Hop
        Binder->Request->VarList.Item(4)->Access = VtAccess::invalid;  // Metric
        if (IpStaticRouteEditForm)
            IpStaticRouteEditForm->StatusComboBox->SetItemIndex(1);  // invalid
    };
    // A refused delete leaves the route listed; the binder's own status line tells what the
    // device said.
    if (L3::DeleteSelectedRow(ListView1, Binder, prepare, nullptr) != L3::TDeleteOutcome::Written)
        return;
    // Only a written delete clears the selection and Delete; the count shows zero once the last
    // row is gone.
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
    L3::ZeroCountWhenEmpty(ListView1, StaticText1);
}

void TIpStaticRouteForm::CloseButtonClick(TObject *) { Close(); }
