/*
 * Declares the enable method list form. Its control members are filled by the constructor through
 * slot addresses. Lists owns the TMethodListEditor, and every event handler and the three method
 * helpers forward to it.
 */
#pragma once
// The enable method lists: a name and up to four methods the device tries in order.

#include <memory>

#include "dialogs/security/MethodListEditor.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TEnableMethodForm : public TForm {
public:
    explicit TEnableMethodForm(TComponent *AOwner);
    ~TEnableMethodForm() override;

    TListView *ListView1;
    TPanel *EditPanel;
    TStaticText *StaticText1;
    TButton *GetButton, *EditButton, *AddButton, *DeleteButton;
    TStatusBar *StatusBar1;
    TEdit *NameEdit;
    TComboBox *Type1ComboBox, *Type2ComboBox, *Type3ComboBox, *Type4ComboBox;
    TEdit *ServerGroupEdit1, *ServerGroupEdit2, *ServerGroupEdit3, *ServerGroupEdit4;
    TComboBox *RowComboBox;

    // Set in the constructor before DoCreate and reset first in the destructor; each handler
    // dereferences it without a test.
    std::unique_ptr<TMethodListEditor> Lists;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetButtonClick(TObject *Sender);
    void EditButtonClick(TObject *Sender);
    void AddButtonClick(TObject *Sender);
    void DeleteButtonClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void ListView1Change(TObject *Sender, TListItem *Item, TItemChange Change);
    void Type1ComboBoxChange(TObject *Sender);
    void Type2ComboBoxChange(TObject *Sender);
    void Type3ComboBoxChange(TObject *Sender);
    void Type4ComboBoxChange(TObject *Sender);

    // Forward to the editor's test of method order, its leaving out of ineffective methods and its
    // clearing of the method edits.
    bool IsMethodOrderEffective();
    void ExcludeIneffectiveMethods();
    void ClearMethodEdits();
};

extern TEnableMethodForm *EnableMethodForm;
