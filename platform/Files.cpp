/*
 * POSIX implementations of the file helpers; every path argument first goes through NativePath,
 * which only swaps backslashes for slashes. ReadRegularFile checks the path with stat or lstat and
 * opens it with flags that never block and, when asked, never follow a final link. It then checks
 * the open descriptor again and reads into a buffer kept one byte longer than the limit, so growth
 * past maxBytes is caught. GetCurrentDir retries on ERANGE and Sleep retries on EINTR.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string NativePath(const std::string &path)
{
    std::string result = path;
    for (char &c : result)
        if (c == '\\')
            c = '/';
    return result;
}

bool FileExists(const std::string &path)
{
    struct stat st {};
    // stat follows links, so a link to a regular file counts as existing; an empty path is false
    // without a system call.
    return !path.empty() && ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

std::string SizeText(std::size_t bytes)
{
    // Whole mebibytes are named as such and anything else in bytes: 1048576 gives "1 MiB", 1000
    // gives "1000 bytes".
    if (bytes % (1024 * 1024) == 0)
        return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

FileRead ReadRegularFile(const std::string &path, std::size_t maxBytes, bool followLink, std::string &contents,
                         std::string &problem)
{
    contents.clear();
    problem.clear();
    const std::string native = NativePath(path);
    const std::string quoted = "'" + path + "'";
    struct stat st {};
    // With followLink false, lstat describes the link itself, so it can be refused below.
    if (native.empty() || (followLink ? ::stat(native.c_str(), &st) : ::lstat(native.c_str(), &st)) != 0)
        return FileRead::Missing;
    // Looked at before opening: opening a FIFO waits for a writer, opening a device may act.
    if (S_ISLNK(st.st_mode)) {
        problem = quoted + " is a symbolic link";
        return FileRead::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = quoted + " is not a regular file";
        return FileRead::Refused;
    }
    // O_NONBLOCK keeps open from waiting. O_NOFOLLOW makes open fail with ELOOP if the name has
    // become a link since the lstat.
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ELOOP) {
            problem = quoted + " is a symbolic link";
            return FileRead::Refused;
        }
        // Any other open failure is reported as Missing, with problem left empty.
        return FileRead::Missing;
    }
    // What was opened is checked again: the name may have been replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem = quoted + " is not a regular file";
        return FileRead::Refused;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        problem = quoted + " is larger than " + SizeText(maxBytes);
        return FileRead::Refused;
    }
    // One byte beyond the limit tells a file that grew while it was read.
    contents.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == contents.size()) {
            // More than maxBytes bytes are already in, so reading stops and the file is refused
            // below.
            if (got > maxBytes)
                break;
            // Reached when the file is longer than fstat said, or fstat said 0. The buffer
            // doubles, capped at maxBytes + 1. With size 10 and a limit of 100, the 11-byte buffer
            // fills and then grows to 22.
            contents.resize(std::min(maxBytes + 1, got * 2));
        }
        const ssize_t n = ::read(fd, &contents[got], contents.size() - got);
        // An interrupted read is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            contents.clear();
            problem = quoted + " cannot be read";
            return FileRead::Refused;
        }
        // End of file: got is the true length.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        contents.clear();
        problem = quoted + " is larger than " + SizeText(maxBytes);
        return FileRead::Refused;
    }
    contents.resize(got);
    return FileRead::Ok;
}

std::string GetCurrentDir()
{
    std::string buffer(256, '\0');
    for (;;) {
        if (::getcwd(&buffer[0], buffer.size()))
            break;
        if (errno != ERANGE)
            return std::string();
        // Only a too-small buffer is retried, with double the room; any other error gives an empty
        // string.
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    // The root "/" is kept as it is; any other trailing slash is removed.
    if (buffer.size() > 1 && buffer.back() == '/')
        buffer.pop_back();
    return buffer;
}

void Sleep(unsigned milliseconds)
{
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(milliseconds / 1000);
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // nanosleep writes the remaining time back into ts, so an interrupted sleep resumes for only
    // the rest.
    while (::nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}
