/*
 * Gives the layer-2 dialogs small helpers that create a control owned by the form, set its parent,
 * position and caption, and return it, plus writers for a status bar or memo that do nothing on
 * null. StopBinder clears a request's Alive flag and pumps window messages until the binder is no
 * longer busy or a limit taken from the request's time-out and tries runs out. StopAndFreeBinder
 * then deletes the binder and clears the caller's pointer.
 */
#include "dialogs/layer2/Layer2FormKit.h"
#include "dialogs/common/FormScaling.h"

#include "main_window/MainUnit.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <algorithm>
#include <cmath>

namespace l2kit {

TLabel *PlaceLabel(TForm *Form, TWinControl *Parent, const std::string &Caption, int Left, int Top)
{
    auto *l = new TLabel(Form);
    l->SetParent(Parent);
    l->SetLeft(Left);
    l->SetTop(Top);
    l->SetCaption(Caption);
    return l;
}

TButton *PlaceButton(TForm *Form, TWinControl *Parent, const std::string &Name, const std::string &Caption,
                     int Left, int Top, int Width, int Height)
{
    auto *b = Place<TButton>(Form, Parent, Name, Left, Top, Width, Height);
    b->SetCaption(Caption);
    return b;
}

TStatusBar *PlaceStatusBar(TForm *Form)
{
    auto *bar = new TStatusBar(Form);
    bar->Name = "StatusBar1";
    bar->SetParent(Form);
    // The bar's height is fixed at 19, and alBottom docks it under the other controls; its single
    // panel is the one ShowInPanel0 writes to.
    bar->SetHeight(19);
    bar->SetAlign(alBottom);
    bar->Panels()->Add()->SetWidth(50);
    return bar;
}

TMemo *PlaceMemo(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width, int Height)
{
    auto *m = Place<TMemo>(Form, Parent, Name, Left, Top, Width, Height);
    m->SetReadOnly(true);
    m->SetScrollBars(ssVertical);
    return m;
}

TListView *PlaceListView(TForm *Form, TWinControl *Parent, const std::string &Name, int Left, int Top, int Width,
                         int Height)
{
    auto *lv = Place<TListView>(Form, Parent, Name, Left, Top, Width, Height);
    lv->SetReadOnly(true);
    lv->SetRowSelect(true);
    lv->SetHideSelection(false);
    return lv;
}

void ScaleForHighDpi(TForm *Form) { ScaleDedicatedForm(Form); }

void ShowInPanel0(TStatusBar *Bar, const std::string &Text)
{
    if (!Bar)
        return;
    if (Bar->Panels()->Count() > 0)
        Bar->Panels()->Items(0)->SetText(Text);
    else
        Bar->SetSimpleText(Text);
}

void AddMemoLine(TMemo *Memo, const std::string &Text)
{
    if (Memo)
        Memo->Lines()->Add(Text);
}

void StopBinder(VtSNMPRequest2Edits *Binder)
{
    if (!Binder)
        return;
    VtSNMPRequest &request = *Binder->Request;
    request.Alive = 0;
    // A stopped walk sends no further step, so its last one ends within its time-out times
    // its tries; a later reply is dropped by the binder's destructor.
    const uint32_t limit = static_cast<uint32_t>(std::max(request.Timeout, 0)) * 10u *
                               static_cast<uint32_t>(std::max(request.Retries, 0) + 1) +
                           1000u;
    const uint32_t start = GetTickCount();
    // The unsigned subtraction keeps the elapsed time right when the tick count wraps. Messages
    // are pumped so the binder's replies can arrive and clear Busy, and Sleep runs only while it
    // is still busy.
    while (Binder->Busy && GetTickCount() - start < limit) {
        if (Application)
            Application->ProcessMessages();
        if (Binder->Busy)
            Sleep(1);
    }
}

void StopAndFreeBinder(VtSNMPRequest2Edits *&Binder)
{
    if (!Binder)
        return;
    StopBinder(Binder);
    delete Binder;
    // Clearing the caller's pointer makes a second call, such as one from a destructor after a
    // close, do nothing.
    Binder = nullptr;
}

}  // namespace l2kit
