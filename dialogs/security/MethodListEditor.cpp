/*
 * Drives one method-list table through a single binder. Create binds a name edit, four type
 * combos, four server-group edits and a row-status combo to the items of the table's var list,
 * then reads the table. Add, Edit and Delete each check the edits, then hand WriteAaaRow a step
 * that marks items as left out, so each SET carries only the methods that mean something.
 * IsMethodOrderEffective fills MethodPositions, which ExcludeIneffectiveMethods then reads. Every
 * read, write and row click reruns the type handlers, which empty the server-group edits and
 * enable only those whose type is server-group.
 */
#include "dialogs/security/MethodListEditor.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/TextValidators.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


namespace {

// Item layout of the var list: item 0 is the name, the methods take pairs after it, and item 9,
// the row status, follows the fourth pair.
constexpr int RowStatusItem = 9;
constexpr const char *MethodOrderQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

// The list every device has; this form may edit it but never delete it.
constexpr const char *DefaultListName = "default";

// Method k's type is item 2k+1 and its server group is item 2k+2: method 0 uses items 1 and 2, and
// method 3 uses items 7 and 8, so the four pairs fill items 1 to 8.
int TypeItem(int Method) { return 2 * Method + 1; }
int ServerGroupItem(int Method) { return 2 * Method + 2; }

}  // namespace

void PlaceMethodListEdits(TWinControl *Parent, const TMethodListLayout &Layout, const TMethodListSlots &Slots)
{
    FormKit::Label(Parent, Layout.NameCaption, 8, 12);
    *Slots.Name = FormKit::Edit(Parent, Layout.NameEdit, 180, 8, 140);
    for (int k = 0; k < 4; ++k) {
        // Each method gets a row 28 pixels below the last, starting at top 40: method 3 lands at
        // 124, and the row status follows one step further down at 152. Labels sit 4 pixels lower
        // so they line up with their control's text.
        const int top = 40 + 28 * k;
        FormKit::Label(Parent, Layout.TypeCaptions[k], 8, top + 4);
        *Slots.Type[k] = FormKit::DropDownList(Parent, Layout.TypeCombos[k], 180, top, 140);
        FormKit::Label(Parent, Layout.ServerGroupCaptions[k], 336, top + 4);
        *Slots.ServerGroup[k] = FormKit::Edit(Parent, Layout.ServerGroupEdits[k], 520, top, 140);
    }
    FormKit::Label(Parent, "Row Status", 8, 156);
    *Slots.Row = FormKit::DropDownList(Parent, "RowComboBox", 180, 152, 140);
}

TMethodListEditor::TMethodListEditor(const TMethodListControls &Controls, const TMethodListTexts &Texts)
    : C(Controls), T(Texts)
{
}

TMethodListEditor::~TMethodListEditor() { Close(); }

void TMethodListEditor::Create()
{
    // Close, which the destructor also runs, stops and frees this binder; its var list is built
    // from the catalogue rows of the table this form edits.
    Binder = new VtSNMPRequest2Edits(C.Form);
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows(T.Table), MVT_UMV, 1);
    Binder->Mode = 0;
    Binder->BindListView(C.ListView, 1);
    Binder->BindEdits(0, "%s{l15}", C.NameEdit);
    for (int k = 0; k < 4; ++k) {
        Binder->BindComboBox(TypeItem(k), C.TypeCombo[k]);
        Binder->BindEdits(ServerGroupItem(k), "%s{l15}", C.ServerGroupEdit[k]);
    }
    Binder->BindComboBox(RowStatusItem, C.RowComboBox);
    Binder->SetMessageTarget(C.StatusBar);

    // The edits start empty and the row combo starts on createAndGo, so a first Add needs no
    // change to the row status.
    C.NameEdit->SetText("");
    for (TEdit *edit : C.ServerGroupEdit)
        edit->SetText("");
    C.RowComboBox->SetItemIndex(CreateAndGoPosition);
    ResetButtons();
    // A failed first read goes to the status bar instead of ending Create, and the type handlers
    // still run after it.
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Report(e.what());
    }
    RunTypeChangeHandlers();
}

