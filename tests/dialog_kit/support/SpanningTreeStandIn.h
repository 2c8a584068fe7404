// A stand-in for the spanning-tree state dialog whose pending SET the progress dialog sends:
// a form with a status bar (panel 0 is its binder's message target), one edit bound to the
// first variable, and its asynchronous binder.
#pragma once
#include "dialog_kit/Progress.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

class TSpanningTreeAlgorithmForm : public TForm {
public:
    TSpanningTreeAlgorithmForm(TComponent *AOwner, const VtSNMPVarDesc *Table);
    ~TSpanningTreeAlgorithmForm() override;
    TStatusBar *StatusBar1;
    TEdit *Edit1;
    VtSNMPRequest2Edits *Binder;
};
