#pragma once
// The protocol-based VLAN table: rows are added and destroyed, never edited.

#include <cstdint>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TProtocolVlanForm : public TForm {
public:
    explicit TProtocolVlanForm(TComponent *AOwner);
    ~TProtocolVlanForm() override;

    TListView *ListView1;
    TEdit *Index;
    TEdit *Name;  // the VLAN name edit (the form keeps its own component name in TComponent::Name)
    TEdit *UserProtocol;
    TComboBox *ProtocolType;
    TComboBox *Advertisement;
    TComboBox *Encap;
    TComboBox *RowStatus;
    TPanel *ButtonPanel;
    TButton *Get;
    TButton *Add;
    TButton *Edit;  // hidden: the dialog offers no edit of a row
    TButton *Delete;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *ProtocolVlanRequest = nullptr;
    std::vector<int32_t> SavedAccess;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetClick(TObject *Sender);
    void AddClick(TObject *Sender);
    void DeleteClick(TObject *Sender);
    void EditClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void ProtocolTypeChange(TObject *Sender);

    void ClearEdits();

private:
    void BuildLayout();
    void ResetControls();
    void RestoreFlags();
    void ShowFailure(const std::string &Message);
};

extern TProtocolVlanForm *ProtocolVlanForm;