void TMethodListEditor::Close() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TMethodListEditor::Report(const std::string &Message) { FormKit::SetPanelText(C.StatusBar, Message); }

TAaaAfterward TMethodListEditor::Afterward()
{
    return {C.ListView, [this] { ResetButtons(); }, [this] { ClearMethodEdits(); },
            [this](const std::string &Message) { Report(Message); }};
}

// A left-out item is marked invalid in the request's var list, so it stays out of the next SET.
void TMethodListEditor::LeaveOut(int Item) { Binder->Request->VarList.Item(Item)->Access = VtAccess::invalid; }

void TMethodListEditor::LeaveOutAllButFirstType()
{
    // Leaving out items 2 to 8 means a destroy sends only the name (item 0), the first type (item
    // 1) and the row status (item 9).
    for (int item = 2; item <= 8; ++item)
        LeaveOut(item);
}

// A method without a type, or of type "other", is not written; a server group only goes with
// the type "server-group", and not while its edit is empty: a row click empties the edits, and
// the device keeps its group rather than take an empty name.
void TMethodListEditor::LeaveOutUnsetMethods()
{
    for (int k = 0; k < 4; ++k) {
        const std::string type = C.TypeCombo[k]->Text();
        if (type.empty() || type == "other") {
            LeaveOut(TypeItem(k));
            LeaveOut(ServerGroupItem(k));
        } else if (type != "server-group" || C.ServerGroupEdit[k]->Text().empty()) {
            LeaveOut(ServerGroupItem(k));
        }
    }
}

void TMethodListEditor::ResetButtons()
{
    ShowAaaRowChosen(C.EditButton, C.DeleteButton, C.AddButton, {C.NameEdit}, false);
}

void TMethodListEditor::ClearMethodEdits()
{
    C.NameEdit->SetText("");
    for (TEdit *edit : C.ServerGroupEdit)
        edit->SetText("");
    // The counter is zeroed here only when no rows are left.
    if (C.ListView->Items()->Count() == 0)
        C.Counter->SetCaption("0");
}

void TMethodListEditor::TypeChange(int Method)
{
    TEdit *edit = C.ServerGroupEdit[Method];
    // Only the type at position 4 enables the edit, and the edit is emptied either way, so
    // switching a method away from server-group and back never keeps an old group name.
    edit->SetEnabled(C.TypeCombo[Method]->ItemIndex() == ServerGroupPosition);
    edit->SetText("");
}

void TMethodListEditor::RunTypeChangeHandlers()
{
    for (int k = 0; k < 4; ++k)
        TypeChange(k);
}

// Records each method's combo position, or -1 for an unset or "other" type, then finds the first
// local or none method; any set method after it makes the order ineffective. Positions 1, 5, 4, -1
// give false, because method 2 follows the local method 1, while 1, 5, -1, -1 give true.
bool TMethodListEditor::IsMethodOrderEffective()
{
    for (int k = 0; k < 4; ++k) {
        const std::string type = C.TypeCombo[k]->Text();
        MethodPositions[k] = (type.empty() || type == "other") ? -1 : C.TypeCombo[k]->ItemIndex();
    }
    for (int k = 0; k < 4; ++k) {
        if (MethodPositions[k] != LocalPosition && MethodPositions[k] != NonePosition)
            continue;
        for (int later = k + 1; later < 4; ++later)
            if (MethodPositions[later] >= 0)
                return false;
        return true;
    }
    return true;
}

// Relies on MethodPositions as IsMethodOrderEffective last filled them. Every method after the
// first local or none method becomes -1, and each -1 method, unset ones included, has its type and
// server group left out. With 1, 5, 4, -1, methods 2 and 3 are left out.
void TMethodListEditor::ExcludeIneffectiveMethods()
{
    for (int k = 0; k < 4; ++k) {
        if (MethodPositions[k] != LocalPosition && MethodPositions[k] != NonePosition)
            continue;
        for (int later = k + 1; later < 4; ++later)
            MethodPositions[later] = -1;
        break;
    }
    for (int k = 0; k < 4; ++k)
        if (MethodPositions[k] == -1) {
            LeaveOut(TypeItem(k));
            LeaveOut(ServerGroupItem(k));
        }
}

