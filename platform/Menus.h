// Main menus, popup menus and their items.
#pragma once
#include "platform/Components.h"

#include <memory>
#include <vector>

class TControl;
class TForm;
class QMenu;
class QAction;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;

    std::string Caption() const { return FCaption; }
    void SetCaption(const std::string &Value);  // "-" makes a separator; "&" marks the access key
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

    void Add(TMenuItem *Item);
    void Insert(int Index, TMenuItem *Item);
    void Remove(TMenuItem *Item);
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }
    TMenuItem *Parent() const { return FParentItem; }
    int IndexOf(const TMenuItem *Item) const;
    TMenuItem *Find(const std::string &ACaption) const;  // by caption without "&", case-insensitive

    TNotifyEvent OnClick;
    void Click();  // what choosing the item does

    QAction *Action() const;
    QMenu *SubMenu() const;  // made on demand for items with children

private:
    void Rebuild();
    std::string FCaption;
    bool FVisible = true, FEnabled = true, FChecked = false;
    std::vector<TMenuItem *> FItems;
    TMenuItem *FParentItem = nullptr;
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class TMainMenu;
    friend class TPopupMenu;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent *AOwner);
    ~TMenu() override;
    TMenuItem *Items() const { return FItems; }

protected:
    TMenuItem *FItems;
};

// The menu bar of a form; it shows once the form is given it.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent *AOwner) : TMenu(AOwner) {}
    void AttachTo(TForm *Form);
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent *AOwner) : TMenu(AOwner) {}
    ~TPopupMenu() override;
    // The control the menu was last popped up on (right-clicked), or none.
    TComponent *PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent *C) { FPopupComponent = C; }
    void Popup(int X, int Y);
    TNotifyEvent OnPopup;

    void ControlAttached(TControl *C);
    void ControlDestroyed(TControl *C);

private:
    TComponent *FPopupComponent = nullptr;
    std::vector<TControl *> FControls;
};
