/*
 * Edits one MSTP port row through the port binder of TMSTPPortStateForm, which creates this dialog
 * and binds its edits and combo boxes. Set finds that form through its global pointer, writes with
 * its binder and closes the dialog. For stp and rstp it first marks the admin hello time item
 * invalid, and it restores the saved access flags afterwards, on failure too.
 */
#include "dialogs/layer2/MSTPPortStateEditFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/MSTPPortStateFormUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TMSTPPortStateEditForm *MSTPPortStateEditForm = nullptr;

namespace {
// The index of the admin hello time in the port binder's variable list, which is the item bound to
// edtAdminHelloTime.
constexpr int ItemAdminHelloTime = 2;
}

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TComponent *AOwner) : TForm(AOwner)
{
    using namespace FormKit;
    Name = "MSTPPortStateEditForm";
    SetCaption("Port State Information(Edit)");
    SetBorderStyle(bsDialog);
    SetClientWidth(420);
    SetClientHeight(300);
    SetPosition(poMainFormCenter);

    // Lays controls out in two columns 200 pixels apart and rows 40 apart, with each label 16
    // above its control. For example, column 1, row 2 puts the label at 216,94 and the control at
    // 216,110.
    auto edit = [this](const char *Label, const char *Component, int Column, int Row) {
        PlaceLabel(this, this, Label, 16 + Column * 200, 14 + Row * 40);
        return Place<TEdit>(this, this, Component, 16 + Column * 200, 30 + Row * 40, 180, 21);
    };
    auto combo = [this](const char *Label, const char *Component, int Column, int Row) {
        PlaceLabel(this, this, Label, 16 + Column * 200, 14 + Row * 40);
        return Place<TComboBox>(this, this, Component, 16 + Column * 200, 30 + Row * 40, 180, 21);
    };
    edtPortIndex = edit("Port Index", "edtPortIndex", 0, 0);
    edtOperHelloTime = edit("Operate Hello Time", "edtOperHelloTime", 1, 0);
    edtAdminHelloTime = edit("Admin Hello Time", "edtAdminHelloTime", 0, 1);
    cbxPortEnable = combo("Port Enable", "cbxPortEnable", 1, 1);
    edtExtPathCost = edit("External Path Cost", "edtExtPathCost", 0, 2);
    cbxMigration = combo("Migration", "cbxMigration", 1, 2);
    cbxAdminEdgePort = combo("Admin Edge", "cbxAdminEdgePort", 0, 3);
    cbxOperEdgePort = combo("Operate Edge", "cbxOperEdgePort", 1, 3);
    cbxAdminP2P = combo("Admin P2P", "cbxAdminP2P", 0, 4);
    cbxOperP2P = combo("Operate P2P", "cbxOperP2P", 1, 4);
    cbxSTPlbd = combo("Loopback Detection", "cbxSTPlbd", 0, 5);
    cbxBPDUFlt = combo("BPDU Filtering", "cbxBPDUFlt", 1, 5);
    btnEdit = PlaceButton(this, this, "btnEdit", "Set", 232, 264);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 320, 264);

    btnEdit->OnClick = [this](TObject *Sender) { btnEditClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TMSTPPortStateEditForm::~TMSTPPortStateEditForm()
{
    if (MSTPPortStateEditForm == this)
        MSTPPortStateEditForm = nullptr;
}

// The index and the operational values are shown, not edited.
void TMSTPPortStateEditForm::FormActivate(TObject *)
{
    // Runs on every activation, so these fields stay disabled however often the dialog is shown
    // again.
    edtPortIndex->SetEnabled(false);
    edtOperHelloTime->SetEnabled(false);
    cbxOperEdgePort->SetEnabled(false);
    cbxOperP2P->SetEnabled(false);
}

void TMSTPPortStateEditForm::btnEditClick(TObject *)
{
    TMSTPPortStateForm *parent = MSTPPortStateForm;
    if (!parent || !parent->PortRequest)
        return;
    VtSNMPRequest2Edits *binder = parent->PortRequest;
    if (binder->Busy)
        return;  // the table is still being read: the dialog stays open
    try {
        const std::string version = parent->lblSTPVersion->Caption();
        if (version == "stp" || version == "rstp") {
            // No per-port admin hello time outside MSTP.
            binder->Request->VarList.Item(ItemAdminHelloTime)->Access = VtAccess::invalid;
            // OpenEditDialog cleared Alive to stop the walk before showing this dialog, so it is
            // set again before writing.
            binder->Request->Alive = 1;
            try {
                binder->Set(0, 1);
            } catch (...) {
                // The saved flags are put back before the failure goes on to the outer handler, so
                // later reads and writes see the admin hello time item as before.
                RestoreAccessFlags(binder, parent->SavedAccess);
                throw;
            }
            RestoreAccessFlags(binder, parent->SavedAccess);
            // The table is read again only after both the write and the restore are done.
            binder->Get();
        } else {
            binder->Request->Alive = 1;
            binder->Set(1, 1);
        }
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(binder, parent->memMsg, e.what(), binder->Operation == 1);
    }
    // Reached after a write or a handled failure, but not after the early returns above.
    Close();
}

// The dialog stays alive for the next edit.
void TMSTPPortStateEditForm::btnCloseClick(TObject *) { Close(); }
