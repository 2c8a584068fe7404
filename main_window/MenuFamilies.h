#pragma once
// The six families of menu commands as one mechanism: a command of MenuCommands.h handed to
// its family opens its dialog, starts its companion module or does nothing.

#include <cstdint>
#include <string>

#include "main_window/MenuCommands.h"

class TComponent;
class TForm;
class TMainForm;

// A size constant times the main window's scale factor, truncated toward zero
// (450 gives 562 at 1.25).
int32_t ScaledSize(float ScaleFactor, int32_t Size);

void GenericEditorDialog(TMainForm *Main, const TMenuCommand &Command);
void GenericListDialog(TMainForm *Main, const TMenuCommand &Command);
void GenericTabbedDialog(TMainForm *Main, const TMenuCommand &Command);
void DedicatedFormDialog(TMainForm *Main, const TMenuCommand &Command);
void ModuleLaunchHandler(TMainForm *Main, const TMenuCommand &Command);
void EmptyMenuHandler(TMainForm *Main, const TMenuCommand &Command);

// The command's own family.
void RunMenuCommand(TMainForm *Main, const TMenuCommand &Command);

// A dedicated form class as the menu reaches it.
struct TDedicatedFormClass {
    const char *Name;                     // "TVlanStaticForm"
    TForm *(*Create)(TComponent *Owner);  // a new form; its constructor scales and reads
    void (*Hold)(TForm *Form);            // stores the form in its form variable; null: held locally
};

template <class T> TForm *NewDedicatedForm(TComponent *Owner) { return new T(Owner); }
template <class T, T **Variable> void HoldDedicatedForm(TForm *Form) { *Variable = static_cast<T *>(Form); }

// The classes whose units are built, ending with a row without a name (DedicatedForms.cpp).
extern const TDedicatedFormClass DedicatedFormClasses[];

// The built class of that name, or null.
const TDedicatedFormClass *FindDedicatedFormClass(const std::string &Name);
// Whether a dedicated command's form class is built; its menu item is disabled until then.
bool DedicatedFormAvailable(const TMenuCommand &Command);

// The family with a given form class.
void DedicatedFormDialog(TMainForm *Main, const TMenuCommand &Command, const TDedicatedFormClass &FormClass);

// The synchronous read of the spanning-tree version into the main window's hidden text; a
// failure goes to status panel 0 and the command goes on.
void ReadSpanningTreeVersion(TMainForm *Main);
