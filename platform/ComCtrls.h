// Status bars, progress bars, page controls and report-style list views.
#pragma once
#include "platform/Classes.h"
#include "platform/Controls.h"

#include <memory>
#include <vector>

class TStatusBar;

// One panel of a status bar; a message target of its own.
class TStatusPanel : public TPersistent {
public:
    std::string Text() const { return FText; }
    void SetText(const std::string &Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Index() const;
    TStatusBar *StatusBar() const { return FBar; }

private:
    friend class TStatusPanels;
    explicit TStatusPanel(TStatusBar *Bar) : FBar(Bar) {}
    TStatusBar *FBar;
    std::string FText;
    int FWidth = 50;
};

class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar *Bar) : FBar(Bar) {}
    ~TStatusPanels();
    TStatusPanel *Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    TStatusPanel *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
    TStatusPanel *operator[](int Index) const { return Items(Index); }
    void Delete(int Index);
    void Clear();
    int IndexOf(const TStatusPanel *P) const;

private:
    TStatusBar *FBar;
    std::vector<std::unique_ptr<TStatusPanel>> FItems;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent *AOwner);
    ~TStatusBar() override;
    TStatusPanels *Panels() { return &FPanels; }
    // Shown only while the bar has no panels (or SimplePanel is set).
    std::string SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string &Value);
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    // What the bar shows now: the simple text, or the panels' texts.
    std::vector<std::string> ShownTexts() const;
    // Where the bar draws the Index'th of ShownTexts, in its own coordinates: the last panel
    // takes what the others leave.
    TRect TextRect(int Index) const;
    // The width a panel needs to show Text whole in the bar's font.
    int PanelWidthFor(const std::string &Text) const;
    void Invalidate();

private:
    TStatusPanels FPanels;
    std::string FSimpleText;
    bool FSimplePanel = false;
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent *AOwner);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    void SetMin(int V);
    void SetMax(int V);
    void SetPosition(int V);  // kept within Min..Max
    void StepBy(int Delta) { SetPosition(FPosition + Delta); }

private:
    void Apply();
    int FMin = 0, FMax = 100, FPosition = 0;
};

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent *AOwner);
    ~TTabSheet() override;
    TPageControl *PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl *APageControl);
    void SetCaption(const std::string &Value) override;
    // Whether the page has a tab; independent of whether the page itself shows.
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    int PageIndex() const;

private:
    friend class TPageControl;
    TPageControl *FPageControl = nullptr;
    bool FTabVisible = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent *AOwner);
    ~TPageControl() override;
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet *Pages(int Index) const { return FPages.at(static_cast<size_t>(Index)); }
    TTabSheet *ActivePage() const { return FActive; }
    // From code: no OnChange.
    void SetActivePage(TTabSheet *Page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int Index);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool V);
    int TabHeight() const { return FTabHeight; }  // 0: the default height
    void SetTabHeight(int V);
    // Fires only when the user picks another tab.
    TNotifyEvent OnChange;
    using TTabChangingEvent = std::function<void(TObject *Sender, bool &AllowChange)>;
    TTabChangingEvent OnChanging;
    // Picks a page as a click on its tab does (for tests): OnChanging and OnChange fire.
    void UserSelect(TTabSheet *Page);
    // The area the pages take.
    TRect DisplayRect() const;

protected:
    void ApplyBounds() override;
    void ChildrenChanged() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet *Page);
    void RemovePage(TTabSheet *Page);
    void RebuildTabs();
    void LayoutPages();
    std::vector<TTabSheet *> FPages;
    TTabSheet *FActive = nullptr;
    bool FMultiLine = false;
    int FTabHeight = 0;
    bool FRebuilding = false;
    bool FLayingOut = false;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------------------------------------
// List view in report style

class TListView;
class TListItem;

class TListColumn : public TPersistent {
public:
    std::string Caption() const { return FCaption; }
    void SetCaption(const std::string &Value);
    // 0 hides the column; -2 (ColumnHeaderWidth) sizes it to its caption; -1 to its widest text.
    int Width() const;
    void SetWidth(int Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool V) { FAutoSize = V; }
    int Index() const;

private:
    friend class TListColumns;
    friend class TListView;
    explicit TListColumn(TListView *Owner) : FOwner(Owner) {}
    TListView *FOwner;
    std::string FCaption;
    int FWidth = 50;
    bool FAutoSize = false;
};

constexpr int ColumnHeaderWidth = -2;
constexpr int ColumnTextWidth = -1;

