/*
 * Opens a help file with an external viewer and shows an error box, titled with the program's file
 * name, when the file or the viewer is missing.
 */
#include "platform/Help.h"

#include <cstdlib>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Process.h"

namespace {

std::string ProgramName()
{
    std::string exe = ProgramFileName();
    // Keeps the part after the last '/'; with none, npos + 1 wraps to 0 and the whole name is
    // kept.
    return exe.substr(exe.find_last_of('/') + 1);
}

}  // namespace

bool OpenHelpFile(const std::string &helpFile)
{
    const std::string path = NativePath(helpFile);
    if (!FileExists(path)) {
        MessageBox(nullptr, "Cannot find the help file " + helpFile + ".", ProgramName(), MB_OK | MB_ICONERROR);
        return false;
    }
    const char *viewer = std::getenv("VT_HELP_VIEWER");
    // A VT_HELP_VIEWER that is set but empty counts as unset.
    const std::string viewerName = viewer && *viewer ? viewer : "xdg-open";
    if (StartProgram({viewerName, path}))
        return true;
    MessageBox(nullptr, "Cannot open the help file " + helpFile + ": no help viewer (" + viewerName + ") was found.",
               ProgramName(), MB_OK | MB_ICONERROR);
    return false;
}
