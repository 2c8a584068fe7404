#pragma once
// Layout and life-cycle pieces that the layer-3 and system-management dialogs share: controls
// placed in code, the high-DPI scale, status panel 0, the close convention for a binder and the
// row texts of a bound list view.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Controls;

namespace L3 {

TLabel *Label(TWinControl *Parent, const std::string &Caption, int Left, int Top);
TEdit *Edit(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);
TComboBox *DropDownList(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);
TCheckBox *CheckBox(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                    int Width);
TButton *Button(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                int Width = 75);
// A bitmap button without a glyph, placed as Button places a button.
TBitBtn *BitButton(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width = 75);
TPanel *Panel(TWinControl *Parent, const std::string &Name, TAlign Align, int Size);
TListView *ListView(TWinControl *Parent, const std::string &Name, TAlign Align);
// A read-only memo for status lines.
TMemo *Memo(TWinControl *Parent, const std::string &Name, TAlign Align, int Height);
// A status bar along the bottom with the given number of panels (0: simple text only).
TStatusBar *StatusBar(TWinControl *Parent, const std::string &Name, int Panels);
// A centred, sunken static text (the row counts beside the buttons).
TStaticText *CountText(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width);

// Width and height times 1.25, rounded, when the screen is not at 96 dots per inch.
void ScaleForScreen(TForm *Form);

// The managed device's address, empty without a main window.
std::string DeviceAddress();

// The text of panel 0, when the bar has one.
void SetPanelText(TStatusBar *Bar, const std::string &Text);

// Adds the text as a line of the memo.
void AddLine(TMemo *Memo, const std::string &Text);

// Lets window messages run while the binder is busy.
void WaitWhileBusy(VtSNMPRequest2Controls *Binder);

// The close convention: clear Alive, let window messages run while the binder is busy, free it
// and clear the pointer. Nothing when it is already gone.
template <class B> void FreeBinderWhenIdle(B *&Binder);
void FreeBinder(VtSNMPRequest2Controls *Binder);
template <class B> void FreeBinderWhenIdle(B *&Binder)
{
    if (!Binder)
        return;
    B *binder = Binder;
    Binder = nullptr;
    FreeBinder(binder);
}

// Focuses the control when it can take the focus.
void FocusIfEnabled(TWinControl *Control);

// The text of column k of a row: the caption for 0, sub-item k - 1 after it ("" when missing).
std::string RowText(const TListItem *Row, int Column);

// Decimal integer text in full (an optional sign, digits only); false otherwise.
bool ParseDecimal(const std::string &Text, long long &Value);

}  // namespace L3
