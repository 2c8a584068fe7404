#pragma once
// The layout the two timed progress dialogs share.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

#include <string>

// Builds the common layout on Form under the given form name; the timer starts disabled.
void BuildProgressLayout(TForm *Form, const std::string &FormName, TLabel *&Prompt, TProgressBar *&Bar,
                         TTimer *&Timer);

// One tick: closes the form once the bar has reached Limit, else advances the bar, wrapping at
// its maximum. Returns true when the form was asked to close.
bool ProgressTick(TForm *Form, TProgressBar *Bar, int Limit);