bool TMethodListEditor::AskToChangeMethods()
{
    // Yes means go back and edit, so callers write nothing on that answer.
    return MessageBox(C.Form, MethodOrderQuestion, ExeFileName(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TMethodListEditor::Refresh()
{
    // The type handlers run after each read so that the server-group edits match the types shown
    // then.
    ReadAaaTable(Binder, Afterward());
    RunTypeChangeHandlers();
}

void TMethodListEditor::Add()
{
    // Add refuses, in order, an empty name, a name already shown as a row caption, and a row combo
    // not on createAndGo.
    const std::string name = C.NameEdit->Text();
    if (name.empty()) {
        RefuseAaaAction(T.EmptyName, C.NameEdit);
        return;
    }
    TListItems *rows = C.ListView->Items();
    for (int r = 0; r < rows->Count(); ++r)
        if (rows->Items(r)->Caption() == name) {
            RefuseAaaAction(T.DuplicateName, C.NameEdit);
            return;
        }
    if (C.RowComboBox->ItemIndex() != CreateAndGoPosition) {
        RefuseAaaAction("Row State must be createAndGo.", C.RowComboBox);
        return;
    }
    // No to the question writes with the methods after local or none left out; Yes writes nothing.
    const bool effective = IsMethodOrderEffective();
    if (!effective && AskToChangeMethods())
        return;

    WriteAaaRow(Binder, SavedFlags,
                [&] {
                    LeaveOutUnsetMethods();
                    if (!effective)
                        ExcludeIneffectiveMethods();
                },
                Afterward());
    RunTypeChangeHandlers();
}

void TMethodListEditor::Edit()
{
    if (C.NameEdit->Text().empty()) {
        RefuseAaaAction(T.EmptyName);
        return;
    }
    // Choosing destroy in the row combo turns an edit into a delete that sends the same items as
    // Delete, and it is refused for the default list.
    if (C.RowComboBox->ItemIndex() == DestroyPosition) {
        if (C.NameEdit->Text() == DefaultListName) {
            Report("The method list \"default\" cannot be deleted.");
            return;
        }
        WriteAaaRow(Binder, SavedFlags, [this] { LeaveOutAllButFirstType(); }, Afterward());
        return;
    }
    const bool effective = IsMethodOrderEffective();
    if (!effective && AskToChangeMethods())
        return;

    WriteAaaRow(Binder, SavedFlags,
                [&] {
                    LeaveOutUnsetMethods();
                    // An edit never writes the row status.
                    LeaveOut(RowStatusItem);
                    if (!effective)
                        ExcludeIneffectiveMethods();
                },
                Afterward());
    RunTypeChangeHandlers();
}

void TMethodListEditor::Delete()
{
    WriteAaaRow(Binder, SavedFlags,
                [this] {
                    LeaveOutAllButFirstType();
                    // The destroy position goes into the row combo bound to item 9, and that value
                    // is what makes this SET delete the row.
                    C.RowComboBox->SetItemIndex(DestroyPosition);
                },
                Afterward());
    // Only the form whose texts ask for it reruns the type handlers after a delete.
    if (T.TypeHandlersAfterDelete)
        RunTypeChangeHandlers();
}

void TMethodListEditor::ListClick()
{
    // The list named "default" can be edited but not deleted.
    if (TListItem *row = C.ListView->Selected())
        ShowAaaRowChosen(C.EditButton, C.DeleteButton, C.AddButton, {C.NameEdit}, true,
                         row->Caption() != DefaultListName);
    else
        ResetButtons();
    // The handlers empty the server-group edits after a row is chosen, which is why
    // LeaveOutUnsetMethods skips empty groups.
    RunTypeChangeHandlers();
}

void TMethodListEditor::ListChange() { ShowAaaRowCount(C.Counter, C.ListView); }
