/*
 * Lists the IPv6 neighbour table through one binder. That binder feeds the list view and also the
 * add dialog's edits and type combo, so a row chosen in the list and an entry typed in the dialog
 * go through the same request. FormCreate makes the dialog before binding, because the binding
 * takes its controls, and close frees the binder before the dialog. Delete is enabled only while a
 * row is selected. It is turned off after a successful refresh, a failed load or a written delete.
 */
#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"

#include <exception>
#include <string>

#include "dialogs/layer3_system/ARPIPV6ControlFormEditUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TARPIPV6ControlForm *ARPIPV6ControlForm = nullptr;

namespace {

// This is the position of the MAC variable in the binder's variable list; delete marks that
// variable invalid.
constexpr int itemMac = 2;

}  // namespace

TARPIPV6ControlForm::TARPIPV6ControlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ARPIPV6ControlForm";
    SetCaption("IPV6 ARP Control");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(380);

    ButtonPanel = FormKit::Panel(this, "ButtonPanel", alBottom, 41);
    Memo1 = FormKit::Memo(this, "Memo1", alBottom, 80);
    ListView1 = FormKit::ListView(this, "ListView1", alClient, true);
    StaticText1 = FormKit::CountText(ButtonPanel, "StaticText1", 12, 10, 50);
    btnGet = FormKit::Button(ButtonPanel, "btnGet", "Refresh", 80, 8);
    btnAdd = FormKit::Button(ButtonPanel, "btnAdd", "Add", 165, 8);
    btnDelete = FormKit::Button(ButtonPanel, "btnDelete", "Delete", 250, 8);
    btnClose = FormKit::Button(ButtonPanel, "btnClose", "Close", 335, 8);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TARPIPV6ControlForm::~TARPIPV6ControlForm()
{
    // The binder holds the list view and the dialog's controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (ARPIPV6ControlForm == this)
        ARPIPV6ControlForm = nullptr;
}

void TARPIPV6ControlForm::FormCreate(TObject *)
{
    try {
        // The dialog must exist before BindTable, which binds its index, address, MAC and type
        // controls to the table's columns.
        ARPIPv6ControlEditForm = new TARPIPv6ControlEditForm(this);
        TARPIPv6ControlEditForm *dlg = ARPIPv6ControlEditForm;
        Binder = new VtSNMPRequest2Edits(this);
        L3::BindTable(Binder, "MibL3#32", 2, ListView1,
                      {{"%i{n1x65535l5}", dlg->edtIndex},
                       {"%s{l32}", dlg->edtAddress},
                       {"%s{l12}", dlg->edtMac},
                       dlg->cbxType});
        Binder->SetMessageTarget(Memo1);
        Binder->Mode = 0;
        Binder->Get();
        btnDelete->SetEnabled(false);
        L3::ShowRowCount(ListView1, StaticText1);
    } catch (const std::exception &e) {
        // After a failed load the list may be partial or empty, so delete stays off.
        FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), false);
        btnDelete->SetEnabled(false);
    }
}

void TARPIPV6ControlForm::FormClose(TObject *, TCloseAction &)
{
    // The binder still refers to the dialog's controls, so it is freed before the dialog.
    L3::FreeBinderThenDialog(Binder, ARPIPv6ControlEditForm);
}

void TARPIPV6ControlForm::ListView1Click(TObject *) { btnDelete->SetEnabled(ListView1->Selected() != nullptr); }

void TARPIPV6ControlForm::btnGetClick(TObject *)
{
    // Delete is turned off only when RefreshRows reports success; after a failed refresh the
    // button keeps its state.
    if (L3::RefreshRows(Binder, Memo1))
        btnDelete->SetEnabled(false);
}

void TARPIPV6ControlForm::btnAddClick(TObject *)
{
    // The dialog is missing when FormCreate threw before making it, and then Add does nothing.
    if (!ARPIPv6ControlEditForm)
        return;
    ARPIPv6ControlEditForm->SetCaption("ARP IPV6 Control(Add): " + L3::DeviceAddress());
    L3::ShowSharedDialog(ARPIPv6ControlEditForm, ListView1, {btnDelete});
}

void TARPIPV6ControlForm::btnDeleteClick(TObject *)
{
    const auto prepare = [this] {
        // The prepare step marks the MAC variable invalid and sets the shared type combo to
        // invalid, so the write that follows removes the row instead of changing it.
        Binder->Request->VarList.Item(itemMac)->Access = VtAccess::invalid;
        if (ARPIPv6ControlEditForm)
            ARPIPv6ControlEditForm->cbxType->SetItemIndex(1);  // invalid
    };
    if (L3::DeleteSelectedRow(ListView1, Binder, prepare, Memo1) != L3::TDeleteOutcome::Written)
        return;
    // This runs only after a written delete; refused or failed deletes leave the button and the
    // count as they were.
    btnDelete->SetEnabled(false);
    L3::ZeroCountWhenEmpty(ListView1, StaticText1);
}

void TARPIPV6ControlForm::btnCloseClick(TObject *) { Close(); }
