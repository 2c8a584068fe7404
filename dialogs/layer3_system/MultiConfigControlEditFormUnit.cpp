/*
 * Sets the action of one configuration slot through MultipleConfigControlForm's binder, which
 * binds this dialog's two combos. The control ID combo is disabled at creation and again by the
 * table form before each showing, so only the action can be chosen. When the chosen action is
 * "active", a modal progress dialog follows the SET. The dialog closes after every Set, whether it
 * succeeds or fails.
 */
#include "dialogs/layer3_system/MultiConfigControlEditFormUnit.h"

#include <exception>
#include <memory>

#include "dialog_kit/Progress2.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/MultiConfigControlFormUnit.h"
#include "platform/Application.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TMultiConfigControlEditForm *MultiConfigControlEditForm = nullptr;

TMultiConfigControlEditForm::TMultiConfigControlEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "MultiConfigControlEditForm";
    SetCaption("Multiple Config Control Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(300);
    SetClientHeight(130);

    Label1 = FormKit::Label(this, "Config Control ID", 16, 19);
    cbxCtrlID = FormKit::DropDownList(this, "cbxCtrlID", 130, 16, 150);
    Label2 = FormKit::Label(this, "Config Action", 16, 49);
    cbxCfgAction = FormKit::DropDownList(this, "cbxCfgAction", 130, 46, 150);
    btnSet = FormKit::Button(this, "btnSet", "Set", 60, 90);
    btnClose = FormKit::Button(this, "btnClose", "Close", 165, 90);

    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    ScaleDedicatedForm(this);
    // DoCreate fires the OnCreate handler assigned just above, so FormCreate runs after all
    // controls exist.
    DoCreate();
}

TMultiConfigControlEditForm::~TMultiConfigControlEditForm()
{
    if (MultiConfigControlEditForm == this)
        MultiConfigControlEditForm = nullptr;
}

// The slot comes from the row selected in the table form, so its combo stays read-only.
void TMultiConfigControlEditForm::FormCreate(TObject *) { cbxCtrlID->SetEnabled(false); }

void TMultiConfigControlEditForm::btnSetClick(TObject *)
{
    // Without the table form or its binder, nothing is sent and the dialog just closes.
    TMultipleConfigControlForm *table = MultipleConfigControlForm;
    try {
        if (table && table->Binder) {
            // The list keeps the old action until the next Refresh.
            table->Binder->Set(0, 1);
            if (cbxCfgAction->Text() == "active") {
                // The unique_ptr frees the progress dialog even if ShowModal throws. The global
                // points at it only while it is shown, and it is cleared in the catch too, so it
                // is never left pointing at a freed form.
                std::unique_ptr<TProgressForm2> progress(new TProgressForm2(Application, this));
                ProgressForm2 = progress.get();
                progress->CloseLimit = 15;  // seconds the device takes to switch
                progress->SetCaption("Set Config");
                progress->LB_Prompt->SetCaption("Active Config is doing...");
                progress->ShowModal();
                progress.reset();
                ProgressForm2 = nullptr;
            }
        }
    } catch (const std::exception &e) {
        ProgressForm2 = nullptr;
        if (table)
            FormKit::ShowBinderFailureText(table->Binder, table->Memo1, e.what(), true);
    }
    Close();
}

void TMultiConfigControlEditForm::btnCloseClick(TObject *) { Close(); }
