#pragma once
// The main window's menu tree as data: one row per item, in display order, with its
// depth, component name, caption (exactly as shown, blanks included; "-" is a
// separator) and whether the layout shows it. Handlers are bound by component name.

#include <cstddef>

class TComponent;
class TMainMenu;

struct TMenuLayoutItem {
    int Level;            // 0: a top-level item; n + 1: an item of the last row of level n above it
    const char *Name;     // component name
    const char *Caption;
    bool Visible;         // as the layout has it, before start-up changes anything
};

extern const TMenuLayoutItem MainMenuLayout[];
extern const size_t MainMenuLayoutCount;

// Builds the tree into menu; every item is owned by owner, so the owner finds it by name.
void BuildMainMenu(TMainMenu *menu, TComponent *owner);
