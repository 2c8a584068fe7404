#pragma once
// What the enable and login method-list forms do alike: the same binder over their own table,
// the same buttons and the same rules for leaving methods out of a SET.

#include <cstdint>
#include <string>
#include <vector>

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

// Where the twins differ.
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
    void SaveFlags();
    void RestoreFlags();
    void LeaveOut(int Item);
    void LeaveOutUnsetMethods();
    void ResetButtons();
    void RunTypeChangeHandlers();
    void Report(const std::string &Message);
    // True when the user chose to go back and change the methods.
    bool AskToChangeMethods();

    TMethodListControls C;
    TMethodListTexts T;
};
