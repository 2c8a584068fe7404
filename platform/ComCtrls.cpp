/*
 * Implements a status bar, a progress bar, a page control with tab sheets, and a list view on Qt
 * widgets. The status bar paints its panel texts itself. The page control rebuilds a QTabBar from
 * its sheets and keeps FActive consistent with it. List items report insertions, removals and text
 * changes to the view, whose table model reads texts on demand and lets rows appended at the end
 * wait for a timer. FSyncing and FRebuilding mark changes this code makes itself, so the widgets'
 * signals are not taken as user actions.
 */
#include "platform/ComCtrls.h"
#include "platform/ControlsPrivate.h"
#include "platform/QtBridge.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>
#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cmath>

using vt_qt::Q;
using vt_qt::S;

// ---------------------------------------------------------------------------------------------
// Status bar

void TStatusPanel::SetText(const std::string &Value)
{
    FText = Value;
    // Panels draw nothing of their own; the bar repaints every panel on any change.
    FBar->Invalidate();
}

void TStatusPanel::SetWidth(int Value)
{
    FWidth = Value;
    FBar->Invalidate();
}

int TStatusPanel::Index() const { return FBar->Panels()->IndexOf(this); }

TStatusPanels::~TStatusPanels() = default;

TStatusPanel *TStatusPanels::Add()
{
    FItems.emplace_back(new TStatusPanel(FBar));
    FBar->Invalidate();
    return FItems.back().get();
}

void TStatusPanels::Delete(int Index)
{
    // No bounds check here: Index must lie in 0..Count-1.
    FItems.erase(FItems.begin() + Index);
    FBar->Invalidate();
}

void TStatusPanels::Clear()
{
    FItems.clear();
    FBar->Invalidate();
}

int TStatusPanels::IndexOf(const TStatusPanel *P) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == P)
            return static_cast<int>(i);
    return -1;
}

namespace {

// A panel's frame stands 2 px below the bar's top edge, 1 px above its bottom and 2 px short of
// the next panel; its text keeps TextInset px inside the frame on either side.
constexpr int TextInset = 3;
constexpr int PanelGap = 2;

class StatusWidget : public QWidget {
public:
    explicit StatusWidget(TStatusBar *B) : Bar(B) { setAutoFillBackground(true); }
    TStatusBar *Bar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Painting uses ShownTexts and TextRect, so panels appear exactly where TextRect reports
        // them to callers.
        const std::vector<std::string> texts = Bar->ShownTexts();
        for (size_t i = 0; i < texts.size(); ++i) {
            const TRect t = Bar->TextRect(static_cast<int>(i));
            const QRect text(t.Left, t.Top, t.Width(), t.Height());
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            // The frame is the text rect widened by TextInset on both sides; right and bottom come
            // in by one pixel because a one-pixel outline from drawRect covers one pixel past the
            // rectangle's width and height.
            p.drawRect(text.adjusted(-TextInset, 0, TextInset - 1, -1));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, Q(texts[i]));
        }
    }
};

} // namespace

