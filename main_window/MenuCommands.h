#pragma once
// Every command of the main menu as data: its family, its title literal, what it opens and
// the options of its family that it uses, one record a line in menu order. The handlers
// (TMainForm::<Item>Click) look their command up by component name and hand it to the
// family (MenuFamilies.h).

#include <cstddef>
#include <cstdint>
#include <string>

#include "snmp_access/VtSNMPVarList.h"

enum class TMenuFamily : uint8_t {
    GenericEditorDialog,
    GenericListDialog,
    GenericTabbedDialog,
    DedicatedFormDialog,
    ModuleLaunchHandler,
    EmptyMenuHandler,
};

// Owner of a dedicated form; the generic dialogs are always owned by the application.
enum class TDialogOwner : uint8_t { Application, MainWindow };

// The width given to the editors of an editor panel, or to the row editors of a list panel.
enum class TEditorWidthRule : uint8_t {
    Unchanged,
    Fixed,               // the constant as it is
    Scaled,              // the constant times the scale factor
    FirstRowPlusScaled,  // the current width of row 0's editor plus the scaled constant
};

// Option flags of a command.
namespace MenuOption {
constexpr uint32_t SyncBinder = 1u << 0;          // the editor's binder reads synchronously
constexpr uint32_t RmonCloseHook = 1u << 1;       // closing runs RmonControlClosed
constexpr uint32_t Update8021xAfter = 1u << 2;    // the 802.1X state is read after the dialog
constexpr uint32_t ReadStpVersion = 1u << 3;      // the spanning-tree version is read first
constexpr uint32_t Height450 = 1u << 4;           // height := 450 scaled
constexpr uint32_t FixedHeight450 = 1u << 5;      // height := 450, not scaled
constexpr uint32_t HideEditButton = 1u << 6;      // rows are added and deleted, not edited
constexpr uint32_t SnmpV2cWhileOpen = 1u << 7;    // an SNMPv1 session reads as SNMPv2c meanwhile
constexpr uint32_t HeightAfterCaption = 1u << 8;  // the height change follows the caption
constexpr uint32_t NoMenuItem = 1u << 9;          // a handler no menu item is bound to
constexpr uint32_t CaptionViaFormTitle = 1u << 10;  // the form takes FormTitle, set first
}  // namespace MenuOption

constexpr int32_t NoStatusRow = -1;

// One edit format: descriptor row (index columns counted) and edit-constraint text.
// A list ends with a null Format.
struct TVarFormat {
    int32_t Row;
    const char *Format;
};

// One page of a tabbed dialog.
struct TTabbedPage {
    const char *Caption;
    bool List;  // a table list, else an editor page
    const char *Table;
    uint8_t Kind;
    int32_t Keys;
    int32_t StatusRow;  // NoStatusRow: no Add and Delete
};

// The pages of a tabbed dialog and its fixed sizes (0 leaves a size alone; none is scaled).
struct TTabbedLayout {
    const TTabbedPage *Pages;
    int32_t PageCount;
    int32_t WidthBefore, HeightBefore;  // set before the pages are made
    int32_t WidthAfter, HeightAfter;    // set after the pages are made
};

struct TMenuCommand {
    const char *Item = nullptr;  // component name; the handler is Item + "Click"
    TMenuFamily Family = TMenuFamily::EmptyMenuHandler;
    const char *Title = nullptr;  // title literal, separator included
    // The catalogue table ("MibSwitch#60"), the dedicated form class, or the module argument.
    const char *Opens = nullptr;
    uint8_t Kind = SVT_SV;
    int32_t Keys = 0;
    int32_t StatusRow = NoStatusRow;  // row-status column: "createAndGo" adds, "destroy" deletes
    uint32_t Options = 0;
    const TVarFormat *Formats = nullptr;
    TEditorWidthRule WidthRule = TEditorWidthRule::Unchanged;
    int32_t EditorWidth = 0;
    int32_t HeightChange = 0;  // scaled; negative reduces
    int32_t WidthChange = 0;   // scaled
    TDialogOwner Owner = TDialogOwner::Application;
    const char *FormVariable = nullptr;  // the form's global; null when held locally
    const TTabbedLayout *Tabbed = nullptr;

    constexpr bool Has(uint32_t option) const { return (Options & option) != 0; }

    constexpr TMenuCommand With(uint32_t options) const
    {
        TMenuCommand c = *this;
        c.Options |= options;
        return c;
    }
    constexpr TMenuCommand Status(int32_t row) const
    {
        TMenuCommand c = *this;
        c.StatusRow = row;
        return c;
    }
    constexpr TMenuCommand WithFormats(const TVarFormat *formats) const
    {
        TMenuCommand c = *this;
        c.Formats = formats;
        return c;
    }
    constexpr TMenuCommand Editors(TEditorWidthRule rule, int32_t width) const
    {
        TMenuCommand c = *this;
        c.WidthRule = rule;
        c.EditorWidth = width;
        return c;
    }
    constexpr TMenuCommand HeightBy(int32_t k) const
    {
        TMenuCommand c = *this;
        c.HeightChange = k;
        return c;
    }
    constexpr TMenuCommand WidthBy(int32_t k) const
    {
        TMenuCommand c = *this;
        c.WidthChange = k;
        return c;
    }
    constexpr TMenuCommand OwnedByMainWindow() const
    {
        TMenuCommand c = *this;
        c.Owner = TDialogOwner::MainWindow;
        return c;
    }
};

extern const TMenuCommand MenuCommands[];
extern const size_t MenuCommandCount;

// The command of that component name; raises std::logic_error for an unknown one.
const TMenuCommand &MenuCommand(const std::string &Item);

// The family's name as the menu tables write it ("GenericListDialog").
const char *MenuFamilyName(TMenuFamily Family);
