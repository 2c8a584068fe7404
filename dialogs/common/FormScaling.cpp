#include "dialogs/common/FormScaling.h"

#include "device_context/DeviceContext.h"
#include "platform/Forms.h"

void ScaleDedicatedForm(TForm *Form)
{
    if (!Form || !DeviceContext.HighDpi)
        return;
    // The same single-precision product the main window uses for its own sizes.
    Form->SetWidth(static_cast<int>(static_cast<float>(Form->Width()) * 1.25f));
    Form->SetHeight(static_cast<int>(static_cast<float>(Form->Height()) * 1.25f));
}
