#pragma once
// What the layer-3 and system-management dialogs share beyond the form kit: the managed
// device's address, the row texts of a bound list view, typed decimal numbers and the refusal
// of a field.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/Controls.h"
#include "platform/StdCtrls.h"

namespace L3 {

// The managed device's address, empty without a main window.
std::string DeviceAddress();

// The text of column k of a row: the caption for 0, sub-item k - 1 after it ("" when missing).
std::string RowText(const TListItem *Row, int Column);

// Decimal integer text in full (an optional sign, digits only); false otherwise.
bool ParseDecimal(const std::string &Text, long long &Value);

// A refusal: the message, then the focus on the field at fault; always false.
bool Refuse(const std::string &Message, TWinControl *Field);

// A metric is optional; typed, it is a decimal from 1 to 65535, else refused with
// "Metric should between 1-65535".
bool CheckOptionalMetric(TEdit *Metric);

}  // namespace L3