TStatusBar::TStatusBar(TComponent *AOwner) : TWinControl(AOwner), FPanels(this)
{
    FWidth = 200;
    FHeight = 19;
    SetWidget(new StatusWidget(this));
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar()
{
    MarkTreeDestroying();
    DestroyChildControls();
}

void TStatusBar::SetSimpleText(const std::string &Value)
{
    FSimpleText = Value;
    Invalidate();
}

void TStatusBar::SetSimplePanel(bool Value)
{
    FSimplePanel = Value;
    Invalidate();
}

std::vector<std::string> TStatusBar::ShownTexts() const
{
    // Simple mode, or a bar with no panels, shows SimpleText as a single panel spanning the bar.
    if (FSimplePanel || FPanels.Count() == 0)
        return {FSimpleText};
    std::vector<std::string> v;
    for (int i = 0; i < FPanels.Count(); ++i)
        v.push_back(FPanels.Items(i)->Text());
    return v;
}

TRect TStatusBar::TextRect(int Index) const
{
    // Before a widget exists, the stored size stands in for the widget's.
    const int barWidth = Widget() ? Widget()->width() : FWidth;
    const int barHeight = Widget() ? Widget()->height() : FHeight;
    const bool simple = FSimplePanel || FPanels.Count() == 0;
    int x = 0;
    for (int i = 0; !simple && i < Index; ++i)
        x += FPanels.Items(i)->Width();
    // The last panel stretches to the bar's right edge whatever its Width. E.g. panels 100 and 80
    // on a 300 px bar: panel 1 starts at x 100, spans 200 px, and its text rect runs from 103 to
    // 295.
    const bool last = simple || Index + 1 >= FPanels.Count();
    const int w = last ? barWidth - x : FPanels.Items(Index)->Width();
    return {x + TextInset, 2, x + w - PanelGap - TextInset, barHeight - 1};
}

int TStatusBar::PanelWidthFor(const std::string &Text) const
{
    const QFontMetricsF fm(Widget() ? Widget()->font() : QFont());
    // The inverse of TextRect's insets: a panel this wide holds the text plus TextInset on both
    // sides and the gap, so passing it to SetWidth shows the whole text.
    return static_cast<int>(std::ceil(fm.horizontalAdvance(Q(Text)))) + 2 * TextInset + PanelGap;
}

void TStatusBar::Invalidate()
{
    if (Widget())
        Widget()->update();
}

// ---------------------------------------------------------------------------------------------
// Progress bar

TProgressBar::TProgressBar(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 150;
    FHeight = 16;
    auto *b = new QProgressBar;
    b->setTextVisible(false);
    SetWidget(b);
    Apply();
}

void TProgressBar::Apply()
{
    auto *b = static_cast<QProgressBar *>(Widget());
    // Qt needs min <= max, so a Max below Min collapses the range to Min alone while FMax keeps
    // the requested value.
    b->setRange(FMin, std::max(FMin, FMax));
    b->setValue(FPosition);
}

void TProgressBar::SetMin(int V)
{
    FMin = V;
    // Position is clamped again whenever the range changes; e.g. Min 0, Max 100, Position 80, then
    // SetMax(50) leaves Position 50.
    FPosition = std::clamp(FPosition, FMin, std::max(FMin, FMax));
    Apply();
}

void TProgressBar::SetMax(int V)
{
    FMax = V;
    FPosition = std::clamp(FPosition, FMin, std::max(FMin, FMax));
    Apply();
}

void TProgressBar::SetPosition(int V)
{
    FPosition = std::clamp(V, FMin, std::max(FMin, FMax));
    Apply();
}

// ---------------------------------------------------------------------------------------------
// Page control

TTabSheet::TTabSheet(TComponent *AOwner) : TWinControl(AOwner)
{
    // Sheets start hidden; the page control shows only the active one.
    FVisible = false;
    auto *w = new QWidget;
    w->setAutoFillBackground(true);
    SetWidget(w);
}

TTabSheet::~TTabSheet()
{
    MarkTreeDestroying();
    DestroyChildControls();
    // The page control's destructor clears FPageControl on each page first, so a sheet destroyed
    // with its control does not call back into it.
    if (FPageControl && !FPageControl->Destroying())
        FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl *APageControl)
{
    if (APageControl == FPageControl)
        return;
    // The sheet leaves the old control before it is reparented, then registers with the new one,
    // which appends it as the last page and rebuilds the tabs.
    if (FPageControl)
        FPageControl->RemovePage(this);
    FPageControl = APageControl;
    SetParent(APageControl);
    if (APageControl)
        APageControl->InsertPage(this);
}

void TTabSheet::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    // Tab texts are copied into the tab bar only by RebuildTabs, so every caption change rebuilds.
    if (FPageControl)
        FPageControl->RebuildTabs();
}

void TTabSheet::SetTabVisible(bool Value)
{
    if (Value == FTabVisible)
        return;
    FTabVisible = Value;
    if (FPageControl)
        FPageControl->RebuildTabs();
}

// Counts all pages, including those whose tab is hidden, so this may differ from the sheet's
// position in the tab bar.
int TTabSheet::PageIndex() const
{
    if (!FPageControl)
        return -1;
    for (int i = 0; i < FPageControl->PageCount(); ++i)
        if (FPageControl->Pages(i) == this)
            return i;
    return -1;
}

// tabPages maps a tab-bar index to its sheet; it differs from FPages whenever a sheet's tab is
// hidden.
struct TPageControl::Impl {
    QTabBar *tabs = nullptr;
    std::vector<TTabSheet *> tabPages;  // page of each tab
};

