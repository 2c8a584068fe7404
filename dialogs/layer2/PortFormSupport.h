#pragma once
// What the trunking, mirroring and port-security delete forms do alike beyond the form kit:
// typed numbers and the digits-only key filter of their unit and port edits.

#include <cstdint>
#include <string>

// The decimal number of a typed text; -1 when it is not one.
int32_t TypedNumber(const std::string &Text);

// Digits and backspace pass; any other key is swallowed (the platform gives the default beep).
void DigitsOnlyKeyPress(char &Key);
