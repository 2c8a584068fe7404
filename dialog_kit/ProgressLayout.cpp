/*
 * Builds the fixed-size, iconless, centred layout both progress dialogs share, and advances its
 * bar one step per timer tick, closing the form at a caller's limit.
 */
#include "dialog_kit/ProgressLayout.h"

void BuildProgressLayout(TForm *Form, const std::string &FormName, TLabel *&Prompt, TProgressBar *&Bar,
                         TTimer *&Timer)
{
    Form->Name = FormName;
    Form->SetBorderIcons(0);
    Form->SetBorderStyle(bsDialog);
    Form->SetCaption("Progress");
    Form->SetClientWidth(358);
    Form->SetClientHeight(66);
    Form->SetColor(clBtnFace);
    Form->SetPosition(poMainFormCenter);

    Prompt = new TLabel(Form);
    Prompt->Name = "LB_Prompt";
    Prompt->SetParent(Form);
    Prompt->SetLeft(16);
    Prompt->SetTop(7);
    Prompt->Font()->SetStyle(fsBold);
    Prompt->SetCaption("LB_Prompt");

    Bar = new TProgressBar(Form);
    Bar->Name = "ProgressBar";
    Bar->SetParent(Form);
    Bar->SetBounds(16, 32, 329, 16);
    Bar->SetMin(0);
    Bar->SetMax(76);

    Timer = new TTimer(Form);
    Timer->Name = "ProgressTimer";
    Timer->SetEnabled(false);
    Timer->SetInterval(1000);
}

bool ProgressTick(TForm *Form, TProgressBar *Bar, int Limit)
{
    if (Bar->Position() >= Limit) {
        Form->Close();
        return true;
    }
    // Example with Max 76: at 75 the step lands on 76, which equals Max, so the bar drops back to
    // Min 0 and keeps cycling; a Limit is reached only if it is below Max.
    Bar->SetPosition(Bar->Position() + 1);
    if (Bar->Position() == Bar->Max())
        Bar->SetPosition(Bar->Min());
    return false;
}
