#pragma once
// What the trunking, mirroring and port-security delete forms do alike beyond the layer-2 kit:
// the warning box, focus moves that skip disabled edits, typed numbers and the digits-only key
// filter of their unit and port edits.

#include <cstdint>
#include <string>

class TWinControl;

// A warning box with one OK button.
void ShowWarning(TWinControl *Owner, const std::string &Text);

// Moves the focus to the control when it is enabled (a refused check points at the edit).
void FocusIfEnabled(TWinControl *Control);

// The decimal number of a typed text; -1 when it is not one.
int32_t TypedNumber(const std::string &Text);

// Digits and backspace pass; any other key is swallowed (the platform gives the default beep).
void DigitsOnlyKeyPress(char &Key);
