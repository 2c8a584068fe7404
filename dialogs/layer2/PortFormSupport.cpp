/*
 * Turns typed text into a number, giving -1 for anything that is not one, and filters keys down to
 * digits and backspace.
 */
#include "dialogs/layer2/PortFormSupport.h"

#include "platform/DateTime.h"

int32_t TypedNumber(const std::string &Text)
{
    int32_t value = 0;
    return TryStrToInt(Text, value) ? value : -1;
}

void DigitsOnlyKeyPress(char &Key)
{
    if ((Key >= '0' && Key <= '9') || Key == '\b')
        return;
    Key = 0;
}
