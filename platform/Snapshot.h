// A picture of a control as it is drawn now, for checking layouts by eye.
#pragma once
#include <string>

class TControl;

// Renders the control and its children and writes them as a PNG file; false on failure.
bool SaveControlImage(TControl *Control, const std::string &PngFile);
