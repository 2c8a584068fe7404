/*
 * Shared steps of the AAA table forms: the enabled state for a chosen row, a refusal, a row
 * counter, and the read and write sequences. Both sequences let go of the list row, reset the
 * buttons and clear the edits, and on failure they report the exception text last.
 */
#include "dialogs/security/AaaTableConventions.h"

#include "dialogs/common/TextValidators.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Controls.h"

#include <exception>

void ShowAaaRowChosen(TButton *Edit, TButton *Delete, TButton *Add, std::initializer_list<TWinControl *> Keys,
                      bool Chosen, bool Deletable)
{
    Edit->SetEnabled(Chosen);
    Delete->SetEnabled(Chosen && Deletable);
    for (TWinControl *key : Keys)
        key->SetEnabled(!Chosen);
    Add->SetEnabled(!Chosen);
}

bool RefuseAaaAction(const std::string &Message, TWinControl *Focus)
{
    ShowMessage(Message);
    FormKit::FocusIfEnabled(Focus);
    return false;
}

void ShowAaaRowCount(TStaticText *Counter, TListView *List)
{
    Counter->SetCaption(std::to_string(List->Items()->Count()));
}

namespace {

void Run(const std::function<void()> &Step)
{
    // Reset and Clear may be empty std::function objects, and calling an empty one would throw
    // bad_function_call.
    if (Step)
        Step();
}

// Emptied edits beside a row still shown chosen would make a press on that row change nothing:
// the row goes with them, and a press on it fills them again.
void PutFormBack(const TAaaAfterward &After)
{
    After.List->SetSelected(nullptr);
    Run(After.Reset);
}

}  // namespace

void ReadAaaTable(VtSNMPRequest2Controls *Binder, const TAaaAfterward &After)
{
    try {
        Binder->Get();
        PutFormBack(After);
        Run(After.Clear);
    } catch (const std::exception &e) {
        PutFormBack(After);
        Run(After.Clear);
        // Report is called without a check, so every caller must supply one.
        After.Report(e.what());
    }
}

void WriteAaaRow(VtSNMPRequest2Controls *Binder, std::vector<int32_t> &SavedFlags,
                 const std::function<void()> &LeaveOut, const TAaaAfterward &After)
{
    SaveAccessFlags(Binder, SavedFlags);
    try {
        LeaveOut();
        // The SET covers the binder's items minus the columns LeaveOut marked; the saved flags are
        // put back before the Get, so the read runs with the original access flags.
        Binder->Set(0, 1);
        RestoreAccessFlags(Binder, SavedFlags);
        Binder->Get();
        PutFormBack(After);
        Run(After.Clear);
    } catch (const std::exception &e) {
        PutFormBack(After);
        RestoreAccessFlags(Binder, SavedFlags);
        Run(After.Clear);
        After.Report(e.what());
    }
}