TPageControl::TPageControl(TComponent *AOwner) : TWinControl(AOwner), d(new Impl)
{
    FWidth = 289;
    FHeight = 193;
    auto *w = new QWidget;
    d->tabs = new QTabBar(w);
    d->tabs->setDrawBase(true);
    d->tabs->setExpanding(false);
    SetWidget(w);
    SetTabStop(true);
    QObject::connect(d->tabs, &QTabBar::currentChanged, [this](int index) {
        // FRebuilding mutes the signal while tabs are removed and re-added here; the range check
        // drops the -1 the bar reports once it is empty.
        if (FRebuilding || EventsBlocked() || index < 0 || index >= static_cast<int>(d->tabPages.size()))
            return;
        TTabSheet *page = d->tabPages[static_cast<size_t>(index)];
        if (page != FActive)
            UserSelect(page);
    });
}

TPageControl::~TPageControl()
{
    MarkTreeDestroying();
    // Pages are detached before the children go, so no TTabSheet destructor calls RemovePage on
    // this half-destroyed control.
    for (TTabSheet *p : FPages)
        p->FPageControl = nullptr;
    FPages.clear();
    FActive = nullptr;
    DestroyChildControls();
}

void TPageControl::InsertPage(TTabSheet *Page)
{
    FPages.push_back(Page);
    RebuildTabs();
    LayoutPages();
}

void TPageControl::RemovePage(TTabSheet *Page)
{
    FPages.erase(std::remove(FPages.begin(), FPages.end(), Page), FPages.end());
    // Losing the active page clears FActive, so RebuildTabs makes the first page with a tab
    // active.
    if (FActive == Page)
        FActive = nullptr;
    RebuildTabs();
}

void TPageControl::RebuildTabs()
{
    if (Destroying())
        return;
    FRebuilding = true;
    while (d->tabs->count())
        d->tabs->removeTab(0);
    d->tabPages.clear();
    for (TTabSheet *p : FPages)
        if (p->TabVisible()) {
            d->tabs->addTab(Q(p->Caption()));
            d->tabPages.push_back(p);
        }
    // A page that lost its tab stops being the active one; the first page with a tab takes over.
    if (!FActive || !FActive->TabVisible()) {
        TTabSheet *next = d->tabPages.empty() ? nullptr : d->tabPages.front();
        if (FActive && FActive != next)
            FActive->SetVisible(false);
        FActive = next;
        if (FActive)
            FActive->SetVisible(true);
    }
    // The active page's tab is reselected while FRebuilding is still set, so the currentChanged
    // handler ignores it.
    for (size_t i = 0; i < d->tabPages.size(); ++i)
        if (d->tabPages[i] == FActive)
            d->tabs->setCurrentIndex(static_cast<int>(i));
    FRebuilding = false;
    LayoutPages();
}

TRect TPageControl::DisplayRect() const
{
    const bool tabs = !d->tabPages.empty();
    // With TabHeight 0 the bar's size hint gives the strip height; with no visible tabs the strip
    // takes no room at all.
    const int th = tabs ? (FTabHeight > 0 ? FTabHeight : d->tabs->sizeHint().height()) : 0;
    // Pages fill the control inside a 4 px margin below the strip. E.g. 289x193 with a 20 px strip
    // gives left 4, top 24, right 285, bottom 189; std::max keeps the rect from inverting on a
    // tiny control.
    return {4, th + 4, std::max(4, FWidth - 4), std::max(th + 4, FHeight - 4)};
}

void TPageControl::LayoutPages()
{
    if (FLayingOut || !d)
        return;
    // The flag stops a nested layout while one is already running.
    FLayingOut = true;
    const TRect r = DisplayRect();
    d->tabs->setVisible(!d->tabPages.empty());
    // The strip is inset 2 px at each side and is th + 2 tall, ending 2 px above the page area.
    d->tabs->setGeometry(2, 0, std::max(0, FWidth - 4), r.Top - 4 + 2);
    for (TTabSheet *p : FPages)
        p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // All pages share one set of bounds; the active one is raised above its siblings.
    if (FActive)
        FActive->BringToFront();
    FLayingOut = false;
}

void TPageControl::ApplyBounds()
{
    TWinControl::ApplyBounds();
    LayoutPages();
}

void TPageControl::ChildrenChanged() { LayoutPages(); }

void TPageControl::SetActivePage(TTabSheet *Page)
{
    // A sheet of another page control is ignored; nullptr is accepted and leaves no page active.
    if (Page && Page->FPageControl != this)
        return;
    if (Page == FActive)
        return;
    TTabSheet *old = FActive;
    FActive = Page;
    if (Page) {
        Page->SetVisible(true);
        Page->BringToFront();
    }
    if (old)
        old->SetVisible(false);
    // Moving the tab bar's current index would emit currentChanged; FRebuilding keeps it from
    // reaching UserSelect.
    FRebuilding = true;
    for (size_t i = 0; i < d->tabPages.size(); ++i)
        if (d->tabPages[i] == Page)
            d->tabs->setCurrentIndex(static_cast<int>(i));
    FRebuilding = false;
}

