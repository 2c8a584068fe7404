/*
 * A read-only viewer of one 802.1X counter table. The constructor builds the shared counter layout
 * and hooks the handlers. FormCreate makes the binder over MibDot1x#10 and reads the table once,
 * and Refresh reads it again through RefreshCounters. Closing the form and destroying it both stop
 * and free the binder once it is idle.
 */
#include "dialogs/security/DiagnosticsInformationFormUnit.h"

#include "dialogs/security/Dot1xCounterView.h"
#include "dialogs/common/FormKit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"


TDiagnosticsInformationForm *DiagnosticsInformationForm = nullptr;

TDiagnosticsInformationForm::TDiagnosticsInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildCounterViewLayout(this, "DiagnosticsInformationForm", ListView1, Memo1, Panel1, Button1);
    Button1->OnClick = [this](TObject *Sender) { Button1Click(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    // Runs after OnCreate is set, so FormCreate runs on the finished layout.
    DoCreate();
}

TDiagnosticsInformationForm::~TDiagnosticsInformationForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TDiagnosticsInformationForm::FormCreate(TObject *)
{
    // Binder stays null until here. A Refresh click before this line reaches RefreshCounters,
    // which returns on null.
    Binder = NewCounterBinder(this, "MibDot1x#10", ListView1, Memo1);
    // A failure of the first read reaches the toolkit's exception display.
    Binder->Get();
}

void TDiagnosticsInformationForm::Button1Click(TObject *) { RefreshCounters(Binder); }

void TDiagnosticsInformationForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }
