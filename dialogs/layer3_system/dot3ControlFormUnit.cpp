/*
 * Builds the MAC-control monitor form on the dot3 monitor base: eight function-support check boxes
 * in Panel4, of which only the first is shown, bound to one table column as bits. The table Get
 * ends in Dot3ControlGetDone, which marks the form ready and enables the shown boxes, and
 * ClearExtras unchecks them.
 */
#include "dialogs/layer3_system/dot3ControlFormUnit.h"

#include <string>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

Tdot3ControlForm *dot3ControlForm = nullptr;

namespace {

// The function boxes by their names "CheckBox1" to "CheckBox7", where shown.
template <class F> void ForVisibleBoxes(TForm *Form, F Each)
{
    // Each box is looked up by name on every call; a missing name, or a component that is not a
    // check box, gives null from the cast and is skipped.
    for (int n = 1; n <= 7; ++n)
        if (auto *box = dynamic_cast<TCheckBox *>(Form->FindComponent("CheckBox" + std::to_string(n))))
            if (box->Visible())
                Each(box);
}

}  // namespace

Tdot3ControlForm::Tdot3ControlForm(TComponent *AOwner)
    : TDot3MonitorForm(AOwner, "dot3ControlForm", "MibSwitch#64", "MibSwitch#65", {"Recived Unknown Opcodes"})
{
    SetCaption("Dot3 Control");
    Label1 = FormKit::Label(Panel4, "Function Support", 256, 12);
    TCheckBox **boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                           &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8};
    // Names run from CheckBox1 to CheckBox8, the names ForVisibleBoxes looks up, each 24 below the
    // last from top 36 (36, 60, … 204); only index 0 stays visible.
    for (int i = 0; i < 8; ++i) {
        *boxes[i] = FormKit::CheckBox(Panel4, "CheckBox" + std::to_string(i + 1), "pause", 256, 36 + 24 * i, 100);
        (*boxes[i])->SetVisible(i == 0);
    }
    TableGetDone = &Tdot3ControlForm::Dot3ControlGetDone;
    ScaleDedicatedForm(this);
    DoCreate();
}

void Tdot3ControlForm::BindTableControls()
{
    TableBinder->BindCheckBoxes(1, "0,1,2,3,4,5,6,7", CheckBox1,
                                {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8});
}

void Tdot3ControlForm::Dot3ControlGetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &)
{
    auto *form = static_cast<TDot3MonitorForm *>(Context);
    form->Ready = true;
    // The Get left the bound boxes disabled.
    ForVisibleBoxes(form, [](TCheckBox *box) { box->SetEnabled(true); });
}

void Tdot3ControlForm::ClearExtras()
{
    ForVisibleBoxes(this, [](TCheckBox *box) { box->SetChecked(false); });
}