int TPageControl::ActivePageIndex() const { return FActive ? FActive->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int Index)
{
    // The index counts all pages, hidden tabs included; an index out of range leaves no page
    // active.
    SetActivePage(Index >= 0 && Index < PageCount() ? FPages[static_cast<size_t>(Index)] : nullptr);
}

void TPageControl::SetMultiLine(bool V)
{
    FMultiLine = V;
    // MultiLine only switches the bar's scroll buttons off.
    d->tabs->setUsesScrollButtons(!V);
}

void TPageControl::SetTabHeight(int V)
{
    FTabHeight = std::max(0, V);
    LayoutPages();
}

void TPageControl::UserSelect(TTabSheet *Page)
{
    if (!Page || Page == FActive || Page->FPageControl != this)
        return;
    bool allow = true;
    if (OnChanging && !EventsBlocked()) {
        // A copy of the handler runs, so a handler that reassigns OnChanging still runs to the
        // end.
        auto h = OnChanging;
        RunGuarded([&] { h(this, allow); });
    }
    // On a veto, FActive is cleared so SetActivePage cannot return early for the same page; it
    // then moves the bar back to the old tab, undoing the user's click.
    if (!allow) {
        TTabSheet *keep = FActive;
        FActive = nullptr;
        SetActivePage(keep);
        return;
    }
    SetActivePage(Page);
    FireEvent(this, OnChange, this);
}

// ---------------------------------------------------------------------------------------------
// List view

