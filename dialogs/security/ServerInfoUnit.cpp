/*
 * Lists the authentication-server table and adds, edits or deletes its rows through one binder
 * bound to the list and the edit panel. FormCreate binds seven columns, empties the edits, sets
 * the row status to create and reads the table. Each write button validates first. It then hands
 * WriteAaaRow a step that takes items out of the var list, plus the Afterward bundle that resets
 * the panel and reports failures. Selecting a row switches the buttons to edit mode with the key
 * controls locked.
 */
#include "dialogs/security/ServerInfoUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/security/AaaTableConventions.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>


TServerInformationForm *ServerInformationForm = nullptr;

namespace {

// Var-list position of the row status; the two combo positions below are the ones used to create a
// row (createAndGo, as Add's refusal names it) and to destroy one.
constexpr int RowStatusItem = 6;
constexpr int CreateAndGoPosition = 3;
constexpr int DestroyPosition = 5;

}  // namespace

TServerInformationForm::TServerInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ServerInformationForm";
    SetBounds(0, 0, 640, 470);
    SetPosition(poMainFormCenter);
    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 1);
    EditPanel = FormKit::Panel(this, "EditPanel", alBottom, 190);
    ListView1 = FormKit::ListView(this, "ListView1", alClient);

    FormKit::Label(EditPanel, "Server IP", 8, 12);
    IPEdit = FormKit::Edit(EditPanel, "IPEdit", 150, 8, 140);
    FormKit::Label(EditPanel, "Server Auth Protocol", 320, 12);
    ProtocolComboBox = FormKit::DropDownList(EditPanel, "ProtocolComboBox", 470, 8, 140);
    FormKit::Label(EditPanel, "Server Auth Port", 8, 40);
    PortEdit = FormKit::Edit(EditPanel, "PortEdit", 150, 36, 140);
    FormKit::Label(EditPanel, "Server Auth Key", 320, 40);
    KeyEdit = FormKit::Edit(EditPanel, "KeyEdit", 470, 36, 140);
    FormKit::Label(EditPanel, "Server Timeout", 8, 68);
    TimeoutEdit = FormKit::Edit(EditPanel, "TimeoutEdit", 150, 64, 140);
    FormKit::Label(EditPanel, "Server Retry Count", 320, 68);
    RetryCEdit = FormKit::Edit(EditPanel, "RetryCEdit", 470, 64, 140);
    FormKit::Label(EditPanel, "Server Row Status", 8, 96);
    RowComboBox = FormKit::DropDownList(EditPanel, "RowComboBox", 150, 92, 140);
    PlaceAaaTableButtons(this, EditPanel, 150, 140);
    // Holds the row count, "0" until the first read.
    Static = FormKit::StaticText(EditPanel, "Static", "0", 500, 144);
    ScaleDedicatedForm(this);

    HookAaaTableHandlers(this);
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TServerInformationForm::~TServerInformationForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TServerInformationForm::FormCreate(TObject *)
{
    // There is no try around the binding; only a failure of the read below is caught.
    Binder = new VtSNMPRequest2Edits(this);
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibMgmtSecurity#15"), MVT_UMV, 2);
    Binder->Mode = 0;
    Binder->BindListView(ListView1, 1);
    Binder->BindEdits(0, "%s{l16}", IPEdit);
    Binder->BindComboBox(1, ProtocolComboBox);
    Binder->BindEdits(2, "%i{n1x65535l5}", PortEdit);
    Binder->BindEdits(3, "%s{l254}", KeyEdit);
    Binder->BindEdits(4, "%i{n1x255l3}", TimeoutEdit);
    Binder->BindEdits(5, "%i{n1x255l3}", RetryCEdit);
    Binder->BindComboBox(RowStatusItem, RowComboBox);
    Binder->SetMessageTarget(StatusBar1);

    for (TEdit *edit : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
        edit->SetText("");
    // Add accepts a new row only at this position, so the form starts there.
    RowComboBox->SetItemIndex(CreateAndGoPosition);
    ShowAaaRowChosen(EditButton, DeleteButton, AddButton, {IPEdit, ProtocolComboBox}, false);
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
    }
    // Counted after the read, whether or not it failed.
    ShowAaaRowCount(Static, ListView1);
}

