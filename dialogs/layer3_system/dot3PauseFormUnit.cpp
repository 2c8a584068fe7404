/*
 * Builds the pause form on the dot3 monitor base, adding a Set button, an admin-mode list and a
 * hidden index edit bound to table columns 0 and 1. Set stays off until a row is clicked and goes
 * off again when the extras are cleared. The table Get's completion only marks the form ready, and
 * btnSetClick needs that before it writes.
 */
#include "dialogs/layer3_system/dot3PauseFormUnit.h"

#include <exception>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

Tdot3PauseForm *dot3PauseForm = nullptr;

Tdot3PauseForm::Tdot3PauseForm(TComponent *AOwner)
    : TDot3MonitorForm(AOwner, "dot3PauseForm", "MibSwitch#66", "MibSwitch#67",
                       {"In Pause Frame", "Out Pause Frame"})
{
    SetCaption("Dot3 Pause");
    btnSet = FormKit::Button(Panel1, "btnSet", "Set", 16, 76);
    Label1 = FormKit::Label(Panel4, "Admin Mode", 256, 15);
    cbxAdminMode = FormKit::DropDownList(Panel4, "cbxAdminMode", 256, 34, 130);
    edtIndex = FormKit::Edit(Panel4, "edtIndex", 256, 64, 60);
    edtIndex->SetVisible(false);
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    TableGetDone = &Tdot3PauseForm::Dot3PauseGetDone;
    ScaleDedicatedForm(this);
    DoCreate();
}

void Tdot3PauseForm::BindTableControls()
{
    TableBinder->BindEdits(0, "%i", edtIndex);
    TableBinder->BindComboBox(1, cbxAdminMode);
}

void Tdot3PauseForm::AfterFormCreate() { btnSet->SetEnabled(false); }

void Tdot3PauseForm::Dot3PauseGetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &)
{
    static_cast<TDot3MonitorForm *>(Context)->Ready = true;
}

void Tdot3PauseForm::AfterRowClick() { btnSet->SetEnabled(true); }

void Tdot3PauseForm::ClearExtras()
{
    cbxAdminMode->SetItemIndex(-1);
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::btnSetClick(TObject *)
{
    // Nothing is written without a chosen row, a binder that exists and is idle, and a finished
    // Get.
    if (!ListView1->Selected() || !TableBinder || !Ready || TableBinder->Busy)
        return;
    Ready = false;
    try {
        // The admin mode chosen, for the interface whose index edtIndex holds.
        TableBinder->Set(0, 1);
        ClearDot3Monitor();
        TableBinder->Get();
    } catch (const std::exception &e) {
        // Ready is set back so that the next Set after this failure is not refused.
        Ready = true;
        ClearDot3Monitor();
        FormKit::ShowBinderFailureText(TableBinder, Memo1, e.what(), TableBinder->Operation == 1);
    }
}
