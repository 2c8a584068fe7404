#include "platform/Menus.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/QtBridge.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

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
    // A separator is a line: styles that draw a separator's text would show the "-".
    const bool separator = Value == "-";
    d->action->setSeparator(separator);
    d->action->setText(separator ? QString() : vt_qt::Q(Value));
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

namespace {

// A form's menu bar: when the captions do not fit the window's width, the bar wraps onto
// further rows, as the system's own menu bars do, so that every menu stays one click away.
// Each row is a menu bar of its own; the form asks heightForWidth for the bar's height.
class MenuBarRows : public QWidget {
public:
    MenuBarRows(QWidget *Parent, std::vector<QAction *> Actions) : QWidget(Parent), Actions(std::move(Actions))
    {
        setObjectName(QStringLiteral("MenuBarRows"));
        Probe = new QMenuBar(this);
        Probe->setNativeMenuBar(false);
        Probe->hide();
        Distribute();
        // F10 opens the first menu, or leaves the menus.
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), Parent);
        QObject::connect(f10, &QShortcut::activated, this, [this] { ToggleKeyboard(); });
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int W) const override
    {
        return static_cast<int>(std::max<size_t>(1, Split(W).size())) * TForm::MenuBarMetric;
    }
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }

protected:
    void resizeEvent(QResizeEvent *) override { Distribute(); }
    bool event(QEvent *E) override
    {
        // A top-level menu shown, hidden or renamed may change the number of rows.
        if (E->type() == QEvent::User)
            Distribute();
        return QWidget::event(E);
    }
    bool eventFilter(QObject *O, QEvent *E) override
    {
        if (E->type() == QEvent::ActionChanged && !Distributing) {
            Measured = false;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        if (E->type() == QEvent::KeyPress)
            if (auto *bar = qobject_cast<QMenuBar *>(O))
                return CrossRows(bar, static_cast<QKeyEvent *>(E));
        return false;
    }
    void changeEvent(QEvent *E) override
    {
        if (E->type() == QEvent::FontChange || E->type() == QEvent::StyleChange) {
            Measured = false;
            Distribute();
        }
        QWidget::changeEvent(E);
    }

private:
    // The menus of a row the arrow keys stop at, in order.
    static std::vector<QAction *> Reachable(QMenuBar *Bar)
    {
        const bool disabledToo = Bar->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, Bar);
        std::vector<QAction *> out;
        for (QAction *a : Bar->actions())
            if (a->isVisible() && !a->isSeparator() && (disabledToo || a->isEnabled()) &&
                !Bar->actionGeometry(a).isEmpty())
                out.push_back(a);
        return out;
    }

    std::vector<QMenuBar *> ShownRows() const
    {
        std::vector<QMenuBar *> out;
        for (QMenuBar *bar : Rows)
            if (bar->isVisible() && !Reachable(bar).empty())
                out.push_back(bar);
        return out;
    }

    static void SendEscape(QWidget *W)
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(W, &escape);
    }

    // Right on a row's last menu goes on to the first of the next row, Left on its first back
    // to the last of the row before, round the ends: every menu is in reach of the keyboard
    // as on a bar of one row.
    bool CrossRows(QMenuBar *Bar, QKeyEvent *E)
    {
        const bool right = E->key() == Qt::Key_Right, left = E->key() == Qt::Key_Left;
        QAction *current = Bar->activeAction();
        if ((!right && !left) || !current || Bar->isRightToLeft())
            return false;
        const std::vector<QMenuBar *> shown = ShownRows();
        const auto at = std::find(shown.begin(), shown.end(), Bar);
        if (shown.size() < 2 || at == shown.end())
            return false;
        const std::vector<QAction *> here = Reachable(Bar);
        if (current != (right ? here.back() : here.front()))
            return false;
        const size_t n = shown.size(), r = static_cast<size_t>(at - shown.begin());
        QMenuBar *target = shown[right ? (r + 1) % n : (r + n - 1) % n];
        const std::vector<QAction *> there = Reachable(target);
        // Escape leaves this row as it was entered, the focus back where it was; the menu
        // reached opens, and Escape from it leaves its row in keyboard mode.
        SendEscape(Bar);
        target->setActiveAction(right ? there.front() : there.back());
        return true;
    }

    void ToggleKeyboard()
    {
        const std::vector<QMenuBar *> shown = ShownRows();
        for (QMenuBar *bar : shown)
            if (bar->activeAction()) {
                SendEscape(bar);
                return;
            }
        if (!shown.empty())
            shown.front()->setActiveAction(Reachable(shown.front()).front());
    }

    // The top-level menus of each row at width W: as many as fit, in order; hidden ones go
    // with the row of the next shown one.
    std::vector<std::vector<QAction *>> Split(int W) const
    {
        int edge = 0;
        const std::vector<int> widths = ItemWidths(edge);
        // What the bar keeps free before the first menu, kept free after the last one too.
        const int room = std::max(1, W - 2 * edge);
        std::vector<std::vector<QAction *>> rows(1);
        int used = 0;
        for (size_t i = 0; i < Actions.size(); ++i) {
            const int w = widths[i];
            if (w > 0 && used > 0 && used + w > room) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(Actions[i]);
            used += w;
        }
        return rows;
    }

    // The width each menu takes in a bar, with the spacing after it; 0 for a hidden one.
    // Measured again only after a menu or the font changed: the form asks for the height often.
    std::vector<int> ItemWidths(int &Edge) const
    {
        if (Measured) {
            Edge = MeasuredEdge;
            return MeasuredWidths;
        }
        const QList<QAction *> had = Probe->actions();
        for (QAction *a : had)
            Probe->removeAction(a);
        for (QAction *a : Actions)
            Probe->addAction(a);
        Probe->setGeometry(0, 0, 1 << 20, TForm::MenuBarMetric);
        const int spacing = Probe->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, Probe);
        Edge = 0;
        std::vector<int> widths;
        for (QAction *a : Actions) {
            const QRect r = a->isVisible() ? Probe->actionGeometry(a) : QRect();
            if (r.width() > 0 && Edge == 0)
                Edge = r.left() + 2;
            widths.push_back(r.width() > 0 ? r.width() + spacing : 0);
        }
        MeasuredWidths = widths;
        MeasuredEdge = Edge;
        Measured = true;
        return widths;
    }

    void Distribute()
    {
        Distributing = true;
        const auto rows = Split(width());
        while (Rows.size() < rows.size()) {
            auto *bar = new QMenuBar(this);
            bar->setNativeMenuBar(false);
            bar->installEventFilter(this);
            Rows.push_back(bar);
        }
        for (size_t r = 0; r < Rows.size(); ++r) {
            QMenuBar *bar = Rows[r];
            const QList<QAction *> had = bar->actions();
            for (QAction *a : had)
                bar->removeAction(a);
            if (r < rows.size()) {
                for (QAction *a : rows[r])
                    bar->addAction(a);
                bar->setGeometry(0, static_cast<int>(r) * TForm::MenuBarMetric, width(), TForm::MenuBarMetric);
                bar->show();
            } else {
                bar->hide();
            }
        }
        Distributing = false;
        if (rows.size() != RowCount) {
            RowCount = rows.size();
            // The form lays its client area out again below the new bar height.
            if (parentWidget()) {
                QEvent request(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(parentWidget(), &request);
            }
        }
    }

    std::vector<QAction *> Actions;
    std::vector<QMenuBar *> Rows;
    QMenuBar *Probe = nullptr;
    size_t RowCount = 0;
    bool Distributing = false;
    mutable bool Measured = false;
    mutable std::vector<int> MeasuredWidths;
    mutable int MeasuredEdge = 0;
};

} // namespace

void TMainMenu::AttachTo(TForm *Form)
{
    std::vector<QAction *> actions;
    for (int i = 0; i < FItems->Count(); ++i)
        actions.push_back(FItems->Items(i)->Action());
    Form->SetMenuBar(new MenuBarRows(Form->Widget(), actions));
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
