#pragma once
// What the enable and login method-list forms do alike: the same binder over their own table,
// the same buttons and the same rules for leaving methods out of a SET.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/security/AaaTableConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

// The controls of one method-list form.
struct TMethodListControls {
    TForm *Form = nullptr;
    TListView *ListView = nullptr;
    TStaticText *Counter = nullptr;
    TButton *GetButton = nullptr, *EditButton = nullptr, *AddButton = nullptr, *DeleteButton = nullptr;
    TStatusBar *StatusBar = nullptr;
    TEdit *NameEdit = nullptr;
    TComboBox *TypeCombo[4] = {};
    TEdit *ServerGroupEdit[4] = {};
    TComboBox *RowComboBox = nullptr;
};

// Where the pointers to the controls a form names go.
struct TMethodListSlots {
    TEdit **Name;
    TComboBox **Type[4];
    TEdit **ServerGroup[4];
    TComboBox **Row;
};

// Captions and control names of the edits, where the twins differ.
struct TMethodListLayout {
    const char *NameCaption;
    const char *NameEdit;
    const char *TypeCaptions[4];
    const char *TypeCombos[4];
    const char *ServerGroupCaptions[4];
    const char *ServerGroupEdits[4];
};

// The name, the four methods and the row status, labelled, into Parent (the form owns them).
void PlaceMethodListEdits(TWinControl *Parent, const TMethodListLayout &Layout, const TMethodListSlots &Slots);

// The controls of a form whose list, counter, buttons and status bar have the twins' names.
template <class F> TMethodListControls MethodListControls(F *Form, const TMethodListSlots &Slots)
{
    TMethodListControls c;
    c.Form = Form;
    c.ListView = Form->ListView1;
    c.Counter = Form->StaticText1;
    c.GetButton = Form->GetButton;
    c.EditButton = Form->EditButton;
    c.AddButton = Form->AddButton;
    c.DeleteButton = Form->DeleteButton;
    c.StatusBar = Form->StatusBar1;
    c.NameEdit = *Slots.Name;
    for (int k = 0; k < 4; ++k) {
        c.TypeCombo[k] = *Slots.Type[k];
        c.ServerGroupEdit[k] = *Slots.ServerGroup[k];
    }
    c.RowComboBox = *Slots.Row;
    return c;
}

// Where the twins differ in what they do.
struct TMethodListTexts {
    const char *Table;          // catalogue table name
    const char *EmptyName;      // "... must be set."
    const char *DuplicateName;  // "Has already a record with the same ..."
    bool TypeHandlersAfterDelete;
};

class TMethodListEditor {
public:
    TMethodListEditor(const TMethodListControls &Controls, const TMethodListTexts &Texts);
    ~TMethodListEditor();
    TMethodListEditor(const TMethodListEditor &) = delete;
    TMethodListEditor &operator=(const TMethodListEditor &) = delete;

    VtSNMPRequest2Edits *Binder = nullptr;
    std::vector<int32_t> SavedFlags;  // one per item, around every SET
    int32_t MethodPositions[4] = {-1, -1, -1, -1};

    void Create();
    void Refresh();
    void Add();
    void Edit();
    void Delete();
    void ListClick();
    void ListChange();
    void TypeChange(int Method);  // 0 to 3
    void Close();

    bool IsMethodOrderEffective();
    void ExcludeIneffectiveMethods();
    void ClearMethodEdits();

    // Combo positions of the type lists: "server-group", the local method and "none".
    static constexpr int ServerGroupPosition = 4;
    static constexpr int LocalPosition = 5;
    static constexpr int NonePosition = 6;
    static constexpr int CreateAndGoPosition = 3;
    static constexpr int DestroyPosition = 5;

private:
    void LeaveOut(int Item);
    void LeaveOutUnsetMethods();
    // Everything but the first type and the row status: what a destroy writes.
    void LeaveOutAllButFirstType();
    void ResetButtons();
    void RunTypeChangeHandlers();
    void Report(const std::string &Message);
    // True when the user chose to go back and change the methods.
    bool AskToChangeMethods();
    // Reset, the edits emptied, a failure to the status bar.
    TAaaAfterward Afterward();

    TMethodListControls C;
    TMethodListTexts T;
};