namespace {

class ListTable : public QTableView {
public:
    using QTableView::QTableView;
    void SetMargins(int m) { setViewportMargins(m, m, m, m); }
};

// The view reads the texts straight from the items: a row costs the view one insertion and
// no cells of its own, and every text is drawn from where the toolkit keeps it.
class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(TListView *L) : List(L) {}
    TListView *List;
    // The rows and columns as the view knows them; they follow the items in step with the
    // model's signals.
    int Rows = 0;
    int Columns = 0;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : Columns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // List is null once the list view is being destroyed, and then every cell is empty.
        if (role != Qt::DisplayRole || !List || !index.isValid() || index.row() >= List->Items()->Count())
            return QVariant();
        return Q(List->Items()->Items(index.row())->ColumnText(index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || !List || section < 0 || section >= List->Columns()->Count())
            return QVariant();
        if (role == Qt::DisplayRole)
            return Q(List->Columns()->Items(section)->Caption());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Cells can be selected but never edited.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void RowInserted(int Row)
    {
        // Rows changes between begin and end, as Qt requires, so the view asks for the count only
        // after the insertion is announced.
        beginInsertRows(QModelIndex(), Row, Row);
        ++Rows;
        endInsertRows();
    }
    // Rows added at the end since the view last heard of them.
    void RowsAppended()
    {
        const int n = List ? List->Items()->Count() : 0;
        // Nothing new means no signal; with Rows 10 and 14 items, rows 10 to 13 are announced in
        // one insertion.
        if (n <= Rows)
            return;
        beginInsertRows(QModelIndex(), Rows, n - 1);
        Rows = n;
        endInsertRows();
    }
    void RowRemoved(int Row)
    {
        beginRemoveRows(QModelIndex(), Row, Row);
        --Rows;
        endRemoveRows();
    }
    void ResetBegin() { beginResetModel(); }
    void ResetEnd()
    {
        // After the reset Rows jumps straight to the item count, so a clearing and any rows added
        // during it reach the view at once.
        Rows = List ? List->Items()->Count() : 0;
        endResetModel();
    }
    void SetColumnCount(int N)
    {
        // Columns are added or removed only at the end; e.g. going from 3 to 1 removes columns 1
        // and 2.
        if (N > Columns) {
            beginInsertColumns(QModelIndex(), Columns, N - 1);
            Columns = N;
            endInsertColumns();
        } else if (N < Columns) {
            beginRemoveColumns(QModelIndex(), N, Columns - 1);
            Columns = N;
            endRemoveColumns();
        }
    }
    void RowChanged(int Row)
    {
        // With no columns there are no valid indexes to report.
        if (Columns > 0)
            emit dataChanged(index(Row, 0), index(Row, Columns - 1), {Qt::DisplayRole});
    }
    void AllChanged()
    {
        if (Columns > 0)
            emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
        if (Columns > 0 && Rows > 0)
            emit dataChanged(index(0, 0), index(Rows - 1, Columns - 1), {Qt::DisplayRole});
    }
};

// Where the rows' viewport sits in the list: inside the frame, below the header. Before the
// view is shown and laid out, from the frame and the header's size.
QPoint RowsOrigin(const QTableView *T)
{
    // A shown view has a laid-out viewport whose real position is used.
    if (T->isVisible())
        return T->viewport()->geometry().topLeft();
    const int headerH = T->horizontalHeader()->isHidden() ? 0 : T->horizontalHeader()->sizeHint().height();
    return {T->frameWidth(), T->frameWidth() + headerH};
}

// Mouse handling of the rows: selection, click and double click as the toolkit orders them.
// A right press selects the row under the mouse too, then goes on to the control's popup.
class ListMouse : public QObject {
public:
    explicit ListMouse(TListView *L) : List(L) {}
    TListView *List;
    bool eventFilter(QObject *Watched, QEvent *e) override
    {
        // With the control's events blocked, the table handles the mouse as it would by itself.
        if (List->EventsBlocked())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() != Qt::LeftButton && me->button() != Qt::RightButton)
                return false;
            // The viewport reports the press below the header; the rows are found from the
            // list's own coordinates, as every other mouse event of the list gives them.
            const QPoint p = ControlAccess::ClientPoint(List, Watched, me->position().toPoint());
            RunGuarded([&] { List->SetSelected(List->GetItemAt(p.x(), p.y())); });
            // Only the left press is consumed, keeping the table's own selection handling out; the
            // right press returns false and continues to the viewport.
            return me->button() == Qt::LeftButton;
        }
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(e);
            // Every release is consumed, but only a left release counts as a click.
            if (me->button() == Qt::LeftButton)
                List->TWinControl::Click();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            FireEvent(List, List->OnDblClick, List);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

struct TListItem::SubItemList : TStringList {};

TListItem::TListItem(TListView *Owner) : FOwner(Owner), FSubItems(new SubItemList)
{
    // Sub-item edits reach the view as text changes of this item.
    FSubItems->OnChange = [this] { Changed(); };
}

TListItem::~TListItem() { FSubItems->OnChange = nullptr; }

void TListItem::SetCaption(const std::string &Value)
{
    FCaption = Value;
    Changed();
}

TStrings *TListItem::SubItems() const { return FSubItems.get(); }

void TListItem::Changed()
{
    // ItemRemoving clears FOwner, so edits to a removed item report nowhere.
    if (FOwner)
        FOwner->ItemTextChanged(this);
}

bool TListItem::Selected() const { return FOwner && FOwner->Selected() == this; }

void TListItem::SetSelected(bool Value)
{
    if (!FOwner)
        return;
    if (Value)
        FOwner->SetSelected(this);
    else if (FOwner->Selected() == this)
        FOwner->SetSelected(nullptr);
}

int TListItem::Index() const { return FOwner ? FOwner->Items()->IndexOf(this) : -1; }

void TListItem::Delete()
{
    if (FOwner)
        FOwner->Items()->Delete(Index());
}

std::string TListItem::ColumnText(int Column) const
{
    // Column 0 is the caption and column n is sub-item n-1; with two sub-items, column 3 gives an
    // empty text.
    if (Column == 0)
        return FCaption;
    if (Column - 1 < FSubItems->Count())
        return FSubItems->Get(Column - 1);
    return std::string();
}

TListItems::~TListItems() = default;

TListItem *TListItems::Add() { return Insert(Count()); }

TListItem *TListItems::Insert(int Index)
{
    // An index out of range inserts at the nearest end; e.g. -5 inserts at 0.
    Index = std::clamp(Index, 0, Count());
    // RowInserted reports a position among rows the view knows, so those rows must be announced
    // before an insertion among them.
    if (Index < Count())
        FOwner->SyncRows();  // only rows added at the end wait for the view
    FItems.emplace(FItems.begin() + Index, new TListItem(FOwner));
    FOwner->ItemInserted(Index);
    return FItems[static_cast<size_t>(Index)].get();
}

void TListItems::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    // The row about to be removed must be one the view already knows before RowRemoved reports it.
    FOwner->SyncRows();
    TListItem *item = FItems[static_cast<size_t>(Index)].get();
    FOwner->ItemRemoving(item);
    // The handlers of the removal may have moved the row.
    const int row = IndexOf(item);
    // A handler that deleted the item itself leaves nothing to erase here.
    if (row < 0)
        return;
    FItems.erase(FItems.begin() + row);
    // The view is told after the erase, so its Rows drops together with the items.
    FOwner->ItemRemoved(row);
}

