/*
 * Shared by the counter viewers. It lays out a list, a memo, a button panel and a Refresh button.
 * It makes a binder that reads a catalogue table into the list and reports into the memo. Its
 * refresh skips a missing or busy binder and turns a failed read into a memo line.
 */
#include "dialogs/security/Dot1xCounterView.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


void BuildCounterViewLayout(TForm *Form, const std::string &FormName, TListView *&List, TMemo *&Memo,
                            TPanel *&ButtonPanel, TButton *&Refresh)
{
    Form->Name = FormName;
    Form->SetBounds(0, 0, 720, 420);
    Form->SetPosition(poMainFormCenter);
    Memo = FormKit::Memo(Form, "Memo1", alBottom, 80);
    ButtonPanel = FormKit::Panel(Form, "Panel1", alRight, 96);
    Refresh = FormKit::Button(ButtonPanel, "Button1", "Refresh", 10, 12);
    List = FormKit::ListView(Form, "ListView1", alClient);
    ScaleDedicatedForm(Form);
}

VtSNMPRequest2Edits *NewCounterBinder(TForm *Form, const std::string &Table, TListView *List, TMemo *Memo)
{
    auto *binder = new VtSNMPRequest2Edits(Form);
    // Index count 2 matches the two-index tables these viewers read; the rule forms' binders use
    // MVT_UMV instead.
    binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), MVT_FMV, 2);
    binder->Mode = 0;
    binder->BindListView(List, 1);
    binder->SetMessageTarget(Memo);
    return binder;
}

void RefreshCounters(VtSNMPRequest2Edits *Binder)
{
    // Null before the form's create handler made the binder, or busy with a walk still adding
    // rows: nothing to do.
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        // The list holds only what was read before the failure; the memo says why, so an
        // empty list is not taken for "no authenticating MAC address".
        Binder->ShowResult(e.what());
    }
}
