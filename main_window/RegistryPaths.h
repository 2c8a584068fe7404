#pragma once
// Where the module and the host keep their files, as the host's installation
// registers them under HKEY_LOCAL_MACHINE. Nothing is written.

#include <string>

extern const char *const HelpPathKey;        // "\SOFTWARE\Veltra\Modules\HelpPath"
extern const char *const HelpPathValue;      // "1.3.6.1.4.1.32473.11.70.9", the device family
extern const char *const HostExePathKey;     // "\SOFTWARE\Veltra\Tessel5.1\ExePath", value "Path"
extern const char *const HostMibFileKey;     // "\SOFTWARE\Veltra\Tessel5.1\MibFile", value "Path"

// Opens the help-path key, creating it when missing. False when it cannot be opened;
// otherwise helpPath receives its value (empty when the value is missing).
bool ReadHelpPath(std::string &helpPath);

// All but the last 12 characters of the help path; empty for 12 characters or fewer.
std::string ModuleDirectoryOf(const std::string &helpPath);

// The host's folder of per-device configuration files: its executable path followed by
// "..\Conf\MBF\", replaced by the MIB-file path when that key exists; empty otherwise.
std::string ReadConfigurationDirectory();

// The seven message files, in the order the tables are loaded.
extern const char *const MessageTableFiles[7];

// Loads the seven message tables from the module directory; missing or empty files
// keep the built-in texts.
void LoadMessageTables(const std::string &moduleDirectory);