void TListItems::Clear()
{
    if (FItems.empty())
        return;
    // Each row is reported as Delete reports it, the last row first; the view lets go of all of
    // them in one step instead of one removal per row.
    FOwner->ItemsClearing();
    while (!FItems.empty()) {
        TListItem *item = FItems.back().get();
        FOwner->ItemRemoving(item);
        // Handlers of each removal may have removed or moved rows, so the item is found again
        // before it is erased.
        const int row = IndexOf(item);
        if (row >= 0)
            FItems.erase(FItems.begin() + row);
    }
    FOwner->ItemsCleared();
}

int TListItems::IndexOf(const TListItem *Item) const
{
    // From the end: rows are filled and cleared from there.
    for (size_t i = FItems.size(); i-- > 0;)
        if (FItems[i].get() == Item)
            return static_cast<int>(i);
    return -1;
}

void TListColumn::SetCaption(const std::string &Value)
{
    FCaption = Value;
    FOwner->ColumnsChanged();
}

void TListColumn::SetWidth(int Value)
{
    FWidth = Value;
    FOwner->ColumnsChanged();
}

// Returns pixels; the special width codes resolve through the list view.
int TListColumn::Width() const { return FOwner->ResolvedWidth(this); }

int TListColumn::Index() const
{
    const TListColumns *cs = FOwner->Columns();
    for (int i = 0; i < cs->Count(); ++i)
        if (cs->Items(i) == this)
            return i;
    return -1;
}

TListColumns::~TListColumns() = default;

TListColumn *TListColumns::Add()
{
    FItems.emplace_back(new TListColumn(FOwner));
    FOwner->ColumnsChanged();
    return FItems.back().get();
}

void TListColumns::Clear()
{
    FItems.clear();
    FOwner->ColumnsChanged();
}

// While rows arrive (a walk adds one per reply and lets messages run after each), the view
// takes the rows added at the end and draws the list at most every HoldMaxMs instead of once
// per row, and as soon as no row came for HoldQuietMs. Whatever asks the view about a row
// (position, selection, a row inserted before others or removed) lets it take them at once.
constexpr int HoldMaxMs = 100;
constexpr int HoldQuietMs = 25;

struct TListView::Impl {
    ListTable *table = nullptr;
    ListModel *model = nullptr;
    std::unique_ptr<ListMouse> mouse;
    bool clearing = false;
    bool held = false;
    bool frozen = false;  // drawing switched off while held
    // The release timer fires once per start; heldFor measures since the hold began and sinceRow
    // since the last added row.
    QTimer release;
    QElapsedTimer heldFor, sinceRow;
};

TListView::TListView(TComponent *AOwner) : TWinControl(AOwner), FColumns(this), FItems(this), d(new Impl)
{
    FWidth = 250;
    FHeight = 150;
    FColor = clWindow;
    auto *t = new ListTable;
    d->table = t;
    d->model = new ListModel(this);
    // Parented to the table, the model goes away with it.
    d->model->setParent(t);
    t->setModel(d->model);
    d->release.setSingleShot(true);
    QObject::connect(&d->release, &QTimer::timeout, [this] { ReleasePaint(); });
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectItems);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(false);
    t->setWordWrap(false);
    t->horizontalHeader()->setSectionsClickable(false);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setMinimumSectionSize(0);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Each row is the font's height plus 4 px.
    t->verticalHeader()->setDefaultSectionSize(QFontMetrics(t->font()).height() + 4);
    SetWidget(t);
    SetTabStop(true);
    // Clicks and double clicks on rows are raised by ListMouse, which calls Click and fires
    // OnDblClick itself.
    ControlAccess::SetMouseClicks(this, false);
    ControlAccess::Watch(this, t->viewport());
    d->mouse.reset(new ListMouse(this));
    t->viewport()->installEventFilter(d->mouse.get());
    QObject::connect(t->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { SelectionChangedFromView(); });
    // A new list starts with its selection hidden while unfocused.
    SetHideSelection(true);
}

TListView::~TListView()
{
    MarkTreeDestroying();
    // The filter goes and the timer stops first, so nothing reaches the list view while it is torn
    // down.
    d->table->viewport()->removeEventFilter(d->mouse.get());
    d->release.stop();
    // With List cut loose the model answers no data, FSyncing makes selection changes ignored, and
    // clearing the vector directly skips Clear, so no OnDeletion events fire.
    d->model->List = nullptr;
    FSelected = nullptr;
    FSyncing = true;
    FItems.FItems.clear();
}