// The binder is synchronous and never busy here.
void TServerInformationForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TServerInformationForm::ClearServerEdits()
{
    for (TEdit *edit : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
        edit->SetText("");
    // While rows remain, the count stays as ShowAaaRowCount last set it.
    if (ListView1->Items()->Count() == 0)
        Static->SetCaption("0");
}

TAaaAfterward TServerInformationForm::Afterward()
{
    // The list, the reset after a write, no third step, and failures sent to panel 0.
    return {ListView1, [this] { ResetButtons(); }, nullptr,
            [this](const std::string &Message) { FormKit::SetPanelText(StatusBar1, Message); }};
}

void TServerInformationForm::ResetButtons()
{
    ShowAaaRowChosen(EditButton, DeleteButton, AddButton, {IPEdit, ProtocolComboBox}, false);
    ClearServerEdits();
}

// Marking an item invalid keeps it out of the request.
void TServerInformationForm::LeaveOut(int Item) { Binder->Request->VarList.Item(Item)->Access = VtAccess::invalid; }

// Everything but the key and the row status: what a destroy writes.
void TServerInformationForm::LeaveOutAllButTheKey()
{
    // Items 2 to 5: port, key, timeout and retry count.
    for (int item = 2; item <= 5; ++item)
        LeaveOut(item);
}

// A field left empty is not written.
void TServerInformationForm::LeaveOutEmptyFields()
{
    TEdit *edits[4] = {PortEdit, KeyEdit, TimeoutEdit, RetryCEdit};
    // Edit k maps to item 2 + k: port 2, key 3, timeout 4, retry count 5.
    for (int k = 0; k < 4; ++k)
        if (edits[k]->Text().empty())
            LeaveOut(2 + k);
}

void TServerInformationForm::GetButtonClick(TObject *) { ReadAaaTable(Binder, Afterward()); }

void TServerInformationForm::AddButtonClick(TObject *)
{
    if (IPEdit->Text().empty()) {
        RefuseAaaAction("Server IP must be set.", IPEdit);
        return;
    }
    if (ProtocolComboBox->Text().empty()) {
        RefuseAaaAction("Protocol must be set.", ProtocolComboBox);
        return;
    }
    TListItems *rows = ListView1->Items();
    // A row whose caption equals the IP and whose first sub-item equals the protocol blocks the
    // add; the same IP with a different protocol is allowed.
    for (int r = 0; r < rows->Count(); ++r) {
        TListItem *row = rows->Items(r);
        if (row->Caption() == IPEdit->Text() && row->SubItems()->Count() > 0 &&
            row->SubItems()->Get(0) == ProtocolComboBox->Text()) {
            RefuseAaaAction("Has already a record with the same Server IP and Protocol. Please Change Server IP or "
                            "Protocol.",
                            IPEdit);
            return;
        }
    }
    if (RowComboBox->ItemIndex() != CreateAndGoPosition) {
        RefuseAaaAction("Row State must be createAndGo.", RowComboBox);
        return;
    }
    // Empty optional fields are left out; IP, protocol and row status are always written.
    WriteAaaRow(Binder, SavedFlags, [this] { LeaveOutEmptyFields(); }, Afterward());
}

void TServerInformationForm::EditButtonClick(TObject *)
{
    // Refused without moving the focus, unlike Add.
    if (IPEdit->Text().empty()) {
        RefuseAaaAction("Server IP must be set.");
        return;
    }
    if (ProtocolComboBox->Text().empty()) {
        RefuseAaaAction("Protocol must be set.");
        return;
    }
    WriteAaaRow(Binder, SavedFlags,
                [this] {
                    // Choosing the destroy position turns an edit into a delete of that row.
                    if (RowComboBox->ItemIndex() == DestroyPosition) {
                        LeaveOutAllButTheKey();
                    } else {
                        LeaveOutEmptyFields();
                        // An edit never writes the row status.
                        LeaveOut(RowStatusItem);
                    }
                },
                Afterward());
}

void TServerInformationForm::DeleteButtonClick(TObject *)
{
    WriteAaaRow(Binder, SavedFlags,
                [this] {
                    LeaveOutAllButTheKey();
                    // The bound row-status combo is moved to destroy before the write.
                    RowComboBox->SetItemIndex(DestroyPosition);
                },
                Afterward());
}

void TServerInformationForm::ListView1Click(TObject *)
{
    // The key of a row cannot be changed.
    if (ListView1->Selected())
        ShowAaaRowChosen(EditButton, DeleteButton, AddButton, {IPEdit, ProtocolComboBox}, true);
    else
        ResetButtons();
}

void TServerInformationForm::ListView1Change(TObject *, TListItem *, TItemChange)
{
    // Recounts on every change to the list, including the rows a read fills in.
    ShowAaaRowCount(Static, ListView1);
}
