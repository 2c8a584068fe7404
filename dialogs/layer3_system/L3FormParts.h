#pragma once
// What the layer-3 and system-management dialogs share beyond the form kit: the managed
// device's address, the row texts of a bound list view and typed decimal numbers.

#include <string>

#include "platform/ComCtrls.h"

namespace L3 {

// The managed device's address, empty without a main window.
std::string DeviceAddress();

// The text of column k of a row: the caption for 0, sub-item k - 1 after it ("" when missing).
std::string RowText(const TListItem *Row, int Column);

// Decimal integer text in full (an optional sign, digits only); false otherwise.
bool ParseDecimal(const std::string &Text, long long &Value);

}  // namespace L3
