/*
 * Declares the server-table form: the list, the edit panel and the buttons, the binder over the
 * table, the access flags passed to each write, and the private steps that choose which var-list
 * items a write leaves out.
 */
#pragma once
// The authentication servers: one row per server, keyed by its address and protocol.

#include <cstdint>
#include <vector>

#include "dialogs/security/AaaTableConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TServerInformationForm : public TForm {
public:
    explicit TServerInformationForm(TComponent *AOwner);
    ~TServerInformationForm() override;

    TListView *ListView1;
    TPanel *EditPanel;
    // Its caption shows the number of rows in the list.
    TStaticText *Static;
    TButton *GetButton, *EditButton, *AddButton, *DeleteButton;
    TStatusBar *StatusBar1;
    TEdit *IPEdit;
    TComboBox *ProtocolComboBox;
    TEdit *PortEdit, *KeyEdit, *TimeoutEdit, *RetryCEdit;
    TComboBox *RowComboBox;

    VtSNMPRequest2Edits *Binder = nullptr;
    // Access flags kept across writes; each WriteAaaRow call receives them together with the
    // binder.
    std::vector<int32_t> SavedFlags;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void ClearServerEdits();

private:
    void ResetButtons();
    void LeaveOutEmptyFields();
    void LeaveOutAllButTheKey();
    void LeaveOut(int Item);
    // Reset (the edits emptied with it), a failure to panel 0.
    TAaaAfterward Afterward();
};

extern TServerInformationForm *ServerInformationForm;
