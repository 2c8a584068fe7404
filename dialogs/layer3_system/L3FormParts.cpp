/*
 * Small helpers shared by the layer-3 dialogs: reading list rows, parsing decimal text, refusing a
 * field and checking an optional metric.
 */
#include "dialogs/layer3_system/L3FormParts.h"

#include <cstdlib>

#include "dialogs/common/FormKit.h"
#include "device_context/DeviceContext.h"
#include "platform/Dialogs.h"

namespace L3 {

std::string DeviceAddress() { return DeviceContext.DeviceIP; }

std::string RowText(const TListItem *Row, int Column)
{
    if (!Row || Column < 0)
        return std::string();
    if (Column == 0)
        return Row->Caption();
    TStrings *sub = Row->SubItems();
    // Column 2, for example, reads sub-item 1; a column past the sub-items gives an empty text.
    return Column - 1 < sub->Count() ? sub->Strings(Column - 1) : std::string();
}

bool ParseDecimal(const std::string &Text, long long &Value)
{
    if (Text.empty())
        return false;
    size_t i = (Text[0] == '-' || Text[0] == '+') ? 1 : 0;
    // At most eighteen digits keeps strtoll within range, since long long holds any 18-digit
    // number; a lone sign is refused.
    if (i == Text.size() || Text.size() - i > 18)
        return false;
    for (size_t k = i; k < Text.size(); ++k)
        if (Text[k] < '0' || Text[k] > '9')
            return false;
    Value = std::strtoll(Text.c_str(), nullptr, 10);
    return true;
}

bool Refuse(const std::string &Message, TWinControl *Field)
{
    ShowMessage(Message);
    FormKit::FocusIfEnabled(Field);
    return false;
}

bool CheckOptionalMetric(TEdit *Metric)
{
    const std::string text = Metric->Text();
    long long v = 0;
    // Empty passes; 0, 70000 and 1e3 are refused.
    if (!text.empty() && !(ParseDecimal(text, v) && v >= 1 && v <= 65535))
        return Refuse("Metric should between 1-65535", Metric);
    return true;
}

}  // namespace L3
