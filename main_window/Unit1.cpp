/*
 * Creates the hidden flag form and the completion that sets both its idle flags when a request
 * ends.
 */
#include "main_window/Unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *AOwner) : TForm(AOwner)
{
    Name = "Form1";
    SetCaption("Form1");
    SetClientWidth(295);
    SetClientHeight(98);
    // Never shown: it only carries the flags.
    SetVisible(false);
    DoCreate();
}

TForm1::~TForm1()
{
    // The global is cleared only by the instance it points to.
    if (Form1 == this)
        Form1 = nullptr;
}

void RequestIdleCallback(void *Data, VtSNMPRequest2Controls *, VtSNMPError &)
{
    auto *form = static_cast<TForm1 *>(Data);
    if (!form)
        return;
    form->GetIdleFlag = 1;
    form->SetIdleFlag = 1;
}
