#pragma once
// Dedicated forms grow by a quarter on screens not at 96 dots per inch.

class TForm;

// Width and height times 1.25, truncated toward zero, when the main window is at high DPI.
void ScaleDedicatedForm(TForm *Form);
