#pragma once
// File-system services. Paths written the Windows way ("errmsg\common.err") are
// accepted everywhere: NativePath is the one place that maps "\" to "/".

#include <cstddef>
#include <string>

std::string NativePath(const std::string &path);

// True when the path names an existing regular file.
bool FileExists(const std::string &path);

// Reads a whole file that is a regular file of at most maxBytes. Nothing else is
// opened (a FIFO, a device or a folder is refused unopened), opening never waits, and
// with followLink false a symbolic link is refused rather than followed.
enum class FileRead {
    Ok,       // contents holds the file
    Missing,  // it does not exist or cannot be opened
    Refused,  // it is there but is not read: problem says why, naming the file
};
FileRead ReadRegularFile(const std::string &path, std::size_t maxBytes, bool followLink, std::string &contents,
                         std::string &problem);

// The process's current folder, without a trailing separator.
std::string GetCurrentDir();

// Blocks the calling thread for the given number of milliseconds.
void Sleep(unsigned milliseconds);
