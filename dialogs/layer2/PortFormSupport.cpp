#include "dialogs/layer2/PortFormSupport.h"

#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Controls.h"

void ShowWarning(TWinControl *Owner, const std::string &Text)
{
    MessageBox(Owner, Text, Application ? Application->Title : ExeFileName(), MB_OK | MB_ICONWARNING);
}

void FocusIfEnabled(TWinControl *Control)
{
    if (Control && Control->Enabled() && Control->CanFocus())
        Control->SetFocus();
}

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
