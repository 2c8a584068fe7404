#pragma once
// Companion modules of the host: the argument vector that hands the device and its
// SNMP parameters on, the host check in the registry, and the start.

#include <string>
#include <vector>

#include "main_window/StartupParameters.h"

// "/TMIB_Info" gives "MIB": the text after the first two characters up to the first
// "_"; empty when there is no "_".
std::string ModuleNameOf(const std::string &moduleArgument);

// What the module receives, one argument per switch: the module name, "/I" address,
// "/R" and "/W" communities, the module argument, then for SNMPv3 "/t", "/v", "/d",
// "/m", "/n" and the given ones of "/c", "/l", "/a", "/A", "/p", "/P". Started as a
// vector, never through a shell, so values with blanks or ";" arrive whole.
// sessionVersion is the session's current SNMP version.
std::vector<std::string> BuildModuleArguments(const std::string &moduleArgument, const TStartupParameters &p,
                                              int sessionVersion);

// The same as one line, the arguments joined by blanks, as the host would write it.
std::string BuildModuleCommandLine(const std::string &moduleArgument, const TStartupParameters &p,
                                   int sessionVersion);

// Looks for the host's installation, then for OpenView's. Returns the text for the
// first status panel: "" when a host is registered, "No Path!" when neither is,
// "OpenView : File Path Error!" when OpenView has no "OV_PATH". Raises nothing.
std::string CheckModuleHost();

// Starts the module detached; true when it started. Raises nothing.
bool StartModule(const std::vector<std::string> &arguments);
