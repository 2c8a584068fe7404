#pragma once
// What the protocol-VLAN, double-VLAN, snooping, spanning-tree, GARP and layer-2 control
// dialogs do alike: placing their controls, scaling on high-DPI screens, writing a failure to
// their message sink and stopping a binder before it is freed.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

namespace l2kit {

// A control of type T owned by the form, placed in Parent at the given bounds.
template <class T>
T *Place(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width, int Height)
{
    T *c = new T(Form);
    c->Name = Name;
    c->SetParent(Parent);
    c->SetBounds(Left, Top, Width, Height);
    return c;
}

TLabel *PlaceLabel(TForm *Form, TWinControl *Parent, const std::string &Caption, int Left, int Top);
TButton *PlaceButton(TForm *Form, TWinControl *Parent, const std::string &Name, const std::string &Caption,
                     int Left, int Top, int Width = 75, int Height = 25);
// A status bar along the bottom with one panel of width 50.
TStatusBar *PlaceStatusBar(TForm *Form);
// A read-only memo.
TMemo *PlaceMemo(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width, int Height);
// A list view in report style with whole-row selection.
TListView *PlaceListView(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width,
                         int Height);

// Width and height times 1.25, rounded, when the main window runs on a screen that is not at
// 96 dots per inch.
void ScaleForHighDpi(TForm *Form);

// Panel 0 of the bar gets the text (a bar without panels keeps it as its simple text).
void ShowInPanel0(TStatusBar *Bar, const std::string &Text);
// The text as a new line of the memo.
void AddMemoLine(TMemo *Memo, const std::string &Text);

// Clears the request's Alive, lets window messages run while the binder is busy (bounded by
// the request's time-out and tries) and frees it; the pointer is cleared. Null does nothing.
void StopAndFreeBinder(VtSNMPRequest2Edits *&Binder);
// Stops the binder the same way without freeing it.
void StopBinder(VtSNMPRequest2Edits *Binder);

}  // namespace l2kit
