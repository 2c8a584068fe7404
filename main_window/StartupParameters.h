#pragma once
// The host's command line and the per-device configuration file turned into the
// session parameters and the texts handed on to companion modules. Callable without
// a window: the main window copies the result into the session and its own fields.

#include <cstdint>
#include <string>
#include <vector>

#include "snmp_access/VtSNMPSession.h"

// Which optional SNMPv3 switches the companion-module launcher passes on. Once set, no
// later step clears a "given" flag; ConfigFileFound is set anew on every look-up.
struct TStartupFlags {
    uint8_t ConfigFileFound = 0;
    uint8_t ContextNameGiven = 0;
    uint8_t SecurityLevelGiven = 0;
    uint8_t AuthProtocolGiven = 0;
    uint8_t AuthPasswordGiven = 0;
    uint8_t PrivProtocolGiven = 0;
    uint8_t PrivPasswordGiven = 0;
};

struct TStartupParameters {
    // The session fields, starting from the session's defaults.
    VtSNMPDeviceParams Device;
    VtSNMPScopeParams Scope;
    VtSNMPSecurityParams Security;

    // The texts as received.
    std::string DeviceIP;
    std::string ReadCommunityText, WriteCommunityText;
    std::string AgentPortText;
    std::string VersionText;  // the file's "Version" exactly as read; "/v" leaves it alone
    std::string SecurityNameText, AuthPasswordText, PrivPasswordText;
    std::string AuthProtocolText, PrivProtocolText, SecurityLevelText;
    std::string ContextEngineIdText, ContextNameText, SecurityModelText;

    TStartupFlags Flags;

    // Folder of the per-device configuration files ("" for the current folder).
    std::string ConfigurationDirectory;
};

// The section of the per-device configuration file that holds the SNMP parameters.
extern const char *const DeviceConfigSection;  // "Program Information"

// Name of the per-device configuration file: the folder, the address and ".cfg",
// joined with nothing between.
std::string DeviceConfigFileName(const TStartupParameters &p);

// Looks for the device's configuration file and applies its keys when it exists.
// Raises EConvertError for a key that must hold an integer and does not.
void ReadDeviceConfigFile(TStartupParameters &p);

// Applies the parameters, first to last, re-reading the configuration file before
// every parameter that is not a device address. Raises EConvertError for a
// non-numeric value of a numeric switch or key, and for an unusable device address.
void ApplyCommandLine(const std::vector<std::string> &params, TStartupParameters &p);

// The SNMPv3 switches are taken only when this holds (evaluated after each re-read).
bool SnmpV3GateOpen(const TStartupParameters &p);

// The program's parameters (without the program name), as the entry received them.
void SetProgramParameters(std::vector<std::string> params);
const std::vector<std::string> &ProgramParameters();
