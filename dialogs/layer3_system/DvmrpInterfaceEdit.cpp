/*
 * A modal dialog for one DVMRP interface row. The table form's binder fills its controls, and Set
 * asks that binder to write the row and then closes the dialog. The index, the address and the two
 * error counters are shown but cannot be typed into; metric, probe, timeout and state can be
 * edited. ButtonSetClick refuses to write while the metric is empty, while the table form or its
 * binder is missing, or while a read is still running.
 */
#include "dialogs/layer3_system/DvmrpInterfaceEdit.h"

#include "dialogs/layer3_system/DvmrpInterfaceUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

// Assigned by the table form's FormCreate. It is cleared here only when it still points at the
// instance being destroyed, so a newer dialog's pointer survives.
TDvrmpInterfaceEditForm *DvrmpInterfaceEditForm = nullptr;

TDvrmpInterfaceEditForm::TDvrmpInterfaceEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "DvrmpInterfaceEditForm";
    SetCaption("DVRMP Interface Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(320);
    SetClientHeight(290);

    const char *const captions[] = {"Interface Index", "Local Address", "Metric", "Probe", "Neighbor Timeout",
                                    "State", "Bad Packets Received", "Bad Routes Received"};
    // Each label row is 28 pixels below the one before. For example, "State" (i = 5) sits at 19 +
    // 140 = 159, three pixels below its combo box at 156, the same offset every edit has.
    for (int i = 0; i < 8; ++i)
        FormKit::Label(this, captions[i], 16, 19 + 28 * i);
    InterfaceIndexEdit = FormKit::Edit(this, "InterfaceIndexEdit", 150, 16, 150);
    AddressEdit = FormKit::Edit(this, "AddressEdit", 150, 44, 150);
    MetricEdit = FormKit::Edit(this, "MetricEdit", 150, 72, 150);
    ProbeEdit = FormKit::Edit(this, "ProbeEdit", 150, 100, 150);
    TimeoutEdit = FormKit::Edit(this, "TimeoutEdit", 150, 128, 150);
    StateComboBox = FormKit::DropDownList(this, "StateComboBox", 150, 156, 150);
    BadPacketsEdit = FormKit::Edit(this, "BadPacketsEdit", 150, 184, 150);
    BadRoutesEdit = FormKit::Edit(this, "BadRoutesEdit", 150, 212, 150);
    ButtonSet = FormKit::Button(this, "ButtonSet", "Set", 122, 252);
    // The index is both disabled and read-only, but the address is only read-only, so it can still
    // take focus and be copied.
    InterfaceIndexEdit->SetEnabled(false);
    InterfaceIndexEdit->SetReadOnly(true);
    AddressEdit->SetReadOnly(true);
    for (TEdit *counter : {BadPacketsEdit, BadRoutesEdit}) {
        counter->SetEnabled(false);
        counter->SetReadOnly(true);
    }

    ButtonSet->OnClick = [this](TObject *Sender) { ButtonSetClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TDvrmpInterfaceEditForm::~TDvrmpInterfaceEditForm()
{
    if (DvrmpInterfaceEditForm == this)
        DvrmpInterfaceEditForm = nullptr;
}

void TDvrmpInterfaceEditForm::FormActivate(TObject *)
{
    // Selecting a row enables every bound control.
    InterfaceIndexEdit->SetEnabled(false);
    // Each activation applies read-only to the counters again, whatever state the controls were
    // left in.
    BadPacketsEdit->SetReadOnly(true);
    BadRoutesEdit->SetReadOnly(true);
}

void TDvrmpInterfaceEditForm::ButtonSetClick(TObject *)
{
    // Each refusal returns without closing, so the user can correct the input and press Set again.
    if (MetricEdit->Text().empty()) {
        ShowMessage("Metric can not be null");
        FormKit::FocusIfEnabled(MetricEdit);
        return;
    }
    TDvmrpInterfaceForm *table = DvmrpInterfaceForm;
    if (!table || !table->Binder)
        return;
    if (table->Binder->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // A failure to start the write goes to the application's exception display.
    table->Binder->Set(1, 1);
    // Reached only when Set returns normally, so the dialog stays open if the write fails to
    // start.
    Close();
}
