#pragma once
// The device context: what the kit, the dialogs and the front panels know about the device
// they serve, as plain data, and the few notifications they give the window that serves it.
// main_window/ fills it at start-up and wherever the values change (its hidden stacking-mode
// and spanning-tree texts copy every caption they get into it); a dialog changes it where its
// own write changed the device (the spanning-tree version after a confirmed write). With no
// main window, nothing fills it: a test sets the fields it needs and leaves the notifications
// empty.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class VtSNMPRequest2Controls;
struct VtSNMPError;

// One row of the stack-unit table, as read (texts as the unit list shows them).
struct TDeviceUnit {
    std::string Number;     // the unit id: the row's first column
    std::string FirstPort;  // its first global port number
    std::string Model;      // its module name; "NOT_EXIST" for an empty slot
};

struct TDeviceContext {
    // The device's address, as given on the command line.
    std::string DeviceIP;
    // The title the main window sets before it opens a form that takes it.
    std::string FormTitle;
    // The stacking mode as read: "enabled" for a stack, "disabled", or empty before any read.
    std::string ST_StackMode;
    // The spanning-tree version as read last, or as last written by a confirmed SET.
    std::string ST_STPVersion;
    // The stack-unit table's rows in table order, as far as they are read.
    std::vector<TDeviceUnit> Units;
    // The screen is not at 96 pixels per inch: the dedicated forms grow by a quarter.
    uint8_t HighDpi = 0;

    // Idle flags shared by the layer-2 counted-table dialogs (one set for the program, not one
    // per dialog): each clears the read flag while its read runs, and reads again only while
    // no read (or, for some, no write either) is under way.
    uint8_t GetIdleFlag = 0;
    uint8_t SetIdleFlag = 0;

    // Notifications; empty when no window listens.
    // The RMON state may have changed: the main menu reads it again.
    std::function<void()> UpdateRmonMenuState;
    // The stacking mode may have changed: the main menu reads it again.
    std::function<void()> UpdateUnitInfoMenuState;
    // A dialog found no units: the unit table is read again, its rows come into Units later.
    std::function<void()> ReadUnitTable;
    // A dialog changed ST_STPVersion after a confirmed write.
    std::function<void()> STPVersionChanged;
};

extern TDeviceContext DeviceContext;

// A completion for a binder's OnGetDone whose data is the TDeviceContext: whatever the result,
// both idle flags go to 1.
void RequestIdleCallback(void *Data, VtSNMPRequest2Controls *Binder, VtSNMPError &Error);
