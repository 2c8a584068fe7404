#pragma once
// Starting other programs: by argument vector, detached, never through a shell.

#include <string>
#include <vector>

// Full path of the running executable.
std::string ProgramFileName();

// The folder of the running executable, without a trailing "/".
std::string ProgramFolder();

// Full path of an executable program named name: looked for beside our executable,
// then in the absolute folders of PATH; never in the current folder. A name with a
// "/" is taken as it is only when absolute. Empty when not found.
std::string FindProgram(const std::string &name);

// Starts argv[0] (found by FindProgram) with argv as its arguments, detached from us:
// nothing waits for it and it outlives us. True when the program was started.
bool StartProgram(const std::vector<std::string> &argv);
