/*
 * Lists the IP-MAC binding rows through one binder. The binder also binds the IP and MAC edits,
 * the mode combo, a hidden status combo and, when one is built, the port grid. Add and Delete set
 * the hidden status to a fixed position, and Edit keeps it. All three go through WriteRow, which
 * sends one SET and then refreshes. Choosing a row enables Edit and Delete and locks the IP edit,
 * while a refresh or an empty click resets the panel.
 */
#include "dialogs/security/IPMACBindingFormUnit.h"

#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/common/StackPortGrid.h"
#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TIPMACBindingForm *IPMACBindingForm = nullptr;

namespace {

// Positions in the hidden ComboStatus, which is bound to item 3. Add selects CreateAndGoPosition
// and Delete selects DestroyPosition before the write.
constexpr int CreateAndGoPosition = 3;
constexpr int DestroyPosition = 5;

}  // namespace

TIPMACBindingForm::TIPMACBindingForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IPMACBindingForm";
    SetBounds(0, 0, 640, 560);
    SetPosition(poMainFormCenter);
    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 0);
    EditPanel = FormKit::Panel(this, "EditPanel", alBottom, 330);
    ListView1 = FormKit::ListView(this, "ListView1", alClient);
    FormKit::Label(EditPanel, "IP Address", 8, 12);
    edtIpAddr = FormKit::Edit(EditPanel, "edtIpAddr", 100, 8, 130);
    FormKit::Label(EditPanel, "MAC Address", 250, 12);
    edtMacAddr = FormKit::Edit(EditPanel, "edtMacAddr", 340, 8, 130);
    FormKit::Label(EditPanel, "Mode", 8, 40);
    cbxMode = FormKit::DropDownList(EditPanel, "cbxMode", 100, 36, 130);
    ComboStatus = FormKit::DropDownList(EditPanel, "ComboStatus", 340, 36, 130);
    // Hidden: only the handlers set it, and the binder sends it as item 3.
    ComboStatus->SetVisible(false);
    StackingPortPanel = FormKit::Panel(EditPanel, "StackingPortPanel", alNone, 0);
    StackingPortPanel->SetBounds(8, 66, 600, 220);
    btnGet = FormKit::Button(EditPanel, "btnGet", "Refresh", 100, 296);
    btnEdit = FormKit::Button(EditPanel, "btnEdit", "Edit", 185, 296);
    btnAdd = FormKit::Button(EditPanel, "btnAdd", "Add", 270, 296);
    btnDelete = FormKit::Button(EditPanel, "btnDelete", "Delete", 355, 296);
    btnClose = FormKit::Button(EditPanel, "btnClose", "Close", 440, 296);
    ScaleDedicatedForm(this);

    btnGet->OnClick = [this](TObject *S) { btnGetClick(S); };
    btnEdit->OnClick = [this](TObject *S) { btnEditClick(S); };
    btnAdd->OnClick = [this](TObject *S) { btnAddClick(S); };
    btnDelete->OnClick = [this](TObject *S) { btnDeleteClick(S); };
    btnClose->OnClick = [this](TObject *S) { btnCloseClick(S); };
    ListView1->OnClick = [this](TObject *S) { ListView1Click(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TIPMACBindingForm::~TIPMACBindingForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TIPMACBindingForm::FormCreate(TObject *)
{
    TStackPortGridOptions grid;
    grid.Panels = {StackingPortPanel};
    // The bar has no panels: a failure of the grid goes to its simple text.
    grid.MessageBar = StatusBar1;
    // The grid is built before the try, so only the binder's construction, binding and first read
    // are caught below.
    const std::vector<TStackingPortUitForm *> pickers = BuildStackPortGrid(this, grid);
    PortGrid = pickers.empty() ? nullptr : pickers.front();
    const std::string bits = PortBitNumberText();
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibMgmtSecurity#22"), MVT_UMV, 1);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s{l16}", edtIpAddr);
        Binder->BindEdits(1, "%s{l12}", edtMacAddr);
        Binder->BindComboBox(3, ComboStatus);
        if (PortGrid)
            Binder->BindControlList(2, bits, PortControls(PortGrid));
        Binder->BindComboBox(4, cbxMode);
        Binder->SetMessageTarget(StatusBar1);
        Binder->Mode = 0;
        Binder->Get();
        cbxMode->SetItemIndex(0);
    } catch (const std::exception &e) {
        // If the constructor threw, Binder is still null and the failure is not shown.
        if (Binder)
            Binder->ShowResult(e.what());
    }
    // Edit and Delete stay off until a row is chosen, whether or not the read worked.
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

void TIPMACBindingForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TIPMACBindingForm::btnCloseClick(TObject *) { Close(); }

// Empties the panel after a refresh or an empty click. It unlocks the address edit, returns the
// mode to its first entry and clears every port, but leaves the list selection as it is.
void TIPMACBindingForm::ResetControls()
{
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    edtIpAddr->SetEnabled(true);
    edtIpAddr->SetText("");
    edtMacAddr->SetText("");
    cbxMode->SetItemIndex(0);
    if (PortGrid)
        PortGrid->ClearAllPorts();
}

// A failed write unlocks and empties the two edits and leaves the mode and the ports.
void TIPMACBindingForm::ResetAfterFailedWrite()
{
    // The row goes with the fields it filled: a press on it fills them again.
    ListView1->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    edtIpAddr->SetEnabled(true);
    edtIpAddr->SetText("");
    edtMacAddr->SetEnabled(true);
    edtMacAddr->SetText("");
}

void TIPMACBindingForm::btnGetClick(TObject *)
{
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
    // This runs after a failed read too, so Edit and Delete are off after every refresh.
    ResetControls();
}

void TIPMACBindingForm::ListView1Click(TObject *)
{
    if (ListView1->Selected()) {
        btnEdit->SetEnabled(true);
        btnDelete->SetEnabled(true);
        // The address is the row's key.
        edtIpAddr->SetEnabled(false);
    } else {
        ResetControls();
    }
}

bool TIPMACBindingForm::CheckAddresses()
{
    // The IP is checked before the MAC. The first bad one gets focus only if it is enabled, and
    // nothing here shows a message. During Edit the IP edit is locked, so a bad address there gets
    // no focus.
    if (!IsValidIpText(edtIpAddr->Text())) {
        FormKit::FocusIfEnabled(edtIpAddr);
        return false;
    }
    if (!IsValidMacText(edtMacAddr->Text())) {
        FormKit::FocusIfEnabled(edtMacAddr);
        return false;
    }
    return true;
}

// One SET of the whole row, then the table again.
void TIPMACBindingForm::WriteRow()
{
    try {
        Binder->Set(0, 1);
        // Reached only if the SET did not throw. A failure skips the refresh and resets the edits
        // instead.
        btnGetClick(this);
    } catch (const std::exception &e) {
        ResetAfterFailedWrite();
        Binder->ShowResult(e.what());
    }
}

void TIPMACBindingForm::btnAddClick(TObject *)
{
    if (!Binder || Binder->Busy || !CheckAddresses())
        return;
    ComboStatus->SetItemIndex(CreateAndGoPosition);
    WriteRow();
}

void TIPMACBindingForm::btnEditClick(TObject *)
{
    if (!Binder || Binder->Busy || !CheckAddresses())
        return;
    // Edit leaves ComboStatus as it is, so the status item goes out with whatever it holds.
    WriteRow();
}

void TIPMACBindingForm::btnDeleteClick(TObject *)
{
    // Delete skips CheckAddresses, so the row goes out with the edits as they stand.
    if (!Binder || Binder->Busy)
        return;
    ComboStatus->SetItemIndex(DestroyPosition);
    WriteRow();
}
