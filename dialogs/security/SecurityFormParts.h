#pragma once
// Layout and life-cycle pieces that the 802.1X, AAA, RADIUS, SSL, Ravelin and IP-MAC binding
// dialogs share: controls placed in code, the high-DPI scale, status panel 0 and the close
// convention for a binder.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

// In a namespace of their own: other dialog families have helpers of the same names.
namespace SecurityParts {

TLabel *NewLabel(TWinControl *Parent, const std::string &Caption, int Left, int Top);
TEdit *NewEdit(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);
TComboBox *NewDropDownList(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);
TCheckBox *NewCheckBox(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left,
                       int Top, int Width);
TButton *NewButton(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width = 75);
TBitBtn *NewBitBtn(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width = 75);
TPanel *NewPanel(TWinControl *Parent, const std::string &Name, TAlign Align, int Size);
TListView *NewListView(TWinControl *Parent, const std::string &Name, TAlign Align);
// A read-only memo for status lines.
TMemo *NewMessageMemo(TWinControl *Parent, const std::string &Name, TAlign Align, int Height);
// A status bar along the bottom with the given number of panels (0: simple text only).
TStatusBar *NewStatusBar(TWinControl *Parent, const std::string &Name, int Panels);
TStaticText *NewStaticText(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left,
                           int Top);

// Width and height times 1.25, rounded, when the screen is not at 96 dots per inch.
void ScaleForScreen(TForm *Form);

// The text of panel 0, when the bar has one.
void SetPanelText(TStatusBar *Bar, const std::string &Text);

// The close convention: clear Alive, let window messages run while the binder is busy, free
// it and clear the pointer. Nothing when it is already gone.
void FreeBinderWhenIdle(VtSNMPRequest2Edits *&Binder);

// Focuses the control when it can take the focus.
void FocusIfEnabled(TWinControl *Control);

}  // namespace SecurityParts
