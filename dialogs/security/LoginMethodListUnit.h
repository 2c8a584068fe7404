/*
 * The constructor fills the public control pointers, and each handler ends by calling into the
 * TMethodListEditor held in Lists.
 */
#pragma once
// The login method lists: a name and up to four methods the device tries in order.

#include <memory>

#include "dialogs/security/MethodListEditor.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TLoginMethodListForm : public TForm {
public:
    explicit TLoginMethodListForm(TComponent *AOwner);
    ~TLoginMethodListForm() override;

    TPanel *ListPanel;
    TListView *ListView1;
    TStaticText *StaticText1;
    TButton *GetButton, *EditButton, *AddButton, *DeleteButton;
    TStatusBar *StatusBar1;
    TEdit *ListnameEdit;
    TComboBox *ComboBoxType1, *ComboBoxType2, *ComboBoxType3, *ComboBoxType4;
    TEdit *Server1Edit, *Server2Edit, *Server3Edit, *Server4Edit;
    TComboBox *RowComboBox;

    // Made in the constructor after the controls exist and reset in the destructor; every handler
    // depends on it.
    std::unique_ptr<TMethodListEditor> Lists;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void ComboBoxType1Change(TObject *Sender);
    void ComboBoxType2Change(TObject *Sender);
    void ComboBoxType3Change(TObject *Sender);
    void ComboBoxType4Change(TObject *Sender);

    // These are public so code outside the form can reach the editor's method-order check,
    // exclusion and clearing without touching Lists.
    bool IsMethodOrderEffective();
    void ExcludeIneffectiveMethods();
    void ClearMethodEdits();
};

extern TLoginMethodListForm *LoginMethodListForm;
