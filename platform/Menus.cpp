#include "platform/Menus.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/QtBridge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

struct TMenuItem::Impl {
    std::unique_ptr<QAction> action{new QAction};
    std::unique_ptr<QMenu> menu;
};

TMenuItem::TMenuItem(TComponent *AOwner) : TComponent(AOwner), d(new Impl)
{
    QObject::connect(d->action.get(), &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    MarkDestroying();
    if (FParentItem)
        FParentItem->Remove(this);
    for (TMenuItem *i : FItems)
        i->FParentItem = nullptr;
    if (d->menu)
        d->menu->clear();
}

void TMenuItem::SetCaption(const std::string &Value)
{
    FCaption = Value;
    d->action->setSeparator(Value == "-");
    d->action->setText(vt_qt::Q(Value));
}

void TMenuItem::SetVisible(bool Value)
{
    FVisible = Value;
    d->action->setVisible(Value);
}

void TMenuItem::SetEnabled(bool Value)
{
    FEnabled = Value;
    d->action->setEnabled(Value);
}

void TMenuItem::SetChecked(bool Value)
{
    FChecked = Value;
    d->action->setCheckable(Value || d->action->isCheckable());
    d->action->setChecked(Value);
}

void TMenuItem::Add(TMenuItem *Item) { Insert(Count(), Item); }

void TMenuItem::Insert(int Index, TMenuItem *Item)
{
    if (Item->FParentItem)
        Item->FParentItem->Remove(Item);
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParentItem = this;
    Rebuild();
}

void TMenuItem::Remove(TMenuItem *Item)
{
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    Item->FParentItem = nullptr;
    Rebuild();
}

int TMenuItem::IndexOf(const TMenuItem *Item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenuItem *TMenuItem::Find(const std::string &ACaption) const
{
    auto strip = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
        return s;
    };
    for (TMenuItem *i : FItems)
        if (SameText(strip(i->FCaption), strip(ACaption)))
            return i;
    return nullptr;
}

void TMenuItem::Click() { FireEvent(this, OnClick, this); }

QAction *TMenuItem::Action() const { return d->action.get(); }

QMenu *TMenuItem::SubMenu() const
{
    if (!d->menu) {
        d->menu.reset(new QMenu);
        d->action->setMenu(d->menu.get());
    }
    return d->menu.get();
}

void TMenuItem::Rebuild()
{
    if (Destroying())
        return;
    QMenu *m = SubMenu();
    m->clear();
    for (TMenuItem *i : FItems)
        m->addAction(i->Action());
}

TMenu::TMenu(TComponent *AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

TMenu::~TMenu() = default;

void TMainMenu::AttachTo(TForm *Form)
{
    auto *bar = new QMenuBar(Form->Widget());
    for (int i = 0; i < FItems->Count(); ++i)
        bar->addAction(FItems->Items(i)->Action());
    Form->SetMenuBar(bar);
}

TPopupMenu::~TPopupMenu()
{
    MarkDestroying();
    std::vector<TControl *> controls;
    controls.swap(FControls);
    for (TControl *c : controls)
        if (c->PopupMenu() == this)
            c->SetPopupMenu(nullptr);
}

void TPopupMenu::Popup(int X, int Y)
{
    FireEvent(this, OnPopup, this);
    if (Destroying())
        return;
    FItems->SubMenu()->popup(QPoint(X, Y));
}

void TPopupMenu::ControlAttached(TControl *C)
{
    if (std::find(FControls.begin(), FControls.end(), C) == FControls.end())
        FControls.push_back(C);
}

void TPopupMenu::ControlDestroyed(TControl *C)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), C), FControls.end());
    if (FPopupComponent == C)
        FPopupComponent = nullptr;
}