int TListView::ResolvedWidth(const TListColumn *C) const
{
    // ColumnHeaderWidth sizes to the caption, ColumnTextWidth to the widest text of that column
    // over all items, each plus 12 px; other widths are used as stored, negatives as 0.
    if (C->FWidth == ColumnHeaderWidth) {
        const QFontMetrics fm(d->table->horizontalHeader()->font());
        return fm.horizontalAdvance(Q(C->FCaption)) + 12;
    }
    if (C->FWidth == ColumnTextWidth) {
        const QFontMetrics fm(d->table->font());
        const int col = C->Index();
        int w = 0;
        for (int i = 0; i < FItems.Count(); ++i)
            w = std::max(w, fm.horizontalAdvance(Q(FItems.Items(i)->ColumnText(col))));
        return w + 12;
    }
    return std::max(0, C->FWidth);
}

void TListView::ColumnsChanged()
{
    // FSyncing is set so selection changes the view reports during these model changes are not
    // taken as user actions.
    FSyncing = true;
    d->model->SetColumnCount(FColumns.Count());
    d->model->AllChanged();
    for (int i = 0; i < FColumns.Count(); ++i)
        d->table->setColumnWidth(i, ResolvedWidth(FColumns.Items(i)));
    FSyncing = false;
    // Every row's texts now stand in other columns.
    for (int i = 0; i < FItems.Count(); ++i)
        FireEvent(this, OnChange, this, FItems.Items(i), ctText);
}

void TListView::ItemInserted(int Index)
{
    if (d->clearing)
        return;  // the view takes the rows when the clearing ends
    // Only an insertion among rows the view knows is announced now; a row added at the end waits,
    // and HoldPaint schedules when it is shown.
    if (Index < d->model->Rows) {
        FSyncing = true;
        d->model->RowInserted(Index);
        FSyncing = false;
    }
    HoldPaint();
}

void TListView::SyncRows()
{
    if (d->clearing)
        return;
    FSyncing = true;
    d->model->RowsAppended();
    FSyncing = false;
}

void TListView::ItemRemoved(int Index)
{
    if (d->clearing)
        return;
    FSyncing = true;
    d->model->RowRemoved(Index);
    FSyncing = false;
}

void TListView::ItemsClearing()
{
    if (d->clearing)
        return;
    d->clearing = true;
    FSyncing = true;
    d->model->ResetBegin();
    FSyncing = false;
}

void TListView::ItemsCleared()
{
    if (!d->clearing)
        return;
    FSyncing = true;
    d->model->ResetEnd();
    FSyncing = false;
    d->clearing = false;
}

void TListView::HoldPaint()
{
    // Every row restarts the quiet clock; only the first row of a hold starts the hold.
    d->sinceRow.start();
    if (d->held)
        return;
    d->held = true;
    d->heldFor.start();
    // Drawing is switched off only for a shown table.
    d->frozen = d->table->isVisible();
    if (d->frozen)
        d->table->setUpdatesEnabled(false);
    d->release.start(HoldQuietMs);
}

void TListView::ReleasePaint()
{
    if (!d->held)
        return;
    // E.g. rows 10 ms apart: each timeout finds some quiet time left and rearms for min(quiet,
    // left), until about 100 ms after the hold began left runs out and the rows are shown.
    const qint64 quiet = HoldQuietMs - d->sinceRow.elapsed();
    const qint64 left = HoldMaxMs - d->heldFor.elapsed();
    if (quiet > 0 && left > 0) {
        d->release.start(static_cast<int>(std::min(quiet, left)));
        return;
    }
    ShowHeldRows();
}

bool TListView::RowsHeld() const { return d->held; }

void TListView::ShowHeldRows()
{
    if (!d->held)
        return;
    d->release.stop();
    d->held = false;
    // All waiting rows are announced in one insertion before drawing is switched back on.
    SyncRows();
    if (d->frozen)
        d->table->setUpdatesEnabled(true);
    d->frozen = false;
    FireEvent(this, OnRowsShown, this);
}

void TListView::ItemRemoving(TListItem *Item)
{
    if (FSelected == Item) {
        // The row going away loses the selection first, as the toolkit reports it.
        FSelected = nullptr;
        FSyncing = true;
        d->table->clearSelection();
        FSyncing = false;
        FireEvent(this, OnChange, this, Item, ctState);
        FireEvent(this, OnSelectItem, this, Item, false);
    }
    FireEvent(this, OnDeletion, this, Item);
    // A null FOwner marks the item detached: SetSelected, Index and Changed then ignore it.
    Item->FOwner = nullptr;
}