class TListColumns {
public:
    explicit TListColumns(TListView *Owner) : FOwner(Owner) {}
    ~TListColumns();
    TListColumn *Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    TListColumn *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
    TListColumn *operator[](int Index) const { return Items(Index); }
    void Clear();

private:
    friend class TListColumn;
    TListView *FOwner;
    std::vector<std::unique_ptr<TListColumn>> FItems;
};

class TListItem : public TPersistent {
public:
    ~TListItem() override;
    std::string Caption() const { return FCaption; }
    void SetCaption(const std::string &Value);
    TStrings *SubItems() const;
    bool Selected() const;
    void SetSelected(bool Value);
    int Index() const;
    TListView *ListView() const { return FOwner; }
    void *Data = nullptr;
    void Delete();
    // The text of column i: the caption for 0, sub-item i - 1 after it.
    std::string ColumnText(int Column) const;

private:
    friend class TListItems;
    friend class TListView;
    explicit TListItem(TListView *Owner);
    void Changed();
    TListView *FOwner;
    std::string FCaption;
    struct SubItemList;
    std::unique_ptr<SubItemList> FSubItems;
};

class TListItems {
public:
    explicit TListItems(TListView *Owner) : FOwner(Owner) {}
    ~TListItems();
    TListItem *Add();
    TListItem *Insert(int Index);
    int Count() const { return static_cast<int>(FItems.size()); }
    TListItem *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
    TListItem *operator[](int Index) const { return Items(Index); }
    void Delete(int Index);
    void Clear();
    void BeginUpdate() {}
    void EndUpdate() {}
    int IndexOf(const TListItem *Item) const;

private:
    friend class TListView;
    TListView *FOwner;
    std::vector<std::unique_ptr<TListItem>> FItems;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };

using TLVChangeEvent = std::function<void(TObject *Sender, TListItem *Item, TItemChange Change)>;
using TLVSelectItemEvent = std::function<void(TObject *Sender, TListItem *Item, bool Selected)>;
using TLVDeletedEvent = std::function<void(TObject *Sender, TListItem *Item)>;

class TListView : public TWinControl {
public:
    explicit TListView(TComponent *AOwner);
    ~TListView() override;

    TListColumns *Columns() { return &FColumns; }
    TListItems *Items() { return &FItems; }
    TListItem *Selected() const;
    void SetSelected(TListItem *Item);  // null clears the selection
    // The item under a point of the client area, or none.
    TListItem *GetItemAt(int X, int Y) const;
    TListItem *ItemAt(int X, int Y) const { return GetItemAt(X, Y); }
    TPoint ItemPosition(const TListItem *Item) const;  // centre of the item's first cell

    TViewStyle ViewStyle() const { return vsReport; }
    void SetViewStyle(TViewStyle) {}  // report style is the only one
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool V) { FReadOnly = V; }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool V);
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool V);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool V);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int V);
    void Clear() { FItems.Clear(); }

    // Order of a user's click on a row: OnChange and OnSelectItem(old, false) for the row left,
    // OnChange and OnSelectItem(new, true) for the row picked, then OnClick. A click on the row
    // already selected fires OnClick alone.
    TLVChangeEvent OnChange;
    TLVSelectItemEvent OnSelectItem;
    TLVDeletedEvent OnDeletion;

    // A user's click at a point of the client area (for tests): selection and events as with a mouse.
    void UserClick(int X, int Y, bool Double = false);

    // While rows arrive the view holds them back and draws at most every 100 ms; OnRowsShown
    // fires when it has taken them, so that what goes with the list's drawing (a row counter)
    // is redrawn with it and not once per row.
    bool RowsHeld() const;
    void ShowHeldRows();  // takes and draws them now (a fill has ended)
    TNotifyEvent OnRowsShown;

    // Platform side.
    void ItemTextChanged(TListItem *Item);
    void ColumnsChanged();
    void SelectionChangedFromView();

protected:
    void ColorChanged() override;

private:
    friend class TListItems;
    friend class TListItem;
    void ItemInserted(int Index);
    void ItemRemoving(TListItem *Item);  // the events of a row going away
    void ItemRemoved(int Index);
    void ItemsClearing();
    void ItemsCleared();
    // Lets the view take the rows added at the end that it has not taken yet.
    void SyncRows();
    // Holds the list's drawing while rows arrive; a timer releases it.
    void HoldPaint();
    void ReleasePaint();
    int ResolvedWidth(const TListColumn *C) const;
    TListColumns FColumns;
    TListItems FItems;
    TListItem *FSelected = nullptr;
    bool FReadOnly = false, FRowSelect = false, FGridLines = false, FHideSelection = true;
    int FBorderWidth = 0;
    bool FSyncing = false;
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class TListColumn;
};
