/*
 * Reads the module's help path, the host's configuration folder and the seven message tables from
 * keys the installation registers under HKEY_LOCAL_MACHINE. ModuleDirectoryOf derives the module
 * directory from the help path, and LoadMessageTables reads its files from that directory. The
 * help path is therefore read first.
 */
#include "main_window/RegistryPaths.h"

#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "snmp_access/VtSNMPMessages.h"

const char *const HelpPathKey = "\\SOFTWARE\\Veltra\\Modules\\HelpPath";
const char *const HelpPathValue = "1.3.6.1.4.1.32473.11.70.9";
const char *const HostExePathKey = "\\SOFTWARE\\Veltra\\Tessel5.1\\ExePath";
const char *const HostMibFileKey = "\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile";

// Entry i is the file for table i in LoadMessageTables, so the two lists must keep the same order.
const char *const MessageTableFiles[7] = {
    "errmsg\\common.err", "errmsg\\snmp.err",    "errmsg\\snmpv3.err", "errmsg\\snmpusm.err",
    "errmsg\\snmpclass.err", "errmsg\\vtsnmp.err", "errmsg\\snmp.msg",
};

bool ReadHelpPath(std::string &helpPath)
{
    helpPath.clear();
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // A missing key is created, so it still opens and helpPath comes back empty rather than the
    // call returning false.
    const bool opened = registry.OpenKey(HelpPathKey, true);
    // The first registry read of start-up shows a refused file once; it reads as empty.
    const std::string problem = TRegistry::FileProblem();
    if (!problem.empty())
        ShowMessage("Registry file not read: " + problem);
    if (!opened)
        return false;
    helpPath = registry.ReadString(HelpPathValue);
    registry.CloseKey();
    return true;
}

std::string ModuleDirectoryOf(const std::string &helpPath)
{
    // A 20-character path keeps its first 8 characters.
    if (helpPath.size() <= 12)
        return std::string();
    return helpPath.substr(0, helpPath.size() - 12);
}

std::string ReadConfigurationDirectory()
{
    std::string directory;
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (registry.OpenKey(HostExePathKey, false)) {
        directory = registry.ReadString("Path") + "..\\Conf\\MBF\\";
        registry.CloseKey();
    }
    // Both keys are tried in turn: when both open, the MIB-file path overwrites the one built from
    // the executable path.
    if (registry.OpenKey(HostMibFileKey, false)) {
        directory = registry.ReadString("Path");
        registry.CloseKey();
    }
    return directory;
}

void LoadMessageTables(const std::string &moduleDirectory)
{
    VtTextTable *const tables[7] = {&VtCommonTexts,    &VtSnmpStatusTexts, &VtSnmpV3Texts,        &VtSnmpUsmTexts,
                                    &VtSnmpClassTexts, &VtSNMPTexts,       &VtStatusLineTemplates};
    for (int i = 0; i < 7; ++i) {
        const std::string problem = ReadTextLines(*tables[i], moduleDirectory + MessageTableFiles[i]);
        // The built-in texts stay; the user learns which file was passed over.
        if (!problem.empty())
            ShowMessage("Message table not read: " + problem);
    }
}
