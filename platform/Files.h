#pragma once
// File-system services. Paths written the Windows way ("errmsg\common.err") are
// accepted everywhere: NativePath is the one place that maps "\" to "/".

#include <string>

std::string NativePath(const std::string &path);

// True when the path names an existing regular file.
bool FileExists(const std::string &path);

// The process's current folder, without a trailing separator.
std::string GetCurrentDir();

// Blocks the calling thread for the given number of milliseconds.
void Sleep(unsigned milliseconds);
