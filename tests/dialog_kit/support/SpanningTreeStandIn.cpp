/*
 * Builds a spanning-tree form whose binder reads one scalar group from the table passed in and
 * fills Edit1 from its first variable. Its messages go to status panel 0. The global form pointer
 * and two accessors hand out the binder and the status bar.
 */
#include "support/SpanningTreeStandIn.h"

TSpanningTreeAlgorithmForm *SpanningTreeAlgorithmForm = nullptr;

VtSNMPRequest2Edits *SpanningTreeStateBinder(TSpanningTreeAlgorithmForm *Form) { return Form->Binder; }

TStatusBar *SpanningTreeStatusBar(TSpanningTreeAlgorithmForm *Form) { return Form->StatusBar1; }

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(TComponent *AOwner, const VtSNMPVarDesc *Table)
    : TForm(AOwner)
{
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(300);
    Edit1 = new TEdit(this);
    Edit1->SetParent(this);
    Binder = new VtSNMPRequest2Edits(this);
    Binder->Request->VarList = VtSNMPVarList(Table, SVT_SV, 0);
    Binder->BindEdits(0, "%s", Edit1);
    Binder->SetMessageTarget(StatusBar1->Panels()->Items(0));
}

TSpanningTreeAlgorithmForm::~TSpanningTreeAlgorithmForm() { delete Binder; }
