/*
 * Shows a read-only counter table. The constructor lays out a list view, memo, panel and button,
 * wires their handlers and fires the create handler. That handler makes a counter binder over a
 * catalogue table and starts its first read. The button reads again through the same binder, and
 * closing or destroying the form stops and frees it.
 */
#include "dialogs/security/MacStatisticTableFormUnit.h"

#include "dialogs/security/Dot1xCounterView.h"
#include "dialogs/common/FormKit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"


TMacStatisticTableForm *MacStatisticTableForm = nullptr;

TMacStatisticTableForm::TMacStatisticTableForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildCounterViewLayout(this, "MacStatisticTableForm", ListView1, Memo1, Panel1, Button1);
    Button1->OnClick = [this](TObject *Sender) { Button1Click(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    // DoCreate runs last so that the OnCreate handler set above is already in place when it fires
    // FormCreate.
    DoCreate();
}

TMacStatisticTableForm::~TMacStatisticTableForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TMacStatisticTableForm::FormCreate(TObject *)
{
    Binder = NewCounterBinder(this, "MibDot1x#9", ListView1, Memo1);
    // A failure of the first read reaches the toolkit's exception display.
    Binder->Get();
}

void TMacStatisticTableForm::Button1Click(TObject *) { RefreshCounters(Binder); }

void TMacStatisticTableForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }
