#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/common/FormScaling.h"

#include <cmath>
#include <cstdlib>

#include "main_window/MainUnit.h"
#include "platform/Application.h"
#include "snmp_access/VtSNMPRequest2Controls.h"

namespace L3 {

namespace {

template <class T> T *Place(T *Control, TWinControl *Parent, const std::string &Name)
{
    Control->Name = Name;
    Control->SetParent(Parent);
    return Control;
}

TComponent *OwnerOf(TWinControl *Parent)
{
    TForm *form = Parent->ParentForm();
    return form ? static_cast<TComponent *>(form) : static_cast<TComponent *>(Parent);
}

}  // namespace

TLabel *Label(TWinControl *Parent, const std::string &Caption, int Left, int Top)
{
    auto *label = Place(new TLabel(OwnerOf(Parent)), Parent, std::string());
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

TEdit *Edit(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *edit = Place(new TEdit(OwnerOf(Parent)), Parent, Name);
    edit->SetBounds(Left, Top, Width, 21);
    edit->SetTabStop(true);
    return edit;
}

TComboBox *DropDownList(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *combo = Place(new TComboBox(OwnerOf(Parent)), Parent, Name);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(Left, Top, Width, 21);
    combo->SetTabStop(true);
    return combo;
}

TCheckBox *CheckBox(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                    int Width)
{
    auto *box = Place(new TCheckBox(OwnerOf(Parent)), Parent, Name);
    box->SetCaption(Caption);
    box->SetBounds(Left, Top, Width, 17);
    return box;
}

TButton *Button(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                int Width)
{
    auto *button = Place(new TButton(OwnerOf(Parent)), Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    button->SetTabStop(true);
    return button;
}

TBitBtn *BitButton(TWinControl *Parent, const std::string &Name, const std::string &Caption, int Left, int Top,
                   int Width)
{
    auto *button = Place(new TBitBtn(OwnerOf(Parent)), Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    button->SetTabStop(true);
    return button;
}

TPanel *Panel(TWinControl *Parent, const std::string &Name, TAlign Align, int Size)
{
    auto *panel = Place(new TPanel(OwnerOf(Parent)), Parent, Name);
    if (Align == alTop || Align == alBottom)
        panel->SetHeight(Size);
    else if (Align == alLeft || Align == alRight)
        panel->SetWidth(Size);
    panel->SetAlign(Align);
    return panel;
}

TListView *ListView(TWinControl *Parent, const std::string &Name, TAlign Align)
{
    auto *list = Place(new TListView(OwnerOf(Parent)), Parent, Name);
    list->SetAlign(Align);
    list->SetReadOnly(true);
    list->SetRowSelect(true);
    list->SetGridLines(true);
    list->SetHideSelection(false);
    return list;
}

TMemo *Memo(TWinControl *Parent, const std::string &Name, TAlign Align, int Height)
{
    auto *memo = Place(new TMemo(OwnerOf(Parent)), Parent, Name);
    memo->SetHeight(Height);
    memo->SetAlign(Align);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    return memo;
}

TStatusBar *StatusBar(TWinControl *Parent, const std::string &Name, int Panels)
{
    auto *bar = Place(new TStatusBar(OwnerOf(Parent)), Parent, Name);
    bar->SetHeight(19);
    bar->SetAlign(alBottom);
    for (int k = 0; k < Panels; ++k)
        bar->Panels()->Add()->SetWidth(1000);
    return bar;
}

TStaticText *CountText(TWinControl *Parent, const std::string &Name, int Left, int Top, int Width)
{
    auto *text = Place(new TStaticText(OwnerOf(Parent)), Parent, Name);
    text->SetAutoSize(false);
    text->SetAlignment(taCenter);
    text->SetBorderStyle(sbsSunken);
    text->SetBounds(Left, Top, Width, 21);
    return text;
}

void ScaleForScreen(TForm *Form) { ScaleDedicatedForm(Form); }

std::string DeviceAddress() { return MainForm ? MainForm->DeviceIP : std::string(); }

void SetPanelText(TStatusBar *Bar, const std::string &Text)
{
    if (Bar && Bar->Panels()->Count() > 0)
        Bar->Panels()->Items(0)->SetText(Text);
}

void AddLine(TMemo *Memo, const std::string &Text)
{
    if (Memo)
        Memo->Lines()->Add(Text);
}

void WaitWhileBusy(VtSNMPRequest2Controls *Binder)
{
    while (Binder && Binder->Busy)
        Application->ProcessMessages();
}

void FreeBinder(VtSNMPRequest2Controls *Binder)
{
    if (!Binder)
        return;
    Binder->Request->Alive = 0;
    WaitWhileBusy(Binder);
    delete Binder;
}

void FocusIfEnabled(TWinControl *Control)
{
    if (Control && Control->CanFocus())
        Control->SetFocus();
}

std::string RowText(const TListItem *Row, int Column)
{
    if (!Row || Column < 0)
        return std::string();
    if (Column == 0)
        return Row->Caption();
    TStrings *sub = Row->SubItems();
    return Column - 1 < sub->Count() ? sub->Strings(Column - 1) : std::string();
}

bool ParseDecimal(const std::string &Text, long long &Value)
{
    if (Text.empty())
        return false;
    size_t i = (Text[0] == '-' || Text[0] == '+') ? 1 : 0;
    if (i == Text.size() || Text.size() - i > 18)
        return false;
    for (size_t k = i; k < Text.size(); ++k)
        if (Text[k] < '0' || Text[k] > '9')
            return false;
    Value = std::strtoll(Text.c_str(), nullptr, 10);
    return true;
}

}  // namespace L3