void TListView::ItemTextChanged(TListItem *Item)
{
    const int row = FItems.IndexOf(Item);
    if (row < 0)
        return;
    if (!d->clearing && row < d->model->Rows)
        d->model->RowChanged(row);  // a row the view has not taken yet is read when it does
    FireEvent(this, OnChange, this, Item, ctText);
}

TListItem *TListView::Selected() const { return FSelected; }

void TListView::SetSelected(TListItem *Item)
{
    // An item of another view, or a removed one, selects nothing.
    if (Item && Item->FOwner != this)
        Item = nullptr;
    if (Item == FSelected)
        return;
    TListItem *old = FSelected;
    FSelected = Item;
    // The row passed to selectRow must exist in the view, so rows waiting at the end are announced
    // first.
    SyncRows();
    FSyncing = true;
    if (Item)
        d->table->selectRow(FItems.IndexOf(Item));
    else
        d->table->clearSelection();
    FSyncing = false;
    if (old) {
        FireEvent(this, OnChange, this, old, ctState);
        FireEvent(this, OnSelectItem, this, old, false);
    }
    // A handler of the old item's events may have changed the selection meanwhile; then the new
    // item's events are skipped.
    if (Item && FSelected == Item) {
        FireEvent(this, OnChange, this, Item, ctState);
        FireEvent(this, OnSelectItem, this, Item, true);
    }
}

void TListView::SelectionChangedFromView()
{
    // Changes this code made itself, and those while events are blocked, are ignored.
    if (FSyncing || EventsBlocked())
        return;
    const QModelIndexList rows = d->table->selectionModel()->selectedIndexes();
    // The first selected cell's row names the item; at most one is selected in single selection.
    TListItem *now = rows.isEmpty() ? nullptr : FItems.Items(rows.first().row());
    RunGuarded([&] { SetSelected(now); });
}

TListItem *TListView::GetItemAt(int X, int Y) const
{
    // Syncing changes only what the view knows, not the items; without it indexAt would miss rows
    // still waiting at the end.
    const_cast<TListView *>(this)->SyncRows();
    // Client coordinates: the header is part of the client area, the rows start below it.
    const QModelIndex idx = d->table->indexAt(QPoint(X, Y) - RowsOrigin(d->table));
    if (!idx.isValid())
        return nullptr;
    return FItems.Items(idx.row());
}

TPoint TListView::ItemPosition(const TListItem *Item) const
{
    const_cast<TListView *>(this)->SyncRows();
    const int row = FItems.IndexOf(Item);
    if (row < 0)
        return {-1, -1};
    // The centre of the row's first cell, shifted back into client coordinates.
    const QPoint c = d->table->visualRect(d->table->model()->index(row, 0)).center() + RowsOrigin(d->table);
    return {c.x(), c.y()};
}

void TListView::UserClick(int X, int Y, bool Double)
{
    // The selection changes before Click, and Click before OnDblClick.
    SetSelected(GetItemAt(X, Y));
    TWinControl::Click();
    if (Double)
        FireEvent(this, OnDblClick, this);
}

void TListView::SetRowSelect(bool V)
{
    FRowSelect = V;
    d->table->setSelectionBehavior(V ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TListView::SetGridLines(bool V)
{
    FGridLines = V;
    d->table->setShowGrid(V);
}

void TListView::SetHideSelection(bool V)
{
    FHideSelection = V;
    QPalette p = d->table->palette();
    const QColor hl = p.color(QPalette::Active, QPalette::Highlight);
    const QColor ht = p.color(QPalette::Active, QPalette::HighlightedText);
    // Hiding paints the unfocused selection in the base and text colours so it vanishes; otherwise
    // the unfocused selection keeps the focused highlight colours.
    p.setColor(QPalette::Inactive, QPalette::Highlight, V ? p.color(QPalette::Active, QPalette::Base) : hl);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, V ? p.color(QPalette::Active, QPalette::Text) : ht);
    d->table->setPalette(p);
}

void TListView::SetBorderWidth(int V)
{
    FBorderWidth = std::max(0, V);
    d->table->SetMargins(FBorderWidth);
}

void TListView::ColorChanged()
{
    QPalette p = Widget()->palette();
    // The colour fills the rows' background through the Base role.
    p.setColor(QPalette::Base, ToQColor(FColor));
    Widget()->setPalette(p);
}
