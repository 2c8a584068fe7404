/*
 * Builds what a companion module receives from the start-up parameters, checks the registry for a
 * host installation, and starts the module. BuildModuleArguments is the one source of the argument
 * list, used as a vector by StartModule and joined into a single line by BuildModuleCommandLine.
 * CheckModuleHost and StartModule catch every exception, so none of these calls raises.
 */
#include "main_window/ModuleLauncher.h"

#include "platform/Process.h"
#include "platform/Registry.h"

namespace {

// Tried in order: the first key that opens counts as a registered host, and the later check is
// skipped.
const char *const HostAppPathKeys[] = {
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessel51.exe",
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessel5.exe",
};
const char *const OpenViewKey = "\\SOFTWARE\\Hewlett-Packard\\OpenView";

}  // namespace

std::string ModuleNameOf(const std::string &moduleArgument)
{
    const size_t underscore = moduleArgument.find('_');
    // A "_" at index 0 or 1 falls inside the two skipped characters, so such an argument gives an
    // empty name. For "/TMIB_Info" the "_" is at 5, so the result is substr(2, 3), which is "MIB".
    if (underscore == std::string::npos || underscore < 2)
        return std::string();
    return moduleArgument.substr(2, underscore - 2);
}

std::vector<std::string> BuildModuleArguments(const std::string &moduleArgument, const TStartupParameters &p,
                                              int sessionVersion)
{
    std::vector<std::string> args;
    args.push_back(ModuleNameOf(moduleArgument));
    args.push_back("/I" + p.DeviceIP);
    args.push_back("/R" + p.ReadCommunityText);
    args.push_back("/W" + p.WriteCommunityText);
    args.push_back(moduleArgument);

    // Either condition alone adds the SNMPv3 switches: a file whose version is 1 is overridden by
    // a session running version 3.
    const bool v3 = (p.Flags.ConfigFileFound && p.VersionText == "3") || sessionVersion == 3;
    if (!v3)
        return args;
    args.push_back("/t" + p.AgentPortText);
    args.push_back("/v" + p.VersionText);
    args.push_back("/d" + p.ContextEngineIdText);
    args.push_back("/m" + p.SecurityModelText);
    args.push_back("/n" + p.SecurityNameText);
    if (p.Flags.ContextNameGiven && !p.ContextNameText.empty())
        args.push_back("/c" + p.ContextNameText);
    if (p.Flags.SecurityLevelGiven && !p.SecurityLevelText.empty())
        args.push_back("/l" + p.SecurityLevelText);
    if (p.Flags.AuthProtocolGiven && !p.AuthProtocolText.empty())
        args.push_back("/a" + p.AuthProtocolText);
    // The passwords depend on their flag alone, with no further check for an empty text.
    if (p.Flags.AuthPasswordGiven)
        args.push_back("/A" + p.AuthPasswordText);
    if (p.Flags.PrivProtocolGiven && !p.PrivProtocolText.empty())
        args.push_back("/p" + p.PrivProtocolText);
    if (p.Flags.PrivPasswordGiven)
        args.push_back("/P" + p.PrivPasswordText);
    return args;
}

std::string BuildModuleCommandLine(const std::string &moduleArgument, const TStartupParameters &p,
                                   int sessionVersion)
{
    const std::vector<std::string> args = BuildModuleArguments(moduleArgument, p, sessionVersion);
    // args always holds at least the five leading entries, so args[0] exists.
    std::string line = args[0];
    for (size_t i = 1; i < args.size(); ++i)
        line += " " + args[i];
    return line;
}

std::string CheckModuleHost()
{
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        for (const char *key : HostAppPathKeys) {
            if (registry.OpenKey(key, false)) {
                registry.CloseKey();
                return std::string();
            }
        }
        // Reached only when no host key opened.
        if (!registry.OpenKey(OpenViewKey, false))
            return "No Path!";
        const std::string ovPath = registry.ReadString("OV_PATH");
        registry.CloseKey();
        if (ovPath.empty())
            return "OpenView : File Path Error!";
    } catch (...) {
        // The check only informs; the module is started all the same.
    }
    // An exception anywhere in the check also ends here, so it reports as if a host were found.
    return std::string();
}

bool StartModule(const std::vector<std::string> &arguments)
{
    try {
        return StartProgram(arguments);
    } catch (...) {
        // A module that cannot be started is not reported.
        return false;
    }
}
