#pragma once
// Opening a help file.

#include <string>

// Opens the help file with the help viewer: the program named by VT_HELP_VIEWER, else
// "xdg-open", found as StartProgram finds programs and started with the file as its one
// argument. A missing file, or no viewer, is reported in a message box naming the file.
// True when the viewer was started.
bool OpenHelpFile(const std::string &helpFile);
